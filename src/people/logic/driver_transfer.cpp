/*
 * Moves drivers to another company. The group and company lists supply the choice,
 * TransferTargetOf turns the chosen row into a target, and the question texts put it to the user.
 * TransferDriver then writes one driver's move to q_user and q_user_ext in a single transaction,
 * and CompanyDriversToMove supplies the driver numbers when a whole company is to move.
 */
#include "people/logic/driver_transfer.h"

#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/reference_tables.h"
#include "core/db/tables/user_tables.h"
#include "core/lookups/customer_lookups.h"

namespace drav {

namespace {
using Co = QCompany;
using U = QUser;
using W = QWorkGroup;
}  // namespace

ListStatement WorkGroupsStatement(const Dialect &d) {
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV2_User.LoadWorkGroups");
  s.fields = {W::f_grp_no.name, W::f_grp_nm.name, W::f_com_no.name, W::f_coms_no.name};
  s.sql = QStringLiteral("SELECT f_grp_no, f_grp_nm, f_com_no, f_coms_no FROM q_WORK_GROUP%1 ORDER BY f_grp_no")
              .arg(d.noLock());
  return s;
}

QVector<ListColumn> WorkGroupColumns() {
  return {{.field = W::f_grp_no.name, .caption = QStringLiteral("그룹"), .width = 40},
          {.field = W::f_grp_nm.name, .caption = QStringLiteral("그룹명"), .width = 110},
          {.field = W::f_com_no.name, .caption = QStringLiteral("主幹社"), .width = 50},
          {.field = W::f_coms_no.name, .caption = QStringLiteral("지사"), .width = 40}};
}

ListStatement GroupCompaniesStatement(int grpNo, const Dialect &d) {
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV2_User.LoadGroupCompanies");
  // The group number is read although GroupCompanyColumns does not show it, because
  // TransferTargetOf takes it from the row.
  s.fields = {Co::f_grp_no.name, Co::f_com_no.name, Co::f_coms_no.name, Co::f_com_nm.name, Co::f_coms_nm.name};
  s.sql = QStringLiteral(
              "SELECT f_grp_no, f_com_no, f_coms_no, f_com_nm, f_coms_nm FROM q_company%1"
              " WHERE f_grp_no = ? ORDER BY f_com_no, f_coms_no")
              .arg(d.noLock());
  s.values = {grpNo};
  return s;
}

QVector<ListColumn> GroupCompanyColumns() {
  return {{.field = Co::f_com_no.name, .caption = QStringLiteral("회사"), .width = 44},
          {.field = Co::f_coms_no.name, .caption = QStringLiteral("지사"), .width = 36},
          {.field = Co::f_com_nm.name, .caption = QStringLiteral("회사명"), .width = 120},
          {.field = Co::f_coms_nm.name, .caption = QStringLiteral("지사명"), .width = 80}};
}

TransferTarget TransferTargetOf(const ListRows &rows, int row) {
  TransferTarget t;
  // Without a valid row, such as -1 for no selection, the caller gets a default target and no
  // error, so it has to check the target before asking or writing.
  if (row < 0 || row >= rows.size()) return t;
  t.grpNo = rows.value(row, Co::f_grp_no.name).toInt();
  t.comNo = rows.text(row, Co::f_com_no.name).trimmed();
  t.comsNo = rows.text(row, Co::f_coms_no.name).trimmed();
  t.comNm = rows.text(row, Co::f_com_nm.name).trimmed();
  t.comsNm = rows.text(row, Co::f_coms_nm.name).trimmed();
  return t;
}

namespace {
QString TargetText(const TransferTarget &t) {
  return QString::number(t.grpNo) + QLatin1Char(':') + t.comNo + QLatin1Char('-') + t.comsNo + QStringLiteral("] [") +
         t.comNm + QLatin1Char('-') + t.comsNm + QStringLiteral("] 으로 소속을 변경하시겠습니까?");
}
}  // namespace

QString TransferQuestion(const QString &driverName, const TransferTarget &target) {
  // The "[" at the end opens the bracket that TargetText closes after the branch number, as in
  // "[3:0012-003] [".
  return QStringLiteral("선택하신 ") + driverName.trimmed() + QStringLiteral(" 기사님을 [") + TargetText(target);
}

QString WholeTransferQuestion(const TransferTarget &target) {
  return QStringLiteral("현재 회원사 기사 전체를") + TargetText(target);
}

// The two tables are joined by company, branch and user number, so both rows must receive the same
// new values or the driver drops out of the joined lists. The driver number stays the same and
// identifies the rows.
WriteResult TransferDriver(DbConnection &db, int drvNo, const QString &duty, const TransferTarget &t, QString *userNo) {
  QString taken;
  const auto move = [&](WriteTransaction &tx, const QString &table) {
    int rows = 0;
    const bool ok = tx.exec(QStringLiteral("UPDATE %1 SET f_GRP_NO = ?, f_com_no = ?, f_coms_no = ?, f_user_no = ?"
                                           " WHERE f_drv_no = ? AND f_duty_cd = ?")
                                .arg(table),
                            {t.grpNo, t.comNo, t.comsNo, taken, drvNo, duty}, &rows);
    // An UPDATE that finds no row succeeds in SQL but counts as a failure here, so a driver
    // present in just one table is not half moved.
    return ok && rows > 0;
  };
  const WriteResult r = RunWriteAction(
      db, QStringLiteral("[driver transfer]"),
      [&](WriteTransaction &tx) {
        // The number is drawn inside the transaction: a move that fails gives it back.
        taken.clear();
        GetNewUserNo(tx.db(), t.comNo, t.comsNo, taken);
        // Without a number the action ends before the first UPDATE.
        if (taken.isEmpty()) return false;
        return move(tx, QStringLiteral("q_user")) && move(tx, QStringLiteral("q_user_ext"));
      },
      [&](DbConnection &c) {
        // Looks for the driver under the new company and the drawn number, which the write action
        // left in taken. A read that fails proves nothing either way, so it gives Unknown and not
        // NotApplied. Both updates share one transaction, so checking q_user_ext is enough.
        DbQuery q(c, QStringLiteral("[driver transfer - check]"));
        if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM q_user_ext WHERE f_drv_no = ? AND f_duty_cd = ?"
                                   " AND f_com_no = ? AND f_coms_no = ? AND f_user_no = ?"),
                    {drvNo, duty, t.comNo, t.comsNo, taken}) ||
            !q.next())
          return ReadBack::Unknown;
        return q.toInt(QStringLiteral("n")) > 0 ? ReadBack::Applied : ReadBack::NotApplied;
      });
  // The caller's number is touched only after a move known to be applied, and passing null is
  // allowed.
  if (r.applied() && userNo) *userNo = taken;
  return r;
}

// Returns true with an empty list when the company has no matching drivers. On false the list may
// be empty or cut short and must not be used.
bool CompanyDriversToMove(DbConnection &db, const QString &comNo, const QString &comsNo, TransferState state,
                          QVector<int> &drvNos) {
  drvNos.clear();
  QString where;
  QVariantList values{comNo.trimmed(), comsNo.trimmed()};
  switch (state) {
    case TransferState::All: break;
    case TransferState::Working: values << QStringLiteral("00"); break;
    case TransferState::Leave: values << QStringLiteral("01"); break;
    case TransferState::Retired: values << QStringLiteral("02"); break;
  }
  // This marker belongs to the state value appended in the switch above. For All both are left
  // out; adding one without the other would put markers and values out of step.
  if (state != TransferState::All) where = QStringLiteral(" AND f_stat_cd = ?");
  DbQuery q(db, QStringLiteral("frm_DRAV2_User.CompanyDriversToMove"));
  if (!q.exec(QStringLiteral("SELECT f_drv_no FROM q_user%1 WHERE f_com_no = ? AND f_coms_no = ? AND f_duty_cd = '03'"
                             "%2 ORDER BY f_drv_no")
                  .arg(q.dialect().noLock(), where),
              values))
    return false;
  while (q.next()) drvNos << q.toInt(U::f_drv_no.name);
  // The loop also ends when reading breaks off, so this result tells a complete list from a
  // partial one.
  return q.ok();
}

}  // namespace drav
