/*
 * Turns one driver's orders into grid rows and works out what may be done with a row.
 * DriverOrderListStatement builds the query; ReadDriverOrders runs it and fills one string list
 * per order, indexed by the kDo... positions. DriverOrderMenuInputOf reads such a row back against
 * the company list, DriverOrderMenuStatesOf turns that into enabled flags, and
 * DriverOrderStateChange describes the change a chosen item asks for. These later steps take their
 * order data from the row's cells, hidden ones included, so a cell that changes its content
 * changes the menu and the state change too.
 */
#include "drivercontrol/logic/driver_orders.h"

#include "core/db/connection.h"
#include "core/db/dialect.h"
#include "core/db/list_query.h"
#include "core/db/query.h"
#include "core/db/table_def.h"
#include "core/db/tables/order_tables.h"
#include "core/orders/order_row.h"
#include "core/text/text_helpers.h"

namespace drav {

namespace {

bool isOneOf(const QString &s, std::initializer_list<const char *> codes) {
  for (const char *c : codes)
    if (s == QLatin1String(c)) return true;
  return false;
}

// Built once and shared. A field that ReadDriverOrders fetches has to be selected here; f_drv_no
// and f_per_no are missing because they occur only in the WHERE clause.
const QVector<ColumnDef> &driverOrderColumns() {
  using H = QProcessH;
  static const QVector<ColumnDef> columns = {
      H::f_no,       H::f_status,  H::f_ord_PDA, H::f_in_time,     H::f_s_time,   H::f_p_time,
      H::f_e_time,   H::f_s_pos,   H::f_e_pos,   H::f_DRV_add_amt, H::f_icom_nm,  H::f_icom_no,
      H::f_icoms_no, H::f_wait_cd, H::f_k_cd,    H::f_kcom_no,     H::f_kcoms_no, H::f_last_time,
      H::f_s_lat,    H::f_s_lon,   H::f_e_lat,   H::f_e_lon};
  return columns;
}

// A number written without its trailing zeros ("127.0321"), as the coordinates read.
QString coordinate(const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// Text that is not a whole number counts as 0, so an empty value or "12.5" adds nothing to a sum.
qint64 number(const QString &text) {
  bool ok = false;
  const qint64 n = text.trimmed().toLongLong(&ok);
  return ok ? n : 0;
}

}  // namespace

// The order must follow DriverOrderColumn, as callers index by position. Longitude comes before
// latitude here, while the query selects latitude first.
QStringList DriverOrderCaptions() {
  using H = QProcessH;
  return {H::f_no.name,
          QStringLiteral("상태"),
          QStringLiteral("오더방법"),
          QStringLiteral("접수시간"),
          QStringLiteral("배차시간"),
          QStringLiteral("픽업시간"),
          QStringLiteral("완료시간"),
          QStringLiteral("경과시간"),
          QStringLiteral("출발지"),
          QStringLiteral("도착지"),
          QStringLiteral("요금"),
          QStringLiteral("접수점"),
          QStringLiteral("comsno"),
          H::f_status.name,
          H::f_k_cd.name,
          QStringLiteral("kcomsno"),
          H::f_last_time.name,
          H::f_s_lon.name,
          H::f_s_lat.name,
          H::f_e_lon.name,
          H::f_e_lat.name,
          QString(),
          QString()};
}

// Leaves positions 1 to 11 visible; a column added behind kDoComKey is hidden without further
// change.
bool DriverOrderColumnHidden(int column) { return column == kDoNo || column >= kDoComKey; }

BoundSql DriverOrderListStatement(int drvNo, int orderNo, const Dialect &dialect) {
  using H = QProcessH;
  BoundSql s;
  s.sql = QStringLiteral("SELECT %1 FROM %2").arg(ColumnList(driverOrderColumns()), H::def().table) + dialect.noLock();
  // With an order number the driver is not part of the condition: the order is found whoever it is
  // assigned to.
  if (orderNo >= 1) {
    s.sql += QStringLiteral(" WHERE %1 = ?").arg(H::f_no.name);
    s.values = {orderNo};
  } else {
    // The parentheses keep the two cases apart: f_drv_no holds the driver for statuses 01 to 04,
    // while a waiting order is matched through f_per_no. %1 is filled in at both places where the
    // status is tested.
    s.sql += QStringLiteral(
                 " WHERE (%1 IN ('01', '02', '03', '04') AND %2 = ?)"
                 " OR (%3 = '00' AND %1 = '00' AND %4 = ?)"
                 " ORDER BY %5 DESC")
                 .arg(H::f_status.name, H::f_drv_no.name, H::f_wait_cd.name, H::f_per_no.name, H::f_last_time.name);
    // The driver number is bound twice, once for f_drv_no and once for f_per_no.
    s.values = {drvNo, drvNo};
  }
  return s;
}

DriverOrderRows ReadDriverOrders(DbConnection &db, int drvNo, int orderNo, const CodeTable &codes) {
  using H = QProcessH;
  DriverOrderRows out;
  const BoundSql s = DriverOrderListStatement(drvNo, orderNo, db.dialect());
  DbQuery q(db, QStringLiteral("Tframe_DrvOrderInfo"));
  if (!q.exec(s.sql, s.values)) return out;
  const OrderRow order(q);
  while (q.next()) {
    // Sized in advance so that cells can be assigned by position. kDoExtra1 and kDoExtra2 are not
    // filled here and stay empty.
    QStringList row(kDriverOrderColumns);
    const QString status = order.code(H::f_status);
    row[kDoNo] = order.code(H::f_no);
    // A waiting order (status 00) takes its text from its wait code in table 17, other orders from
    // their status in table 23. The text is more than display: the menu rule and IsDirectWaitRow
    // test how it begins.
    row[kDoState] =
        status == QLatin1String("00") ? CodeName(codes, 17, order.code(H::f_wait_cd)) : CodeName(codes, 23, status);
    row[kDoWay] = order.str(H::f_ord_PDA);
    row[kDoInTime] = order.code(H::f_in_time);
    row[kDoSTime] = order.code(H::f_s_time);
    row[kDoPTime] = order.code(H::f_p_time);
    row[kDoETime] = order.code(H::f_e_time);
    // Computed from the four time cells, so it has to come after they are filled.
    row[kDoElapsed] = ElapsedMinutesText(row[kDoInTime], row[kDoSTime], row[kDoPTime], row[kDoETime]);
    row[kDoStart] = order.code(H::f_s_pos);
    row[kDoEnd] = order.code(H::f_e_pos);
    row[kDoAmount] = ThousandsText(order.toInt64(H::f_DRV_add_amt));
    row[kDoComName] = order.str(H::f_icom_nm);
    // Joined without a separator; DriverOrderMenuInputOf splits the key again into four characters
    // and three, so "0012" and "003" travel as "0012003".
    row[kDoComKey] = order.str(H::f_icom_no) + order.str(H::f_icoms_no);
    row[kDoStatus] = status;
    row[kDoKCd] = order.code(H::f_k_cd);
    row[kDoKComKey] = order.str(H::f_kcom_no) + order.str(H::f_kcoms_no);
    row[kDoLastTime] = order.str(H::f_last_time);
    row[kDoSLon] = coordinate(order.value(H::f_s_lon));
    row[kDoSLat] = coordinate(order.value(H::f_s_lat));
    row[kDoELon] = coordinate(order.value(H::f_e_lon));
    row[kDoELat] = coordinate(order.value(H::f_e_lat));
    out.rows << row;
  }
  // Asked after the loop, so rows can already hold some orders although ok is false.
  out.ok = q.ok();
  return out;
}

// The header holds count and amount in turn: pair i is h[2 * i] and h[2 * i + 1].
DriverOrderTotals DriverOrderTotalsOf(const DriverOrderCounts &h) {
  DriverOrderTotals t;
  for (int i = 0; i < 4; ++i) {
    // The count is shown as received, without parsing. If it is not a number it still appears
    // here, but adds 0 to the total below.
    t.counts[i] = h[2 * i] + QStringLiteral(" 건");
    t.amounts[i] = ThousandsText(number(h[2 * i + 1]));
  }
  // Indexes 4 and 6 are the counts of the third and fourth pairs, 5 and 7 their amounts. Counts
  // "2" and "3" give "5 건".
  t.countTotal = QString::number(number(h[4]) + number(h[6])) + QStringLiteral(" 건");
  t.amountTotal = ThousandsText(number(h[5]) + number(h[7]));
  return t;
}

DriverOrderMenuStates DriverOrderMenuStatesOf(const DriverOrderMenuInput &in) {
  DriverOrderMenuStates on{};
  // Neither received by one of ours nor handed to one of ours: nothing, not even the history.
  if (!in.receivedByOurs && !in.handedToOurs) return on;
  bool numeric = false;
  // A failed conversion yields 0, which would pass for the waiting status "00". Such a status
  // becomes -1 instead, which matches none of the lists below.
  const int w0 = in.status.trimmed().toInt(&numeric);
  const int w = numeric ? w0 : -1;
  const auto wIs = [w](std::initializer_list<int> codes) {
    for (int c : codes)
      if (w == c) return true;
    return false;
  };
  // An order we received but passed on no longer counts as ours through its receipt; then
  // handedToOurs has to be set.
  const bool ours = (in.receivedByOurs && !in.passed) || in.handedToOurs;
  // The enum value is the array index, so the order of DriverOrderItem and kDriverOrderItems must
  // stay in step.
  const auto set = [&on](DriverOrderItem item, bool value) { on[static_cast<int>(item)] = value; };
  // The four wait items share this condition. Example: status "02", received by ours and not
  // passed on, enables NotDispatched, Cancel, Completed, Signatures and History. Signatures and
  // History do not ask for `ours`, and Cancel stays off for an order that was handed over.
  const bool waits = wIs({0, 5}) && ours;
  set(DriverOrderItem::NotDispatched, wIs({0, 1, 2, 4, 9}) && ours);
  set(DriverOrderItem::GroupWait, waits);
  set(DriverOrderItem::OwnWait, waits);
  set(DriverOrderItem::SmallGroupWait, waits && in.smallGroup);
  set(DriverOrderItem::ShareWait, waits && in.sharePermit);
  set(DriverOrderItem::Cancel, wIs({0, 1, 2, 5, 6, 9}) && in.receivedByOurs && !in.passed);
  set(DriverOrderItem::Dispatched, w == 0 && in.stateText.startsWith(QStringLiteral("직권")) && ours);
  set(DriverOrderItem::PickedUp, w == 1 && ours);
  set(DriverOrderItem::Completed, wIs({1, 2, 7}) && ours);
  set(DriverOrderItem::Signatures, wIs({2, 3, 7}));
  set(DriverOrderItem::History, true);
  return on;
}

DriverOrderMenuInput DriverOrderMenuInputOf(const QStringList &row, const CompanyScope &companies,
                                            const QVector<TCom_Init_Val> &settings) {
  DriverOrderMenuInput in;
  // value() gives an empty string for a position the row does not have, so a short row is read as
  // one with empty cells.
  const QString key = row.value(kDoComKey), kKey = row.value(kDoKComKey);
  const int o = companies.indexOf(key.left(4), key.mid(4, 3));
  in.passed = row.value(kDoKCd) != QLatin1String("00");
  // The hand-over company is looked up only when the receiver is not in the list, so
  // receivedByOurs and handedToOurs are not both set.
  const int t = o < 0 && in.passed ? companies.indexOf(kKey.left(4), kKey.mid(4, 3)) : -1;
  in.receivedByOurs = o >= 0;
  in.handedToOurs = t >= 0;
  in.status = row.value(kDoStatus);
  in.stateText = row.value(kDoState);
  // This is -1 when no company applies, also for an order received by ours and passed on;
  // smallGroup and sharePermit then stay false.
  const int company = in.passed ? t : o;
  if (const TCom_Info *c = companies.entry(company)) in.smallGroup = c->f_sGROUP_NO > 0;
  // Settings are addressed by the company's position in `companies`, so both lists must have the
  // same order. The size check covers a shorter settings list.
  if (company >= 0 && company < settings.size()) in.sharePermit = settings[company].SharePermitYN;
  return in;
}

bool IsDirectWaitRow(const QStringList &row) {
  return row.value(kDoStatus) == QLatin1String("00") && row.value(kDoState).startsWith(QStringLiteral("직권"));
}

// Describes the change without carrying it out. The expected values record what the row showed
// when the item was chosen.
OrderStateChange DriverOrderStateChange(DriverOrderItem item, const QStringList &row, int shownDriverNo) {
  OrderStateChange c;
  c.orderNo = row.value(kDoNo).toInt();
  c.tableKind = 0;
  c.expectedStatus = row.value(kDoStatus);
  // The drivers the row stands for: a direct wait's waiting driver, else the dispatched one.
  if (c.expectedStatus == QLatin1String("00")) {
    // Other waits leave the expected wait code and person at their defaults, since the row does
    // not stand for this driver's own wait.
    if (IsDirectWaitRow(row)) {
      c.expectedWaitCd = QStringLiteral("00");
      c.expectedPerNo = shownDriverNo;
    }
  } else if (isOneOf(c.expectedStatus, {"01", "02", "03", "07"})) {
    c.expectedDrvNo = shownDriverNo;
  }
  // The four wait items set status 00 and differ only in the wait code; the other items leave
  // newWaitCd untouched.
  switch (item) {
    case DriverOrderItem::NotDispatched: c.newStatus = QStringLiteral("05"); break;
    case DriverOrderItem::GroupWait: c.newStatus = QStringLiteral("00"), c.newWaitCd = QStringLiteral("01"); break;
    case DriverOrderItem::OwnWait: c.newStatus = QStringLiteral("00"), c.newWaitCd = QStringLiteral("02"); break;
    case DriverOrderItem::SmallGroupWait: c.newStatus = QStringLiteral("00"), c.newWaitCd = QStringLiteral("05"); break;
    case DriverOrderItem::ShareWait: c.newStatus = QStringLiteral("00"), c.newWaitCd = QStringLiteral("03"); break;
    case DriverOrderItem::Cancel: c.newStatus = QStringLiteral("04"); break;
    case DriverOrderItem::Dispatched: c.newStatus = QStringLiteral("01"); break;
    case DriverOrderItem::PickedUp: c.newStatus = QStringLiteral("02"); break;
    case DriverOrderItem::Completed: c.newStatus = QStringLiteral("03"); break;
    // No new status is set, yet the order number and expected values above are still filled in.
    case DriverOrderItem::History:
    case DriverOrderItem::Signatures: break;
  }
  c.recordAsOperator = true;
  return c;
}

}  // namespace drav
