#include "orderentry/order_save_controller.h"

#include "core/app_context.h"
#include "core/company/share_agreement.h"
#include "core/data/dm1.h"
#include "core/db/outage.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/orders/order_changed.h"
#include "core/orders/order_lock.h"
#include "core/orders/order_numbers.h"
#include "core/services/services.h"
#include "core/system/run_time_libraries.h"
#include "core/types/records.h"
#include "core/ui/prompt.h"
#include "orderentry/logic/dispatched_save.h"
#include "orderentry/logic/order_after_save.h"
#include "orderentry/logic/order_conveniences.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_history_text.h"
#include "orderentry/logic/order_row_rules.h"
#include "orderentry/logic/order_share.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_confirm_dialog.h"
#include "orderentry/order_post_worker.h"
#include "platform/geocoding.h"
#include "shell/logic/board/board_settings.h"
#include "shell/logic/shell_context.h"
#include "shell/startup.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace drav {

namespace {

bool Listed(const QStringList &companies, const QString &a, const QString &b) {
  return (!a.isEmpty() && companies.contains(a)) || (!b.isEmpty() && companies.contains(b));
}

// "신규전환" turns into "해외발송" for a company that sends documents abroad.
bool SendsAbroad() {
  const TCom_Info own = App().ComInfoList.isEmpty() ? TCom_Info() : App().ComInfoList[0];
  return own.MunseoSubal || own.f_MunseoSubal_cd.trimmed() == QLatin1String("50");
}

}  // namespace

OrderSaveController::OrderSaveController(const OrderFrameContext &ctx, const OrderSaveFormSource &form, QObject *parent)
    : OrderFrameController(ctx, parent), form_(form) {}

void OrderSaveController::buildBars(QBoxLayout *card, QWidget *parent) {
  // The bottom bars: of an order without a driver, and of one with a driver.
  FlatPanel30 = new OrderActionBar(parent);
  card->addWidget(FlatPanel30);
  FlatPanel6 = new DriverActionBar(parent);
  card->addWidget(FlatPanel6);
  FlatPanel6->hide();

  for (QPushButton *b : {FlatPanel30->XiButton_Close, FlatPanel6->XiButton_CloseD})
    connect(b, &QPushButton::clicked, this, &OrderSaveController::XiButton_CloseClick);
  // The save buttons; "오더패스" and "연계" save from their own panels.
  for (QPushButton *b : {FlatPanel30->XiButton_Save, FlatPanel30->XiButton_WJasa, FlatPanel30->XiButton_WGrp,
                         FlatPanel30->XiButton_WAll, FlatPanel30->XiButton_WAllNone, FlatPanel30->XiButton_WSGrp})
    connect(b, &QPushButton::clicked, this, [this, b] { XiButton_SaveClick(b); });
  for (QPushButton *b : {FlatPanel30->XiButton_New, FlatPanel6->XiButton_NewD})
    connect(b, &QPushButton::clicked, this, [this, b] { emit convertToNewRequested(b->property("tag").toInt()); });
  connect(FlatPanel6->XiButton_SaveD, &QPushButton::clicked, this, [this] { XiButton_SaveDClick(); });
  connect(FlatPanel6->FlatButton24, &QPushButton::clicked, this, &OrderSaveController::FlatButton24Click);
  connect(FlatPanel6->XiButton_OCancel, &QPushButton::clicked, this, &OrderSaveController::cancelClicked);
  for (QPushButton *b : {FlatPanel30->XiButton_Cancel, FlatPanel6->XiButton_CancelD})
    connect(b, &QPushButton::clicked, this, &OrderSaveController::directCancelClicked);
  for (QPushButton *b : {FlatPanel30->btnInsungSync, FlatPanel6->btnInsungSync2})
    connect(b, &QPushButton::clicked, this, &OrderSaveController::btnInsungSyncClick);
  connect(FlatPanel6->btnCall_DrvTel, &QPushButton::clicked, this, &OrderSaveController::btnCall_DrvTelClick);
  // The hand-overs check the order as the save does before their panels open.
  connect(FlatPanel30->XiButton_OTrans, &QPushButton::clicked, this, [this] {
    if (!session().RowOpen) return;
    emit panelsHideRequested();
    if (checkOrderForHandOver()) emit transferRequested();
  });
  connect(FlatPanel30->XiButton_OPass, &QPushButton::clicked, this, [this] {
    if (!session().RowOpen) return;
    emit panelsHideRequested();
    if (checkOrderForHandOver()) emit passRequested();
  });
}

// ---------------------------------------------------------------- the save

// The save buttons stay disabled once the order was changed elsewhere.
void OrderSaveController::lockSaveButtons() {
  for (QPushButton *b : {FlatPanel30->XiButton_Save, FlatPanel30->XiButton_WJasa, FlatPanel30->XiButton_WAll,
                         FlatPanel30->XiButton_WAllNone, FlatPanel30->XiButton_WSGrp, FlatPanel30->XiButton_OPass,
                         FlatPanel30->XiButton_OTrans})
    b->setEnabled(false);
}

// The edit a stopped save puts the caret in, in the layout shown.
void OrderSaveController::focusStopped(SaveFocus focus) {
  switch (focus) {
    case SaveFocus::CustomerName: emit fieldFocusRequested(FrameField::OrdererName); break;
    case SaveFocus::StartDriverText: emit fieldFocusRequested(FrameField::StartArea); break;
    case SaveFocus::ArrivalDriverText: emit fieldFocusRequested(FrameField::ArrivalArea); break;
    case SaveFocus::Total: emit fieldFocusRequested(FrameField::Total); break;
    case SaveFocus::ReservationDate: emit fieldFocusRequested(FrameField::ReservationDate); break;
    case SaveFocus::None: break;
  }
}

void OrderSaveController::XiButton_SaveClick(QPushButton *sender) {
  OrderSession &s = session();
  if (!s.RowOpen || !sender) return;
  const std::optional<SaveSender> kind = SaveSenderOf(sender->objectName());
  if (!kind) return;
  TCallData &call = s.CallData;
  OrderRecord &r = s.order;
  const QString selected = SelectedComNo();
  const QString orderCom = r.str(QProcessH::f_icom_no.name).trimmed();
  const OrderSaveForm form = form_.saveForm();

  OrderSaveInput in;
  in.sender = *kind;
  in.partnerLocked = s.PartnerLocked;
  in.requestReasonMissing = Listed(EntryEnv().requestReasonCompanies, selected, orderCom) && form.requestReasonShown &&
                            form.requestReason.trimmed().isEmpty();
  in.regionalPricing = Listed(EntryEnv().distance.RegionalPricingCompanies, selected, orderCom);
  in.loadedReserved = s.openedOrder.str(QProcessH::f_reserve.name).trimmed() == QLatin1String("01");
  in.finishSms = form.notices.finishSms;
  in.dispatchSms = form.notices.dispatchSms;
  in.pickupSms = form.notices.pickupSms;
  in.cardTerminal = form.notices.cardTerminal;
  in.pastOrder = form.pastOrder;
  in.pastDate = form.pastDate;
  in.pastTime = form.pastTime;
  in.tableKind = s.TableKind;
  in.comNo = call.ComNo.str();
  in.comsNo = call.ComsNo.str();
  in.companySettings = App().ComInitVals.value(call.ComIndex);
  in.minGroup = Shell().CurBoardSettings.all2GrpMin;
  in.minSmallGroup = Shell().CurBoardSettings.jasa2AllMin;
  in.minOwn = Shell().CurBoardSettings.jasa2SgMin;
  // The association's settings row, read with the reference data.
  if (App().DRAV2_m_DM1 && App().DRAV2_m_DM1->ClientDataSet_InitVal_0000.rowCount() > 0)
    in.delayControl =
        App().DRAV2_m_DM1->ClientDataSet_InitVal_0000.text(0, QInitVal::f_drv_delay_controlYN.name).trimmed() ==
        QLatin1String("01");
  in.consign = s.ConsignSnapshot;
  if (call.OrderNo == 0) {
    const QPair<QString, QString> key(orderCom, r.str(QProcessH::f_cust_group_cd.name).trimmed());
    in.fileNumberNote = EntryEnv().fileNumberGroups.contains(key);
    in.fileNumber = form.fileNumber;
    in.goodsKinds = form.goodsKinds;
  }
  in.confirmOrderData = [this] { return CheckOrderData(); };
  const QString loadedStatus = s.openedOrder.str(QProcessH::f_status.name).trimmed();
  const QString loadedTime = s.openedOrder.str(QProcessH::f_last_time.name).trimmed();
  const QString loadedDate = s.openedOrder.str(QProcessH::f_last_date.name).trimmed();
  const int tableKind = s.TableKind;
  in.orderChanged = [this, &r, loadedStatus, loadedTime, loadedDate, tableKind] {
    return IsOrderChanged(ctx_.lookupDb(), r.toInt(QProcessH::f_no.name), loadedStatus, loadedTime, loadedDate, false,
                          tableKind);
  };
  // A new order holding the numbers of a save that got no answer is no opened order: nobody else
  // can have changed it.
  if (call.OrderNo == 0) in.orderChanged = nullptr;
  in.recalcTotals = [this] { emit totalsRequested(0); };

  QWidget *bar = FlatPanel30->Panel1;
  const SaveCheck check = PrepareOrderSave(ctx_.lookupDb(), r, in);
  if (!check.ok) {
    bar->setEnabled(true);
    if (check.unreachable) ShowDbConnectFailure();  // the order could not be read: no change known
    if (check.lockSaveButtons) lockSaveButtons();
    emit recordChanged();
    focusStopped(check.focus);
    return;
  }
  bar->setEnabled(false);

  PostInput post;
  post.comNo = in.comNo;
  post.comsNo = in.comsNo;
  post.tableKind = tableKind;
  post.pastOrder = in.pastOrder;
  post.pastDate = in.pastDate;
  post.pastTime = in.pastTime;
  post.callCountShown = form.callCountShown;
  post.realCostKind = form.amounts.realCostKind;
  post.notCostKind = form.amounts.notCostKind;
  post.loadedDate = loadedDate;
  post.loadedTime = loadedTime;
  post.heldNumbers = call.OrderNo == 0 && r.toInt(QProcessH::f_no.name) > 0;
  // A share the partner platform takes part in stores the order's platform record with the row.
  int shareKind = 0;
  if (*kind == SaveSender::WAllNone || *kind == SaveSender::WSGrp) {
    bool read = false;
    shareKind = GetCompanyShareKind(ctx_.db, orderCom, &read);
    if (!read) {
      ShowDbConnectFailure();  // nothing saved
      bar->setEnabled(true);
      emit recordChanged();
      return;
    }
    const SaveSender sentBy = *kind;
    if (shareKind > 0)
      post.alongside = [sentBy, shareKind](const OrderRecord &o) {
        return PartnerRecordStatements(sentBy, shareKind, o.toInt(QProcessH::f_no.name));
      };
  }
  ADOQuery_A1BeforePost();
  QString refusal;
  PostResult posted = PostResult::Unreachable;
  QList<qint64> unanswered;
  if (!ctx_.posts.post(r, post, &refusal, posted, &unanswered)) return;
  if (posted == PostResult::Refused) {
    // The database refused the order (a value too long, a check): said once with its reason; the
    // edits stay and the operator may correct them and save again.
    ShowError(ErrorMessage(7, false) + QStringLiteral("\r\r") + refusal.trimmed());
    bar->setEnabled(true);
    emit recordChanged();
    return;
  }
  if (posted != PostResult::Posted) {
    if (posted == PostResult::Unreachable) {
      ShowDbConnectFailure();  // the database does not answer: nobody else changed anything
      if (call.OrderNo == 0) {
        // A new order that may be stored under the numbers it holds is looked up as soon as the
        // database answers again; one without numbers was not stored. Either way "접수" may be
        // pressed again, which stores it once.
        if (r.toInt(QProcessH::f_no.name) > 0)
          awaitHeldOrder(HeldSave{*kind, check.savedStatus, shareKind, unanswered, 0});
        bar->setEnabled(true);
        emit recordChanged();
        return;
      }
    } else {
      ShowInfo(posted == PostResult::Changed ? kOrderChangedText : kPostFailedText);
    }
    lockSaveButtons();
    bar->setEnabled(true);
    emit recordChanged();
    return;
  }
  held_.reset();
  finishSavedOrder(*kind, check.savedStatus, shareKind);
}

void OrderSaveController::finishSavedOrder(SaveSender sender, const QString &savedStatus, int shareKind) {
  // The order is stored: the operator is done with the window. It leaves the screen now; the steps
  // below still run in their order with the window (hidden) and its session, then it closes.
  emit hideRequested();
  // The partner platform, the lock, the virtual account, the card payment, the history and the
  // board.
  AfterSaveLinks links{ctx_.db, ctx_.db2, ctx_.lookupDb(), App().CurUser, {}, {}};
  links.codes = App().CodeArrays;
  links.ownCompany = App().ComInfoList.value(0);
  links.shareDriver = EntryEnv().sharePseudoDriver;
  links.partnerPosted = [this, sender, shareKind] {
    PostOrderToPartnerPlatform(OpenOrderLib(), session().order.toInt(QProcessH::f_no.name), sender, shareKind);
  };
  FinishOrderSave(session(), savedStatus, links);
  if (form_.saveForm().notices.additionalOrder) emit additionalOrderRequested();
  emit closeRequested();
}

void OrderSaveController::awaitHeldOrder(const HeldSave &held) {
  // An earlier save under the same numbers may still be carried out too: its sessions stay.
  QList<qint64> sessions = held_ ? held_->sessions : QList<qint64>();
  for (const qint64 s : held.sessions)
    if (!sessions.contains(s)) sessions << s;
  held_ = held;
  held_->sessions = sessions;
  if (!heldWatch_)
    // Queued: never inside the statement that found the database answering.
    heldWatch_ = connect(DatabaseAnsweringSignal(), &DbAnsweringSignal::answeringAgain, this,
                         &OrderSaveController::lookUpHeldOrder, Qt::QueuedConnection);
}

void OrderSaveController::lookUpHeldOrder() {
  if (!held_) return;
  OrderRecord &r = session().order;
  HeldOrder found = LookUpHeldOrder(ctx_.db, session().TableKind, r, held_->sessions);
  if (found == HeldOrder::Unknown) return;  // the next answer of the database tells
  if (found == HeldOrder::Pending) {
    // The order's statement may still be carried out: looked at again shortly. After the last look
    // the order counts as not stored; "접수" then stores it once under the numbers it holds.
    if (++held_->pendingLooks < kHeldOrderLooks) {
      if (!heldTimer_) {
        heldTimer_ = new QTimer(this);
        heldTimer_->setSingleShot(true);
        connect(heldTimer_, &QTimer::timeout, this, &OrderSaveController::lookUpHeldOrder);
      }
      heldTimer_->start(kHeldOrderLookMs);
      return;
    }
    found = HeldOrder::Absent;
  }
  if (heldTimer_) heldTimer_->stop();
  const HeldSave held = *held_;
  held_.reset();
  if (found == HeldOrder::Stored) {
    ShowInfo(kHeldOrderStoredText);
    finishSavedOrder(held.sender, held.savedStatus, held.shareKind);
    return;
  }
  if (found == HeldOrder::Other) {
    // The number is another order's: the next save takes fresh numbers.
    r.setValue(QProcessH::f_no.name, 0);
    r.setValue(QProcessH::f_today_no.name, 0);
  }
  ShowInfo(kHeldOrderAbsentText);
}

bool OrderSaveController::CheckOrderData() {
  if (!session().RowOpen) return false;
  if (GetCompanyShareKind(ctx_.lookupDb(), SelectedComNo().left(4)) == 0) return false;
  return ConfirmOrderProblems(OrderDataProblems(session().order, NaverGeoLib()), ctx_.area);
}

void OrderSaveController::ADOQuery_A1BeforePost() {
  if (!session().RowOpen) return;
  // The form as it stands now: the totals of the save's check may have set the surcharge kind.
  const OrderSaveForm form = form_.saveForm();
  ApplyBeforePostDefaults(session().order, {form.notices.arrivalSms, form.amounts.surchargeText, form.boxCountIndex});
}

bool OrderSaveController::checkOrderForHandOver() {
  OrderRecord &r = session().order;
  if (r.value(QProcessH::f_add_amt.name).isNull()) r.setValue(QProcessH::f_add_amt.name, 0);
  const OrderRecord &opened = session().openedOrder;
  const SaveCheck check = CheckOrderContents(ctx_.lookupDb(), r, [this, &r, &opened] {
    return IsOrderChanged(ctx_.lookupDb(), r.toInt(QProcessH::f_no.name),
                          opened.str(QProcessH::f_status.name).trimmed(),
                          opened.str(QProcessH::f_last_time.name).trimmed(),
                          opened.str(QProcessH::f_last_date.name).trimmed(), false, session().TableKind);
  });
  if (check.ok) return true;
  if (check.unreachable) ShowDbConnectFailure();  // the order could not be read: no change known
  if (check.lockSaveButtons) lockSaveButtons();
  focusStopped(check.focus);
  return false;
}

void OrderSaveController::saveHandOver(bool pass) {
  XiButton_SaveClick(pass ? FlatPanel30->XiButton_OPass : FlatPanel30->XiButton_OTrans);
}

// ---------------------------------------------------------------- the dispatched order

void OrderSaveController::XiButton_SaveDClick(bool keepCancelText) {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  OrderRecord &r = s.order;
  const QString selected = SelectedComNo();
  const QString orderCom = r.str(QProcessH::f_icom_no.name).trimmed();
  const OrderSaveForm form = form_.saveForm();
  if (IsCompanyListed(EntryEnv().requestReasonCompanies, selected, orderCom) && form.requestReasonShown &&
      form.requestReason.trimmed().isEmpty()) {
    ShowInfo(QStringLiteral("요청사유를 선택해 주세요"), QString(), ctx_.area);
    return;
  }
  QWidget *bar = FlatPanel6->Panel2;
  bar->setEnabled(false);
  const auto lockButtons = [this] {
    FlatPanel6->XiButton_OCancel->setEnabled(false);
    FlatPanel6->XiButton_SaveD->setEnabled(false);
  };
  // The notice ticks and the card terminal, as the other saves set them.
  const auto yn = [](bool on) { return on ? QStringLiteral("01") : QStringLiteral("00"); };
  r.setValue(QProcessH::F_SMS.name, yn(form.notices.finishSms));
  r.setValue(QProcessH::F_SMS_B.name, yn(form.notices.dispatchSms));
  r.setValue(QProcessH::F_SMS_P.name, yn(form.notices.pickupSms));
  r.setValue(QProcessH::f_card_drv_only.name, yn(form.notices.cardTerminal));
  RefreshOrderMethod(r);
  // The delivery-failure outcome keeps its text in the order's cancel text.
  const bool keepText = keepCancelText || IsCompanyListed(EntryEnv().deliveryFailureCompanies, selected, orderCom);

  PostInput post;
  const TCallData &call = s.CallData;
  post.comNo = call.ComNo.str();
  post.comsNo = call.ComsNo.str();
  post.tableKind = s.TableKind;
  post.callCountShown = form.callCountShown;
  post.realCostKind = form.amounts.realCostKind;
  post.notCostKind = form.amounts.notCostKind;
  if (r.toInt(QProcessH::f_today_no.name) < 1)
    r.setValue(QProcessH::f_today_no.name, GetTodayOrderNo(ctx_.lookupDb(), post.comNo, post.comsNo).toInt());

  AfterSaveLinks links{ctx_.db, ctx_.db2, ctx_.lookupDb(), App().CurUser, {}, {}};
  links.codes = App().CodeArrays;
  links.ownCompany = App().ComInfoList.value(0);
  // The row is posted on the save worker while the window waits.
  links.post = [this](OrderRecord &order, const PostInput &in, QString *refusal) -> std::optional<PostResult> {
    PostResult posted = PostResult::Unreachable;
    if (!ctx_.posts.post(order, in, refusal, posted)) return std::nullopt;
    return posted;
  };
  // A partner-locked order: the order link is told of the change.
  if (s.PartnerLocked)
    links.partnerPosted = [this] { OpenOrderLib().OrderModify(session().order.toInt(QProcessH::f_no.name)); };
  const DispatchedSaveOutcome out = SaveDispatchedOrder(s, post, links, keepText);
  if (out.gone) return;
  if (!out.saved) {
    if (out.unreachable)
      ShowDbConnectFailure();  // the database does not answer: nobody else changed anything
    else if (!out.message.isEmpty())
      ShowInfo(out.message, QString(), ctx_.area);
    if (out.lockButtons) lockButtons();
    bar->setEnabled(true);
    emit recordChanged();
    if (out.focusTotal) emit fieldFocusRequested(FrameField::Total);
    return;
  }
  // Saved: what failed after the save (the driver's notice) is said before the window closes.
  if (!out.message.isEmpty()) ShowInfo(out.message, QString(), ctx_.area);
  if (form_.saveForm().notices.additionalOrder) emit additionalOrderRequested();
  emit closeRequested();
}

void OrderSaveController::FlatButton24Click() {
  if (!session().RowOpen) return;
  if (!AskYesCancel(
          QStringLiteral("이미 운행기사가 정해진 오더입니다.\r\r변경전 기사와의 합의 여부를 꼭 확인 하십시요.")))
    return;
  OrderRecord &r = session().order;
  for (const char *c : {"f_per_no", "f_e_per_set", "f_drv_nm", "f_drv_telnum", "f_per_ID", "f_drv_ID"})
    r.setValue(QLatin1String(c), QString());
  for (const char *c : {"f_drv_no", "f_e_per_no"}) r.setValue(QLatin1String(c), QVariant());
  r.setValue(QProcessH::f_e_per_no_charge.name, QStringLiteral("0"));
  emit driverCleared();
  QWidget *name = FlatPanel6->pan_DRV_name_disp;
  name->setGeometry(name->x(), 10, name->width(), 27);
  FlatPanel6->lbDrv_Tel->hide();
  FlatPanel6->btnCall_DrvTel->hide();
}

void OrderSaveController::btnCall_DrvTelClick() {
  const QString number = DialledDriverNumber(FlatPanel6->lbDrv_Tel->text());
  if (Telephone *phone = Services().telephone) phone->MakeCall(number);
}

void OrderSaveController::XiButton_CloseClick() {
  OrderSession &s = session();
  if (s.RowOpen && s.order.toInt(QProcessH::f_no.name) > 0) {
    UnlockOrderOpen(ctx_.lookupDb(), s.order.toInt(QProcessH::f_no.name), App().CurUser.ComNo.str(),
                    App().CurUser.ComsNo.str(), App().CurUser.f_user_ID);
    s.LockReleased = true;
  }
  emit closeRequested();
}

// ---------------------------------------------------------------- the partner network's share

void OrderSaveController::ShowInsungState(bool existingOrder) {
  const OrderRecord &r = session().order;
  const bool listed =
      IsCompanyListed(EntryEnv().directCancelCompanies, SelectedComNo(), r.str(QProcessH::f_icom_no.name).trimmed());
  const ShareBarLayout l = InsungBarLayout(existingOrder, r.toInt(QProcessH::f_insung_sync.name), listed);
  // The bars' layouts size the panels and buttons for the font in use, so the designed pixel widths
  // are not forced: forced, the captions ran under "닫기".
  OrderActionBar &accept = *FlatPanel30;
  accept.btnInsungSync->setVisible(l.releaseShown);
  accept.XiButton_Cancel->setVisible(l.cancelShown);
  DriverActionBar &driver = *FlatPanel6;
  driver.btnInsungSync2->setVisible(l.releaseShown);
  driver.XiButton_CancelD->setVisible(l.cancelShown);
}

void OrderSaveController::btnInsungSyncClick() {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  OrderRecord &r = s.order;
  const int orderNo = r.toInt(QProcessH::f_no.name);
  if (orderNo < 1) return;
  // The release goes through the save's guarded update: written only while the row still carries
  // the stamp it was opened with, and stamped anew.
  const OrderRecord before = r;
  r.setValue(QProcessH::f_insung_sync.name, -1);
  StampOrderNow(r);
  PostInput post = s.stampedPost();
  QString refusal;
  PostResult posted = PostResult::Unreachable;
  if (!ctx_.posts.post(r, post, &refusal, posted)) return;
  if (posted != PostResult::Posted) {
    // Nothing released: the row keeps its share, the window stays for the operator to reopen it.
    for (const char *c : {"f_insung_sync", "f_last_date", "f_last_time"})
      r.setValue(QLatin1String(c), before.value(QLatin1String(c)));
    if (posted == PostResult::Unreachable)
      ShowDbConnectFailure();
    else if (posted == PostResult::Refused)
      ShowError(ErrorMessage(7, false) + QStringLiteral("\r\r") + refusal.trimmed());
    else
      ErrorMessage(7, true);
    return;
  }
  r.setModified(false);
  OrderHistoryInput history;
  history.tableKind = s.TableKind;
  history.text = QStringLiteral("인성해제 버튼 클릭");
  history.user = App().CurUser;
  history.codes = App().CodeArrays;
  history.ownDocumentDispatch = App().ComInfoList.value(0).MunseoSubal;
  WriteOrderHistory(ctx_.db, ctx_.db2, s.openedOrder, r, history);
  if (OrderBoardSink *board = Services().orderBoard) board->ShareReleased(orderNo);
  XiButton_CloseClick();
}

// ---------------------------------------------------------------- what the loading shows here

void OrderSaveController::beginLoad(bool shareClass) {
  for (QWidget *n : QWidgetList{FlatPanel30->Panel1, FlatPanel6->Panel2}) n->setEnabled(true);
  if (shareClass) {
    FlatPanel30->XiButton_WAll->setText(QStringLiteral("미렐공유"));
    FlatPanel30->XiButton_WAllNone->setText(QStringLiteral("픽커공유"));
  }
}

void OrderSaveController::showNewOrder(const TCom_Info &com, const TCom_Init_Val &init, bool shareClass) {
  OrderActionBar &bar = *FlatPanel30;
  const bool overseas = SendsAbroad();
  bar.XiButton_New->setText(overseas ? QStringLiteral("해외발송") : QStringLiteral("신규전환"));
  bar.XiButton_New->setProperty("tag", overseas ? 1 : 0);
  bar.XiButton_New->setVisible(overseas);
  // The save buttons follow the company's sharing permissions.
  bar.XiButton_Save->setEnabled(true);
  bar.XiButton_WJasa->setEnabled(com.JasaYN);
  bar.XiButton_WAll->setEnabled(init.SharePermitYN);
  bar.XiButton_WAllNone->setEnabled(init.SharePermitYN && shareClass);
  bar.XiButton_WSGrp->setEnabled(!bar.XiButton_WSGrp->isHidden() && shareClass);
  bar.XiButton_OPass->setEnabled(true);
  bar.XiButton_OTrans->setEnabled(true);
}

void OrderSaveController::showOpenedOrder(bool archive) {
  // The driver's phone hidden until the order shows one; the archive read only.
  FlatPanel6->lbDrv_Tel->hide();
  FlatPanel6->btnCall_DrvTel->hide();
  FlatPanel30->Panel1->setEnabled(!archive);
  FlatPanel6->Panel2->setEnabled(!archive);
  const bool overseas = SendsAbroad();
  auto *btnNew = FlatPanel30->XiButton_New;
  btnNew->setText(overseas ? QStringLiteral("해외발송") : QStringLiteral("신규전환"));
  btnNew->setProperty("tag", overseas ? 1 : 0);
  btnNew->setVisible(overseas);
}

void OrderSaveController::showOrderDriver() {
  const OrderRecord &r = session().order;
  if (r.str(QProcessH::f_drv_telnum.name).trimmed().size() > 10) {
    FlatPanel6->lbDrv_Tel->setText(QStringLiteral("외부기사 : ") + r.str(QProcessH::f_drv_telnum.name));
    FlatPanel6->lbDrv_Tel->show();
    FlatPanel6->btnCall_DrvTel->show();
  }
  FlatPanel6->pan_DRV_name_disp->setEnabled(true);
}

void OrderSaveController::showStatus(const QString &status) {
  // Taking the driver off is not for a finished order.
  FlatPanel6->FlatButton24->setEnabled(status != QLatin1String("03"));
}

void OrderSaveController::showBars(bool driverCall, bool newOrder, bool partnerAuto) {
  // The bottom bar of a driver's call or of an operator's.
  DriverActionBar &drv = *FlatPanel6;
  if (!driverCall) {
    FlatPanel30->show();
    drv.hide();
    return;
  }
  const bool overseas = SendsAbroad();
  drv.XiButton_NewD->setText(overseas ? QStringLiteral("해외발송") : QStringLiteral("신규전환"));
  drv.XiButton_NewD->setProperty("tag", overseas ? 1 : 0);
  drv.show();
  FlatPanel30->hide();
  if (newOrder) {
    for (QWidget *n : QWidgetList{drv.pan_DRV_name_disp, drv.FlatButton24, drv.XiButton_OCancel, drv.XiButton_SaveD})
      n->setEnabled(false);
    drv.XiButton_NewD->setEnabled(drv.XiButton_NewD->property("tag").toInt() == 1);
  } else {
    for (QWidget *n : QWidgetList{drv.pan_DRV_name_disp, drv.FlatButton24, drv.XiButton_NewD, drv.XiButton_OCancel,
                                  drv.XiButton_SaveD})
      n->setEnabled(!partnerAuto || n == drv.pan_DRV_name_disp);
  }
}

void OrderSaveController::showPartnerLock(const QString &pickerPhone) {
  if (pickerPhone.trimmed().size() > 10) {
    FlatPanel6->lbDrv_Tel->setText(QStringLiteral("픽커기사 : ") + pickerPhone);
    FlatPanel6->lbDrv_Tel->show();
    FlatPanel6->btnCall_DrvTel->show();
  }
}

void OrderSaveController::showPartnerEdit() {
  // An order the partner platform holds is changed, not taken.
  FlatPanel30->XiButton_Save->setText(QStringLiteral("수정"));
  FlatPanel6->XiButton_SaveD->setText(QStringLiteral("수정"));
}

bool OrderSaveController::wsGrpShown() const { return !FlatPanel30->XiButton_WSGrp->isHidden(); }

void OrderSaveController::prepareCard() {
  FlatPanel6->setStyleSheet(QStringLiteral("background: rgb(239, 239, 239)"));
  FlatPanel30->setStyleSheet(QStringLiteral("background: rgb(239, 239, 239)"));
}

void OrderSaveController::setMasked(bool masked, bool picker) {
  FlatPanel6->pan_DRV_name_disp->setEnabled(!masked);
  for (QPushButton *n : {FlatPanel6->XiButton_OCancel, FlatPanel6->XiButton_SaveD, FlatPanel30->XiButton_Save,
                         FlatPanel30->XiButton_WJasa, FlatPanel30->XiButton_WAll, FlatPanel30->XiButton_OPass,
                         FlatPanel30->XiButton_OTrans})
    n->setVisible(!masked);
  FlatPanel30->XiButton_WAllNone->setVisible(picker);
  FlatPanel30->XiButton_WSGrp->setVisible(picker);
}

void OrderSaveController::lockAfterChangedCancel() {
  FlatPanel6->setEnabled(true);
  for (QPushButton *b : {FlatPanel6->XiButton_OCancel, FlatPanel6->XiButton_CancelD, FlatPanel6->XiButton_SaveD})
    b->setEnabled(false);
}

void OrderSaveController::lockAfterCancel() {
  FlatPanel6->XiButton_OCancel->setEnabled(false);
  FlatPanel6->XiButton_SaveD->setEnabled(false);
  FlatPanel30->setEnabled(true);
}

void OrderSaveController::focusField(FrameField field) {
  if (field == FrameField::SaveButton) {
    (FlatPanel30->isHidden() ? FlatPanel6->XiButton_SaveD : FlatPanel30->XiButton_Save)->setFocus();
  } else if (field == FrameField::DriverSaveButton) {
    QPushButton *saveD = FlatPanel6->XiButton_SaveD;
    QPushButton *jasa = FlatPanel30->XiButton_WJasa;
    if (FlatPanel6->isVisible() && saveD->isVisible() && saveD->isEnabled())
      saveD->setFocus();
    else if (FlatPanel30->isVisible() && jasa->isEnabled() && jasa->isVisible())
      jasa->setFocus();
  }
}

}  // namespace drav
