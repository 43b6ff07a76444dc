/*
 * Lists, edits and deletes the recurring-order definitions in q_copy_order and looks up the orders
 * and drivers they refer to. A definition is addressed by the number of its source order, which is
 * also the key for saving, deleting and finding that order. ReadCopyOrders turns rows into
 * CopyOrderRow values, a caller may change them, and SaveCopyOrder writes the editable part back.
 * The source order may lie in the current or the older order table, so the lookups consult both.
 * No state is kept between calls; each routine opens its own DbQuery on the connection it is
 * given.
 */
#include "ordercommands/logic/times/recurring_orders.h"

#include "core/codes/code_tables.h"
#include "core/db/column_list.h"
#include "core/db/query.h"
#include "core/db/tables/order_record_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/tables/user_tables.h"
#include "core/orders/order_row.h"
#include "core/text/text_helpers.h"

namespace drav {

namespace {

// The weekday flags, Sunday first.
const QVector<ColumnDef> &weekdayColumns() {
  using C = QCopyOrder;
  // The position in this list is the index into CopyOrderRow::weekdays, for reading in rowOf and
  // for writing in SaveCopyOrder. Changing the order here alone would shift the days.
  static const QVector<ColumnDef> columns = {C::f_sunday_YN,   C::f_monday_YN, C::f_tuesday_YN, C::f_wednesday_YN,
                                             C::f_thursday_YN, C::f_friday_YN, C::f_saturday_YN};
  return columns;
}

// Zero and negative numbers mean that there is no driver and become a typed NULL.
QVariant nullableInt(int value) { return value > 0 ? QVariant(value) : QVariant(QMetaType::fromType<int>()); }

// Expects the select of ReadCopyOrders, since per_no and today_no are aliases made there and not
// columns of q_copy_order. Codes and names are trimmed, while the memo and the two route texts
// stay as stored, so that saving an unedited row does not alter them.
CopyOrderRow rowOf(const DbQuery &q) {
  using C = QCopyOrder;
  const auto text = [&q](const ColumnDef &c) { return q.str(c.name).trimmed(); };
  CopyOrderRow r;
  r.grpNo = q.toInt(C::f_grp_no.name);
  r.comNo = text(C::f_com_no);
  r.comsNo = text(C::f_coms_no);
  r.ordNo = q.toInt(C::f_ord_no.name);
  for (int d = 0; d < 7; ++d) r.weekdays[d] = text(weekdayColumns()[d]);
  r.use = text(C::f_use_YN);
  r.dateTo = text(C::f_date_to);
  r.copyTime = text(C::f_copy_time);
  r.memo = q.str(C::f_memo.name);
  r.custNo = q.toInt(C::f_cust_no.name);
  r.custNm = text(C::f_cust_nm);
  r.custPart = text(C::f_cust_part);
  r.custName = text(C::f_cust_name);
  r.custTel = text(C::f_cust_tel);
  r.icomNo = text(C::f_icom_no);
  r.icomsNo = text(C::f_icoms_no);
  r.icomNm = text(C::f_icom_nm);
  r.startPos = q.str(C::f_s_pos_drv.name);
  r.arrivalPos = q.str(C::f_e_pos_drv.name);
  r.mode = text(C::f_mode);
  r.lastDate = text(C::f_last_date);
  r.perNo = q.toInt(C::f_per_no.name);
  // Not to be confused with f_per_no above: that is the driver's number, this alias is the user ID
  // found through it.
  r.perUserId = q.str(QStringLiteral("per_no")).trimmed();
  r.todayNo = q.toInt(QStringLiteral("today_no"));
  return r;
}

CopyOrderDriver driverOf(const DbQuery &q) {
  using U = QUser;
  CopyOrderDriver d;
  d.drvNo = q.toInt(U::f_drv_no.name);
  d.userId = q.str(U::f_user_ID.name).trimmed();
  d.userNm = q.str(U::f_user_nm.name).trimmed();
  d.comNo = q.str(U::f_com_no.name).trimmed();
  d.comsNo = q.str(U::f_coms_no.name).trimmed();
  const QString com = q.str(QStringLiteral("com_nm")).trimmed();
  const QString coms = q.str(QStringLiteral("coms_nm")).trimmed();
  // Both names are blank when the join found no company, and then no lone "-" is shown. If just
  // one is blank the dash stays, as in "Alpha-".
  if (!com.isEmpty() || !coms.isEmpty()) d.companyName = com + QLatin1Char('-') + coms;
  return d;
}

// The driver's columns with his company's names beside them.
QString driverSelect(const Dialect &dialect) {
  // The LEFT JOIN keeps drivers whose company has no row in q_company. The text ends inside the
  // WHERE clause, so callers can append further conditions with AND.
  return QStringLiteral(
             "SELECT u.f_drv_no, u.f_user_id, u.f_user_nm, u.f_com_no, u.f_coms_no, c.f_com_nm AS com_nm,"
             " c.f_coms_nm AS coms_nm FROM q_user u") +
         dialect.noLock() + QStringLiteral(" LEFT JOIN q_company c") + dialect.noLock() +
         QStringLiteral(" ON c.f_com_no = u.f_com_no AND c.f_coms_no = u.f_coms_no WHERE u.f_duty_cd = '03'");
}

}  // namespace

// "03" gives 3, while an empty text, letters or "07" give kCopyModeNone, so the result can index
// the mode list directly.
int CopyOrderRow::modeIndex() const {
  bool ok = false;
  const int i = mode.toInt(&ok);
  return ok && i >= kCopyModeNone && i <= kCopyModeDirect ? i : kCopyModeNone;
}

// An empty list means that nothing matched; nullopt means that the query failed.
std::optional<QVector<CopyOrderRow>> ReadCopyOrders(DbConnection &db, const CopyOrderQuery &query) {
  DbQuery q(db, QStringLiteral("LoadCopyOrders"));
  // The source order's daily number, the one the board shows and operators quote, from the current
  // or the older orders.
  const auto todayNo = [&q](const QString &table) {
    // The one-row limit is asked for in two places, after SELECT and at the end, because SQL
    // dialects differ in where it belongs. A scalar subselect may not return more than one row.
    return QStringLiteral("(SELECT ") + q.dialect().top(1) +
           QStringLiteral("t.%1 FROM %2 t").arg(QProcessH::f_today_no.name, table) + q.dialect().noLock() +
           QStringLiteral(" WHERE t.%1 = o.f_ord_no ").arg(QProcessH::f_no.name) + q.dialect().limit(1) +
           QLatin1Char(')');
  };
  // COALESCE takes the number from the current orders, then from the older ones, then 0 when
  // neither table has the order.
  QString sql = QStringLiteral("SELECT o.*, (SELECT ") + q.dialect().top(1) +
                QStringLiteral("u.f_user_id FROM q_user u") + q.dialect().noLock() +
                QStringLiteral(" WHERE u.f_drv_no = o.f_per_no AND u.f_duty_cd = '03' ") + q.dialect().limit(1) +
                QStringLiteral(") AS per_no, COALESCE(") + todayNo(QProcessH::def().table) + QStringLiteral(", ") +
                todayNo(QProcessHx::def().table) + QStringLiteral(", 0) AS today_no FROM q_copy_order o") +
                q.dialect().noLock() + QStringLiteral(" WHERE o.f_date_to > ? AND o.f_com_no = ? AND o.f_coms_no = ?");
  // These three values follow the order of the placeholders in the WHERE clause; the search
  // pattern, if there is one, has to come after them. Dates are compared as "yyyy-mm-dd" text,
  // which sorts like the dates themselves, and 2009-01-01 itself is excluded.
  QVariantList values = {kCopyOrderListFrom, query.comNo, query.comsNo};
  if (!query.text.isEmpty()) {
    // A column name cannot be bound as a value, so it is picked from three fixed names, with the
    // customer name for anything but Start and Arrival. The typed text itself is bound.
    const QString column = query.field == CopyOrderSearchField::Start     ? QStringLiteral("o.f_s_pos_drv")
                           : query.field == CopyOrderSearchField::Arrival ? QStringLiteral("o.f_e_pos_drv")
                                                                          : QStringLiteral("o.f_cust_nm");
    sql += QStringLiteral(" AND ") + q.dialect().like(column);
    values << QStringLiteral("%") + Dialect::likeLiteral(query.text) + QStringLiteral("%");
  }
  sql += QStringLiteral(" ORDER BY o.f_com_no, o.f_coms_no, o.f_icom_no, o.f_icoms_no, o.f_cust_nm");
  if (!q.exec(sql, values)) return std::nullopt;
  QVector<CopyOrderRow> rows;
  while (q.next()) rows << rowOf(q);
  return rows;
}

// Asks both order tables in one statement, which is why the order number is bound twice.
OrderRoute GetOrderRoute(DbConnection &db, int orderNo) {
  OrderRoute route;
  using H = QProcessH;
  DbQuery q(db, QStringLiteral("GetOrderRoute"));
  const QString select = QStringLiteral("SELECT %1 FROM ").arg(ColumnList({H::f_s_pos_drv, H::f_e_pos_drv}));
  const QString where = QStringLiteral(" WHERE %1 = ?").arg(H::f_no.name);
  if (!q.exec(select + QProcessH::def().table + q.dialect().noLock() + where + QStringLiteral(" UNION ALL ") + select +
                  QProcessHx::def().table + q.dialect().noLock() + where,
              {orderNo, orderNo}))
    return route;
  // A failed statement has already returned with found still at its initial -1, so no row here
  // really means that neither table has the order.
  if (!q.next()) {
    route.found = 0;
    return route;
  }
  const OrderRow row(q);
  route.found = 1;
  route.start = StripTimePrefix(row.str(H::f_s_pos_drv));
  route.arrival = StripTimePrefix(row.str(H::f_e_pos_drv));
  return route;
}

std::optional<CopyOrderDriver> ReadCopyOrderDriver(DbConnection &db, int drvNo) {
  DbQuery q(db, QStringLiteral("ReadCopyOrderDriver"));
  if (!q.exec(driverSelect(q.dialect()) + QStringLiteral(" AND u.f_drv_no = ?"), {drvNo}) || !q.next())
    return std::nullopt;
  return driverOf(q);
}

std::optional<QVector<CopyOrderDriver>> SearchCopyOrderDrivers(DbConnection &db, const QString &text) {
  QVector<CopyOrderDriver> drivers;
  // Without this return a blank text would become the pattern "%%" and list the whole set of
  // drivers.
  if (text.trimmed().isEmpty()) return drivers;
  DbQuery q(db, QStringLiteral("SearchCopyOrderDrivers"));
  if (!q.exec(driverSelect(q.dialect()) + QStringLiteral(" AND ") + q.dialect().like(QStringLiteral("u.f_user_id")) +
                  QStringLiteral(" ORDER BY u.f_user_id"),
              {QStringLiteral("%") + Dialect::likeLiteral(text.trimmed()) + QStringLiteral("%")}))
    return std::nullopt;
  while (q.next()) drivers << driverOf(q);
  return drivers;
}

// Customer, company and f_last_date are not written, so changes to those fields of the row are not
// stored. True means that the statement ran, even if no row matched.
bool SaveCopyOrder(DbConnection &db, const CopyOrderRow &row) {
  DbQuery q(db, QStringLiteral("SaveCopyOrder"));
  QVariantList values;
  for (const QString &day : row.weekdays) values << day;
  // The order has to match the SET list built below: seven weekdays, then eight fields, and last
  // the order number for the WHERE clause, 16 values in all.
  values << row.use << row.dateTo << row.copyTime << row.memo << row.startPos << row.arrivalPos << row.mode
         << nullableInt(row.perNo) << row.ordNo;
  using C = QCopyOrder;
  QStringList sets;
  for (const ColumnDef &c :
       weekdayColumns() + QVector<ColumnDef>{C::f_use_YN, C::f_date_to, C::f_copy_time, C::f_memo, C::f_s_pos_drv,
                                             C::f_e_pos_drv, C::f_mode, C::f_per_no})
    sets << c.name + QStringLiteral(" = ?");
  return q.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                    .arg(C::def().table, sets.join(QStringLiteral(", ")), C::f_ord_no.name),
                values);
}

// Deleting a definition that is already gone also returns true.
bool DeleteCopyOrder(DbConnection &db, int ordNo) {
  DbQuery q(db, QStringLiteral("DeleteCopyOrder"));
  return q.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QCopyOrder::def().table, QCopyOrder::f_ord_no.name),
                {ordNo});
}

// An order found in both tables is reported as 1, since the older orders are asked first. An error
// ends the search at once with the same -1 as an order found nowhere, so callers cannot tell the
// two apart.
int CopyOrderSourceTable(DbConnection &db, int ordNo) {
  // The older orders first, then the current ones.
  for (const int kind : {1, 0}) {
    DbQuery q(db, QStringLiteral("CopyOrderSource"));
    if (!q.exec(QStringLiteral("SELECT %1 FROM%2WHERE %1 = ?")
                    .arg(QProcessH::f_no.name, ProcessTableName(kind, true, q.dialect())),
                {ordNo}))
      return -1;
    if (q.next()) return kind;
  }
  return -1;
}

// The user's right is consulted just for companies whose role is not kRoleSystem.
bool CopyOrderExportAllowed(const TCom_Info &company, const UserRights &rights) {
  return company.ComRole == kRoleSystem || rights.mayExport();
}

}  // namespace drav
