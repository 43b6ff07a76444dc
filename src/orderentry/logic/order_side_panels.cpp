/*
 * Turns an order record into what the side panels show, and carries their phone and cancel
 * actions. Money, map and notice texts are only read from the record, while extra phones go to the
 * database under an owner built from the order. A cancel changes the record in memory alone, so it
 * takes effect only when the caller posts the row.
 */
#include "orderentry/logic/order_side_panels.h"

#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/messages/sms_notices.h"
#include "core/text/text_helpers.h"
#include "orderentry/logic/order_save.h"

#include <QLocale>

#include <cmath>

namespace drav {

QString MoneyText(const QVariant &value) {
  if (value.isNull()) return QStringLiteral("0");
  qint64 won = 0;
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short: won = value.toLongLong(); break;
    default: {
      bool ok = false;
      const double d = value.toString().trimmed().toDouble(&ok);
      if (!ok || !std::isfinite(d)) return QStringLiteral("0");
      won = std::llround(d);  // half away from zero
    }
  }
  return QLocale(QLocale::English).toString(won);
}

// Markers and coordinates of the three places are filled whatever the tag is; the tag only picks
// the place whose address texts are shown.
OrderMapView OrderMapViewOf(const OrderRecord &order, int tag) {
  OrderMapView v;
  v.mode = tag;
  static const char *const kLat[3] = {"f_lat", "f_s_lat", "f_e_lat"};
  static const char *const kLon[3] = {"f_lon", "f_s_lon", "f_e_lon"};
  static const QString kMarks[3] = {QStringLiteral("주"), QStringLiteral("출"), QStringLiteral("도")};
  const auto number = [&order](const char *col) {
    bool ok = false;
    const double d = order.str(QLatin1String(col)).trimmed().toDouble(&ok);
    return ok ? d : 0.0;
  };
  for (int b = 0; b < 3; ++b) {
    // Both values must exceed 20, and text that is no number counts as 0. A pair 37.5 and 127.0
    // gets its mark; 37.5 with an empty longitude gets none, and both coordinates become "0".
    const bool present = number(kLat[b]) > 20 && number(kLon[b]) > 20;
    v.markers[b] = present ? kMarks[b] : QString();
    v.coords[b] = present ? order.str(QLatin1String(kLat[b])).trimmed() : QStringLiteral("0");
    // Latitudes take slots 0 to 2 and longitudes 3 to 5, so the arrival place (b = 2) fills slots
    // 2 and 5.
    v.coords[3 + b] = present ? order.str(QLatin1String(kLon[b])).trimmed() : QStringLiteral("0");
  }
  v.coords[6] = v.coords[7] = QStringLiteral("0");
  // Must come before the text lookup, since the tag indexes kCols directly.
  if (tag < 0 || tag > 2) return v;
  static const char *const kCols[3][5] = {{"f_address", "f_cust_nm", "f_cust_part", "f_cust_name", "f_addr_x"},
                                          {"f_s_address", "f_s_cust_nm", "f_s_part", "f_s_nm", "f_s_addr_x"},
                                          {"f_e_address", "f_e_cust_nm", "f_e_part", "f_e_nm", "f_e_addr_x"}};
  const auto text = [&order, tag](int i) { return order.str(QLatin1String(kCols[tag][i])).trimmed(); };
  v.address = text(0);
  v.company = text(1);
  v.department = text(2);
  v.contact = text(3);
  v.description = text(4);
  return v;
}

namespace {
// Shared by adding and deleting, so that both name the same customer for an order.
ExtraPhoneOwner OrderPhoneOwner(const OrderRecord &order) {
  return {order.toInt(QProcessH::f_igrp_no.name), order.str(QProcessH::f_icom_no.name),
          order.str(QProcessH::f_icoms_no.name), order.toInt(QProcessH::f_cust_no.name),
          order.str(QProcessH::f_cust_nm.name)};
}
}  // namespace

PhoneAddResult AddCustomerPhone(DbConnection &db, const OrderRecord &order, const QString &typed, QString *formatted) {
  return AddExtraPhone(db, OrderPhoneOwner(order), typed, formatted);
}

bool DeleteCustomerPhone(DbConnection &db, const OrderRecord &order, const QString &tel) {
  return DeleteExtraPhone(db, OrderPhoneOwner(order), tel);
}

// The bound keeps the code at two characters: 3 gives "03", -1 gives "00" and 12 gives "09".
QString CancelReasonCode(int tag) { return QStringLiteral("0%1").arg(qBound(0, tag, 9)); }

// Numbers up to 99 count as no driver. With f_drv_no 0 and f_per_no 250 the result is 250; with
// both below 100 it is 0.
int CancelledOrderDriver(const OrderRecord &order) {
  const int drv = order.toInt(QProcessH::f_drv_no.name);
  if (drv > 99) return drv;
  const int per = order.toInt(QProcessH::f_per_no.name);
  return per > 99 ? per : 0;
}

QString CancelNoticeText(const OrderRecord &r) {
  return OrderCancelNoticeText([&r](const char *c) { return r.str(QLatin1String(c)).trimmed(); });
}

void ApplyConfirmedCancel(OrderRecord &r, const QString &userName, const QString &time, int tableKind) {
  BuildCustomerSearchKeys(r);
  r.setValue(QProcessH::f_wait_cd.name, QString());
  r.setValue(QProcessH::f_status.name, QStringLiteral("04"));
  r.setValue(QProcessH::f_wait_text.name, QStringLiteral("취소"));
  r.setValue(QProcessH::f_cNc_time.name, time);
  r.setValue(QProcessH::f_xcom_no.name, QString());
  r.setValue(QProcessH::f_xcoms_no.name, QString());
  r.setValue(QProcessH::f_list_order.name, QStringLiteral("6"));
  for (const char *c : {"f_penalty_YN", "f_calc_YN1", "f_calc_YN2", "f_calc_YN3"})
    r.setValue(QLatin1String(c), QStringLiteral("00"));
  r.setValue(QProcessH::f_cancel_user.name, userName);
  // Only a count already above 0 moves on, so 2 becomes 3 while 0 stays 0.
  if (tableKind == 1 && r.toInt(QProcessH::f_calc_cnt.name) > 0)
    r.setValue(QProcessH::f_calc_cnt.name, r.toInt(QProcessH::f_calc_cnt.name) + 1);
  // The deposit link goes with the cancel: the save frees the account bound to the order.
  r.setValue(QProcessH::f_Bank_in_amt.name, 0);
  r.setValue(QProcessH::f_vBankNo.name, QString());
}

// Call CancelledOrderDriver before this if the driver is still needed, because the numbers it
// reads are cleared here.
void ClearCancelledDriver(OrderRecord &r) {
  for (const char *c : {"f_drv_nm", "f_drv_ID", "f_per_ID"}) r.setValue(QLatin1String(c), QStringLiteral(""));
  // Numbers cleared to none, as the other writers clear integer columns.
  for (const char *c : {"f_drv_no", "f_per_no"}) r.setValue(QLatin1String(c), QVariant());
}

}  // namespace drav
