/*
 * Answers questions about one driver with single parameterised SELECTs, each carrying the
 * dialect's no-lock suffix, and turns the first row into a record, a text or a yes/no. Loading the
 * full record goes through a retry wrapper and reports a silent database separately; the other
 * lookups try once and fold a failure into one of their ordinary answers, so callers cannot tell
 * the two apart. Adding a refusal is the one write. The map functions at the end touch no table:
 * they pack a request and hand it to the map window.
 */
#include "core/lookups/driver_lookups.h"

#include "core/openers/driver_control.h"

#include "core/clock.h"
#include "core/db/query.h"
#include "core/db/read_once_more.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/driver_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/tables/user_tables.h"
#include "core/orders/order_row.h"
#include "core/system/run_time_libraries.h"
#include "core/text/text_helpers.h"
#include "core/ui/window_registry.h"

#include <QRegularExpression>

namespace drav {

namespace {

// One look at the driver; true when the database answered (a missing driver included).
bool readDriverInfo(DbConnection &db, int drvNo, TDriver_Info &info, DbFailure &failure) {
  // Cleared before the read and set again only after the last field, so a non-zero DrvNo means the
  // whole record was filled. When no row is found, the other fields keep what the caller had in
  // them, so DrvNo must be tested first.
  info.DrvNo = 0;
  DbQuery q(db, QStringLiteral("LoadDriverInfo"));
  const QString nl = q.dialect().noLock();
  // The joins are inner ones: a driver without a matching q_user_ext, q_company or q_init_val row
  // comes back as no row, just like an unknown number. The single arg() fills all four %1 places.
  const QString sql =
      QStringLiteral(
          "SELECT aa.f_grp_no, aa.f_com_no, aa.f_coms_no, cc.f_com_nm, cc.f_coms_nm, aa.f_user_ID, aa.f_user_nm,"
          " bb.f_car_cd, bb.f_car_code, aa.f_stat_cd, aa.f_now_cd, aa.f_hp, bb.f_pda, bb.f_drv_account, bb.f_settle_YN,"
          " bb.f_DirectOrder_Allow, cc.f_sGROUP_NO, cc.f_com_amount, cc.f_drv_v_acnt_YN, dd.f_ban_list, bb.f_no,"
          " bb.f_drv_level"
          " FROM q_user aa%1 JOIN q_user_ext bb%1 ON bb.f_drv_no = aa.f_drv_no"
          " JOIN q_company cc%1 ON cc.f_com_no = aa.f_com_no AND cc.f_coms_no = aa.f_coms_no"
          " JOIN q_init_val dd%1 ON dd.f_com_no = aa.f_com_no AND dd.f_coms_no = aa.f_coms_no"
          " WHERE aa.f_drv_no = ? AND aa.f_duty_cd = '03'")
          .arg(nl);
  bool row = false;
  if (!ReadFirstRow(q, sql, {drvNo}, failure, row)) return false;
  if (!row) return true;  // no such driver: DrvNo stays 0
  info.f_grp_no = q.toInt(QUser::f_grp_no.name);
  info.f_com_no = q.str(QUser::f_com_no.name).trimmed();
  info.f_coms_no = q.str(QUser::f_coms_no.name).trimmed();
  info.ComName = q.str(QCompany::f_com_nm.name);
  info.ComsName = q.str(QCompany::f_coms_nm.name);
  info.f_user_ID = q.str(QUser::f_user_ID.name).trimmed();
  info.f_user_nm = q.str(QUser::f_user_nm.name).trimmed();
  info.f_car_cd = q.str(QUserExt::f_car_cd.name).trimmed();
  info.f_car_code = q.str(QUserExt::f_car_code.name).trimmed();
  info.f_stat_cd = q.str(QUser::f_stat_cd.name).trimmed();
  info.f_now_cd = q.str(QUser::f_now_cd.name).trimmed();
  info.f_hp = q.str(QUser::f_hp.name).trimmed();
  info.f_pda = q.str(QUserExt::f_pda.name).trimmed();
  info.f_drv_account = q.toInt(QUserExt::f_drv_account.name);
  info.f_settle_YN = q.str(QUserExt::f_settle_YN.name);
  info.f_DirectOrder_Allow = q.str(QUserExt::f_DirectOrder_Allow.name);
  info.f_sGROUP_NO = q.toInt(QCompany::f_sGROUP_NO.name);
  info.ComBalance = Currency::fromWon(q.toInt64(QCompany::f_com_amount.name));
  // The comparison is exact and untrimmed; an empty or padded value counts as no.
  info.DrvVAcntYN = q.str(QCompany::f_drv_v_acnt_YN.name) == QLatin1String("01");
  info.f_ban_list = q.str(QInitVal::f_ban_list.name).trimmed();
  info.ExtNo = q.toInt(QUserExt::f_no.name);
  // The column holds the level plus 100: a stored 103 becomes 3, and a value read as 0 becomes
  // -100.
  info.DrvLevel = q.toInt(QUserExt::f_drv_level.name) - 100;
  info.DrvNo = drvNo;
  return true;
}

}  // namespace

bool LoadDriverInfo(DbConnection &db, int drvNo, TDriver_Info &info) {
  // Both tries fill the same record, which works because each one starts by resetting DrvNo.
  return ReadOnceMore([&](DbFailure &failure) { return readDriverInfo(db, drvNo, info, failure); });
}

namespace {

// Shared by the two refusal lookups. The column name goes into the SQL text itself, so it must
// come from the table definitions and never from input; the other values are bound. The key is
// split by position: "0012003" is looked up as company "0012" and sub-number "003". The value is
// written only when a row is found.
bool denyRow(DbConnection &db, const QString &label, const QString &column, const QString &drvNo, const QString &comKey,
             QString *value) {
  bool ok = false;
  const int driver = drvNo.trimmed().toInt(&ok);
  // Text that is not a whole number, empty included, ends here as "not refused" without a query.
  if (!ok) return false;
  DbQuery q(db, label);
  if (!q.exec(QStringLiteral("SELECT %1 FROM Q_deny_drv%2 WHERE f_com_no = ? AND f_coms_no = ? AND f_drv_no = ?")
                  .arg(column, q.dialect().noLock()),
              {comKey.left(4), comKey.mid(4, 3), driver}) ||
      !q.next())
    return false;
  if (value) *value = q.str(column);
  return true;
}

}  // namespace

bool IsDriverDenied(DbConnection &db, const QString &drvNo, const QString &comKey) {
  return denyRow(db, QStringLiteral("Chk_deny_drv"), QDenyDrv::f_drv_no.name, drvNo, comKey, nullptr);
}

bool GetDriverDenyReason(DbConnection &db, const QString &drvNo, const QString &comKey, QString &reason) {
  // Needed because denyRow leaves the text alone when it finds nothing; an old reason would
  // otherwise survive.
  reason.clear();
  return denyRow(db, QStringLiteral("GetDriverDenyReason"), QDenyDrv::f_txt.name, drvNo, comKey, &reason);
}

bool AddDeniedDriver(DbConnection &db, int drvNo, int grpNo, const QString &comNo, const QString &comsNo,
                     const QString &comName, const QString &reason) {
  // A negative result from ExecSql means failure, so zero or more counts as stored.
  return ExecSql(
             db, QStringLiteral("AddDeniedDriver"),
             QStringLiteral("INSERT INTO Q_deny_drv (f_grp_no, f_com_no, f_coms_no, f_drv_no, f_com_nm, f_date, f_txt)"
                            " VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {grpNo, comNo, comsNo, drvNo, comName, Clock::todayText(), TruncateMbcs(reason, 999)}) >= 0;
}

QString GetDriverGroup(DbConnection &db, const QString &fromCode, const QString &toCode) {
  // Returns whether the database answered, not whether a group was found; the group itself comes
  // back through the reference. Codes are cut by position: "11680101" is matched as "11680" and
  // "101".
  const auto lookUp = [&db](const QString &from, const QString &to, QString &group) -> bool {
    DbQuery q(db, QStringLiteral("기사그룹 구하기"));
    if (!q.exec(QStringLiteral("SELECT f_drv_group FROM q_drvgroupaddr_map%1 WHERE f_add_code_from = ?"
                               " AND f_add_dong_cd_from = ? AND f_add_code_to = ? AND f_add_dong_cd_to = ?")
                    .arg(q.dialect().noLock()),
                {from.left(5), from.mid(5, 3), to.left(5), to.mid(5, 3)}))
      return false;  // a database error: no second try
    if (q.next()) group = q.str(QStringLiteral("f_drv_group"));
    return true;
  };
  QString group;
  // The reverse direction is tried when the first read succeeded but gave no group, which includes
  // a row whose group is empty. The second result can be ignored: a failure leaves the group empty
  // and ends as "00".
  if (lookUp(fromCode, toCode, group) && group.isEmpty()) lookUp(toCode, fromCode, group);
  return group.isEmpty() ? QStringLiteral("00") : group;
}

QString GetDriverMobile(DbConnection &db, int drvNo) {
  DbQuery q(db, QStringLiteral("GetDriverMobile"));
  if (!q.exec(
          QStringLiteral("SELECT f_hp FROM q_user%1 WHERE f_drv_no = ? AND f_duty_cd = '03'").arg(q.dialect().noLock()),
          {drvNo}) ||
      !q.next())
    return {};
  return q.str(QUser::f_hp.name).trimmed();
}

bool BanListHolds(const QString &banList, const QString &driver) {
  const QString d = driver.trimmed();
  // Without this check the loop would merely find no match, since empty entries are skipped; a
  // blank driver is on no list.
  if (d.isEmpty()) return false;
  // Commas, semicolons, slashes and spaces all separate, so "12, 15/7" gives 12, 15 and 7. Entries
  // are compared as text: "012" does not match "12".
  const QStringList entries = banList.split(QRegularExpression(QStringLiteral("[,;/ ]")), Qt::SkipEmptyParts);
  for (const QString &e : entries)
    if (e.trimmed() == d) return true;
  return false;
}

bool IsDriverNotBanned(DbConnection &db, const QString &driver, int orderNo) {
  using H = QProcessH;
  DbQuery q(db, QStringLiteral("IsDriverNotBanned"));
  if (!q.exec(QStringLiteral("SELECT %1 FROM %2%3 WHERE %4 = ?")
                  .arg(H::f_ban_drv_list.name, H::def().table, q.dialect().noLock(), H::f_no.name),
              {orderNo}))
    return false;
  // No row has two causes: ok() is true when the order does not exist, which bans nobody, and
  // false when fetching failed, which must not pass as permission.
  if (!q.next()) return q.ok();
  return !BanListHolds(OrderRow(q).str(H::f_ban_drv_list), driver);
}

void ShowDriverMap(QWidget *owner, int drvNo, bool onTop, const QString &text) {
  const DriverMapRequest request{drvNo, onTop, text};
  // The same request is used to open the window and then to position it; a null pointer means
  // there is no map to tell.
  if (DriverMapWindowApi *map = OpenDriverMap(owner, request)) map->ShowDriverPosition(request);
}

void ShowOrderDriverPosition(QWidget *owner, int orderNo, int drvNo, bool onPartnerPlatform) {
  // Asked before the map opens, and by order number; the map below goes by driver number and gets
  // the order number only as its text.
  if (onPartnerPlatform) OpenOrderLib().PickerInfo(orderNo);
  ShowDriverMap(owner, drvNo, false, QString::number(orderNo));
}

}  // namespace drav
