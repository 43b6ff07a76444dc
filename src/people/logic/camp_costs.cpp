/*
 * Keeps fee rows between camps in both directions: AddCampRows reads the stored names through
 * LoadCampNames and inserts a zero-fee row to and from each of them, so that SaveCampCost only has
 * to update. DeleteCampRows removes one direction, and the other is cleared at the next add of
 * that name. Failures come back as return values, and CampAddMessage gives the text for an add.
 */
#include "people/logic/camp_costs.h"

#include "core/db/query.h"
#include "core/db/tables/reference_tables.h"

namespace drav {

QStringList LoadCampNames(DbConnection &db, bool *ok) {
  QStringList out;
  DbQuery q(db, QStringLiteral("fmDRAV2_CampCost.LoadCampList"));
  bool good = q.exec(
      QStringLiteral("SELECT DISTINCT f_camp_key FROM q_camp_cost%1 ORDER BY f_camp_key").arg(q.dialect().noLock()));
  while (good && q.next()) out << q.value(0).toString();
  // The loop ends alike after the last row and on a fetch error; q.ok() tells the two apart.
  good = good && q.ok();
  if (ok) *ok = good;
  return out;
}

ListStatement CampCostsStatement(const QString &camp, const Dialect &dialect) {
  ListStatement s;
  s.label = QStringLiteral("fmDRAV2_CampCost.ShowCampCosts");
  s.sql = QStringLiteral(
              "SELECT f_camp_key, f_camp_to, f_camp_cost FROM q_camp_cost%1 WHERE f_camp_key = ?"
              " ORDER BY f_camp_to")
              .arg(dialect.noLock());
  s.values = {camp};
  s.fields = {QCampCost::f_camp_key.name, QCampCost::f_camp_to.name, QCampCost::f_camp_cost.name};
  return s;
}

CampAddResult AddCampRows(DbConnection &db, const QString &name, const QStringList &known) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return CampAddResult::Blank;
  if (known.contains(trimmed)) return CampAddResult::Exists;
  const QString label = QStringLiteral("fmDRAV2_CampCost.AddCamp");
  // Rows towards an earlier camp of this name go first.
  if (ExecSql(db, label, QStringLiteral("DELETE FROM q_camp_cost WHERE f_camp_to = ?"), {name}) < 0)
    return CampAddResult::Failed;
  bool ok = false;
  const QStringList camps = LoadCampNames(db, &ok);
  // A failed read can return a partial list, and pairing with that would leave some camps without
  // rows to and from the new one.
  if (!ok) return CampAddResult::Failed;
  const QString insert =
      QStringLiteral("INSERT INTO q_camp_cost (f_camp_key, f_camp_to, f_camp_cost) VALUES (?, ?, 0)");
  if (camps.isEmpty()) {
    ExecSql(db, label, insert, {name, QString(QLatin1String(""))});
    return CampAddResult::Added;
  }
  // With A and B stored, adding C writes the pairs A-C, C-A, B-C and C-B.
  for (const QString &camp : camps) {
    ExecSql(db, label, insert, {camp, name});
    ExecSql(db, label, insert, {name, camp});
  }
  return CampAddResult::Added;
}

QString CampAddMessage(CampAddResult result) {
  switch (result) {
    case CampAddResult::Exists: return QStringLiteral("이미 존재하는 캠프입니다");
    case CampAddResult::Failed: return QStringLiteral("저장 중 문제가 생겼습니다");
    default: return {};
  }
}

bool DeleteCampRows(DbConnection &db, const QString &camp) {
  // Zero rows removed still counts as success; only a negative result is a failure.
  return ExecSql(db, QStringLiteral("fmDRAV2_CampCost.DeleteCamp"),
                 QStringLiteral("DELETE FROM q_camp_cost WHERE f_camp_key = ?"), {camp}) >= 0;
}

bool SaveCampCost(DbConnection &db, const QString &from, const QString &to, qint64 cost) {
  // An update that matches no pair also returns true, so the pair's row must exist already.
  return ExecSql(db, QStringLiteral("fmDRAV2_CampCost.grdCostEdit"),
                 QStringLiteral("UPDATE q_camp_cost SET f_camp_cost = ? WHERE f_camp_key = ? AND f_camp_to = ?"),
                 {cost, from, to}) >= 0;
}

}  // namespace drav
