#include "ordercommands/logic/times/recurring_orders.h"

#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/text/text_helpers.h"

namespace drav {

namespace {

const char *const kWeekdayColumns[7] = {"f_sunday_YN",   "f_monday_YN", "f_tuesday_YN", "f_wednesday_YN",
                                        "f_thursday_YN", "f_friday_YN", "f_saturday_YN"};

QVariant nullableInt(int value) { return value > 0 ? QVariant(value) : QVariant(QMetaType::fromType<int>()); }

CopyOrderRow rowOf(const DbQuery &q) {
  CopyOrderRow r;
  r.grpNo = q.toInt(QStringLiteral("f_GRP_NO"));
  r.comNo = q.str(QStringLiteral("f_com_no")).trimmed();
  r.comsNo = q.str(QStringLiteral("f_coms_no")).trimmed();
  r.ordNo = q.toInt(QStringLiteral("f_ord_no"));
  for (int d = 0; d < 7; ++d) r.weekdays[d] = q.str(QLatin1String(kWeekdayColumns[d])).trimmed();
  r.use = q.str(QStringLiteral("f_use_YN")).trimmed();
  r.dateTo = q.str(QStringLiteral("f_date_to")).trimmed();
  r.copyTime = q.str(QStringLiteral("f_copy_time")).trimmed();
  r.memo = q.str(QStringLiteral("f_memo"));
  r.custNo = q.toInt(QStringLiteral("f_cust_no"));
  r.custNm = q.str(QStringLiteral("f_cust_nm")).trimmed();
  r.custPart = q.str(QStringLiteral("f_cust_part")).trimmed();
  r.custName = q.str(QStringLiteral("f_cust_name")).trimmed();
  r.custTel = q.str(QStringLiteral("f_cust_tel")).trimmed();
  r.icomNo = q.str(QStringLiteral("f_icom_no")).trimmed();
  r.icomsNo = q.str(QStringLiteral("f_icoms_no")).trimmed();
  r.icomNm = q.str(QStringLiteral("f_icom_nm")).trimmed();
  r.startPos = q.str(QStringLiteral("f_s_pos_drv"));
  r.arrivalPos = q.str(QStringLiteral("f_e_pos_drv"));
  r.mode = q.str(QStringLiteral("f_mode")).trimmed();
  r.lastDate = q.str(QStringLiteral("f_last_date")).trimmed();
  r.perNo = q.toInt(QStringLiteral("f_per_no"));
  r.perUserId = q.str(QStringLiteral("per_no")).trimmed();
  return r;
}

CopyOrderDriver driverOf(const DbQuery &q) {
  CopyOrderDriver d;
  d.drvNo = q.toInt(QStringLiteral("f_drv_no"));
  d.userId = q.str(QStringLiteral("f_user_id")).trimmed();
  d.userNm = q.str(QStringLiteral("f_user_nm")).trimmed();
  d.comNo = q.str(QStringLiteral("f_com_no")).trimmed();
  d.comsNo = q.str(QStringLiteral("f_coms_no")).trimmed();
  const QString com = q.str(QStringLiteral("com_nm")).trimmed();
  const QString coms = q.str(QStringLiteral("coms_nm")).trimmed();
  if (!com.isEmpty() || !coms.isEmpty()) d.companyName = com + QLatin1Char('-') + coms;
  return d;
}

// The driver's columns with his company's names beside them.
QString driverSelect(const Dialect &dialect) {
  return QStringLiteral("SELECT u.f_drv_no, u.f_user_id, u.f_user_nm, u.f_com_no, u.f_coms_no, c.f_com_nm AS com_nm,"
                        " c.f_coms_nm AS coms_nm FROM q_user u") +
         dialect.noLock() +
         QStringLiteral(" LEFT JOIN q_company c") + dialect.noLock() +
         QStringLiteral(" ON c.f_com_no = u.f_com_no AND c.f_coms_no = u.f_coms_no WHERE u.f_duty_cd = '03'");
}

}  // namespace

int CopyOrderRow::modeIndex() const {
  bool ok = false;
  const int i = mode.toInt(&ok);
  return ok && i >= kCopyModeNone && i <= kCopyModeDirect ? i : kCopyModeNone;
}

std::optional<QVector<CopyOrderRow>> ReadCopyOrders(DbConnection &db, const CopyOrderQuery &query) {
  DbQuery q(db, QStringLiteral("LoadCopyOrders"));
  QString sql =
      QStringLiteral("SELECT o.*, (SELECT ") + q.dialect().top(1) + QStringLiteral("u.f_user_id FROM q_user u") +
      q.dialect().noLock() +
      QStringLiteral(" WHERE u.f_drv_no = o.f_per_no AND u.f_duty_cd = '03' ") + q.dialect().limit(1) +
      QStringLiteral(") AS per_no FROM q_copy_order o") + q.dialect().noLock() +
      QStringLiteral(" WHERE o.f_date_to > ? AND o.f_com_no = ? AND o.f_coms_no = ?");
  QVariantList values = {kCopyOrderListFrom, query.comNo, query.comsNo};
  if (!query.text.isEmpty()) {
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

OrderRoute GetOrderRoute(DbConnection &db, int orderNo) {
  OrderRoute route;
  DbQuery q(db, QStringLiteral("GetOrderRoute"));
  if (!q.exec(QStringLiteral("SELECT f_s_pos_drv, f_e_pos_drv FROM q_process_h") + q.dialect().noLock() +
                  QStringLiteral(" WHERE f_no = ? UNION ALL SELECT f_s_pos_drv, f_e_pos_drv FROM q_process_hx") +
                  q.dialect().noLock() + QStringLiteral(" WHERE f_no = ?"),
              {orderNo, orderNo}))
    return route;
  if (!q.next()) {
    route.found = 0;
    return route;
  }
  route.found = 1;
  route.start = StripTimePrefix(q.str(QStringLiteral("f_s_pos_drv")));
  route.arrival = StripTimePrefix(q.str(QStringLiteral("f_e_pos_drv")));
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
  if (text.trimmed().isEmpty()) return drivers;
  DbQuery q(db, QStringLiteral("SearchCopyOrderDrivers"));
  if (!q.exec(driverSelect(q.dialect()) + QStringLiteral(" AND ") + q.dialect().like(QStringLiteral("u.f_user_id")) +
                  QStringLiteral(" ORDER BY u.f_user_id"),
              {QStringLiteral("%") + Dialect::likeLiteral(text.trimmed()) + QStringLiteral("%")}))
    return std::nullopt;
  while (q.next()) drivers << driverOf(q);
  return drivers;
}

bool SaveCopyOrder(DbConnection &db, const CopyOrderRow &row) {
  DbQuery q(db, QStringLiteral("SaveCopyOrder"));
  QVariantList values;
  for (const QString &day : row.weekdays) values << day;
  values << row.use << row.dateTo << row.copyTime << row.memo << row.startPos << row.arrivalPos << row.mode
         << nullableInt(row.perNo) << row.ordNo;
  return q.exec(QStringLiteral("UPDATE q_copy_order SET f_sunday_YN = ?, f_monday_YN = ?, f_tuesday_YN = ?,"
                               " f_wednesday_YN = ?, f_thursday_YN = ?, f_friday_YN = ?, f_saturday_YN = ?,"
                               " f_use_YN = ?, f_date_to = ?, f_copy_time = ?, f_memo = ?, f_s_pos_drv = ?,"
                               " f_e_pos_drv = ?, f_mode = ?, f_per_no = ? WHERE f_ord_no = ?"),
                values);
}

bool DeleteCopyOrder(DbConnection &db, int ordNo) {
  DbQuery q(db, QStringLiteral("DeleteCopyOrder"));
  return q.exec(QStringLiteral("DELETE FROM q_copy_order WHERE f_ord_no = ?"), {ordNo});
}

int CopyOrderSourceTable(DbConnection &db, int ordNo) {
  // The older orders first, then the current ones.
  for (const int kind : {1, 0}) {
    DbQuery q(db, QStringLiteral("CopyOrderSource"));
    if (!q.exec(QStringLiteral("SELECT f_no FROM") + ProcessTableName(kind, true, q.dialect()) +
                    QStringLiteral("WHERE f_no = ?"),
                {ordNo}))
      return -1;
    if (q.next()) return kind;
  }
  return -1;
}

bool CopyOrderExportAllowed(const TCom_Info &company, const UserRights &rights) {
  return company.ComRole == kRoleSystem || rights.mayExport();
}

}  // namespace drav
