#pragma once
// The amounts and the pricing of the order-entry frame: the amount panel pan_amt_choice (the fee
// edits, the kinds of the actual expenses and extra fares, "합계", the km price, the distances and
// the association's reference fee), the surcharge kinds FC_101, the weighted fee pan_cust_add
// (a click on "합계"), the surcharge amount pnAmtExtra ("할증/수수료") and the two kind choices
// pnRealCost and pnNotCost. It prices the order (the fee from the tables or the distance, the
// drivers' texts, the totals, the partner platform's price) and shows the credit limit through
// creditLimitShown, which the frame paints in its title bar.
#include "orderentry/logic/order_extra_amounts.h"
#include "orderentry/logic/order_options.h"
#include "orderentry/order_frame_controller.h"

#include <QString>

class QBoxLayout;
class QComboBox;
class QWidget;

namespace drav {

class ExpenseKindPanel;
class OrderAmountPanel;
class SurchargeAmountPanel;
class WeightedFeePanel;

// The choices of the fee area a save writes with the order.
struct AmountChoices {
  int realCostKind = 1;  // f_actual_expenses_type
  int notCostKind = 1;   // f_extra_fares_type
  int surchargeIndex = 0;
  QString surchargeText;
};

class OrderAmountController : public OrderFrameController {
  Q_OBJECT
 public:
  explicit OrderAmountController(const OrderFrameContext &ctx, QObject *parent = nullptr);
  // Built in the frame's order: the surcharge kinds into the reservation row, the amount panel into
  // the entry area, the pop-up panels over the frame.
  void buildSurchargeKinds(QBoxLayout *row, QWidget *parent);
  void buildAmountPanel(QBoxLayout *entry, QWidget *parent);
  void buildPanels();

  OrderAmountPanel *pan_amt_choice = nullptr;
  QComboBox *FC_101 = nullptr;  // the surcharge kinds
  WeightedFeePanel *pan_cust_add = nullptr;
  SurchargeAmountPanel *pnAmtExtra = nullptr;
  ExpenseKindPanel *pnRealCost = nullptr;
  ExpenseKindPanel *pnNotCost = nullptr;

  // The fee of the order from the previous order, distance pricing or the standard tables, then
  // the displays that follow from it (drivers' texts with the totals, distance, driver group,
  // the partner platform's price).
  void CalcOrderFee();
  // The vehicle tag of the window from f_car and f_car_code, then the order method.
  void BuildCarTagText();
  // The drivers' texts of the start and arrival blocks with their marks, then the totals.
  void BuildDriverPositionTexts();
  // Re-pricing: vehicle tag text, fee, totals.
  void Reprice();
  // The totals of the order and the group's credit limit; CalcOrderTotals shows the row after.
  // Focus > 0: then on to the save button when the order is ready, else to the basic fee.
  void RunOrderTotals(int focus);
  void CalcOrderTotals(int focus);
  void ShowCreditLimitDisplay();
  // The partner platform's price of the route (edKmPrice).
  void ShowPartnerPrice();
  // "할증/수수료": the surcharge amount panel with the order's amount.
  void FlatPanel4Click();

  // What the rest of the frame shows here.
  void showDistance(const DistanceDisplay &d);
  void showFeeLabel(const QString &label);  // the customer's fee caption over the basic fee
  // "왕복" beside the via button ticked: the drivers' texts mark the round trip.
  void setRoundTrip(bool ticked) { roundTrip_ = ticked; }
  // The fee area of an order just loaded: a new one's kinds reset, an opened one's kinds and
  // surcharge kind from its row; the total marked while a weighted fee applies.
  void showLoadedOrder(bool isNew);
  void showWeightedFeeMark();
  // No partner-share agreement: the km price line hidden. The company's compact fee block.
  void hidePartnerLine();
  void showCompactFee();
  void setMasked(bool masked);
  // The weighted fee list back to "0" (a new start or arrival area).
  void resetWeightedFee();
  void focusField(FrameField field);
  AmountChoices choices() const;
  void hidePanels() override;

 signals:
  // The credit-limit display of the title bar.
  void creditLimitShown(const drav::CreditLimitDisplay &display);
  // The fee took the cargo rack ("짐받이"): the vehicle button shows it.
  void cargoRackChosen();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // Replaces the items of FC_101 by the surcharge kinds (AddCostKinds).
  void FillAddCostKinds();
  void ShowReferenceFee();
  void BasicFeeExit(qint64 remembered);
  void AutoDriverGroup();
  void FlatPanel31DblClick();
  void custBtn0Click();
  void AdvGlassButton19Click();
  void ComboBox3Exit();
  void btnExtraAmtOkClick();
  void btnRealCostClick(QWidget *sender);
  void btnNotCostClick(QWidget *sender);
  void FlatPanel94Click(QPushButton *sender);
  void FlatPanel99Click(QPushButton *sender);
  void FlatButton70Click();
  void FC_101Change();

  // The basic fee as it was when the operator entered its edit.
  qint64 rememberedBasicFee_ = 0;
  bool roundTrip_ = false;
  // Setting the surcharge kind from the totals: its change handler stays quiet meanwhile.
  int painting_ = 0;
  PartnerPriceCache partnerPriceCache_;
};

}  // namespace drav
