/*
 * Opens the payment, partner and import windows through the window registry. ShowKmcSign differs:
 * it first queries the order's picture addresses, then opens the sign view for the first usable
 * one and reports the outcome as a number.
 */
#include "core/openers/partners.h"

#include "core/db/query.h"
#include "core/ui/window_registry.h"

namespace drav {

WindowApi *OpenReturnPickupImport(QWidget *owner) { return OpenWindowAs<WindowApi>(kReturnPickupImportClass, owner); }
WindowApi *OpenExcelImport(QWidget *owner) { return OpenWindowAs<WindowApi>(kExcelImportClass, owner); }
WindowApi *OpenKmcOrders(QWidget *owner) { return OpenWindowAs<WindowApi>(kKmcOrdersClass, owner); }
WindowApi *OpenDatapassForm(QWidget *owner, int orderNo) {
  return OpenWindowAs<WindowApi>(kDatapassFormClass, owner, orderNo);
}
WindowApi *OpenCardApprovalList(QWidget *owner) { return OpenWindowAs<WindowApi>(kCardApprovalListClass, owner); }
WindowApi *OpenReturnCallSheet(QWidget *owner, int orderNo) {
  return OpenWindowAs<WindowApi>(kReturnCallSheetClass, owner, orderNo);
}
WindowApi *PrintRemittanceReceipt(QWidget *owner, const RemittanceReceiptRequest &request) {
  return OpenWindowAs<WindowApi>(kRemittanceReceiptClass, owner, request);
}

int ShowKmcSign(QWidget *owner, DbConnection &db, int orderNo) {
  DbQuery q(db, QStringLiteral("ShowKmcSign"));
  // Only the dialect's lock hint is pasted into the SQL text; the order number is bound to the
  // placeholder.
  if (!q.exec(
          QStringLiteral("SELECT f_sign_img, f_photo_img FROM q_kmc_order%1 WHERE f_no = ?").arg(q.dialect().noLock()),
          {orderNo}))
    return -9;
  if (!q.next()) return -1;
  KmcSignRequest r;
  r.orderNo = orderNo;
  // The order sets the preference: with both addresses usable, the signature gives kind 1 and the
  // break skips the photo.
  for (const auto &[kind, column] : {std::pair{1, "f_sign_img"}, std::pair{2, "f_photo_img"}}) {
    const QString address = q.str(QLatin1String(column));
    if (!address.trimmed().isEmpty() && address.contains(QLatin1String("https://"))) {
      r.kind = kind;
      r.address = address;
      break;
    }
  }
  // Kind keeps its initial 0 when neither column qualified, so no window is opened.
  if (r.kind == 0) return 0;
  // Only whether a window came back matters here, so the untyped OpenWindow is enough.
  return OpenWindow(kKmcSignClass, owner, r) ? r.kind : 0;
}

}  // namespace drav
