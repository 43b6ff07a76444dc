// The save buttons of the order-entry frame: the checks and state of the save, the posting with
// fresh numbers, then the lock, the history, the board and closing the window.
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/company/share_agreement.h"
#include "core/data/dm1.h"
#include "core/db/query.h"
#include "core/app_context.h"
#include "core/orders/order_changed.h"
#include "core/orders/order_lock.h"
#include "core/orders/order_numbers.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/prompt.h"
#include "orderentry/logic/order_after_save.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/order_frame.h"
#include "core/db/outage.h"
#include "orderentry/order_title_bar.h"
#include "orderentry/order_frame_panels.h"
#include "orderentry/logic/order_history_text.h"
#include "orderentry/logic/order_save.h"
#include "orderentry/order_window.h"
#include "shell/logic/board/board_settings.h"
#include "shell/startup.h"
#include "shell/logic/shell_context.h"
#include "ui/db_wait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace drav {

namespace {

bool Listed(const QStringList &companies, const QString &a, const QString &b) {
  return (!a.isEmpty() && companies.contains(a)) || (!b.isEmpty() && companies.contains(b));
}

}  // namespace

// The save buttons stay disabled once the order was changed elsewhere.
void Tframe_S2A1::lockSaveButtons() {
  for (QPushButton *b : {FlatPanel30->XiButton_Save, FlatPanel30->XiButton_WJasa, FlatPanel30->XiButton_WAll,
                         FlatPanel30->XiButton_WAllNone, FlatPanel30->XiButton_WSGrp, FlatPanel30->XiButton_OPass,
                         FlatPanel30->XiButton_OTrans})
    b->setEnabled(false);
}

// The edit a stopped save puts the caret in, in the layout shown.
QWidget *Tframe_S2A1::saveFocusWidget(SaveFocus focus) {
  const int layout = fullLayoutShown() ? 0 : 1;
  switch (focus) {
    case SaveFocus::CustomerName: return blockEdit(layout, 0, 0);
    case SaveFocus::StartDriverText: return blockEdit(layout, 1, 6);
    case SaveFocus::ArrivalDriverText: return blockEdit(layout, 2, 6);
    case SaveFocus::Total: return pan_amt_choice->DBEdit8;
    case SaveFocus::ReservationDate: return DBEdit_ResvDate;
    case SaveFocus::None: break;
  }
  return nullptr;
}

void Tframe_S2A1::XiButton_SaveClick(QPushButton *sender) {
  if (!session_.RowOpen || !Host || !sender) return;
  const std::optional<SaveSender> s = SaveSenderOf(sender->objectName());
  if (!s) return;
  TCallData &call = session_.CallData;
  OrderRecord &r = session_.order;
  QString selected;
  if (App().CurComIndex >= 0 && App().CurComIndex < App().ComInfoList.size()) selected = App().ComInfoList[App().CurComIndex].f_com_no.str();
  const QString orderCom = r.str(QStringLiteral("f_icom_no")).trimmed();

  OrderSaveInput in;
  in.sender = *s;
  in.partnerLocked = session_.PartnerLocked;
  if (auto *reason = DBComboBox1)
    in.requestReasonMissing = Listed(EntryEnv().requestReasonCompanies, selected, orderCom) && reason->isVisible() &&
                              reason->currentText().trimmed().isEmpty();
  in.regionalPricing = Listed(EntryEnv().distance.RegionalPricingCompanies, selected, orderCom);
  in.loadedReserved = session_.openedOrder.str(QStringLiteral("f_reserve")).trimmed() == QLatin1String("01");
  in.finishSms = chk_FiNiSH->isChecked();
  in.dispatchSms = chk_BAECHA->isChecked();
  in.pickupSms = chk_PICK->isChecked();
  in.cardTerminal = CheckBox_CardDrv->isChecked();
  in.pastOrder = FlatPanel44->CheckBox1->isChecked();
  in.pastDate = FlatPanel44->DateTimePicker1->date();
  in.pastTime = FlatPanel44->DateTimePicker2->time();
  in.tableKind = session_.TableKind;
  in.comNo = call.ComNo.str();
  in.comsNo = call.ComsNo.str();
  in.companySettings = App().ComInitVals.value(call.ComIndex);
  in.minGroup = Shell().CurBoardSettings.all2GrpMin;
  in.minSmallGroup = Shell().CurBoardSettings.jasa2AllMin;
  in.minOwn = Shell().CurBoardSettings.jasa2SgMin;
  // The association's settings row, read with the reference data.
  if (App().DRAV2_m_DM1 && App().DRAV2_m_DM1->ClientDataSet_InitVal_0000.rowCount() > 0)
    in.delayControl =
        App().DRAV2_m_DM1->ClientDataSet_InitVal_0000.text(0, QStringLiteral("f_drv_delay_controlYN")).trimmed() ==
        QLatin1String("01");
  in.consign = session_.ConsignSnapshot;
  if (call.OrderNo == 0) {
    const QPair<QString, QString> key(orderCom, r.str(QStringLiteral("f_cust_group_cd")).trimmed());
    in.fileNumberNote = EntryEnv().fileNumberGroups.contains(key);
    in.fileNumber = FlatPanel285->FlatEdit4->text();
    in.goodsKinds = FlatPanel285->chosenGoodsKinds();
  }
  in.confirmOrderData = [this] { return CheckOrderData(); };
  const QString loadedStatus = session_.openedOrder.str(QStringLiteral("f_status")).trimmed();
  const QString loadedTime = session_.openedOrder.str(QStringLiteral("f_last_time")).trimmed();
  const QString loadedDate = session_.openedOrder.str(QStringLiteral("f_last_date")).trimmed();
  const int tableKind = session_.TableKind;
  in.orderChanged = [this, &r, loadedStatus, loadedTime, loadedDate, tableKind] {
    return IsOrderChanged(lookupDb(), r.toInt(QStringLiteral("f_no")), loadedStatus, loadedTime, loadedDate, false,
                          tableKind);
  };
  // A new order holding the numbers of a save that got no answer is no opened order: nobody else
  // can have changed it.
  if (call.OrderNo == 0) in.orderChanged = nullptr;
  in.recalcTotals = [this] { CalcOrderTotals(0); };

  QWidget *bar = FlatPanel30->Panel1;
  const SaveCheck check = PrepareOrderSave(lookupDb(), r, in);
  if (!check.ok) {
    bar->setEnabled(true);
    if (check.unreachable) ShowDbConnectFailure();  // the order could not be read: no change known
    if (check.lockSaveButtons) lockSaveButtons();
    QWidget *focus = saveFocusWidget(check.focus);
    ShowRecord();
    if (focus) focus->setFocus();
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
  if (QWidget *count = FlatButton19) post.callCountShown = !count->isHidden();
  post.realCostKind = pan_amt_choice->btnRealCost->property("tag").toInt();
  post.notCostKind = pan_amt_choice->btnNotCost->property("tag").toInt();
  post.loadedDate = loadedDate;
  post.loadedTime = loadedTime;
  post.heldNumbers = call.OrderNo == 0 && r.toInt(QStringLiteral("f_no")) > 0;
  // A share the partner platform takes part in stores the order's platform record with the row.
  int shareKind = 0;
  if (*s == SaveSender::WAllNone || *s == SaveSender::WSGrp) {
    bool read = false;
    shareKind = GetCompanyShareKind(DRAVDB_Sub1, orderCom, &read);
    if (!read) {
      ShowDbConnectFailure();  // nothing saved
      bar->setEnabled(true);
      ShowRecord();
      return;
    }
    const SaveSender sender = *s;
    if (shareKind > 0)
      post.alongside = [sender, shareKind](const OrderRecord &o) {
        return PartnerRecordStatements(sender, shareKind, o.toInt(QStringLiteral("f_no")));
      };
  }
  ADOQuery_A1BeforePost();
  QString refusal;
  PostResult posted = PostResult::Unreachable;
  if (!postOrderAway(r, post, &refusal, posted)) return;
  if (posted == PostResult::Refused) {
    // The database refused the order (a value too long, a check): said once with its reason; the
    // edits stay and the operator may correct them and save again.
    ShowError(ErrorMessage(7, false) + QStringLiteral("\r\r") + refusal.trimmed());
    bar->setEnabled(true);
    ShowRecord();
    return;
  }
  if (posted != PostResult::Posted) {
    if (posted == PostResult::Unreachable) {
      ShowDbConnectFailure();  // the database does not answer: nobody else changed anything
      if (call.OrderNo == 0) {
        // A new order that may be stored under the numbers it holds is looked up as soon as the
        // database answers again; one without numbers was not stored. Either way "접수" may be
        // pressed again, which stores it once.
        if (r.toInt(QStringLiteral("f_no")) > 0) awaitHeldOrder(HeldSave{*s, check.savedStatus, shareKind});
        bar->setEnabled(true);
        ShowRecord();
        return;
      }
    } else {
      ShowInfo(posted == PostResult::Changed ? kOrderChangedText : kPostFailedText);
    }
    lockSaveButtons();
    bar->setEnabled(true);
    ShowRecord();
    return;
  }
  heldOrder_.reset();
  finishSavedOrder(*s, check.savedStatus, shareKind);
}

bool Tframe_S2A1::postOrderAway(OrderRecord &r, PostInput post, QString *refusal, PostResult &result) {
  if (!saveWorker_) saveWorker_ = std::make_unique<DbWorker>(QStringLiteral("OrderSave"));
  struct Posting {
    OrderRecord order;
    PostResult result = PostResult::Unreachable;
    QString refusal;
  };
  auto posting = std::make_shared<Posting>();
  posting->order = r;
  const QPointer<Tframe_S2A1> self(this);
  const bool stayed = WaitForDbWork(
      window(), *saveWorker_, {DbTarget::of(DRAVDB_Sub1), DbTarget::of(lookupDb())},
      [posting, post](const QList<DbConnection *> &connections) mutable {
        DbConnection &numbers = *connections.at(1);
        post.numbers.todayNo = [&numbers](const QString &com, const QString &coms) {
          return GetTodayOrderNo(numbers, com, coms);
        };
        post.numbers.nextNo = [&numbers] { return GetNextOrderNo(numbers); };
        post.numbers.nextTodayNoOfDate = [&numbers](const QString &com, const QString &coms, const QString &date) {
          return GetPastDayOrderNo(numbers, com, coms, date);
        };
        posting->result = PostOrder(*connections.at(0), posting->order, post, &posting->refusal);
      });
  if (!stayed || !self) return false;
  r = posting->order;
  result = posting->result;
  if (refusal) *refusal = posting->refusal;
  return true;
}

void Tframe_S2A1::finishSavedOrder(SaveSender sender, const QString &savedStatus, int shareKind) {
  // The partner platform, the lock, the virtual account, the card payment, the history and the
  // board.
  AfterSaveLinks links{DRAVDB_Sub1, DRAVDB2, lookupDb(), App().CurUser, {}, {}};
  links.codes = App().CodeArrays;
  links.ownCompany = App().ComInfoList.value(0);
  links.partnerPosted = [this, sender, shareKind] {
    PostOrderToPartnerPlatform(OpenOrderLib(), session_.order.toInt(QStringLiteral("f_no")), sender, shareKind);
  };
  FinishOrderSave(session_, savedStatus, links);
  auto *additional = CheckBox9;
  if (additional->isChecked() && additional->isEnabled()) Host->XiButton6Click(true);
  Host->close();
}

void Tframe_S2A1::awaitHeldOrder(const HeldSave &held) {
  heldOrder_ = held;
  if (!heldOrderWatch_)
    // Queued: never inside the statement that found the database answering.
    heldOrderWatch_ = connect(DatabaseAnsweringSignal(), &DbAnsweringSignal::answeringAgain, this,
                              &Tframe_S2A1::lookUpHeldOrder, Qt::QueuedConnection);
}

void Tframe_S2A1::lookUpHeldOrder() {
  if (!heldOrder_ || !Host) return;
  OrderRecord &r = session_.order;
  const HeldOrder found = LookUpHeldOrder(DRAVDB_Sub1, session_.TableKind, r);
  if (found == HeldOrder::Unknown) return;  // the next answer of the database tells
  const HeldSave held = *heldOrder_;
  heldOrder_.reset();
  if (found == HeldOrder::Stored) {
    ShowInfo(kHeldOrderStoredText);
    finishSavedOrder(held.sender, held.savedStatus, held.shareKind);
    return;
  }
  if (found == HeldOrder::Other) {
    // The number is another order's: the next save takes fresh numbers.
    r.setValue(QStringLiteral("f_no"), 0);
    r.setValue(QStringLiteral("f_today_no"), 0);
  }
  ShowInfo(kHeldOrderAbsentText);
}

}  // namespace drav
