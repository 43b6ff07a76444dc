// The order frame's direct driver and the save of a dispatched order: the direct-driver ID edit
// (DBEdit6) with "기사검색" and the driver list, the choice of a driver checked by the direct-dispatch
// rules, and "확인" of the dispatched-order bar.
#include "core/app_context.h"
#include "core/orders/order_numbers.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/prompt.h"
#include "orderentry/logic/dispatched_save.h"
#include "orderentry/driver_direct_panel.h"
#include "orderentry/frame_widgets.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/logic/order_distance.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_pass_frame.h"
#include "orderentry/order_window.h"
#include "orderentry/transfer_panel.h"
#include "shell/startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace drav {

namespace {

// Enter and a double click on the direct-driver ID edit.
class DriverIdKeys : public QObject {
 public:
  // The edit is the parent, so Qt destroys the filter together with it. The frame is held by
  // reference only and has to outlive both.
  DriverIdKeys(Tframe_S2A1 &frame, QLineEdit *edit) : QObject(edit), frame_(frame) { edit->installEventFilter(this); }

 protected:
  // Returning true swallows the event: the line edit does not see Enter, so it emits no
  // returnPressed, and a double click does not select a word. Other events go on to the edit
  // unchanged.
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        frame_.DBEdit6Enter();
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      frame_.DBEdit6DblClick();
      return true;
    }
    return false;
  }

 private:
  Tframe_S2A1 &frame_;
};

// Whose drivers the list offers: a call centre's own are its member companies, any other
// company's own the order window's company.
FrameDriverQuery DriverListScope(const TCom_Info &loggedIn, const QStringList &memberKeys, const QString &comNo,
                                 const QString &comsNo) {
  FrameDriverQuery q;
  // Only role 3 of the logged-in company turns call-centre scope on. The member keys and the
  // order's own company numbers are handed over in either case.
  q.callCentre = loggedIn.ComRole == 3;
  q.memberKeys = memberKeys;
  q.comNo = comNo;
  q.comsNo = comsNo;
  q.codes = App().CodeArrays;
  return q;
}

// Gives the number of the currently selected company. An index of -1, or one at or past the end of
// the list, gives an empty string instead of a read outside it.
QString selectedComNo() {
  if (App().CurComIndex < 0 || App().CurComIndex >= App().ComInfoList.size()) return {};
  return App().ComInfoList[App().CurComIndex].f_com_no.str();
}

}  // namespace

// Needs the comment panel with its layout, the option rows and both action bars to exist already,
// because it inserts into the first and connects to buttons of the others. The two panels made
// here stand in no layout; they start hidden and are placed by hand when shown.
void Tframe_S2A1::buildDispatchParts() {
  // The direct-driver ID and "기사검색" stand before the driver's name.
  auto *line = static_cast<QHBoxLayout *>(FlatPanel_comment->layout());
  // The cast is unchecked, so the comment panel must keep a horizontal layout. The position is
  // taken before anything is inserted: with Edit1 at 3, the ID edit lands at 3, the button at 4
  // and Edit1 moves to 5.
  const int at = line->indexOf(Edit1);
  DBEdit6 = frame::make<TDBEdit>("DBEdit6", FlatPanel_comment);
  DBEdit6->setPlaceholderText(QStringLiteral("직권기사"));
  DBEdit6->setMinimumWidth(64);
  DBEdit6->setMaximumWidth(90);
  btn_DRV = frame::button("btn_DRV", QStringLiteral("기사검색"), FlatPanel_comment);
  line->insertWidget(at, DBEdit6);
  line->insertWidget(at + 1, btn_DRV);
  // The name is display only. A driver gets in through the ID edit or the list, so that the
  // dispatch rules in ChooseDirectDriver are applied to him.
  Edit1->setReadOnly(true);
  adoptFilter(new DriverIdKeys(*this, DBEdit6));
  connect(btn_DRV, &QPushButton::clicked, this, &Tframe_S2A1::btn_DRVClick);
  // "기사삭제" takes the direct driver off: his ID goes from the edit too.
  connect(optionRows.XiButton3, &QPushButton::clicked, DBEdit6, &QLineEdit::clear);

  pan_DRV_Direct = new DriverDirectPanel(this);
  pan_DRV_Direct->setAutoFillBackground(true);
  pan_DRV_Direct->resize(640, 260);
  pan_DRV_Direct->hide();
  // A pick in the list ends in the same method as a single match on Enter, so both meet the same
  // rules.
  connect(pan_DRV_Direct, &DriverDirectPanel::driverChosen, this, &Tframe_S2A1::ChooseDirectDriver);

  pan_Direct_com = new TransferPanel(this);
  pan_Direct_com->setAutoFillBackground(true);
  pan_Direct_com->resize(560, 240);
  pan_Direct_com->hide();
  connect(pan_Direct_com, &TransferPanel::partnerChosen, this, &Tframe_S2A1::XiButton25Click);
  connect(pan_Direct_com, &TransferPanel::closeRequested, this, [this] {
    if (Host) Host->HideFramePanels();
  });

  // The lambda keeps the button's checked flag from arriving as keepCancelText, which a direct
  // connection would pass along.
  connect(FlatPanel6->XiButton_SaveD, &QPushButton::clicked, this, [this] { XiButton_SaveDClick(); });
  connect(FlatPanel30->XiButton_OTrans, &QPushButton::clicked, this, &Tframe_S2A1::XiButton_OTransClick);
  connect(FlatPanel30->XiButton_OPass, &QPushButton::clicked, this, &Tframe_S2A1::XiButton_OPassClick);
}

void Tframe_S2A1::placeOverFrame(QWidget *panel) {
  // As wide as the frame allows, over the lower half of the card.
  panel->resize(qMin(640, width() - 8), panel->height());
  // A 260 high panel in a 1000 by 700 frame becomes 640 wide and goes to x 180, y 300. In a frame
  // only 400 high it moves up to y 140, and the outer limits keep both coordinates from going
  // negative.
  panel->move(qMax(0, (width() - panel->width()) / 2), qMax(0, qMin(300, height() - panel->height())));
  panel->raise();
}

// The pass panel is listed only once OrderPass exists. The other two come from buildDispatchParts,
// which has to run before this is called.
QList<QWidget *> Tframe_S2A1::dispatchPanels() const {
  QList<QWidget *> panels{pan_DRV_Direct, pan_Direct_com};
  if (OrderPass) panels << OrderPass->panel();
  return panels;
}

// The scope is set again before each load, since it depends on the call the order belongs to. An
// empty company list gives a default entry here, not a failure.
void Tframe_S2A1::LoadDriverList(const QString &search, bool ownCompanies) {
  pan_DRV_Direct->setContext(&DRAVDB_Sub1, DriverListScope(App().ComInfoList.value(0), App().AllComKeys,
                                                           session_.CallData.ComNo.str(),
                                                           session_.CallData.ComsNo.str()));
  pan_DRV_Direct->loadDrivers(search, ownCompanies);
}

void Tframe_S2A1::btn_DRVClick() {
  if (!session_.RowOpen) return;
  placeOverFrame(pan_DRV_Direct);
  pan_DRV_Direct->setContext(&DRAVDB_Sub1, DriverListScope(App().ComInfoList.value(0), App().AllComKeys,
                                                           session_.CallData.ComNo.str(),
                                                           session_.CallData.ComsNo.str()));
  // The panel opens on the ID stored in the order's f_per_ID field; DBEdit6Enter is the way to
  // search by the text of the edit.
  pan_DRV_Direct->openFor(session_.order.str(QStringLiteral("f_per_ID")).trimmed());
}

void Tframe_S2A1::DBEdit6Enter() {
  if (!session_.RowOpen) return;
  // The list is loaded before it is known whether the panel will be shown, because the number of
  // hits decides that. The rows are read straight afterwards, so loadDrivers has to have filled
  // the model when it returns.
  LoadDriverList(DBEdit6->text().trimmed(), true);
  const QVector<FrameDriverRow> &rows = pan_DRV_Direct->model().rows();
  switch (ClassifyDriverIdEntry(rows.size())) {
    case DriverIdEntry::None:
      pan_DRV_Direct->CheckBox14->setChecked(false);
      ShowInfo(kNoDriversText, QString(), this);
      DBEdit6->setFocus();
      break;
    case DriverIdEntry::One: {
      // A copy, not a reference into the model, so the row stays valid even if the choice reloads
      // the list.
      const FrameDriverRow row = rows.first();
      ChooseDirectDriver(row);
      if (Host) Host->HideFramePanels();
      break;
    }
    // Nothing is chosen yet. The grid gets the focus, and the pick arrives later through
    // driverChosen.
    case DriverIdEntry::Many:
      placeOverFrame(pan_DRV_Direct);
      pan_DRV_Direct->show();
      pan_DRV_Direct->raise();
      pan_DRV_Direct->pan_drv_cnt->setText(DriverCountText(rows.size()));
      pan_DRV_Direct->cxGrid2->setFocus();
      break;
  }
}

void Tframe_S2A1::DBEdit6DblClick() {
  // Calling the handler directly emits no clicked signal, so the connection that empties the ID
  // edit does not run and the edit has to be cleared here.
  XiButton3Click();
  DBEdit6->clear();
}

// Gathers the order, the company limits and the user into one choice and leaves the verdict to
// ChooseFrameDriver. The frame is redrawn only after an acceptance.
void Tframe_S2A1::ChooseDirectDriver(const FrameDriverRow &row) {
  if (!session_.RowOpen) return;
  OrderRecord &r = session_.order;
  const TCallData &call = session_.CallData;
  FrameDriverChoice choice;
  TOrder_Info &o = choice.order;
  // A negative order number is passed on as 0.
  o.OrderNo = qMax(0, r.toInt(QStringLiteral("f_no")));
  o.TableKind = session_.TableKind;
  o.f_iGrp_No = call.GrpNo;
  o.f_iCom_no = call.ComNo.str();
  o.f_icoms_no = call.ComsNo.str();
  o.f_sgroup_no = App().ComInfoList.value(call.ComIndex).f_sGROUP_NO;
  o.f_k_cd = r.str(QStringLiteral("f_k_cd")).trimmed();
  o.f_kcom_no = r.str(QStringLiteral("f_xcom_no")).trimmed();
  o.f_kcoms_no = r.str(QStringLiteral("f_xcoms_no")).trimmed();
  o.f_status = r.str(QStringLiteral("f_status")).trimmed();
  o.f_DRV_add_amt = r.toInt(QStringLiteral("f_DRV_add_amt"));
  // Two companies supply the limits: the order's company gives the restricted list, while entry 0
  // gives both minimum balances. An index outside the list yields default settings.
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
  // A refusal leaves the name edit, the panel and the focus as they were. When it comes without a
  // message, the method ends silently.
  if (!ChooseFrameDriver(DRAVDB_Sub1, MsgSenderLib(), choice, r, driver, message)) {
    if (!message.isEmpty()) ShowInfo(message, QString(), this);
    return;
  }
  ShowRecord();
  // Set after the redraw, so that the chosen driver's name is what remains in the edit.
  Edit1->setText(driver.f_user_nm.trimmed());
  pan_DRV_Direct->hide();
  QPushButton *saveD = FlatPanel6->XiButton_SaveD;
  QPushButton *jasa = FlatPanel30->XiButton_WJasa;
  // The focus goes to the save button of the bar in use, the dispatched-order bar first. A hidden
  // or disabled button is passed over, and if neither qualifies the focus stays put.
  if (FlatPanel6->isVisible() && saveD->isVisible() && saveD->isEnabled())
    saveD->setFocus();
  else if (FlatPanel30->isVisible() && jasa->isEnabled() && jasa->isVisible())
    jasa->setFocus();
}

// Runs in fixed order: the reason check, locking the bar, filling the row, the post, then the
// outcome. A failed save gives the bar back and keeps the window open; a successful one closes it.
void Tframe_S2A1::XiButton_SaveDClick(bool keepCancelText) {
  if (!session_.RowOpen || !Host) return;
  OrderRecord &r = session_.order;
  const QString selected = selectedComNo();
  const QString orderCom = r.str(QStringLiteral("f_icom_no")).trimmed();
  // The reason is demanded only while its box is visible. This stands before the bar is disabled,
  // so the early return has nothing to restore.
  if (IsCompanyListed(EntryEnv().requestReasonCompanies, selected, orderCom) && DBComboBox1->isVisible() &&
      DBComboBox1->currentText().trimmed().isEmpty()) {
    ShowInfo(QStringLiteral("요청사유를 선택해 주세요"), QString(), this);
    return;
  }
  QWidget *bar = FlatPanel6->Panel2;
  // Disabled before the post, so that a second click cannot start another save while the window
  // waits.
  bar->setEnabled(false);
  const auto lockButtons = [this] {
    FlatPanel6->XiButton_OCancel->setEnabled(false);
    FlatPanel6->XiButton_SaveD->setEnabled(false);
  };
  // The notice ticks and the card terminal, as the other saves set them.
  const auto yn = [](bool on) { return on ? QStringLiteral("01") : QStringLiteral("00"); };
  r.setValue(QStringLiteral("F_SMS"), yn(chk_FiNiSH->isChecked()));
  r.setValue(QStringLiteral("F_SMS_B"), yn(chk_BAECHA->isChecked()));
  r.setValue(QStringLiteral("F_SMS_P"), yn(chk_PICK->isChecked()));
  r.setValue(QStringLiteral("f_card_drv_only"), yn(CheckBox_CardDrv->isChecked()));
  RefreshOrderMethod(r);
  // The delivery-failure outcome keeps its text in the order's cancel text.
  const bool keepText =
      keepCancelText || IsCompanyListed(EntryEnv().deliveryFailureCompanies, selected, orderCom);

  PostInput post;
  const TCallData &call = session_.CallData;
  post.comNo = call.ComNo.str();
  post.comsNo = call.ComsNo.str();
  post.tableKind = session_.TableKind;
  // isHidden looks at the widget's own state, so the count still counts as shown when merely a
  // parent of it is invisible.
  if (QWidget *count = FlatButton19) post.callCountShown = !count->isHidden();
  post.realCostKind = pan_amt_choice->btnRealCost->property("tag").toInt();
  post.notCostKind = pan_amt_choice->btnNotCost->property("tag").toInt();
  DbConnection &numbersDb = lookupDb();
  // An order that already has a day number keeps it: 12 stays 12, while 0 or less draws a new one.
  // Saving again therefore takes no further number.
  if (r.toInt(QStringLiteral("f_today_no")) < 1)
    r.setValue(QStringLiteral("f_today_no"), GetTodayOrderNo(numbersDb, post.comNo, post.comsNo).toInt());

  AfterSaveLinks links{DRAVDB_Sub1, DRAVDB2, lookupDb(), App().CurUser, {}, {}};
  links.codes = App().CodeArrays;
  links.ownCompany = App().ComInfoList.value(0);
  // The row is posted on the save worker while the window waits.
  links.post = [this](OrderRecord &order, const PostInput &in, QString *refusal) -> std::optional<PostResult> {
    // Starts at a failing value, so a result that was left unset is not taken for a success. An
    // empty return is a separate case: postOrderAway itself returned false.
    PostResult posted = PostResult::Unreachable;
    if (!postOrderAway(order, in, refusal, posted)) return std::nullopt;
    return posted;
  };
  // A partner-locked order: the order link is told of the change.
  if (session_.PartnerLocked)
    links.partnerPosted = [this] { OpenOrderLib().OrderModify(session_.order.toInt(QStringLiteral("f_no"))); };
  const DispatchedSaveOutcome out = SaveDispatchedOrder(session_, post, links, keepText);
  // This outcome is tested first and returns without touching any widget, not even to enable the
  // bar again.
  if (out.gone) return;
  if (!out.saved) {
    if (out.unreachable)
      ShowDbConnectFailure();  // the database does not answer: nobody else changed anything
    else if (!out.message.isEmpty())
      ShowInfo(out.message, QString(), this);
    if (out.lockButtons) lockButtons();
    // Enabling the bar does not bring back the two buttons when they were locked just above: a
    // child disabled on its own stays disabled when its parent is enabled.
    bar->setEnabled(true);
    ShowRecord();
    if (out.focusTotal) pan_amt_choice->DBEdit8->setFocus();
    return;
  }
  // Saved: what failed after the save (the driver's notice) is said before the window closes.
  if (!out.message.isEmpty()) ShowInfo(out.message, QString(), this);
  auto *additional = CheckBox9;
  // Has to come before the close, since it is started from the window about to be closed. A box
  // that is ticked but disabled is ignored.
  if (additional->isChecked() && additional->isEnabled()) Host->XiButton6Click(true);
  Host->close();
}

}  // namespace drav
