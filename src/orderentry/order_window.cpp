#include "orderentry/order_window.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/data/dm.h"
#include "core/db/connection_pool.h"
#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/openers/order_panels.h"
#include "core/orders/order_lock.h"
#include "core/ui/prompt.h"
#include "orderentry/logic/order_open.h"
#include "orderentry/order_amount_controller.h"
#include "orderentry/order_card_controller.h"
#include "orderentry/order_contact_controller.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_frame_layout.h"
#include "orderentry/order_messages_controller.h"
#include "orderentry/order_options_controller.h"
#include "orderentry/order_save_controller.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

namespace {

// Order windows in existence (OrderWinCount): counted from their creation, so that a window counts
// itself, to their destruction.
int openWindows = 0;
// Where the last order window was shown (OrderWinLeft, OrderWinTop).
QPoint lastPlace;

}  // namespace

int OrderWinCount() { return openWindows; }

// One table shared by all order windows. Its entries may be empty, so each use tests the entry
// before calling it. mapFrame and driverOrders are read in the window's constructor and must be
// set before a window is created; the others are read when needed.
OrderWindowPanels &WindowPanels() {
  static OrderWindowPanels panels;
  return panels;
}

Tfrm_DRAV2_S2A::Tfrm_DRAV2_S2A(QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frm_DRAV2_S2A"));
  // An accepted close deletes the window, so a pointer kept to it, such as the one
  // CreateOrderWindow returns, is no longer valid after that.
  setAttribute(Qt::WA_DeleteOnClose);
  ++openWindows;
  // Used for a call's mark alone: a spare connection of the pool, or a login on its first statement,
  // not while the window opens.
  TakeDBConnection(0, DRAVDB_Sub1);

  // The ask-first prompt.
  pan_TEL_ACPT = new QWidget(this);
  pan_TEL_ACPT->setObjectName(QStringLiteral("pan_TEL_ACPT"));
  auto *v = new QVBoxLayout(pan_TEL_ACPT);
  Label1 = new QLabel(pan_TEL_ACPT);
  Label1->setObjectName(QStringLiteral("Label1"));
  v->addWidget(Label1);
  v->addWidget(new QLabel(QStringLiteral("이 오더를 처리하시겠습니까?"), pan_TEL_ACPT));
  auto *h = new QHBoxLayout;
  XiButton_NO = new QPushButton(QStringLiteral("NO"), pan_TEL_ACPT);
  XiButton_NO->setObjectName(QStringLiteral("XiButton_NO"));
  XiButton_YES = new QPushButton(QStringLiteral("YES"), pan_TEL_ACPT);
  XiButton_YES->setObjectName(QStringLiteral("XiButton_YES"));
  pan_SEC = new QLabel(QStringLiteral("300"), pan_TEL_ACPT);
  pan_SEC->setObjectName(QStringLiteral("pan_SEC"));
  h->addWidget(XiButton_NO);
  h->addWidget(XiButton_YES);
  h->addWidget(pan_SEC);
  v->addLayout(h);
  pan_TEL_ACPT->setFixedSize(330, 140);
  pan_TEL_ACPT->hide();
  connect(XiButton_NO, &QPushButton::clicked, this, [this] {
    Timer_Callstar->stop();
    close();
  });
  // The countdown stops first, or it would close the window while the user works in it. The call
  // is marked here because LayoutByMode skips the marking for a call that was asked about.
  connect(XiButton_YES, &QPushButton::clicked, this, [this] {
    Timer_Callstar->stop();
    pan_TEL_ACPT->hide();
    MarkCallTaken();
    LayoutByMode();
  });

  Timer_Callstar = new QTimer(this);
  Timer_Callstar->setObjectName(QStringLiteral("Timer_Callstar"));
  Timer_Callstar->setInterval(1000);
  connect(Timer_Callstar, &QTimer::timeout, this, &Tfrm_DRAV2_S2A::Timer_CallstarTimer);
  Timer_Frame_Set = new QTimer(this);
  Timer_Frame_Set->setObjectName(QStringLiteral("Timer_Frame_Set"));
  Timer_Frame_Set->setInterval(300);
  connect(Timer_Frame_Set, &QTimer::timeout, this, &Tfrm_DRAV2_S2A::Timer_Frame_SetTimer);

  // Entering the orderer, start or arrival fields of the order frame points the customer panel's
  // choice at that block.
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
    // The signal covers the whole application: it also comes for other windows, with a null widget
    // when no widget gains the focus, and before the order frame is made.
    if (!frame1_ || !now) return;
    const int target = frame1_->cardLayout().enteredWidget(now);
    if (target > 0 && customerPanel_) customerPanel_->SetTarget(target);
  });
  if (WindowPanels().mapFrame) mapFrame_ = WindowPanels().mapFrame(*this);
  if (WindowPanels().driverOrders) drvOrders_ = WindowPanels().driverOrders(*this);
  if (owner) setWindowIcon(owner->windowIcon());
}

Tfrm_DRAV2_S2A::~Tfrm_DRAV2_S2A() {
  // The frames go after this body, and a focused edit among them moves the focus as it goes: the
  // window no longer follows the focus by then.
  disconnect(focusWatch_);
  --openWindows;
}

// The data module's connection when there is one, otherwise this window's own spare connection.
// Opening orders, releasing locks and giving back accounts run on it.
DbConnection &Tfrm_DRAV2_S2A::funcConnection() {
  return App().DRAV2_m_DM ? App().DRAV2_m_DM->DRAVDB_Func : DRAVDB_Sub1;
}

// Must be called before the window is first shown, because FormShow chooses the layout from the
// call data stored here. Without a copyRow the session's copySource stays as it was.
void Tfrm_DRAV2_S2A::setRequest(const OrderWindowRequest &request) {
  session_.CallData = request.call;
  session_.TableKind = request.call.TableKind;
  if (request.copyRow) session_.copySource = OrderRecord::fromSqlRecord(*request.copyRow);
}

// The rows of an opened order follow the company of the call, while a customer call and the
// preparation of the order frame follow the company selected in the program; the two can differ.
OrderWindowVariant Tfrm_DRAV2_S2A::variantOfCall() const { return OrderWindowVariantOfCompany(callData().ComIndex); }
OrderWindowVariant Tfrm_DRAV2_S2A::variantOfSelected() const { return OrderWindowVariantOfCompany(App().CurComIndex); }

// Qt sends a show event each time the window appears, also after the hide that a save can request.
// The flag lets the layout and the loading run on the first one only.
void Tfrm_DRAV2_S2A::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void Tfrm_DRAV2_S2A::FormShow() {
  // Position: the first window just inside the owner's corner, the second and later ones (while
  // another is open) at the designed place.
  if (lastPlace.x() == 0 || lastPlace.y() == 0 || OrderWinCount() < 2) {
    // With the owner at (100, 50) the first window goes to (115, 65). A second one opened while
    // the first still exists finds a count of 2 and a stored place, and takes kOrderWindowPlace.
    const QPoint origin = parentWidget() ? parentWidget()->geometry().topLeft() : QPoint();
    move(origin + QPoint(15, 15));
  } else {
    move(kOrderWindowPlace);
  }
  lastPlace = pos();

  // Done before either layout, because the order frame receives the session, with this CardPay in
  // it, when CreateSubFrame makes it.
  if (WindowPanels().loadCardVendor) WindowPanels().loadCardVendor(*this, session_.CardPay);

  // LayoutByMode tests the same pair of conditions to decide who marks the call. The two tests
  // must stay alike, or a call is marked before the user's answer or not marked at its taking.
  if (callData().AskFirst != 0 && Shell().IniOpts.CallStar_InCheck) {
    setWindowTitle(callData().ComLabel);
    setFixedSize(pan_TEL_ACPT->size());
    pan_TEL_ACPT->move(0, 0);
    pan_TEL_ACPT->show();
    QString text = callData().CallerNo;
    // Numbers below 100 count as no driver throughout this window, also in LayoutByMode,
    // MarkCallTaken and the frame timer.
    if (callData().DrvNo >= 100) text += QStringLiteral(" / DrvNo.") + QString::number(callData().DrvNo);
    Label1->setText(text);
    Countdown = 300;
    pan_SEC->setText(QString::number(Countdown));
    Timer_Callstar->start();
    XiButton_YES->setFocus();
  } else {
    LayoutByMode();
  }
}

void Tfrm_DRAV2_S2A::Timer_CallstarTimer() {
  // The test comes before the step down: from 300 the label shows 0 after tick 300 and -1 after
  // tick 301, and tick 302 closes the window, a little over five minutes after the start.
  if (Countdown < 0) {
    Timer_Callstar->stop();
    close();
    return;
  }
  --Countdown;
  pan_SEC->setText(QString::number(Countdown));
}

void Tfrm_DRAV2_S2A::LayoutByMode() {
  // Trimmed before use, since both the window title and the caller search take this number.
  callData().CallerNo = callData().CallerNo.trimmed();
  // A call offered first is marked by its "YES"; one laid out at once is taken now.
  if (!(callData().AskFirst != 0 && Shell().IniOpts.CallStar_InCheck)) MarkCallTaken();
  if (callData().Mode == 0 && callData().DrvNo < 100)
    customerCallLayout();
  else if (callData().Mode == 1)
    orderLayout();
  // Started last, so the frames the first layout did not need are built after it and do not delay
  // it.
  Timer_Frame_Set->start();
}

void Tfrm_DRAV2_S2A::customerCallLayout() {
  setWindowTitle(QStringLiteral("접수등록 ") + callData().ComLabel + QLatin1Char(' ') + callData().CallerNo);
  CreateSubFrame(2);
  // The height grows with the optional rows: with the order memo in use and the TrackNumber
  // variant it is 677 + 31 + 25 = 733.
  int height = 677;
  if (Shell().IniOpts.UseOrderMemo) height += 31;
  const OrderWindowVariant v = variantOfSelected();
  if (v == OrderWindowVariant::TrackNumber) height += 25;
  if (v == OrderWindowVariant::TrackMemo || v == OrderWindowVariant::TrackMemoFull) height += 31;
  setFixedSize(549, height);
  frame2_->setGeometry(0, 0, 549, height);
  frame2_->show();
  if (customerPanel_) customerPanel_->StartCallerSearch(callData().CallerNo);
}

// Turns a customer call into order entry in the same window by hiding the customer frame and
// showing the order frame. It does nothing until the order frame exists, which after a customer
// call is the work of Timer_Frame_SetTimer.
void Tfrm_DRAV2_S2A::ShowOrderLayoutForCustomer() {
  if (!frame1_) return;
  if (frame2_) frame2_->hide();
  int height = frame1_->cardLayout().showLayoutRows(variantOfSelected());
  int width = 572;
  if (frame4_) {
    frame4_->show();
    width += frame4_->width();
    if (contactBook_) contactBook_->StartHistory();
  }
  frame1_->cardLayout().showOrderArea();
  frame1_->amounts().ShowCreditLimitDisplay();
  frame1_->UpdateDistance();
  // Keeps the height before stretching. The event filter computes from it each time, so the window
  // can shrink again when rows go; a value above zero also switches that filter on.
  designedHeight_ = height;
  height = orderLayoutHeight(height);
  setFixedSize(width, height);
  frame1_->setGeometry(0, 0, width, height);
  keepOnScreen();
}

// Opens with an order at once: the order is loaded first, then the side panel is chosen, the
// driver panel for a driver's call and otherwise the contact panel with the focus in the first
// entry field.
void Tfrm_DRAV2_S2A::orderLayout() {
  CreateSubFrame(1);
  int height = frame1_->cardLayout().showLayoutRows(variantOfCall());
  frame1_->LoadOrder(callData().OrderNo, callData().TableKind);
  frame1_->options().ShowAllCodeButtons();
  frame1_->cardLayout().showOrderArea();

  int width = 572;
  if (callData().IsDriverCall) {
    CreateSubFrame(3);
    frame3_->show();
    width += frame3_->width();
  } else {
    CreateSubFrame(4);
    frame4_->show();
    width += frame4_->width();
    frame1_->cardLayout().focusFirstField(callData().CopyMode);
    if (contactBook_) contactBook_->StartHistory();
  }
  designedHeight_ = height;
  height = orderLayoutHeight(height);
  setFixedSize(width, height);
  frame1_->setGeometry(0, 0, width, height);
  keepOnScreen();
}

// A window that grew past the screen's edge (the order layout with its side panel is wider than the
// call layout it opened in) moves back onto the screen.
void Tfrm_DRAV2_S2A::keepOnScreen() {
  const QScreen *screen = this->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize outer = frameGeometry().size().expandedTo(size());
  QPoint p = pos();
  // On a screen from 0 to 1919 a window 992 wide may start at 1920 - 992 = 928 at most, so one at
  // 1200 moves to 928. The outer max wins when the window is larger than the screen, which keeps
  // its left and top edges in view.
  p.setX(std::max(area.left(), std::min(p.x(), area.right() + 1 - outer.width())));
  p.setY(std::max(area.top(), std::min(p.y(), area.bottom() + 1 - outer.height())));
  if (p != pos()) move(p);
}

// The designed heights assume the original's small fonts; with the system font the entry rows need
// more, so the window takes what its rows ask for (never more than the screen) instead of squeezing
// the amount rows to slivers.
int Tfrm_DRAV2_S2A::orderLayoutHeight(int designed) const {
  // With a designed height of 700 and a usable screen height of 1040, rows asking for 760 give 760
  // and rows asking for 1200 give 1000. The cap applies to what the rows ask for; the designed
  // height remains the minimum.
  int needed = frame1_ ? frame1_->sizeHint().height() : 0;
  if (const QScreen *screen = this->screen()) needed = std::min(needed, screen->availableGeometry().height() - 40);
  return std::max(designed, needed);
}

// Rows shown or hidden later (tracking lines, alerts, panels) change what the order layout needs; the
// window follows while the order layout is up.
bool Tfrm_DRAV2_S2A::eventFilter(QObject *watched, QEvent *event) {
  if (watched == frame1_ && event->type() == QEvent::LayoutRequest && designedHeight_ > 0 && !frame1_->isHidden()) {
    const int height = orderLayoutHeight(designedHeight_);
    // Only a real difference resizes the window, so layout requests that leave the height as it is
    // cause no further resizing. The event itself goes on to the frame through the base class.
    if (height != this->height()) {
      setFixedHeight(height);
      frame1_->resize(frame1_->width(), height);
    }
  }
  return QWidget::eventFilter(watched, event);
}

QWidget *Tfrm_DRAV2_S2A::makePanel(int kind) {
  static const char *const names[] = {"", "", "pan_SUB", "pan_DRV_order_info", "pan_LEFT"};
  QWidget *panel = nullptr;
  const OrderWindowPanels &p = WindowPanels();
  if (kind == 2 && p.customerPanel) {
    customerPanel_ = p.customerPanel(*this);
    if (customerPanel_) panel = customerPanel_->widget();
  }
  if (kind == 3 && p.driverPanel) panel = p.driverPanel(*this);
  if (kind == 4 && p.contactPanel) {
    contactBook_ = p.contactPanel(*this);
    if (contactBook_) panel = contactBook_->widget();
  }
  if (!panel) {
    // No such panel in this program: an empty stand-in that takes no room beside the order.
    panel = new QWidget(this);
    panel->setObjectName(QLatin1String(names[kind]));
    panel->setFixedWidth(0);
    panel->setProperty("standIn", true);
  }
  panel->hide();
  return panel;
}

void Tfrm_DRAV2_S2A::CreateSubFrame(int kind) {
  // A kind already made, or outside 1 to 4, is ignored, so callers may ask for a frame whenever
  // they need it without making it twice.
  if (kind < 1 || kind > 4 || created_[kind - 1]) return;
  const int sideHeight = 694 + (Shell().IniOpts.UseOrderMemo ? 31 : 0);
  switch (kind) {
    case 1: {
      frame1_ = new Tframe_S2A1(session_, this);
      frame1_->installEventFilter(this);
      TakeDBConnection(0, frame1_->db.DRAVDB_Sub1);
      TakeDBConnection(1, frame1_->db.DRAVDB2);
      frame1_->cardLayout().prepareCard(variantOfSelected(), OrderWinCount(), IsCardAvailable());
      session_.openedOrder = OrderRecord();
      connectFrame();
      frame1_->hide();
      // Set before the signal goes out, so a slot that asks for frame 1 again does not build a
      // second one.
      created_[0] = true;
      emit orderFrameCreated();
      break;
    }
    case 2: frame2_ = makePanel(2); break;
    case 3:
    case 4: {
      QWidget *panel = makePanel(kind);
      if (frame1_) frame1_->cardLayout().placeSidePanel(panel);
      panel->setFixedHeight(sideHeight);
      if (!panel->property("standIn").toBool() && panel->width() < 50) panel->setFixedWidth(420);
      (kind == 3 ? frame3_ : frame4_) = panel;
      break;
    }
  }
  created_[kind - 1] = true;
}

QWidget *Tfrm_DRAV2_S2A::subFrame(int kind) const {
  switch (kind) {
    case 1: return frame1_;
    case 2: return frame2_;
    case 3: return frame3_;
    case 4: return frame4_;
  }
  return nullptr;
}

// Acts once per start, as it stops its own timer. The order frame comes before the contact panel
// because the panel is placed into the order frame's card when it is made.
void Tfrm_DRAV2_S2A::Timer_Frame_SetTimer() {
  Timer_Frame_Set->stop();
  if (!frame1_) CreateSubFrame(1);
  if (!frame2_) CreateSubFrame(2);
  if (!frame4_ && callData().DrvNo < 100) CreateSubFrame(4);
}

// Writes the user to the call's row, for calls of source 1 with a number only. The statement grows
// with what is known, and each value must be appended in the order of its question mark. It can
// run again at the close, then adding an order number the call has gained since.
void Tfrm_DRAV2_S2A::MarkCallTaken() {
  if (callData().Source != 1 || callData().CallNo <= 0) return;
  QString sql = QStringLiteral("UPDATE q_in_tel_hT SET f_acpt_YN = ?, f_user_no = ?, f_user_nm = ?");
  QVariantList values{QStringLiteral("01"), App().CurUser.f_user_no, App().CurUser.f_user_nm};
  if (callData().OrderNo > 0) {
    sql += QStringLiteral(", f_ord_no = ?");
    values << callData().OrderNo;
  }
  if (callData().DrvNo < 100 && callData().CustNo > 0) {
    // The number is bound twice, once to be stored and once for the name lookup. MAX gives one row
    // even when no customer matches, and COALESCE turns its null into an empty name.
    sql += QStringLiteral(
        ", f_cust_no = ?, f_cust_nm = COALESCE((SELECT MAX(c.f_cust_nm) FROM q_customer c"
        " WHERE c.f_cust_no = ?), '')");
    values << callData().CustNo << callData().CustNo;
  }
  sql += QStringLiteral(" WHERE f_no = ?");
  values << callData().CallNo;
  DbQuery q(DRAVDB_Sub1, QStringLiteral("Tfrm_DRAV2_S2A.MarkCallTaken"));
  q.exec(sql, values);
}

void Tfrm_DRAV2_S2A::HideFramePanels() {
  unsetCursor();
  if (frame1_) frame1_->HidePanels();
}

void Tfrm_DRAV2_S2A::SetFreightMode(bool freight) {
  FreightLayout = freight;
  if (frame1_) frame1_->cardLayout().showFreightLayout(freight);
}

void Tfrm_DRAV2_S2A::connectFrame() {
  Tframe_S2A1 *f = frame1_;
  connect(f, &Tframe_S2A1::newWindowRequested, this, &Tfrm_DRAV2_S2A::XiButton21Click);
  connect(f, &Tframe_S2A1::duplicateRequested, this, &Tfrm_DRAV2_S2A::XiButton6Click);
  connect(f, &Tframe_S2A1::convertToNewRequested, this, &Tfrm_DRAV2_S2A::XiButton_NewClick);
  connect(f, &Tframe_S2A1::closeRequested, this, &QWidget::close);
  // A save may hide the window without closing it; closeEvent does not run then, so the lock and
  // the call stay as they are until the real close.
  connect(&f->saves(), &OrderFrameController::hideRequested, this, &QWidget::hide);
  connect(f, &Tframe_S2A1::captionChanged, this, &QWidget::setWindowTitle);
  connect(f, &Tframe_S2A1::freightLayoutChanged, this, [this](bool freight) { FreightLayout = freight; });
  connect(f, &Tframe_S2A1::panelsHidden, this, [this] { unsetCursor(); });
  // Enter in a name field: the customer panel, made on first use, searches.
  connect(f, &Tframe_S2A1::customerSearchRequested, this, [this](int target, const QString &text) {
    CreateSubFrame(2);
    if (customerPanel_) customerPanel_->SearchFor(target, text);
  });
  connect(f, &Tframe_S2A1::driverMessageRequested, this, [this](const QString &receiver) {
    if (WindowPanels().openDriverMessage) WindowPanels().openDriverMessage(*this, receiver);
  });
  connect(f, &Tframe_S2A1::longMessageRequested, this, [this](const LongMessageDraft &draft) {
    if (!WindowPanels().openLongMessage) return;
    // The callback may run after this window and its frame are gone; the QPointer is null by then
    // and the call is dropped.
    QPointer<Tframe_S2A1> frame = frame1_;
    WindowPanels().openLongMessage(*this, draft, [frame] {
      if (frame) frame->messages().MessageSent();
    });
  });
  connect(f, &Tframe_S2A1::contactSearchRequested, this, [this](ContactSearchWhen when) {
    if (contactBook_) contactBook_->SearchContacts(when);
  });
  connect(f, &Tframe_S2A1::contactSearchFocusRequested, this, [this] {
    if (contactBook_) contactBook_->FocusSearch();
  });
  connect(f, &Tframe_S2A1::mapRequested, this, [this](const OrderMapView &view, const QPoint &at) {
    if (mapFrame_) mapFrame_->ShowOrderMap(view, at);
  });
}

CardOffer Tfrm_DRAV2_S2A::IsCardAvailable() {
  return WindowPanels().isCardAvailable ? WindowPanels().isCardAvailable(*this) : CardOffer::Unread;
}

// The edits still in the contact fields go into the order row first, or the copy would miss them.
// The caller makes sure that the order frame exists.
void Tfrm_DRAV2_S2A::copyCurrentOrder() {
  frame1_->contacts().StoreEdits();
  session_.copySource = OrderCopySource(session_.order);
}

bool Tfrm_DRAV2_S2A::OpenOrderHere(const QSqlRecord &order, int tableKind, OpenedFrom from) {
  if (!frame1_) return false;
  TCallData result;
  // Source 0: the call record of an opened order, which the close leaves unmarked.
  if (!OpenOrderLocked(funcConnection(), result, &order, callData().ComIndex, tableKind, false, nullptr, false, 0,
                       callData(), parentWidget()))
    return false;
  // Replaced only after the open succeeded. A refused open returns false above and leaves the
  // window on its present order and call.
  callData() = result;
  frame1_->LoadOrder(result.OrderNo, result.TableKind);
  frame1_->options().ShowAllCodeButtons();
  const QStringList shown = from == OpenedFrom::CustomerHistory
                                ? QStringList{QStringLiteral("XiButton_NewD")}
                                : QStringList{QStringLiteral("XiButton21"), QStringLiteral("XiButton6")};
  for (const QString &name : shown)
    if (QWidget *button = frame1_->ruleWidget(name)) button->show();
  return true;
}

// Opens an empty order window with no copied row and no call. The parent is passed on, not this
// window, which deletes itself on close and would take windows it owns along. XiButton6Click does
// the same.
void Tfrm_DRAV2_S2A::XiButton21Click() {
  TCallData result;
  OpenOrderLocked(funcConnection(), result, nullptr, callData().ComIndex, 0, true, nullptr, false, 0, App().NoCallData,
                  parentWidget());
}

void Tfrm_DRAV2_S2A::XiButton6Click(bool additional) {
  if (!frame1_ || !session_.RowOpen) return;
  // The copy is taken from the session after the edits are stored, so the second window starts
  // from what is on screen, saved or not. Without an open row there is nothing to copy and the
  // click is ignored.
  copyCurrentOrder();
  const QSqlRecord copy = session_.copySource->toSqlRecord();
  TCallData result;
  OpenOrderLocked(funcConnection(), result, nullptr, callData().ComIndex, 0, true, &copy, additional, callData().Source,
                  callData(), parentWidget());
}

void Tfrm_DRAV2_S2A::XiButton_NewClick(int tag) {
  if (!frame1_) return;
  if (tag == 1) {
    // The overseas shipment of the saved order; an order not saved yet has none.
    const int orderNo = session_.order.toInt(QProcessH::f_no.name);
    if (orderNo <= 0)
      ShowInfo(QStringLiteral("해외배송 정보가 없습니다"));
    else
      OpenOverseasShipment(this, orderNo);
    return;
  }
  // Taken before LoadOrder(0, 0), which starts a new order in this same frame and session; the
  // copy carries the present order over to it.
  copyCurrentOrder();
  callData().CopyMode = true;
  callData().IsDriverCall = false;
  // With call and order number at 0, MarkCallTaken returns at once, so the new order is not
  // written to the call the former one came from.
  callData().CallNo = 0;
  callData().OrderNo = 0;
  callData().TableKind = 0;
  callData().DrvNo = 0;
  frame1_->LoadOrder(0, 0);
  frame1_->focusArrivalArea();
}

void Tfrm_DRAV2_S2A::keyPressEvent(QKeyEvent *event) {
  // Escape goes through close(), so the questions of closeEvent apply here as well.
  if (event->key() == Qt::Key_Escape) {
    if (Timer_Callstar->isActive()) Timer_Callstar->stop();
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void Tfrm_DRAV2_S2A::closeEvent(QCloseEvent *event) {
  // The questions come before anything is released, so a refused close leaves the account, the
  // lock and the call untouched. An order opened with account A that now holds B asks here, and
  // after a yes B is given back further down.
  if (frame1_ && session_.RowOpen && session_.order.str(QProcessH::f_vBankNo.name) != session_.OpenVAccountNo &&
      !AskYesNo(QStringLiteral("가상계좌가 수정되었습니다\r취소하고 닫으시겠습니까?"), QStringLiteral("취소확인"),
                this)) {
    event->ignore();
    return;
  }
  // Not while the card vendor is being asked (its answer is to be seen); card charges taken for an
  // order never saved are asked about before they are left behind.
  if (frame1_ && (frame1_->cards().busy() || !ConfirmCloseWithCardRows(session_, funcConnection(), this))) {
    event->ignore();
    return;
  }
  // An account drawn in this window and never saved goes back to the pool.
  if (frame1_ && session_.RowOpen && session_.order.str(QProcessH::f_vBankNo.name) != session_.OpenVAccountNo)
    GiveBackDrawnAccount(funcConnection(), session_.order.str(QProcessH::f_vBankNo.name));
  // An order not saved yet has number 0 and holds no lock to release. LockReleased, kept in the
  // session, prevents a second unlock of the same order.
  const int held = frame1_ && session_.RowOpen ? session_.order.toInt(QProcessH::f_no.name) : 0;
  if (held > 0 && !session_.LockReleased) {
    UnlockOrderOpen(funcConnection(), held, App().CurUser.ComNo.str(), App().CurUser.ComsNo.str(),
                    App().CurUser.f_user_ID);
    session_.LockReleased = true;
  }
  if (callData().OrderNo > 0) MarkCallTaken();
  if (WindowPanels().closeMap) WindowPanels().closeMap(*this);
  // Qt deletes a closed window from the event loop, not at once; a tick in between could otherwise
  // still build frames.
  Timer_Callstar->stop();
  Timer_Frame_Set->stop();
  event->accept();
}

// The request must be set before show(), which runs the first layout, and for an order its
// loading, before it returns. The window frees itself on close, so the caller does not delete it.
QWidget *CreateOrderWindow(QWidget *owner, const OrderWindowRequest &request) {
  auto *window = new Tfrm_DRAV2_S2A(owner);
  window->setRequest(request);
  window->show();
  return window;
}

}  // namespace drav
