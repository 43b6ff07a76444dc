#pragma once
// Card payment in the order-entry frame: "카드결제" opens the list of the order's card rows with the
// amount still due; "카드결재" the approval panel; a row's "승인취소" the cancellation panel. The
// exchange with the card vendor runs on a worker thread of its own while the panel is disabled and
// the wait notice shows; its outcome comes back by a queued signal, so the window keeps painting and
// answering however long the vendor takes. The card number and expiry are read from their edits
// only for the request, never traced, logged or shown, and the edits are emptied whenever the
// panels close.
#include "core/services/services.h"
#include "orderentry/order_card_panels.h"
#include "orderentry/order_frame_controller.h"

#include <memory>

class QWidget;

namespace drav {

class DbWorker;

class OrderCardController : public OrderFrameController {
  Q_OBJECT

 public:
  explicit OrderCardController(const OrderFrameContext &ctx, QObject *parent = nullptr);
  ~OrderCardController() override;

  // The panels over the frame's area, hidden.
  void build();
  void hidePanels() override;

  CardHistPanel *FlatPanel_CardHist = nullptr;
  CardNoticePanel *FlatPanel35 = nullptr;

  // The card remembered for the customer (CardRefFromNote of the customer's note taken with the
  // order), which fills the approval panel: 20 digits or empty.
  QString CustomerCardText() const;

  // An exchange with the vendor is under way.
  bool busy() const { return busy_; }

  void XiButton8Click();        // "카드결제": the list
  void AdvGlassButton3Click();  // "카드결재": the approval panel
  void AdvGlassButton4Click();  // "결제", or "닫기" after an approval
  void AdvGlassButton5Click();  // "취소" of the approval panel
  void FlatButton75Click();     // close buttons of both card panels
  void AdvGlassButton6Click();  // "카드삭제"
  void AdvGlassButton2Click();  // "취소" of the cancellation panel
  void AdvGlassButton1Click();  // "승인취소", or "닫기" after a cancellation
  void MenuItem4Click();        // "승인취소" of a row: the cancellation panel
  void DBAdvGrid4RightClickCell(const QPoint &pos);

 signals:
  // The vendor's answer is in (emitted from the worker's hand-back, connected queued).
  void exchangeFinished();

 private:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void exchangeDone();
  void startExchange(const CardRequest &request, bool cancel, const QString &smsPhone);
  void readRows();
  void refreshBalance();
  void showDue();
  void closeApproval();
  void closeCancellation();
  const CardRow *currentRow() const;

  std::unique_ptr<DbWorker> worker_;
  bool busy_ = false;
  // What the worker hands back.
  struct Pending {
    bool cancel = false;
    CardOutcome outcome = CardOutcome::Failed;
    CardResult result;
  };
  std::shared_ptr<Pending> pending_;
};

// Closing an order window whose order was never saved while it holds approved card rows asks
// first: the charge would stay without an order. True when the window may close.
bool ConfirmCloseWithCardRows(const OrderSession &session, DbConnection &db, QWidget *parent);

}  // namespace drav
