/*
 * Handles who carries an order and how it is called off: a driver chosen directly, a hand-over to
 * another company, a cancel, or a failed delivery. The build methods create the panels over
 * ctx_.area, and the handlers work on session().order. A hand-over puts the chosen company into
 * ConsignSnapshot and signals handOverChosen(). Both cancel routes change the record in memory,
 * take a notice number for the driver and meet in postCancel(), which writes the row. A failed
 * delivery either joins the cancel or asks for a save with the new charge.
 */
#include "orderentry/order_dispatch_controller.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/data/dm1.h"
#include "core/db/tables/order_tables.h"
#include "core/db/text_limits.h"
#include "core/lookups/driver_lookups.h"
#include "core/messages/sms_notices.h"
#include "core/orders/order_changed.h"
#include "core/orders/partner_records.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/prompt.h"
#include "orderentry/driver_direct_panel.h"
#include "orderentry/frame_widgets.h"
#include "orderentry/logic/order_after_save.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_share.h"
#include "orderentry/logic/order_side_panels.h"
#include "orderentry/order_cancel_panel.h"
#include "orderentry/order_edit_binding.h"
#include "orderentry/order_edits.h"
#include "orderentry/order_failure_panel.h"
#include "orderentry/order_frame_hooks.h"
#include "orderentry/order_pass_frame.h"
#include "orderentry/order_post_worker.h"
#include "orderentry/transfer_panel.h"
#include "platform/open_order.h"
#include "shell/startup.h"
#include "ui/fit_width.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>

namespace drav {

namespace {

using frame::button;
using frame::make;

// Enter and a double click on the direct driver's ID, a double click on the list's search.
class DriverIdKeys : public QObject {
 public:
  // The controller is the parent, so the filter does not outlive the controller it holds by
  // reference.
  DriverIdKeys(OrderDispatchController &dispatch, QLineEdit *id, QLineEdit *search)
      : QObject(&dispatch), dispatch_(dispatch), id_(id), search_(search) {}

 protected:
  // True swallows the event, false lets the edit handle it as usual.
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == search_) {
      // Typing in the search edit passes through untouched; only the double click is taken, to
      // empty it.
      if (event->type() != QEvent::MouseButtonDblClick) return false;
      search_->clear();
      return true;
    }
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      // Key_Return is the main Enter key, Key_Enter the one on the number pad.
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        dispatch_.DBEdit6Enter();
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      // The driver taken off the order, his ID with him.
      emit dispatch_.driverRemoveRequested();
      id_->clear();
      return true;
    }
    return false;
  }

 private:
  OrderDispatchController &dispatch_;
  QLineEdit *id_;
  QLineEdit *search_;
};

// Places a pop-up panel at (x, y) of the frame, moved left and up as far as needed to stay inside it.
void placeInside(QWidget *panel, QWidget *frame, int x, int y) {
  // In a frame of 1000 by 700 a panel of 400 by 300 asked for at (260, 500) goes to (260, 400). A
  // panel larger than the frame starts at 0.
  panel->move(qMax(0, qMin(x, frame->width() - panel->width())), qMax(0, qMin(y, frame->height() - panel->height())));
}

}  // namespace

OrderDispatchController::OrderDispatchController(const OrderFrameContext &ctx, QObject *parent)
    : OrderFrameController(ctx, parent) {}

// ---------------------------------------------------------------- construction

void OrderDispatchController::buildDriverName(QBoxLayout *row, QWidget *parent) {
  // Comes before buildDriverParts(), which looks up the place of Edit1 in this row.
  row->addWidget(Edit1 = make<QLineEdit>("Edit1", parent));
}

// Needs Edit1 already in the row: without it indexOf() gives -1 and the new widgets would not
// stand before the name.
void OrderDispatchController::buildDriverParts(QBoxLayout *row, QWidget *parent, QWidget *card) {
  // Kept for openOrderPass(), which makes its frame a child of this card.
  card_ = card;
  // The direct-driver ID and "기사검색" stand before the driver's name.
  const int at = row->indexOf(Edit1);
  DBEdit6 = make<TDBEdit>("DBEdit6", parent);
  DBEdit6->setPlaceholderText(QStringLiteral("직권기사"));
  // As wide as an ID of its 10 characters; the driver's name takes the rest of the row.
  DBEdit6->setFixedWidth(ui::editWidthFor(DBEdit6, QStringLiteral("gdriver010")));
  btn_DRV = button("btn_DRV", QStringLiteral("기사검색"), parent);
  // Each insert pushes the name one place on. With Edit1 at 2, the ID goes to 2, the button to 3
  // and the name ends at 4.
  row->insertWidget(at, DBEdit6);
  row->insertWidget(at + 1, btn_DRV);
  // Display only; the name comes from a chosen driver or from the record, not from typing.
  Edit1->setReadOnly(true);
  connect(btn_DRV, &QPushButton::clicked, this, &OrderDispatchController::btn_DRVClick);

  QWidget *area = ctx_.area;
  pan_DRV_Direct = new DriverDirectPanel(area);
  pan_DRV_Direct->setAutoFillBackground(true);
  pan_DRV_Direct->resize(640, 260);
  pan_DRV_Direct->hide();
  connect(pan_DRV_Direct, &DriverDirectPanel::driverChosen, this, &OrderDispatchController::ChooseDirectDriver);
  // One filter serves both edits and tells them apart by the watched object.
  auto *keys = new DriverIdKeys(*this, DBEdit6, pan_DRV_Direct->FlatEdit_drv);
  DBEdit6->installEventFilter(keys);
  pan_DRV_Direct->FlatEdit_drv->installEventFilter(keys);

  pan_Direct_com = new TransferPanel(area);
  pan_Direct_com->setAutoFillBackground(true);
  pan_Direct_com->resize(560, 240);
  pan_Direct_com->hide();
  connect(pan_Direct_com, &TransferPanel::partnerChosen, this, &OrderDispatchController::XiButton25Click);
  connect(pan_Direct_com, &TransferPanel::closeRequested, this, &OrderDispatchController::panelsHideRequested);
  ctx_.edits.bind(DBEdit6);
}

// Reason and text go into the order record as the operator enters them, before the cancel is
// confirmed. Closing the panel only hides it and leaves them in the record.
void OrderDispatchController::buildCancelPanel() {
  FlatPanel8 = new OrderCancelPanel(ctx_.area);
  // The reasons (one choice, f_cancel_cd), the reason's text, "주문취소" and "닫기".
  for (int i = 0; i < 10; ++i)
    connect(FlatPanel8->FlatCheckBox[i], &QCheckBox::clicked, this, [this, i] { FlatCheckBox2MouseUp(i); });
  // textEdited fires for typing but not for setText(), so filling the panel from the record does
  // not write back to it.
  connect(FlatPanel8->DBMemo1, &QLineEdit::textEdited, this, [this](const QString &typed) {
    OrderSession &s = session();
    if (s.RowOpen)
      s.order.setValue(QProcessH::f_cancel_txt.name, FitText(typed, s.ColumnLimits.of(QProcessH::f_cancel_txt.name)));
  });
  connect(FlatPanel8->XiButton5, &QPushButton::clicked, this, [this] { XiButton5Click(); });
  connect(FlatPanel8->XiButton7, &QPushButton::clicked, FlatPanel8, &QWidget::hide);
}

void OrderDispatchController::buildFailurePanel() {
  FlatPanel86 = new DeliveryFailurePanel(ctx_.area);
  DeliveryFailurePanel &p = *FlatPanel86;
  const std::pair<QRadioButton *, FailureChoice> choices[] = {{p.rbWon9900, FailureChoice::CustomerAbsent},
                                                              {p.rbWon9902, FailureChoice::OrdererCancel},
                                                              {p.rbWon9901, FailureChoice::DispatchFailed},
                                                              {p.rbWon9903, FailureChoice::OtherCancel}};
  // The init capture copies the choice, since C++17 does not let a lambda capture a structured
  // binding by name.
  for (const auto &[rb, choice] : choices)
    connect(rb, &QRadioButton::clicked, this, [this, choice = choice] { chooseFailure(choice); });
  // The box reacts to the operator's clicks only, not to a choice setting it.
  connect(p.cbReturnCancel, &QCheckBox::clicked, this, &OrderDispatchController::cbReturnCancelClick);
  // The caption is read at the click, because chooseFailure() changes it with each choice. It
  // replaces the whole memo.
  for (QPushButton *b : {p.btnBigoEx1, p.btnBigoEx2})
    connect(b, &QPushButton::clicked, this, [this, b] { FlatPanel86->mmWonCancel->setPlainText(b->text()); });
  connect(p.XiButton11, &QPushButton::clicked, this, &OrderDispatchController::XiButton11Click);
  connect(p.XiButton12, &QPushButton::clicked, FlatPanel86, &QWidget::hide);
}

// ---------------------------------------------------------------- the direct driver

void OrderDispatchController::placeOverFrame(QWidget *panel) {
  // As wide as the frame allows, over the lower half of the card.
  const QWidget *area = ctx_.area;
  // An area 1000 wide gives the full 640 at x 180; one 500 wide gives 492 at x 4. Vertically the
  // panel aims at 300 and moves up if it would not fit.
  panel->resize(qMin(640, area->width() - 8), panel->height());
  panel->move(qMax(0, (area->width() - panel->width()) / 2), qMax(0, qMin(300, area->height() - panel->height())));
  panel->raise();
}

// Whose drivers the list offers: a call centre's own are its member companies, any other
// company's own the order window's company.
FrameDriverQuery OrderDispatchController::driverListScope() const {
  FrameDriverQuery q;
  // Entry 0 of the list is the user's own company, and role 3 marks it as a call centre.
  q.callCentre = App().ComInfoList.value(0).ComRole == 3;
  q.memberKeys = App().AllComKeys;
  q.comNo = session().CallData.ComNo.str();
  q.comsNo = session().CallData.ComsNo.str();
  q.codes = App().CodeArrays;
  return q;
}

void OrderDispatchController::loadDriverList(const QString &search, bool ownCompanies) {
  // The connection and the scope have to be set before the load, which is given only the search
  // text and the company flag.
  pan_DRV_Direct->setContext(&ctx_.db, driverListScope());
  pan_DRV_Direct->loadDrivers(search, ownCompanies);
}

void OrderDispatchController::btn_DRVClick() {
  if (!session().RowOpen) return;
  placeOverFrame(pan_DRV_Direct);
  pan_DRV_Direct->setContext(&ctx_.db, driverListScope());
  // Opens for the driver already on the order; the ID is empty when there is none.
  pan_DRV_Direct->openFor(session().order.str(QProcessH::f_per_ID.name).trimmed());
}

// Enter in the ID edit searches for the typed text, and the number of hits decides: none gives a
// message, one is taken without showing the list, several open the list for a choice.
void OrderDispatchController::DBEdit6Enter() {
  if (!session().RowOpen) return;
  loadDriverList(DBEdit6->text().trimmed(), true);
  const QVector<FrameDriverRow> &rows = pan_DRV_Direct->model().rows();
  switch (ClassifyDriverIdEntry(rows.size())) {
    case DriverIdEntry::None:
      pan_DRV_Direct->CheckBox14->setChecked(false);
      ShowInfo(kNoDriversText, QString(), ctx_.area);
      DBEdit6->setFocus();
      break;
    case DriverIdEntry::One: {
      // Copied, because rows refers into the panel's model and the choice should not depend on
      // that model staying unchanged.
      const FrameDriverRow row = rows.first();
      ChooseDirectDriver(row);
      emit panelsHideRequested();
      break;
    }
    case DriverIdEntry::Many:
      placeOverFrame(pan_DRV_Direct);
      pan_DRV_Direct->show();
      pan_DRV_Direct->raise();
      pan_DRV_Direct->pan_drv_cnt->setText(DriverCountText(rows.size()));
      pan_DRV_Direct->cxGrid2->setFocus();
      break;
  }
}

// Reached from the list and from a single hit in DBEdit6Enter(). It gathers the order, its
// company's driver limits and the user's scope; ChooseFrameDriver() then decides and returns
// either the driver or a message.
void OrderDispatchController::ChooseDirectDriver(const FrameDriverRow &row) {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  OrderRecord &r = s.order;
  const TCallData &call = s.CallData;
  FrameDriverChoice choice;
  TOrder_Info &o = choice.order;
  // A number below 0 is passed on as 0.
  o.OrderNo = qMax(0, r.toInt(QProcessH::f_no.name));
  o.TableKind = s.TableKind;
  o.f_iGrp_No = call.GrpNo;
  o.f_iCom_no = call.ComNo.str();
  o.f_icoms_no = call.ComsNo.str();
  o.f_sgroup_no = App().ComInfoList.value(call.ComIndex).f_sGROUP_NO;
  o.f_k_cd = r.str(QProcessH::f_k_cd.name).trimmed();
  o.f_kcom_no = r.str(QProcessH::f_xcom_no.name).trimmed();
  o.f_kcoms_no = r.str(QProcessH::f_xcoms_no.name).trimmed();
  o.f_status = r.str(QProcessH::f_status.name).trimmed();
  o.f_DRV_add_amt = r.toInt(QProcessH::f_DRV_add_amt.name);
  // Two companies matter here: the restricted drivers come from the order's company at ComIndex,
  // the minimum balances below from the user's own at index 0.
  const TCom_Init_Val orderCompany = App().ComInitVals.value(call.ComIndex);
  o.f_ban_drv_list = orderCompany.f_ban_drv_list;
  choice.restrictedComs = orderCompany.f_ban_drv_list;
  const TCom_Init_Val own = App().ComInitVals.value(0);
  choice.ownMinBalance = own.f_drv_limit_owner;
  choice.otherMinBalance = own.f_drv_limit;
  choice.drvNo = row.drvNo;
  choice.user = App().CurUser;
  choice.companies = App().companyScope();
  TDriver_Info driver;
  QString message;
  if (!ChooseFrameDriver(ctx_.db, MsgSenderLib(), choice, r, driver, message)) {
    // A refusal may come without a message; the name and the open list then stay as they are.
    if (!message.isEmpty()) ShowInfo(message, QString(), ctx_.area);
    return;
  }
  emit recordChanged();
  Edit1->setText(driver.f_user_nm.trimmed());
  pan_DRV_Direct->hide();
  emit fieldFocusRequested(FrameField::DriverSaveButton);
}

void OrderDispatchController::showDriverName() {
  const OrderRecord &r = session().order;
  // The ID decides, not the name: a name left in the record without an ID is shown as empty.
  Edit1->setText(r.str(QProcessH::f_per_ID.name).isEmpty() ? QString() : r.str(QProcessH::f_drv_nm.name).trimmed());
}

// Empties the display only; the record keeps its name, and showDriverName() brings it back.
void OrderDispatchController::clearDriverName() { Edit1->clear(); }

void OrderDispatchController::clearDriverId() { DBEdit6->clear(); }

// ---------------------------------------------------------------- hand-overs

void OrderDispatchController::openTransfer() {
  // Expects an open row. The partner list opens for the area code of the order's start.
  BuildCustomerSearchKeys(session().order);
  pan_Direct_com->setConnection(&ctx_.db);
  placeOverFrame(pan_Direct_com);
  pan_Direct_com->openForArea(session().order.str(QProcessH::f_s_dong_cd.name).trimmed());
}

void OrderDispatchController::XiButton25Click(const TransferPartner &partner) {
  if (!session().RowOpen) return;
  const MemTable *init = App().DRAV2_m_DM1 ? &App().DRAV2_m_DM1->ClientDataSet_InitVal_0000 : nullptr;
  // The rate depends on the order's payment kind; without the data module it is 0.
  const int commission = init ? TransferCommission(*init, session().order.str(QProcessH::f_payment.name).trimmed()) : 0;
  const std::optional<ConsignFields> consign = TransferConsign(&partner, commission);
  if (!consign) return;
  // Stored before the signal, so that a listener finds the partner in the session. The signal's
  // false means a transfer, while the pass frame sends true.
  session().ConsignSnapshot = consign;
  emit handOverChosen(false);
}

void OrderDispatchController::openOrderPass() {
  BuildCustomerSearchKeys(session().order);
  // The pass frame stands in the card, over the amounts.
  QWidget *card = card_;
  // Made at the first use and kept. With no factory set, or one that returns nothing, the method
  // ends without opening anything.
  if (!OrderPass) {
    if (!OrderPassFrameFactory()) return;
    OrderPass = OrderPassFrameFactory()(card);
    if (!OrderPass) return;
    OrderPass->setConnection(&ctx_.db);
    // The chosen company goes into the consignment snapshot, which the save as "오더패스" writes.
    OrderPass->setPassChosen([this](const std::optional<ConsignFields> &consign) {
      // The snapshot has to be in place before handOverChosen(true) reaches its listeners.
      session().ConsignSnapshot = consign;
      emit panelsHideRequested();
      emit handOverChosen(true);
    });
  }
  QWidget *panel = OrderPass->panel();
  panel->move(149, 420);
  // Takes the card's width less 151, held between 300 and 520: a card of 600 gives 449, one of 400
  // gives 300, one of 800 gives 520.
  panel->resize(qBound(300, card->width() - 149 - 2, 520), panel->height());
  // A frame still open from an earlier call is hidden until the new inputs are in.
  panel->hide();
  const OrderRecord &r = session().order;
  OrderPassInputs in;
  in.mode = 1;
  in.startAreaCode = r.str(QProcessH::f_s_dong_cd.name).trimmed();
  in.arrivalAreaCode = r.str(QProcessH::f_e_dong_cd.name).trimmed();
  in.startPlace = r.str(QProcessH::f_s_pos.name).trimmed();
  in.arrivalPlace = r.str(QProcessH::f_e_pos.name).trimmed();
  in.car = r.str(QProcessH::f_car.name).trimmed();
  in.carCode = r.str(QProcessH::f_car_code.name).trimmed();
  OrderPass->setInputs(in);
  panel->raise();
  panel->show();
  // Takes no arguments, so setInputs() has to come before it.
  OrderPass->LoadPassTargets();
}

// ---------------------------------------------------------------- the cancel

void OrderDispatchController::XiButton_OCancelClick() {
  // Opens a panel and cancels nothing yet; the cancel itself starts from that panel's confirm
  // button.
  OrderSession &s = session();
  if (!s.RowOpen) return;
  // Orders of the listed companies go through the failure panel, which asks for a kind of failure
  // and an amount.
  if (IsCompanyListed(EntryEnv().deliveryFailureCompanies, SelectedComNo(),
                      s.order.str(QProcessH::f_icom_no.name).trimmed())) {
    ShowDeliveryFailurePanel();
    return;
  }
  std::array<QString, 10> captions;
  for (int i = 0; i < 10; ++i) captions[i] = FlatPanel8->cancel_R[i]->text();
  QList<QPair<QString, QString>> rows;
  // The rows come from code table 13. Without the data module the list stays empty, and
  // FillCancelReasons() has only the present captions to work on.
  if (MemTable *codes = App().DRAV2_m_DM1 ? App().DRAV2_m_DM1->CodeDataSet(13) : nullptr)
    for (int r = 0; r < codes->rowCount(); ++r)
      rows.append({codes->value(r, 0).toString(), codes->value(r, 1).toString()});
  FillCancelReasons(rows, captions);
  for (int i = 0; i < 10; ++i) FlatPanel8->cancel_R[i]->setText(captions[i]);
  FlatPanel8->move(111, 283);
  TDriver_Info driver;
  // A driver number of 0 skips the lookup, and the labels are then made from an empty
  // TDriver_Info.
  if (const int no = CancelPanelDriver(s.order)) LoadDriverInfo(ctx_.lookupDb(), no, driver);
  const QStringList labels = CancelDriverLabels(driver);
  for (int i = 0; i < 4; ++i) FlatPanel8->lbl[i]->setText(labels[i]);
  // The reason as the order holds it: its box ticked, its text in the reason edit.
  const QString code = s.order.str(QProcessH::f_cancel_cd.name).trimmed();
  // An empty or unknown code leaves all ten boxes unticked. setChecked() does not emit clicked, so
  // the record is not written here.
  for (int i = 0; i < 10; ++i) FlatPanel8->FlatCheckBox[i]->setChecked(code == CancelReasonCode(i));
  FlatPanel8->DBMemo1->setText(s.order.str(QProcessH::f_cancel_txt.name));
  // The order's virtual account stays bound while the panel is open: only a confirmed cancel lets
  // it go, so a panel closed without one leaves the deposit link of the order as it was.
  FlatPanel8->adjustSize();
  FlatPanel8->raise();
  FlatPanel8->show();
}

void OrderDispatchController::FlatCheckBox2MouseUp(int tag) {
  if (tag < 0 || tag > 9) return;
  // Makes the ten boxes act as one choice. Clicking the ticked box again ticks it anew, so a
  // choice can be changed but not removed.
  for (int i = 0; i < 10; ++i) FlatPanel8->FlatCheckBox[i]->setChecked(i == tag);
  if (session().RowOpen) session().order.setValue(QProcessH::f_cancel_cd.name, CancelReasonCode(tag));
}

void OrderDispatchController::XiButton5Click() {
  // The confirmed cancel, also called by XiButton11Click(). The steps that can still stop it,
  // reading the platform record and taking the notice number, stand before the first change.
  OrderSession &s = session();
  if (!s.RowOpen) return;
  OrderRecord &r = s.order;
  const int orderNo = r.toInt(QProcessH::f_no.name);
  // An order without a number has no stored row to cancel.
  if (orderNo < 1) return;
  // An order on the partner platform is cancelled there first; one the platform no longer lets go
  // is reported and cancelled here all the same, its driver taken off. A record that cannot be
  // read cancels nothing.
  QString kmOrderId;
  bool pickedUp = false, read = false;
  // The read flag tells a record that could not be read from one that does not exist; the returned
  // state alone is not relied on for that.
  const bool onPlatform = GetKmcOrderState(ctx_.db, orderNo, kmOrderId, pickedUp, &read) != kNoKmcRecord;
  if (!read) {
    ShowDbConnectFailure();
    return;
  }
  // The driver as the order has him, before his columns may go.
  const int driver = CancelledOrderDriver(r);
  int noticeNo = 0;
  // Comes before the platform cancel: a database that fails here stops everything while the
  // platform still has the order.
  if (!takeCancelNotice(driver, noticeNo)) return;
  if (onPlatform) {
    s.KmOrderId = kmOrderId;
    if (OpenOrderLib().OrderCancel(orderNo) == -400) ShowInfo(kPickerCancelRefusedText, QString(), ctx_.area);
  }
  // Changes the record in memory only; postCancel() writes it.
  ApplyConfirmedCancel(r, App().CurUser.f_user_nm, Clock::now().toString(QStringLiteral("hh:mm:ss")), s.TableKind);
  if (onPlatform) ClearCancelledDriver(r);
  postCancel(driver, noticeNo);
}

void OrderDispatchController::CancelOrderDirect() {
  // Cancels without the reason panel, so the reason code is fixed below. An order that already has
  // a number is first compared with the database.
  OrderSession &s = session();
  if (!s.RowOpen) return;
  OrderRecord &r = s.order;
  if (s.CallData.OrderNo > 0) {
    // The comparison uses the values from when the order was opened, because the working record
    // may have been edited since.
    const OrderRecord &opened = s.openedOrder;
    const OrderChange change =
        IsOrderChanged(ctx_.lookupDb(), s.CallData.OrderNo, opened.str(QProcessH::f_status.name).trimmed(),
                       opened.str(QProcessH::f_last_time.name).trimmed(),
                       opened.str(QProcessH::f_last_date.name).trimmed(), false, s.TableKind);
    if (change == OrderChange::Unknown) {
      ShowDbConnectFailure();  // a database that does not answer is no change by another user
      return;
    }
    if (change == OrderChange::Changed) {
      ShowInfo(kOrderChangedText, QString(), ctx_.area);
      emit directCancelRefused();
      return;
    }
  }
  bool number = false;
  const int status = r.str(QProcessH::f_status.name).trimmed().toInt(&number);
  // A status that is not a number ends the cancel without a message.
  if (!number) return;
  // Only status 1 and 2 ask first; the others go straight on.
  if ((status == 1 || status == 2) && !AskYesCancel(kDispatchedCancelQuestion, QString(), ctx_.area)) return;
  const int driver = CancelledOrderDriver(r);
  int noticeNo = 0;
  if (!takeCancelNotice(driver, noticeNo)) return;
  ApplyConfirmedCancel(r, App().CurUser.f_user_nm, Clock::now().toString(QStringLiteral("hh:mm:ss")), s.TableKind);
  // Set after ApplyConfirmedCancel(), so that this code is the one posted, whatever that call
  // leaves in the column.
  r.setValue(QProcessH::f_cancel_cd.name, QStringLiteral("09"));
  r.setValue(QProcessH::f_insung_sync.name, -1);
  postCancel(driver, noticeNo);
}

bool OrderDispatchController::takeCancelNotice(int driver, int &noticeNo) {
  // The driver's cancel notice is stored with the cancelled row, under a number taken first; a
  // database that does not answer cancels nothing.
  noticeNo = 0;
  // Without a driver there is nobody to notify: the cancel goes on with number 0.
  if (driver <= 0) return true;
  // Starts as unreachable, so an outcome that is not filled in counts as a database that does not
  // answer.
  WriteOutcome numbered = WriteOutcome::Unreachable;
  noticeNo = TakeNoticeNumber(ctx_.db, &numbered);
  // Only an unreachable database stops the cancel. Any other failure returns true with a number
  // below 1, and postCancel() then cancels without the notice and reports it.
  if (noticeNo < 1 && numbered == WriteOutcome::Unreachable) {
    ShowDbConnectFailure();
    return false;
  }
  return true;
}

// Both cancel routes end here with the record already changed. It posts the row together with the
// driver's notice and runs the follow-up work only when the post succeeded.
void OrderDispatchController::postCancel(int driver, int noticeNo) {
  OrderSession &s = session();
  OrderRecord &r = s.order;
  // Written only while the row still carries the stamp it was opened with, and stamped anew.
  StampOrderNow(r);
  PostInput post = s.stampedPost();
  post.attempts = kDispatchedPostAttempts;
  // Remembered for the end: a driver was on the order but no number could be had for his notice.
  const bool noticeLeftOut = driver > 0 && noticeNo < 1;
  if (noticeNo > 0) {
    const BoundSql notice =
        DriverNoticeInsert(NoticeToDriver(driver, QStringLiteral("오더 취소 공지->기사"), CancelNoticeText(r),
                                          App().CurUser, App().ComInfoList.value(0)),
                           noticeNo);
    // The notice is captured by value, so the lambda does not depend on this block's local
    // variable.
    post.alongside = [notice](const OrderRecord &) { return QList<BoundSql>{notice}; };
  }
  QString refusal;
  PostResult posted = PostResult::Unreachable;
  // A false return means no result to judge: the method ends with no message and no signal.
  if (!ctx_.posts.post(r, post, &refusal, posted)) return;
  // Each failure gets its own text, and a refusal adds the database's words. All of them emit
  // cancelFailed() and skip FinishOrderSave(), so the follow-up work is not done for a row that
  // was not written.
  if (posted != PostResult::Posted) {
    // A database that does not answer, or fails every post, is no change by another user.
    if (posted == PostResult::Unreachable || posted == PostResult::Exhausted)
      ShowDbConnectFailure();
    else if (posted == PostResult::Refused)
      ShowError(ErrorMessage(7, false) + QStringLiteral("\r\r") + refusal.trimmed());
    else
      ShowInfo(kPostFailedText);
    emit cancelFailed();
    return;
  }
  // The lock, the account (freed now that the order has none), the history and the board.
  AfterSaveLinks links{ctx_.db, ctx_.db2, ctx_.lookupDb(), App().CurUser, {}, {}};
  links.codes = App().CodeArrays;
  links.ownCompany = App().ComInfoList.value(0);
  FinishOrderSave(s, QStringLiteral("04"), links);
  if (noticeLeftOut) ShowInfo(kCancelNoticeFailedText);  // the order stays cancelled
  emit closeRequested();
}

// ---------------------------------------------------------------- the delivery failure

void OrderDispatchController::ShowDeliveryFailurePanel() {
  if (!session().RowOpen) return;
  placeInside(FlatPanel86, ctx_.area, 260, 500);
  FlatPanel86->raise();
  FlatPanel86->show();
  FlatPanel86->edAmt->setValue(int(session().order.toInt64(QProcessH::f_cust_tot_amt.name)));
  // setChecked() does not emit clicked, so chooseFailure() is called by hand to bring the amount,
  // the box and the phrases in line.
  FlatPanel86->rbWon9900->setChecked(true);
  chooseFailure(FailureChoice::CustomerAbsent);
}

FailureChoice OrderDispatchController::failureChoice() const {
  const DeliveryFailurePanel &p = *FlatPanel86;
  if (p.rbWon9902->isChecked()) return FailureChoice::OrdererCancel;
  if (p.rbWon9901->isChecked()) return FailureChoice::DispatchFailed;
  if (p.rbWon9903->isChecked()) return FailureChoice::OtherCancel;
  // The first choice is also the answer when no button is checked.
  return FailureChoice::CustomerAbsent;
}

// Each choice works out the amount again from the order's total, so an amount typed before is
// overwritten.
void OrderDispatchController::chooseFailure(FailureChoice choice) {
  if (!session().RowOpen) return;
  DeliveryFailurePanel &p = *FlatPanel86;
  const FailureChoiceView v =
      DeliveryFailureChoiceView(choice, session().order.toInt64(QProcessH::f_cust_tot_amt.name));
  p.edAmt->setValue(int(v.amount));
  p.cbReturnCancel->setChecked(v.roundTicked);
  p.cbReturnCancel->setEnabled(v.roundEnabled);
  for (QPushButton *b : {p.btnBigoEx1, p.btnBigoEx2}) b->setEnabled(v.phrasesEnabled);
  p.btnBigoEx1->setText(v.phrase1);
  p.btnBigoEx2->setText(v.phrase2);
}

void OrderDispatchController::cbReturnCancelClick(bool ticked) {
  if (!session().RowOpen) return;
  // Reckoned from the order's total and not from the shown amount, so ticking the box repeatedly
  // does not add up.
  FlatPanel86->edAmt->setValue(int(RoundTripAmount(ticked, session().order.toInt64(QProcessH::f_cust_tot_amt.name))));
}

// Collects the panel's entries and checks them before the record is touched; a missing reason or a
// declined question leaves the order unchanged.
void OrderDispatchController::XiButton11Click() {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  DeliveryFailurePanel &p = *FlatPanel86;
  FailureConfirm in;
  in.choice = failureChoice();
  in.memo = p.mmWonCancel->toPlainText().trimmed();
  in.amount = p.edAmt->value();
  in.roundTrip = p.cbReturnCancel->isChecked();
  if (FailureReasonMissing(in)) {
    ShowInfo(kFailureReasonMissingText, QString(), ctx_.area);
    return;
  }
  // Only the orderer's cancel asks about the amount, with No as the default answer.
  if (in.choice == FailureChoice::OrdererCancel &&
      Prompts().ask(PromptKind::YesNoDefaultNo, FailureAmountQuestion(in.amount), QStringLiteral("금액확인"),
                    ctx_.area) != PromptAnswer::Yes)
    return;
  // Cut to the length of the cancel text column before it goes into the record.
  in.memo = FitText(in.memo, s.ColumnLimits.of(QProcessH::f_cancel_txt.name));
  // ApplyDeliveryFailure() writes the choice into the record and says how to go on: either through
  // the normal confirmed cancel, or with a charge and the signals below.
  if (ApplyDeliveryFailure(s.order, in) == FailureStep::Cancel) {
    XiButton5Click();
    return;
  }
  // Charged as a round trip: the totals again, and the dispatched order saved with it; a new order
  // keeps the change for its save.
  emit totalsRequested(0);
  emit recordChanged();
  emit chargedFailureSaveRequested();
}

void OrderDispatchController::hidePanels() {
  // Pointers are tested because this may be called before all the panels are built.
  for (QWidget *x : QWidgetList{FlatPanel8, FlatPanel86, pan_DRV_Direct, pan_Direct_com})
    if (x) x->hide();
  // The pass frame exists only after openOrderPass() has made it.
  if (OrderPass) OrderPass->panel()->hide();
}

}  // namespace drav
