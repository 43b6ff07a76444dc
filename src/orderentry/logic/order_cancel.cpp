/*
 * Prepares the cancel panel's texts from code table rows, the order row and a driver record,
 * without reading the database itself.
 */
#include "orderentry/logic/order_cancel.h"

#include "core/db/tables/order_tables.h"

namespace drav {

void FillCancelReasons(const QList<QPair<QString, QString>> &rows, std::array<QString, 10> &captions) {
  for (const auto &[code, text] : rows) {
    const QString c = code.trimmed();
    bool ok = false;
    const int n = c.toInt(&ok);
    // Both the length and the range must fit: "03" fills index 3, while "3", "09" and non-numeric
    // codes all land on index 9.
    const bool first = ok && c.size() == 2 && n >= 0 && n <= 8;
    captions[first ? n : 9] = text;
  }
}

int CancelPanelDriver(const OrderRecord &order) {
  const int drv = order.toInt(QProcessH::f_drv_no.name);
  if (drv >= 100) return drv;
  const int per = order.toInt(QProcessH::f_per_no.name);
  return per >= 100 ? per : 0;
}

QStringList CancelDriverLabels(const TDriver_Info &d) {
  // Still returns four entries, so callers can index the labels without checking for a driver.
  if (d.DrvNo <= 0) return {QString(), QString(), QString(), QString()};
  return {d.ComName + QLatin1Char('-') + d.ComsName,
          d.f_user_ID.trimmed() + QStringLiteral(" (") + QString::number(d.DrvNo) + QLatin1Char(')'), d.f_user_nm,
          d.f_hp};
}

}  // namespace drav
