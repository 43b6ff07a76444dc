/*
 * Builds and runs the late-order query and derives delays, shades, notice rows and texts from its
 * result. LateBucketBound turns a bucket and the clock into time texts, which a LateRequest
 * carries into LateOrdersStatement; ReadLateOrders returns the rows. The later functions work out
 * the delay again from the row's reference time and the `now` they are given, so it can differ
 * from the one at the time of the query. The list kind must be the same throughout, because it
 * decides which time column is the reference.
 */
#include "drivercontrol/logic/late_orders.h"

#include "core/db/dialect.h"
#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/orders/order_row.h"
#include "core/text/bgr_color.h"
#include "core/text/cp949.h"
#include "drivercontrol/logic/row_text.h"

#include <algorithm>
#include <array>

namespace drav {

namespace {

// The delay shades, light to dark red (0x00BBGGRR).
constexpr std::array<unsigned, 16> kShades = {0xECECFF, 0xDFDFFF, 0xD0D0FF, 0xC1C1FF, 0xB5B5FF, 0xAAAAFF,
                                              0x9797FF, 0x8888FF, 0x7171FF, 0x6060FF, 0x4444FF, 0x3333FF,
                                              0x2020FF, 0x1515FF, 0x0202FF, 0x0000E3};

// Pads by cutting the last two characters: 5 becomes "005" and then "05". Meant for 0 to 99; 123
// would come out as "23".
QString two(int n) { return QStringLiteral("00%1").arg(n).right(2); }

// The arguments go into the SQL as they are, so pass constants and column names, not user input.
// MAX makes the subquery return one value, NULL when nothing matches, so an unknown code does not
// lose the order.
QString note(const QString &category, const QString &column, const QString &as) {
  return QStringLiteral("(SELECT MAX(f_sub_notice) FROM q_common WHERE f_cat_cd = '%1' AND f_sub_cd = %2) AS %3")
      .arg(category, column, as);
}

// An empty list has no valid IN form, so it becomes a constant condition: IN nothing is false, NOT
// IN nothing is true. Otherwise the keys are appended to values, so call this at the point where
// its placeholders join the statement.
QString keysIn(const QString &expr, const QStringList &keys, QVariantList &values, bool negate = false) {
  if (keys.isEmpty()) return negate ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0");
  for (const QString &k : keys) values << k;
  return expr + (negate ? QStringLiteral(" NOT IN ") : QStringLiteral(" IN ")) + Dialect::inList(int(keys.size()));
}

// The order columns of a late order, behind the alias of the order table.
QString lateOrderColumns(const QVector<ColumnDef> &columns) { return ColumnList(columns, QStringLiteral("aa")); }

// Must name the same time that LateOrdersStatement bounds: dispatch for the pickup list, pickup
// for the delivery list.
QString referenceTime(const LateRow &row, LateList list) { return list == LateList::Pickup ? row.sTime : row.pTime; }

}  // namespace

// Works in minutes since midnight: 10:20 minus 30 is 620 - 30 = 590, which gives "09:50".
QString TimeMinusMinutes(int minutes, const QTime &now) {
  const int t = now.hour() * 60 + now.minute() - minutes;
  // Before midnight: a text that sorts before every time of the day ("-00:20"), so that nothing of
  // today is taken as that late (cutting "-20" to two characters would give "00:20").
  if (t < 0) return QLatin1Char('-') + two(-t / 60) + QLatin1Char(':') + two(-t % 60);
  return two(t / 60) + QLatin1Char(':') + two(t % 60);
}

// The upper bound belongs to the smaller delay, since a later time means less waiting. At 12:00
// pickup kind 1 gives upper "11:45" and lower "11:31". The lower bound uses 29 rather than 30
// minutes because both ends are inclusive and an order exactly 30 minutes late belongs to kind 2.
LateBound LateBucketBound(LateList list, int kind, const QTime &now) {
  const auto T = [&now](int m) { return TimeMinusMinutes(m, now); };
  if (list == LateList::Pickup) {
    switch (kind) {
      case 1: return {T(15), T(29), 15};
      case 2: return {T(30), T(59), 30};
      case 3: return {T(60), QString(), 60};
      // Kind 0 and unknown kinds share this open-ended bucket.
      default: return {T(15), QString(), 15};
    }
  }
  switch (kind) {
    case 0: return {T(30), QString(), 30};
    case 2: return {T(60), T(89), 60};
    case 3: return {T(90), T(119), 90};
    case 4: return {T(120), QString(), 120};
    // Here the fallback is kind 1, so an unknown delivery kind gets the closed span of 30 to 59
    // minutes, unlike an unknown pickup kind.
    default: return {T(30), T(59), 30};
  }
}

// The position of a caption is the kind that LateBucketBound expects, so the two must change
// together.
QStringList LateBucketCaptions(LateList list) {
  if (list == LateList::Pickup)
    return {QStringLiteral("15분~"), QStringLiteral("15~30분"), QStringLiteral("30~60분"), QStringLiteral("60분~")};
  return {QStringLiteral("30분~"), QStringLiteral("30~60분"), QStringLiteral("60~90분"), QStringLiteral("90~120분"),
          QStringLiteral("120분~")};
}

// Placeholders stand only in the WHERE clause, and s.values is filled in the order in which the
// conditions are appended. A new condition has to add its text and its value at the same point.
BoundSql LateOrdersStatement(const LateRequest &r, const Dialect &d) {
  using H = QProcessH;
  BoundSql s;
  const bool pickup = r.list == LateList::Pickup;
  const QString ref = pickup ? QStringLiteral("aa.f_s_time") : QStringLiteral("aa.f_p_time");
  // Status 01 is looked for in the pickup list and 02 in the delivery list, matching the reference
  // column chosen above.
  s.values << r.today << (pickup ? QStringLiteral("01") : QStringLiteral("02"));
  QString where = QStringLiteral(" WHERE aa.f_in_date = ? AND aa.f_status = ?");
  if (r.scope.all) {
    where +=
        QStringLiteral(" AND ") + keysIn(QStringLiteral("CONCAT(aa.f_icom_no, aa.f_icoms_no)"), r.scope.keys, s.values);
  } else {
    where += QStringLiteral(" AND aa.f_icom_no = ? AND aa.f_icoms_no = ?");
    s.values << r.scope.comNo << r.scope.comsNo;
  }
  where += QStringLiteral(" AND %1 <= ?").arg(ref);
  // Comparing times as text works because "hh:mm" is padded with zeros, so text order is time
  // order.
  s.values << r.bound.upper;
  // An empty lower bound means an open-ended bucket, with no limit on how late an order may be.
  if (!r.bound.lower.isEmpty()) {
    where += QStringLiteral(" AND %1 >= ?").arg(ref);
    s.values << r.bound.lower;
  }
  // Values other than 1 and 2 add no condition, so orders of all vehicles stay in.
  if (r.filters.vehicle == 1)
    where += QStringLiteral(" AND bb.f_car_cd IN ('00', '01')");
  else if (r.filters.vehicle == 2)
    where += QStringLiteral(" AND bb.f_car_cd = '02'");
  // The driver's company is the driver record's own.
  if (r.filters.driverCompany == 1 || r.filters.driverCompany == 2) {
    // 1 keeps drivers of the scope's companies, 2 the others. For a single company the opposite of
    // "both numbers equal" is "either one differs", hence the OR in the second form.
    const bool own = r.filters.driverCompany == 1;
    if (r.scope.all) {
      where += QStringLiteral(" AND ") +
               keysIn(QStringLiteral("CONCAT(bb.f_com_no, bb.f_coms_no)"), r.scope.keys, s.values, !own);
    } else {
      where += own ? QStringLiteral(" AND bb.f_com_no = ? AND bb.f_coms_no = ?")
                   : QStringLiteral(" AND (bb.f_com_no <> ? OR bb.f_coms_no <> ?)");
      s.values << r.scope.comNo << r.scope.comsNo;
    }
  }
  // The inner join leaves out orders whose driver has no q_user_ext record with duty code 03.
  // Sorting by the reference time puts the longest delay first.
  s.sql = QStringLiteral("SELECT ") +
          lateOrderColumns({H::f_today_no, H::f_in_time, H::f_s_time, H::f_p_time, H::f_e_time, H::f_drv_no,
                            H::f_drv_ID, H::f_drv_nm, H::f_cust_nm, H::f_s_pos_drv, H::f_e_pos_drv}) +
          QStringLiteral(", ") + note(QStringLiteral("02"), QStringLiteral("aa.f_order_type"), QStringLiteral("f_02")) +
          QStringLiteral(", ") + note(QStringLiteral("03"), QStringLiteral("aa.f_car"), QStringLiteral("f_03")) +
          QStringLiteral(", ") + note(QStringLiteral("23"), QStringLiteral("aa.f_status"), QStringLiteral("f_23")) +
          QStringLiteral(", ") + lateOrderColumns({H::f_icom_nm, H::f_xcom_nm}) +
          QStringLiteral(
              ", (SELECT MAX(cc.f_tel) FROM q_company cc WHERE cc.f_com_no ="
              " aa.f_xcom_no AND cc.f_coms_no = aa.f_xcoms_no) AS f_xcom_tel, bb.f_pda FROM %1 aa")
              .arg(H::def().table) +
          d.noLock() + QStringLiteral(" JOIN q_user_ext bb") + d.noLock() +
          QStringLiteral(" ON aa.f_drv_no = bb.f_drv_no AND bb.f_duty_cd = '03'") + where +
          QStringLiteral(" ORDER BY %1").arg(ref);
  return s;
}

LateRows ReadLateOrders(DbConnection &db, const LateRequest &request) {
  using H = QProcessH;
  LateRows out;
  const BoundSql s = LateOrdersStatement(request, db.dialect());
  DbQuery q(db, request.list == LateList::Pickup ? QStringLiteral("픽업 지연") : QStringLiteral("배송 지연"));
  if (!q.exec(s.sql, s.values)) return out;
  // Wraps the same query, so it follows q.next() and reads the current record.
  const OrderRow order(q);
  while (q.next()) {
    LateRow r;
    r.todayNo = order.toInt(H::f_today_no);
    r.inTime = order.code(H::f_in_time);
    r.sTime = order.code(H::f_s_time);
    r.pTime = order.code(H::f_p_time);
    r.eTime = order.code(H::f_e_time);
    r.drvNo = order.toInt(H::f_drv_no);
    r.drvId = order.code(H::f_drv_ID);
    r.drvName = order.code(H::f_drv_nm);
    r.custName = order.code(H::f_cust_nm);
    r.start = order.code(H::f_s_pos_drv);
    r.arrival = order.code(H::f_e_pos_drv);
    // Computed columns are read by their alias, which must match the AS names in
    // LateOrdersStatement.
    r.kind = TrimmedField(q, "f_02");
    r.car = TrimmedField(q, "f_03");
    r.status = TrimmedField(q, "f_23");
    r.comName = order.code(H::f_icom_nm);
    r.xcomName = order.code(H::f_xcom_nm);
    r.xcomTel = TrimmedField(q, "f_xcom_tel");
    r.pda = TrimmedField(q, "f_pda");
    out.rows << r;
  }
  // Checked after the loop because fetching can fail midway; rows may then be incomplete.
  out.ok = q.ok();
  return out;
}

// "09:50" at 10:20 gives 620 - 590 = 30. Parts that are not numbers count as 0, so an empty time
// is taken as 00:00 and the gap is the minutes since midnight.
int LateGapMinutes(const QString &time, const QTime &now) {
  const QString t = time.trimmed();
  return now.hour() * 60 + now.minute() - (t.mid(0, 2).toInt() * 60 + t.mid(3, 2).toInt());
}

// Steps of 16 minutes: a gap of 0 to 15 gives 1, 40 gives 40 / 16 + 1 = 3, and from 224 on it
// stays at 15. Division rounds toward zero, so -15 to -1 also give 1 and entry 0 starts at -16.
int LateShadeIndex(int gap) {
  const int g = std::min(gap, 255);
  // A delay far below zero (a reference time later than the clock) would index before the table.
  return std::clamp(g / 16 + 1, 0, 15);
}

QColor LateShade(int gap) { return BgrColor(kShades[size_t(LateShadeIndex(gap))]); }

// The length is counted in CP949 bytes after trimming, not in characters.
bool HandsetNumberUsable(const QString &pda) { return Cp949Length(pda.trimmed()) >= 8; }

// Returns positions in `rows`, not copies, so they hold only as long as that list keeps its order.
QVector<int> BulkNoticeRows(const QVector<LateRow> &rows, LateList list, int minutes, const QTime &now) {
  QVector<int> out;
  for (int i = 0; i < rows.size(); ++i)
    if (LateGapMinutes(referenceTime(rows[i], list), now) >= minutes && HandsetNumberUsable(rows[i].pda)) out << i;
  return out;
}

// A failed query and a driver without a record both give found false; the caller cannot tell them
// apart. The driver needs a record with duty code 03 in both tables. The position is looked up by
// the joined area code and may be empty.
PanelDriver LoadPanelDriver(DbConnection &db, int drvNo) {
  PanelDriver p;
  DbQuery q(db, QStringLiteral("기사 hp, pda"));
  if (!q.exec(
          QStringLiteral("SELECT aa.f_hp, bb.f_pda, bb.f_drv_no, (SELECT MAX(cc.f_add_dong) FROM q_add_code2 cc"
                         " WHERE CONCAT(cc.f_add_code, cc.f_add_dong_cd) = bb.f_cur_pos) AS f_drv_pos FROM q_user aa") +
              q.dialect().noLock() + QStringLiteral(" JOIN q_user_ext bb") + q.dialect().noLock() +
              QStringLiteral(" ON aa.f_drv_no = bb.f_drv_no WHERE aa.f_duty_cd = '03' AND bb.f_duty_cd = '03'"
                             " AND aa.f_drv_no = ?"),
          {drvNo}) ||
      !q.next())
    return p;
  p.found = true;
  p.hp = TrimmedField(q, "f_hp");
  p.pda = TrimmedField(q, "f_pda");
  p.position = TrimmedField(q, "f_drv_pos");
  return p;
}

// The pickup list shows the driver's ID, the delivery list the driver number, and the separators
// differ slightly. LatePanelMessage starts with this text, so a change here also changes the
// message.
QString LatePanelDriverText(const LateRow &row, LateList list) {
  if (list == LateList::Pickup) return row.drvId + QStringLiteral(" / ") + row.drvName;
  return QString::number(row.drvNo) + QStringLiteral("/ ") + row.drvName;
}

QString LatePanelTitle(const LateRow &row) { return row.drvName + QStringLiteral(" 기사님, 이동 바랍니다."); }

QString LatePanelMessage(const LateRow &row, LateList list, const QTime &now) {
  const bool pickup = list == LateList::Pickup;
  // The delay is worked out at the moment the text is built, so a panel left open needs a new call
  // to show the current minutes.
  const QString minutes = QString::number(LateGapMinutes(referenceTime(row, list), now)) + QStringLiteral("분");
  return LatePanelDriverText(row, list) + QStringLiteral(" 기사님, [") + row.custName +
         QStringLiteral("] 고객님의 오더 ") + QLatin1Char('[') + row.start + QStringLiteral("<->") + row.arrival +
         QStringLiteral("] ") + (pickup ? QStringLiteral("픽업이 ") : QStringLiteral("배송이 ")) + minutes +
         QStringLiteral(" 지연되고 있습니다. ") + QStringLiteral("\r\r") +
         (pickup ? QStringLiteral("빠른 픽업 부탁드립니다. - Mirel soft.")
                 : QStringLiteral("빠른 배송 부탁드립니다. - Mirel soft."));
}

// Takes the driver's orders received on the given day whatever their status, the last changed
// first. `today` is compared with f_in_date and must have that column's format.
DriverDayOrders LoadDriverDayOrders(DbConnection &db, int drvNo, const QString &today) {
  using H = QProcessH;
  DriverDayOrders out;
  DbQuery q(db, QStringLiteral("frm_DRAV_N10.set_Qry_drv_info"));
  // An arg call fills only the literal directly before it, as member calls bind tighter than +;
  // the parts joined earlier are not touched.
  const QString sql =
      QStringLiteral("SELECT ") +
      lateOrderColumns({H::f_in_time, H::f_s_time, H::f_p_time, H::f_e_time, H::f_s_pos, H::f_drv_no, H::f_drv_nm,
                        H::f_tot_amt, H::f_s_pos_drv, H::f_e_pos_drv, H::f_ord_PDA, H::f_today_no, H::f_no, H::f_per_no,
                        H::f_status}) +
      QStringLiteral(", ") + note(QStringLiteral("17"), QStringLiteral("aa.f_wait_cd"), QStringLiteral("f_17")) +
      QStringLiteral(", ") + note(QStringLiteral("23"), QStringLiteral("aa.f_status"), QStringLiteral("f_23")) +
      QStringLiteral(", aa.%1 FROM %2 aa").arg(H::f_icom_nm.name, H::def().table) + q.dialect().noLock() +
      QStringLiteral(" WHERE aa.%1 = ? AND aa.%2 = ? ORDER BY aa.%3 DESC")
          .arg(H::f_in_date.name, H::f_drv_no.name, H::f_last_time.name);
  // Bound in the order of the WHERE clause: the date, then the driver. A failure returns ok false
  // without rows.
  if (!q.exec(sql, {today, drvNo})) return out;
  const OrderRow order(q);
  while (q.next()) {
    DriverDayOrder o;
    o.todayNo = order.code(H::f_today_no);
    o.status = TrimmedField(q, "f_23");
    o.method = order.code(H::f_ord_PDA);
    o.waitKind = TrimmedField(q, "f_17");
    o.inTime = order.code(H::f_in_time);
    o.sTime = order.code(H::f_s_time);
    o.pTime = order.code(H::f_p_time);
    o.eTime = order.code(H::f_e_time);
    o.area = order.code(H::f_s_pos);
    o.start = order.code(H::f_s_pos_drv);
    o.arrival = order.code(H::f_e_pos_drv);
    o.amount = order.toInt64(H::f_tot_amt);
    o.comName = order.code(H::f_icom_nm);
    o.orderNo = order.toInt(H::f_no);
    out.rows << o;
  }
  out.ok = q.ok();
  return out;
}

}  // namespace drav
