#pragma once
// One order's state while its window is open: the call the window was opened for, the order row
// being edited and its snapshot as opened, the copy it starts from, the consignment as opened, the
// texts the window keeps beside the row, the customer's rates, the card payment, the lock and the
// flags. The order window owns it; the order-entry frame and the panels share it by reference.
#include "core/db/text_limits.h"
#include "core/types/records.h"
#include "orderentry/logic/order_customer.h"
#include "orderentry/logic/order_record.h"
#include "orderentry/logic/order_save.h"
#include "orderentry/logic/order_share.h"

#include <QString>

#include <optional>

namespace drav {

// Card settings of the call's company.
struct TCardPAyInfo {
  int VendorKind = 0;  // 3 SMARTRO, 4 ONOFF, 0 none
  double FeeRate = 0;
  int CardComGrpNo = 0;
  QString CardComNo = QStringLiteral("-");
  QString CardComsNo = QStringLiteral("-");
  QString VendorId = QStringLiteral("-");
  QString CardKey;
  bool CardProcessed = false;
};

class OrderSession {
 public:
  // The call record the window was opened with; the save writes the new order number here.
  TCallData CallData;

  // The order row being edited (ADOQuery_A1) and whether it is open (append or edit state).
  OrderRecord order;
  bool RowOpen = false;
  // The columns of the order as it was opened (ClientDataSet_OrdBack): the history row and the
  // save's changed-elsewhere check compare against it.
  OrderRecord openedOrder;
  // How much text each column of the order table holds (from the table as the row was opened).
  ColumnTextLimits ColumnLimits;
  // The order a new order starts as a copy of (ClientDataSet_OrdCopy).
  std::optional<OrderRecord> copySource;
  // The consignment of the order as opened; nothing for an order not consigned.
  std::optional<ConsignFields> ConsignSnapshot;

  int TableKind = 0;  // 0 q_process_h, 1 q_process_hx, 2 archive
  bool NewOrder = true;
  bool Editable = true;
  // The lock of the opened order was given back (by the save or "닫기"); the close leaves it.
  bool LockReleased = false;
  // A new order was started and is not saved yet.
  bool NewOrderPending = false;
  // The partner platform holds the order: most of the window is locked.
  bool PartnerLocked = false;
  // The partner platform's id of the order.
  QString KmOrderId;
  // The virtual account and the start address as opened.
  QString OpenVAccountNo;
  QString OpenStartAddress;

  // Vehicle tag texts, the via places of the start and arrival block, the area texts of the
  // blocks as last chosen and the customer's note.
  QString CarTagText1, CarTagText2, ViaStartText, ViaEndText;
  QString StartAreaText, ArrivalAreaText, CustomerNote;
  // The customer's rates (vehicle, round trip, discounts, surcharges) and note.
  CustomerRates Rates;
  TCardPAyInfo CardPay;

  // Orders the main board queued for the share's pseudo driver (QueueSharedOrder), handed over by
  // the next save of "접수" or a waiting kind.
  QList<QueuedShareOrder> SharedOrderQueue;

  // The row as last read or posted: the address restore buttons take their values from it.
  OrderRecord postedRow;

  // The number of the open order row (0 when none is open or it is not saved yet).
  int openOrderNo() const;
  // Forgets the texts a fresh order starts without.
  void clearTexts();
  // The post of the open row for the call's company: written only while the row still carries the
  // change stamp it was opened with.
  PostInput stampedPost() const;
};

}  // namespace drav
