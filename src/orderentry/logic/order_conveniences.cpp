/*
 * Each function changes the order record in place and returns just what the window has to redraw:
 * flags, a caption or a yes/no. Codes are compared as two-character texts such as "01", and values
 * outside the expected ones fall into a default branch instead of raising an error. The database
 * is needed in two places, the group lookup of ApplyAutoDriverGroup and the update in
 * RegisterMainContact, and both test their preconditions first.
 */
#include "orderentry/logic/order_conveniences.h"

#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/lookups/driver_lookups.h"
#include "core/text/id_numbers.h"
#include "orderentry/logic/driver_texts.h"

namespace drav {

namespace {

// CycleCommission both adds and removes this one constant, so the removal matches exactly what was
// put in.
const QString kNoFeeMark = QStringLiteral("무/");

}  // namespace

LayoutSwitchOutcome SwitchOrderLayout(OrderRecord &r, bool toFreight) {
  LayoutSwitchOutcome out;
  out.freight = toFreight;
  if (!toFreight) {
    r.setValue(QProcessH::f_order_gubun.name, QStringLiteral("00"));
    out.goodsVisible = r.code("f_car") != QLatin1String("06");
    return out;
  }
  r.setValue(QProcessH::f_order_gubun.name, QStringLiteral("01"));
  // An order that is already freight keeps its sub-code; resetting it here would lose the chosen
  // one.
  if (r.code("f_car") != QLatin1String("06")) {
    r.setValue(QProcessH::f_car_code.name, QStringLiteral("00"));
    r.setValue(QProcessH::f_car.name, QStringLiteral("06"));
    out.vehicleReset = true;
  }
  r.setValue(QProcessH::f_pda_order_permit.name, QStringLiteral("06"));
  return out;
}

CommissionStep CycleCommission(OrderRecord &r) {
  const QString now = r.code("f_calc_type");
  QString start = r.str(QProcessH::f_s_pos_drv.name);
  CommissionStep step;
  if (now == QLatin1String("01")) {
    step.calcType = QStringLiteral("02");
    start.remove(kNoFeeMark);
    step.caption = QStringLiteral("정산무");
    step.marked = true;
  } else if (now == QLatin1String("02")) {
    step.calcType = QStringLiteral("00");
    // The step from "01" has normally removed the mark already; this also clears one that came
    // into the text another way.
    start.remove(kNoFeeMark);
    step.caption = QStringLiteral("수수료무");
  } else {
    step.calcType = QStringLiteral("01");
    start.prepend(kNoFeeMark);
    step.caption = QStringLiteral("수수료무");
    step.marked = true;
  }
  r.setValue(QProcessH::f_calc_type.name, step.calcType);
  r.setValue(QProcessH::f_s_pos_drv.name, start);
  return step;
}

bool ToggleAmountLimitCheck(OrderRecord &r) {
  // Any value but "01", blank included, counts as off, so the first press turns the check on.
  const bool on = r.code("f_amt_limit_check") != QLatin1String("01");
  r.setValue(QProcessH::f_amt_limit_check.name, on ? QStringLiteral("01") : QStringLiteral("00"));
  return on;
}

QString DriverLevelText(const QString &typed) {
  bool ok = false;
  // "007" gives "7", while blank text, "3.5" or a number too large for an int gives "-100".
  const int level = typed.trimmed().toInt(&ok);
  return ok ? QString::number(level) : QStringLiteral("-100");
}

bool ApplyAutoDriverGroup(DbConnection &db, OrderRecord &r, const TCom_Init_Val &company, int hour) {
  if (!AutoGroupHourApplies(company.f_drv_group_auto_St_Time, company.f_drv_group_auto_End_Time, hour)) return false;
  const QString from = r.code("f_s_dong_cd");
  const QString to = r.code("f_e_dong_cd");
  if (from.isEmpty() || to.isEmpty()) return false;
  // The order of the flags has to match the slot numbers 0 to 5 that AutoGroupVehicleSlot returns,
  // as its result is used unchecked as the index.
  const bool flags[6] = {company.DrvGroupAutoSel,      company.DrvGroupAutoSelDamas,  company.DrvGroupAutoSelVan,
                         company.DrvGroupAutoSelTruck, company.DrvGroupAutoSelSubway, company.DrvGroupAutoSelEtc};
  if (!flags[AutoGroupVehicleSlot(r.code("f_car"), r.code("f_car_code"))]) return false;
  r.setValue(QProcessH::f_drv_group.name, GetDriverGroup(db, from, to));
  return true;
}

bool RegisterMainContact(DbConnection &db, const OrderRecord &order, int block) {
  const int orderer = order.toInt(QProcessH::f_cust_no.name);
  const int own = order.toInt(block == 1 ? QProcessH::f_s_no.name : QProcessH::f_e_no.name);
  if (orderer < 1 || own < 1) return false;
  DbQuery q(db, QStringLiteral("Tframe_S2A1.FlatButton46Click"));
  // The row updated is the block's customer; the orderer's number is the value written into it.
  return q.exec(QStringLiteral("UPDATE q_customer SET f_c_cust_no = ? WHERE f_cust_no = ?"), {orderer, own});
}

QString BlockAddressColumn(int block) {
  static const char *const columns[3] = {"f_address", "f_s_address", "f_e_address"};
  // Out-of-range blocks are clamped: -1 reads as the orderer, 5 as the arrival.
  return QLatin1String(columns[qBound(0, block, 2)]);
}

bool AddOrderMemoPrefix(OrderRecord &r, const QStringList &companies) {
  const QString company = r.code("f_icom_no");
  if (company.isEmpty() || !companies.contains(company)) return false;
  const QString memo = r.str(QProcessH::f_order_memo.name);
  // The mark is looked for anywhere in the memo, so text typed in front of it later does not lead
  // to a second one.
  if (memo.contains(QStringLiteral("M /"))) return false;
  r.setValue(QProcessH::f_order_memo.name, QStringLiteral("M / ") + memo);
  return true;
}

QString DialledNumber(const QString &number) { return QString(number).remove(QLatin1Char('-')); }

QString DialledDriverNumber(const QString &labelText) { return DialledNumber(DigitsAndSign(labelText)); }

}  // namespace drav
