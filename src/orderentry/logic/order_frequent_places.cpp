/*
 * Turns an order and a search text into a lookup of customer places, then runs it as one
 * parameterised query. FrequentPlacesOf reduces the order to a small request, and
 * LoadFrequentPlaces builds the SQL from it, adding a condition for each filter that is set.
 * Statement text and value list grow side by side, so each added condition must append its values
 * in placeholder order.
 */
#include "orderentry/logic/order_frequent_places.h"

#include "core/db/query.h"
#include "core/db/tables/customer_tables.h"
#include "core/db/tables/order_tables.h"

namespace drav {

FrequentPlacesRequest FrequentPlacesOf(const OrderRecord &order, int block, bool selfOnly, const QString &text) {
  FrequentPlacesRequest r;
  r.custNo = order.toInt(QProcessH::f_cust_no.name);
  r.comNo = order.str(QProcessH::f_icom_no.name).trimmed();
  r.comsNo = order.str(QProcessH::f_icoms_no.name).trimmed();
  const QString group = order.str(QProcessH::f_cust_group_cd.name).trimmed();
  // Group "0" means no group. A groupCode left at 0 makes LoadFrequentPlaces list the places of
  // this customer alone.
  if (!selfOnly && !group.isEmpty() && group != QLatin1String("0")) r.groupCode = group.toInt();
  r.areaCode = order.str(block == 1 ? QProcessH::f_s_dong_cd.name : QProcessH::f_e_dong_cd.name).trimmed();
  r.text = text.trimmed();
  return r;
}

bool LoadFrequentPlaces(DbConnection &db, const FrequentPlacesRequest &r, QVector<OrderRecord> &rows) {
  if (r.custNo <= 0) {
    rows.clear();
    return false;
  }
  DbQuery q(db, QStringLiteral("frm_DRAV_S2a.set_cust_history_act"));
  const QString noLock = q.dialect().noLock();
  QString sql = QStringLiteral("SELECT aa.* FROM q_customer aa") + noLock +
                QStringLiteral(" WHERE aa.f_com_no = ? AND aa.f_coms_no = ?");
  QVariantList values{r.comNo, r.comsNo};
  if (r.groupCode != 0) {
    // EXISTS rather than a join keeps each place to one row, however many group rows match. The
    // last OR keeps the customer's own places even if no q_customer row ties it to the group.
    sql += QStringLiteral(" AND aa.f_c_cust_no > 0 AND (EXISTS (SELECT 1 FROM q_customer gg") + noLock +
           QStringLiteral(
               " WHERE gg.f_com_no = ? AND gg.f_coms_no = ? AND gg.f_group_cd = ?"
               " AND gg.f_cust_no = aa.f_c_cust_no) OR aa.f_c_cust_no = ?)");
    values << r.comNo << r.comsNo << r.groupCode << r.custNo;
  } else {
    sql += QStringLiteral(" AND aa.f_c_cust_no = ?");
    values << r.custNo;
  }
  if (!r.areaCode.isEmpty()) {
    sql += QStringLiteral(" AND aa.f_s_point_cd = ?");
    values << r.areaCode;
  }
  if (!r.text.isEmpty()) {
    QStringList names{QCustomer::f_cust_nm.name};
    // Gives f_cust_nm_1 to f_cust_nm_9; with the other three names that makes 12 LIKE conditions,
    // each with its own copy of the prefix.
    for (int i = 1; i <= 9; ++i) names << QStringLiteral("f_cust_nm_%1").arg(i);
    names << QCustomer::f_cust_name.name << QCustomer::f_cust_name_1.name;
    QStringList any;
    for (const QString &n : names) {
      any << QStringLiteral("aa.") + n + QStringLiteral(" LIKE ?");
      values << r.text + QLatin1Char('%');
    }
    sql += QStringLiteral(" AND (") + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
  }
  sql += QStringLiteral(" ORDER BY aa.f_cust_nm");
  if (!q.exec(sql, values)) return false;
  // Collected apart from the caller's list, which is replaced only once the statement has run and
  // its rows are read.
  QVector<OrderRecord> found;
  while (q.next()) {
    OrderRecord row = OrderRecord::fromSqlRecord(q.record());
    for (int i = 0; i < q.fieldCount(); ++i) row.setValue(q.record().fieldName(i), q.value(i));
    found.append(row);
  }
  rows = std::move(found);
  return true;
}

}  // namespace drav
