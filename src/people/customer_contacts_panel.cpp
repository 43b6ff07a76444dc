/*
 * Lists the main contacts of the customer in customer_ and edits one of them in a frame laid over
 * the tab. LoadMainContacts reads the list; newClick and editRow put a record into contact_ and
 * open the frame, whose fields binding_ ties to that record. saveClick lets the worker store a
 * copy, takes the copy back and reads the list again. findClick links an existing customer
 * instead. Database work runs through jobs_, with results shown in the second function of each
 * call.
 */
#include "people/customer_contacts_panel.h"
#include "core/codes/code_tables.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/tables/customer_tables.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"
#include "core/ui/prompt.h"
#include "orderpanels/addr_code_host.h"
#include "orderpanels/customer_popups.h"
#include "orderpanels/logic/contact_book.h"
#include "orderpanels/select_addr_cd.h"
#include "people/caption_grid.h"
#include "people/customer_dong_search.h"
#include "people/logic/customer_contacts.h"
#include "people/logic/customer_record.h"
#include "people/logic/driver_record.h"
#include "registers/list_grid.h"
#include "registers/record_binding.h"
#include "shell/logic/db_outage_notice.h"
#include "ui/code_box.h"
#include "ui/widget_build.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {

using C = QCustomer;

// Backgrounds of ce_Map, which tell whether the contact's position is known.
const QColor kPointKnown(0xFF, 0xFF, 0xA4);
const QColor kPointUnknown(0xEF, 0xEF, 0xEF);

}  // namespace

// tab is the parent of the editor and of both pop-ups, so they can extend beyond this low panel.
// leftPanel and rightArea serve to place them.
CustomerContactsPanel::CustomerContactsPanel(RecordEditor &customer, const DbConnection &source, QWidget *tab,
                                             QWidget *leftPanel, QWidget *rightArea,
                                             QHash<QString, QString> defaultPasswords, QWidget *parent)
    : QFrame(parent),
      customer_(customer),
      source_(source),
      tab_(tab),
      leftPanel_(leftPanel),
      rightArea_(rightArea),
      defaultPasswords_(std::move(defaultPasswords)),
      jobs_(QStringLiteral("CustomerContacts"), source_, this, [this] { emit workDone(); }),
      contact_(MakeCustomerRecord()) {
  setObjectName(QStringLiteral("pan_Contacts"));
  setFrameShape(QFrame::StyledPanel);
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(2, 2, 2, 2);
  v->setSpacing(2);
  auto *bar = new QHBoxLayout;
  QLabel *title = ui::label("", QStringLiteral("주요거래처"), this, bar);
  title->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
  ui::label("", QStringLiteral("회사명"), this, bar);
  Edit_ContactName = ui::make<QLineEdit>("Edit_ContactName", this);
  Edit_ContactName->setMaximumWidth(160);
  bar->addWidget(Edit_ContactName);
  btn_ContactSearch = ui::fitToCaption(ui::button("btn_ContactSearch", QStringLiteral("검색"), this, bar));
  btn_ContactNew = ui::fitToCaption(ui::button("btn_ContactNew", QStringLiteral("신규"), this, bar));
  btn_ContactUnlink = ui::fitToCaption(ui::button("btn_ContactUnlink", QStringLiteral("해제"), this, bar));
  btn_ContactFind = ui::fitToCaption(ui::button("btn_ContactFind", QStringLiteral("고객-찾아서 등록하기"), this, bar));
  btn_ContactExcel = ui::fitToCaption(ui::button("btn_ContactExcel", QStringLiteral("엑셀"), this, bar));
  bar->addStretch(1);
  v->addLayout(bar);
  model_ = new ListModel(MainContactColumns(App().CodeArrays), this);
  grid_Contacts = new ListGrid(this, QString(), 17, QColor(0xB6, 0xCA, 0xEA));
  grid_Contacts->setObjectName(QStringLiteral("grid_Contacts"));
  grid_Contacts->setListModel(model_);
  // LoadMainContacts enables the grid once there are rows to work on.
  grid_Contacts->setEnabled(false);
  v->addWidget(grid_Contacts, 1);
  setFixedHeight(190);

  buildEditor();
  // Disables this panel and its children until setAreaEnabled(true). pan_Contact is not among
  // them, being a child of tab_.
  setAreaEnabled(false);

  connect(btn_ContactSearch, &QPushButton::clicked, this, &CustomerContactsPanel::searchClick);
  connect(Edit_ContactName, &QLineEdit::returnPressed, this, &CustomerContactsPanel::searchClick);
  connect(btn_ContactNew, &QPushButton::clicked, this, &CustomerContactsPanel::newClick);
  connect(btn_ContactUnlink, &QPushButton::clicked, this, &CustomerContactsPanel::unlinkClick);
  connect(btn_ContactFind, &QPushButton::clicked, this, &CustomerContactsPanel::findClick);
  connect(grid_Contacts, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) { editRow(i.row()); });
  connect(btn_ContactExcel, &QPushButton::clicked, this, [this] { emit exportWanted(grid_Contacts); });
}

CustomerContactsPanel::~CustomerContactsPanel() = default;

int CustomerContactsPanel::editorWidth() const { return pan_Contact->width(); }

// Builds the hidden editor frame. The order of the calls below is the order on screen, since
// CaptionGrid fills row by row.
void CustomerContactsPanel::buildEditor() {
  pan_Contact = ui::make<QFrame>("pan_Contact", tab_);
  pan_Contact->setFrameShape(QFrame::Box);
  pan_Contact->setAutoFillBackground(true);
  binding_ = new RecordBinding(contact_, pan_Contact);
  auto *g = new QGridLayout(pan_Contact);
  g->setContentsMargins(6, 6, 6, 6);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(3);
  // Six columns hold three caption and field pairs. A pair takes 1 + span columns: the company
  // name with span 3 uses four and the department fills the last two. The address with span 5
  // needs all six, so it leaves the rest of the map's row empty and starts a new one.
  CaptionGrid grid(g, 6, pan_Contact);
  const auto place = [&](const QString &caption, QWidget *w, int span = 1) { grid.place(caption, w, span); };
  // Makes one bound field. The member pointer comes in by reference and is set here, so it is
  // valid for the connections made at the end.
  const auto line = [&](const char *name, const QString &caption, QLineEdit *&edit, const ColumnDef &column,
                        int span = 1, bool readOnly = false) {
    edit = ui::make<QLineEdit>(name, pan_Contact);
    binding_->bind(edit, kCustomerPart, column, readOnly);
    place(caption, edit, span);
  };
  const auto memo = [&](const char *name, const QString &caption, QPlainTextEdit *&edit, const ColumnDef &column) {
    edit = ui::make<QPlainTextEdit>(name, pan_Contact);
    edit->setFixedHeight(36);
    binding_->bind(edit, kCustomerPart, column);
    place(caption, edit, 5);
  };
  const auto choice = [&](const char *name, const QString &caption, QComboBox *&box, const ColumnDef &column,
                          int category) {
    box = ui::make<QComboBox>(name, pan_Contact);
    ui::FillCodeBox(box, category);
    binding_->bind(box, kCustomerPart, column);
    place(caption, box);
  };
  line("ce_CustNo", QStringLiteral("고객번호"), ce_CustNo, C::f_cust_no, 1, true);
  line("ce_GroupCode", QStringLiteral("그룹코드"), ce_GroupCode, C::f_group_code, 1, true);
  line("ce_InDate", QStringLiteral("등록일"), ce_InDate, C::f_in_date, 1, true);
  line("ce_ID", QStringLiteral("ID"), ce_ID, C::f_cust_ID);
  // The password: masked, never read, written only when typed.
  ce_PW = ui::make<QLineEdit>("ce_PW", pan_Contact);
  // Not bound to contact_: the typed text goes to SaveMainContact as a separate argument, and
  // showEditor empties the field for the next contact.
  ce_PW->setEchoMode(QLineEdit::Password);
  ce_PW->setMaxLength(C::f_cust_PW.maxLength);
  ce_PW->setPlaceholderText(QStringLiteral("********"));
  place(QStringLiteral("PW"), ce_PW);
  choice("ce_Payment", QStringLiteral("결제구분"), ce_Payment, C::F_payment_cd, kCatCustomerPayments);
  line("ce_CustNm", QStringLiteral("회사명*"), ce_CustNm, C::f_cust_nm, 3);
  line("ce_Part", QStringLiteral("부서명"), ce_Part, C::f_cust_part);
  line("ce_CustName", QStringLiteral("사용자"), ce_CustName, C::f_cust_name);
  line("ce_Tel", QStringLiteral("전화"), ce_Tel, C::f_cust_tel);
  line("ce_XTel", QStringLiteral("내선번호"), ce_XTel, C::f_cust_xtel);
  line("ce_Hp", QStringLiteral("휴대전화"), ce_Hp, C::f_cust_hp);
  choice("ce_IntYN", QStringLiteral("주문방법"), ce_IntYN, C::F_int_YN, kCatOrderMethods);
  line("ce_SPoint", QStringLiteral("기준동*"), ce_SPoint, C::f_s_point);
  line("ce_PicPos", QStringLiteral("픽업위치*"), ce_PicPos, C::f_pic_pos);
  ce_Map = ui::label("ce_Map", QStringLiteral("지도"), pan_Contact);
  ce_Map->setAlignment(Qt::AlignCenter);
  ce_Map->setFrameShape(QFrame::Panel);
  // The empty caption takes up a column, so the label lines up with the fields.
  place(QString(), ce_Map);
  line("ce_Address", QStringLiteral("주소"), ce_Address, C::f_address, 5);
  memo("ce_AddrExt", QStringLiteral("약도"), ce_AddrExt, C::f_addr_ext);
  line("ce_Spec", QStringLiteral("업체특징"), ce_Spec, C::f_spec, 5);
  memo("ce_Etc", QStringLiteral("전달내용"), ce_Etc, C::f_etc);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btn_ContactSave = ui::button("btn_ContactSave", QStringLiteral("저장"), pan_Contact, buttons);
  btn_ContactCancel = ui::button("btn_ContactCancel", QStringLiteral("취소"), pan_Contact, buttons);
  // startRow returns the index of the fresh row, which the buttons span completely.
  g->addLayout(buttons, grid.startRow(), 0, 1, 6);
  // Spare width goes to the field columns 1, 3 and 5; the captions in 0, 2 and 4 keep their
  // natural width.
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);
  g->setColumnStretch(5, 1);
  pan_Contact->setFixedSize(560, 330);
  pan_Contact->hide();
  paintMap(false);

  // Phones: leaving one with more than three characters writes its dashed form.
  for (QLineEdit *e : {ce_Tel, ce_Hp})
    connect(e, &QLineEdit::editingFinished, this, [e] {
      // Existing dashes are stripped first, so formatting a number again starts from its digits.
      if (IsPhoneTextToFormat(e->text())) e->setText(FormatPhoneNo(OnlyDigits(e->text())));
    });
  // Has to follow the creation of the fields, as findChildren sees those that exist now. The memo
  // boxes are no QLineEdit, so Enter still breaks a line there.
  for (QLineEdit *e : pan_Contact->findChildren<QLineEdit *>()) e->installEventFilter(this);
  connect(btn_ContactSave, &QPushButton::clicked, this, &CustomerContactsPanel::saveClick);
  connect(btn_ContactCancel, &QPushButton::clicked, this, &CustomerContactsPanel::cancelClick);
}

// Makes Enter confirm a field and go on to the next, except in ce_SPoint, where dongEntered
// decides where the focus goes.
bool CustomerContactsPanel::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent *>(event)->key();
  auto *edit = qobject_cast<QLineEdit *>(watched);
  if (!edit || (key != Qt::Key_Return && key != Qt::Key_Enter)) return QFrame::eventFilter(watched, event);
  // The key is consumed below, so QLineEdit will not report the end of editing for it. Emitting it
  // first lets the listeners, such as the phone formatting, run before the dong search or the
  // change of focus.
  emit edit->editingFinished();
  if (edit == ce_SPoint) {
    dongEntered();
    return true;
  }
  if (QWidget *next = edit->nextInFocusChain()) next->setFocus(Qt::TabFocusReason);
  return true;
}

void CustomerContactsPanel::setAreaEnabled(bool on) { setEnabled(on); }

void CustomerContactsPanel::setContactButtons(bool on) {
  // btn_ContactExcel is left out, so the list can still be exported while a contact is being
  // edited.
  for (QPushButton *b : {btn_ContactSearch, btn_ContactNew, btn_ContactUnlink, btn_ContactFind}) b->setEnabled(on);
}

void CustomerContactsPanel::paintMap(bool known) { ui::paintBackground(ce_Map, known ? kPointKnown : kPointUnknown); }

// Reads the list for the customer shown now, filtered by the typed name. Without a stored customer
// it empties the list and reports 0 without asking the database.
void CustomerContactsPanel::LoadMainContacts() {
  const MainContactOwner owner = MainContactOwnerOf(customer_);
  const QString name = Edit_ContactName->text();
  if (owner.custNo < 1 || customer_.state() == RecordState::Insert) {
    model_->setRows(ListRows());
    grid_Contacts->setEnabled(false);
    emit countChanged(0);
    return;
  }
  auto rows = std::make_shared<ListRows>();
  // The qualifier is needed: inside the class the bare name means this method, not the function
  // that reads the rows.
  jobs_.run([owner, name, rows](DbConnection &db) { drav::LoadMainContacts(db, owner, name, *rows); },
            [this, rows] {
              model_->setRows(*rows);
              // An open editor keeps the grid disabled, so callers that close the editor must do
              // it before they reload.
              grid_Contacts->setEnabled(model_->rowCount() > 0 && !pan_Contact->isVisible());
              emit countChanged(model_->rowCount());
            });
}

void CustomerContactsPanel::searchClick() {
  emit hidePopupsWanted();
  LoadMainContacts();
}

// Opens the editor near `at`, kept inside the tab: with a tab 1000 wide, x ends at 1000 - 560 =
// 440. In a tab smaller than the frame the position becomes 0, which keeps the upper left corner
// in view. contact_ must already hold the record to show.
void CustomerContactsPanel::showEditor(const QPoint &at) {
  pan_Contact->move(qMax(0, qMin(at.x(), tab_->width() - pan_Contact->width())),
                    qMax(0, qMin(at.y(), tab_->height() - pan_Contact->height())));
  // findClick may have left the frame disabled.
  pan_Contact->setEnabled(true);
  pan_Contact->show();
  pan_Contact->raise();
  binding_->show();
  ce_PW->clear();
  ce_CustNm->setFocus();
}

// Leaves the grid as it is; saving and cancelling follow this with LoadMainContacts, which enables
// it again.
void CustomerContactsPanel::closeEditor() {
  pan_Contact->hide();
  setContactButtons(true);
}

void CustomerContactsPanel::newClick() {
  paintMap(false);
  // customerListed is an optional callback; when none is set, the check counts as passed.
  if (customerListed && !customerListed()) return;
  const MainContactOwner owner = MainContactOwnerOf(customer_);
  // A contact belongs to a stored customer: an unsaved one has no number to point at.
  if (owner.custNo < 1 || customer_.state() == RecordState::Insert) return;
  // Begins an unsaved record prefilled from the owner, today's date and the default password of
  // the owner's company. Nothing reaches the database before saveClick.
  contact_.startInsert({NewContactValues(owner, Clock::today().toString(QStringLiteral("yyyy-MM-dd")),
                                         defaultPasswords_.value(owner.comNo))});
  grid_Contacts->setEnabled(false);
  setContactButtons(false);
  // Centres the frame on the part of the tab right of the left panel. With a panel 400 wide in a
  // tab of 1200 that is 200 + 600 - 280 = 520, half the frame's 560 left of the middle at 800.
  const int left = leftPanel_->width() / 2 + tab_->width() / 2 - pan_Contact->width() / 2;
  showEditor(QPoint(left, tab_->height() - pan_Contact->height() - 216));
}

// Reads the full record of the row's customer number and opens it for editing. A row out of range,
// or a click while other work runs, does nothing.
void CustomerContactsPanel::editRow(int row) {
  if (row < 0 || row >= model_->rowCount() || busy()) return;
  const int custNo = model_->rows().value(row, C::f_cust_no.name).toInt();
  // The worker reads into a record of its own, because contact_ is tied to the fields and belongs
  // to the window's thread.
  auto read = std::make_shared<RecordEditor>(MakeCustomerRecord());
  jobs_.run(
      [read, custNo](DbConnection &db) {
        read->read(db, QStringLiteral("frm_DRAV_S6.ADOQuery4c"), CustomerRecordKey(custNo));
      },
      [this, read] {
        // The record may be gone by now, or a new contact may have been started during the read;
        // an edit in progress must not be overwritten.
        if (!read->found() || contact_.editing()) return;
        contact_ = *read;
        contact_.startEdit();
        grid_Contacts->setEnabled(false);
        // Both coordinates have to be at least 1. Latitude 37.5 with longitude 127 counts as
        // known, while an empty or zero value converts to 0 and does not.
        paintMap(contact_.value(kCustomerPart, C::f_lat).toDouble() >= 1 &&
                 contact_.value(kCustomerPart, C::f_lon).toDouble() >= 1);
        showEditor(QPoint(tab_->width() - pan_Contact->width() - 18, tab_->height() - pan_Contact->height() - 116));
      });
}

void CustomerContactsPanel::saveClick() {
  if (busy()) return;
  if (!contact_.editing()) {
    ShowInfo(kContactNothingText, QString(), this);
    return;
  }
  // The worker changes this copy, not contact_. The password is read from its field here for the
  // same reason.
  auto job = std::make_shared<RecordEditor>(contact_);
  auto result = std::make_shared<ContactSaveResult>();
  const QString typed = ce_PW->text();
  btn_ContactSave->setEnabled(false);
  jobs_.run([job, result, typed](DbConnection &db) { *result = SaveMainContact(db, *job, typed); },
            [this, job, result] {
              btn_ContactSave->setEnabled(true);
              // The copy comes back in the state the save left it in, and the test below depends
              // on that state: still Insert means the new contact was not stored.
              contact_ = *job;
              binding_->show();
              if (result->outcome.result == SaveResult::Refused ||
                  (!result->outcome.ok() && contact_.state() == RecordState::Insert)) {
                // A check, or a new contact that could not be stored: the editor stays open.
                if (result->unreachable) ShowDbConnectFailure();
                if (!result->outcome.message.isEmpty()) ShowInfo(result->outcome.message, QString(), this);
                if (result->focus == ContactField::Name) ce_CustNm->setFocus();
                if (result->focus == ContactField::BaseDong) ce_SPoint->setFocus();
                return;
              }
              // Reached after success, or when an existing contact could not be updated. The
              // latter shows its message, then the editor closes and the list is read again.
              if (!result->outcome.ok()) ShowInfo(result->outcome.message, QString(), this);
              closeEditor();
              LoadMainContacts();
            });
}

// Drops the changes and hides the frame before reloading, since LoadMainContacts enables the grid
// only when the frame is hidden.
void CustomerContactsPanel::cancelClick() {
  contact_.cancel();
  closeEditor();
  LoadMainContacts();
}

void CustomerContactsPanel::unlinkClick() {
  if (model_->rowCount() == 0 || busy()) return;
  // A negative focused row is raised to 0, so the first contact is taken. Its number is read
  // before the question, and the answer therefore applies to that contact even if the list changes
  // meanwhile.
  const int row = qMax(0, grid_Contacts->focusedRow());
  const int contactNo = model_->rows().value(row, C::f_cust_no.name).toInt();
  if (!AskYesCancel(kUnlinkContactQuestion, QString(), this)) return;
  const MainContactOwner owner = MainContactOwnerOf(customer_);
  auto ok = std::make_shared<bool>(false);
  jobs_.run([owner, contactNo, ok](DbConnection &db) { *ok = UnlinkMainContact(db, owner, contactNo); },
            [this, ok] {
              if (!*ok) ShowInfo(kUnlinkFailedText, QString(), this);
              LoadMainContacts();
            });
}

// Opens the customer search, made on first use and kept for later. OnContactPicked receives its
// outcome.
void CustomerContactsPanel::findClick() {
  if (!search_) {
    search_ = new Tframe_SelectCustomer(tab_);
    search_->setObjectName(QStringLiteral("frame_SelectCustomer"));
    search_->resize(qMin(760, tab_->width()), 320);
    search_->OnPicked = [this](int code) { OnContactPicked(code); };
  }
  // The search's scope follows the customer shown now, so that a pick stays in its company.
  const MainContactOwner owner = MainContactOwnerOf(customer_);
  search_->FGrpNo = QString::number(owner.grpNo);
  search_->FComNo = owner.comNo;
  search_->FComsNo = owner.comsNo;
  const int left = leftPanel_->width() / 2 + tab_->width() / 2 - search_->width() / 2;
  search_->move(qMax(0, qMin(left, tab_->width() - search_->width())),
                qMax(0, tab_->height() - search_->height() - 216));
  // An open editor is locked while the search is in front; code 9 in OnContactPicked unlocks it.
  if (pan_Contact->isVisible()) pan_Contact->setEnabled(false);
  search_->show();
  search_->raise();
  search_->Edit4->setFocus();
}

// Code 9 gives the editor back without linking, code 0 links the search's current row to the
// customer shown, and other codes are ignored. Both customer numbers must be at least 1.
void CustomerContactsPanel::OnContactPicked(int code) {
  if (code == 9) {
    if (contact_.editing()) pan_Contact->setEnabled(true);
    return;
  }
  if (code != 0 || !search_) return;
  const int ownerNo = customer_.value(kCustomerPart, C::f_cust_no).toInt();
  if (ownerNo < 1) return;
  const int picked = search_->current().toInt(C::f_cust_no.name);
  if (picked < 1) return;
  jobs_.run([ownerNo, picked](DbConnection &db) { LinkContact(db, picked, ownerNo); },
            [this] {
              // Linking replaces an edit in progress: its changes are dropped and the frame is
              // hidden before the list is reloaded.
              if (contact_.editing()) {
                contact_.cancel();
                pan_Contact->hide();
                setContactButtons(true);
              }
              LoadMainContacts();
            });
}

// Looks up the typed dong for the contact being edited; without an edit it does nothing.
void CustomerContactsPanel::dongEntered() {
  if (!contact_.editing()) return;
  const QString text = ce_SPoint->text().trimmed();
  // The length counts CP949 bytes, two for a Hangul syllable. One syllable gives 2 and just moves
  // on to the pickup position; two give 4 and are searched.
  if (Cp949Length(text) < 4) {
    ce_PicPos->setFocus();
    return;
  }
  if (!addrPopup_) {
    addrPopup_ = new Tframe_SelectAddrCD(tab_, DataModuleAddrConnections());
    addrPopup_->ShowSearchMode(false);
    // The popup takes over the host and returns a pointer to it, kept for later searches. The
    // callbacks let the host recolour the map label, refresh the fields and move the focus on.
    addrHost_ = addrPopup_->adoptHost(std::make_unique<CustomerDongHost>(
        7, contact_, [this](bool known) { paintMap(known); }, [this] { binding_->show(); },
        [this] { ce_PicPos->setFocus(); }));
  }
  const int company = App().companyScope().indexOf(customer_.text(kCustomerPart, C::f_com_no).trimmed(),
                                                   customer_.text(kCustomerPart, C::f_coms_no).trimmed());
  // On false this method leaves the fields and the focus alone. On true it takes the same two
  // steps the host has as callbacks: refresh, then focus.
  if (!SearchCustomerDong(*addrPopup_, addrHost_, rightArea_, QPoint(20, 50), text, company, contact_)) return;
  binding_->show();
  ce_PicPos->setFocus();
}

// Discards an unsaved contact without asking. The search and the address popup are created on
// first use, so either may still be null.
void CustomerContactsPanel::hidePopups() {
  if (contact_.editing()) contact_.cancel();
  if (pan_Contact->isVisible()) closeEditor();
  if (search_) search_->hide();
  if (addrPopup_) addrPopup_->hidePopup();
}

}  // namespace drav
