/*
 * Finds drivers for a typed text. SearchDriverPicks gets its SQL from DriverPickStatement, runs it
 * and copies the result into DriverPick rows. The statement has two prefix matches, to which
 * LetterThenDigitsMatch may add a third. Conditions and bound values grow side by side, so both
 * must be extended in the same order.
 */
#include "drivercontrol/logic/driver_pick.h"

#include "core/db/dialect.h"
#include "core/db/query.h"
#include "core/db/tables/user_tables.h"

namespace drav {

namespace {

// The part of the text from its first digit on; empty when it has no digit.
QString fromFirstDigit(const QString &text) {
  for (int i = 0; i < text.size(); ++i)
    if (text[i].isDigit()) return text.mid(i);
  return {};
}

bool hasPatternCharacter(const QString &text) {
  for (const QChar c : text)
    if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('[') || c == QLatin1Char('\\') ||
        c == QLatin1Char('!'))
      return true;
  return false;
}

}  // namespace

QString LetterThenDigitsMatch(const QString &text, const QString &idColumn, const Dialect &dialect,
                              QVariantList &values) {
  // The text's leading part is dropped: "ab12cd" leaves "12cd", bound as "12cd%".
  const QString digits = fromFirstDigit(text);
  if (digits.isEmpty() || hasPatternCharacter(digits)) return {};
  values << digits + QLatin1Char('%');
  return QStringLiteral(" OR ") + dialect.letterThenText(idColumn);
}

BoundSql DriverPickStatement(const QString &typed, const Dialect &d) {
  BoundSql s;
  const QString t = typed.trimmed();
  if (t.isEmpty()) return s;
  const QString begins = Dialect::likeLiteral(t) + QLatin1Char('%');
  QString match =
      d.like(QStringLiteral("u.f_user_id")) + QStringLiteral(" OR ") + d.like(QStringLiteral("u.f_user_nm"));
  // One value for the ID and one for the name. They must be in place before LetterThenDigitsMatch
  // appends its own, whose placeholder comes last.
  s.values = {begins, begins};
  match += LetterThenDigitsMatch(t, QStringLiteral("u.f_user_id"), d, s.values);
  // The parentheses around the matches keep their ORs from bypassing the duty code condition. The
  // inner join drops users whose company does not have f_stat '01'.
  s.sql = QStringLiteral(
              "SELECT u.f_grp_no, u.f_user_nm, u.f_com_no, u.f_coms_no,"
              " CONCAT(RTRIM(c.f_com_nm), '-', RTRIM(c.f_coms_nm)) AS com_nm, u.f_Drv_no, u.f_user_id"
              " FROM q_user u") +
          d.noLock() + QStringLiteral(" JOIN q_company c") + d.noLock() +
          QStringLiteral(
              " ON c.f_com_no = u.f_com_no AND c.f_coms_no = u.f_coms_no AND c.f_stat = '01'"
              " WHERE u.f_duty_cd = '03' AND (") +
          match + QLatin1Char(')');
  return s;
}

DriverPicks SearchDriverPicks(DbConnection &db, const QString &text) {
  DriverPicks out;
  const BoundSql s = DriverPickStatement(text, db.dialect());
  // A blank search thus returns ok false and no rows, the same result as a failed query.
  if (s.sql.isEmpty()) return out;
  using U = QUser;
  DbQuery q(db, QStringLiteral("ADOQuery3"));
  if (!q.exec(s.sql, s.values)) return out;
  while (q.next()) {
    DriverPick p;
    p.grpNo = q.toInt(U::f_grp_no.name);
    p.drvNo = q.str(U::f_drv_no.name).trimmed();
    p.userId = q.str(U::f_user_ID.name);
    p.name = q.str(U::f_user_nm.name);
    p.comNo = q.str(U::f_com_no.name);
    p.comsNo = q.str(U::f_coms_no.name);
    p.comLabel = q.str(QStringLiteral("com_nm"));
    out.rows << p;
  }
  out.ok = q.ok();
  return out;
}

}  // namespace drav
