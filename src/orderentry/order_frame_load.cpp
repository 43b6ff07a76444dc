// Loading an order into the frame (a new one from the call or a copy, an opened one with its lock)
// and what the window asks of the frame to lay it out.
#include "core/db/tables/order_tables.h"
#include "orderentry/order_amount_controller.h"
#include "orderentry/order_contact_controller.h"
#include "orderentry/order_dispatch_controller.h"
#include "orderentry/order_edits.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_frame_layout.h"
#include "orderentry/order_options_controller.h"
#include "orderentry/order_reservation_controller.h"
#include "orderentry/order_save_controller.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/company/company_env.h"
#include "core/company/share_agreement.h"
#include "core/data/dm.h"
#include "core/db/query.h"
#include "core/orders/order_lock.h"
#include "orderentry/logic/order_buttons.h"
#include "orderentry/logic/order_customer.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_open.h"
#include "orderentry/logic/order_side_panels.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/order_cancel_panel.h"
#include "orderentry/order_extra_panels.h"
#include "orderentry/order_frame_panels.h"
#include "orderentry/order_title_bar.h"
#include "orderentry/phone_list_controller.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>

namespace drav {

namespace {

bool yn01(const OrderRecord &r, const char *col) { return r.str(QLatin1String(col)).trimmed() == QLatin1String("01"); }

DbConnection &funcDb(DbConnection &fallback) { return App().DRAV2_m_DM ? App().DRAV2_m_DM->DRAVDB_Func : fallback; }

}  // namespace

// ---------------------------------------------------------------- LoadOrder

void Tframe_S2A1::loadCustomerRates(int custNo) {
  LoadCustomerRates(db.DRAVDB_Sub1, nullptr, custNo, session_.Rates, session_.CallData);
}

bool Tframe_S2A1::LoadOrder(int OrderNo, int TableKind) {
  TCallData &call = session_.CallData;

  // Whatever the order: the bars enabled, the sharing captions, and the lock of the order open so
  // far given back.
  session_.PartnerLocked = false;
  const bool shareClass = shareClassOfSelected() > 0;
  save_->beginLoad(shareClass);
  contacts_->setMapButtonsEnabled(true);
  if (!shareClass) amounts_->hidePartnerLine();
  ShowMasking(call);
  session_.TableKind = TableKind;
  if (session_.RowOpen && session_.order.toInt(QProcessH::f_no.name) > 0) {
    UnlockOrderOpen(funcDb(db.DRAVDB_Sub1), session_.order.toInt(QProcessH::f_no.name), App().CurUser.ComNo.str(),
                    App().CurUser.ComsNo.str(), App().CurUser.f_user_ID);
    session_.LockReleased = true;
  }
  session_.RowOpen = false;

  DbQuery probe(db.DRAVDB_Sub1, QStringLiteral("Tframe_S2A1.LoadOrder"));
  const QString table = ProcessTableName(TableKind, true, probe.dialect());
  bool result;
  if (OrderNo >= 1) {
    result = openExistingOrder(OrderNo, table, TableKind);
    if (!result) return false;
  } else {
    startNewOrder(table);
    result = session_.RowOpen;
  }
  finishLoad(OrderNo);
  return result;
}

void Tframe_S2A1::startNewOrder(const QString &table) {
  TCallData &call = session_.CallData;
  session_.NewOrderPending = true;
  const TCom_Info own = App().ComInfoList.isEmpty() ? TCom_Info() : App().ComInfoList[0];
  const bool hasCom = call.ComIndex >= 0 && call.ComIndex < App().ComInfoList.size();
  const TCom_Info com = hasCom ? App().ComInfoList[call.ComIndex] : TCom_Info();
  const TCom_Init_Val init = call.ComIndex >= 0 && call.ComIndex < App().ComInitVals.size()
                                 ? App().ComInitVals[call.ComIndex]
                                 : TCom_Init_Val();

  // Caption and the accepter shown.
  emit captionChanged(QStringLiteral("[신규접수]"));
  FlatPanel44->pan_ACPTR->setText(App().CurUser.f_user_nm);

  // The empty row of the order table gives the columns; the new order starts from the call, or as
  // a copy of the order the window was given.
  DbQuery q(db.DRAVDB_Sub1, QStringLiteral("Tframe_S2A1.LoadOrder"));
  if (q.exec(QStringLiteral("SELECT * FROM") + table + QStringLiteral("WHERE f_no = -1"))) {
    session_.ColumnLimits = ColumnTextLimits::fromRecord(q.record(), q.dialect());
    NewOrderContext ctx;
    ctx.call = call;
    ctx.com = com;
    ctx.own = own;
    ctx.init = init;
    ctx.defaultCarCode = Shell().IniOpts.DefaultCarCode;
    ctx.newOrderKind = Shell().IniOpts.NewORderGubun;
    ctx.now = Clock::now();
    session_.NewOrder = true;
    OrderRecord r;
    if (call.CopyMode && session_.copySource) {
      r = CopiedOrderRecord(q.fieldNames(), *session_.copySource, ctx);
      reservation_->showNewOrder(true);
      if (r.toInt(QProcessH::f_cust_no.name) > 0) loadCustomerRates(r.toInt(QProcessH::f_cust_no.name));
    } else {
      r = NewOrderRecord(q.fieldNames(), ctx);
      options_->showDefaultCar(r.str(QProcessH::f_car.name));
      session_.clearTexts();
    }
    RefreshOrderMethod(r);
    ApplyCompanyLimits(r, init);
    amounts_->showLoadedOrder(true);
    r.setModified(false);
    session_.order = r;
    session_.RowOpen = true;
  }

  // A new order has no barcode or consignment; the date pickers show today and the save buttons
  // follow the company's sharing permissions.
  FlatPanel44->pnlBarcode->hide();
  FlatPanel44->DateTimePicker1->setDate(Clock::today());
  auto *d2 = FlatPanel44->DateTimePicker2;
  d2->setTime(Clock::time());
  d2->hide();
  session_.ConsignSnapshot.reset();
  save_->showNewOrder(com, init, shareClassOfSelected() > 0);
  reservation_->showLimitCheck(false);
  save_->ShowInsungState(false);
}

bool Tframe_S2A1::openExistingOrder(int OrderNo, const QString &table, int TableKind) {
  TCallData &call = session_.CallData;
  // The driver's phone, caption, the archive (read only) and the "신규전환" button.
  const bool archive = TableKind == 2;
  save_->showOpenedOrder(archive);
  emit captionChanged(QStringLiteral("[오더정보]"));
  if (archive) contacts_->setMapButtonsEnabled(false);
  // The parts the button table may have disabled for the order shown before.
  options_->enableChoices();
  reservation_->enableChoices();
  for (QWidget *x : QWidgetList{contacts_->blockPanel(0, 0), contacts_->blockPanel(0, 1), contacts_->blockPanel(0, 2),
                                pan_opt_ord, pan_ext_choice, FlatPanel_comment, amounts_->pan_amt_choice,
                                FlatPanel44->XiButton21, FlatPanel44->XiButton6})
    x->setEnabled(true);
  ShowMasking(call);
  // The row, its lock and what the session keeps of the order as opened.
  OpenOrderInput open;
  open.orderNo = OrderNo;
  open.table = table;
  open.user = App().CurUser;
  open.keepOpenStartAddressCompanies = EntryEnv().keepOpenStartAddressCompanies;
  if (!OpenOrderForEdit(session_, db.DRAVDB_Sub1, funcDb(db.DRAVDB_Sub1), open)) return false;
  OrderRecord &r = session_.order;
  save_->showOrderDriver();
  const QString status = r.str(QProcessH::f_status.name).trimmed();
  // The intake date (fixed for an existing order) and the barcode.
  auto *d1 = FlatPanel44->DateTimePicker1;
  d1->setDate(QDate::fromString(r.str(QProcessH::f_in_date.name).trimmed(), QStringLiteral("yyyy-MM-dd")));
  d1->setEnabled(false);
  FlatPanel44->DateTimePicker2->hide();
  FlatPanel44->CheckBox1->setEnabled(false);
  FlatPanel44->pnlBarcode->show();
  FlatPanel44->edtTheDay->setText(d1->date().toString(QStringLiteral("yyyy-MM-dd")));
  // Accepter and the customer's rates.
  FlatPanel44->pan_ACPTR->setText(r.str(QProcessH::f_accepter.name).trimmed());
  loadCustomerRates(r.toInt(QProcessH::f_cust_no.name));
  // The reservation, message ticks, box count, card terminal and arrival message of the row.
  reservation_->showOpenedOrder();
  options_->showOpenedOrder();
  // The driver shown.
  dispatch_->showDriverName();
  // The surcharge kind and the kinds of the actual expenses and the extra fares.
  amounts_->showLoadedOrder(false);
  LocateOrderPoints(r, &FindAddressPoint);
  // Buttons by how the operator relates to the order.
  const int idx = call.ComIndex;
  const TCom_Info com = idx >= 0 && idx < App().ComInfoList.size() ? App().ComInfoList[idx] : TCom_Info();
  const TCom_Init_Val init = idx >= 0 && idx < App().ComInitVals.size() ? App().ComInitVals[idx] : TCom_Init_Val();
  OrderButtonInput in;
  in.viewKind = call.ViewKind;
  in.passKind = call.PassKind;
  in.driverAttached = call.IsDriverCall;
  in.editable = session_.Editable;
  in.sharePermitted = init.SharePermitYN;
  in.shareClass = shareClassOfSelected() > 0;
  in.jasaPermitted = com.JasaYN;
  in.foreign = call.Foreign;
  in.wsGrpVisible = save_->wsGrpShown();
  in.kmcAuto = r.toInt(QProcessH::f_kmc_auto.name);
  in.status = status;
  in.icomNm = r.str(QProcessH::f_icom_nm.name);
  in.icomNo = r.str(QProcessH::f_icom_no.name).trimmed();
  in.icomsNo = r.str(QProcessH::f_icoms_no.name).trimmed();
  in.kcomNm = r.str(QProcessH::f_kcom_nm.name);
  in.kcomNo = r.str(QProcessH::f_kcom_no.name).trimmed();
  in.kcomsNo = r.str(QProcessH::f_kcoms_no.name).trimmed();
  if ((call.ViewKind == 1 || call.ViewKind == 4) && call.PassKind == 1)
    GetCompanyTel(funcDb(db.DRAVDB_Sub1), in.kcomNo, in.kcomsNo, in.receivingTel);
  if ((call.ViewKind == 1 || call.ViewKind == 4) && call.PassKind == 2)
    GetCompanyTel(funcDb(db.DRAVDB_Sub1), in.icomNo, in.icomsNo, in.takingTel);
  const OrderButtonStates st = OrderButtonTable(in);
  applyEnabled(st.enabled);
  if (st.alertSet) setAlert(st.alertVisible, st.alertText);
  // The credit-limit check mark.
  reservation_->showLimitCheck(yn01(r, "f_amt_limit_check"));
  amounts_->BuildCarTagText();
  session_.OpenVAccountNo = r.str(QProcessH::f_vBankNo.name);
  save_->ShowInsungState(true);
  return true;
}

void Tframe_S2A1::finishLoad(int OrderNo) {
  if (!session_.RowOpen) return;
  TCallData &call = session_.CallData;
  OrderRecord &r = session_.order;
  applyTextLimits();
  FillAccepter(r, App().ComInfoList.isEmpty() ? TCom_Info() : App().ComInfoList[0], App().CurUser);
  // Taking the driver off is not for a finished order; a cancelled one says so.
  const QString status = r.str(QProcessH::f_status.name).trimmed();
  save_->showStatus(status);
  if (status == QLatin1String("04")) setAlert(true, QStringLiteral("취소된 상태의 오더입니다."));
  // The snapshot of an opened order for the history and the changed-elsewhere check.
  if (OrderNo > 0) {
    session_.openedOrder = OpenedSnapshot(r);
  }
  session_.postedRow = r;
  // Caption: company and caller.
  emit captionChanged(window()->windowTitle() + QLatin1Char(' ') + r.str(QProcessH::f_icom_nm.name).trimmed() +
                      QStringLiteral(" / ") + r.str(QProcessH::f_custom_callno.name));
  // The total is marked while a weighted fee applies.
  amounts_->showWeightedFeeMark();
  // The bottom bar of a driver's call or of an operator's.
  if (!call.IsDriverCall) call.DrvNo = 0;
  save_->showBars(call.IsDriverCall, call.OrderNo < 1, r.toInt(QProcessH::f_kmc_auto.name) == 1);
  layout_->showFreightLayout(r.str(QProcessH::f_order_gubun.name).trimmed() == QLatin1String("01"));
  // An order without total is priced now.
  if (r.toInt64(QProcessH::f_tot_amt.name) == 0) {
    amounts_->CalcOrderFee();
    amounts_->RunOrderTotals(0);
  }
  // An order whose tracking memo lists several numbers keeps its tracking number.
  memoRows_.DBEdit22->setReadOnly(r.str(QProcessH::f_track_memo.name).contains(QLatin1Char(',')));
  // Card payment only where the company's card service is available.
  reservation_->setCardAvailable(layout_->cardAvailable());
  options_->setCardOffer(layout_->cardOffer());
  // An order the partner platform holds is locked but for its options.
  if (OrderNo > 0) {
    QString phone;
    const int state = FrameHooks().getKmcOrderPicker
                          ? FrameHooks().getKmcOrderPicker(r.toInt(QProcessH::f_no.name), session_.KmOrderId, phone)
                          : 9;
    if (state != 9) {
      setAlert(true, state == 4 ? QStringLiteral("완료된 오더입니다.") : QStringLiteral("진행 중인 오더입니다."));
      save_->showPartnerLock(phone);
      session_.PartnerLocked = true;
      for (const QString &n : PartnerLockList(1))
        if (QWidget *x = ruleWidget(n)) x->setEnabled(false);
      save_->showPartnerEdit();
      options_->unlockChoices();
    }
    if (r.toInt(QProcessH::f_kmc_auto.name) == 1) {
      session_.PartnerLocked = true;
      setAlert(true, QStringLiteral("진행 중인 오더입니다."));
      for (const QString &n : PartnerLockList(2))
        if (QWidget *x = ruleWidget(n)) x->setEnabled(false);
      options_->unlockChoices();
    }
  }
  ShowRecord();
}

}  // namespace drav

namespace drav {

// ---------------------------------------------------------------- the rule tables' widgets

void Tframe_S2A1::applyEnabled(const QMap<QString, bool> &states) {
  for (auto it = states.begin(); it != states.end(); ++it)
    if (QWidget *x = ruleWidget(it.key())) x->setEnabled(it.value());
}

QWidget *Tframe_S2A1::ruleWidget(const QString &name) const {
  // The rule tables name widgets of the contact panel, the customer panel and the remaining
  // amount edits too; they are not built yet and stay out of this list. The widgets of the
  // blocks, the option rows and the reservation with the notices row are their parts'.
  const OrderActionBar &bar = *save_->FlatPanel30;
  const DriverActionBar &drv = *save_->FlatPanel6;
  QList<std::pair<const char *, QWidget *>> widgets = {
      {"Panel1xx", Panel1xx},
      {"pan_opt_ord", pan_opt_ord},
      {"pan_ext_choice", pan_ext_choice},
      {"FlatPanel_comment", FlatPanel_comment},
      {"pan_amt_choice", amounts_->pan_amt_choice},
      {"FC_101", amounts_->FC_101},
      {"Edit1", dispatch_->Edit1},
      {"FlatButton10", phoneList_->FlatButton10},
      {"XiButton21", FlatPanel44->XiButton21},
      {"XiButton6", FlatPanel44->XiButton6},
      {"XiButton_Save", bar.XiButton_Save},
      {"XiButton_WJasa", bar.XiButton_WJasa},
      {"XiButton_WAll", bar.XiButton_WAll},
      {"XiButton_WAllNone", bar.XiButton_WAllNone},
      {"XiButton_WSGrp", bar.XiButton_WSGrp},
      {"XiButton_OPass", bar.XiButton_OPass},
      {"XiButton_OTrans", bar.XiButton_OTrans},
      {"XiButton_New", bar.XiButton_New},
      {"XiButton_NewD", drv.XiButton_NewD},
      {"XiButton_OCancel", drv.XiButton_OCancel},
      {"XiButton_SaveD", drv.XiButton_SaveD},
      {"FlatButton24", drv.FlatButton24},
      {"pan_DRV_name_disp", drv.pan_DRV_name_disp},
      {"DBEdit6", dispatch_->DBEdit6},
      {"btn_DRV", dispatch_->btn_DRV},
  };
  widgets += contacts_->ruleWidgets();
  widgets += options_->ruleWidgets();
  widgets += reservation_->ruleWidgets();
  for (const auto &[n, x] : widgets)
    if (name == QLatin1String(n)) return x;
  return nullptr;
}

bool Tframe_S2A1::QueueSharedOrder(int OrderNo) {
  return drav::QueueSharedOrder(db.DRAVDB_Sub1, session_.SharedOrderQueue, OrderNo);
}

void Tframe_S2A1::setAlert(bool visible, const QString &text) {
  auto *a = pan_Deny_Alert;
  a->setText(text);
  a->setVisible(visible);
}

// ---------------------------------------------------------------- the window's operations

void Tframe_S2A1::focusArrivalArea() { contacts_->focusField(FrameField::ArrivalArea); }

}  // namespace drav
