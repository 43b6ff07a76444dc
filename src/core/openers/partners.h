#pragma once
// Opening the windows of the payments, partner links and order imports. That subsystem registers
// them under these class names (src/partners/registration.cpp); everyone else opens them through
// these functions. Each returns the window, or nullptr when none is registered.
// A window comes through its WindowApi (core/ui/window_api.h), which the window implements.
#include "core/ui/window_api.h"

#include <QString>

class QWidget;

namespace drav {

class DbConnection;

// The return-pickup list import ("롯데택배 반품 Excel 가져오기").
inline const QString kReturnPickupImportClass = QStringLiteral("TfmDRAV2_LotteImport");
// The card approval list.
inline const QString kCardApprovalListClass = QStringLiteral("Tfrm_DRAV2_N25");
// The partner platform's view of an order's signature or photo (a new window each time).
inline const QString kKmcSignClass = QStringLiteral("TfmKmcSign");

// The partner network's order hand-over form (a new one each time), opened with its order number.
inline const QString kDatapassFormClass = QStringLiteral("TfmDatapass");
WindowApi *OpenDatapassForm(QWidget *owner, int orderNo);

// The return-pickup call sheet of an order, a new window each time, shown modeless on top.
inline const QString kReturnCallSheetClass = QStringLiteral("TfmLotteCustInfo");
WindowApi *OpenReturnCallSheet(QWidget *owner, int orderNo);

// The remittance receipt ("송금영수증") of an order, printed with its preview; the form reads the
// order's receipt rows itself and closes quietly without any. nullptr when nothing was shown.
inline const QString kRemittanceReceiptClass = QStringLiteral("TU_PR_QRY_LozenFrm");
struct RemittanceReceiptRequest {
  int orderNo = 0;
  int tableKind = 0;  // 0 current orders; else the older ones
};
WindowApi *PrintRemittanceReceipt(QWidget *owner, const RemittanceReceiptRequest &request);

// The return-pickup list import, a window of its own (one at a time).
WindowApi *OpenReturnPickupImport(QWidget *owner);
// The order import from a spreadsheet ("Excel 접수") and the partner platform's orders ("KM 오더현황"),
// windows of their own (one at a time each).
inline const QString kExcelImportClass = QStringLiteral("TfmDRAV2_ExcelImport");
inline const QString kKmcOrdersClass = QStringLiteral("TfmKmcOrders");
WindowApi *OpenExcelImport(QWidget *owner);
WindowApi *OpenKmcOrders(QWidget *owner);
// The card approval list, a window of its own (one at a time).
WindowApi *OpenCardApprovalList(QWidget *owner);

// What the sign view shows: the address of the picture, and whether it is the signature (1) or
// the photo (2).
struct KmcSignRequest {
  int orderNo = 0;
  int kind = 0;
  QString address;
};
// Shows the partner platform's signature of the order, else its photo, when the platform's record
// holds an "https://" address for it: 1 the signature shown, 2 the photo, 0 nothing to show (or
// no sign view in this program), -1 no platform record, -9 a database error.
int ShowKmcSign(QWidget *owner, DbConnection &db, int orderNo);

}  // namespace drav
