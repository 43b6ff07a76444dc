#include "core/openers/partners.h"

#include "core/db/query.h"
#include "core/ui/window_registry.h"

namespace drav {

QObject *OpenReturnPickupImport(QWidget *owner) { return OpenWindow(kReturnPickupImportClass, owner); }
QObject *OpenExcelImport(QWidget *owner) { return OpenWindow(kExcelImportClass, owner); }
QObject *OpenKmcOrders(QWidget *owner) { return OpenWindow(kKmcOrdersClass, owner); }
QObject *OpenDatapassForm(QWidget *owner, int orderNo) { return OpenWindow(kDatapassFormClass, owner, orderNo); }
QObject *OpenCardApprovalList(QWidget *owner) { return OpenWindow(kCardApprovalListClass, owner); }
QObject *OpenReturnCallSheet(QWidget *owner, int orderNo) { return OpenWindow(kReturnCallSheetClass, owner, orderNo); }
QObject *PrintRemittanceReceipt(QWidget *owner, const RemittanceReceiptRequest &request) {
  return OpenWindow(kRemittanceReceiptClass, owner, request);
}

int ShowKmcSign(QWidget *owner, DbConnection &db, int orderNo) {
  DbQuery q(db, QStringLiteral("ShowKmcSign"));
  if (!q.exec(
          QStringLiteral("SELECT f_sign_img, f_photo_img FROM q_kmc_order%1 WHERE f_no = ?").arg(q.dialect().noLock()),
          {orderNo}))
    return -9;
  if (!q.next()) return -1;
  KmcSignRequest r;
  r.orderNo = orderNo;
  for (const auto &[kind, column] : {std::pair{1, "f_sign_img"}, std::pair{2, "f_photo_img"}}) {
    const QString address = q.str(QLatin1String(column));
    if (!address.trimmed().isEmpty() && address.contains(QLatin1String("https://"))) {
      r.kind = kind;
      r.address = address;
      break;
    }
  }
  if (r.kind == 0) return 0;
  return OpenWindow(kKmcSignClass, owner, r) ? r.kind : 0;
}

}  // namespace drav
