/*
 * Reads orders for the map and for the details display, turns them into marker calls, and reserves
 * a waiting order for a driver by a forced dispatch. ReadOrderMarkers supplies the rows that
 * OrderMarkerCalls draws. ReadOrderDetails supplies what the dispatcher sees, and the same
 * OrderDetails must be passed on to the save: its last date and time prove that the order has not
 * changed in between. ForcedDispatchToDriver looks up the driver and hands over to
 * SaveForcedDispatch, which updates the order and adds its history row in one write action.
 */
#include "drivercontrol/logic/control_orders.h"

#include "core/db/dialect.h"
#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/db/write_action.h"
#include "core/lookups/driver_lookups.h"
#include "core/orders/order_history.h"
#include "core/orders/order_row.h"
#include "core/settings.h"
#include "platform/map_page.h"
#include "shell/logic/board/sql_fragment.h"

#include <QLocale>

namespace drav {

namespace {

const QString kLabel = QStringLiteral("Tfrm_DRAV2_S72.OrderMarkers");
const QString kWaiting = QStringLiteral("00");
const QString kDirectWaitText = QStringLiteral("직권대기");

// Cuts blanks at the end only; leading ones stay, unlike with trimmed().
QString rtrim(const QString &s) {
  int n = int(s.size());
  while (n > 0 && s.at(n - 1).isSpace()) --n;
  return s.left(n);
}

// Empty parts keep their separator: "A", "" and "B" give "A  B" with two blanks. Only blanks at
// the outer ends are removed.
QString joinTrimmed(const QStringList &parts) {
  QStringList kept;
  for (const QString &p : parts) kept << p.trimmed();
  return kept.join(QLatin1Char(' ')).trimmed();
}

// The board's company choice as a condition on the order's company.
SqlFragment companyCondition(const ControlListFilter &f) {
  // Roles 0 and 1 get the orders of every company; other roles are held to the keys in allComKeys.
  // An empty key list becomes a condition that is never true, since an IN list without values is
  // no valid SQL and dropping the condition would show all orders.
  if (f.allSelected) {
    if (f.ownRole == 0 || f.ownRole == 1) return {QProcessH::f_icom_no.name + QStringLiteral(" IS NOT NULL"), {}};
    if (f.allComKeys.isEmpty()) return {QStringLiteral("1 = 0"), {}};
    QVariantList keys;
    for (const QString &k : f.allComKeys) keys << k;
    // Each key is company and branch number in one text, so the two columns are joined before the
    // comparison. The list needs as many placeholders as there are keys.
    return {QStringLiteral("CONCAT(%1, %2) IN ").arg(QProcessH::f_icom_no.name, QProcessH::f_icoms_no.name) +
                Dialect::inList(int(keys.size())),
            keys};
  }
  // The chosen key is split by position: "0001002" gives "0001" for the first column and "002" for
  // the second.
  return {QStringLiteral("%1 = ? AND %2 = ?").arg(QProcessH::f_icom_no.name, QProcessH::f_icoms_no.name),
          {f.chosenKey.left(4), f.chosenKey.mid(4, 3)}};
}

QString markerCall(double lat, double lon, const QString &title, const QString &custName, const QString &no, int kind) {
  bool numeric = false;
  const qint64 n = no.trimmed().toLongLong(&numeric);
  return MapCall(QStringLiteral("addPOI2"),
                 {JsNumber(lat), JsNumber(lon), JsText(title), JsText(custName), JsInt(numeric ? n : 0), JsInt(kind)});
}

// The history row of a forced dispatch. The order has no driver (the update applies only so): the
// row names none.
TOrderHistory ForcedDispatchHistory(const ForcedDispatchInput &in) {
  // Both the row that is written and the row the read-back searches for come from this function,
  // so the two cannot drift apart when a field changes.
  TOrderHistory h = OwnCompanyHistory(in.orderNo, in.own);
  h.f_com_nm = in.own.ComLabel;
  h.f_coms_nm.clear();
  h.f_status = kWaiting;
  h.f_user = in.user.f_user_nm;
  h.f_user_cd = in.user.f_user_ID;
  h.f_memo = kDirectWaitText + QStringLiteral("-상황실 수동 조작");
  h.f_etc = kDirectWaitText;
  return h;
}

// Appends the forced dispatch's history row, in the write action that puts the order to waiting.
bool AddForcedDispatchHistory(WriteTransaction &tx, const ForcedDispatchInput &in, const QString &date,
                              const QString &time) {
  return AddOrderHistory(tx, ForcedDispatchHistory(in), date, time);
}

}  // namespace

QList<int> NotDispatchedGroupsFrom(const Settings &settings) {
  QList<int> groups;
  // Entries that are no whole number are dropped without notice: "1, 3,x,,5" gives 1, 3 and 5. An
  // empty setting gives an empty list.
  for (const QString &part : settings.text(kKeyNotDispatchedGroups).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int g = part.trimmed().toInt(&ok);
    if (ok) groups << g;
  }
  return groups;
}

QVector<OrderMarkerRow> ReadOrderMarkers(DbConnection &db, const ControlListFilter &filter, OrderMarkSet set,
                                         bool *ok) {
  QVector<OrderMarkerRow> rows;
  // Set to false at once, so the early return after a failed statement already reports the
  // failure.
  if (ok) *ok = false;
  DbQuery q(db, kLabel);
  const SqlFragment company = companyCondition(filter);
  using H = QProcessH;
  const QString status =
      (set == OrderMarkSet::WaitingOnly ? QStringLiteral("%1 = '00'") : QStringLiteral("%1 IN ('00', '05')"))
          .arg(H::f_status.name);
  // A start latitude of 1 or less counts as no position, so such an order is left out here and
  // OrderMarkerCalls can draw the start without a test. The arrival is not filtered and is tested
  // there. The only placeholders are those of the company condition, which is why its values can
  // be bound as they are.
  const QString sql =
      QStringLiteral("SELECT %1 FROM %2")
          .arg(ColumnList({H::f_no, H::f_cust_nm, H::f_cust_name, H::f_s_nm, H::f_s_cust_nm, H::f_s_lat, H::f_s_lon,
                           H::f_e_nm, H::f_e_cust_nm, H::f_e_lat, H::f_e_lon, H::f_status, H::f_s_pos, H::f_e_pos}),
               H::def().table) +
      q.dialect().noLock() +
      QStringLiteral(" WHERE %1 > 1 AND %2 = '00' AND ").arg(H::f_s_lat.name, H::f_reserve.name) + company.sql +
      QStringLiteral(" AND ") + status + QStringLiteral(" ORDER BY ") + H::f_no.name;
  if (!q.exec(sql, company.values)) return rows;
  const OrderRow row(q);
  while (q.next()) {
    OrderMarkerRow r;
    r.no = row.code(H::f_no);
    r.custName = row.str(H::f_cust_name);
    r.sNm = row.str(H::f_s_nm);
    r.sCustNm = row.str(H::f_s_cust_nm);
    r.eNm = row.str(H::f_e_nm);
    r.eCustNm = row.str(H::f_e_cust_nm);
    r.sPos = row.str(H::f_s_pos);
    r.ePos = row.str(H::f_e_pos);
    r.status = row.code(H::f_status);
    r.sLat = row.toDouble(H::f_s_lat);
    r.sLon = row.toDouble(H::f_s_lon);
    r.eLat = row.toDouble(H::f_e_lat);
    r.eLon = row.toDouble(H::f_e_lon);
    rows << r;
  }
  // The loop also ends when fetching a row fails. Asking the query afterwards tells a complete
  // list from a truncated one.
  if (ok) *ok = q.ok();
  return rows;
}

QStringList OrderMarkerCalls(const QVector<OrderMarkerRow> &rows, OrderMarkMode mode) {
  QStringList calls;
  if (mode == OrderMarkMode::None) return calls;
  for (const OrderMarkerRow &r : rows) {
    // The status picks the marker kinds: a waiting order uses 0 for its start and 2 for its
    // arrival, any other status 3 and 4.
    const bool waiting = r.status == kWaiting;
    // The title names this end and then the other end's position: with a blank customer name,
    // start name "A" and arrival position "B" it reads "A-B". The arrival marker is built the same
    // way with the ends exchanged.
    const QString start =
        (r.sCustNm.trimmed().isEmpty() ? r.sNm.trimmed() : r.sCustNm.trimmed()) + QLatin1Char('-') + r.ePos.trimmed();
    calls << markerCall(r.sLat, r.sLon, start, r.custName.trimmed(), r.no, waiting ? 0 : 3);
    // Coordinates of 1 or less mean that the arrival has no position. The line is drawn inside
    // this test too, so it cannot run to a point that is not set.
    if (r.eLat > 1 && r.eLon > 1) {
      const QString arrival =
          (r.eCustNm.trimmed().isEmpty() ? r.eNm.trimmed() : r.eCustNm.trimmed()) + QLatin1Char('-') + r.sPos.trimmed();
      calls << markerCall(r.eLat, r.eLon, arrival, r.custName.trimmed(), r.no, waiting ? 2 : 4);
      if (mode == OrderMarkMode::Lines)
        calls << MapCall(QStringLiteral("Draw_Line"),
                         {JsNumber(r.sLat), JsNumber(r.sLon), JsNumber(r.eLat), JsNumber(r.eLon), JsInt(1)});
    }
  }
  return calls;
}

OrderDetails ReadOrderDetails(DbConnection &db, int orderNo) {
  OrderDetails d;
  // Returns with found still false and without a query. A failed statement and an unknown order
  // look the same to the caller.
  if (orderNo <= 0) return d;
  DbQuery q(db, QStringLiteral("Tfrm_DRAV2_S72.OrderDetails"));
  using H = QProcessH;
  // The names of the payment and the goods size, from the common codes, read under these aliases.
  const QString paymentName = QStringLiteral("f_25");
  const QString boxName = QStringLiteral("f_04");
  // The joins are left joins so that an order whose payment or size code has no entry in q_common
  // is still found, only with an empty name. The order's columns carry the alias h because
  // q_common is joined in twice beside it.
  const QString sql =
      QStringLiteral("SELECT %1, p.f_sub_notice AS %2, b.f_sub_notice AS %3 FROM %4 h")
          .arg(ColumnList(
                   {H::f_no,        H::f_s_pos,     H::f_s_nm,       H::f_s_cust_nm,    H::f_e_pos,    H::f_e_nm,
                    H::f_e_cust_nm, H::f_in_time,   H::f_ord_PDA,    H::f_cust_tot_amt, H::f_cust_tel, H::f_cust_part,
                    H::f_s_pos_drv, H::f_e_pos_drv, H::f_cust_nm,    H::f_cust_name,    H::f_drv_no,   H::f_per_no,
                    H::f_status,    H::f_car,       H::f_order_type, H::f_last_date,    H::f_last_time},
                   QStringLiteral("h")),
               paymentName, boxName, H::def().table) +
      QStringLiteral(
          " LEFT JOIN q_common p ON p.f_cat_cd = '05' AND p.f_sub_cd = h.%1"
          " LEFT JOIN q_common b ON b.f_cat_cd = '04' AND b.f_sub_cd = h.%2"
          " WHERE h.%3 = ?")
          .arg(H::f_payment.name, H::f_box.name, H::f_no.name);
  if (!q.exec(sql, {orderNo}) || !q.next()) return d;
  const OrderRow row(q);
  d.found = true;
  d.no = row.toInt(H::f_no);
  d.fCustNm = row.str(H::f_cust_nm);
  d.fCustName = row.str(H::f_cust_name);
  // The outer rtrim removes the joining blank again when the second name is empty: "A" and "" give
  // "A".
  d.custNm = rtrim(rtrim(d.fCustNm) + QLatin1Char(' ') + rtrim(d.fCustName));
  d.sPos = row.str(H::f_s_pos);
  d.ePos = row.str(H::f_e_pos);
  d.inTime = row.code(H::f_in_time);
  d.ordPda = row.code(H::f_ord_PDA);
  d.custTotAmt = row.toInt64(H::f_cust_tot_amt);
  d.custTel = row.code(H::f_cust_tel);
  d.custPart = row.str(H::f_cust_part);
  d.sPosDrv = row.str(H::f_s_pos_drv);
  d.ePosDrv = row.str(H::f_e_pos_drv);
  d.drvNo = row.toInt(H::f_drv_no);
  d.perNo = row.code(H::f_per_no);
  d.status = row.code(H::f_status);
  d.payment = q.str(paymentName).trimmed();
  d.box = q.str(boxName).trimmed();
  d.car = row.code(H::f_car);
  d.orderType = row.code(H::f_order_type);
  // Date and time of the last change go back into the WHERE clause of SaveForcedDispatch.
  // Reformatting them for display here would make that update miss the order.
  d.lastDate = row.str(H::f_last_date);
  d.lastTime = row.str(H::f_last_time);
  d.startText = joinTrimmed({d.sPosDrv, row.str(H::f_s_nm), row.str(H::f_s_cust_nm)});
  d.arrivalText = joinTrimmed({d.ePosDrv, row.str(H::f_e_nm), row.str(H::f_e_cust_nm)});
  return d;
}

QString OrderChargeText(qint64 amount) {
  QLocale c(QLocale::C);
  // Qt's C locale leaves out group separators by default. Resetting the options brings them back,
  // so 1234567 reads "1,234,567".
  c.setNumberOptions(QLocale::DefaultNumberOptions);
  return c.toString(amount);
}

bool ForcedDispatchAllowed(const OrderDetails &details, int listedDrivers, bool forcedDispatchRight) {
  // Judges only the details as they were read. The order may change afterwards, so
  // SaveForcedDispatch repeats the status and driver conditions in its update.
  return forcedDispatchRight && details.found && listedDrivers > 0 && details.drvNo == 0 && details.status == kWaiting;
}

QString ForcedDispatchQuestion(const QString &drvNo, const QString &drvName, const OrderDetails &d) {
  return QLatin1Char('[') + drvNo.trimmed() + QLatin1Char('/') + drvName.trimmed() +
         QStringLiteral("] 기사님에게 직권배차(대기)하시겠습니까?") + QStringLiteral("\r\r") +
         QStringLiteral("**오더 정보** ") + d.fCustNm.trimmed() + QLatin1Char('/') + d.fCustName.trimmed() +
         QLatin1Char('/') + d.custPart.trimmed() + QStringLiteral(" [") + d.sPosDrv.trimmed() +
         QStringLiteral("] -> [") + d.ePosDrv.trimmed() + QStringLiteral("] etc.");
}

QString OrderPdaLetters(const QString &car, const QString &orderType) {
  static const QHash<QString, QString> vehicles = {
      {QStringLiteral("00"), QStringLiteral("오")},  {QStringLiteral("01"), QStringLiteral("짐")},
      {QStringLiteral("02"), QStringLiteral("차")},  {QStringLiteral("03"), QStringLiteral("지")},
      {QStringLiteral("04"), QStringLiteral("지")},  {QStringLiteral("05"), QStringLiteral("자")},
      {QStringLiteral("06"), QStringLiteral("화")},  {QStringLiteral("07"), QStringLiteral("문")},
      {QStringLiteral("08"), QStringLiteral("대리")}};
  static const QHash<QString, QString> types = {{QStringLiteral("00"), QStringLiteral("편")},
                                                {QStringLiteral("01"), QStringLiteral("왕")},
                                                {QStringLiteral("02"), QStringLiteral("경")},
                                                {QStringLiteral("03"), QStringLiteral("찾")}};
  const QString c = car.trimmed();
  const QString t = orderType.trimmed();
  // The vehicle's letters come first, then the order type's. "01" with "01" gives "짐왕"; an unknown
  // code adds nothing, because the table returns an empty text for it.
  QString letters = vehicles.value(c);
  // Type "04" is not in the table because it depends on the vehicle: "02" becomes "차타", while "08"
  // keeps "대리" with nothing added.
  if (t == QLatin1String("04")) {
    if (c != QLatin1String("08")) letters += QStringLiteral("타");
  } else {
    letters += types.value(t);
  }
  return letters;
}

ForcedDispatchResult SaveForcedDispatch(DbConnection &db, const OrderDetails &shown, const ForcedDispatchInput &in) {
  // The right is tested here as well as in ForcedDispatchToDriver, so a direct call to this
  // function is held to it too.
  if (!in.user.f_x5) return ForcedDispatchResult::NotPermitted;
  // The details must belong to the very order being saved, since their last date and time guard
  // the update. A mismatch is answered as Changed without touching the database.
  if (!shown.found || in.orderNo <= 0 || in.orderNo != shown.no || in.drvNo <= 0) return ForcedDispatchResult::Changed;
  const QString label = QStringLiteral("Tfrm_DRAV2_S72.SaveForcedDispatch");
  // Taken once, so that every attempt writes the same stamp and the same history row.
  const QString date = in.now.date().toString(QStringLiteral("yyyy-MM-dd"));
  const QString time = in.now.toString(QStringLiteral("hh:mm:ss"));
  const QString minute = in.now.toString(QStringLiteral("hh:mm"));
  const TOrderHistory h = ForcedDispatchHistory(in);  // as the read-back looks for it
  // An order waiting for this driver by a direct wait already.
  const QString waitsForDriver =
      QStringLiteral("COALESCE(f_wait_cd, '') = '00' AND COALESCE(f_per_no, 0) = ? AND COALESCE(f_wait_text, '') = ?");
  bool already = false;
  // The first function does the writing; the second tells whether the history row is stored with
  // the same stamp and content. As that row is written together with the update, finding it shows
  // that both went through.
  const WriteResult w = RunWriteAction(
      db, label,
      [&](WriteTransaction &tx) {
        // The function may run more than once, so an answer left from an earlier attempt must not
        // survive into this one.
        already = false;
        // Only while the order is still waiting without a driver and nobody has changed it since
        // its details were shown; a waiting order keeps its waiting time.
        int rows = 0;
        // The values must follow the order of the placeholders, ending with the two inside
        // waitsForDriver. That condition keeps a second press from adding a second history row;
        // its COALESCE calls matter because a null inside NOT could make the whole test null and
        // skip a valid order. f_list_order is set before f_reserve on purpose of the CASE: a
        // database that assigns from left to right, as MySQL does, would otherwise read the new
        // '00' instead of the stored value.
        if (!tx.exec(
                QStringLiteral("UPDATE q_process_h SET f_status = '00', f_wait_cd = '00', f_wait_text = ?,"
                               " f_list_order = CASE WHEN f_reserve = '01' THEN '5' ELSE '1' END,"
                               " f_per_no = ?, f_per_ID = ?, f_e_per_no = NULL, f_e_per_no_charge = 0,"
                               " f_xcom_no = '', f_xcoms_no = '', f_cNc_time = '', f_cancel_cd = '', f_cancel_txt = '',"
                               " f_e_time = '', f_p_time = '', f_s_time = '', f_reserve = '00', f_ord_PDA = ?,"
                               " f_in_time = CASE WHEN COALESCE(f_in_time, '') = '' THEN ? ELSE f_in_time END,"
                               " f_last_time = ?"
                               " WHERE f_no = ? AND f_status = '00' AND COALESCE(f_drv_no, 0) = 0"
                               " AND COALESCE(f_last_date, '') = ? AND COALESCE(f_last_time, '') = ? AND NOT (") +
                    waitsForDriver + QLatin1Char(')'),
                {kDirectWaitText, in.drvNo, in.drvUserId.trimmed(), OrderPdaLetters(shown.car, shown.orderType), minute,
                 time, in.orderNo, shown.lastDate, shown.lastTime, in.drvNo, kDirectWaitText},
                &rows))
          return false;
        if (rows < 1) {
          // Nothing to change: changed by someone else, or waiting for this driver already (an
          // earlier press that was stored).
          const QVariant n = tx.scalar(QStringLiteral("SELECT COUNT(*) FROM q_process_h WHERE f_no = ?"
                                                      " AND f_status = '00' AND COALESCE(f_drv_no, 0) = 0 AND ") +
                                           waitsForDriver,
                                       {in.orderNo, in.drvNo, kDirectWaitText});
          // An invalid result means that the count could not be read; it is not taken as a sign
          // that the order already waits for this driver.
          already = n.isValid() && n.toInt() > 0;
          return false;
        }
        // Runs only after the update has hit the order, in the same transaction, so the status
        // change and its history row are stored together or not at all.
        return AddForcedDispatchHistory(tx, in, date, time);
      },
      [&](DbConnection &c) { return OrderHistoryStored(c, label, in.orderNo, h, date, time); });
  switch (w.outcome) {
    case WriteOutcome::Applied: return ForcedDispatchResult::Saved;
    // An order that already waits for this driver counts as saved, although this run wrote
    // nothing: the dispatcher has what was asked for. Otherwise the order no longer matches the
    // details shown.
    case WriteOutcome::NotApplied: return already ? ForcedDispatchResult::Saved : ForcedDispatchResult::Changed;
    case WriteOutcome::Refused:
    case WriteOutcome::KeyTaken: return ForcedDispatchResult::Failed;
    case WriteOutcome::Unreachable: break;
  }
  return ForcedDispatchResult::Unreachable;
}

ForcedDispatchResult ForcedDispatchToDriver(DbConnection &db, const OrderDetails &shown, ForcedDispatchInput in) {
  // Tested before the lookup, so a user without the right causes no database access.
  if (!in.user.f_x5) return ForcedDispatchResult::NotPermitted;
  TDriver_Info driver;
  // A failed lookup is split in two, so the caller can tell a lost connection from another
  // failure.
  if (!LoadDriverInfo(db, in.drvNo, driver))
    return DatabaseUnreachable() ? ForcedDispatchResult::Unreachable : ForcedDispatchResult::Failed;
  if (driver.DrvNo <= 0) return ForcedDispatchResult::Failed;  // no such driver in the register
  // Number and user ID are both taken from the driver's register entry, so the pair stored in the
  // order belongs to one driver, whatever user ID came in. The input is a copy, so the caller's
  // values stay as they were.
  in.drvNo = driver.DrvNo;
  in.drvUserId = driver.f_user_ID;
  return SaveForcedDispatch(db, shown, in);
}

}  // namespace drav
