/*
 * Lets the user look up an address on a server and pass one row of the answer to whoever opened
 * the window. Search() turns the edit text, the building box and FRegionCodes into a request;
 * qryAskRead() parses the reply into FTable, which the list model and the address delegate both
 * read by reference. A click or Enter on a row goes through lblOKClick() to SelectAddress(), which
 * emits addressPicked, and the window then closes. SetReceiver() has to run before a pick, since
 * it sets FTarget and connects that signal. connected_ and searchOut_ decide whether a request may
 * be sent.
 */
#include "orderpanels/road_address_window.h"

#include "core/system/system_info.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "ui/kw/kw_ext_ctrls.h"
#include "ui/kw/kw_std_ctrls.h"
#include "ui/widget_build.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

namespace drav {

using ui::make;

namespace {

const QColor kIdle(0x18, 0x6B, 0xB9);  // the search edit's border and the search button while connected
const QColor kGrey(0x64, 0x64, 0x64);  // a search out; the search button while disconnected
// Serves twice: it is the code sent with a search, and also the value AReply must carry for the
// reply to count as a success.
constexpr int kRequestCode = 1010;

// The address column: the road-name address in bold, the lot-number address under it.
class AddressDelegate : public QStyledItemDelegate {
 public:
  // Keeps a reference to the table, not a copy, so a repaint shows whatever the table holds at
  // that moment. The table has to outlive the delegate.
  AddressDelegate(const TkwTable &table, QObject *parent) : QStyledItemDelegate(parent), table_(table) {}

  void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    o.text.clear();  // the text is drawn here
    const QWidget *w = option.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    p->save();
    // The Normal colour group is used whatever the window's state, so the text colour does not
    // change when the window loses activation.
    p->setPen(option.palette.color(QPalette::Normal, selected ? QPalette::HighlightedText : QPalette::Text));
    QFont bold(QStringLiteral("굴림"));
    bold.setPointSize(9);
    bold.setBold(true);
    p->setFont(bold);
    const QFontMetrics fb(bold);
    // drawText takes a baseline, so the ascent is added to get from the top of the line to it. The
    // lines start 5 and 24 pixels down, which fits the 40-pixel rows set in the constructor. Two
    // pixels stay free on each side: a 415-pixel column leaves 411 for text before it is elided.
    p->drawText(r.left() + 2, r.top() + 5 + fb.ascent(),
                fb.elidedText(table_.GetCell(index.row(), kJusoNewName), Qt::ElideRight, r.width() - 4));
    QFont plain(QStringLiteral("굴림"));
    plain.setPointSize(8);
    p->setFont(plain);
    const QFontMetrics fp(plain);
    p->drawText(r.left() + 2, r.top() + 24 + fp.ascent(),
                fp.elidedText(QStringLiteral("[지번] ") + table_.GetCell(index.row(), kJusoOldName), Qt::ElideRight,
                              r.width() - 4));
    p->restore();
  }

 private:
  const TkwTable &table_;
};

TkwLabel *kwLabel(const char *name, const QString &caption, QWidget *parent) {
  auto *l = make<TkwLabel>(name, parent);
  l->SetCaption(caption);
  return l;
}

// A label that acts as a button: filled, white caption.
TkwLabel *kwButton(const char *name, const QString &caption, QWidget *parent, const QColor &colour) {
  TkwLabel *l = kwLabel(name, caption, parent);
  l->SetTransparent(false);
  l->SetColor(colour);
  l->SetBorderStyle(TkwBorderStyle::bsSingle);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(pal);
  l->setCursor(Qt::PointingHandCursor);
  return l;
}

}  // namespace

// One object shared by all callers, made on the first call and returned by reference so that it
// can be filled in place. The window copies host and port to its connection in its constructor, so
// later changes reach only windows made afterwards.
RoadAddressSettings &RoadAddressEnv() {
  static RoadAddressSettings settings;
  return settings;
}

// ---------------------------------------------------------------- the list

void JusoListModel::reset() {
  // Call this after the table has changed; the model holds no rows of its own and rowCount() reads
  // the table directly. The reset also clears the view's current row, so SelectAddress() returns
  // false until a row is chosen from the new result.
  beginResetModel();
  endResetModel();
}

int JusoListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : table_.RowCount(); }

// Supplies only the number column, counted from 1, so row 0 shows "1". The address column gets
// nothing from here because AddressDelegate fetches its text from the table itself.
QVariant JusoListModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole && index.column() == 0) return index.row() + 1;
  if (role == Qt::TextAlignmentRole && index.column() == 0) return Qt::AlignCenter;
  return {};
}

QVariant JusoListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section == 0 ? QStringLiteral("No") : QStringLiteral("주소");
}

// ---------------------------------------------------------------- the window

TfrmJuso::TfrmJuso(QWidget *owner) : QWidget(owner, Qt::Tool) {
  setObjectName(QStringLiteral("frmJuso"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("도로명, 지번 통합 검색"));
  auto *g = new QGridLayout(this);
  g->setContentsMargins(8, 8, 8, 8);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(6);

  kwLabel1 = kwLabel("kwLabel1", QStringLiteral("지역"), this);
  lblSiList = kwLabel("lblSiList", QString(), this);
  lblSiList->SetAlignment(Qt::AlignLeft);
  lblSiList->SetBorderStyle(TkwBorderStyle::bsSingle);
  lblAddSi = kwButton("lblAddSi", QStringLiteral("..."), this, kIdle);
  g->addWidget(kwLabel1, 0, 0);
  g->addWidget(lblSiList, 0, 1, 1, 2);
  g->addWidget(lblAddSi, 0, 3);

  kwLabel3 = kwLabel("kwLabel3", QStringLiteral("검색어"), this);
  edtSearch = make<TkwEdit>("edtSearch", this);
  edtSearch->SetColorBorder(kIdle);
  lblSearch = kwButton("lblSearch", QStringLiteral("검색"), this, kGrey);
  g->addWidget(kwLabel3, 1, 0);
  g->addWidget(edtSearch, 1, 1, 1, 2);
  g->addWidget(lblSearch, 1, 3);

  lblResult = kwLabel("lblResult", QString(), this);
  lblResult->SetAlignment(Qt::AlignLeft);
  cbBuilding = make<TkwCheckBox>("cbBuilding", this);
  cbBuilding->SetCaption(QStringLiteral("빌딩명 검색"));
  g->addWidget(lblResult, 2, 0, 1, 3);
  g->addWidget(cbBuilding, 2, 3);

  vtList = make<QTableView>("vtList", this);
  vtList->setModel(&list);
  // The view does not take ownership of a delegate, so the delegate is made a child of vtList and
  // is freed with it. The model needs no such parent, being a member of the window.
  vtList->setItemDelegateForColumn(1, new AddressDelegate(FTable, vtList));
  vtList->setSelectionBehavior(QAbstractItemView::SelectRows);
  vtList->setSelectionMode(QAbstractItemView::SingleSelection);
  vtList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  vtList->verticalHeader()->hide();
  vtList->verticalHeader()->setDefaultSectionSize(40);
  vtList->setColumnWidth(0, 40);
  vtList->setColumnWidth(1, 415);
  vtList->horizontalHeader()->setStretchLastSection(true);
  vtList->setMinimumSize(460, 300);
  g->addWidget(vtList, 3, 0, 1, 4);

  kwLabel2 = kwLabel("kwLabel2", QStringLiteral("Ver ") + GetExeVersion(), this);
  kwLabel2->SetAlignment(Qt::AlignLeft);
  lblOK = kwButton("lblOK", QStringLiteral("선  택"), this, kIdle);
  g->addWidget(kwLabel2, 4, 0, 1, 2);
  g->addWidget(lblOK, 4, 3);
  g->setColumnStretch(1, 1);

  // The region panel, shown over the window when "..." is pressed.
  pnlSiList = make<TkwPanel>("pnlSiList", this);
  pnlSiList->SetBorderStyle(TkwBorderStyle::bsSingle);
  pnlSiList->SetColor(Qt::white);
  auto *rg = new QGridLayout(pnlSiList);
  rg->setContentsMargins(6, 6, 6, 6);
  for (int i = 0; i < kJusoRegionCount; ++i) {
    auto *box = make<TkwCheckBox>(QStringLiteral("kwCheckBox%1").arg(i), pnlSiList);
    box->SetCaption(JusoRegions().value(i).name);
    FRegionBoxes[size_t(i)] = box;
    rg->addWidget(box, i / 3, i % 3);
  }
  lblApply = kwButton("lblApply", QStringLiteral("확 인"), pnlSiList, kIdle);
  // The boxes fill three columns row by row, box 4 landing in row 1, column 1. With 18 regions
  // they take rows 0 to 5, and the button goes to row 6 in the last column.
  rg->addWidget(lblApply, kJusoRegionCount / 3, 2);
  pnlSiList->resize(rg->totalSizeHint());
  pnlSiList->move(-2000, 48);
  pnlSiList->hide();
  // Box 0 is ticked before its OnChange is assigned, so its handler is called by hand to disable
  // the other boxes. BuildRegionList() then has to run once here, or the first search would go out
  // with FRegionCodes still unset.
  FRegionBoxes[0]->SetChecked(true);
  kwCheckBox0Change();
  lblSiList->SetCaption(BuildRegionList());

  lblAddSi->OnClick = [this](QWidget *) { lblAddSiClick(); };
  lblApply->OnClick = [this](QWidget *) { lblApplyClick(); };
  FRegionBoxes[0]->OnChange = [this](QWidget *) { kwCheckBox0Change(); };
  lblSearch->OnClick = [this](QWidget *) { Search(); };
  lblOK->OnClick = [this](QWidget *) { lblOKClick(); };
  edtSearch->installEventFilter(this);
  vtList->installEventFilter(this);
  connect(vtList, &QTableView::clicked, this, [this](const QModelIndex &) { lblOKClick(); });

  tmSocket = new QTimer(this);
  tmSocket->setObjectName(QStringLiteral("tmSocket"));
  tmSocket->setSingleShot(true);
  connect(tmSocket, &QTimer::timeout, this, &TfrmJuso::tmSocketTimer);
  trCon = new TkwTRConnection(this);
  trCon->setObjectName(QStringLiteral("trCon"));
  // The callbacks are assigned before SetActive(true) at the end of the constructor, so that no
  // connect or disconnect report can come before there is a handler for it.
  trCon->OnConnect = [this](TkwCustomClientSocket *) { trConConnect(); };
  trCon->OnDisconnect = [this](TkwCustomClientSocket *, int) { trConDisconnect(); };
  qryAsk = new TkwTRQuery(this);
  qryAsk->setObjectName(QStringLiteral("qryAsk"));
  qryAsk->SerialRequest = false;  // one search out at a time
  qryAsk->SetConnection(trCon);
  qryAsk->SetActive(true);
  qryAsk->OnRead = [this](QObject *, const TkwTRReply &r) { qryAskRead(r); };
  trCon->SetHost(RoadAddressEnv().host);
  trCon->SetPort(RoadAddressEnv().port);
  // The connection comes in the background; trConConnect reports it.
  trCon->SetActive(true);
}

// The query and the connection are children of the window, and QWidget's destructor deletes them
// only after the members of this class are gone. Clearing the callbacks here keeps a late reply or
// disconnect from reaching a half-destroyed window.
TfrmJuso::~TfrmJuso() {
  // The query and the connection go quietly.
  qryAsk->OnRead = nullptr;
  trCon->OnConnect = nullptr;
  trCon->OnDisconnect = nullptr;
}

// May be called again on a window that is already open. The old connection is dropped first, so a
// pick reaches only the latest receiver and not each one set so far. A request without a receiver
// or a delivery function leaves the window with nobody to deliver to.
void TfrmJuso::SetReceiver(const RoadAddressRequest &request) {
  FTarget = request.target;
  disconnect(delivery_);
  if (request.receiver && request.deliver)
    delivery_ = connect(this, &TfrmJuso::addressPicked, request.receiver.data(), request.deliver, Qt::QueuedConnection);
}

void TfrmJuso::PlaceBeside(const QRect &orderWindow) {
  if (orderWindow.isNull()) return;
  // For an order window at (100, 50) sized 800 by 700 this gives x = 100 + 800 + 5 = 905 and y =
  // 50 + 700 - 485 = 265. A null rectangle leaves the position alone.
  move(orderWindow.x() + orderWindow.width() + 5, orderWindow.y() + orderWindow.height() - 485);
}

// Has a side effect besides the returned text: FRegionCodes, which the next request carries, is
// replaced here. Changing a tick alone does not alter the search.
QString TfrmJuso::BuildRegionList() {
  std::array<bool, kJusoRegionCount> ticked{};
  for (int i = 0; i < kJusoRegionCount; ++i) ticked[size_t(i)] = FRegionBoxes[size_t(i)]->Checked();
  // The drav:: prefix is needed, because inside this class the plain name finds the member
  // function being defined.
  const JusoRegionChoice c = drav::BuildRegionList(ticked);
  FRegionCodes = c.codes;
  return c.text;
}

void TfrmJuso::lblAddSiClick() {
  pnlSiList->move(80, 48);
  pnlSiList->show();
  pnlSiList->raise();
}

// This is where new ticks take effect: the caption and FRegionCodes are renewed together, so the
// regions displayed match those searched.
void TfrmJuso::lblApplyClick() {
  lblSiList->SetCaption(BuildRegionList());
  pnlSiList->move(-2000, 48);
  pnlSiList->hide();
}

void TfrmJuso::kwCheckBox0Change() {
  const bool all = FRegionBoxes[0]->Checked();
  // The other boxes are only disabled and keep their ticks. Unticking box 0 brings the earlier
  // choice back, and BuildRegionList() still passes those ticks on while box 0 is set.
  for (int i = 1; i < kJusoRegionCount; ++i) FRegionBoxes[size_t(i)]->setEnabled(!all);
}

// The flag and the border colour change together here, so the grey border shows exactly while
// searchOut_ blocks another request.
void TfrmJuso::setSearchBorder(bool out) {
  searchOut_ = out;
  edtSearch->SetColorBorder(out ? kGrey : kIdle);
}

void TfrmJuso::setConnectedLook(bool on) { lblSearch->SetColor(on ? kIdle : kGrey); }

void TfrmJuso::Search() {
  const QString text = JusoSearchText(edtSearch->text());
  if (text.isEmpty()) return;
  if (!connected_) {
    ShowInfo(QStringLiteral("서버와 연결이 끊겼습니다."), QString(), this);
    return;
  }
  lblResult->SetCaption(QStringLiteral("검색 중 입니다."));
  // A repeated press while a search is out renews the caption but sends nothing, and the reply to
  // the first request is the one that will be shown.
  if (searchOut_) return;
  setSearchBorder(true);
  qryAsk->TRCode = kRequestCode;
  qryAsk->TRText = JusoRequestText(cbBuilding->Checked(), FRegionCodes, text);
  qryAsk->TRParams.clear();
  qryAsk->TRList.clear();
  qryAsk->Request();
}

void TfrmJuso::qryAskRead(const TkwTRReply &r) {
  if (r.ATRCode != kRequestCode) return;
  // Cleared before the reply code is looked at, so a refused search also frees the window for the
  // next one. Replies to another request code returned above and leave the search marked as out.
  setSearchBorder(false);
  if (r.AReply != kRequestCode) {
    lblResult->SetCaption(QString());
    // A reply code of 5 gives "[5] " followed by the server's text. FTable is not touched, so the
    // rows of the previous search stay in the list.
    ShowInfo(QString::asprintf("[%d] ", r.AReply) + r.ATRText, QString(), this);
    return;
  }
  const int before = FTable.RowCount();
  // The last argument is the index of the final element, hence the -1: Start 10 and Length 5 cover
  // 10 to 14.
  FTable.ParseText(r.ABuffer, r.ATRList1.Start, r.ATRList1.Start + r.ATRList1.Length - 1);
  lblResult->SetCaption(JusoResultCaption(FTable.RowCount()));
  list.reset();
  if (before == FTable.RowCount()) vtList->viewport()->update();
}

// The row is checked against FTable as well as for validity, so a stale index cannot read past the
// table. Nothing is emitted when it returns false, and lblOKClick() then keeps the window open.
bool TfrmJuso::SelectAddress() {
  const QModelIndex at = vtList->currentIndex();
  if (!at.isValid() || at.row() >= FTable.RowCount()) return false;
  // Turns the block letter into a number by its character code: 'A' is 65 and gives 1, 'B' gives
  // 2, 'C' gives 3.
  const int target = FTarget.unicode() - 64;
  emit addressPicked(target, FTable.GetCell(at.row(), kJusoOldName), FTable.GetCell(at.row(), kJusoLawDongName));
  return true;
}

void TfrmJuso::lblOKClick() {
  if (SelectAddress()) close();
}

void TfrmJuso::trConConnect() {
  connected_ = true;
  failures_ = 0;
  setConnectedLook(true);
}

void TfrmJuso::trConDisconnect() {
  connected_ = false;
  setConnectedLook(false);
  // A search that was out has no answer coming: the next one may go once the server is back.
  setSearchBorder(false);
  qryAsk->Ready = true;
  // The count grows with each drop and goes back to 0 in trConConnect(), so the first drop after a
  // good connection passes 1 and the next one 2. Starting a running timer restarts it, so at most
  // one reconnect is pending.
  tmSocket->start(JusoReconnectDelayMs(++failures_));
}

void TfrmJuso::tmSocketTimer() {
  tmSocket->stop();
  trCon->SetActive(true);
}

bool TfrmJuso::eventFilter(QObject *watched, QEvent *event) {
  // The cast is valid only for key events, so each use of key() has to stand behind a test of the
  // event type.
  const auto key = [event] { return static_cast<QKeyEvent *>(event)->key(); };
  const bool enter = (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
                     (key() == Qt::Key_Return || key() == Qt::Key_Enter);
  if (watched == edtSearch) {
    if (enter) {
      if (event->type() == QEvent::KeyPress) Search();
      return true;  // the edit would move the focus on
    }
    // Down moves from the edit into the list when the key is released, and only if there are rows.
    // The first row becomes current as well as selected, since SelectAddress() goes by the current
    // index.
    if (event->type() == QEvent::KeyRelease && key() == Qt::Key_Down && FTable.RowCount() > 0) {
      vtList->setFocus();
      vtList->selectRow(0);
      vtList->setCurrentIndex(list.index(0, 0));
      return true;
    }
  } else if (watched == vtList) {
    if (enter) {
      // The pick waits for the release while the press is swallowed, so the whole keystroke is
      // used up before the window closes.
      if (event->type() == QEvent::KeyRelease) lblOKClick();
      return true;
    }
    // On the first row, or with no current row (row() is -1), Up goes back to the edit. Further
    // down the list it falls through to the view's normal handling.
    if (event->type() == QEvent::KeyPress && key() == Qt::Key_Up && vtList->currentIndex().row() <= 0) {
      edtSearch->setFocus();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void RegisterRoadAddressWindow() {
  RegisterWindowFactory({kRoadAddressClass, QStringLiteral("도로명, 지번 통합 검색"), WindowUse::Single,
                         [](QWidget *owner, const WindowArgs &args) -> QObject * {
                           const RoadAddressRequest *r = args.get<RoadAddressRequest>();
                           // Checked before the window is made, so arguments without a request
                           // create nothing.
                           if (!r) return nullptr;
                           auto *w = new TfrmJuso(owner);
                           w->SetReceiver(*r);
                           w->PlaceBeside(r->beside);
                           w->show();
                           return w;
                         },
                         [](QObject *window, const WindowArgs &args) {
                           // Handles a request for a window that already exists: it is aimed at
                           // the new receiver and moved, while its search text and results stay.
                           auto *w = qobject_cast<TfrmJuso *>(window);
                           const RoadAddressRequest *r = args.get<RoadAddressRequest>();
                           if (!w || !r) return;
                           w->SetReceiver(*r);
                           w->PlaceBeside(r->beside);
                         }});
}

}  // namespace drav
