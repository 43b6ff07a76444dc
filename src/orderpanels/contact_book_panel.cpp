/*
 * Builds the contact book of an order window: a search list, the customer's history and memo, and
 * a floating card to add, change or view one contact. A search runs from XiButton16Click through
 * runSearch to reader_ and returns in searchFinished. The card's state lies in cardRow_: showCard
 * fills the boxes from it, storeCard writes them back, and the address popup and map panel change
 * it through ApplyBaseDong and ApplyMapPoint. SaveCard writes it on a worker and can copy it into
 * the order. The customer number is read from the window's order at each use.
 */
#include "orderpanels/contact_book_panel.h"

#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/connection_pool.h"
#include "core/db/db_worker.h"
#include "core/db/tables/customer_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/geo/geo_formulas.h"
#include "core/orders/partner_records.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"
#include "core/ui/prompt.h"
#include "orderentry/order_contact_controller.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_window.h"
#include "orderpanels/addr_code_host.h"
#include "orderpanels/customer_history_panel.h"
#include "orderpanels/customer_popups.h"
#include "orderpanels/display_map_frame.h"
#include "orderpanels/map_point_host.h"
#include "orderpanels/order_block_addr_host.h"
#include "orderpanels/select_addr_cd.h"
#include "registers/list_grid.h"
#include "shell/logic/db_outage_notice.h"
#include "ui/code_box.h"
#include "ui/db_wait.h"
#include "ui/desktop_keys.h"
#include "ui/widget_build.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

namespace {

using C = QCustomer;
using H = QProcessH;

const QColor kSelection(0xB6, 0xCA, 0xEA);
const QString kMapKnownStyle = QStringLiteral("background: rgb(255, 255, 164)");    // ColorEditFocus
const QString kMapUnknownStyle = QStringLiteral("background: rgb(239, 239, 239)");  // ColorEditNormal
constexpr int kPanelWidth = 600;

// The card's edits: field, caption, row, column (0 left, 1 right), read-only.
struct CardField {
  const ColumnDef *field;
  const char *caption;
  int row, column;
  bool readOnly;
};
// Row 7 is left free for the address and the map button, and the right-hand places of rows 3 and 5
// for the payment and order-way boxes, which buildCard adds by hand. A new entry here must not
// take those places.
const CardField kCardFields[] = {
    {&C::f_cust_no, "고객번호", 0, 0, true},    {&C::f_group_code, "그룹코드", 0, 1, true},
    {&C::f_cust_ID, "ID", 1, 0, false},         {&C::f_cust_PW, "PW", 1, 1, false},
    {&C::f_cust_nm, "회사명 *", 2, 0, false},   {&C::f_cust_part, "부서명", 2, 1, false},
    {&C::f_cust_name, "사용자", 3, 0, false},   {&C::f_cust_tel, "전화번호", 4, 0, false},
    {&C::f_cust_xtel, "내선번호", 4, 1, false}, {&C::f_cust_hp, "휴대전화", 5, 0, false},
    {&C::f_s_point, "기준동 *", 6, 0, false},   {&C::f_pic_pos, "픽업위치", 6, 1, false},
    {&C::f_addr_ext, "약도", 8, 0, false},      {&C::f_spec, "업체특징", 9, 0, false},
    {&C::f_etc, "전달내용", 10, 0, false},      {&C::f_in_date, "등록일", 11, 0, true},
};

// Six decimals, so 126.9784 gives "126.978400"; anything below 1 counts as no coordinate and gives
// "0".
QString coordText(double v) { return v >= 1 ? QString::number(v, 'f', 6) : QStringLiteral("0"); }

// The base dong of the contact card as host of the window's address-code popup.
class ContactAddrHost : public AddrCodeHost {
 public:
  // The setters only collect the pick; followUp hands all three values over together, so it has to
  // come after them. The QPointer makes a pick that arrives after the panel is gone do nothing.
  explicit ContactAddrHost(Tframe_S2A4 &panel) : panel_(&panel) {}
  int addrHostMode() const override { return 4; }
  void setPlaceName(const QString &name) override { place_ = name; }
  void setAreaCode(const QString &code) override { code_ = code; }
  void setAddressText(const QString &text) override { address_ = text; }
  void followUp() override {
    if (panel_) panel_->ApplyBaseDong(place_, code_, address_);
  }

 private:
  QPointer<Tframe_S2A4> panel_;
  QString place_, code_, address_;
};

// The contact card's point as host of the window's map panel.
class ContactMapHost : public MapPointHost {
 public:
  explicit ContactMapHost(Tframe_S2A4 &panel) : panel_(&panel) {}
  int mapHostKind() const override { return kMapContactBook; }
  void applyMapPoint(const MapApply &a) override {
    // A null address tells ApplyMapPoint to leave the card's address as it is.
    if (panel_) panel_->ApplyMapPoint(a.lat.toDouble(), a.lon.toDouble(), a.withAddress ? &a.address : nullptr);
  }

 private:
  QPointer<Tframe_S2A4> panel_;
};

}  // namespace

Tframe_S2A4::Tframe_S2A4(Tfrm_DRAV2_S2A &window) : QWidget(&window), window_(window) {
  setObjectName(QStringLiteral("pan_LEFT"));
  setFixedWidth(kPanelWidth);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(217, 217, 217));
  setPalette(p);
  build();
}

Tframe_S2A4::~Tframe_S2A4() = default;

void Tframe_S2A4::build() {
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(2, 2, 2, 2);
  outer->setSpacing(2);

  auto *bar = ui::named(new QWidget(this), "FlatPanel169");
  auto *hl = new QHBoxLayout(bar);
  hl->setContentsMargins(0, 0, 0, 0);
  hl->setSpacing(3);
  header.FlatButton7 = ui::button("FlatButton7", QStringLiteral("그룹전체"), bar, hl);
  header.FlatButton8 = ui::button("FlatButton8", QStringLiteral("주요거래처"), bar, hl);
  ui::label("Label_cust", QStringLiteral("회사명/사용자"), bar, hl);
  header.Edit3 = ui::named(new QLineEdit(bar), "Edit3");
  header.Edit3->setToolTip(QStringLiteral("고객(사)명, 사용자명, 전화, 휴대전화로 검색 가능"));
  // The filter turns Enter into a search and a double-click into an empty box. It is active from
  // here on, before cxGrid4 exists, which eventFilter has to allow for.
  header.Edit3->installEventFilter(this);
  hl->addWidget(header.Edit3, 1);
  header.XiButton16 = ui::button("XiButton16", QStringLiteral("조회"), bar, hl);
  outer->addWidget(bar);

  pan_Grid2 = ui::named(new QWidget(this), "pan_Grid2");
  auto *gl = new QVBoxLayout(pan_Grid2);
  gl->setContentsMargins(0, 0, 0, 0);
  gl->setSpacing(1);
  cxGrid4 = ui::named(new ListGrid(pan_Grid2, QStringLiteral("검색된 데이터가 없습니다."), 17, kSelection), "cxGrid4");
  QVector<ListColumn> columns;
  const auto column = [&columns](const ColumnDef &field, const char *caption, int width) {
    ListColumn c;
    c.field = field.name;
    c.caption = QString::fromUtf8(caption);
    c.width = width;
    columns << c;
  };
  column(C::f_cust_no, "고객번호", 62);
  column(C::f_cust_nm, "회사명", 110);
  column(C::f_cust_tel, "전화", 90);
  column(C::f_cust_hp, "휴대전화", 90);
  column(C::f_cust_name, "사용자", 60);
  column(C::f_s_point, "기준동", 70);
  column(C::f_cust_part, "부서명", 70);
  column(C::f_cust_xtel, "내선", 40);
  model_ = new ListModel(columns, this);
  cxGrid4->setListModel(model_);
  // Mouse events of an item view arrive at its viewport, so the right-click menu needs the filter
  // there and not on the grid itself.
  cxGrid4->viewport()->installEventFilter(this);
  gl->addWidget(cxGrid4, 1);
  FlatPanel170 = ui::label("FlatPanel170", QStringLiteral("0"), pan_Grid2, gl);
  FlatPanel170->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  outer->addWidget(pan_Grid2, 2);

  // InstallContactBook runs TakeDBConnection on DRAVDB_Sub1 after the constructor has returned, so
  // this connection is not yet set up while the panel is being built.
  history = new CustomerHistoryPanel(window_, DRAVDB_Sub1, this);
  outer->addWidget(history, 3);

  auto *memoBar = ui::named(new QWidget(this), "FlatPanel171");
  auto *ml = new QHBoxLayout(memoBar);
  ml->setContentsMargins(0, 0, 0, 0);
  ml->setSpacing(3);
  ui::label("Label_memo", QStringLiteral("고객\n메모"), memoBar, ml);
  Memo_cust = ui::named(new QPlainTextEdit(memoBar), "Memo_cust");
  Memo_cust->setFixedHeight(40);
  ml->addWidget(Memo_cust, 1);
  XiButton14 = ui::button("XiButton14", QStringLiteral("저장"), memoBar, ml);
  outer->addWidget(memoBar);

  menu.PopupMenu2 = ui::named(new QMenu(this), "PopupMenu2");
  // The tag is just stored with the action; the handlers connected below pass their own fixed
  // numbers, so changing a tag alone does not change what an entry does.
  const auto item = [this](const char *name, const QString &caption, int tag) {
    QAction *a = menu.PopupMenu2->addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setData(tag);
    return a;
  };
  menu.N1 = item("N1", QStringLiteral(" 출발지로"), 1);
  menu.N2 = item("N2", QStringLiteral("도착지로"), 2);
  menu.PopupMenu2->addSeparator();
  menu.MN_CustReg = item("MN_CustReg", QStringLiteral("거래처로등록"), 0);
  menu.PopupMenu2->addSeparator();
  menu.MN_CustAdd = item("MN_CustAdd", QStringLiteral("추 가"), 1);
  menu.MN_CustEdit = item("MN_CustEdit", QStringLiteral("수 정"), 2);
  menu.MN_CustInfo = item("MN_CustInfo", QStringLiteral("열 람"), 0);
  menu.MN_CustUnReg = item("MN_CustUnReg", QStringLiteral("해 제"), 3);
  menu.PopupMenu2->addSeparator();
  menu.MN_CustExl = item("MN_CustExl", QStringLiteral("엑 셀"), 0);
  connect(menu.N1, &QAction::triggered, this, [this] { copySelected(1); });
  connect(menu.N2, &QAction::triggered, this, [this] { copySelected(2); });
  connect(menu.MN_CustReg, &QAction::triggered, this, &Tframe_S2A4::linkSelected);
  connect(menu.MN_CustAdd, &QAction::triggered, this, [this] { OpenCard(1); });
  connect(menu.MN_CustEdit, &QAction::triggered, this, [this] { OpenCard(2); });
  connect(menu.MN_CustInfo, &QAction::triggered, this, [this] { OpenCard(0); });
  connect(menu.MN_CustUnReg, &QAction::triggered, this, &Tframe_S2A4::unlinkSelected);

  buildCard();

  reader_ = new ListReader(QStringLiteral("ContactBook"), this);
  connect(reader_, &ListReader::finished, this, [this](bool ok) { searchFinished(ok); });
  connect(header.XiButton16, &QPushButton::clicked, this, &Tframe_S2A4::XiButton16Click);
  // The caption names the mode in force: leaving Group gives Own with "개인거래처", and the next click
  // gives Group with "그룹전체". While a search runs its button is disabled, so the mode changes but
  // no second search starts; the new mode counts from the next one.
  connect(header.FlatButton7, &QPushButton::clicked, this, [this] {
    const bool group = mode_ == ContactMode::Group;
    mode_ = group ? ContactMode::Own : ContactMode::Group;
    header.FlatButton7->setText(group ? QStringLiteral("개인거래처") : QStringLiteral("그룹전체"));
    if (header.XiButton16->isEnabled()) XiButton16Click();
  });
  connect(header.FlatButton8, &QPushButton::clicked, this, [this] {
    const bool all = mode_ != ContactMode::All;
    // Coming back from All, the caption of FlatButton7 tells which mode was in use before. With
    // "개인거래처" on it, All is followed by Own. The caption cannot change in between because
    // FlatButton7 is disabled during All, so captions and modes must be changed together.
    mode_ = all ? ContactMode::All
                : (header.FlatButton7->text() == QStringLiteral("그룹전체") ? ContactMode::Group : ContactMode::Own);
    header.FlatButton8->setText(all ? QStringLiteral("전체고객") : QStringLiteral("주요거래처"));
    header.FlatButton7->setEnabled(!all);
    if (header.XiButton16->isEnabled()) XiButton16Click();
  });
  connect(cxGrid4, &QAbstractItemView::doubleClicked, this, [this] {
    // The copy goes to the block of the order frame that is active at the moment of the
    // double-click.
    if (Tframe_S2A1 *frame = window_.orderFrame()) copySelected(frame->contacts().ActiveBlock);
  });
  connect(XiButton14, &QPushButton::clicked, this, [this] {
    // Saved for the customer the order holds at the click, not for the one the memo was loaded
    // with.
    SaveCustomerMemo(DRAVDB_Sub1, window_.session().order.toInt(H::f_cust_no.name), Memo_cust->toPlainText());
  });
}

void Tframe_S2A4::buildCard() {
  card.pan_CUST_c = ui::named(new QFrame(this), "pan_CUST_c");
  // The cast is valid because the object made one line above is a QFrame; it has to change if the
  // card gets another widget type.
  static_cast<QFrame *>(card.pan_CUST_c)->setFrameShape(QFrame::Box);
  card.pan_CUST_c->setAutoFillBackground(true);
  auto *v = new QVBoxLayout(card.pan_CUST_c);
  v->setContentsMargins(4, 4, 4, 4);
  card.FlatPanel10 = ui::named(new QWidget(card.pan_CUST_c), "FlatPanel10");
  auto *g = new QGridLayout(card.FlatPanel10);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(2);
  // card.edits is keyed by database field name. showCard and storeCard walk that map, so an entry
  // added to kCardFields is shown and stored without further code.
  for (const CardField &f : kCardFields) {
    auto *edit = ui::named(new QLineEdit(card.FlatPanel10), QString::fromLatin1("DBEdit_") + f.field->name);
    edit->setReadOnly(f.readOnly);
    edit->installEventFilter(this);
    card.edits.insert(f.field->name, edit);
    auto *label = new QLabel(QString::fromUtf8(f.caption), card.FlatPanel10);
    // Each field takes two grid columns: left fields use 0 and 1, right fields 2 and 3. From row 8
    // on the edit spans columns 1 to 3, so such a row has no room for a right field.
    const bool wide = f.row >= 8;
    g->addWidget(label, f.row, f.column * 2);
    g->addWidget(edit, f.row, f.column * 2 + 1, 1, wide ? 3 : 1);
  }
  card.edits.value(C::f_cust_PW.name)->setEchoMode(QLineEdit::Password);
  card.payment = ui::named(new QComboBox(card.FlatPanel10), "DBLookupComboBox_pay");
  card.orderWay = ui::named(new QComboBox(card.FlatPanel10), "DBLookupComboBox_int");
  // The boxes are used by item data: showCard finds the record's code with findData and storeCard
  // writes currentData back, so the shown text never reaches the record.
  ui::FillCodeBox(card.payment, 25);
  ui::FillCodeBox(card.orderWay, 24);
  g->addWidget(new QLabel(QStringLiteral("결제방법"), card.FlatPanel10), 3, 2);
  g->addWidget(card.payment, 3, 3);
  g->addWidget(new QLabel(QStringLiteral("주문방법"), card.FlatPanel10), 5, 2);
  g->addWidget(card.orderWay, 5, 3);
  card.address = ui::named(new QPlainTextEdit(card.FlatPanel10), "DBMemo_address");
  card.address->setFixedHeight(38);
  card.address->installEventFilter(this);
  g->addWidget(new QLabel(QStringLiteral("주소"), card.FlatPanel10), 7, 0);
  g->addWidget(card.address, 7, 1, 1, 2);
  card.FlatButton47 = ui::button("FlatButton47", QStringLiteral("지도"), card.FlatPanel10);
  g->addWidget(card.FlatButton47, 7, 3);
  v->addWidget(card.FlatPanel10);

  auto *buttons = new QHBoxLayout;
  card.FlatButton_CCustFind =
      ui::button("FlatButton_CCustFind", QStringLiteral("고객-찾아서 등록하기"), card.pan_CUST_c, buttons);
  buttons->addStretch(1);
  card.FlatButton_CCustEdit = ui::button("FlatButton_CCustEdit", QStringLiteral("수정"), card.pan_CUST_c, buttons);
  card.FlatButton_CCustAccpt =
      ui::button("FlatButton_CCustAccpt", QStringLiteral("저장후 접수"), card.pan_CUST_c, buttons);
  card.FlatButton_CCustSave = ui::button("FlatButton_CCustSave", QStringLiteral("저장"), card.pan_CUST_c, buttons);
  card.FlatButton_CCustCancel = ui::button("FlatButton_CCustCancel", QStringLiteral("취소"), card.pan_CUST_c, buttons);
  v->addLayout(buttons);
  card.pan_CUST_c->setFixedWidth(kPanelWidth - 60);
  card.pan_CUST_c->adjustSize();
  // Placed by hand and in no layout, so that the card floats over the list and history, 540 wide
  // in the 600 wide panel. FlatButton_CCustFindClick places the customer popup from this y.
  card.pan_CUST_c->move(42, 180);
  card.pan_CUST_c->hide();

  connect(card.FlatButton47, &QPushButton::clicked, this, &Tframe_S2A4::FlatButton47Click);
  connect(card.FlatButton_CCustFind, &QPushButton::clicked, this, &Tframe_S2A4::FlatButton_CCustFindClick);
  connect(card.FlatButton_CCustEdit, &QPushButton::clicked, this, [this] {
    // Has to come before showCard, which refills the boxes from cardRow_ and would drop what they
    // hold. showCard gets cardRow_ itself as its row, so its first assignment is one to itself.
    storeCard();
    showCard(cardRow_, true);
    pan_Grid2->setEnabled(false);
  });
  connect(card.FlatButton_CCustAccpt, &QPushButton::clicked, this, [this] { SaveCard(true); });
  connect(card.FlatButton_CCustSave, &QPushButton::clicked, this, [this] { SaveCard(false); });
  connect(card.FlatButton_CCustCancel, &QPushButton::clicked, this, [this] {
    // What was typed is dropped: cardRow_ is not written, and the next OpenCard replaces it.
    closeCard();
    XiButton16Click();
  });
}

// ---------------------------------------------------------------- search

void Tframe_S2A4::XiButton16Click() {
  const int custNo = window_.session().order.toInt(H::f_cust_no.name);
  if (custNo < 1 || !ContactSearchWanted(mode_, header.Edit3->text())) return;
  runSearch();
}

void Tframe_S2A4::runSearch() {
  if (isHidden() || reader_->busy()) return;
  ContactSearchRequest r;
  r.custNo = window_.session().order.toInt(H::f_cust_no.name);
  r.custGroup = window_.session().order.toInt(H::f_cust_group_cd.name);
  r.mode = mode_;
  r.text = header.Edit3->text();
  r.comNo = window_.callData().ComNo.str();
  r.comsNo = window_.callData().ComsNo.str();
  // The button is disabled only after the read has started. A refused start must leave it enabled,
  // because searchFinished, which enables it again, would not follow.
  if (!reader_->start(DRAVDB_Sub1, ContactSearchStatement(r, DRAVDB_Sub1.dialect()))) return;
  header.XiButton16->setEnabled(false);
}

void Tframe_S2A4::searchFinished(bool ok) {
  // A failed search leaves the list as it was.
  if (ok) {
    model_->setRows(reader_->rows());
    listOpen_ = true;
    if (model_->rowCount() > 0) cxGrid4->focusRow(0);
  }
  FlatPanel170->setText(QString::number(model_->rowCount()));
  // Enabled after a failure too: the mode buttons and SearchContacts take a disabled button as a
  // running search and would start no more.
  header.XiButton16->setEnabled(true);
}

// Automatic searches by occasion: MainContactsShown is passed over in mode All, ListClosed once a
// search has filled the list, and Always goes on in every mode. A request that comes while a
// search runs is dropped, not queued.
void Tframe_S2A4::SearchContacts(ContactSearchWhen when) {
  if (when == ContactSearchWhen::MainContactsShown && mode_ == ContactMode::All) return;
  if (when == ContactSearchWhen::ListClosed && listOpen_) return;
  if (header.XiButton16->isEnabled()) XiButton16Click();
}

void Tframe_S2A4::FocusSearch() {
  header.Edit3->setFocus();
  header.Edit3->selectAll();
}

void Tframe_S2A4::StartHistory() {
  const int custNo = window_.session().order.toInt(H::f_cust_no.name);
  // The customer's memo comes from the worker, so that the window shows without waiting for it; it is
  // taken over while the window still shows that customer.
  Memo_cust->clear();
  if (custNo > 0) {
    if (!memoWorker_) memoWorker_ = std::make_unique<DbWorker>(QStringLiteral("ContactMemo"));
    // Filled on the worker and read in the completion step. The shared pointer, held by both
    // functions, keeps the text alive until the later of them is done.
    auto memo = std::make_shared<QString>();
    memoWorker_->run(
        {DbTarget::of(DRAVDB_Sub1)},
        [memo, custNo](const QList<DbConnection *> &c) { *memo = ReadCustomerMemo(*c[0], custNo); }, this,
        [this, memo, custNo] {
          if (window_.session().order.toInt(H::f_cust_no.name) == custNo) Memo_cust->setPlainText(*memo);
        });
  }
  history->Timer_CustHostory->start();
  // The contacts of the customer come with its history.
  if (custNo > 0)
    QTimer::singleShot(history->Timer_CustHostory->interval(), this,
                       [this] { SearchContacts(ContactSearchWhen::Always); });
}

// ---------------------------------------------------------------- menu

OrderRecord Tframe_S2A4::selectedRow() const {
  const int row = cxGrid4->focusedRow();
  OrderRecord r;
  if (row < 0 || row >= model_->rowCount()) return r;
  const ListRows &rows = model_->rows();
  for (const QString &f : rows.fields()) r.setValue(f, rows.value(row, f));
  r.setModified(false);
  return r;
}

void Tframe_S2A4::preparePopup() {
  const OrderRecord &order = window_.session().order;
  QString kmOrderId;
  bool pickedUp = false;
  const bool rows = model_->rowCount() > 0;
  // With an empty list the order state is not asked for at all. Only the answer 9 frees the
  // entries that work on a row; linking needs a customer on the order besides. With rows, answer 9
  // and customer number 0, for example, everything but MN_CustReg is enabled. Adding a contact
  // needs no row and stays open.
  const bool free = rows && GetKmcOrderState(DRAVDB_Sub1, order.toInt(H::f_no.name), kmOrderId, pickedUp) == 9;
  for (QAction *a : {menu.N1, menu.N2, menu.MN_CustEdit, menu.MN_CustInfo, menu.MN_CustUnReg, menu.MN_CustExl})
    a->setEnabled(free);
  menu.MN_CustReg->setEnabled(free && order.toInt(H::f_cust_no.name) > 0);
  menu.MN_CustAdd->setEnabled(true);
}

void Tframe_S2A4::copySelected(int block) {
  Tframe_S2A1 *frame = window_.orderFrame();
  const OrderRecord row = selectedRow();
  if (!frame || row.count() == 0) return;
  // Any block other than 1 is taken as 2, so an ActiveBlock of 0 or 3 also fills block 2.
  frame->contacts().CopyCustomerToBlock(row.toSqlRecord(), block == 1 ? 1 : 2);
}

void Tframe_S2A4::linkSelected() {
  const OrderRecord row = selectedRow();
  const int owner = window_.session().order.toInt(H::f_cust_no.name);
  if (row.count() == 0 || owner < 1) return;
  LinkContact(DRAVDB_Sub1, row.toInt(C::f_cust_no.name), owner);
  runSearch();
}

void Tframe_S2A4::unlinkSelected() {
  const OrderRecord row = selectedRow();
  // The row is tested first, so that the question is not asked when there is nothing to unlink.
  if (row.count() == 0 || !AskYesCancel(kUnlinkContactQuestion, QString(), &window_)) return;
  UnlinkContact(DRAVDB_Sub1, row.toInt(C::f_cust_no.name));
  runSearch();
}

// ---------------------------------------------------------------- card

void Tframe_S2A4::showCard(const OrderRecord &row, bool editing) {
  cardRow_ = row;
  cardEditing_ = editing;
  for (auto it = card.edits.cbegin(); it != card.edits.cend(); ++it) it.value()->setText(row.str(it.key()).trimmed());
  // The password is never read back: the box takes a new one.
  card.edits.value(C::f_cust_PW.name)->clear();
  card.address->setPlainText(row.str(C::f_address.name).trimmed());
  // findData gives -1 for a code the box does not know, which leaves the box without a choice;
  // storeCard then writes an empty code.
  card.payment->setCurrentIndex(card.payment->findData(row.str(C::F_payment_cd.name).trimmed()));
  card.orderWay->setCurrentIndex(card.orderWay->findData(row.str(C::F_int_YN.name).trimmed()));
  // Disabling the panel locks all boxes in it at once; the buttons below it belong to the card and
  // are set one by one.
  card.FlatPanel10->setEnabled(editing);
  card.FlatButton_CCustEdit->setEnabled(!editing);
  card.FlatButton_CCustSave->setEnabled(editing);
  card.FlatButton47->setEnabled(true);
  card.FlatButton47->setStyleSheet(IsKoreaCoordText(row.str(C::f_lon.name), row.str(C::f_lat.name)) ? kMapKnownStyle
                                                                                                    : kMapUnknownStyle);
  card.pan_CUST_c->show();
  card.pan_CUST_c->raise();
  if (editing) card.edits.value(C::f_cust_nm.name)->setFocus();
}

void Tframe_S2A4::storeCard() {
  for (auto it = card.edits.cbegin(); it != card.edits.cend(); ++it) {
    if (it.key() == C::f_cust_PW.name) {
      // Only a typed password is written.
      if (!it.value()->text().isEmpty()) cardRow_.setValue(it.key(), it.value()->text());
      continue;
    }
    // Customer number, group code and entry date are shown but not taken back, so cardRow_ keeps
    // them untrimmed and unchanged.
    if (it.value()->isReadOnly()) continue;
    cardRow_.setValue(it.key(), it.value()->text().trimmed());
  }
  cardRow_.setValue(C::f_address.name, card.address->toPlainText().trimmed());
  cardRow_.setValue(C::F_payment_cd.name, card.payment->currentData().toString());
  cardRow_.setValue(C::F_int_YN.name, card.orderWay->currentData().toString());
}

// cardRow_ is left alone on purpose of the callers: SaveCard still copies it into the order after
// closing the card.
void Tframe_S2A4::closeCard() {
  cardEditing_ = false;
  card.pan_CUST_c->hide();
  if (customerPopup) customerPopup->hide();
  pan_Grid2->setEnabled(true);
}

// Action 1 opens an empty card, 2 edits the focused row and 0 shows it locked. While a card can be
// edited the list is disabled, so that the focused row cannot change under it; with a locked card
// the list stays usable. Looking for an existing customer is offered for a new card only.
void Tframe_S2A4::OpenCard(int action) {
  if (action == 1) {
    showCard(NewContactCard(Clock::todayText()), true);
    card.FlatButton47->setStyleSheet(kMapUnknownStyle);
    card.FlatButton_CCustFind->setEnabled(true);
    pan_Grid2->setEnabled(false);
    return;
  }
  const OrderRecord row = selectedRow();
  if (row.count() == 0) return;
  showCard(row, action == 2);
  card.FlatButton_CCustFind->setEnabled(false);
  pan_Grid2->setEnabled(action != 2);
  if (action == 0) card.FlatButton_CCustAccpt->setFocus();
}

void Tframe_S2A4::SaveCard(bool accept) {
  // A locked card has nothing to check or write and is just closed.
  if (!cardEditing_) {
    closeCard();
    return;
  }
  storeCard();
  const QString comNo = window_.callData().ComNo.str();
  const QString comsNo = window_.callData().ComsNo.str();
  const ContactCheck check = CheckContactCard(DRAVDB_Sub1, cardRow_, comNo, comsNo);
  if (!check.message.isEmpty()) {
    ShowInfo(check.message, QString(), &window_);
    // check.focus has to be a key of card.edits, since value() gives a null pointer for any other
    // name.
    card.edits.value(check.focus)->setFocus();
    return;
  }
  ContactOwner owner;
  owner.custNo = window_.session().order.toInt(H::f_cust_no.name);
  owner.grpNo = window_.callData().GrpNo;
  owner.comNo = comNo;
  owner.comsNo = comsNo;
  if (!saveWorker_) saveWorker_ = std::make_unique<DbWorker>(QStringLiteral("ContactSave"));
  // The worker gets a copy, so that it does not touch cardRow_ while the window waits. The copy is
  // taken back afterwards, with whatever SaveContact changed in it.
  auto row = std::make_shared<OrderRecord>(cardRow_);
  const std::optional<ContactSaveOutcome> saved = WaitForDbResult<ContactSaveOutcome>(
      &window_, *saveWorker_, DRAVDB_Sub1, [row, owner](DbConnection &db) { return SaveContact(db, *row, owner); });
  // Nothing of the panel may be used past this point in that case, as it is a child of the window.
  if (!saved) return;  // the window went away meanwhile
  cardRow_ = *row;
  if (!saved->saved) {
    // The card stays open with what was typed, so that the operator can save it again.
    showCard(cardRow_, true);
    if (saved->outcome == WriteOutcome::Unreachable)
      ShowDbConnectFailure();
    else
      ErrorMessage(7, true);
    return;
  }
  closeCard();
  if (accept) {
    if (Tframe_S2A1 *frame = window_.orderFrame())
      frame->contacts().CopyCustomerToBlock(
          cardRow_.toSqlRecord(),
          ContactAcceptBlock(frame->contacts().ActiveBlock, window_.session().order.str(H::f_order_type.name)));
  }
  runSearch();
}

void Tframe_S2A4::ContactCustomerPicked(int cancelled) {
  if (customerPopup) customerPopup->hide();
  // 9 means the popup was left without a pick: the card becomes usable again with everything typed
  // still in it. Any other value links the picked customer to the order's customer, and the card
  // closes without being saved, since the contact already exists.
  if (cancelled == 9) {
    card.pan_CUST_c->setEnabled(true);
    return;
  }
  const OrderRecord picked = customerPopup ? customerPopup->current() : OrderRecord();
  const int owner = window_.session().order.toInt(H::f_cust_no.name);
  if (picked.toInt(C::f_cust_no.name) > 0 && owner > 0)
    LinkContact(DRAVDB_Sub1, picked.toInt(C::f_cust_no.name), owner);
  // FlatButton_CCustFindClick disabled the card; without this the next card opened would not take
  // any input.
  card.pan_CUST_c->setEnabled(true);
  closeCard();
  runSearch();
}

void Tframe_S2A4::FlatButton_CCustFindClick() {
  // Made at the first use and kept; the group and company numbers are set again at each opening
  // because the call data can differ by then.
  if (!customerPopup) {
    customerPopup = new Tframe_SelectCustomer(this);
    // The popup answers this contact book only.
    customerPopup->OnPicked = [panel = QPointer<Tframe_S2A4>(this)](int cancelled) {
      if (panel) panel->ContactCustomerPicked(cancelled);
    };
  }
  customerPopup->FGrpNo = QString::number(window_.callData().GrpNo);
  customerPopup->FComNo = window_.callData().ComNo.str();
  customerPopup->FComsNo = window_.callData().ComsNo.str();
  // As high as the room below the card's top, at most 360. With the card at y 180, a panel 700
  // high gives 360 and one 500 high gives 320.
  customerPopup->setGeometry(1, card.pan_CUST_c->y(), width() - 2, qMin(360, height() - card.pan_CUST_c->y()));
  card.pan_CUST_c->setEnabled(false);
  customerPopup->show();
  customerPopup->raise();
  customerPopup->Edit4->setFocus();
}

void Tframe_S2A4::BaseDongEnter() {
  QLineEdit *dong = card.edits.value(C::f_s_point.name);
  const QString text = dong->text().trimmed();
  // A Hangul syllable takes two bytes in CP949, so two syllables make the required 4; a shorter
  // text starts no search.
  if (Cp949Length(text) < 4) return;
  Tframe_SelectAddrCD &popup = OrderWindowAddrPopup(window_);
  // The popup takes ownership of the host; the plain pointer returned is just passed on to
  // Prepare.
  AddrCodeHost *host = popup.adoptHost(std::make_unique<ContactAddrHost>(*this));
  popup.Prepare(card.pan_CUST_c, QPoint(11, 160), host);
  QString code, place, address;
  const TCallData &call = window_.callData();
  // True means the place is settled and is applied at once. Otherwise a later pick comes through
  // ContactAddrHost::followUp, so both ways end in ApplyBaseDong.
  if (popup.SearchAddr(text, call.AreaSqlList, call.AreaStarList, code, place, address, true))
    ApplyBaseDong(place, code, address);
}

void Tframe_S2A4::ApplyBaseDong(const QString &place, const QString &code, const QString &address) {
  // The popup can answer after the card was closed or shown locked; such a pick is dropped.
  if (!cardEditing_) return;
  // The boxes go into cardRow_ first and the pick after them; the other way round the old box
  // texts would overwrite the new place and address. The area code has no box and lives in
  // cardRow_ alone.
  storeCard();
  cardRow_.setValue(C::f_s_point.name, place);
  cardRow_.setValue(C::f_pic_pos.name, place);
  cardRow_.setValue(C::f_s_point_cd.name, code);
  cardRow_.setValue(C::f_address.name, address);
  card.edits.value(C::f_s_point.name)->setText(place);
  card.edits.value(C::f_pic_pos.name)->setText(place);
  card.address->setPlainText(address);
  card.address->setFocus();
  card.address->moveCursor(QTextCursor::End);
}

void Tframe_S2A4::ApplyMapPoint(double lat, double lon, const QString *address) {
  if (!card.pan_CUST_c->isVisible()) return;
  // Before the new values, for the same reason: stored later, the old text of the address box
  // would replace the address from the map.
  if (cardEditing_) storeCard();
  cardRow_.setValue(C::f_lat.name, lat);
  cardRow_.setValue(C::f_lon.name, lon);
  if (address) {
    cardRow_.setValue(C::f_address.name, *address);
    card.address->setPlainText(*address);
  }
  // Longitude goes first here, unlike in this method's parameters. The texts carry six significant
  // digits, 126.978388 becoming "126.978", and serve the button colour only; cardRow_ holds the
  // full values.
  card.FlatButton47->setStyleSheet(IsKoreaCoordText(QString::number(lon), QString::number(lat)) ? kMapKnownStyle
                                                                                                : kMapUnknownStyle);
}

void Tframe_S2A4::FlatButton47Click() {
  Tframe_Display_Map *map = MapFrameOf(window_);
  if (!map) return;
  // Brings an address typed but not yet saved into cardRow_, from which the map's places are
  // taken.
  if (cardEditing_) storeCard();
  MapPlaces places;
  places.hostKind = kMapContactBook;
  places.address = cardRow_.str(C::f_address.name).trimmed();
  const double lat = cardRow_.toDouble(C::f_lat.name);
  const double lon = cardRow_.toDouble(C::f_lon.name);
  // Both values must be at least 1: 37.566535 and 126.977969 are passed on as they are, while a
  // latitude of 0 turns both into "0".
  const bool known = lat >= 1 && lon >= 1;
  places.lat[0] = known ? coordText(lat) : QStringLiteral("0");
  places.lon[0] = known ? coordText(lon) : QStringLiteral("0");
  map->Open(std::make_unique<ContactMapHost>(*this), places, QPoint(30, 3), false);
}

bool Tframe_S2A4::eventFilter(QObject *watched, QEvent *event) {
  const bool enter = event->type() == QEvent::KeyPress && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return ||
                                                           static_cast<QKeyEvent *>(event)->key() == Qt::Key_Enter);
  // Must stay the first test: Edit3 can send events while build() is still running, and the next
  // test already uses cxGrid4.
  if (watched == header.Edit3) {
    if (enter) {
      XiButton16Click();
      return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick) header.Edit3->clear();
    return false;
  }
  if (watched == cxGrid4->viewport()) {
    if (event->type() != QEvent::MouseButtonPress) return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::RightButton) return false;
    const QModelIndex index = cxGrid4->indexAt(mouse->position().toPoint());
    // A right click on a row focuses it first, because preparePopup and the menu's actions work on
    // the focused row. On empty ground the focus stays and the menu still opens.
    if (index.isValid()) cxGrid4->focusRow(index.row());
    preparePopup();
    menu.PopupMenu2->popup(mouse->globalPosition().toPoint());
    return true;
  }
  if (watched == card.address) {
    if (event->type() == QEvent::FocusIn) card.address->moveCursor(QTextCursor::End);
    if (enter) {
      // Enter moves on like in the one-line boxes instead of adding a line to the address.
      FocusNextField(card.address);
      return true;
    }
    return false;
  }
  auto *edit = qobject_cast<QLineEdit *>(watched);
  if (!edit || !card.edits.values().contains(edit)) return false;
  const QString field = card.edits.key(edit);
  const bool phone = field == C::f_cust_tel.name || field == C::f_cust_hp.name;
  // Normalised when the box is left, whichever way: the digits alone are kept and then formatted,
  // so typed blanks and dashes do not matter.
  if (phone && event->type() == QEvent::FocusOut) edit->setText(FormatPhoneNo(OnlyDigits(edit->text())));
  if (!enter) return false;
  if (field == C::f_s_point.name) {
    // Enter here looks the dong up instead of moving on; ApplyBaseDong then sets the focus to the
    // address.
    BaseDongEnter();
    return true;
  }
  FocusNextField(edit);
  return true;
}

void InstallContactBook() {
  // Runs once per order window. The panel is made as a child of the window, which therefore
  // deletes it; the caller gets a plain pointer.
  WindowPanels().contactPanel = [](Tfrm_DRAV2_S2A &window) -> ContactBookApi * {
    auto *panel = new Tframe_S2A4(window);
    TakeDBConnection(0, panel->DRAVDB_Sub1);  // a spare of the pool, or a login on its first statement
    return panel;
  };
}

}  // namespace drav
