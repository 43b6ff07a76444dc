/*
 * Shows a wall of driver cards with each driver's orders and position, and passes an order dropped
 * on a card on for dispatch. RebuildDriverList reads the drivers on a worker and applyRows turns
 * them into cards. LoadNextDriverCard then fills one card at a time from an idle step: startFetch
 * asks on a thread, and the reply goes through applyFetch and installs the step again. drivers and
 * cards are parallel lists that share one index. generation_ goes up with each rebuild and on
 * close, and a reply that carries an older number is dropped.
 */
#include "drivercontrol/dispatch_board_window.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/result_rows.h"
#include "core/openers/driver_control.h"
#include "core/services/services.h"
#include "core/system/system_info.h"
#include "core/text/bgr_color.h"
#include "core/ui/window_registry.h"
#include "drivercontrol/board_idle_slot.h"
#include "drivercontrol/control_board_window.h"
#include "drivercontrol/control_movement.h"
#include "drivercontrol/dispatch_board_pane.h"
#include "drivercontrol/dispatch_dong_lookup.h"
#include "shell/board/board_drag.h"
#include "shell/board/board_interaction.h"
#include "shell/logic/dispatch/line_client.h"
#include "shell/logic/main/company_tabs.h"
#include "shell/logic/shell_context.h"
#include "ui/screen_snap.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace drav {

namespace {

// Loading the wall allows 1000 ms to connect, a refresh of one card 500 ms; the read limit is the
// same for both.
constexpr int kConnectMs = 1000;
constexpr int kRefreshConnectMs = 500;
constexpr int kReadMs = 5000;
// Title and status line take 37 pixels of a card, so the height slider's range of 64 to 148 leaves
// the list 27 to 111.
constexpr int kTitleHeight = 21;
constexpr int kStatusHeight = 16;

const QColor kSearchFace = BgrColor(0xFFF0D0);
const QColor kGroupOff = BgrColor(0x8B8B8B);
const QColor kCarOn = BgrColor(0xD9FFD9);
const QColor kCarOff = BgrColor(0xCACACA);
const QColor kMarkedList = BgrColor(0xDFBFFF);
const QColor kBorderLight = BgrColor(8623789);
const QColor kBorderDark = BgrColor(538986);
const QColor kDarkRed = BgrColor(155);

// The status icons of the order lines (26 x 12): one colour per status, the newest dispatch bright.
const QVector<QIcon> &statusIcons() {
  // Built at the first call and not at program start, because QPixmap needs the running
  // application object. There are nine icons, 0 to 8, and setLines clamps to that range.
  static const QVector<QIcon> icons = [] {
    const QColor colours[9] = {QColor(0x90, 0x90, 0x90), QColor(0x30, 0x70, 0xE0), QColor(0x20, 0xA0, 0x40),
                               QColor(0x60, 0x60, 0x60), QColor(0xE0, 0x30, 0x30), QColor(0xB0, 0x60, 0xC0),
                               QColor(0xE0, 0x90, 0x20), QColor(0x40, 0x40, 0x40), QColor(0xFF, 0x40, 0xA0)};
    const QString marks[9] = {"대", "배", "픽", "완", "취", "5", "6", "?", "신"};
    QVector<QIcon> out;
    for (int i = 0; i < 9; ++i) {
      QPixmap p(26, 12);
      p.fill(Qt::transparent);
      QPainter g(&p);
      g.setRenderHint(QPainter::Antialiasing);
      g.setBrush(colours[i]);
      g.setPen(Qt::NoPen);
      g.drawRoundedRect(QRectF(1, 0.5, 24, 11), 3, 3);
      QFont f = g.font();
      f.setPixelSize(9);
      f.setBold(true);
      g.setFont(f);
      g.setPen(Qt::white);
      g.drawText(QRect(0, 0, 26, 12), Qt::AlignCenter, marks[i]);
      out << QIcon(p);
    }
    return out;
  }();
  return icons;
}

QFont gulim(int points, bool bold, bool fixed = false) {
  QFont f(fixed ? QStringLiteral("GulimChe") : QStringLiteral("Gulim"));
  f.setPointSize(points);
  f.setBold(bold);
  // Without GulimChe the hint makes Qt look for another fixed-width font.
  if (fixed) f.setStyleHint(QFont::Monospace);
  return f;
}

QString colourText(const QColor &c) { return c.name(QColor::HexRgb); }

// A box not yet created counts as index 0, but an empty one gives -1, so callers that index a list
// with the result test the lower bound.
int comboIndexOf(const QComboBox *box) { return box ? box->currentIndex() : 0; }

}  // namespace

// ---- a card -----------------------------------------------------------------------------------------

DriverCard::DriverCard(QWidget *parent, int index) : QFrame(parent), index(index) {
  setObjectName(QStringLiteral("DrvCard%1").arg(index));
  setFrameShape(QFrame::NoFrame);
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  title = ui::make<QLabel>("DrvTitle", this);
  title->setFixedHeight(kTitleHeight);
  title->setFont(gulim(9, true));
  title->setAutoFillBackground(true);
  lay->addWidget(title);
  refresh = ui::make<QToolButton>("FlatSpeedButton2", title);
  // The button lies on the title outside any layout. Its left edge at kCardWidth - 21 and its
  // width of 19 leave 2 pixels to the card's right edge.
  refresh->setGeometry(kCardWidth - 19 - 2, 1, 19, 18);
  refresh->setToolTip(QStringLiteral("새로고침"));
  refresh->setText(QStringLiteral("↻"));
  refresh->setAutoRaise(true);
  refresh->setStyleSheet(
      QStringLiteral("QToolButton { background: %1; border: none; }").arg(colourText(BgrColor(0xF9EC7D))));
  // Off until applyFetch has filled the card, so a refresh by hand is possible only after the
  // first load.
  refresh->setEnabled(false);
  // this->index is the member as it stands at the click, not the constructor's parameter: reset
  // can give the card another number.
  connect(refresh, &QToolButton::clicked, this, [this] { emit refreshClicked(this->index); });

  list = ui::make<QTreeWidget>("ColumnListBox", this);
  // Icon, time, start, end, then the order number and the extra text, both hidden. The double
  // click below reads the order number from column 4, so setLines has to keep this order.
  list->setColumnCount(6);
  list->setHeaderHidden(true);
  list->setRootIsDecorated(false);
  list->setIndentation(0);
  list->setIconSize(QSize(26, 12));
  QFont listFont = gulim(9, false, true);
  listFont.setPixelSize(11);
  list->setFont(listFont);
  // The time whole in whatever font stands in for GulimChe; the start and the end share the rest.
  const int timeWidth = QFontMetrics(listFont).horizontalAdvance(QStringLiteral("00:00")) + 8;
  const int placeWidth = (kCardWidth - 25 - timeWidth) / 2;
  list->setColumnWidth(0, 25);
  list->setColumnWidth(1, timeWidth);
  list->setColumnWidth(2, placeWidth);
  list->setColumnWidth(3, placeWidth);
  list->setColumnHidden(4, true);
  list->setColumnHidden(5, true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setUniformRowHeights(true);
  list->setFrameShape(QFrame::NoFrame);
  // Drag events reach an item view through its viewport, so the viewport accepts the drops and is
  // the object watched below.
  list->viewport()->setAcceptDrops(true);
  connect(list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
    if (item) emit orderDoubleClicked(this->index, item->text(4));
  });
  lay->addWidget(list, 1);

  statusLine = ui::make<QFrame>("DrvStatus", this);
  statusLine->setFixedHeight(kStatusHeight);
  statusLine->setFrameShape(QFrame::Panel);
  statusLine->setFrameShadow(QFrame::Sunken);
  auto *sl = new QHBoxLayout(statusLine);
  sl->setContentsMargins(2, 0, 2, 0);
  sl->setSpacing(2);
  label = ui::make<QLabel>("DrvLabel", statusLine);
  label->setFont(gulim(9, false));
  label->setStyleSheet(QStringLiteral("color: blue;"));
  sl->addWidget(label);
  position = ui::make<QLabel>("DrvPos", statusLine);
  position->setFont(gulim(9, true));
  position->setStyleSheet(QStringLiteral("color: %1;").arg(colourText(kDarkRed)));
  position->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  sl->addWidget(position, 1);
  lay->addWidget(statusLine);
  // Watched once every part is there: a click on the title or the status line, a drop on the list.
  for (QObject *o : {static_cast<QObject *>(title), static_cast<QObject *>(label), static_cast<QObject *>(position),
                     static_cast<QObject *>(list->viewport())})
    o->installEventFilter(this);
  // Gives a new card the same starting state as a reused one.
  reset(index);
}

// Puts a card back to its unloaded look so that applyRows can use it again. The title text, its
// background and canDrop_ stay as they were until setDriver runs, so setDriver has to follow.
void DriverCard::reset(int i) {
  index = i;
  setObjectName(QStringLiteral("DrvCard%1").arg(i));
  label->setText(QString::number(i + 1) + QStringLiteral(": "));
  position->clear();
  list->clear();
  marked_ = false;
  QPalette p = list->palette();
  p.setColor(QPalette::Base, Qt::white);
  list->setPalette(p);
  titleText_ = Qt::black;
  refresh->setEnabled(false);
  paintTitle();
}

void DriverCard::setDriver(const TDriverInfo &d) {
  titleColour_ = CardTitleColour(d.CarCd);
  title->setText(CardTitleText(d));
  title->setToolTip(d.Hp + QStringLiteral(" / ") + d.Pda);
  // Drops are accepted only in state 00; dropOn tests the state again before it dispatches.
  canDrop_ = d.NowCd == QLatin1String("00");
  paintTitle();
}

// The red border and the tinted list stay until the next reset, which is the only place that
// clears the mark.
void DriverCard::mark() {
  marked_ = true;
  QPalette p = list->palette();
  p.setColor(QPalette::Base, kMarkedList);
  list->setPalette(p);
  paintTitle();
}

void DriverCard::setTitleTextColour(const QColor &colour) {
  titleText_ = colour;
  paintTitle();
}

void DriverCard::paintTitle() {
  const QColor light = marked_ ? QColor(Qt::red) : kBorderLight;
  const QColor dark = marked_ ? QColor(Qt::red) : kBorderDark;
  // The four border colours run top, right, bottom, left: light on top and left, dark on bottom
  // and right, which looks raised, or red all round when marked. Before the first setDriver there
  // may be no valid title colour, and kSearchFace stands in.
  title->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-style: solid; border-width: 1px;"
                                      " border-color: %3 %4 %4 %3; padding-left: 1px; }")
                           .arg(colourText(titleColour_.isValid() ? titleColour_ : kSearchFace), colourText(titleText_),
                                colourText(light), colourText(dark)));
}

void DriverCard::setLines(const QVector<CardOrderLine> &lines) {
  list->clear();
  const QVector<QIcon> &icons = statusIcons();
  QList<QTreeWidgetItem *> items;
  for (const CardOrderLine &l : lines) {
    auto *item = new QTreeWidgetItem({QString(), l.time, l.start, l.end, l.orderNo, l.extra});
    // A number outside 0 to 8 gets the nearest icon: 12 draws icon 8.
    item->setIcon(0, icons.value(std::clamp(l.icon, 0, 8)));
    item->setForeground(1, Qt::blue);
    items << item;
  }
  // Added in one call, so the tree takes all the lines in one insertion.
  list->addTopLevelItems(items);
}

bool DriverCard::acceptsDrop(const QMimeData *mime) const {
  // A board order is taken only by a driver at work.
  return BoardOrderOfDrag(mime) > 0 && canDrop_;
}

bool DriverCard::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == title || watched == label || watched == position) && event->type() == QEvent::MouseButtonPress) {
    const auto *m = static_cast<QMouseEvent *>(event);
    if (watched == title && m->button() == Qt::RightButton) {
      emit titleRightClicked(index);
      return true;
    }
    if (m->button() == Qt::LeftButton) emit titleLeftClicked(index);
    // A left press is reported and still passed on to the label, while a right press on the title
    // ends above.
    return false;
  }
  if (watched == list->viewport()) {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      // Drag enter and drag move events both derive from QDropEvent, so one cast serves them.
      auto *drag = static_cast<QDropEvent *>(event);
      if (acceptsDrop(drag->mimeData()))
        drag->acceptProposedAction();
      else
        drag->ignore();
      // Reported as handled even when refused, or the tree's own drag code would run next and
      // could change the answer.
      return true;
    }
    if (event->type() == QEvent::Drop) {
      auto *drop = static_cast<QDropEvent *>(event);
      if (acceptsDrop(drop->mimeData())) {
        drop->acceptProposedAction();
        // Only the card number goes out; the signal does not carry the order.
        emit orderDropped(index);
      } else {
        drop->ignore();
      }
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

// ---- the board --------------------------------------------------------------------------------------

// What one card's two requests brought back.
struct Tfrm_DRAV2_S4::CardFetch {
  LineReply orders;
  LineReply position;
  // Tells a position request that was not sent from one that was, so the position reply is judged
  // only when there is one.
  bool positionAsked = false;
};

Tfrm_DRAV2_S4::Tfrm_DRAV2_S4(QWidget *owner) : QWidget(owner, Qt::Window), worker_(QStringLiteral("DispatchBoard")) {
  setObjectName(QStringLiteral("frm_DRAV2_S4"));
  setWindowTitle(App().AppCaption + QStringLiteral(" 배차판"));
  setAttribute(Qt::WA_DeleteOnClose);
  setMinimumSize(680, 380);
  if (owner) {
    setWindowIcon(owner->windowIcon());
    setGeometry(owner->geometry());
  } else {
    resize(1024, 640);
  }
  SetDBConnection(0, db_);
  // Both arrays are set before buildFilters, which paints the toggle buttons from them.
  groupOn_.fill(true);
  carOn_ = {true, false, false};
  // A replaceable function. This default passes the driver on only when the main board's window is
  // this window's parent; otherwise a drop has no effect.
  confirmDispatch = [this](int drvNo, const QString &drvId, const QString &drvName) {
    if (MainBoard *main = Services().board; main && parentWidget() && main->mainWindow() == parentWidget())
      main->ConfirmDispatch(drvNo, drvId, drvName);
  };

  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  buildFilters();
  root->addWidget(FlatPanel43);

  Panel1 = ui::make<QWidget>("Panel1", this);
  auto *pl = new QVBoxLayout(Panel1);
  pl->setContentsMargins(0, 0, 0, 0);
  ScrollBox1 = ui::make<QScrollArea>("ScrollBox1", Panel1);
  // The scroll area does not stretch cardHost; LayoutCards gives it its size, and the scroll range
  // follows from that.
  ScrollBox1->setWidgetResizable(false);
  ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1->verticalScrollBar()->setSingleStep(144);
  cardHost = ui::make<QWidget>("cardHost", ScrollBox1);
  ScrollBox1->setWidget(cardHost);
  pl->addWidget(ScrollBox1);
  Image1 = ui::make<QLabel>("Image1", Panel1);
  Image1->setText(QStringLiteral("🚚"));
  QFont big = Image1->font();
  big.setPointSize(40);
  Image1->setFont(big);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->hide();
  lbl_Empty = ui::make<QLabel>("lbl_Empty", Panel1);
  lbl_Empty->setText(QStringLiteral("조회된 기사가 없습니다."));
  lbl_Empty->setAlignment(Qt::AlignCenter);
  lbl_Empty->hide();
  root->addWidget(Panel1, 1);

  // Comes after buildFilters because it takes the two place fields and the search button. The
  // function returns the chosen company's area list, or the first company's when that is empty or
  // the index is out of range.
  dongs_ = new DispatchDongLookup(this, Edit3, Edit6, BtnSearch, db_, worker_, [this] {
    const int idx = comboIndexOf(FlatComboBox_Company);
    const auto &vals = App().ComInitVals;
    QString stars = idx >= 0 && idx < vals.size() ? vals[idx].AreaStarList : QString();
    if (stars.isEmpty() && !vals.isEmpty()) stars = vals[0].AreaStarList;
    return stars;
  });
  connect(dongs_, &DispatchDongLookup::searched, this, &Tfrm_DRAV2_S4::dongsSearched);

  pan_DRV_info = new DispatchBoardPane(this, db_);
  pan_DRV_info->move(0, 0);

  const auto timer = [this](const char *name, int ms, bool once) {
    auto *t = new QTimer(this);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(ms);
    t->setSingleShot(once);
    return t;
  };
  // Timer1, Timer4 and Timer5 fire once per start; Timer2 and TimerResize repeat until they are
  // stopped.
  Timer1 = timer("Timer1", 2500, true);
  Timer2 = timer("Timer2", 30000, false);
  Timer4 = timer("Timer4", 1000, true);
  Timer5 = timer("Timer5", 2000, true);
  TimerResize = timer("TimerResize", 2000, false);
  connect(Timer1, &QTimer::timeout, this, &Tfrm_DRAV2_S4::restoreSearchButton);
  connect(Timer2, &QTimer::timeout, this, &Tfrm_DRAV2_S4::Timer2Timer);
  connect(Timer4, &QTimer::timeout, this, &Tfrm_DRAV2_S4::BtnSearchClick);
  connect(Timer5, &QTimer::timeout, this, &Tfrm_DRAV2_S4::LayoutCards);
  // The size is compared every 2 seconds instead of at each resize event, so dragging the window's
  // edge does not lay out all the cards again and again.
  connect(TimerResize, &QTimer::timeout, this, [this] {
    if (size() != lastSize_) {
      lastSize_ = size();
      LayoutCards();
    }
  });
  lastSize_ = size();

  // As the window shows: "오토" only, 100 drivers, at work, manual refresh; the first list a second later.
  TimerResize->start();
  Timer4->start();
}

Tfrm_DRAV2_S4::~Tfrm_DRAV2_S4() {
  stopLoading();
  // Once disconnected, a thread's handler can no longer take it out of threads_ during these loops
  // or schedule a second deletion.
  for (QThread *t : std::as_const(threads_)) {
    // Their replies are not wanted any more; each request gives up within a few tens of milliseconds.
    t->disconnect(this);
    t->requestInterruption();
  }
  // Waiting begins only after all the threads were told to stop, so they wind down side by side
  // and not one after another.
  for (QThread *t : std::as_const(threads_)) {
    t->wait();
    delete t;
  }
  threads_.clear();
}

void Tfrm_DRAV2_S4::buildFilters() {
  FlatPanel43 = ui::make<QFrame>("FlatPanel43", this);
  FlatPanel43->setFrameShape(QFrame::StyledPanel);
  auto *rows = new QVBoxLayout(FlatPanel43);
  rows->setContentsMargins(3, 3, 3, 3);
  rows->setSpacing(2);
  auto *r1 = new QHBoxLayout;
  auto *r2 = new QHBoxLayout;
  rows->addLayout(r1);
  rows->addLayout(r2);

  FlatComboBox_Company = ui::make<QComboBox>("FlatComboBox_Company", FlatPanel43);
  const CompanyTabs tabs = BuildCompanyTabs(App().ComInfoList);
  if (tabs.singleCompany) {
    if (!App().ComInfoList.isEmpty()) FlatComboBox_Company->addItem(App().ComInfoList[0].ComLabel);
  } else {
    for (const CompanyTab &t : tabs.tabs) FlatComboBox_Company->addItem(t.caption);
  }
  // A call centre chooses among its companies, all of them at first; any other sees its own.
  const bool callCentre = !App().ComInfoList.isEmpty() && App().ComInfoList[0].ComRole == 3;
  FlatComboBox_Company->setVisible(callCentre);
  // With more than one entry, index 1 stands for all companies; filter and startFetch read it that
  // way.
  FlatComboBox_Company->setCurrentIndex(callCentre && FlatComboBox_Company->count() > 1 ? 1 : 0);
  FlatComboBox_Company->setMinimumWidth(150);
  r1->addWidget(FlatComboBox_Company);

  Edit2 = ui::make<QLineEdit>("Edit2", FlatPanel43);
  Edit2->setPlaceholderText(QStringLiteral("이름/기사번호"));
  Edit2->setFixedWidth(100);
  Edit2->installEventFilter(this);
  r1->addWidget(Edit2);
  Edit3 = ui::make<QLineEdit>("Edit3", FlatPanel43);
  Edit3->setPlaceholderText(QStringLiteral("출발지"));
  Edit6 = ui::make<QLineEdit>("Edit6", FlatPanel43);
  Edit6->setPlaceholderText(QStringLiteral("도착지"));
  for (QLineEdit *e : {Edit3, Edit6}) {
    e->setFixedWidth(90);
    r1->addWidget(e);
  }
  ComboBox4 = ui::make<QComboBox>("ComboBox4", FlatPanel43);
  ComboBox4->addItems({QStringLiteral("전체"), QStringLiteral("출근"), QStringLiteral("미출근"), QStringLiteral("퇴근"),
                       QStringLiteral("조퇴"), QStringLiteral("강제퇴근")});
  ComboBox4->setCurrentIndex(1);
  r1->addWidget(ComboBox4);
  FlatComboBox1 = ui::make<QComboBox>("FlatComboBox1", FlatPanel43);
  FlatComboBox1->addItems({QStringLiteral("전체오더"), QStringLiteral("자사오더"), QStringLiteral("타사오더")});
  r1->addWidget(FlatComboBox1);
  ComboBox1 = ui::make<QComboBox>("ComboBox1", FlatPanel43);
  ComboBox1->addItems({QStringLiteral("100명 제한"), QStringLiteral("200명 제한"), QStringLiteral("300명 제한")});
  r1->addWidget(ComboBox1);
  ComboBox3 = ui::make<QComboBox>("ComboBox3", FlatPanel43);
  ComboBox3->addItems({QStringLiteral("기사순위"), QStringLiteral("오더순위")});
  r1->addWidget(ComboBox3);
  ComboBox2 = ui::make<QComboBox>("ComboBox2", FlatPanel43);
  ComboBox2->addItems({QStringLiteral("수동"), QStringLiteral("30초"), QStringLiteral("1분"), QStringLiteral("5분")});
  // activated is sent only for a choice by the user, so the setCurrentIndex(0) calls in
  // BtnSearchClick and showPane do not lead back into ComboBox2Change.
  connect(ComboBox2, &QComboBox::activated, this, &Tfrm_DRAV2_S4::ComboBox2Change);
  r1->addWidget(ComboBox2);
  CheckBox8 = ui::make<QCheckBox>("CheckBox8", FlatPanel43, QStringLiteral("완료포함"));
  r1->addWidget(CheckBox8);
  r1->addStretch(1);
  BtnSearch = ui::button("BtnSearch", QStringLiteral("조회"), FlatPanel43, r1);
  ui::paintBackground(BtnSearch, kSearchFace);
  connect(BtnSearch, &QPushButton::clicked, this, &Tfrm_DRAV2_S4::BtnSearchClick);

  const QString groupNames[kDispatchGroupCount] = {"일반", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
  for (int i = 0; i < kDispatchGroupCount; ++i) {
    FlatButton_Group[size_t(i)] =
        ui::make<QPushButton>(QStringLiteral("FlatButton%1").arg(27 + i), FlatPanel43, groupNames[i]);
    FlatButton_Group[size_t(i)]->setFixedWidth(i == 0 ? 40 : 26);
    connect(FlatButton_Group[size_t(i)], &QPushButton::clicked, this, [this, i] { toggleGroup(i); });
    r2->addWidget(FlatButton_Group[size_t(i)]);
  }
  r2->addSpacing(10);
  const QString carNames[3] = {"오토", "차량", "기타"};
  for (int i = 0; i < 3; ++i) {
    FlatPanel_Car[size_t(i)] =
        ui::make<QPushButton>(QStringLiteral("FlatPanel_Car%1").arg(i + 1), FlatPanel43, carNames[i]);
    FlatPanel_Car[size_t(i)]->setFixedWidth(44);
    FlatPanel_Car[size_t(i)]->setFlat(true);
    connect(FlatPanel_Car[size_t(i)], &QPushButton::clicked, this, [this, i] { toggleCar(i); });
    r2->addWidget(FlatPanel_Car[size_t(i)]);
  }
  r2->addSpacing(10);
  r2->addWidget(new QLabel(QStringLiteral("높이"), FlatPanel43));
  VrTrackBar1 = ui::make<QSlider>("VrTrackBar1", FlatPanel43, Qt::Horizontal);
  VrTrackBar1->setRange(64, 148);
  VrTrackBar1->setValue(148);
  VrTrackBar1->setFixedWidth(120);
  // Each change restarts the 2 second wait, so the cards are laid out once the slider rests, not
  // at each step.
  connect(VrTrackBar1, &QSlider::valueChanged, this, [this] { Timer5->start(); });
  r2->addWidget(VrTrackBar1);
  r2->addStretch(1);
  paintToggles();
}

void Tfrm_DRAV2_S4::paintToggles() {
  for (int i = 0; i < kDispatchGroupCount; ++i) {
    const bool on = groupOn_[size_t(i)];
    FlatButton_Group[size_t(i)]->setStyleSheet(
        on ? QStringLiteral("QPushButton { background: #00ff00; color: black; border: 1px solid #808080; }")
           : QStringLiteral("QPushButton { color: %1; border: 1px solid #808080; }").arg(colourText(kGroupOff)));
  }
  for (int i = 0; i < 3; ++i)
    FlatPanel_Car[size_t(i)]->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid #808080; }")
                                                .arg(colourText(carOn_[size_t(i)] ? kCarOn : kCarOff)));
}

// Changes only the flag and the look of the button; the list follows at the next rebuild, which
// reads the flags through filter.
void Tfrm_DRAV2_S4::toggleGroup(int i) {
  groupOn_[size_t(i)] = !groupOn_[size_t(i)];
  paintToggles();
}

void Tfrm_DRAV2_S4::toggleCar(int i) {
  carOn_[size_t(i)] = !carOn_[size_t(i)];
  paintToggles();
}

DispatchBoardFilter Tfrm_DRAV2_S4::filter() const {
  DispatchBoardFilter f;
  // Index 0 gives 100 rows, index 2 gives 300.
  f.rowLimit = 100 * (comboIndexOf(ComboBox1) + 1);
  f.groups = groupOn_;
  f.attendance = comboIndexOf(ComboBox4);
  f.autos = carOn_[0];
  f.cars = carOn_[1];
  f.others = carOn_[2];
  f.name = Edit2->text();
  const int idx = comboIndexOf(FlatComboBox_Company);
  const auto &list = App().ComInfoList;
  f.allCompanies = FlatComboBox_Company->count() > 1 && idx == 1;
  f.allComKeys = App().AllComKeys;
  // With all companies chosen, or an index outside the list, the first company's numbers go into
  // the filter.
  const int chosen = idx >= 0 && idx < list.size() && !f.allCompanies ? idx : 0;
  if (!list.isEmpty()) {
    f.comNo = list[chosen].f_com_no.str();
    f.comsNo = list[chosen].f_coms_no.str();
  }
  f.byOrders = comboIndexOf(ComboBox3) == 1;
  f.startDong = dongs_->startCode();
  f.endDong = dongs_->endCode();
  return f;
}

// A search by hand ends the automatic refresh and sets the box back to manual. Timer2Timer calls
// RebuildDriverList directly instead, so there the chosen interval stays.
void Tfrm_DRAV2_S4::BtnSearchClick() {
  Timer2->stop();
  ComboBox2->setCurrentIndex(0);
  RebuildDriverList();
}

void Tfrm_DRAV2_S4::restoreSearchButton() {
  ui::paintBackground(BtnSearch, kSearchFace);
  BtnSearch->setEnabled(true);
}

void Tfrm_DRAV2_S4::RebuildDriverList() {
  // One rebuild at a time: the flag is cleared in applyRows or showEmptyWall, once the rows have
  // arrived.
  if (rebuilding_) return;
  // No layout should run while the list is being replaced. Both outcomes start TimerResize again,
  // and applyRows lays out with the slider's current value, so a pending Timer5 is not missed.
  TimerResize->stop();
  Timer5->stop();
  stopLoading();
  rebuilding_ = true;
  hidePane();
  lbl_Empty->hide();
  Image1->hide();
  ui::paintBackground(BtnSearch, QColor(Qt::red));
  BtnSearch->setEnabled(false);

  // At least one vehicle kind.
  if (!carOn_[0] && !carOn_[1] && !carOn_[2]) {
    // Done before filter() is read below, so the query and the painted buttons agree.
    carOn_[0] = true;
    paintToggles();
  }
  const BoundSql sql = BuildDriverListSql(filter(), db_.dialect());
  // The job on the worker gets the query by value and the results through shared pointers, so it
  // does not reach into the window.
  auto rows = std::make_shared<QVector<TDriverInfo>>();
  auto ok = std::make_shared<bool>(false);
  const bool location = filter().locationMode();
  // Raised after stopLoading, so the replies of card threads given up there no longer match.
  const int generation = ++generation_;
  worker_.run(
      {DbTarget::of(db_)},
      [sql, rows, ok](const QList<DbConnection *> &c) {
        const int n = ReadResultRows(*c.first(), QStringLiteral("DRV_LIST_Box"), sql.sql, sql.values,
                                     [&rows](const ResultRow &row) {
                                       rows->append(DriverInfoOfRow(row));
                                       return true;
                                     });
        *ok = n >= 0;
      },
      this,
      [this, rows, ok, location, generation] {
        // closeEvent raises the number as well, so a list that arrives after closing is dropped.
        if (generation != generation_) return;
        // In location mode DriverCardsOf makes the card list from the rows; otherwise each row is
        // one card.
        applyRows(*ok, location ? DriverCardsOf(*rows) : *rows);
      });
}

void Tfrm_DRAV2_S4::applyRows(bool ok, QVector<TDriverInfo> rows) {
  // A failed read shows the empty wall, as no match does.
  if (!ok) rows.clear();
  // The driver in the middle of the view keeps his height when he is still listed.
  QString middleDriver;
  int middleTop = 0;
  const int scrollY = ScrollBox1->verticalScrollBar()->value();
  if (!empty_ && !cards.isEmpty()) {
    const int viewHeight = ScrollBox1->viewport()->height();
    // first is the lowest index whose top edge is at or below the view's top, last the highest
    // whose bottom edge is not below the view. With first 4 and last 11 the middle is card 7. When
    // the view is too low for a whole card, last can come before first, and max then keeps the
    // result at first.
    int first = -1, last = -1;
    for (int i = 0; i < cards.size() && i < drivers.size(); ++i) {
      const int top = cards[i]->y() - scrollY;
      if (first < 0 && top >= 0) first = i;
      if (top + cards[i]->height() <= viewHeight) last = i;
    }
    if (first >= 0 && last >= 0) {
      const int mid = (first + std::max(first, last)) / 2;
      middleDriver = drivers[mid].DriverNo;
      // The height within the view, not on the wall: a card at y 600 with the scrollbar at 450
      // stands at 150. If the new layout puts it at y 900, the scrollbar is set to 750 below and
      // the card stands at 150 again.
      middleTop = cards[mid]->y() - scrollY;
    }
  }

  if (rows.isEmpty()) {
    showEmptyWall();
    return;
  }
  ScrollBox1->show();
  const int n = int(rows.size());
  while (cards.size() > n) delete cards.takeLast();
  for (int i = 0; i < n; ++i) {
    if (i < cards.size()) {
      // A reused card keeps its connections, so only new cards are connected below; connecting
      // again would run each handler twice.
      cards[i]->reset(i);
    } else {
      auto *card = new DriverCard(cardHost, i);
      connect(card, &DriverCard::refreshClicked, this, &Tfrm_DRAV2_S4::FlatSpeedButton2Click);
      connect(card, &DriverCard::titleRightClicked, this, &Tfrm_DRAV2_S4::showPane);
      connect(card, &DriverCard::titleLeftClicked, this, &Tfrm_DRAV2_S4::hidePane);
      connect(card, &DriverCard::orderDoubleClicked, this, &Tfrm_DRAV2_S4::openOrder);
      connect(card, &DriverCard::orderDropped, this, &Tfrm_DRAV2_S4::dropOn);
      cards << card;
    }
  }
  drivers = std::move(rows);
  for (int i = 0; i < n; ++i) {
    drivers[i].Loaded = false;
    cards[i]->setDriver(drivers[i]);
    cards[i]->show();
  }
  // Comes before the scrolling, because it sets cardHost's height and with it the range the
  // scrollbar accepts.
  LayoutCards();
  if (!middleDriver.isEmpty()) {
    for (int i = 0; i < n; ++i) {
      if (drivers[i].DriverNo == middleDriver) {
        ScrollBox1->verticalScrollBar()->setValue(cards[i]->y() - middleTop);
        break;
      }
    }
  }
  // This state has to be set before installLoader, since LoadNextDriverCard returns at once while
  // rebuilding_ or empty_ is true.
  cursor_ = 0;
  empty_ = false;
  rebuilding_ = false;
  lastSize_ = size();
  TimerResize->start();
  // The search button stays disabled for another 2.5 seconds after the list has arrived.
  Timer1->start();
  installLoader();
  emit listRebuilt();
}

void Tfrm_DRAV2_S4::showEmptyWall() {
  qDeleteAll(cards);
  cards.clear();
  drivers.clear();
  ScrollBox1->hide();
  // In a panel 500 pixels high the icon covers 190 to 249, ending at the middle, and the text
  // below starts at 259.
  Image1->setGeometry(0, Panel1->height() / 2 - 60, Panel1->width(), 60);
  Image1->show();
  lbl_Empty->setGeometry(0, Image1->geometry().bottom() + 10, Panel1->width(), 24);
  lbl_Empty->show();
  empty_ = true;
  // With no cards to load, the button comes back at once and does not wait for Timer1.
  restoreSearchButton();
  rebuilding_ = false;
  TimerResize->start();
  Timer1->start();
  emit listRebuilt();
}

void Tfrm_DRAV2_S4::LayoutCards() {
  if (cards.isEmpty()) return;
  const int height = VrTrackBar1->value();
  const QVector<QPoint> places = LayoutDriverCards(int(cards.size()), ScrollBox1->width(), height, 0);
  int bottom = 0;
  for (int i = 0; i < cards.size(); ++i) {
    cards[i]->setGeometry(places[i].x(), places[i].y(), kCardWidth, height);
    bottom = std::max(bottom, places[i].y() + height);
  }
  // The wall ends 2 pixels below the lowest card: one at y 600 and 148 high gives a height of 750.
  // The width is at least that of the viewport.
  cardHost->resize(std::max(kCardWidth + 2, ScrollBox1->viewport()->width()), bottom + 2);
}

// ---- loading the cards ----------------------------------------------------------------------------

void Tfrm_DRAV2_S4::installLoader() {
  // Stays set during the whole loading run. stopLoading and the end of LoadNextDriverCard clear it
  // and let the control board go on.
  App().DispatchBoardRefreshing = true;
  BoardIdleSlot::instance().install(this, [this] { LoadNextDriverCard(); });
}

// Ends the run without waiting for the thread, which stays in threads_ until its own handler
// removes it. Interrupting does not mark the reply as old, so RebuildDriverList and closeEvent
// raise generation_ afterwards; the destructor disconnects the thread instead.
void Tfrm_DRAV2_S4::stopLoading() {
  BoardIdleSlot::instance().remove(this);
  if (loaderThread_) {
    // The card being loaded is given up; its reply is not applied.
    loaderThread_->requestInterruption();
    loaderThread_ = nullptr;
  }
  // Tested so that the control board is resumed only when a loading run was holding it.
  if (App().DispatchBoardRefreshing) {
    App().DispatchBoardRefreshing = false;
    resumeControlBoard();
  }
}

void Tfrm_DRAV2_S4::LoadNextDriverCard() {
  // The step runs once per card; the reply installs it again.
  BoardIdleSlot::instance().remove(this);
  if (rebuilding_ || empty_ || loaderThread_) return;
  while (cursor_ < drivers.size() && drivers[cursor_].Loaded) ++cursor_;
  // The end of the list finishes the run. An automatic refresh counts its interval from here, not
  // from the start of the search, so a slow load is not cut off by the next one.
  if (cursor_ >= drivers.size()) {
    App().DispatchBoardRefreshing = false;
    resumeControlBoard();
    if (ComboBox2->currentIndex() != 0) Timer2->start();
    emit loadingFinished();
    return;
  }
  App().DispatchBoardRefreshing = true;
  startFetch(cursor_, false);
}

void Tfrm_DRAV2_S4::startFetch(int card, bool refresh) {
  const TDriverInfo &d = drivers[card];
  const int idx = comboIndexOf(FlatComboBox_Company);
  const bool all = FlatComboBox_Company->count() > 1 && idx == 1;
  const auto &list = App().ComInfoList;
  const QString key = idx >= 0 && idx < list.size() ? list[idx].ComKey.str() : QString();
  const OrderScope scope = OrderScope(std::clamp(comboIndexOf(FlatComboBox1), 0, 2));
  const int connectMs = refresh ? kRefreshConnectMs : kConnectMs;
  // Both requests are built here, on the window's thread, because they depend on the boxes and the
  // driver list; the new thread works on copies.
  const LineRequest orders =
      MakeLineRequest(ServiceEndpoint(DispatchPort::DriverOrders), CardOrdersRequest(d.DriverNo, all, scope, key),
                      ReplyRead::TwoLines, connectMs, kReadMs);
  const LineRequest position = MakeLineRequest(ServiceEndpoint(DispatchPort::Drivers), CardPositionRequest(d.ExtNo),
                                               ReplyRead::OneLine, connectMs, kReadMs);
  auto fetch = std::make_shared<CardFetch>();
  QThread *thread = QThread::create([orders, position, fetch] {
    fetch->orders = RunLineRequest(orders);
    // The position is asked only after the orders came.
    if (!fetch->orders.ok() || QThread::currentThread()->isInterruptionRequested()) return;
    fetch->positionAsked = true;
    fetch->position = RunLineRequest(position);
  });
  thread->setObjectName(refresh ? QStringLiteral("DispatchCardRefresh") : QStringLiteral("DispatchCardLoad"));
  // Refresh threads are listed too, so the destructor can wait for them. loaderThread_ names only
  // the one that moves the cursor.
  threads_ << thread;
  if (!refresh) loaderThread_ = thread;
  // Kept with the driver number for the reply: by the time it arrives, the same card index may
  // belong to another driver.
  const int generation = generation_;
  const QString drvNo = d.DriverNo;
  connect(thread, &QThread::finished, this, [this, thread, fetch, card, refresh, generation, drvNo] {
    // The thread is cleaned up before the generation test, so one that was given up is removed as
    // well.
    threads_.removeOne(thread);
    thread->deleteLater();
    const bool current = loaderThread_ == thread;
    if (current) loaderThread_ = nullptr;
    if (generation != generation_) return;  // given up: the list was read again or the window closes
    // A failed service goes to its other host for the next request.
    if (fetch->orders.failed()) SwitchHostAfterFailure(DispatchPort::DriverOrders);
    if (fetch->positionAsked && fetch->position.failed()) SwitchHostAfterFailure(DispatchPort::Drivers);
    if (card < drivers.size() && drivers[card].DriverNo == drvNo) applyFetch(card, refresh, *fetch);
    if (!refresh && current) {
      // Only the loader's own thread moves the cursor and installs the next step; a refresh by
      // hand leaves the run as it is.
      ++cursor_;
      BoardIdleSlot::instance().install(this, [this] { LoadNextDriverCard(); });
    } else if (refresh && cursor_ >= drivers.size() && ComboBox2->currentIndex() != 0) {
      // A refresh after the wall is fully loaded starts the chosen interval afresh.
      Timer2->start();
    }
  });
  thread->start();
}

void Tfrm_DRAV2_S4::applyFetch(int card, bool refresh, const CardFetch &fetch) {
  DriverCard *c = cards[card];
  TDriverInfo &d = drivers[card];
  CardOrders orders;
  // The first line carries the mark and the second the orders, so a reply with fewer than two
  // lines counts as no orders.
  const bool ordersOk = fetch.orders.ok() && fetch.orders.lines.size() >= 2;
  if (ordersOk) {
    if (fetch.orders.lines[0].trimmed() == QLatin1String("@YES")) c->mark();
    orders = ParseCardOrders(fetch.orders.lines[1], Clock::now(), CheckBox8->isChecked());
  }
  // Without a good reply PosText keeps its earlier value, which is shown again below.
  if (fetch.positionAsked && fetch.position.ok()) d.PosText = CardPositionText(fetch.position.text);
  const bool bothOk = ordersOk && fetch.positionAsked && fetch.position.ok();
  // The loader shows what came; a refresh keeps the old lines unless both requests went through.
  if (!refresh || bothOk) c->setLines(orders.lines);
  c->label->setText(CardLabelText(orders.count, orders.amount));
  const auto &colours = Shell().IniOpts.DrvGridColor;
  // colours[1] is for a driver in state 00 with at least one order, colours[2] for the others.
  c->setTitleTextColour(orders.count > 0 && d.NowCd == QLatin1String("00") ? colours[1] : colours[2]);
  c->position->setText(d.PosText);
  // Set after a failure too, so the loader goes on to the next card instead of asking for this one
  // again. The refresh button enabled below is the way to retry.
  d.Loaded = true;
  c->refresh->setEnabled(true);
  emit cardLoaded(card);
}

void Tfrm_DRAV2_S4::FlatSpeedButton2Click(int card) {
  if (rebuilding_ || empty_ || card < 0 || card >= drivers.size()) return;
  // The loader is fetching this very card, so a second request would only repeat it.
  if (card == cursor_ && cursor_ < drivers.size() && loaderThread_) return;
  // Off until applyFetch enables it again, which keeps it to one refresh per card at a time.
  cards[card]->refresh->setEnabled(false);
  startFetch(card, true);
}

void Tfrm_DRAV2_S4::resumeControlBoard() {
  // The control board's movement waited while the wall loaded; it goes on when it is ticked.
  auto *board = qobject_cast<Tfrm_DRAV2_S72 *>(LastOpenedWindow(kControlBoardClass));
  if (board) board->ResumeMovement();
}

void Tfrm_DRAV2_S4::ComboBox2Change(int index) {
  // Indexed like the box: 1 is 30 seconds, 2 one minute, 3 five minutes. Index 0 is manual and
  // leaves the timer stopped.
  static const int intervals[] = {0, 30000, 60000, 300000};
  Timer2->stop();
  if (index <= 0 || index > 3) return;
  Timer2->setInterval(intervals[index]);
  Timer2->start();
}

void Tfrm_DRAV2_S4::Timer2Timer() {
  // Only while the order board is not refreshing; otherwise the next tick tries again.
  if (!WaitBoardIdle()) return;
  // Stopped during the rebuild; LoadNextDriverCard starts it again after the last card if an
  // interval is still chosen.
  Timer2->stop();
  RebuildDriverList();
}

// ---- cards' commands --------------------------------------------------------------------------------

void Tfrm_DRAV2_S4::openOrder(int card, const QString &orderNo) {
  Q_UNUSED(card);
  bool ok = false;
  const int no = orderNo.trimmed().toInt(&ok);
  // Empty or non-numeric text in the hidden column fails the conversion, and no order is opened.
  if (!ok || no <= 0) return;
  OpenBoardOrder(db_, no, 0, App().CurComIndex, parentWidget());
}

void Tfrm_DRAV2_S4::dropOn(int card) {
  if (card < 0 || card >= drivers.size()) return;
  const TDriverInfo &d = drivers[card];
  const int drvNo = d.DriverNo.toInt();
  // Numbers up to 99 are refused, and with them the 0 that toInt gives for text that is not a
  // number.
  if (drvNo <= 99 || d.NowCd != QLatin1String("00")) return;
  if (confirmDispatch) confirmDispatch(drvNo, d.UserId, d.UserName);
}

void Tfrm_DRAV2_S4::showPane(int card) {
  if (card < 0 || card >= drivers.size()) return;
  // No rebuild replaces the cards while the pane is open.
  Timer2->stop();
  ComboBox2->setCurrentIndex(0);
  // Turns the place on the wall into a place in the view: y 450 with the scrollbar at 300 gives
  // 150. Panel1's y goes along because the pane is a child of the window and is placed in the
  // window's coordinates.
  const int cardTop = cards[card]->y() - ScrollBox1->verticalScrollBar()->value();
  pan_DRV_info->ShowDriverPane(card, drivers[card], cardTop, Panel1->y());
}

void Tfrm_DRAV2_S4::hidePane() { pan_DRV_info->hide(); }

// ---- events -----------------------------------------------------------------------------------------

bool Tfrm_DRAV2_S4::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == Edit2 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      BtnSearchClick();
      return true;
    }
  } else if (event->type() == QEvent::MouseButtonDblClick) {
    // The field is cleared, and the double click still goes on to it.
    if (watched == Edit2) Edit2->clear();
  }
  return QWidget::eventFilter(watched, event);
}

void Tfrm_DRAV2_S4::closeEvent(QCloseEvent *event) {
  // The timers stop first so that none starts a read during closing. The pane's Timer3 is among
  // them because its tick would query through the connection closed below.
  for (QTimer *t : {Timer1, Timer2, Timer4, Timer5, TimerResize}) t->stop();
  pan_DRV_info->Timer3->stop();
  stopLoading();
  // stopLoading only asks the thread to end; the new number is what makes a late reply return
  // before it touches a card.
  ++generation_;
  db_.close();
  QWidget::closeEvent(event);
}

void Tfrm_DRAV2_S4::moveEvent(QMoveEvent *event) {
  QWidget::moveEvent(event);
  ui::SnapToScreenEdges(*this);
}

void RegisterDispatchBoard() {
  RegisterWindowFactory({kDispatchBoardClass, QStringLiteral("배차판"), WindowUse::Single,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           // The caller gets the pointer but need not delete the window:
                           // WA_DeleteOnClose frees it when it closes.
                           auto *w = new Tfrm_DRAV2_S4(owner);
                           w->show();
                           return w;
                         }});
}

}  // namespace drav
