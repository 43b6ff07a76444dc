/*
 * Builds the query for a driver's orders, reads his record, and works out an order's running
 * minutes and the period's totals. The order list and the totals both choose between the current
 * and the older order data by comparing the period with the `today` the caller passes, not with
 * the clock. Totals arrive either as eight texts or from three database steps; both ways end in
 * the same structure, which is then turned into label texts. A part that could not be read stays
 * unset instead of becoming zero. The row state and the menu tags are translated into the customer
 * history's rules.
 */
#include "orderpanels/logic/driver_panel_rules.h"

#include "core/codes/code_tables.h"
#include "core/db/column_list.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/tables/user_tables.h"

#include <QTime>

namespace drav {

namespace {

// The form in which the period's days are bound; OrderElapsedMinutes reads f_in_date in the same
// form.
QString day(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

// The columns of the list, the same from both tables; db_knd follows them.
const QVector<ColumnDef> &driverListColumns() {
  using H = QProcessH;
  // The select list and the field names are both made from this list, so their order stays the
  // same. UNION ALL pairs columns by position, hence one list serves both tables, and each column
  // must exist under the same name in both.
  static const QVector<ColumnDef> columns = {
      H::f_in_time,         H::f_s_time,    H::f_p_time,      H::f_e_time,      H::f_s_pos,
      H::f_drv_no,          H::f_drv_nm,    H::f_tot_amt,     H::f_s_pos_drv,   H::f_e_pos_drv,
      H::f_ord_PDA,         H::f_no,        H::f_today_no,    H::f_payment,     H::f_in_date,
      H::f_icom_no,         H::f_icoms_no,  H::f_xgrp_no,     H::f_xcom_no,     H::f_xcoms_no,
      H::f_kGRP_NO,         H::f_kcom_no,   H::f_kcoms_no,    H::f_k_cd,        H::f_cNc_time,
      H::f_wait_cd,         H::f_reserve,   H::f_list_order,  H::f_car,         H::f_order_type,
      H::f_per_no,          H::f_status,    H::f_wait_text,   H::f_last_time,   H::f_last_date,
      H::f_settle_YN,       H::f_addr_x,    H::f_spec,        H::f_resv_date,   H::f_resv_time,
      H::f_penalty_YN,      H::f_cancel_cd, H::f_cancel_user, H::f_DRV_add_amt, H::f_s_dong_cd,
      H::f_e_dong_cd,       H::f_per_ID,    H::f_drv_ID,      H::f_igrp_no,     H::f_w_time,
      H::f_cust_nm,         H::f_cust_name, H::f_e_pos,       H::f_icom_nm,     H::f_e_per_no,
      H::f_e_per_no_charge, H::f_e_per_set, H::f_calc_YN1,    H::f_cust_no,     H::f_icom_tel,
      H::f_drvno_eval};
  return columns;
}

QStringList driverListFields() {
  QStringList fields;
  for (const ColumnDef &c : driverListColumns()) fields << c.name;
  return fields;
}

std::optional<QTime> clockTime(const QString &text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  // The formats with a single h take a time such as "9:05" that has no leading zero. Text that
  // fits no format, "24:00" included, gives none.
  for (const char *format : {"hh:mm:ss", "hh:mm", "h:mm:ss", "h:mm"}) {
    const QTime time = QTime::fromString(t, QLatin1String(format));
    if (time.isValid()) return time;
  }
  return std::nullopt;
}

// A resident number's first four characters, each a digit: the birth year's text in SQL that runs
// on both engines alike (no pattern classes, no failing casts).
QString birthYearIsDigits(const QString &column) {
  QString out;
  for (int i = 1; i <= 4; ++i) {
    if (i > 1) out += QStringLiteral(" AND ");
    out += QStringLiteral("SUBSTRING(%1, %2, 1) IN ('0','1','2','3','4','5','6','7','8','9')").arg(column).arg(i);
  }
  return out;
}

}  // namespace

// Returns the field names in every case, so a caller can tell the columns even when the sql is
// empty.
ListStatement DriverOrdersStatement(const DriverOrdersRequest &r, const Dialect &d) {
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV_S2a.set_Qry_drv_info");
  using H = QProcessH;
  s.fields = driverListFields();
  s.fields << QStringLiteral("db_knd");
  if (r.drvNo <= 99) return s;
  const PeriodTables tables = ProcessTablesOfPeriod(r.from, r.to, r.today);
  // The last arg() call belongs to the WHERE literal alone and is done first. The %1 and %2 of the
  // select part stay open and are filled for each table with its db_knd and its name.
  const QString part = QStringLiteral("SELECT ") + ColumnList(driverListColumns()) +
                       QStringLiteral(", %1 AS db_knd FROM %2") + d.noLock() +
                       QStringLiteral(" WHERE %1 BETWEEN ? AND ? AND (%2 = ? OR %3 = ?)")
                           .arg(H::f_in_date.name, H::f_drv_no.name, H::f_per_no.name);
  QStringList parts;
  // The driver number is bound twice, for f_drv_no and for f_per_no. These four values must be
  // appended once for each part of the union, or the placeholders no longer match.
  const QVariantList values{day(r.from), day(r.to), r.drvNo, r.drvNo};
  if (tables.current) {
    parts << part.arg(0).arg(QProcessH::def().table);
    s.values << values;
  }
  if (tables.older) {
    parts << part.arg(1).arg(QProcessHx::def().table);
    s.values << values;
  }
  if (parts.isEmpty()) return s;
  // Order and limit stand outside the union, so the 20 rows are the latest of both tables together
  // and not 20 of each. The dialect supplies the row limit through top() and limit(), at the front
  // and at the end of the statement.
  s.sql = QStringLiteral("SELECT ") + (r.all ? QString() : d.top(20)) + QStringLiteral("* FROM (") +
          parts.join(QStringLiteral(" UNION ALL ")) +
          QStringLiteral(") driver_orders ORDER BY %1 DESC, %2 DESC").arg(H::f_in_date.name, H::f_last_time.name) +
          (r.all ? QString() : d.limit(20));
  return s;
}

bool LoadDriverRecord(DbConnection &db, int drvNo, const QDate &today, DriverRecord &rec) {
  // Cleared first, so a reused record never keeps the data of the driver read before.
  rec = DriverRecord();
  if (drvNo <= 99) return true;
  DbQuery q(db, QStringLiteral("기사 개인정보 S2a"));
  const QString nl = q.dialect().noLock();
  const QString year = QStringLiteral("SUBSTRING(aa.f_ssno, 1, 4)");
  // The joins are inner ones: a driver without a row in q_user_ext or q_company counts as not
  // found. The digit test comes before the range and the cast, so a birth year that is no number
  // gives a NULL age. For 1980 seen in 2024 the age is 2024 - 1980 + 1 = 45.
  const QString sql =
      QStringLiteral(
          "SELECT aa.f_grp_no, aa.f_com_no, aa.f_coms_no, aa.f_drv_no, aa.f_user_nm, aa.f_user_id, aa.f_hp,"
          " aa.f_address, bb.f_pda, bb.f_car_cd, bb.f_car_code, bb.f_dev_gubun, bb.f_drv_area, bb.f_grade_cd,"
          " bb.f_drv_memo, bb.f_drv_group, bb.f_ord_select, bb.f_drv_level, cc.f_com_nm, cc.f_coms_nm,"
          " cc.f_tel AS f_tel_1,"
          " CASE WHEN %2 AND %3 BETWEEN '1900' AND '2011' THEN CAST(? AS INT) - CAST(%3 AS INT) + 1 END AS f_age"
          " FROM q_user aa%1 JOIN q_user_ext bb%1 ON bb.f_drv_no = aa.f_drv_no AND bb.f_duty_cd = '03'"
          " JOIN q_company cc%1 ON cc.f_com_no = aa.f_com_no AND cc.f_coms_no = aa.f_coms_no"
          " WHERE aa.f_drv_no = ? AND aa.f_duty_cd = '03' AND aa.f_stat_cd = '00'")
          .arg(nl, birthYearIsDigits(QStringLiteral("aa.f_ssno")), year);
  // The year comes first because its placeholder stands in the select list, ahead of the driver
  // number in the WHERE clause.
  if (!q.exec(sql, {today.year(), drvNo})) return false;
  // No row is a success with found still false; only a failed read returns false.
  if (!q.next()) return q.ok();
  const auto t = [&q](const QString &f) { return q.str(f).trimmed(); };
  rec.found = true;
  rec.grpNo = q.toInt(QUser::f_grp_no.name);
  rec.comNo = t(QUser::f_com_no.name);
  rec.comsNo = t(QUser::f_coms_no.name);
  rec.comNm = t(QCompany::f_com_nm.name);
  rec.comsNm = t(QCompany::f_coms_nm.name);
  rec.comTel = t(QStringLiteral("f_tel_1"));
  rec.userId = t(QUser::f_user_ID.name);
  rec.userNm = t(QUser::f_user_nm.name);
  rec.hp = t(QUser::f_hp.name);
  rec.address = t(QUser::f_address.name);
  rec.pda = t(QUserExt::f_pda.name);
  rec.carCd = t(QUserExt::f_car_cd.name);
  rec.carCode = t(QUserExt::f_car_code.name);
  rec.devGubun = t(QUserExt::f_dev_gubun.name);
  rec.drvArea = t(QUserExt::f_drv_area.name);
  rec.gradeCd = t(QUserExt::f_grade_cd.name);
  rec.drvMemo = t(QUserExt::f_drv_memo.name);
  rec.drvGroup = t(QUserExt::f_drv_group.name);
  rec.ordSelect = t(QUserExt::f_ord_select.name);
  rec.drvLevel = q.toInt(QUserExt::f_drv_level.name);
  // A NULL age must stay none; read as a number it could not be told from a real value.
  if (!q.isNull(QStringLiteral("f_age"))) rec.age = q.toInt(QStringLiteral("f_age"));
  return true;
}

// Walks through entry, dispatch, pickup and completion with one cursor that only moves forward.
// Entered 23:50, dispatched 23:55, picked up 00:10, completed 00:40: the last two fall on the next
// day and the result is 45 minutes. Without the completion, at 00:30, it counts 20 minutes from
// the pickup.
std::optional<qint64> OrderElapsedMinutes(const QString &inDate, const QString &inTime, const QString &sTime,
                                          const QString &pTime, const QString &eTime, const QDateTime &now) {
  QDate date = QDate::fromString(inDate.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
  // An unreadable order date falls back to today's, whereas an unreadable time that is needed
  // later ends in none.
  if (!date.isValid()) date = now.date();
  // Each time is the first moment with its clock time at or after the one before it.
  QDateTime cursor(date, clockTime(inTime).value_or(QTime(0, 0)));
  const auto next = [&cursor](const QTime &t) {
    QDateTime m(cursor.date(), t);
    if (m < cursor) m = m.addDays(1);
    cursor = m;
    return m;
  };
  // A dispatch time that is present but unreadable gives none; the entry time replaces only a
  // blank one.
  const bool dispatched = !sTime.trimmed().isEmpty();
  const std::optional<QTime> startTime = dispatched ? clockTime(sTime) : clockTime(inTime);
  if (!startTime) return std::nullopt;
  const QDateTime start = next(*startTime);
  QDateTime from = start;
  if (!pTime.trimmed().isEmpty()) {
    const std::optional<QTime> p = clockTime(pTime);
    if (!p) return std::nullopt;
    // The pickup moves the cursor even for a completed order, so that a completion after midnight
    // is placed after the pickup.
    from = next(*p);
  }
  QDateTime to = now;
  if (!eTime.trimmed().isEmpty()) {
    const std::optional<QTime> e = clockTime(eTime);
    if (!e) return std::nullopt;
    to = next(*e);
    // A completed order is measured from its start again, not from its pickup.
    from = start;
  }
  // The sign is dropped, so a `now` before the starting moment still gives a positive number;
  // seconds short of a full minute are cut off.
  return qAbs(from.secsTo(to)) / 60;
}

QString OrderElapsedText(const std::optional<qint64> &minutes) {
  return minutes ? QString::number(*minutes) + QStringLiteral("분") : QString();
}

DriverTotalsText DriverTotalsTexts(const DriverTotals &t) {
  DriverTotalsText out;
  // Slot n fills labels 2n (count) and 2n+1 (amount): own 0, other 1, cash 2, credit 3, total 4.
  const auto put = [&out](int slot, const DriverTotals::Pair &p) {
    out.labels[slot * 2] = QString::number(p.count) + QStringLiteral(" 건");
    out.labels[slot * 2 + 1] = ThousandsText(p.amount);
  };
  if (t.own) put(0, *t.own);
  if (t.other) put(1, *t.other);
  if (t.pay) {
    put(2, (*t.pay)[0]);
    put(3, (*t.pay)[1]);
    // The total is cash plus credit, not own plus other, so it is missing exactly when the payment
    // step failed.
    put(4, {(*t.pay)[0].count + (*t.pay)[1].count, (*t.pay)[0].amount + (*t.pay)[1].amount});
  }
  return out;
}

// Whole numbers are read as such to keep every digit. A text like "12500.00" fails that and goes
// through a double to 12500; an empty or unreadable text counts as 0. All three parts are set
// here.
DriverTotals DriverTotalsOfCounts(const std::array<QString, 8> &v) {
  const auto num = [](const QString &s) {
    const QString t = s.trimmed();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok ? n : qint64(t.toDouble());
  };
  DriverTotals t;
  t.own = DriverTotals::Pair{num(v[0]), num(v[1])};
  t.other = DriverTotals::Pair{num(v[2]), num(v[3])};
  t.pay = std::array<DriverTotals::Pair, 2>{DriverTotals::Pair{num(v[4]), num(v[5])},
                                            DriverTotals::Pair{num(v[6]), num(v[7])}};
  return t;
}

bool DriverTotalsFromServer(const DriverTotalsRequest &r) { return r.from == r.today && r.to == r.today; }

// Runs three independent steps; one that fails leaves its part none and the others still run.
DriverTotals LoadDriverTotals(DbConnection &db, const DriverTotalsRequest &r) {
  DriverTotals t;
  const Dialect &d = db.dialect();
  // The period's end decides for all three steps, so the figures of one call come from the same
  // kind of source.
  const bool procedures = r.to >= r.today;
  const QString nl = d.noLock();
  const QString older =
      QStringLiteral(" FROM q_process_hx") + nl + QStringLiteral(" WHERE f_in_date BETWEEN ? AND ? AND f_drv_no = ?");
  // Matches the order of the placeholders in `older`; conditions added behind it need their values
  // appended behind these.
  const QVariantList period{day(r.from), day(r.to), r.drvNo};

  // Own, then other company: the count and the sum of one row.
  const auto pair = [&](const QString &label, const QString &procedure,
                        const QString &companyCondition) -> std::optional<DriverTotals::Pair> {
    DbQuery q(db, label);
    // The company pair is bound twice in the statement: first for f_xcom_no and f_xcoms_no, then
    // for the condition that separates own from other.
    const bool ok = procedures
                        ? q.exec(d.procedureCall(procedure, 5), {r.comNo, r.comsNo, r.drvNo, day(r.from), day(r.to)})
                        : q.exec(QStringLiteral("SELECT COUNT(f_no) AS cnt, SUM(f_tot_amt) AS tot") + older +
                                     QStringLiteral(" AND f_xcom_no = ? AND f_xcoms_no = ? AND ") + companyCondition,
                                 QVariantList(period) << r.comNo << r.comsNo << r.comNo << r.comsNo);
    if (!ok) return std::nullopt;
    DriverTotals::Pair p;
    if (q.next()) p = {q.toInt64(QStringLiteral("cnt")), qint64(q.toDouble(QStringLiteral("tot")))};
    if (!q.ok()) return std::nullopt;
    return p;
  };
  t.own = pair(QStringLiteral("QRY-DRV-DETAIL-INFO / S2a-1"), QStringLiteral("svr_set_Qry_drv_info_cnt"),
               QStringLiteral("f_icom_no = ? AND f_icoms_no = ?"));
  t.other = pair(QStringLiteral("QRY-DRV-DETAIL-INFO / S2a-2"), QStringLiteral("svr_set_Qry_drv_info_cnt_2"),
                 QStringLiteral("NOT (f_icom_no = ? AND f_icoms_no = ?)"));

  // Cash and credit: a row per payment; "01" is credit, every other payment cash.
  DbQuery q(db, QStringLiteral("QRY-DRV-DETAIL-INFO / S2a-3"));
  // No company is passed here, so cash and credit cover all the driver's orders of the period and
  // may add up to more than own and other.
  const bool ok = procedures ? q.exec(d.procedureCall(QStringLiteral("svr_set_Qry_drv_info_cnt_3"), 3),
                                      {r.drvNo, day(r.from), day(r.to)})
                             : q.exec(QStringLiteral("SELECT f_payment, COUNT(f_no) AS cnt, SUM(f_tot_amt) AS tot") +
                                          older + QStringLiteral(" GROUP BY f_payment"),
                                      period);
  if (ok) {
    std::array<DriverTotals::Pair, 2> pay{};
    while (q.next()) {
      // Several payments may fall into one pair, hence the adding up: "01" with 2 orders, "02"
      // with 3 and "05" with 1 give credit 2 and cash 4.
      DriverTotals::Pair &p = pay[q.str(QProcessH::f_payment.name).trimmed() == QLatin1String("01") ? 1 : 0];
      p.count += q.toInt64(QStringLiteral("cnt"));
      p.amount += qint64(q.toDouble(QStringLiteral("tot")));
    }
    // Checked after the loop, because a read that breaks off midway also ends it; a partial sum is
    // then not passed on.
    if (q.ok()) t.pay = pay;
  }
  return t;
}

// Texts are trimmed so that padded codes still compare equal in the menu rule.
CustomerHistoryRowState DriverOrderRowState(const ListRows &rows, int row) {
  using H = QProcessH;
  CustomerHistoryRowState s;
  const auto t = [&](const ColumnDef &f) { return rows.text(row, f.name).trimmed(); };
  s.status = t(H::f_status);
  s.waitCd = t(H::f_wait_cd);
  s.dbKind = rows.value(row, QStringLiteral("db_knd")).toInt();
  s.inDate = t(H::f_in_date);
  s.kCd = t(H::f_k_cd);
  s.icomNo = t(H::f_icom_no);
  s.icomsNo = t(H::f_icoms_no);
  s.kcomNo = t(H::f_kcom_no);
  s.kcomsNo = t(H::f_kcoms_no);
  s.drvNo = rows.value(row, H::f_drv_no.name).toInt();
  s.perNo = rows.value(row, H::f_per_no.name).toInt();
  return s;
}

bool DriverMenuStateOfTag(int tag, QString &status, QString &waitCd) {
  // The driver menu has no position item: its tags are those of the customer history's menu less one.
  if (tag == 1) return false;
  // Tag 5, for instance, is looked up as 6. Tag 1 has returned before this, with status and waitCd
  // untouched.
  return CustomerHistoryStateOfTag(tag + 1, status, waitCd);
}

}  // namespace drav
