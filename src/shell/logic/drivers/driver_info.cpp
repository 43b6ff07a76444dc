/*
 * Collects what the driver panel shows about an order and holds two small rules for evaluating the
 * driver and placing a pop-up. LoadOrderDriverInfo reads in three steps, each needing the one
 * before: the order row gives the driver number and telephone, the company row fills the first
 * label, and the telephone's length decides whether the own-driver or the outside-driver query
 * fills the rest. Outcome becomes Shown only at the end; an early return leaves NoPanel or Error
 * together with the fields filled so far.
 */
#include "shell/logic/drivers/driver_info.h"

#include "core/orders/driver_evaluation.h"

#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/tables/user_tables.h"

#include <QPoint>
#include <QSize>

#include <algorithm>

namespace drav {

OrderDriverInfo LoadOrderDriverInfo(DbConnection &db, int orderNo, int tableKind, const QString &branch,
                                    const QString &company, const CodeTable &codes) {
  using H = QProcessH;
  using U = QUser;
  using E = QUserExt;
  using C = QCompany;
  OrderDriverInfo out;
  if (orderNo <= 0 || tableKind < 0) return out;
  const Dialect d = db.dialect();
  QString telnum;
  int perNo = 0;
  bool readFailed = false;
  {
    DbQuery q(db, QStringLiteral("ShowOrderDriverInfo"));
    // The table name goes between FROM and WHERE without spaces, so ProcessTableName has to supply
    // them.
    if (!q.exec(
            QStringLiteral("SELECT f_drv_no, f_per_no, f_drvno_eval, f_in_date, f_status, f_s_cust_nm, f_e_nm,"
                           " f_e_cust_nm, f_s_nm, f_s_lon, f_s_lat, f_e_lon, f_e_lat, f_s_pos, f_e_pos, f_drv_telnum"
                           " FROM%1WHERE f_no = ?")
                .arg(ProcessTableName(tableKind, true, d)),
            {orderNo})) {
      readFailed = true;  // ignored here: no driver to show
    } else if (q.next()) {
      out.orderRead = true;
      perNo = q.toInt(H::f_per_no.name);
      // In status "00" the driver is taken from f_per_no, otherwise from f_drv_no.
      out.drvNo = q.str(H::f_status.name).trimmed() == QLatin1String("00") ? perNo : q.toInt(H::f_drv_no.name);
      // Copied before the fallback below, so the evaluation keeps the order's own number even when
      // the panel shows another driver.
      out.evalDrvNo = out.drvNo;
      out.evalPoints = q.toInt(H::f_drvno_eval.name);
      out.inDate = q.str(H::f_in_date.name).trimmed();
      telnum = q.str(H::f_drv_telnum.name).trimmed();
      out.lastRowKey = QString::number(out.drvNo) + QString::number(perNo);
    }
  }
  // Numbers below 100 do not count as drivers. With f_drv_no 0 and f_per_no 512 the panel shows
  // 512 while evalDrvNo stays 0. If both are below 100 there is no panel, or an error if the order
  // could not be read.
  if (out.drvNo < 100) out.drvNo = perNo;
  if (out.drvNo < 100) {
    if (readFailed) out.outcome = OrderDriverInfo::Outcome::Error;
    return out;
  }
  auto error = [&out] {
    out.outcome = OrderDriverInfo::Outcome::Error;
    return out;
  };

  {
    // The company comes from the caller's arguments, not from the order row.
    DbQuery q(db, QStringLiteral("ShowOrderDriverInfo company"));
    if (!q.exec(QStringLiteral(
                    "SELECT f_com_nm, f_coms_nm, f_area, f_tel FROM q_company%1 WHERE f_com_no = ? AND f_coms_no = ?")
                    .arg(d.noLock()),
                {company, branch}))
      return error();
    if (!q.next()) return out;
    out.labels[0] = QStringLiteral(" %1-%2(%3) %4")
                        .arg(q.str(C::f_com_nm.name).trimmed(), q.str(C::f_coms_nm.name).trimmed(),
                             q.str(C::f_area.name).trimmed(), q.str(C::f_tel.name).trimmed());
  }

  out.outsideDriver = telnum.size() >= 11;
  if (!out.outsideDriver) {
    // Set before the query, so it holds even when the driver's row is missing or the read fails.
    out.setsLastDriver = true;
    DbQuery q(db, QStringLiteral("ShowOrderDriverInfo driver"));
    const QString nl = d.noLock();
    // These are inner joins: a driver without an extension row of duty '03' or without a company
    // row gives no result, and so no panel.
    if (!q.exec(
            QStringLiteral("SELECT aa.f_com_no, aa.f_coms_no, aa.f_user_nm, aa.f_user_id, aa.f_hp, bb.f_car_name,"
                           " bb.f_car_cd, bb.f_grade_cd, bb.f_drv_area, bb.f_drv_level, cc.f_com_nm, cc.f_coms_nm,"
                           " cc.f_area, cc.f_tel, bb.f_car_code, bb.f_no"
                           " FROM q_user aa%1 JOIN q_user_ext bb%1 ON bb.f_drv_no = aa.f_drv_no AND bb.f_duty_cd = '03'"
                           " JOIN q_company cc%1 ON cc.f_com_no = aa.f_com_no AND cc.f_coms_no = aa.f_coms_no"
                           " WHERE aa.f_drv_no = ? AND aa.f_duty_cd = '03'")
                .arg(nl),
            {out.drvNo}))
      return error();
    if (!q.next()) return out;
    // Replaces the key taken from the order row. The parts are joined without a separator.
    out.lastRowKey = q.str(U::f_com_no.name).trimmed() + q.str(U::f_coms_no.name).trimmed();
    out.labels[1] = QStringLiteral(" %1-%2(%3) %4")
                        .arg(q.str(C::f_com_nm.name).trimmed(), q.str(C::f_coms_nm.name).trimmed(),
                             q.str(C::f_area.name).trimmed(), q.str(C::f_tel.name).trimmed());
    out.labels[2] = QStringLiteral(" %1 (%2/ID:%3) %4")
                        .arg(q.str(U::f_user_nm.name).trimmed(), QString::number(out.drvNo),
                             q.str(U::f_user_ID.name).trimmed(), q.str(U::f_hp.name).trimmed());
    out.labels[3] =
        QLatin1Char(' ') + CarTypeName(codes, q.str(E::f_car_cd.name).trimmed(), q.str(E::f_car_code.name).trimmed());
    out.labels[4] = QLatin1Char(' ') + q.str(E::f_drv_area.name);
    const int level = q.toInt(E::f_drv_level.name);
    // The level is shown relative to 100: 100 gives "0" in blue, 85 gives "-15" in red.
    out.labels[5] = QString::number(level - 100);
    out.scoreBlue = level > 99;
  } else {
    DbQuery q(db, QStringLiteral("ShowOrderDriverInfo outside"));
    // Only the newest entry by s_time is wanted. The row limit has a place after SELECT and one at
    // the end, filled by the dialect.
    const QString sql =
        QStringLiteral("SELECT %1drv_num, drv_name, drv_tel FROM q_datapass%2 WHERE f_no = ? ORDER BY s_time DESC%3")
            .arg(d.top(1), d.noLock(), d.limit(1));
    if (!q.exec(sql, {orderNo})) return error();
    if (!q.next()) return out;
    out.lastRowKey = q.str(QStringLiteral("drv_num")).trimmed() + q.str(QStringLiteral("drv_name")).trimmed();
    out.labels[1] = QStringLiteral(" 외부기사");
    out.labels[2] = QStringLiteral(" %1 (%2) %3")
                        .arg(q.str(QStringLiteral("drv_name")).trimmed(), q.str(QStringLiteral("drv_num")).trimmed(),
                             q.str(QStringLiteral("drv_tel")).trimmed());
    out.labels[3] = out.labels[4] = QStringLiteral(" ");
    out.labels[5] = QStringLiteral("0");
    // Blue, as for an own driver whose score is 0.
    out.scoreBlue = true;
  }
  out.outcome = OrderDriverInfo::Outcome::Shown;
  return out;
}

QString DriverEvalRefusal(int points, const QString &inDate, const QDate &today) {
  if (points != 0) return kOrderScoredAlready;
  // Compared as text, which works because year-month-day sorts by time. If today is the 10th, a
  // text starting with the 8th is smaller than yesterday's and is refused; one starting with the
  // 9th passes, also with a time after it. An empty date is refused as too old.
  if (today.addDays(-1).toString(QStringLiteral("yyyy-MM-dd")) > inDate.trimmed()) return kOrderTooOldToScore;
  return {};
}

QPoint PlacePopupInside(const QPoint &wanted, const QSize &size, const QSize &area) {
  // The lower bound is applied last, so a panel larger than the area starts at 0. In a width of
  // 800 a panel of 300 wanted at 600 goes to 496; in a width of 200 the limit is -104 and it goes
  // to 0.
  return {std::max(0, std::min(wanted.x(), area.width() - size.width() - 4)),
          std::max(0, std::min(wanted.y(), area.height() - size.height() - 4))};
}

}  // namespace drav
