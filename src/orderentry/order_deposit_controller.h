#pragma once
// The deposit panel panBankSend of the order-entry frame ("입금 내역"), opened by "입금확인" of a
// remittance order: the order's virtual account drawn or given up, the account and the amount due
// sent to the customer by SMS (or the company's fixed account), and the deposits booked against
// the order. The account is bound to the order by the save.
#include "core/ui/row_list_model.h"
#include "orderentry/logic/order_deposits.h"
#include "orderentry/order_frame_controller.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace drav {

class DepositListModel : public RowListModel<DepositRow> {
 public:
  explicit DepositListModel(QObject *parent = nullptr);
};

class DepositPanel : public QFrame {
  Q_OBJECT
 public:
  explicit DepositPanel(QWidget *parent);
  QPushButton *closeButton = nullptr;
  QWidget *FlatPanel72 = nullptr;                // the account rows
  QLineEdit *edVBankNo = nullptr;                // "가상계좌", read only
  QLabel *Label35 = nullptr;                     // the virtual accounts' bank
  QLineEdit *edBankInAmt = nullptr;              // "결제잔액", the amount due
  QPushButton *btnVirtualBankAccMake = nullptr;  // "가상계좌 생성"
  QPushButton *btnVBankAccClear = nullptr;       // "가상계좌 취소"
  QPushButton *btnSMSVirtualBankAcc = nullptr;   // "가상계좌 전송"
  QLineEdit *edvBankTelNo = nullptr;             // "전송번호"
  QLabel *Label36 = nullptr;                     // the company's fixed account
  QPushButton *AdvGlassButton7 = nullptr;        // "<short name> 전송"
  QTableView *grBankHis = nullptr;               // "상세 입금 내역"
  DepositListModel deposits;
};

class OrderDepositController : public OrderFrameController {
  Q_OBJECT
 public:
  explicit OrderDepositController(const OrderFrameContext &ctx, QObject *parent = nullptr);
  void build();

  DepositPanel *panBankSend = nullptr;

  // "입금확인": the panel with the order's account, the amount due, the customer's mobile and the
  // deposits.
  void btnConfirmCashClick();
  void btnVirtualBankAccMakeClick();
  void btnVBankAccClearClick();
  void btnSMSVirtualBankAccClick();
  void AdvGlassButton7Click();
  void hidePanels() override;

 private:
  // The amount due as the panel shows it.
  qint64 amountDue() const;
  // Sends the text to the panel's number for the order's company; false when nothing was sent.
  void send(const QString &text);
};

}  // namespace drav
