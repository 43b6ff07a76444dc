/*
 * Turns the configured company text into its codes and reads a single order of that company from
 * q_process_h. The company code goes into the WHERE clause, so an order of another company looks
 * the same as one that does not exist.
 */
#include "core/orders/return_pickup.h"

#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/settings.h"

#include <QStringList>

namespace drav {

// The number of comma-separated parts decides their meaning: "5, 6116 ,200" gives group 5, company
// 6116, branch 200, while "0,,100" gives no company because its middle part is empty. A group that
// is no number becomes 0.
ReturnPickupCompany ReturnPickupCompany::parse(const QString &text) {
  QStringList parts = text.split(QLatin1Char(','));
  for (QString &p : parts) p = p.trimmed();
  ReturnPickupCompany c;
  if (parts.size() == 1 && !parts[0].isEmpty()) {
    c.comNo = parts[0];
    c.comsNo = QStringLiteral("100");
  } else if (parts.size() == 2 && !parts[0].isEmpty()) {
    c.comNo = parts[0];
    // The branch is taken as written, even when empty: "6116," gives company 6116 with an empty
    // branch, not "100".
    c.comsNo = parts[1];
  } else if (parts.size() == 3 && !parts[1].isEmpty()) {
    c.grpNo = parts[0].toInt();
    c.comNo = parts[1];
    c.comsNo = parts[2];
  }
  return c;
}

ReturnPickupCompany ReturnPickupCompany::fromSettings(const Settings &settings) {
  // A value with commas arrives from the INI file as a list.
  const QVariant v = settings.value(kKeyReturnPickupCompany, kDefaultReturnPickupCompany);
  return parse(v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(',')) : v.toString());
}

std::optional<ReturnOrder> ReadReturnOrder(DbConnection &db, const QString &company, int orderNo, bool *failed) {
  if (failed) *failed = false;
  // No configured company means no query and no failure, so `failed` stays false.
  if (company.isEmpty()) return std::nullopt;
  DbQuery q(db, QStringLiteral("ReadReturnOrder"));
  if (!q.exec(
          QStringLiteral("SELECT f_no, f_s_addr_x, f_s_cust_nm, f_s_tel, f_s_addr, f_track_memo, f_mallName,"
                         " f_mallOrdNo, f_etc, f_order_memo, COALESCE(f_call_cnt, 0) AS f_call_cnt FROM q_process_h") +
              q.dialect().noLock() + QStringLiteral(" WHERE f_icom_no = ? AND f_no = ?"),
          {company, orderNo})) {
    if (failed) *failed = true;
    return std::nullopt;
  }
  if (!q.next()) return std::nullopt;
  using H = QProcessH;
  const auto t = [&q](const ColumnDef &column) { return q.str(column.name).trimmed(); };
  ReturnOrder o;
  o.orderNo = q.toInt(H::f_no.name);
  o.goods = t(H::f_s_addr_x);
  o.custNm = t(H::f_s_cust_nm);
  o.tel = t(H::f_s_tel);
  o.addr = t(H::f_s_addr);
  o.tracking = t(H::f_track_memo);
  o.shop = t(H::f_mallName);
  o.shopOrderNo = t(H::f_mallOrdNo);
  o.note = t(H::f_etc);
  o.orderMemo = t(H::f_order_memo);
  o.callCount = q.toInt(H::f_call_cnt.name);
  return o;
}

// A mobile number of blanks counts as missing; the result is empty when both are blank.
QString ReturnMessageSender(const QString &userMobile, const QString &companyTel) {
  return userMobile.trimmed().isEmpty() ? companyTel.trimmed() : userMobile.trimmed();
}

}  // namespace drav
