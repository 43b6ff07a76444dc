#pragma once
// The order frame's layout as the window arranges it: the card prepared for the company and the
// window's variant, the optional rows of the variant, the order area and the side panel beside the
// card, the entry area enabled or not, the first field focused, which block the focus entered, and
// the freight or the quick layout of the blocks and option rows. The frame makes it over its widgets
// and parts once they are built; the window reaches it as `frame.cardLayout()`.
#include "orderentry/logic/order_card.h"
#include "orderentry/logic/order_entry_env.h"

#include <QObject>

class QLabel;
class QWidget;

namespace drav {

class OrderAmountController;
class OrderContactController;
class OrderOptionsController;
class OrderReservationController;
class OrderSaveController;
struct OrderMemoRows;

class OrderFrameLayout : public QObject {
  Q_OBJECT
 public:
  // What the layout arranges: the frame and its areas (pan_M2 around the card pan_ACCEPTxx, the
  // entry area Panel1xx, the window counter), the memo rows and the parts that lay themselves out.
  struct Parts {
    QWidget *frame = nullptr;
    QWidget *pan_M2 = nullptr;
    QWidget *pan_ACCEPTxx = nullptr;
    QWidget *Panel1xx = nullptr;
    QLabel *pan_counter = nullptr;
    OrderMemoRows *memoRows = nullptr;
    OrderContactController *contacts = nullptr;
    OrderAmountController *amounts = nullptr;
    OrderOptionsController *options = nullptr;
    OrderReservationController *reservation = nullptr;
    OrderSaveController *save = nullptr;
  };
  explicit OrderFrameLayout(const Parts &parts, QObject *parent = nullptr);

  // The card as the company selected in the main window has it (colours, the fee block of its
  // variant, the freight sizes, the document service, the limit check); the window's number.
  // offer: whether the company's card service is there, so card payment is offered.
  void prepareCard(OrderWindowVariant variant, int windowCount, CardOffer offer);
  bool cardAvailable() const { return cardOffer_ == CardOffer::Offered; }
  CardOffer cardOffer() const { return cardOffer_; }
  // The order layout's optional rows of the variant (the order memo when the workstation uses it,
  // the company's tracking line); the designed height of the layout with them.
  int showLayoutRows(OrderWindowVariant variant);
  // A panel of the window beside the card (the driver or the contact panel).
  void placeSidePanel(QWidget *panel);
  // The order area shown.
  void showOrderArea();
  // The first field of an order: the arrival area of a copy, else the search line while the entry
  // area is enabled.
  void focusFirstField(bool copy);
  // The focus entered `w`: its block becomes the active one. The customer panel's target for it (1
  // the orderer or Edit_Main, 2 start, 3 arrival); 0 for other widgets.
  int enteredWidget(const QWidget *w);
  // The entry area enabled or not (the customer panel's search disables it meanwhile).
  void setEntryEnabled(bool enabled);
  // The blocks and option rows of the freight layout or of the quick one (freightLayoutChanged
  // follows).
  void showFreightLayout(bool freight);

 signals:
  void freightLayoutChanged(bool freight);

 private:
  Parts p_;
  CardOffer cardOffer_ = CardOffer::Unread;
};

}  // namespace drav
