/*
 * Finds customers for the operator, shows the picked one in an editable card and carries it into
 * the window's order. A search fills the list, a list row is read afresh into cardRow, and the
 * card's buttons add, change, cancel or save that record. FTarget decides where a chosen customer
 * goes: 2 and 3 fill a contact block, 0 first loads the order under number 0, other values apply
 * to the order as it stands. cardOpen, cardEditing and cardInserting describe cardRow, so code
 * that replaces the record must set them with it. List and card are read over DRAVDB_Sub1, which
 * has to be connected before the first search.
 */
#include "orderpanels/customer_panel.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/company/balances.h"
#include "core/company/company_env.h"
#include "core/db/connection_pool.h"
#include "core/db/tables/customer_tables.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"
#include "core/ui/prompt.h"
#include "orderentry/order_contact_controller.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_frame_layout.h"
#include "orderentry/order_options_controller.h"
#include "orderpanels/call_handover_list.h"
#include "orderpanels/coupon_panel.h"
#include "orderpanels/customer_card_addr_host.h"
#include "orderpanels/customer_card_panel.h"
#include "orderpanels/customer_card_popups.h"
#include "orderpanels/customer_popups.h"
#include "orderpanels/display_map_frame.h"
#include "shell/startup.h"
#include "ui/db_wait.h"
#include "ui/desktop_keys.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

namespace {

using C = QCustomer;

// Ties a heading to the field that data() looks up by name in the row.
struct CustomerListColumn {
  const char *title;
  const char *column;
};
// The order here is the order on screen. data() colours by position, so the customer number must
// stay first and kNameColumn must follow the company name if it moves.
const CustomerListColumn kListColumns[] = {
    {"고객번호", "f_cust_no"}, {"그룹코드", "f_group_code"}, {"회사명", "f_cust_nm"}, {"부서명", "f_cust_part"},
    {"사용자", "f_cust_name"}, {"기준동", "f_s_point"},      {"결제", "f_25"},        {"전화", "f_cust_tel"},
    {"내선", "f_cust_xtel"},   {"휴대전화", "f_cust_hp"},    {"ID", "f_cust_ID"},  // not among the search's columns:
                                                                                   // empty but after a save
};
// Index of f_cust_nm in kListColumns, counted from 0.
constexpr int kNameColumn = 2;

// Colours of the list (0x00BBGGRR in the system's terms).
const QColor kNeverOrdered(0xDD, 0x00, 0x6F);
const QColor kNameText(0x00, 0x00, 0xFF);
const QColor kInactiveNumber(0xD2, 0xD2, 0xD2);

}  // namespace

// ---------------------------------------------------------------- list model

void CustomerListModel::setRows(QVector<OrderRecord> rows) {
  // The reset makes the view drop its selection and current row, which is why callers select row 0
  // again after filling the list.
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int CustomerListModel::columnCount(const QModelIndex &parent) const {
  // Rows of a table have no children, so a valid parent has no columns.
  return parent.isValid() ? 0 : int(std::size(kListColumns));
}

QVariant CustomerListModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const OrderRecord &r = rows_[index.row()];
  switch (role) {
    case Qt::DisplayRole: return r.value(QLatin1String(kListColumns[index.column()].column));
    case Qt::ForegroundRole:
      // Tested before the name column, so a customer with this placeholder date gets kNeverOrdered
      // in the whole row, its name included.
      if (r.str(C::f_last_ord_date.name) == QLatin1String("2008-01-01")) return kNeverOrdered;
      if (index.column() == kNameColumn) return kNameText;
      return {};
    case Qt::BackgroundRole:
      // Greys the number cell alone. Trimming lets a padded "00 " still count as "00".
      if (index.column() == 0 && r.str(C::f_status.name).trimmed() != QLatin1String("00")) return kInactiveNumber;
      return {};
  }
  return {};
}

QVariant CustomerListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnCount())
    return QString::fromUtf8(kListColumns[section].title);
  return {};
}

// ---------------------------------------------------------------- panel

Tframe_S2A2::Tframe_S2A2(Tfrm_DRAV2_S2A *host) : QWidget(host), FHost(host) {
  setObjectName(QStringLiteral("pan_SUB"));
  setAutoFillBackground(true);
  build();
}

Tframe_S2A2::~Tframe_S2A2() = default;

// The order matters: the card must exist before the popups that are its children, connectCard()
// needs all three, and the coupon panel takes its boxes from the card.
void Tframe_S2A2::build() {
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(2, 2, 2, 2);
  v->setSpacing(2);
  buildSearchLine(v);

  cxGrid4 = new QTableView(this);
  cxGrid4->setObjectName(QStringLiteral("cxGrid4"));
  // The view does not own the model; list is a member of the panel.
  cxGrid4->setModel(&list);
  cxGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxGrid4->setSelectionMode(QAbstractItemView::SingleSelection);
  cxGrid4->verticalHeader()->setDefaultSectionSize(18);
  cxGrid4->verticalHeader()->hide();
  cxGrid4->setStyleSheet(QStringLiteral("QTableView { selection-background-color: #B6CAEA; selection-color: black; }"));
  v->addWidget(cxGrid4, 1);
  // Enter and Escape on the list are handled in eventFilter().
  cxGrid4->installEventFilter(this);
  connect(cxGrid4, &QTableView::clicked, this, [this](const QModelIndex &i) { LoadRowIntoCard(i.row()); });
  // The first click of a double click has already loaded the row, so the choice can work from
  // cardRow.
  connect(cxGrid4, &QTableView::doubleClicked, this, [this](const QModelIndex &) { ChooseCustomer(); });

  card = new CustomerCardPanel(this);
  groupOffer_ = new GroupOfferPanel(card);
  extraPhones_ = new ExtraPhonePanel(card);
  v->addWidget(card, 2);
  connectCard();
  // The coupons of the card's customer, with the settings of the call's company.
  CouponPanel::Host couponHost;
  // Hands out the address of cardRow itself. The record behind it changes with each load, and null
  // means that no card is open.
  couponHost.card = [this]() -> const OrderRecord * { return cardOpen ? &cardRow : nullptr; };
  couponHost.db = &DRAVDB_Sub1;
  // Looked up at the time of the call, since the company belongs to the window's current call.
  // Without a window or a known company both limits are 0.
  couponHost.couponSettings = [this]() -> std::pair<int, int> {
    if (!FHost) return {0, 0};
    const int i = IndexOfCompany(FHost->callData().ComNo.str(), FHost->callData().ComsNo.str());
    if (i < 0 || i >= App().ComInitVals.size()) return {0, 0};
    return {App().ComInitVals[i].f_coupon_peri_limit, App().ComInitVals[i].f_coupon_amt_limit};
  };
  coupons = new CouponPanel(this, card, card->couponBoxes().first, card->couponBoxes().second, couponHost);

  buildNewCustomerPrompt();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // One search for one start; starting it again while it waits replaces the waiting search.
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, &Tframe_S2A2::Timer1Timer);
}

void Tframe_S2A2::buildSearchLine(QVBoxLayout *box) {
  CustomerSearchLine &s = search;
  s.FlatPanel33 = new QWidget(this);
  s.FlatPanel33->setObjectName(QStringLiteral("FlatPanel33"));
  auto *h = new QHBoxLayout(s.FlatPanel33);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(new QLabel(QStringLiteral("고객(사명,번호)\n전화 / 휴대전화"), s.FlatPanel33));
  s.Edit_Search1 = new QLineEdit(s.FlatPanel33);
  s.Edit_Search1->setObjectName(QStringLiteral("Edit_Search1"));
  s.Edit_Search1->setToolTip(QStringLiteral("고객(회사)명, 고객번호, 전화번호, 휴대전화 번호로 검색 가능 "));
  h->addWidget(s.Edit_Search1, 2);
  h->addWidget(new QLabel(QStringLiteral("부서\n사용자"), s.FlatPanel33));
  s.Edit_Search2 = new QLineEdit(s.FlatPanel33);
  s.Edit_Search2->setObjectName(QStringLiteral("Edit_Search2"));
  h->addWidget(s.Edit_Search2, 1);
  s.XiButton30 = new QPushButton(QStringLiteral("검색"), s.FlatPanel33);
  s.XiButton30->setObjectName(QStringLiteral("XiButton30"));
  h->addWidget(s.XiButton30);
  s.FlatButton17 = new QPushButton(QStringLiteral("X"), s.FlatPanel33);
  s.FlatButton17->setObjectName(QStringLiteral("FlatButton17"));
  s.FlatButton17->setToolTip(QStringLiteral("닫기"));
  h->addWidget(s.FlatButton17);
  // The call line is read when the hand-over asks for it, not when the panel is built.
  handOver = new CallHandOver(this, s.FlatPanel33, [this] { return FHost ? FHost->callData().CallLine : QString(); });
  box->addWidget(s.FlatPanel33);
  s.pan_TEL_NO = new QLabel(QStringLiteral("00-0000-0000"), this);
  s.pan_TEL_NO->setObjectName(QStringLiteral("pan_TEL_NO"));
  box->addWidget(s.pan_TEL_NO);

  connect(s.XiButton30, &QPushButton::clicked, this, &Tframe_S2A2::XiButton30Click);
  connect(s.FlatButton17, &QPushButton::clicked, this, &Tframe_S2A2::FlatButton17Click);
  for (QLineEdit *edit : {s.Edit_Search1, s.Edit_Search2}) {
    connect(edit, &QLineEdit::returnPressed, this, [this] {
      // RunSearch() disables the button while it works, so testing it here keeps Enter from
      // starting a second search inside the first.
      if (search.XiButton30->isEnabled()) XiButton30Click();
    });
    // textEdited comes from the operator's typing and not from setText() or clear(), so code that
    // fills the boxes has to set FSearchUnchanged itself.
    connect(edit, &QLineEdit::textEdited, this, [this] { FSearchUnchanged = false; });
    edit->installEventFilter(this);
  }
}

void Tframe_S2A2::buildNewCustomerPrompt() {
  // Over the list.
  NewCustomerPrompt &n = newCustomer;
  // Left out of the layout so that it can float; showNewCustomerPrompt() places and raises it.
  n.pan_NEW_CUST = new QWidget(this);
  n.pan_NEW_CUST->setObjectName(QStringLiteral("pan_NEW_CUST"));
  n.pan_NEW_CUST->setAutoFillBackground(true);
  n.pan_NEW_CUST->setAttribute(Qt::WA_StyledBackground);
  n.pan_NEW_CUST->setStyleSheet(
      QStringLiteral("#pan_NEW_CUST { border: 1px solid gray; background: rgb(240, 240, 240); }"));
  auto *nv = new QVBoxLayout(n.pan_NEW_CUST);
  nv->addWidget(new QLabel(QStringLiteral("신규 고객"), n.pan_NEW_CUST));
  nv->addWidget(new QLabel(QStringLiteral("등록하시겠습니까?"), n.pan_NEW_CUST));
  auto *nh = new QHBoxLayout;
  n.XiButton6 = new QPushButton(QStringLiteral("NO"), n.pan_NEW_CUST);
  n.XiButton6->setObjectName(QStringLiteral("XiButton6"));
  n.XiButton7 = new QPushButton(QStringLiteral("YES"), n.pan_NEW_CUST);
  n.XiButton7->setObjectName(QStringLiteral("XiButton7"));
  nh->addWidget(n.XiButton6);
  nh->addWidget(n.XiButton7);
  nv->addLayout(nh);
  n.pan_NEW_CUST->setFixedSize(180, 100);
  n.pan_NEW_CUST->hide();

  connect(n.XiButton6, &QPushButton::clicked, this, &Tframe_S2A2::XiButton6Click);
  connect(n.XiButton7, &QPushButton::clicked, this, &Tframe_S2A2::XiButton7Click);
}

// The card and its popups report what was asked for; the slots here do the work on cardRow and the
// database.
void Tframe_S2A2::connectCard() {
  connect(card, &CustomerCardPanel::buttonClicked, this, &Tframe_S2A2::CardButtonClick);
  connect(groupOffer_, &GroupOfferPanel::answered, this, &Tframe_S2A2::GroupOfferAnswered);
  connect(card, &CustomerCardPanel::groupRequested, this, &Tframe_S2A2::FlatSpeedButton3Click);
  connect(card, &CustomerCardPanel::mapRequested, this, &Tframe_S2A2::FlatButton46Click);
  connect(card, &CustomerCardPanel::baseDongEntered, this, &Tframe_S2A2::BaseDongEnter);
  connect(card, &CustomerCardPanel::extraPhonesRequested, this, &Tframe_S2A2::ShowExtraPhones);
  connect(extraPhones_, &ExtraPhonePanel::addRequested, this, &Tframe_S2A2::ExtraPhoneOk);
  connect(extraPhones_, &ExtraPhonePanel::deleteRequested, this, &Tframe_S2A2::ExtraPhoneDelete);

  // eventFilter() recognises the card's fields by this same list.
  for (QWidget *field : card->fieldWidgets()) field->installEventFilter(this);
}

// Keys handled here return true and never reach the widget. The focus and double-click steps fall
// through to the end, so the widget still gets those events.
bool Tframe_S2A2::eventFilter(QObject *watched, QEvent *event) {
  const bool box = watched == search.Edit_Search1 || watched == search.Edit_Search2;
  // The text on entering the box is compared with the text on leaving it. A caller number entered
  // and left as it was keeps FSearchUnchanged true, and searchRequest() then asks for a caller
  // search; changing one digit makes it false.
  if (watched == search.Edit_Search1 && event->type() == QEvent::FocusIn)
    FLastSearchText = search.Edit_Search1->text().trimmed();
  if (watched == search.Edit_Search1 && event->type() == QEvent::FocusOut)
    FSearchUnchanged = search.Edit_Search1->text().trimmed() == FLastSearchText;
  if (box && event->type() == QEvent::MouseButtonDblClick) static_cast<QLineEdit *>(watched)->clear();
  if (event->type() == QEvent::FocusIn && card->isField(watched, CustomerCardPanel::Field::Address))
    static_cast<QPlainTextEdit *>(watched)->moveCursor(QTextCursor::End);
  // The panel installs its filter on widgets alone, which is what allows the cast.
  if (event->type() == QEvent::KeyPress && card->fieldWidgets().contains(static_cast<QWidget *>(watched))) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Escape) {
      FlatButton17Click();
      return true;
    }
    // Alt+S in the ID field acts as the save-and-accept button. It is swallowed even when the card
    // does not allow saving, so the field never sees it.
    if (card->isField(watched, CustomerCardPanel::Field::Id) && key->key() == Qt::Key_S &&
        (key->modifiers() & Qt::AltModifier)) {
      if (card->canSaveAndAccept()) CardButtonClick(4);
      return true;
    }
    // Enter moves on to the next field ("기준동" looks the place up first).
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        !card->isField(watched, CustomerCardPanel::Field::BaseDong)) {
      FocusNextField(static_cast<QWidget *>(watched));
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if ((box || watched == cxGrid4) && key->key() == Qt::Key_Escape) {
      FlatButton17Click();
      return true;
    }
    if (box && key->key() == Qt::Key_Down) {
      cxGrid4->setFocus();
      return true;
    }
    if (watched == cxGrid4 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      // Without a current row Enter takes row 0, which LoadRowIntoCard() ignores on an empty list.
      // Loading comes first because ChooseCustomer() works from the card and not from the list.
      LoadRowIntoCard(cxGrid4->currentIndex().isValid() ? cxGrid4->currentIndex().row() : 0);
      ChooseCustomer();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Collects the search from the boxes and the window's call. Without a window the company and
// caller fields keep their defaults.
CustomerSearchRequest Tframe_S2A2::searchRequest() const {
  CustomerSearchRequest r;
  if (FHost) {
    const TCallData &c = FHost->callData();
    r.grpNo = c.GrpNo;
    r.comNo = c.ComNo.str();
    r.comsNo = c.ComsNo.str();
    r.callerNo = c.CallerNo;
  }
  r.text1 = search.Edit_Search1->text();
  r.text2 = search.Edit_Search2->text();
  // Tells the search whether the first box still counts as the caller's number or as text of the
  // operator.
  r.callerSearch = FSearchUnchanged;
  return r;
}

CardContext Tframe_S2A2::cardContext() const {
  CardContext c;
  if (FHost) {
    const TCallData &call = FHost->callData();
    c.grpNo = call.GrpNo;
    c.comNo = call.ComNo.str();
    c.comsNo = call.ComsNo.str();
    c.callerNo = call.CallerNo;
  }
  // The label keeps the number of the last caller search, even while SearchFor() has it hidden.
  c.callerLabel = search.pan_TEL_NO->text();
  c.today = Clock::today().toString(QStringLiteral("yyyy-MM-dd"));
  // Depends on comNo, so it has to come after the call data was copied.
  c.defaultPassword = PanelEnv().defaultPassword(c.comNo);
  return c;
}

// Entry for an incoming call: puts the number in the box as unchanged text and returns before the
// search has run.
void Tframe_S2A2::StartCallerSearch(const QString &callerNo) {
  search.pan_TEL_NO->setText(callerNo);
  search.Edit_Search1->setText(callerNo);
  // Set by hand because the box may not receive focus before the search; leaving it later compares
  // against this number.
  FLastSearchText = callerNo;
  FSearchUnchanged = true;
  FTarget = 0;
  // A second call within the 100 ms restarts the wait, so the search runs once, with the latest
  // number.
  Timer1->start(100);
}

// Entry for a search asked for from the order. The text is split at its first slash: "ABC/Kim"
// gives "ABC" and "Kim", "A/B/C" gives "A" and "B/C", and "ABC" leaves the second box empty.
void Tframe_S2A2::SearchFor(int target, const QString &text) {
  FTarget = target;
  const QString t = text.trimmed();
  const int slash = t.indexOf(QLatin1Char('/'));
  search.Edit_Search1->setText(slash < 0 ? t : t.left(slash));
  search.Edit_Search2->setText(slash < 0 ? QString() : t.mid(slash + 1));
  FSearchUnchanged = false;
  // Emptied before the search, because XiButton30Click() returns without one when the text is
  // empty or too short, and the old rows would stay.
  list.setRows({});
  card->untickDuplicate();
  newCustomer.pan_NEW_CUST->hide();
  HidePopups();
  search.pan_TEL_NO->hide();
  // Over the order frame, on its right side.
  if (QWidget *host = parentWidget()) {
    // At most 549 wide and flush right: a host 800 wide puts the panel at 251, a host 500 wide is
    // covered over its full width.
    const int w = qMin(549, host->width());
    setGeometry(host->width() - w, 0, w, host->height());
  }
  raise();
  show();
  XiButton30Click();
}

void Tframe_S2A2::HidePopups() {
  // The group popup is created on its first use, so it may still be null.
  if (groupPopup) groupPopup->ClosePopup();
  extraPhones_->hide();
  if (coupons) coupons->FlatPanel1->hide();
}

// Runs the search and loads the first hit into the card. The result says whether the search
// succeeded, not whether it found anyone; callers take that from the number of rows.
bool Tframe_S2A2::RunSearch() {
  HidePopups();
  // Stays disabled until the end of the method, which also blocks Enter in the search boxes.
  search.XiButton30->setEnabled(false);
  const CustomerSearchResult res = SearchCustomers(DRAVDB_Sub1, searchRequest());
  list.setRows(res.rows);
  card->showCount(res.ok ? res.rows.size() : 0);
  searchFailed_ = !res.ok;
  if (!res.ok) {
    // A failed search is no "nothing found": the operator is told, and no new customer offered.
    ErrorMessage(9, true);
  } else if (!res.rows.isEmpty()) {
    // Selecting by code emits no click, so the card has to be loaded explicitly.
    cxGrid4->selectRow(0);
    LoadRowIntoCard(0);
  } else {
    search.Edit_Search2->setFocus();
    // With both boxes filled and nothing found, the first is emptied so that the next try uses the
    // second alone: "ABC" with "Kim" leaves "Kim". clear() does not emit textEdited, hence the
    // flag is reset by hand.
    if (!search.Edit_Search1->text().trimmed().isEmpty() && !search.Edit_Search2->text().trimmed().isEmpty()) {
      search.Edit_Search1->clear();
      FSearchUnchanged = false;
    }
  }
  search.XiButton30->setEnabled(true);
  return res.ok;
}

// Most results move the focus; NewCustomerPrompt opens the question, which takes the focus itself.
void Tframe_S2A2::focusAfter(SearchFocus f) {
  switch (f) {
    case SearchFocus::Search1: search.Edit_Search1->setFocus(); break;
    case SearchFocus::Search2: search.Edit_Search2->setFocus(); break;
    case SearchFocus::List: cxGrid4->setFocus(); break;
    case SearchFocus::NewCustomerPrompt: showNewCustomerPrompt(); break;
  }
}

void Tframe_S2A2::XiButton30Click() {
  // Text that is too short is explained to the operator, while empty boxes just get the focus
  // back. In both cases the list and the card stay as they are.
  switch (CheckSearchStart(search.Edit_Search1->text(), search.Edit_Search2->text())) {
    case SearchStart::TooShort:
      ShowInfo(kSearchTooShortText, QString(), this);
      search.Edit_Search1->setFocus();
      return;
    case SearchStart::Empty: search.Edit_Search1->setFocus(); return;
    case SearchStart::Run: break;
  }
  const bool text2 = !search.Edit_Search2->text().trimmed().isEmpty();
  const bool ok = RunSearch();
  // The target takes part in the decision, unlike after a call's search.
  focusAfter(FocusAfterManualSearch(ok, int(list.rows().size()), text2, FTarget));
}

void Tframe_S2A2::Timer1Timer() {
  Timer1->stop();
  const bool ok = RunSearch();
  // A failed search must not be judged by its row count, or an error could pass for an unknown
  // caller.
  focusAfter(ok ? FocusAfterCallSearch(int(list.rows().size())) : SearchFocus::Search1);
}

void Tframe_S2A2::showNewCustomerPrompt() {
  // The position is in the panel's coordinates. With the focus on YES the space bar accepts.
  newCustomer.pan_NEW_CUST->move(187, 128);
  newCustomer.pan_NEW_CUST->raise();
  newCustomer.pan_NEW_CUST->show();
  newCustomer.XiButton7->setFocus();
}

void Tframe_S2A2::XiButton6Click() {
  newCustomer.pan_NEW_CUST->hide();
  search.Edit_Search1->setFocus();
}

void Tframe_S2A2::XiButton7Click() {
  newCustomer.pan_NEW_CUST->hide();
  // Has to come before setName(): it shows a fresh card, which would overwrite the name. The name
  // set here reaches cardRow when the card is stored on saving.
  CardButtonClick(0);
  card->setName(search.Edit_Search1->text().trimmed());
  card->focusField(CustomerCardPanel::Field::Name);
}

void Tframe_S2A2::FlatButton17Click() {
  search.Edit_Search2->clear();
  hide();
  // For a call's own search closing the panel gives up the whole window; for the other targets the
  // order underneath stays open.
  if (FTarget == 0 && FHost) FHost->close();
}

// Reads the full record by customer number, since the list holds the search's columns. A row
// outside the list changes nothing.
void Tframe_S2A2::LoadRowIntoCard(int row) {
  if (row < 0 || row >= list.rows().size()) return;
  card->clearCoupons();
  extraPhones_->hide();
  const OrderRecord &listRow = list.rows()[row];
  const int custNo = listRow.toInt(C::f_cust_no.name);
  bool ok = false;
  cardRow = LoadCustomerCard(DRAVDB_Sub1, custNo, &ok);
  // After a failed read the card counts as closed, and choosing, editing and saving then refuse to
  // run.
  cardOpen = ok;
  // cardRow was just replaced, so an edit or insert under way ends here.
  cardEditing = cardInserting = false;
  // The group's master keeps its group: its group code and user stay closed.
  const QString com = FHost ? FHost->callData().ComNo.str() : QString();
  const QString coms = FHost ? FHost->callData().ComsNo.str() : QString();
  // An empty group code skips the query. Otherwise the customer is the master when the group's
  // master number equals its own.
  const bool master = !listRow.str(C::f_group_code.name).trimmed().isEmpty() &&
                      GetGroupMasterNo(DRAVDB_Sub1, com, coms, listRow.str(C::f_group_code.name)) == custNo;
  card->setGroupMaster(master);
  card->showCard(cardRow);
  // Both coordinates must be at least 1, so 37.5 and 127.0 count as a point and unset zeros do
  // not.
  card->showMapPoint(cardRow.toDouble(C::f_lat.name) >= 1 && cardRow.toDouble(C::f_lon.name) >= 1);
  card->browseButtons(cardOpen);
}

// Hands the open card to the order: as a copy into one contact block, or as the order's customer
// through ApplyToOrder().
void Tframe_S2A2::ChooseCustomer() {
  if (!cardOpen || !FHost) return;
  card->clearCoupons();
  Tframe_S2A1 *frame = FHost->orderFrame();
  // Looks the order frame up again when it runs, because ApplyToOrder() may call it later, once
  // the frame has been created.
  auto focusArrival = [this] {
    Tframe_S2A1 *f = FHost->orderFrame();
    if (!f) return;
    f->focusArrivalArea();
  };
  // Targets 2 and 3 become blocks 1 and 2. The order is not loaded again and the call is not
  // marked as taken.
  if (FTarget == 2 || FTarget == 3) {
    if (frame) frame->contacts().CopyCustomerToBlock(cardRow.toSqlRecord(), FTarget - 1);
    hide();
    focusArrival();
    return;
  }
  // Copied because the choice may wait for the order frame, and FTarget could change in the
  // meantime.
  const int target = FTarget;
  // Runs after the order has received the customer, so the call is not marked as taken before
  // that.
  ApplyToOrder([this, target, focusArrival] {
    if (target == 0) FHost->MarkCallTaken();
    focusArrival();
  });
}

// Puts the card's customer into the order and then calls done, at once or when the order frame is
// created.
void Tframe_S2A2::ApplyToOrder(std::function<void()> done) {
  if (!FHost) return;
  // Customer and target are copied for the same wait: the card may show someone else by the time
  // run is called.
  const OrderRecord customer = cardRow;
  const int target = FTarget;
  auto run = [this, customer, target, done] {
    Tframe_S2A1 *f = FHost->orderFrame();
    if (!f) return;
    // A call's search starts from order number 0. The load comes before CustomerChosen() so that
    // it cannot replace what the customer fills in.
    if (target == 0) {
      FHost->callData().OrderNo = 0;
      f->LoadOrder(0, 0);
    }
    f->contacts().CustomerChosen(customer.toSqlRecord(), 0);
    f->options().ShowAllCodeButtons();
    hide();
    FHost->ShowOrderLayoutForCustomer();
    if (done) done();
  };
  // The window creates its order frame shortly after it opens; until then the choice waits for it
  // (and is dropped with the panel when the window closes first).
  if (FHost->subFrameCreated(1) && FHost->orderFrame())
    run();
  else
    connect(FHost, &Tfrm_DRAV2_S2A::orderFrameCreated, this, run, Qt::SingleShotConnection);
}

// ---------------------------------------------------------------- the card's buttons

void Tframe_S2A2::CardButtonClick(int tag) {
  // Tags: 0 new card, 1 edit, 2 cancel, 3 save, 4 save and accept. Open popups and coupons belong
  // to the card as it was, so they go first.
  HidePopups();
  card->clearCoupons();
  // Remembered because a save may first wait for the answer to the group offer; afterSave() then
  // still knows whether to accept.
  FCardAction = tag;
  switch (tag) {
    case 0: {
      // With the duplicate box ticked, the fields on screen are stored first so that unsaved
      // typing is copied too. The new card is made from a separate copy, as cardRow is the one
      // being replaced.
      std::optional<OrderRecord> copy;
      if (card->duplicateTicked() && cardOpen) {
        card->storeCard(cardRow);
        copy = cardRow;
      }
      cardRow = NewCustomerCard(DRAVDB_Sub1, cardContext(), copy ? &*copy : nullptr);
      cardOpen = true;
      cardInserting = true;
      cardEditing = false;
      card->showCard(cardRow);
      card->openUser();
      card->showMapPoint(false);
      card->untickSms();
      card->editButtons();
      // Extra phones hang on a customer number, and ShowExtraPhones() needs one of at least 1.
      card->setExtraPhonesEnabled(false);
      card->focusField(CustomerCardPanel::Field::Name);
      break;
    }
    case 1:
      if (!cardOpen) return;
      cardEditing = true;
      card->editButtons();
      card->setExtraPhonesEnabled(true);
      card->focusField(CustomerCardPanel::Field::Name);
      break;
    case 2: {
      // Kept before the flags are cleared, as cancelButtons() needs it below.
      const bool wasEditing = cardEditing;
      // A cancelled edit reads the stored record again, which discards the typing. A cancelled new
      // card has nothing stored to return to and is closed.
      if (cardEditing) {
        bool ok = false;
        cardRow = LoadCustomerCard(DRAVDB_Sub1, cardRow.toInt(C::f_cust_no.name), &ok);
        cardOpen = ok;
      } else if (cardInserting) {
        cardRow = OrderRecord();
        cardOpen = false;
      }
      cardEditing = cardInserting = false;
      card->showCard(cardRow);
      card->cancelButtons(wasEditing && cardOpen);
      break;
    }
    case 3:
    case 4: {
      if (!cardOpen) return;
      // The check works on the record, so the fields on screen have to be stored into it first.
      card->storeCard(cardRow);
      const CardCheck check = CheckCustomerCard(DRAVDB_Sub1, cardRow);
      if (!check.message.isEmpty()) {
        ShowInfo(check.message, QString(), this);
        // The check names the field to correct: DBEdit37 is the ID, DBEdit31 the base dong,
        // anything else leads to the name.
        card->focusField(check.focus == QLatin1String("DBEdit37")   ? CustomerCardPanel::Field::Id
                         : check.focus == QLatin1String("DBEdit31") ? CustomerCardPanel::Field::BaseDong
                                                                    : CustomerCardPanel::Field::Name);
        // Nothing is written and the card stays in its present state for correction.
        return;
      }
      SaveWithGroupCheck();
      break;
    }
  }
}

// Locks or frees search, list, card bars and order entry together. Each lock needs its release:
// SaveWithGroupCheck() locks and GroupOfferAnswered() frees.
void Tframe_S2A2::setSearchPanelsEnabled(bool enabled) {
  // The parent of Edit_Search1 is the whole search line, so its buttons are covered as well.
  for (QWidget *w : QWidgetList{search.Edit_Search1->parentWidget(), cxGrid4}) w->setEnabled(enabled);
  card->setBarsEnabled(enabled);
  if (FHost && FHost->orderFrame()) FHost->orderFrame()->cardLayout().setEntryEnabled(enabled);
}

void Tframe_S2A2::SaveWithGroupCheck() {
  // Kept in a member because the answer arrives later through a signal, after this method has
  // returned.
  offer_ = ReadGroupMaster(DRAVDB_Sub1, cardRow);
  if (!offer_.offer) {
    SaveCard();
    return;
  }
  setSearchPanelsEnabled(false);
  groupOffer_->showOffer(offer_, this);
}

// Both answers lead to the save; yes first copies the master's fields into cardRow, which must
// happen before offer_ is cleared.
void Tframe_S2A2::GroupOfferAnswered(bool yes) {
  if (yes) CopyMasterFields(cardRow, offer_.master, offer_.sameDong);
  groupOffer_->hide();
  setSearchPanelsEnabled(true);
  // Follows the general release, to put the card's fields back to the state that its edit or
  // insert calls for.
  card->setEditing(cardEditing || cardInserting);
  offer_ = GroupMasterOffer();
  SaveCard();
}

// Writes the card on a worker thread and waits for the outcome. On success afterSave() takes over;
// on failure the edit and insert flags stay set.
void Tframe_S2A2::SaveCard() {
  if (!cardOpen) return;
  // Must precede the copy below, since the worker saves that copy.
  PrepareCustomerForSave(cardRow, card->smsTicks());
  const QString comNo = cardRow.str(C::f_com_no.name).trimmed();
  // Created on the first save and reused afterwards.
  if (!saveWorker_) saveWorker_ = std::make_unique<DbWorker>(QStringLiteral("CustomerSave"));
  // The worker changes this copy and not cardRow. Shared ownership keeps it alive for the worker
  // even if the window goes away during the wait.
  auto row = std::make_shared<OrderRecord>(cardRow);
  const std::optional<CustomerSaveOutcome> saved = WaitForDbResult<CustomerSaveOutcome>(
      window(), *saveWorker_, DRAVDB_Sub1,
      [row, password = PanelEnv().defaultPassword(comNo), inserting = cardInserting](DbConnection &db) {
        return SaveCustomer(db, *row, password, inserting);
      });
  if (!saved) return;  // the window went away meanwhile
  // Taken back before the outcome is tested, so that whatever the save put into the record also
  // survives a failure.
  cardRow = *row;
  const CustomerSaveOutcome &out = *saved;
  if (!out.saved) {
    // Not saved: the operator is told why, the card stays in edit (a new card keeps a number whose
    // outcome is unknown, so that saving it again never registers the customer twice).
    card->showCard(cardRow);
    if (out.outcome == WriteOutcome::Unreachable)
      ShowDbConnectFailure();  // the database does not answer
    else if (out.outcome == WriteOutcome::Refused)
      ShowError(ErrorMessage(7, false) + QStringLiteral("\r\r") + out.reason.trimmed());
    else
      ErrorMessage(7, true);
    return;
  }
  afterSave(out);
}

void Tframe_S2A2::afterSave(const CustomerSaveOutcome &out) {
  cardEditing = cardInserting = false;
  card->showCard(cardRow);
  card->browseButtons(true);
  // Save and accept passes the customer on and leaves the list alone, as the panel is done.
  if (FCardAction == 4) {
    if (FTarget == 2 || FTarget == 3) {
      if (FHost && FHost->orderFrame())
        FHost->orderFrame()->contacts().CopyCustomerToBlock(cardRow.toSqlRecord(), FTarget - 1);
      hide();
    } else {
      // ApplyToOrder() calls this after it has found the order frame, so the pointer needs no test
      // here.
      ApplyToOrder([this] { FHost->orderFrame()->focusArrivalArea(); });
    }
    return;
  }
  // A newly numbered customer is not in the list yet, so the list is replaced by that one row and
  // the card is read again. After a change to an existing customer the list stays as it was read.
  if (out.numberDrawn) {
    const CustomerSearchResult res =
        ListOneCustomer(DRAVDB_Sub1, cardRow.str(C::f_com_no.name), cardRow.str(C::f_coms_no.name), out.custNo);
    list.setRows(res.rows);
    if (!res.rows.isEmpty()) {
      cxGrid4->selectRow(0);
      LoadRowIntoCard(0);
    }
  }
}

// ---------------------------------------------------------------- group, map, base dong, phones

void Tframe_S2A2::FlatSpeedButton3Click() {
  if (!cardOpen) return;
  // Created once and kept, so that its connection is taken and its signal connected a single time;
  // connecting at each opening would apply a pick repeatedly.
  if (!groupPopup) {
    groupPopup = new TFframe_GetUserGroup(this);
    TakeDBConnection(0, groupPopup->DRAVDB);
    connect(groupPopup, &TFframe_GetUserGroup::groupPicked, this, [this](const GroupPick &pick) {
      // Changes cardRow and the field shown; the database learns of the group when the card is
      // saved.
      ApplyGroupPick(cardRow, pick);
      card->showGroupCode(cardRow.str(C::f_group_code.name));
    });
  }
  // Set at each opening, because the card and the call's company may have changed since the last
  // one.
  groupPopup->FTargetKind = 0;
  groupPopup->FGroupCd = cardRow.toInt(C::f_group_cd.name);
  if (FHost) {
    groupPopup->FComNo = FHost->callData().ComNo.str();
    groupPopup->FComsNo = FHost->callData().ComsNo.str();
  }
  groupPopup->pan_GRP_src->move(26, 36);
  groupPopup->OpenPopup();
}

void Tframe_S2A2::CardRowChanged() { card->showCard(cardRow); }

void Tframe_S2A2::FlatButton46Click() {
  if (!FHost) return;
  ShowCustomerCardMap(*FHost, *this, card->address());
}

// A null address keeps the present one. Text that is no number converts to 0, so the point then
// counts as unset and is not shown.
void Tframe_S2A2::ApplyMapPoint(const QString &lat, const QString &lon, const QString *address) {
  if (!cardOpen) return;
  cardRow.setValue(C::f_lat.name, lat.toDouble());
  cardRow.setValue(C::f_lon.name, lon.toDouble());
  if (address) {
    cardRow.setValue(C::f_address.name, *address);
    card->setAddress(*address);
  }
  card->showMapPoint(cardRow.toDouble(C::f_lat.name) >= 1 && cardRow.toDouble(C::f_lon.name) >= 1);
}

void Tframe_S2A2::BaseDongEnter() {
  const QString text = card->baseDong().trimmed();
  // The length is counted in CP949 bytes: one Hangul syllable is 2 and is ignored, two are 4 and
  // start the lookup; "abc" with 3 is ignored too.
  if (Cp949Length(text) <= 3) return;
  if (FHost) SearchCustomerBaseDong(*FHost, *this, text);
}

// Record and fields on screen are set together; otherwise storing the card later would bring the
// old place or address back.
void Tframe_S2A2::ApplyBaseDong(const QString &place, const QString &code, const QString &address) {
  cardRow.setValue(C::f_s_point.name, place);
  cardRow.setValue(C::f_pic_pos.name, place);
  cardRow.setValue(C::f_s_point_cd.name, code);
  cardRow.setValue(C::f_address.name, address);
  card->showPlace(place, address);
  card->focusField(CustomerCardPanel::Field::Address);
}

void Tframe_S2A2::ShowExtraPhones() {
  // A number below 1 belongs to a card without a stored customer, which can have no extra phones.
  if (!cardOpen || cardRow.toInt(C::f_cust_no.name) < 1) return;
  extraPhones_->open(this);
  QStringList phones;
  // The popup is already open at this point; a failed read leaves it without fresh numbers.
  if (LoadExtraPhones(DRAVDB_Sub1, cardRow.toInt(C::f_cust_no.name), phones)) extraPhones_->showPhones(phones);
}

void Tframe_S2A2::ExtraPhoneOk() {
  QString stored;
  const ExtraPhoneResult r = AddExtraPhone(DRAVDB_Sub1, cardRow, extraPhones_->newNumber(), &stored);
  // A number that is too short stays in the popup for correction.
  if (r == ExtraPhoneResult::TooShort) {
    extraPhones_->refuseNewNumber();
    return;
  }
  extraPhones_->takeNewNumber(stored);
  // Reads the phones again, so the popup shows what the database holds.
  ShowExtraPhones();
}

void Tframe_S2A2::ExtraPhoneDelete() {
  const std::optional<QString> phone = extraPhones_->selectedPhone();
  // Without a selected phone there is nothing to ask about.
  if (!phone) return;
  if (!AskYesCancel(kDeletePhoneQuestion, QString(), this)) return;
  DeleteExtraPhone(DRAVDB_Sub1, cardRow.toInt(C::f_cust_no.name), *phone);
  ShowExtraPhones();
}

// Registers the function that makes the panel for an order window, so the window can obtain it
// through the CustomerPanelApi interface.
void InstallCustomerPanel() {
  WindowPanels().customerPanel = [](Tfrm_DRAV2_S2A &window) -> CustomerPanelApi * {
    // The window becomes the parent and deletes the panel with itself.
    auto *panel = new Tframe_S2A2(&window);
    // Must come before the text limits, which are read over this connection.
    TakeDBConnection(0, panel->DRAVDB_Sub1);
    panel->card->applyTextLimits(KeptCustomerTextLimits(panel->DRAVDB_Sub1));
    panel->FSearchUnchanged = false;
    return panel;
  };
}

}  // namespace drav
