// The order frame's side panels: the customer's phone list ("전화번호"), a frequent place taken into
// its block, the map of the order's points, the grouped close buttons, the orderer's numbers for the
// driver-message frame, the cancel panel's confirmation and the delivery-failure stand-in.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/text_limits.h"
#include "core/messages/sms_notices.h"
#include "core/ui/prompt.h"
#include "orderentry/frame_widgets.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/logic/order_after_save.h"
#include "orderentry/order_cancel_panel.h"
#include "orderentry/order_frame.h"
#include "orderentry/logic/order_save.h"
#include "orderentry/logic/order_side_panels.h"
#include "orderentry/order_window.h"
#include "shell/startup.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

namespace {

using frame::button;
using frame::make;

// Enter on the frequent places picks the current one; entering the orderer's mobile or phone edit
// passes its number to the driver-message frame, entering its address puts the caret at the end.
class SidePanelFilter : public QObject {
 public:
  explicit SidePanelFilter(Tframe_S2A1 &frame) : QObject(&frame), frame_(frame) {}
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == frame_.FrequentPlacesList && event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        frame_.FrequentPlacePicked(frame_.FrequentPlacesList->currentRow());
        return true;
      }
    }
    if (event->type() == QEvent::FocusIn) {
      auto *edit = qobject_cast<QLineEdit *>(watched);
      if (!edit) return false;
      // The orderer's address is entered at the end of its text, wherever it was clicked.
      if (edit == frame_.addressMemo(0, 0) || edit == frame_.addressMemo(1, 0))
        QTimer::singleShot(0, edit, [edit] { edit->end(false); });
      else
        frame_.OrdererPhoneEnter(edit);
    }
    return false;
  }

 private:
  Tframe_S2A1 &frame_;
};

QFrame *popupPanel(const char *name, QWidget *parent) {
  auto *p = make<QFrame>(name, parent);
  p->setFrameShape(QFrame::Box);
  p->setAutoFillBackground(true);
  p->hide();
  return p;
}

// Places a pop-up panel at (x, y) of the frame, moved left and up as far as needed to stay inside it.
void placeInside(QWidget *panel, QWidget *frame, int x, int y) {
  panel->move(qMax(0, qMin(x, frame->width() - panel->width())), qMax(0, qMin(y, frame->height() - panel->height())));
}

}  // namespace

void Tframe_S2A1::buildSidePanels() {
  auto *filter = adoptFilter(new SidePanelFilter(*this));

  // "전화번호" beside the orderer's "고객저장", so the block keeps its rows.
  FlatButton10 = button("FlatButton10", QStringLiteral("전화번호"), pan_ACPT1xx);
  FlatButton10->setToolTip(QStringLiteral("전화번호 추가/삭제"));
  if (auto *g = qobject_cast<QGridLayout *>(pan_ACPT1xx->layout()); g && g->indexOf(FlatButton37) >= 0) {
    int row = 0, col = 0, rows = 1, cols = 1;
    g->getItemPosition(g->indexOf(FlatButton37), &row, &col, &rows, &cols);
    g->removeWidget(FlatButton37);
    auto *pair = new QWidget(pan_ACPT1xx);
    auto *h = new QHBoxLayout(pair);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    h->addWidget(FlatButton10);
    h->addWidget(FlatButton37);
    g->addWidget(pair, row, col, rows, cols);
  }
  pan_new_tel = popupPanel("pan_new_tel", this);
  auto *tel = new QVBoxLayout(pan_new_tel);
  tel->setContentsMargins(4, 4, 4, 4);
  auto *head = new QHBoxLayout;
  head->addWidget(new QLabel(QStringLiteral("새 전화번호 등록"), pan_new_tel), 1);
  Panel6 = make<QLabel>("Panel6", pan_new_tel);
  Panel6->setText(QStringLiteral("0"));
  head->addWidget(Panel6);
  FlatSpeedButton3 = button("FlatSpeedButton3", QStringLiteral("닫기"), pan_new_tel, head);
  FlatSpeedButton3->setToolTip(QStringLiteral("닫기"));
  tel->addLayout(head);
  Edit_new_tel = make<QLineEdit>("Edit_new_tel", pan_new_tel);
  tel->addWidget(Edit_new_tel);
  DBAdvGrid1 = make<QListWidget>("DBAdvGrid1", pan_new_tel);
  DBAdvGrid1->setEnabled(false);
  tel->addWidget(DBAdvGrid1);
  auto *buttons = new QHBoxLayout;
  XiButton22 = button("XiButton22", QStringLiteral("확인"), pan_new_tel, buttons);
  XiButton34 = button("XiButton34", QStringLiteral("삭제"), pan_new_tel, buttons);
  XiButton2 = button("XiButton2", QStringLiteral("취소"), pan_new_tel, buttons);
  tel->addLayout(buttons);
  pan_new_tel->resize(240, 220);
  connect(FlatButton10, &QPushButton::clicked, this, [this] { FlatButton10Click(); });
  connect(XiButton22, &QPushButton::clicked, this, [this] { XiButton22Click(); });
  connect(Edit_new_tel, &QLineEdit::returnPressed, this, [this] { XiButton22Click(); });
  connect(XiButton34, &QPushButton::clicked, this, [this] { XiButton34Click(); });
  connect(XiButton2, &QPushButton::clicked, this, [this] { XiButton2Click(); });
  connect(FlatSpeedButton3, &QPushButton::clicked, this, [this] { FlatButton20Click(); });

  // The frequent places: a double click or Enter takes the place; a close button of their own.
  connect(FrequentPlacesList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { FrequentPlacePicked(FrequentPlacesList->row(item)); });
  FrequentPlacesList->installEventFilter(filter);
  if (auto *places = qobject_cast<QBoxLayout *>(pan_cust_ord_history->layout()))
    if (auto *top = qobject_cast<QBoxLayout *>(places->itemAt(0)->layout())) {
      QPushButton *close = button("FrequentPlacesClose", QStringLiteral("닫기"), pan_cust_ord_history, top);
      close->setToolTip(QStringLiteral("닫기"));
      connect(close, &QPushButton::clicked, this, [this] { FlatButton20Click(); });
    }

  // The freight layout's map and customer-save buttons, in the free cells of its blocks (the
  // orderer's beside its fields, the start's and arrival's beside "지움").
  const auto freightCell = [](QWidget *block, QPushButton *b, int row, int col) {
    if (auto *g = qobject_cast<QGridLayout *>(block->layout())) g->addWidget(b, row, col);
  };
  freightCell(pan_ACPT1Car, FlatButton4 = button("FlatButton4", QStringLiteral("지도좌표"), pan_ACPT1Car), 1, 3);
  freightCell(pan_ACPT2Car, FlatButton9 = button("FlatButton9", QStringLiteral("지도좌표"), pan_ACPT2Car), 2, 0);
  freightCell(pan_ACPT2Car, FlatButton12 = button("FlatButton12", QStringLiteral("고객저장"), pan_ACPT2Car), 2, 1);
  freightCell(pan_ACPT3Car, FlatButton15 = button("FlatButton15", QStringLiteral("지도좌표"), pan_ACPT3Car), 2, 0);
  freightCell(pan_ACPT3Car, FlatButton17 = button("FlatButton17", QStringLiteral("고객저장"), pan_ACPT3Car), 2, 1);
  connect(FlatButton12, &QPushButton::clicked, this, [this] { FlatButton41Click(1); });
  connect(FlatButton17, &QPushButton::clicked, this, [this] { FlatButton41Click(2); });

  // The map buttons of the blocks, both layouts.
  QPushButton *const maps[2][3] = {{FlatButton36, FlatButton40, FlatButton38}, {FlatButton4, FlatButton9, FlatButton15}};
  for (const auto &layout : maps)
    for (int tag = 0; tag < 3; ++tag)
      if (layout[tag]) connect(layout[tag], &QPushButton::clicked, this, [this, tag] { FlatButton36Click(tag); });

  // The orderer's mobile, phone and address of both layouts.
  for (int layout = 0; layout < 2; ++layout) {
    for (int row : {2, 4}) blockEdit(layout, 0, row)->installEventFilter(filter);
    addressMemo(layout, 0)->installEventFilter(filter);
  }

  // The cancel panel's reasons, text, "주문취소" and "닫기".
  for (int i = 0; i < 10; ++i)
    connect(FlatPanel8->FlatCheckBox[i], &QCheckBox::clicked, this, [this, i] { FlatCheckBox2MouseUp(i); });
  connect(FlatPanel8->DBMemo1, &QLineEdit::textEdited, this, [this](const QString &typed) {
    if (session_.RowOpen)
      session_.order.setValue(QStringLiteral("f_cancel_txt"),
                              FitText(typed, session_.ColumnLimits.of(QStringLiteral("f_cancel_txt"))));
  });
  connect(FlatPanel8->XiButton5, &QPushButton::clicked, this, [this] { XiButton5Click(); });
  connect(FlatPanel8->XiButton7, &QPushButton::clicked, this, [this] { XiButton7Click(); });

  // The delivery-failure stand-in: the outcomes and the amount, shown until the panel is built.
  FlatPanel86 = popupPanel("FlatPanel86", this);
  auto *failure = new QVBoxLayout(FlatPanel86);
  failure->setContentsMargins(4, 4, 4, 4);
  failure->addWidget(new QLabel(QStringLiteral("배송실패"), FlatPanel86));
  const std::pair<const char *, const char *> outcomes[4] = {{"rbWon9900", "고객부재(과금)"},
                                                             {"rbWon9902", "주문자취소(과금)"},
                                                             {"rbWon9901", "배차실패(미과금)"},
                                                             {"rbWon9903", "기타취소(미과금)"}};
  for (const auto &[name, caption] : outcomes) {
    auto *rb = make<QRadioButton>(name, FlatPanel86);
    rb->setText(QString::fromUtf8(caption));
    failure->addWidget(rb);
    if (!rbWon9900) rbWon9900 = rb;
  }
  edAmt = make<QLineEdit>("edAmt", FlatPanel86);
  edAmt->setReadOnly(true);
  failure->addWidget(edAmt);
  QPushButton *closeFailure = button("XiButton12", QStringLiteral("취소"), FlatPanel86, failure);
  connect(closeFailure, &QPushButton::clicked, FlatPanel86, &QWidget::hide);
  FlatPanel86->adjustSize();
}

// ---------------------------------------------------------------- phone list

void Tframe_S2A1::LoadCustomerPhones() {
  DBAdvGrid1->clear();
  DBAdvGrid1->setEnabled(false);
  Panel6->setText(QStringLiteral("0"));
  if (!session_.RowOpen) return;
  const OrderRecord &r = session_.order;
  QStringList phones;
  const QString comKey = r.str(QStringLiteral("f_icom_no")).trimmed() + r.str(QStringLiteral("f_icoms_no")).trimmed();
  // A database error leaves the list empty, without a message.
  if (!drav::LoadCustomerPhones(DRAVDB_Sub1, comKey, r.toInt(QStringLiteral("f_cust_no")), phones) || phones.isEmpty())
    return;
  DBAdvGrid1->addItems(phones);
  DBAdvGrid1->setCurrentRow(0);
  DBAdvGrid1->setEnabled(true);
  Panel6->setText(MoneyText(phones.size()));
}

void Tframe_S2A1::FlatButton10Click() {
  LoadCustomerPhones();
  placeInside(pan_new_tel, this, 369, 119);
  pan_new_tel->raise();
  pan_new_tel->show();
  Edit_new_tel->clear();
  Edit_new_tel->setFocus();
}

void Tframe_S2A1::XiButton22Click() {
  if (!session_.RowOpen) return;
  // A number belongs to a customer: without one there is nobody for caller identification to find.
  if (session_.order.toInt(QStringLiteral("f_cust_no")) < 1) {
    Edit_new_tel->setFocus();
    return;
  }
  QString formatted;
  if (AddCustomerPhone(DRAVDB_Sub1, session_.order, Edit_new_tel->text(), &formatted) == PhoneAddResult::TooShort) {
    Edit_new_tel->setFocus();
    return;
  }
  // A failed insert is not reported; the list shows what is stored.
  Edit_new_tel->setText(formatted);
  pan_new_tel->hide();
  LoadCustomerPhones();
}

void Tframe_S2A1::XiButton34Click() {
  if (!session_.RowOpen || DBAdvGrid1->count() == 0 || !DBAdvGrid1->currentItem()) return;
  const QString tel = DBAdvGrid1->currentItem()->text();
  if (AskYesCancel(QStringLiteral("현재 선택된 전화번호를 삭제하시겠습니까?\r\r삭제후에도 고객정보는 변경되지 않습니다."))) {
    if (!DeleteCustomerPhone(DRAVDB_Sub1, session_.order, tel))
      ShowInfo(QStringLiteral("다른 사용자에 의해 데이터가 이미 변경되었습니다."));
  }
  LoadCustomerPhones();
}

void Tframe_S2A1::XiButton2Click() { pan_new_tel->hide(); }

void Tframe_S2A1::UpdatePlaceholders() {
  // A memo draws its caption while its text is blank; both layouts are drawn again.
  for (TDBEdit *memo : blockMemos())
    if (memo) memo->update();
}

void Tframe_S2A1::FlatButton20Click() {
  if (Host) Host->HideFramePanels();
}

// ---------------------------------------------------------------- frequent places, map, receiver

void Tframe_S2A1::FrequentPlacePicked(int row) {
  if (!session_.RowOpen || row < 0 || row >= FrequentPlaceRows.size()) return;
  const OrderRecord place = FrequentPlaceRows[row];
  const bool start = FrequentPlacesBlock == 1;
  if (Host) Host->HideFramePanels();
  // The copy re-prices the order (vehicle tag, fee, totals) and redraws the distance.
  CopyCustomerToBlock(place.toSqlRecord(), start ? 1 : 2);
  ShowCodeButtons(1);
  if (start) blockEdit(fullLayoutShown() ? 0 : 1, 2, 6)->setFocus();
}

void Tframe_S2A1::FlatButton36Click(int tag) {
  if (!session_.RowOpen || !Host) return;
  MapFrameApi *map = Host->mapFrame();
  if (!map) return;
  QPoint at(30, Panel1xx->y() + 3);
  if (tag <= 2 && pan_ACPT1xx->parentWidget())
    at = pan_ACPT1xx->parentWidget()->mapTo(Host, QPoint(pan_ACPT1xx->width() + 2, pan_ACPT1xx->y() + 3));
  else if (Panel1xx->parentWidget())
    at = QPoint(30, Panel1xx->parentWidget()->mapTo(Host, QPoint(0, Panel1xx->y() + 3)).y());
  map->ShowOrderMap(OrderMapViewOf(session_.order, tag), at);
}

void Tframe_S2A1::OrdererPhoneEnter(QLineEdit *edit) {
  if (!session_.RowOpen || !FrameHooks().driverMessageReceiver) return;
  QLineEdit *receiver = FrameHooks().driverMessageReceiver(*this);
  if (!receiver) return;
  for (int layout = 0; layout < 2; ++layout) {
    if (edit == blockEdit(layout, 0, 2)) receiver->setText(session_.order.str(QStringLiteral("f_cust_hp")));
    if (edit == blockEdit(layout, 0, 4)) receiver->setText(session_.order.str(QStringLiteral("f_cust_tel")));
  }
}

// ---------------------------------------------------------------- cancel panel

void Tframe_S2A1::FlatCheckBox2MouseUp(int tag) {
  if (tag < 0 || tag > 9) return;
  for (int i = 0; i < 10; ++i) FlatPanel8->FlatCheckBox[i]->setChecked(i == tag);
  if (session_.RowOpen) session_.order.setValue(QStringLiteral("f_cancel_cd"), CancelReasonCode(tag));
}

void Tframe_S2A1::XiButton7Click() { FlatPanel8->hide(); }

void Tframe_S2A1::XiButton5Click() {
  if (!session_.RowOpen || !Host) return;
  OrderRecord &r = session_.order;
  if (r.toInt(QStringLiteral("f_no")) < 1) return;
  const int driver = CancelledOrderDriver(r);
  // The driver's cancel notice is stored with the cancelled row, under a number taken first; a
  // database that does not answer cancels nothing.
  int noticeNo = 0;
  if (driver > 0) {
    WriteOutcome numbered = WriteOutcome::Unreachable;
    noticeNo = TakeNoticeNumber(DRAVDB_Sub1, &numbered);
    if (noticeNo < 1 && numbered == WriteOutcome::Unreachable) {
      ShowDbConnectFailure();
      return;
    }
  }
  ApplyConfirmedCancel(r, App().CurUser.f_user_nm, Clock::now().toString(QStringLiteral("hh:mm:ss")), session_.TableKind);
  PostInput post;
  post.comNo = session_.CallData.ComNo.str();
  post.comsNo = session_.CallData.ComsNo.str();
  post.tableKind = session_.TableKind;
  post.loadedDate = session_.openedOrder.str(QStringLiteral("f_last_date")).trimmed();
  post.loadedTime = session_.openedOrder.str(QStringLiteral("f_last_time")).trimmed();
  post.attempts = kDispatchedPostAttempts;
  const bool noticeLeftOut = driver > 0 && noticeNo < 1;
  if (noticeNo > 0) {
    const BoundSql notice =
        DriverNoticeInsert(NoticeToDriver(driver, QStringLiteral("오더 취소 공지->기사"), CancelNoticeText(r),
                                          App().CurUser, App().ComInfoList.value(0)),
                           noticeNo);
    post.alongside = [notice](const OrderRecord &) { return QList<BoundSql>{notice}; };
  }
  QString refusal;
  PostResult posted = PostResult::Unreachable;
  if (!postOrderAway(r, post, &refusal, posted)) return;
  if (posted != PostResult::Posted) {
    // A database that does not answer, or fails every post, is no change by another user.
    if (posted == PostResult::Unreachable || posted == PostResult::Exhausted)
      ShowDbConnectFailure();
    else if (posted == PostResult::Refused)
      ShowError(ErrorMessage(7, false) + QStringLiteral("\r\r") + refusal.trimmed());
    else
      ShowInfo(kPostFailedText);
    FlatPanel6->XiButton_OCancel->setEnabled(false);
    FlatPanel6->XiButton_SaveD->setEnabled(false);
    FlatPanel30->setEnabled(true);
    return;
  }
  // The lock, the account (freed now that the order has none), the history and the board.
  AfterSaveLinks links{DRAVDB_Sub1, DRAVDB2, lookupDb(), App().CurUser, {}, {}};
  links.codes = App().CodeArrays;
  links.ownCompany = App().ComInfoList.value(0);
  FinishOrderSave(session_, QStringLiteral("04"), links);
  if (noticeLeftOut) ShowInfo(kCancelNoticeFailedText);  // the order stays cancelled
  Host->close();
}

void Tframe_S2A1::OpenDeliveryFailurePanel() {
  if (FrameHooks().openDeliveryFailurePanel) {
    FrameHooks().openDeliveryFailurePanel(*this);
    return;
  }
  if (!session_.RowOpen) return;
  placeInside(FlatPanel86, this, 260, 500);
  edAmt->setText(MoneyText(session_.order.value(QStringLiteral("f_cust_tot_amt"))));
  rbWon9900->setChecked(true);
  FlatPanel86->raise();
  FlatPanel86->show();
}

}  // namespace drav
