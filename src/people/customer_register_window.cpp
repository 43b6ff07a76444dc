/*
 * Searches customers into a list, reads the clicked one into a single record and takes that record
 * through new, edit, cancel, save and delete. A search starts a reader; its result fills the grid
 * in listRead, which clicks a row, and the click reads the full record in a job and hands it to
 * showRead. The record panel, the look-ups and the map all write into that one record_, and its
 * editing state decides whether they may. A successful save or delete runs the last list statement
 * again, so the grid follows the stored rows. Jobs pass their results back in shared pointers, and
 * workDone is emitted as pieces of work end.
 */
#include "people/customer_register_window.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/company/balances.h"
#include "core/db/profiles.h"
#include "core/db/tables/customer_tables.h"
#include "core/openers/driver_control.h"
#include "core/openers/order_panels.h"
#include "core/openers/people.h"
#include "core/ui/prompt.h"
#include "orderpanels/addr_code_host.h"
#include "orderpanels/customer_popups.h"
#include "orderpanels/display_map_frame.h"
#include "orderpanels/map_point_host.h"
#include "orderpanels/select_addr_cd.h"
#include "people/customer_bulk_actions.h"
#include "people/customer_contacts_panel.h"
#include "people/customer_dong_search.h"
#include "people/customer_group_tab.h"
#include "people/customer_phones_panel.h"
#include "people/customer_record_panel.h"
#include "people/customer_report_tabs.h"
#include "people/register_corner.h"
#include "registers/list_grid.h"
#include "shell/logic/db_outage_notice.h"
#include "ui/fit_width.h"
#include "ui/widget_build.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace drav {

namespace {

using C = QCustomer;

const QString kEmptyList = QStringLiteral("검색된 데이터가 없습니다.");

// Returns the number label, which starts at "0"; an empty caption puts no text label before it.
// The starting "0" matters for lbl_Total, because XiButton13Click takes that text as the sign that
// the customers have not been counted yet.
QLabel *Counter(const char *name, const QString &caption, QWidget *parent, QHBoxLayout *lay) {
  if (!caption.isEmpty()) ui::label("", caption, parent, lay);
  return ui::countLabel(name, QStringLiteral("0"), parent, lay, 64);
}

// Enter in a search edit runs the search; a double click empties the edit.
class SearchEditKeys : public QObject {
 public:
  // One filter object serves all four search edits, so it finds the edit from the watched object.
  // The window is its parent and deletes it, which keeps window_ valid for as long as the filter
  // lives.
  SearchEditKeys(Tfrm_DRAV2_Customer *window) : QObject(window), window_(window) {}
  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit) return false;
    if (event->type() == QEvent::MouseButtonDblClick) {
      edit->clear();
      // Returning false lets the edit still handle the double click itself; the text is already
      // gone by then.
      return false;
    }
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      // Qt reports the main key as Key_Return and the keypad's as Key_Enter, so both are tested.
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Passing true skips the CustomerListSearchAllowed check that a press of the search button
        // has to pass.
        window_->XiButton13Click(true);
        return true;
      }
    }
    return false;
  }

 private:
  Tfrm_DRAV2_Customer *window_;
};

// The map panel's apply buttons write the point (and the address) into the record being edited.
class CustomerMapHost : public MapPointHost {
 public:
  // Keeps references, so the record and the panel must outlive the host. openMap makes a new host
  // for each opening of the map.
  CustomerMapHost(RecordEditor &record, CustomerRecordPanel &panel) : record_(record), panel_(panel) {}
  int mapHostKind() const override { return kMapCustomerRegister; }
  void applyMapPoint(const MapApply &apply) override {
    // The map can still be open after the edit has been saved or cancelled; a point applied then
    // is dropped instead of changing a record that is only being shown.
    if (!record_.editing()) return;
    record_.setValue(kCustomerPart, C::f_lat, apply.lat.toDouble());
    record_.setValue(kCustomerPart, C::f_lon, apply.lon.toDouble());
    // Without the address flag only the coordinates change, and the address typed by the user
    // stays.
    if (apply.withAddress) record_.setValue(kCustomerPart, C::f_address, apply.address);
    panel_.showRecord();
  }

 private:
  RecordEditor &record_;
  CustomerRecordPanel &panel_;
};

}  // namespace

// The building order matters. The group tab takes the company selector, so the selector exists
// first; the report tabs come before the customer tab's contents because that is the order of the
// tabs; buildContactParts uses the panels made by buildCustomerTab; and applyCompanySwitches needs
// the record panel. jobs_ is built on db_.
Tfrm_DRAV2_Customer::Tfrm_DRAV2_Customer(QWidget *owner, const CustomerRegisterSettings &settings)
    : QWidget(owner, Qt::Window),
      settings_(settings),
      db_(QStringLiteral("DRAVDB_Customer")),
      jobs_(QStringLiteral("CustomerRegister"), db_, this, [this] { emit workDone(); }),
      record_(MakeCustomerRecord()),
      owner_(owner) {
  setObjectName(QStringLiteral("frm_DRAV2_Customer"));
  setWindowTitle(QString());
  // The window's own connection, profile 0; the reads that follow it open theirs.
  ConnectionTarget target;
  if (ProfileTarget(0, target)) db_.configure(0, target);
  // Three readers let the list, the total count and the coupon search run side by side. Each
  // method that starts one first checks that this reader is not busy.
  listReader_ = new ListReader(QStringLiteral("CustomerList"), this);
  countReader_ = new ListReader(QStringLiteral("CustomerCount"), this);
  couponReader_ = new ListReader(QStringLiteral("CouponReceiver"), this);

  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  PageControl1 = ui::make<QTabWidget>("PageControl1", this);
  FlatComboBox_Company = ui::make<QComboBox>("FlatComboBox_Company", PageControl1);

  // The company selector and the window-mode switch at the top right, beside the tabs.
  XiButton19 = PlaceRegisterCorner(PageControl1, FlatComboBox_Company, "XiButton19");
  root->addWidget(PageControl1, 1);
  TabSheet_Customer = ui::make<QWidget>("TabSheet_Customer", PageControl1);
  PageControl1->addTab(TabSheet_Customer, QStringLiteral(" 고객관리 "));
  groupTab = new CustomerGroupTab(PageControl1, db_, FlatComboBox_Company, settings_.defaultGroupPassword);
  PageControl1->addTab(groupTab, QStringLiteral(" 그룹관리 "));
  buildReportTabs();
  buildCustomerTab();
  buildContactParts();

  // One entry is added for each company, in list order, so an index of the selector is also an
  // index of ComInfoList. selectedCompany and startNew rely on this; sorting or skipping entries
  // here would make them pick the wrong company.
  for (const TCom_Info &c : App().ComInfoList)
    FlatComboBox_Company->addItem(c.ComRole == kRoleAllEntry ? QStringLiteral("--전체--") : c.ComLabel);
  // The starting company is set before the change signal is connected, so the switches are applied
  // once by the direct call and the group tab is not told of a change.
  FlatComboBox_Company->setCurrentIndex(App().CurComIndex);
  applyCompanySwitches();
  connect(FlatComboBox_Company, &QComboBox::currentIndexChanged, this, [this] {
    applyCompanySwitches();
    groupTab->CompanyChanged();
  });
  connect(FlatComboBox_Company, &QComboBox::currentIndexChanged, discountTab, &CustomerDiscountTab::closeList);

  connect(listReader_, &ListReader::finished, this, [this](bool ok) { listRead(ok); });
  connect(countReader_, &ListReader::finished, this, [this](bool ok) {
    // A failed or empty count leaves the old number standing. If that is still "0", the next
    // search tries the count again.
    if (ok && countReader_->rows().size() > 0)
      lbl_Total->setText(ThousandsText(countReader_->rows().value(0, QStringLiteral("n")).toLongLong()));
    // A recount asked for while this one ran may concern a customer saved after the statement was
    // sent, so the count runs once more. Several such requests end in one extra run, and workDone
    // waits for it because of the early return.
    if (recountPending_) {
      recountPending_ = false;
      countReader_->start(db_, countStatement_);
      return;
    }
    emit workDone();
  });
  connect(couponReader_, &ListReader::finished, this, [this](bool ok) {
    // A null pointer tells the panel that the read failed, which differs from a read that found no
    // rows.
    recordPanel->showCouponReceivers(ok ? &couponReader_->rows() : nullptr);
    emit workDone();
  });
  buildWindowHandlers();
  PageControl1->setCurrentIndex(0);
  // Until a list has been read there is no record to edit or delete, so "신규" is the one button
  // left on.
  setButtons(true, false, false, false, false);
  recordPanel->setEnabled(false);
}

// The members, record_ among them, are destroyed before the QWidget base deletes the child
// widgets, so anything that could still write to the record has to be stopped in this body. That
// covers the focused edit and the map, whose host holds a reference to the record.
Tfrm_DRAV2_Customer::~Tfrm_DRAV2_Customer() {
  // A focused edit writes its text into its record when it loses the focus, as the window hides:
  // it lets go now, while the records still exist.
  if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) focused->clearFocus();
  if (map_) map_->CloseMap();
}

// Builds the record side first, since the contacts panel further down takes the finished
// recordPanel and pan_Right. The signals are connected at the end, when the widgets they touch
// exist.
void Tfrm_DRAV2_Customer::buildCustomerTab() {
  auto *tab = new QHBoxLayout(TabSheet_Customer);
  tab->setContentsMargins(2, 2, 2, 2);
  // The record panel with its buttons on the left.
  auto *left = new QVBoxLayout;
  recordPanel = new CustomerRecordPanel(record_, TabSheet_Customer);
  recordPanel->setObjectName(QStringLiteral("pan_Record"));
  recordPanel->setFixedWidth(450);
  left->addWidget(recordPanel, 1);
  auto *bar = new QHBoxLayout;
  btn_New = ui::fitToCaption(ui::button("btn_New", QStringLiteral("신규"), TabSheet_Customer, bar));
  btn_Edit = ui::fitToCaption(ui::button("btn_Edit", QStringLiteral("수정"), TabSheet_Customer, bar));
  btn_Cancel = ui::fitToCaption(ui::button("btn_Cancel", QStringLiteral("취소"), TabSheet_Customer, bar));
  btn_Save = ui::fitToCaption(ui::button("btn_Save", QStringLiteral("저장"), TabSheet_Customer, bar));
  btn_Delete = ui::fitToCaption(ui::button("btn_Delete", QStringLiteral("삭제"), TabSheet_Customer, bar));
  chk_Clone = ui::make<QCheckBox>("chk_Clone", TabSheet_Customer, QStringLiteral("복제"));
  bar->addWidget(chk_Clone);
  left->addLayout(bar);
  tab->addLayout(left);

  // The search, the list and the counters on the right.
  pan_Right = ui::make<QWidget>("pan_Right", TabSheet_Customer);
  tab->addWidget(pan_Right, 1);
  auto *right = new QVBoxLayout(pan_Right);
  right->setContentsMargins(0, 0, 0, 0);
  auto *search = new QGridLayout;
  cb_SearchKind = ui::make<QComboBox>("cb_SearchKind", pan_Right);
  // The order of these entries is fixed: searchRequest casts the chosen index straight to
  // CustomerListKind, so an entry added or moved here needs the same change in the enum.
  cb_SearchKind->addItems({QStringLiteral("회사명"), QStringLiteral("부서명"), QStringLiteral("전화번호"),
                           QStringLiteral("핸드폰"), QStringLiteral("고객번호"), QStringLiteral("그룹코드"),
                           QStringLiteral("등록일자"), QStringLiteral("ID")});
  Edit_Search = ui::make<QLineEdit>("Edit_Search", pan_Right);
  Edit_Part = ui::make<QLineEdit>("Edit_Part", pan_Right);
  Edit_User = ui::make<QLineEdit>("Edit_User", pan_Right);
  Edit_Address = ui::make<QLineEdit>("Edit_Address", pan_Right);
  cb_Class = ui::make<QComboBox>("cb_Class", pan_Right);
  // The index is cast to CustomerClass in the same way, so these entries must also keep the order
  // of their enum.
  cb_Class->addItems({QStringLiteral("전체"), QStringLiteral("신용"), QStringLiteral("현금"), QStringLiteral("전화"),
                      QStringLiteral("인터넷"), QStringLiteral("휴면고객")});
  chk_Idle = ui::make<QCheckBox>("chk_Idle", pan_Right, QStringLiteral("이용기간     최근"));
  cb_IdleMonths = ui::make<QComboBox>("cb_IdleMonths", pan_Right);
  cb_IdleMonths->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
  // Index 2 is the entry "3". searchRequest reads the text and not the index, so r.months is 3
  // here; the entries must therefore stay plain numbers.
  cb_IdleMonths->setCurrentIndex(2);
  cb_IdleMonths->setEnabled(false);
  XiButton13 = ui::button("XiButton13", QStringLiteral("검색"), pan_Right);
  for (QLineEdit *e : {Edit_Search, Edit_Part, Edit_User, Edit_Address}) e->setMinimumWidth(70);
  FlatComboBox_Company->setMinimumWidth(150);
  search->addWidget(cb_SearchKind, 0, 0);
  search->addWidget(new QLabel(QStringLiteral("검색"), pan_Right), 0, 1);
  search->addWidget(Edit_Search, 0, 2);
  search->addWidget(new QLabel(QStringLiteral("부서"), pan_Right), 0, 3);
  search->addWidget(Edit_Part, 0, 4);
  search->addWidget(new QLabel(QStringLiteral("사용자"), pan_Right), 0, 5);
  search->addWidget(Edit_User, 0, 6);
  search->addWidget(XiButton13, 0, 7, 2, 1);
  search->addWidget(cb_Class, 1, 0);
  search->addWidget(new QLabel(QStringLiteral("주소"), pan_Right), 1, 1);
  search->addWidget(Edit_Address, 1, 2);
  auto *idle = new QHBoxLayout;
  idle->addWidget(chk_Idle);
  idle->addWidget(cb_IdleMonths);
  ui::label("", QStringLiteral("개월 미사용 고객"), pan_Right, idle);
  idle->addStretch(1);
  search->addLayout(idle, 1, 3, 1, 4);
  right->addLayout(search);
  auto *keys = new SearchEditKeys(this);
  // The filter is installed on the four text edits alone; Enter in the combo boxes does not start
  // a search.
  for (QLineEdit *e : {Edit_Search, Edit_Part, Edit_User, Edit_Address}) e->installEventFilter(keys);

  model_ = new ListModel(CustomerListColumns(App().CodeArrays), this);
  DBAdvGrid5 = new ListGrid(pan_Right, kEmptyList, 17, kCustomerSelectedRow);
  DBAdvGrid5->setObjectName(QStringLiteral("DBAdvGrid5"));
  DBAdvGrid5->setListModel(model_);
  // The phone numbers whole in the grid's font.
  for (const QString &phone : {QCustomer::f_cust_tel.name, QCustomer::f_cust_hp.name})
    if (const int c = model_->columnOf(phone); c >= 0) ui::fitColumn(DBAdvGrid5, c, QStringLiteral("000-0000-0000"));
  // The grid stays off while it has no rows; listRead switches it by the row count after each
  // read.
  DBAdvGrid5->setEnabled(false);
  right->addWidget(DBAdvGrid5, 1);
  auto *counts = new QHBoxLayout;
  lbl_Total = Counter("lbl_Total", QStringLiteral("전체 등록 고객 수"), pan_Right, counts);
  lbl_Found = Counter("lbl_Found", QStringLiteral("검색 고객 수"), pan_Right, counts);
  lbl_Contacts = Counter("lbl_Contacts", QStringLiteral("주요 거래처"), pan_Right, counts);
  lbl_GroupMaster = Counter("lbl_GroupMaster", QString(), pan_Right, counts);
  lbl_GroupMaster->setToolTip(QStringLiteral("그룹 관리자"));
  lbl_GroupMaster->setMinimumWidth(140);
  // Shown by listRead when a search by group code has found customers, and hidden again at the
  // start of each new result.
  lbl_GroupMaster->hide();
  counts->addStretch(1);
  right->addLayout(counts);
  contactsPanel = new CustomerContactsPanel(record_, db_, TabSheet_Customer, recordPanel, pan_Right,
                                            settings_.defaultPasswords, pan_Right);
  right->addWidget(contactsPanel);
  pan_Busy = ui::coverPanel("pan_Busy", TabSheet_Customer, QSize(280, 60));
  pan_Busy->setFrameShape(QFrame::Box);

  connect(XiButton13, &QPushButton::clicked, this, [this] { XiButton13Click(false); });
  connect(DBAdvGrid5, &ListGrid::rowClicked, this, &Tfrm_DRAV2_Customer::DBAdvGrid5ClickCell);
  connect(btn_Save, &QPushButton::clicked, this, [this] { XiButton_EDITClick(0); });
  connect(btn_Cancel, &QPushButton::clicked, this, [this] { XiButton_EDITClick(1); });
  connect(btn_Delete, &QPushButton::clicked, this, [this] { XiButton_EDITClick(2); });
  connect(btn_New, &QPushButton::clicked, this, [this] { XiButton_EDITClick(3); });
  connect(btn_Edit, &QPushButton::clicked, this, [this] { XiButton_EDITClick(4); });
  // Ticking the box remembers the shown customer at that moment, so the clone stays the same when
  // other rows are clicked afterwards. The clicked signal reports the user's own clicks and not
  // changes made by code. Unticking keeps clone_, but startNew reads it only while the box is
  // ticked.
  connect(chk_Clone, &QCheckBox::clicked, this, [this](bool on) {
    if (on && record_.found()) clone_ = CloneValues(record_);
  });
  connect(recordPanel, &CustomerRecordPanel::dongEntered, this, &Tfrm_DRAV2_Customer::searchDong);
  connect(recordPanel, &CustomerRecordPanel::groupLookupClicked, this, &Tfrm_DRAV2_Customer::openGroupLookup);
  connect(recordPanel, &CustomerRecordPanel::couponReceiverClicked, this, &Tfrm_DRAV2_Customer::openCouponSearch);
  connect(recordPanel, &CustomerRecordPanel::couponSearch, this, &Tfrm_DRAV2_Customer::searchCouponReceiver);
  connect(recordPanel, &CustomerRecordPanel::couponPicked, this, &Tfrm_DRAV2_Customer::pickCouponReceiver);
  connect(recordPanel, &CustomerRecordPanel::mapClicked, this, &Tfrm_DRAV2_Customer::openMap);
  // "캠프요금": a new fee window owned by this one for each press.
  connect(recordPanel, &CustomerRecordPanel::campFeeClicked, this, [this] { OpenCampCosts(this); });
}

// Covers the customer tab: its three readers, the jobs and the work of its panels. The group and
// report tabs are not asked. Whoever waits for the window should ask again after each workDone,
// since one piece of work may end while another runs.
bool Tfrm_DRAV2_Customer::busy() const {
  return listReader_->busy() || countReader_->busy() || couponReader_->busy() || jobs_.busy() ||
         contactsPanel->busy() || phonesPanel->busy() || bulkActions->busy();
}

// Must run after buildCustomerTab, because it connects contactsPanel and recordPanel and places
// the phones panel by pan_Right.
void Tfrm_DRAV2_Customer::buildContactParts() {
  contactsPanel->customerListed = [this] { return model_->rowCount() > 0; };
  connect(contactsPanel, &CustomerContactsPanel::countChanged, this,
          [this](int n) { lbl_Contacts->setText(ThousandsText(n)); });
  connect(contactsPanel, &CustomerContactsPanel::hidePopupsWanted, this, [this] { HidePopupPanels(1); });
  phonesPanel = new CustomerPhonesPanel(record_, db_, TabSheet_Customer);
  connect(recordPanel, &CustomerRecordPanel::extraPhonesClicked, this, [this] {
    if (!recordPanel->isEnabled()) return;
    // Centres the editor's width in the tab and then shifts it left by half the right side, but
    // never further left than 8 pixels inside the record panel. With a tab of 1200, an editor of
    // 400 and a right side of 740, left is 600 - 200 - 370 = 30. With a right side of 800 it is 0,
    // and a record panel at x 2 gives 10.
    const int left = TabSheet_Customer->width() / 2 - contactsPanel->editorWidth() / 2 - pan_Right->width() / 2;
    phonesPanel->LoadExtraPhones(QPoint(qMax(recordPanel->x() + 8, left), 109));
  });
  connect(phonesPanel, &CustomerPhonesPanel::closed, this, [this] { HidePopupPanels(1); });
  // The two panels are different classes handled here as plain QObjects, so the string form of
  // connect is used. It looks workDone up by name at run time: renaming the signal would still
  // compile, and the relay would be lost.
  for (QObject *part : {static_cast<QObject *>(contactsPanel), static_cast<QObject *>(phonesPanel)})
    connect(part, SIGNAL(workDone()), this, SIGNAL(workDone()));
  bulkActions = new CustomerBulkActions(*this, DBAdvGrid5, TabSheet_Customer);
  connect(bulkActions, &CustomerBulkActions::finished, this, &Tfrm_DRAV2_Customer::workDone);
}

void Tfrm_DRAV2_Customer::buildReportTabs() {
  CustomerReportHost &host = *this;
  discountTab = new CustomerDiscountTab(host, PageControl1);
  PageControl1->addTab(discountTab, QStringLiteral(" 할인고객 "));
  newCustomersTab = new CustomerNewTab(host, PageControl1);
  PageControl1->addTab(newCustomersTab, QStringLiteral(" 신규고객 "));
  missedDcTab = new CustomerMissedDcTab(host, PageControl1);
  PageControl1->addTab(missedDcTab, QStringLiteral(" DC 누락오더 "));
}

// Gives null when nothing is selected or the index lies outside the list, so callers must test it.
// The pointer leads into the application's own list and should not be kept.
const TCom_Info *Tfrm_DRAV2_Customer::selectedCompany() const {
  const int index = FlatComboBox_Company->currentIndex();
  return index >= 0 && index < App().ComInfoList.size() ? &App().ComInfoList[index] : nullptr;
}

// The frame is made at the first request, and later requests get the same one.
DatePresetFrameApi *Tfrm_DRAV2_Customer::reportDatePresets() {
  if (!datePresets_) datePresets_ = CreateDatePresetFrame(this);
  return datePresets_;
}

// The camp fee button shows for a single company whose key begins with one of the configured
// four-character codes: a key "AB12-7" is looked up as "AB12". With no company or the
// all-companies entry it stays hidden.
void Tfrm_DRAV2_Customer::applyCompanySwitches() {
  const TCom_Info *c = selectedCompany();
  recordPanel->setCampFeeVisible(c && c->ComRole != kRoleAllEntry &&
                                 settings_.campaignCostCompanies.contains(c->ComKey.str().left(4)));
}

void Tfrm_DRAV2_Customer::setButtons(bool neu, bool edit, bool del, bool cancel, bool save) {
  btn_New->setEnabled(neu);
  btn_Edit->setEnabled(edit);
  btn_Delete->setEnabled(del);
  btn_Cancel->setEnabled(cancel);
  btn_Save->setEnabled(save);
}

// The cover and the lock of the right side go together, so no row can be clicked and no second
// search started from there while a list is being read.
void Tfrm_DRAV2_Customer::setCover(bool on) {
  ui::showCover(pan_Busy, on, 200);
  pan_Right->setEnabled(!on);
}

void Tfrm_DRAV2_Customer::paintUserField(bool manager) { recordPanel->paintUser(manager); }

// Every kind resets the cursor and lifts the busy cover; kind 1 also closes the pop-ups. A caller
// that wants the cover has to show it after this call. The address, group and map pop-ups are made
// at first use, hence the null tests.
void Tfrm_DRAV2_Customer::HidePopupPanels(int kind) {
  unsetCursor();
  setCover(false);
  if (kind != 1) return;
  recordPanel->hidePopups();
  if (addrPopup_) addrPopup_->hidePopup();
  if (groupPopup_) groupPopup_->ClosePopup();
  if (map_) map_->Panel_Map->hide();
  contactsPanel->hidePopups();
  phonesPanel->hide();
}

CustomerListRequest Tfrm_DRAV2_Customer::searchRequest() const {
  CustomerListRequest r;
  r.companies = App().companyScope();
  r.companies.viewIndex = FlatComboBox_Company->currentIndex();
  // A combo box with no selection has index -1; qMax turns this into the first entry, so the cast
  // never gets a negative value.
  r.kind = static_cast<CustomerListKind>(qMax(0, cb_SearchKind->currentIndex()));
  r.text = Edit_Search->text();
  r.part = Edit_Part->text();
  r.user = Edit_User->text();
  r.address = Edit_Address->text();
  r.customerClass = static_cast<CustomerClass>(qMax(0, cb_Class->currentIndex()));
  r.idle = chk_Idle->isChecked();
  r.months = cb_IdleMonths->currentText().toInt();
  r.today = Clock::today();
  return r;
}

// Starts a new search from the edits. A button press has to pass CustomerListSearchAllowed, and
// otherwise just puts the focus into the search edit; Enter and the repeat after a cancel pass
// true and skip that check.
void Tfrm_DRAV2_Customer::XiButton13Click(bool byEnter) {
  const CustomerListRequest request = searchRequest();
  if (!byEnter && !CustomerListSearchAllowed(request)) {
    setCover(false);
    Edit_Search->setFocus();
    return;
  }
  if (listReader_->busy()) return;
  // Comes before setCover(true), because HidePopupPanels lifts the cover.
  HidePopupPanels(1);
  XiButton13->setEnabled(false);
  setCover(true);
  // The total is counted with the first search and then kept. The label's "0" marks it as not yet
  // known, so a later search does not count again unless the number is still zero.
  if (lbl_Total->text() == QLatin1String("0") && !countReader_->busy()) {
    countStatement_ = CustomerCountStatement(request.companies);
    countReader_->start(db_, countStatement_);
  }
  // The statement, its kind and its text are kept together. relist can then repeat exactly this
  // search, and listRead judges the result by what was asked, even if the edits have been changed
  // since.
  lastStatement_ = CustomerListStatement(request, db_.dialect());
  lastKind_ = request.kind;
  lastText_ = request.text.trimmed();
  focusAfterList_ = 0;
  listReader_->start(db_, lastStatement_);
}

// Repeats the last search as it was sent, ignoring what the edits hold now, and returns to the
// given customer's row; 0 stands for the first row. It does nothing before the first search or
// while a list is being read.
void Tfrm_DRAV2_Customer::relist(int focusCustNo) {
  if (lastStatement_.sql.isEmpty() || listReader_->busy()) return;
  focusAfterList_ = focusCustNo;
  XiButton13->setEnabled(false);
  setCover(true);
  listReader_->start(db_, lastStatement_);
}

void Tfrm_DRAV2_Customer::recount() {
  // The statement is built once and reused, so the total keeps the company scope of the first
  // count.
  if (countStatement_.sql.isEmpty()) countStatement_ = CustomerCountStatement(searchRequest().companies);
  if (countReader_->busy()) {
    recountPending_ = true;
    return;
  }
  countReader_->start(db_, countStatement_);
}

void Tfrm_DRAV2_Customer::listRead(bool ok) {
  // A failed read is shown as an empty list, so rows of an earlier search never stay under a new
  // one.
  model_->setRows(ok ? listReader_->rows() : ListRows());
  const int n = model_->rowCount();
  DBAdvGrid5->setEnabled(n > 0);
  setCover(false);
  lbl_Found->setText(QStringLiteral("0"));
  lbl_GroupMaster->hide();
  // The edit is dropped before the row click at the end. Were it still open, DBAdvGrid5ClickCell
  // would cancel it and, with a search text, start another search from inside this result.
  if (record_.editing()) record_.cancel();
  recordPanel->setEnabled(false);
  setButtons(true, n > 0, n > 0, false, false);
  if (n == 0) {
    record_.clear();
    recordPanel->showRecord();
    Edit_Part->setFocus();
  } else {
    const ListRows &rows = model_->rows();
    if (lastKind_ == CustomerListKind::GroupCode && !lastText_.isEmpty()) {
      // The company key is joined from the first row's two company columns, since the search text
      // holds the group code alone.
      const QString key =
          rows.text(0, customer_list::kComNo).trimmed() + rows.text(0, customer_list::kComsNo).trimmed();
      const QString code = lastText_;
      auto text = std::make_shared<QString>();
      jobs_.run([text, key, code](DbConnection &db) { GetGroupMasterText(db, key, code, *text); },
                [this, text] {
                  lbl_GroupMaster->setText(*text);
                  lbl_GroupMaster->show();
                });
    }
    lbl_Found->setText(ThousandsText(n));
    int focus = 0;
    // Finds the row of the customer to return to. With focusAfterList_ 57 and the numbers 12, 57,
    // 90, focus becomes 1. If the customer is not in the list, or focusAfterList_ is 0, it stays 0
    // and the first row is shown.
    for (int i = 0; focusAfterList_ > 0 && i < n; ++i)
      if (rows.value(i, customer_list::kNumber).toInt() == focusAfterList_) focus = i;
    DBAdvGrid5->focusRow(focus);
    DBAdvGrid5->setFocus();
    // The map button is coloured from the list's own coordinates at once, without waiting for the
    // full record.
    recordPanel->paintMapButton(HasCoordinates(rows.value(focus, customer_list::kLat).toDouble(),
                                               rows.value(focus, customer_list::kLon).toDouble()));
    DBAdvGrid5ClickCell(focus);
  }
  // With rows in the list, showRead loads the contacts once the clicked record has arrived. An
  // empty list reads no record, so the contacts are loaded here for the cleared one.
  if (n == 0) contactsPanel->LoadMainContacts();
  contactsPanel->setAreaEnabled(false);
  XiButton13->setEnabled(true);
  emit workDone();
}

// Shows the customer of a row. An open edit is cancelled first; then the full record is read in a
// job into an editor of its own, and showRead takes it over. An index outside the list only clears
// the coupon.
void Tfrm_DRAV2_Customer::DBAdvGrid5ClickCell(int row) {
  recordPanel->clearCoupon();
  if (model_->rowCount() == 0 || row < 0 || row >= model_->rowCount()) return;
  HidePopupPanels(1);
  contactsPanel->setAreaEnabled(true);
  if (record_.editing()) {
    cancelRecord();
    // With a search text the cancel has listed again: its first row is shown instead.
    if (!Edit_Search->text().trimmed().isEmpty()) return;
  }
  const ListRows &rows = model_->rows();
  const int custNo = rows.value(row, customer_list::kNumber).toInt();
  const QString comNo = rows.text(row, customer_list::kComNo).trimmed();
  const QString comsNo = rows.text(row, customer_list::kComsNo).trimmed();
  const QString groupCode = rows.text(row, customer_list::kGroupCode).trimmed();
  CompanyScope scope = App().companyScope();
  const int companyIndex = scope.indexOf(comNo, comsNo);
  struct Read {
    // The job fills its own editor because record_ is bound to the panel's edits and must not
    // change under them while the read runs. manager stays false when the record could not be read
    // or was not found.
    RecordEditor record = MakeCustomerRecord();
    bool manager = false;
  };
  auto read = std::make_shared<Read>();
  jobs_.run(
      [read, custNo, comNo, comsNo, groupCode](DbConnection &db) {
        if (read->record.read(db, QStringLiteral("frm_DRAV_S6.ADOQuery4"), CustomerRecordKey(custNo)) &&
            read->record.found())
          read->manager = IsGroupMaster(db, comNo, comsNo, custNo, groupCode);
      },
      [this, read, companyIndex] { showRead(read->record, read->manager, companyIndex); });
}

// Takes over a record read by a row click. It assigns into record_ and does not replace the
// object, so the panels that were given a reference to it stay valid.
void Tfrm_DRAV2_Customer::showRead(const RecordEditor &read, bool manager, int companyIndex) {
  if (record_.editing()) return;  // "신규" or "수정" came first: the record stays
  // Compared before the assignment below, while record_ still holds the customer shown so far.
  // Reading the same customer again, as after a save, keeps the selected captions.
  if (read.value(kCustomerPart, C::f_cust_no) != record_.value(kCustomerPart, C::f_cust_no))
    recordPanel->clearCopyCaptions();
  record_ = read;
  companyIndex_ = companyIndex;
  recordPanel->clearPassword();
  recordPanel->showRecord();
  recordPanel->setEnabled(false);
  // Editing needs a stored record, so the button follows whether the read found one.
  btn_Edit->setEnabled(record_.found());
  recordPanel->setGroupCodeEnabled(!manager);
  paintUserField(manager);
  contactsPanel->LoadMainContacts();
}

// The numbers are the ones given in the button connections of buildCustomerTab; other values are
// ignored.
void Tfrm_DRAV2_Customer::XiButton_EDITClick(int tag) {
  switch (tag) {
    case 0: saveRecord(); break;
    case 1: cancelRecord(); break;
    case 2: deleteRecord(); break;
    case 3: startNew(); break;
    case 4: startEdit(); break;
    default: break;
  }
}

// Starts an insert for the selected company. Entry 1 of the selector is refused like an index
// outside the list, because a new customer needs one company for its group and company numbers.
void Tfrm_DRAV2_Customer::startNew() {
  HidePopupPanels(1);
  const int index = FlatComboBox_Company->currentIndex();
  if (index == 1 || index < 0 || index >= App().ComInfoList.size()) {
    ShowInfo(kAllCompaniesRefusal, QString(), this);
    return;
  }
  if (record_.editing()) record_.cancel();
  const TCom_Info &c = App().ComInfoList[index];
  NewCustomerContext ctx;
  ctx.grpNo = c.f_grp_no;
  ctx.comNo = c.f_com_no.str();
  ctx.comsNo = c.f_coms_no.str();
  ctx.today = Clock::today().toString(QStringLiteral("yyyy-MM-dd"));
  ctx.twoWayRate = settings_.twoWayRateCompanies.contains(ctx.comNo);
  // The remembered values are passed only while "복제" is ticked; otherwise the new record starts
  // without a clone.
  if (chk_Clone->isChecked()) ctx.clone = clone_;
  record_.startInsert({NewCustomerValues(ctx)});
  // A new customer had no group before, so the save must not be given the one left from an earlier
  // edit.
  familyAtStart_.clear();
  companyIndex_ = index;
  recordPanel->clearPassword();
  recordPanel->showRecord();
  recordPanel->setGroupCodeEnabled(true);
  recordPanel->setEnabled(true);
  recordPanel->focusField(CustomerField::Name);
  setButtons(false, false, false, true, true);
  paintUserField(false);
}

void Tfrm_DRAV2_Customer::startEdit() {
  HidePopupPanels(1);
  if (record_.editing() || !record_.found()) return;
  // Remembers the group as it was before the user can change it. saveRecord passes it on, so the
  // save can compare it with the group in the record by then.
  familyAtStart_ = record_.text(kCustomerPart, C::f_group_cd);
  record_.startEdit();
  recordPanel->setEnabled(true);
  recordPanel->focusField(CustomerField::Name);
  setButtons(false, false, false, true, true);
}

// Drops the changes and shows the record as it was. With a search text it also starts the search
// again, so a caller must expect the list to be replaced soon after.
void Tfrm_DRAV2_Customer::cancelRecord() {
  HidePopupPanels(1);
  record_.cancel();
  recordPanel->clearPassword();
  recordPanel->showRecord();
  recordPanel->setEnabled(false);
  setButtons(true, false, true, false, false);
  if (!Edit_Search->text().trimmed().isEmpty()) XiButton13Click(true);
}

// Saves in a job on a copy of the record. managerCopy carries the answer to the manager question:
// negative means not asked yet, 0 is no and 1 is yes. When the save needs the answer, saveEnded
// asks and calls this method again with it.
void Tfrm_DRAV2_Customer::saveRecord(int managerCopy) {
  HidePopupPanels(1);
  if (!record_.editing() || jobs_.busy()) return;
  CustomerSaveInput in;
  in.familyAtStart = familyAtStart_;
  // The SMS boxes, the typed password and the copy captions are not in record_, so they are
  // collected from the panel before the job starts.
  recordPanel->fillSaveInput(in);
  in.defaultPassword = settings_.defaultPasswords.value(record_.text(kCustomerPart, C::f_com_no).trimmed());
  in.surchargeRules = settings_.surchargeRules;
  in.managerCopyAnswered = managerCopy >= 0;
  in.managerCopyYes = managerCopy == 1;
  struct Save {
    RecordEditor record;
    CustomerSaveResult result;
  };
  // The copy lets the job change the record while the panel stays bound to record_; the result is
  // copied back when the job has ended.
  auto job = std::make_shared<Save>(Save{record_, {}});
  // Read before the save, because the record's state may be another one afterwards. A successful
  // insert changes the total, so it is followed by a recount.
  const bool adding = record_.state() == RecordState::Insert;
  // Stops a second press while the save runs; saveEnded switches the button on again when the save
  // has failed.
  btn_Save->setEnabled(false);
  jobs_.run([job, in](DbConnection &db) { job->result = SaveCustomerRecord(db, job->record, in); },
            [this, job, adding] {
              record_ = job->record;
              saveEnded(job->result);
              if (adding && job->result.outcome.ok()) recount();
            });
}

// Handles three endings: a question, which restarts the save with the answer; a failure, which
// leaves the edit open with the focus on the field in question; and a success, which closes the
// edit and lists again.
void Tfrm_DRAV2_Customer::saveEnded(const CustomerSaveResult &r) {
  if (r.askManagerCopy) {
    saveRecord(AskYesNo(kSingleCopyQuestion, QString(), this) ? 1 : 0);
    return;
  }
  for (const QString &notice : r.notices) ShowInfo(notice, QString(), this);
  recordPanel->showRecord();
  if (!r.outcome.ok()) {
    btn_Save->setEnabled(true);
    if (r.unreachable) ShowDbConnectFailure();  // a check or the number could not be read: nothing written
    if (!r.outcome.message.isEmpty()) ShowInfo(r.outcome.message, QString(), this);
    recordPanel->focusField(r.focus);
    return;
  }
  // The clone memory follows the customer just saved while "복제" is ticked.
  if (chk_Clone->isChecked()) clone_ = CloneValues(record_);
  recordPanel->clearPassword();
  recordPanel->setEnabled(false);
  setButtons(true, false, true, false, false);
  paintUserField(false);
  // Called before relist, because it takes its copies of the record and the selected captions at
  // once, and the new list may show another customer and clear the captions.
  copyToGroupMembers();
  // The list shows the stored row.
  relist(r.custNo);
}

// Works in two jobs. The first looks for reasons against deleting; the user is asked only when
// there are none, and the second job deletes. The customer's number is taken at the start, so both
// jobs concern the same customer whatever is shown meanwhile.
void Tfrm_DRAV2_Customer::deleteRecord() {
  HidePopupPanels(1);
  if (!record_.found() || record_.state() == RecordState::Insert || jobs_.busy()) return;
  const int custNo = record_.value(kCustomerPart, C::f_cust_no).toInt();
  const QString comNo = record_.text(kCustomerPart, C::f_com_no).trimmed();
  const QString comsNo = record_.text(kCustomerPart, C::f_coms_no).trimmed();
  const QString groupCode = record_.text(kCustomerPart, C::f_group_code).trimmed();
  auto refusal = std::make_shared<QString>();
  // Starts as true and is handed to the check, which can set it to false. This keeps checks that
  // could not be read apart from checks that found nothing against deleting.
  auto read = std::make_shared<bool>(true);
  jobs_.run([=](DbConnection &db) { *refusal = CustomerDeleteRefusal(db, comNo, comsNo, custNo, groupCode, *read); },
            [this, refusal, read, custNo] {
              if (!*read) {
                ShowDbConnectFailure();  // the checks could not read: nothing deleted
                return;
              }
              if (!refusal->isEmpty()) {
                ShowInfo(*refusal, QString(), this);
                return;
              }
              if (model_->rowCount() == 0) return;
              if (!AskYesCancel(kCustomerDeleteQuestion, QString(), this)) return;
              if (record_.editing()) record_.cancel();
              auto deleted = std::make_shared<bool>(false);
              jobs_.run([deleted, custNo](DbConnection &db) { *deleted = DeleteCustomer(db, custNo); },
                        [this, deleted] {
                          if (!*deleted) ShowInfo(kCustomerDeleteFailedText, QString(), this);
                          recordPanel->setEnabled(false);
                          setButtons(true, false, true, false, false);
                          // The record is emptied before the list is read again, so the deleted
                          // customer does not stay on show; relist(0) then goes to the first row.
                          if (*deleted) {
                            recount();
                            record_.clear();
                            recordPanel->showRecord();
                            relist(0);
                          }
                        });
            });
}

// Looks up the text typed in "기준동" for the record being edited. The pop-up and its host are made
// at the first use and kept; the pop-up owns the host, and addrHost_ is only a pointer to it.
void Tfrm_DRAV2_Customer::searchDong() {
  if (!recordPanel->isEnabled() || !record_.editing()) return;
  if (!addrPopup_) {
    addrPopup_ = new Tframe_SelectAddrCD(this, DataModuleAddrConnections());
    addrPopup_->ShowSearchMode(false);
    // The callbacks capture the panel itself, which lives as long as the window. They give the
    // host the same refresh and focus steps that follow a direct result below.
    CustomerRecordPanel *panel = recordPanel;
    addrHost_ = addrPopup_->adoptHost(std::make_unique<CustomerDongHost>(
        6, record_, [panel](bool known) { panel->paintMapButton(known); }, [panel] { panel->showRecord(); },
        [panel] { panel->focusPickup(); }));
  }
  if (!SearchCustomerDong(*addrPopup_, addrHost_, recordPanel, QPoint(16, 200), recordPanel->dongText().trimmed(),
                          companyIndex_, record_))
    return;
  recordPanel->showRecord();
  recordPanel->focusPickup();
}

void Tfrm_DRAV2_Customer::openGroupLookup() {
  if (!recordPanel->isEnabled() || !record_.editing()) return;
  if (!groupPopup_) {
    groupPopup_ = new TFframe_GetUserGroup(recordPanel);
    SetDBConnection(0, groupPopup_->DRAVDB);
    // Connected once, when the pop-up is made; connecting at each opening would run the handler
    // several times for one pick. The four group fields are written together because
    // copyToGroupMembers later uses the group number and its levels as one set.
    connect(groupPopup_, &TFframe_GetUserGroup::groupPicked, this, [this](const GroupPick &pick) {
      record_.setValue(kCustomerPart, C::f_group_code, pick.groupCode);
      record_.setValue(kCustomerPart, C::f_group_cd, pick.groupCd);
      record_.setValue(kCustomerPart, C::f_group_level, pick.groupLevel);
      record_.setValue(kCustomerPart, C::f_groups_cd, pick.groupsCd);
      recordPanel->showRecord();
    });
  }
  groupPopup_->FTargetKind = 1;
  // Set again at each opening, since the kept pop-up would otherwise still hold the group and
  // company of the customer shown before.
  groupPopup_->FGroupCd = record_.value(kCustomerPart, C::f_group_cd).toInt();
  groupPopup_->FComNo = record_.text(kCustomerPart, C::f_com_no).trimmed();
  groupPopup_->FComsNo = record_.text(kCustomerPart, C::f_coms_no).trimmed();
  groupPopup_->setGeometry(0, 36, recordPanel->width(), 300);
  groupPopup_->pan_GRP_src->move(0, 0);
  groupPopup_->OpenPopup();
}

void Tfrm_DRAV2_Customer::openCouponSearch() {
  if (!recordPanel->isEnabled() || !record_.editing()) return;
  recordPanel->openCouponSearch();
}

// Searches within the company of the record, not the one chosen in the selector, as the two can
// differ when the list spans several companies.
void Tfrm_DRAV2_Customer::searchCouponReceiver() {
  if (couponReader_->busy()) return;
  couponReader_->start(db_, CouponReceiverStatement(record_.text(kCustomerPart, C::f_com_no).trimmed(),
                                                    record_.text(kCustomerPart, C::f_coms_no).trimmed(),
                                                    recordPanel->couponSearchText()));
}

void Tfrm_DRAV2_Customer::pickCouponReceiver(int row) {
  const ListRows &rows = couponReader_->rows();
  // The row number refers to the reader's last result. The edit may have ended while the search
  // stood open, so the pick is ignored unless the record is still being edited.
  if (row < 0 || row >= rows.size() || !record_.editing()) return;
  record_.setValue(kCustomerPart, C::f_coupone_to_userno, rows.value(row, C::f_cust_no.name).toInt());
  recordPanel->closeCouponSearch();
  recordPanel->showRecord();
}

// Opens the map on the record's point and address. The map frame and its driver-orders grid are
// made once, while the host and the places are made anew for each opening.
void Tfrm_DRAV2_Customer::openMap() {
  if (!recordPanel->isEnabled() || !record_.editing()) return;
  if (!map_) {
    map_ = new Tframe_Display_Map(this);
    // The driver-orders frame of this window, its grid at the bottom of the map panel.
    if (DriverOrdersFrameApi *orders = CreateDriverOrdersFrame(map_->Panel_Map)) {
      mapOrders_ = orders->panel();
      mapOrders_->setFixedHeight(160);
      if (auto *box = qobject_cast<QBoxLayout *>(map_->Panel_Map->layout())) box->addWidget(mapOrders_);
      mapOrders_->show();
    }
  }
  MapPlaces places;
  places.hostKind = kMapCustomerRegister;
  places.address = recordPanel->addressText();
  const double lat = record_.value(kCustomerPart, C::f_lat).toDouble();
  const double lon = record_.value(kCustomerPart, C::f_lon).toDouble();
  const bool known = HasCoordinates(lat, lon);
  // Coordinates are passed as text with seven decimals, so 37.5 becomes "37.5000000". A record
  // without coordinates passes "0" for both.
  places.lat[0] = known ? QString::number(lat, 'f', 7) : QStringLiteral("0");
  places.lon[0] = known ? QString::number(lon, 'f', 7) : QStringLiteral("0");
  // The map belongs to the window and not to the tab, so a point 10 pixels below the tab's top is
  // converted to the window's coordinates.
  const QPoint at = TabSheet_Customer->mapTo(this, QPoint(0, 10));
  map_->Open(std::make_unique<CustomerMapHost>(record_, *recordPanel), places, at, false);
  // The panel with the orders' grid under the map, kept inside the window.
  if (mapOrders_) {
    // The height is at most 777, which includes the 160 of the orders grid, and leaves 4 pixels to
    // the window's lower edge. With at.y() 40, a window height of 700 gives 656, and 900 gives the
    // full 777.
    map_->Panel_Map->resize(map_->Panel_Map->width(), qMin(height() - at.y() - 4, 617 + 160));
    map_->Panel_Map->move(at);
  }
}

}  // namespace drav
