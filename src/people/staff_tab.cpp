/*
 * Searches, shows and edits staff users. A search fills the list and the counts through two
 * readers; selecting a row reads that user afresh on the job worker into record_, and the binding
 * carries the record to the widgets. Adding or changing a user puts record_ into its editing
 * state, which holds off searches and row clicks until a save or a cancel ends it. Save, delete
 * and rehire work on copies of the data, report back through a callback and, when they succeed,
 * repeat the search so that the list shows what was stored.
 */
#include "people/staff_tab.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/company/company_env.h"
#include "core/db/tables/user_tables.h"
#include "core/text/text_helpers.h"
#include "core/ui/prompt.h"
#include "people/caption_grid.h"
#include "people/logic/driver_record.h"
#include "registers/list_grid.h"
#include "registers/record_binding.h"
#include "shell/logic/db_outage_notice.h"
#include "ui/code_box.h"
#include "ui/widget_build.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {

// Categories passed to ui::FillCodeBox when the editor's combo boxes are built; kCatYesNo serves
// the marriage box as well as the eight rights boxes.
constexpr int kCatNowStates = 1;
constexpr int kCatDuties = 19;
constexpr int kCatWorkStates = 20;
constexpr int kCatYesNo = 21;
// Background of the ID and password edits when the permissions for the clicked row forbid changing
// them.
const QColor kLockedEdit(0xFF, 0xFF, 0xA2);

// Index i stands for right i + 1 throughout: kRightColumns[i], kRightCaptions[i], cb_rights[i] and
// element i of RightFlags belong together, so these tables must keep the same order. Index 3, for
// example, is f_x4 with the caption 직원등록, and its box is checked with HoldsRight(..., 4).
const ColumnDef *const kRightColumns[8] = {&QUser::f_x1, &QUser::f_x2, &QUser::f_x3, &QUser::f_x4,
                                           &QUser::f_x5, &QUser::f_x6, &QUser::f_x7, &QUser::f_x8};
const char *const kRightCaptions[8] = {"접수",     "통계/환경",  "정산",     "직원등록",
                                       "직권배차", "충전금조정", "기본요금", "엑셀출력"};

// Takes the role of the first company in the session's list. The empty test guards first(), which
// needs an element; with an empty list the role is kRoleSystem.
int OwnRole() { return App().ComInfoList.isEmpty() ? kRoleSystem : App().ComInfoList.first().ComRole; }

}  // namespace

// context_ is declared before jobs_ and therefore initialised first, which matters because jobs_
// dereferences context_.db. The context must arrive with a connection already set.
StaffTab::StaffTab(QWidget *parent, Context context)
    : QWidget(parent),
      context_(std::move(context)),
      jobs_(QStringLiteral("StaffRegister"), *context_.db, this, [this] { emit done(); }),
      record_(MakeStaffRecord()) {
  listReader_ = new ListReader(QStringLiteral("StaffList"), this);
  countReader_ = new ListReader(QStringLiteral("StaffCount"), this);
  // Must exist before buildEditor, which binds the edits through it. Code that replaces the record
  // assigns to record_ and then calls binding_->show() to bring the widgets up to date.
  binding_ = new RecordBinding(record_, this);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  root->setSpacing(2);
  buildSearchBar(root);
  model_ = new ListModel(StaffListColumns(App().CodeArrays, App().AllCompanies), this);
  DBAdvGrid2 = new ListGrid(this, QStringLiteral("검색된 데이터가 없습니다."), 17, QColor(0xB6, 0xCA, 0xEA));
  DBAdvGrid2->setObjectName(QStringLiteral("DBAdvGrid2"));
  DBAdvGrid2->setListModel(model_);
  root->addWidget(DBAdvGrid2, 1);
  auto *counts = new QHBoxLayout;
  for (auto [caption, label, name] :
       {std::tuple{"전체", &lbl_All, "lbl_StaffAll"}, std::tuple{"신입", &lbl_New, "lbl_StaffNew"},
        std::tuple{"퇴사", &lbl_Out, "lbl_StaffOut"}}) {
    ui::label("", QString::fromUtf8(caption), this, counts);
    *label = ui::countLabel(name, QStringLiteral("0 명"), this, counts, 56);
  }
  counts->addStretch(1);
  root->addLayout(counts);
  buildEditor(root);
  auto *bar = new QHBoxLayout;
  btn_APP2 = ui::button("btn_APP2", QStringLiteral("신규"), this, bar);
  btn_Edit2 = ui::button("btn_Edit2", QStringLiteral("수정"), this, bar);
  btn_DEL2 = ui::button("btn_DEL2", QStringLiteral("삭제"), this, bar);
  btn_SV2 = ui::button("btn_SV2", QStringLiteral("저장"), this, bar);
  btn_CA2 = ui::button("btn_CA2", QStringLiteral("취소"), this, bar);
  btn_REC2 = ui::button("btn_REC2", QStringLiteral("재입사처리"), this, bar);
  bar->addStretch(1);
  root->addLayout(bar);

  connect(listReader_, &ListReader::busyChanged, this, [this](bool busy) { XiButton10->setEnabled(!busy); });
  connect(listReader_, &ListReader::finished, this, [this](bool ok) { listRead(ok); });
  // The counts are expected as three rows in the order of labels[]: all, new, left. A failed read
  // or another number of rows leaves the previous figures standing, but done() is emitted either
  // way.
  connect(countReader_, &ListReader::finished, this, [this](bool ok) {
    const ListRows &rows = countReader_->rows();
    if (ok && rows.size() == 3) {
      QLabel *labels[3] = {lbl_All, lbl_New, lbl_Out};
      for (int i = 0; i < 3; ++i)
        labels[i]->setText(QString::number(rows.value(i, QStringLiteral("n")).toInt()) + QStringLiteral(" 명"));
    }
    emit done();
  });
  connect(XiButton10, &QPushButton::clicked, this, &StaffTab::XiButton10Click);
  connect(FlatEdit8, &QLineEdit::returnPressed, this, &StaffTab::XiButton10Click);
  connect(DBAdvGrid2, &ListGrid::rowClicked, this, &StaffTab::DBAdvGrid2ClickCell);
  connect(btn_APP2, &QPushButton::clicked, this, &StaffTab::btn_APP2Click);
  connect(btn_Edit2, &QPushButton::clicked, this, &StaffTab::btn_Edit2Click);
  connect(btn_SV2, &QPushButton::clicked, this, &StaffTab::btn_SV2Click);
  connect(btn_CA2, &QPushButton::clicked, this, &StaffTab::btn_CA2Click);
  connect(btn_DEL2, &QPushButton::clicked, this, &StaffTab::btn_DEL2Click);
  connect(btn_REC2, &QPushButton::clicked, this, &StaffTab::btn_REC2Click);
  // The tab starts without a record: the editor is locked and, of the row of buttons below it,
  // only 신규 can be on, provided the user holds right 4.
  setEditing(false);
  binding_->show();
  for (QPushButton *b : {btn_Edit2, btn_DEL2, btn_SV2, btn_CA2, btn_REC2}) b->setEnabled(false);
  btn_APP2->setEnabled(App().userRights().flag(4));
  connect(XiButton14, &QPushButton::clicked, this, &StaffTab::loginStatusClicked);
  // Connected after the handlers above. Qt calls slots in the order of connection, so userActed
  // goes out once the tab has dealt with the click.
  for (QPushButton *b : {XiButton10, btn_APP2, btn_Edit2, btn_DEL2, btn_SV2, btn_CA2, btn_REC2})
    connect(b, &QPushButton::clicked, this, &StaffTab::userActed);
  connect(DBAdvGrid2, &ListGrid::rowClicked, this, &StaffTab::userActed);
}

StaffTab::~StaffTab() = default;

void StaffTab::buildSearchBar(QLayout *into) {
  auto *row = new QHBoxLayout;
  ui::label("", QStringLiteral("사원번호/성명"), this, row);
  FlatEdit8 = ui::make<QLineEdit>("FlatEdit8", this);
  FlatEdit8->setToolTip(QStringLiteral("주민번호로도 검색이 가능합니다."));
  FlatEdit8->setFixedWidth(130);
  row->addWidget(FlatEdit8);
  ui::label("", QStringLiteral("근무상태"), this, row);
  cb_State = ui::make<QComboBox>("cb_State", this);
  // The order of the items is part of the search: request() casts the current index of this box to
  // StaffStateFilter and that of cb_Role to StaffRoleFilter. 신입, at index 3, becomes the filter
  // with the value 3, so items and enumerators have to change together.
  cb_State->addItems({QStringLiteral("전체"), QStringLiteral("정상근무"), QStringLiteral("사고"),
                      QStringLiteral("신입"), QStringLiteral("퇴사")});
  row->addWidget(cb_State);
  ui::label("", QStringLiteral("업무타입"), this, row);
  cb_Role = ui::make<QComboBox>("cb_Role", this);
  cb_Role->addItems({QStringLiteral("전체"), QStringLiteral("대표"), QStringLiteral("관리자"), QStringLiteral("접수자"),
                     QStringLiteral("기타")});
  row->addWidget(cb_Role);
  XiButton10 = ui::button("XiButton10", QStringLiteral("검색"), this, row);
  lbl_Count = ui::label("lbl_StaffCount", QStringLiteral("count 0"), this, row);
  static_cast<QHBoxLayout *>(row)->addStretch(1);
  XiButton14 = ui::button("XiButton14", QStringLiteral("접속현황"), this, row);
  XiButton14->hide();
  // The cast is unchecked, so the caller must pass a box layout; buildEditor expects the same.
  static_cast<QBoxLayout *>(into)->addLayout(row);
}

// Lays out the edits, binds them to their columns and connects those whose input is treated before
// it enters the record. Two edits stay unbound: the password, which is written only when something
// was typed, and the company name, which is looked up from the record's numbers.
void StaffTab::buildEditor(QLayout *into) {
  pan_Editor = ui::make<QWidget>("pan_StaffEditor", this);
  auto *g = new QGridLayout(pan_Editor);
  g->setContentsMargins(0, 0, 0, 0);
  g->setVerticalSpacing(2);
  CaptionGrid grid(g, 8, pan_Editor);
  const auto place = [&](const QString &caption, QWidget *edit, int span = 1) { grid.place(caption, edit, span); };
  const auto text = [&](const char *name, const QString &caption, QLineEdit *&edit, int span = 1) {
    edit = ui::make<QLineEdit>(name, pan_Editor);
    place(caption, edit, span);
  };
  const auto choice = [&](const char *name, const QString &caption, QComboBox *&box, int category) {
    box = ui::make<QComboBox>(name, pan_Editor);
    ui::FillCodeBox(box, category);
    place(caption, box);
  };
  text("ed_staff_user_no", QStringLiteral("사원번호"), ed_user_no);
  ed_user_no->setReadOnly(true);
  text("ed_staff_user_ID", QStringLiteral("ID"), ed_user_ID);
  text("ed_staff_user_PW", QStringLiteral(" 비밀번호"), ed_user_PW);
  ed_user_PW->setEchoMode(QLineEdit::Password);
  // showDetail empties this edit, so the placeholder is what appears even when the record holds a
  // password.
  ed_user_PW->setPlaceholderText(QStringLiteral("********"));
  ed_user_PW->setMaxLength(10);
  choice("cb_staff_duty", QStringLiteral("업무타입"), cb_duty, kCatDuties);
  text("ed_staff_user_nm", QStringLiteral("성명"), ed_user_nm);
  text("ed_staff_ssno", QStringLiteral("생년월일"), ed_ssno);
  text("ed_staff_hp", QStringLiteral(" 휴대전화  "), ed_hp);
  text("ed_staff_tel", QStringLiteral("전화번호"), ed_tel);
  choice("cb_staff_stat_cd", QStringLiteral("현재상태"), cb_stat_cd, kCatWorkStates);
  choice("cb_staff_now_cd", QStringLiteral("근무상황"), cb_now_cd, kCatNowStates);
  choice("cb_staff_marige_YN", QStringLiteral("결혼여부"), cb_marige_YN, kCatYesNo);
  text("ed_staff_mail", QStringLiteral("e-Mail"), ed_mail);
  text("ed_staff_address", QStringLiteral("주소"), ed_address, 3);
  text("ed_staff_etc", QStringLiteral("비고"), ed_etc, 3);
  // Pairs a read-only text edit with a picker narrowed to little more than its drop-down button.
  // The text edit shows the record's value and can be blank, which a QDateEdit cannot be.
  const auto dated = [&](const char *name, const char *pickerName, const QString &caption, QLineEdit *&edit,
                         QDateEdit *&picker) {
    auto *box = new QWidget(pan_Editor);
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    edit = ui::make<QLineEdit>(name, box);
    edit->setReadOnly(true);
    h->addWidget(edit, 1);
    picker = ui::make<QDateEdit>(pickerName, box);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    picker->setFixedWidth(22);
    h->addWidget(picker);
    place(caption, box);
  };
  dated("ed_staff_in_date", "dtp_staff_in_date", QStringLiteral("입사일"), ed_in_date, dtp_in_date);
  dated("ed_staff_out_date", "dtp_staff_out_date", QStringLiteral("퇴사일"), ed_out_date, dtp_out_date);
  text("ed_staff_bank", QStringLiteral("입금은행"), ed_bank);
  text("ed_staff_bank_no", QStringLiteral("계좌번호"), ed_bank_no);
  text("ed_staff_bank_name", QStringLiteral("예금주"), ed_bank_name);
  text("ed_staff_com_nm", QStringLiteral("소속사"), ed_com_nm, 3);
  ed_com_nm->setReadOnly(true);
  static_cast<QBoxLayout *>(into)->addWidget(pan_Editor);

  // The rights boxes sit outside pan_Editor, so disabling that panel does not reach them;
  // setEditing switches each box itself.
  auto *rights = new QGroupBox(QStringLiteral(" 권한설정 "), this);
  rights->setObjectName(QStringLiteral("grp_Rights"));
  auto *rl = new QHBoxLayout(rights);
  rl->setContentsMargins(4, 2, 4, 2);
  for (int i = 0; i < 8; ++i) {
    rl->addWidget(new QLabel(QString::fromUtf8(kRightCaptions[i]), rights));
    cb_rights[i] = ui::make<QComboBox>(QStringLiteral("cb_x%1").arg(i + 1), rights);
    ui::FillCodeBox(cb_rights[i], kCatYesNo);
    rl->addWidget(cb_rights[i]);
  }
  cb_rights[6]->setToolTip(QStringLiteral("기본요금 수정권한 여부설정 합니다."));
  cb_rights[7]->setToolTip(QStringLiteral("엑셀출력 권한 여부를 설정 합니다."));
  rl->addStretch(1);
  static_cast<QBoxLayout *>(into)->addWidget(rights);

  // The trailing true goes with the edits made read-only above: the user number, and the two
  // dates, which are entered through their pickers.
  binding_->bind(ed_user_no, 0, QUser::f_user_no, true);
  binding_->bind(ed_user_ID, 0, QUser::f_user_ID);
  binding_->bind(cb_duty, 0, QUser::f_duty_cd);
  binding_->bind(ed_user_nm, 0, QUser::f_user_nm);
  binding_->bind(ed_ssno, 0, QUser::f_ssno);
  binding_->bind(ed_hp, 0, QUser::f_hp);
  binding_->bind(ed_tel, 0, QUser::f_tel);
  binding_->bind(cb_stat_cd, 0, QUser::f_stat_cd);
  binding_->bind(cb_now_cd, 0, QUser::f_now_cd);
  binding_->bind(cb_marige_YN, 0, QUser::f_marige_YN);
  binding_->bind(ed_mail, 0, QUser::f_mail);
  binding_->bind(ed_address, 0, QUser::f_address);
  binding_->bind(ed_etc, 0, QUser::f_etc);
  binding_->bind(ed_in_date, 0, QUser::f_in_date, true);
  binding_->bind(ed_out_date, 0, QUser::f_out_date, true);
  binding_->bind(ed_bank, 0, QUser::f_bank_1);
  binding_->bind(ed_bank_no, 0, QUser::f_bank_no_1);
  binding_->bind(ed_bank_name, 0, QUser::f_bank_name_1);
  for (int i = 0; i < 8; ++i) {
    binding_->bind(cb_rights[i], 0, *kRightColumns[i]);
    // currentIndexChanged also fires when code changes the selection, so the colours follow a
    // newly shown record as well as the user's own choice.
    connect(cb_rights[i], &QComboBox::currentIndexChanged, this, [this] { paintRights(); });
  }

  // A typed password goes into the record; nothing typed leaves the stored one.
  connect(ed_user_PW, &QLineEdit::editingFinished, this, [this] {
    if (record_.editing() && !ed_user_PW->text().isEmpty()) record_.setValue(0, QUser::f_user_PW, ed_user_PW->text());
  });
  for (QLineEdit *phone : {ed_hp, ed_tel}) {
    connect(phone, &QLineEdit::editingFinished, this, [this, phone] {
      // Text that IsPhoneTextToFormat turns down stays as typed. Otherwise separators already
      // present are dropped before formatting. The record is written explicitly because setText
      // does not raise editingFinished.
      if (!record_.editing() || !IsPhoneTextToFormat(phone->text())) return;
      const QString formatted = FormatPhoneNo(OnlyDigits(phone->text()));
      record_.setValue(0, phone == ed_hp ? QUser::f_hp : QUser::f_tel, formatted);
      phone->setText(formatted);
    });
  }
  // activated fires only for a choice made by the user. Filling the box from a stored record
  // therefore does not replace that person's rights with a preset.
  connect(cb_duty, &QComboBox::activated, this, &StaffTab::roleChanged);
  for (auto [picker, edit, column] : {std::tuple{dtp_in_date, ed_in_date, &QUser::f_in_date},
                                      std::tuple{dtp_out_date, ed_out_date, &QUser::f_out_date}}) {
    // The init-captures copy the structured bindings, which a lambda cannot capture by name before
    // C++20, and tie each connection to its own picker, edit and column.
    connect(picker, &QDateEdit::editingFinished, this, [this, picker = picker, edit = edit, column = column] {
      if (!record_.editing()) return;
      const QString date = picker->date().toString(QStringLiteral("yyyy-MM-dd"));
      record_.setValue(0, *column, date);
      edit->setText(date);
    });
  }
}

bool StaffTab::busy() const { return listReader_->busy() || countReader_->busy() || jobs_.busy(); }

int StaffTab::focusedRow() const { return DBAdvGrid2->focusedRow(); }

void StaffTab::setLoginStatusShown(bool shown) { XiButton14->setVisible(shown); }

StaffSearchRequest StaffTab::request() const {
  StaffSearchRequest r;
  r.companies = context_.scope();
  r.text = FlatEdit8->text();
  r.state = static_cast<StaffStateFilter>(cb_State->currentIndex());
  r.role = static_cast<StaffRoleFilter>(cb_Role->currentIndex());
  r.today = Clock::today();
  return r;
}

// Runs for the search button and Return, and again after a save, a delete or a rehire. It refuses
// with a message while a driver record is being edited, and silently while a list read is running
// or the staff record is being edited: an empty result would clear that record in listRead.
void StaffTab::XiButton10Click() {
  if (context_.driverEditing()) {
    ShowInfo(QStringLiteral("현재 수정 상태입니다.\r\r작업을 취소하거나 저장한 후 선택하십시오."), QString(), this);
    return;
  }
  if (listReader_->busy() || record_.editing()) return;
  // One request feeds both statements, so the list and the counts are built from the same scope,
  // filters and day.
  const StaffSearchRequest r = request();
  listReader_->start(*context_.db, StaffListStatement(r));
  // A count still running from an earlier search is left to finish; only the list is then read
  // anew.
  if (!countReader_->busy()) countReader_->start(*context_.db, StaffCountsStatement(r));
}

// Shows a failed read as an empty list. With rows, the first one is focused and its detail read
// started; without, the record is cleared and the editor emptied.
void StaffTab::listRead(bool ok) {
  model_->setRows(ok ? listReader_->rows() : ListRows());
  setBrowseButtons();
  // record_ still holds the user shown before this search, so the buttons that act on a record go
  // off here. showDetail sets them again once the new record has been read.
  for (QPushButton *b : {btn_REC2, btn_DEL2, btn_Edit2, btn_CA2, btn_SV2}) b->setEnabled(false);
  const int n = model_->rowCount();
  lbl_Count->setText(QStringLiteral("count ") + ThousandsText(n));
  DBAdvGrid2->setEnabled(n > 0);
  if (n > 0) {
    DBAdvGrid2->focusRow(0);
    DBAdvGrid2ClickCell(0);
  } else {
    record_.clear();
    binding_->show();
  }
  emit done();
}

// Ignored while editing, because loading another user would overwrite the unsaved record; the
// range test also covers a row of -1.
void StaffTab::DBAdvGrid2ClickCell(int row) {
  if (record_.editing() || row < 0 || row >= model_->rowCount()) return;
  const ListRows &rows = model_->rows();
  const TUser_Info &me = App().CurUser;
  // A row is the logged-in user's own only when f_user_no, f_com_no and f_coms_no all match, the
  // same three values that DeleteStaff uses to pick a user.
  const bool ownRow = rows.text(row, QUser::f_user_no.name).trimmed() == me.f_user_no.trimmed() &&
                      rows.text(row, QUser::f_com_no.name).trimmed() == me.ComNo.str() &&
                      rows.text(row, QUser::f_coms_no.name).trimmed() == me.ComsNo.str();
  const StaffPermissions p = StaffPermissionsFor(me, OwnRole(), ownRow);
  // Decided per row, before the detail arrives. pan_Editor is disabled while browsing, and
  // enabling it later does not by itself enable a child that was disabled explicitly.
  for (QLineEdit *e : {ed_user_ID, ed_user_PW}) {
    e->setEnabled(p.idAndPassword);
    ui::paintBackground(e, p.idAndPassword ? QColor(Qt::white) : kLockedEdit);
  }
  shownRow_ = row;
  loadDetail(row);
}

// The list row supplies only the key; the values shown come from a fresh read. The worker fills a
// separate RecordEditor, kept alive by the shared pointer, so record_ and the widgets are touched
// only in the callback.
void StaffTab::loadDetail(int row) {
  const ListRows &rows = model_->rows();
  const QVariantMap key =
      StaffRecordKey(rows.text(row, QUser::f_com_no.name).trimmed(), rows.text(row, QUser::f_coms_no.name).trimmed(),
                     rows.text(row, QUser::f_user_no.name).trimmed(), rows.text(row, QUser::f_duty_cd.name).trimmed());
  auto read = std::make_shared<RecordEditor>(MakeStaffRecord());
  jobs_.run([read, key](DbConnection &db) { read->read(db, QStringLiteral("LoadStaffDetail"), key); },
            [this, read] {
              record_ = *read;
              showDetail();
            });
}

// Brings the editor in line with record_ after a load, a cancel or the start of a new user. The
// buttons are settled here only for browsing; during editing the caller sets them, hence the early
// return.
void StaffTab::showDetail() {
  binding_->show();
  // Text left here from another user would be stored by the next save, since btn_SV2Click writes a
  // non-empty password into the record.
  ed_user_PW->clear();
  QString company;
  GetCompanyName(App().AllCompanies, record_.text(0, QUser::f_com_no).trimmed(),
                 record_.text(0, QUser::f_coms_no).trimmed(), company);
  ed_com_nm->setText(record_.found() || record_.editing() ? company : QString());
  setEditing(record_.editing());
  paintRights();
  if (record_.editing()) return;
  if (!record_.found()) {
    for (QPushButton *b : {btn_REC2, btn_DEL2, btn_Edit2, btn_CA2, btn_SV2}) b->setEnabled(false);
    return;
  }
  // Only editButtons is taken from this result, so false is passed for the own-row argument; what
  // depends on the own row was settled in DBAdvGrid2ClickCell.
  const StaffPermissions p = StaffPermissionsFor(App().CurUser, OwnRole(), false);
  // Rehiring is offered only for the status code 02. A user just added with the initial code 00
  // leaves the button off.
  btn_REC2->setEnabled(record_.text(0, QUser::f_stat_cd).trimmed() == QLatin1String("02"));
  btn_DEL2->setEnabled(p.editButtons);
  btn_Edit2->setEnabled(p.editButtons);
  btn_CA2->setEnabled(false);
  btn_SV2->setEnabled(false);
}

// Switches widgets only. The editing state of record_ is changed by startInsert, startEdit, cancel
// and the save, and callers keep the two in step.
void StaffTab::setEditing(bool editing) {
  pan_Editor->setEnabled(editing);
  binding_->setEditable(editing);
  // If rightsBox is granted and the current user holds rights 1 and 4, the loop opens boxes 0 and
  // 3 during editing and keeps the other six locked.
  const StaffPermissions p = StaffPermissionsFor(App().CurUser, OwnRole(), false);
  // Nobody grants a right he does not hold: its box stays as stored.
  for (int i = 0; i < 8; ++i) cb_rights[i]->setEnabled(editing && p.rightsBox && HoldsRight(App().CurUser, i + 1));
  // Locking the list during editing keeps the selected row on the record being edited; an empty
  // list stays locked too.
  DBAdvGrid2->setEnabled(!editing && model_->rowCount() > 0);
}

// Button state for browsing without waiting for a detail read: 신규 depends on right 4, the record
// buttons also on a found record. After a search showDetail replaces the state of the record
// buttons with its own result.
void StaffTab::setBrowseButtons() {
  const bool x4 = App().userRights().flag(4);
  btn_APP2->setEnabled(x4);
  for (QPushButton *b : {btn_DEL2, btn_Edit2, btn_REC2}) b->setEnabled(x4 && record_.found());
  btn_SV2->setEnabled(false);
  btn_CA2->setEnabled(false);
}

// The colour comes from the text shown, not from the stored code, so this has to run after the
// boxes have been filled.
void StaffTab::paintRights() {
  for (QComboBox *box : cb_rights) ui::paintBackground(box, RightsBoxColour(box->currentText()));
}

// Reads the codes from the boxes, not from the record. A box without a selection has no item data,
// which converts to an empty string and is returned as 00.
RightFlags StaffTab::shownRights() const {
  RightFlags flags;
  for (int i = 0; i < 8; ++i) {
    const QString code = cb_rights[i]->currentData().toString();
    flags[i] = code.isEmpty() ? QStringLiteral("00") : code;
  }
  return flags;
}

// Writes the record first and refreshes the boxes from it, so that both hold the same rights
// before the colours are set.
void StaffTab::applyRights(const RightFlags &flags) {
  for (int i = 0; i < 8; ++i) record_.setValue(0, *kRightColumns[i], flags[i]);
  binding_->show();
  paintRights();
}

// Judges the role by its caption, not its code. A refused role falls back to 02, the code a new
// user starts with, and the rights stay as they were. A role with a preset brings its rights
// along, passed through GrantableRights with the boxes' present state and the current user; a role
// without one changes no rights.
void StaffTab::roleChanged() {
  if (!record_.editing()) return;
  const QString name = cb_duty->currentText();
  if (IsRefusedStaffRole(name)) {
    ShowInfo(kStaffRoleRefused, QString(), this);
    record_.setValue(0, QUser::f_duty_cd, QStringLiteral("02"));
    binding_->show();
    cb_duty->setFocus();
    return;
  }
  if (const std::optional<RightFlags> preset = RightsPreset(name))
    applyRights(GrantableRights(*preset, shownRights(), App().CurUser));
}

// A new user takes f_grp_no, f_com_no and f_coms_no from one definite company, so nothing starts
// while all companies are selected or none is viewed.
void StaffTab::btn_APP2Click() {
  const CompanyScope scope = context_.scope();
  const TCom_Info *c = scope.allSelected() ? nullptr : scope.viewed();
  if (!c) {
    ShowInfo(
        QStringLiteral("현재 등록할 회사가 선택되지 않았습니다.\r\r[전체] 선택 상태에서는 신규등록 할 수 없습니다."),
        QString(), this);
    return;
  }
  // GrantableRights needs the rights held so far; for a new user that is eight times 00.
  RightFlags none;
  none.fill(QStringLiteral("00"));
  const RightFlags rights = GrantableRights(NewStaffRights(), none, App().CurUser);
  QVariantMap values{{QUser::f_grp_no.name, c->f_grp_no},
                     {QUser::f_com_no.name, c->f_com_no.str()},
                     {QUser::f_coms_no.name, c->f_coms_no.str()},
                     {QUser::f_duty_cd.name, QStringLiteral("02")},
                     {QUser::f_stat_cd.name, QStringLiteral("00")},
                     {QUser::f_in_date.name, Clock::today().toString(QStringLiteral("yyyy-MM-dd"))},
                     {QUser::f_out_date.name, kNoText},
                     {QUser::f_now_cd.name, QStringLiteral("02")},
                     {QUser::f_marige_YN.name, QStringLiteral("00")},
                     {QUser::f_accpt_yn.name, QStringLiteral("00")},
                     {QUser::f_drv_no.name, 0}};
  for (int i = 0; i < 8; ++i) values.insert(kRightColumns[i]->name, rights[i]);
  // Without a configured default the column is left out of the initial values, and a password
  // typed in the editor is added later.
  if (!context_.defaultPassword.isEmpty()) values.insert(QUser::f_user_PW.name, context_.defaultPassword);
  record_.startInsert({values});
  // Must follow startInsert: showDetail then finds the record in editing, unlocks the editor and
  // leaves the buttons to this method.
  showDetail();
  ed_com_nm->setText(c->f_com_nm + QLatin1Char('-') + c->f_coms_nm);
  // The edits may still be locked and tinted from the row clicked last, but a new user's ID and
  // password have to be open for input.
  for (QLineEdit *e : {ed_user_ID, ed_user_PW}) {
    e->setEnabled(true);
    ui::paintBackground(e, Qt::white);
  }
  for (QPushButton *b : {btn_APP2, btn_DEL2, btn_Edit2, btn_REC2}) b->setEnabled(false);
  btn_SV2->setEnabled(true);
  btn_CA2->setEnabled(true);
  ed_user_ID->setFocus();
}

// If startEdit refuses, the widgets stay in browsing. The ID and password edits are not reopened
// here, so the decision made at the row click is kept.
void StaffTab::btn_Edit2Click() {
  if (!record_.found() || !record_.startEdit()) return;
  setEditing(true);
  for (QPushButton *b : {btn_APP2, btn_DEL2, btn_Edit2, btn_REC2}) b->setEnabled(false);
  btn_SV2->setEnabled(true);
  btn_CA2->setEnabled(true);
}

void StaffTab::btn_SV2Click() {
  // record_ remains in editing until the callback, so the busy test is what keeps a second save
  // from starting beside the first.
  if (!record_.editing() || jobs_.busy()) return;
  // editingFinished may not have fired if the edit still has the focus, so the password is taken
  // once more before the record is copied.
  if (!ed_user_PW->text().isEmpty()) record_.setValue(0, QUser::f_user_PW, ed_user_PW->text());
  StaffSaveInput in{App().CurUser, shownRights()};
  struct Save {
    RecordEditor record;
    StaffSaveResult result;
  };
  // The worker gets its own copy of the record, and the result travels beside it; the shared
  // pointer keeps both alive until the callback is done.
  auto job = std::make_shared<Save>(Save{record_, {}});
  btn_SV2->setEnabled(false);
  jobs_.run([job, in](DbConnection &db) { job->result = SaveStaff(db, job->record, in); },
            [this, job] {
              // Copied back after a failure too, so that binding_->show() below displays the
              // record as SaveStaff left it.
              record_ = job->record;
              for (const QString &notice : job->result.notices) ShowInfo(notice, QString(), this);
              // A failed save leaves the editor open for correction: the save button comes back
              // and the focus goes to the field the result names. For the out date that is the
              // picker, as its text edit is read-only.
              if (!job->result.outcome.ok()) {
                btn_SV2->setEnabled(true);
                binding_->show();
                if (job->result.unreachable) ShowDbConnectFailure();
                if (!job->result.outcome.message.isEmpty()) ShowInfo(job->result.outcome.message, QString(), this);
                QWidget *field = nullptr;
                switch (job->result.focus) {
                  case StaffField::Id: field = ed_user_ID; break;
                  case StaffField::Password: field = ed_user_PW; break;
                  case StaffField::Name: field = ed_user_nm; break;
                  case StaffField::OutDate: field = dtp_out_date; break;
                  case StaffField::None: break;
                }
                if (field) field->setFocus();
                return;
              }
              setEditing(false);
              setBrowseButtons();
              // The new search refreshes the row and the counts; listRead then selects the first
              // row, which need not be the user just saved.
              XiButton10Click();
            });
}

// cancel() comes first because the calls after it look at the record's state. setBrowseButtons
// comes last and turns 신규 back on, which showDetail does not touch.
void StaffTab::btn_CA2Click() {
  record_.cancel();
  ed_user_PW->clear();
  setEditing(false);
  showDetail();
  setBrowseButtons();
}

void StaffTab::btn_DEL2Click() {
  if (!record_.found() || record_.editing()) return;
  // The flag is the one from the last detail read; a user marked 01 is refused before the question
  // is asked.
  if (record_.text(0, QUser::f_accpt_yn).trimmed() == QLatin1String("01")) {
    ShowInfo(kStaffLoggedInText, QString(), this);
    return;
  }
  if (!AskYesCancel(
          QStringLiteral("현재 데이터를 삭제하시겠습니까?\r\r꼭 필요한 경우가 아니면 삭제는 권장하지 않습니다."),
          QString(), this))
    return;
  // The key is copied into strings so that the worker does not touch record_, which a row click
  // may replace in the meantime.
  const QString comNo = record_.text(0, QUser::f_com_no).trimmed();
  const QString comsNo = record_.text(0, QUser::f_coms_no).trimmed();
  const QString userNo = record_.text(0, QUser::f_user_no).trimmed();
  auto ok = std::make_shared<bool>(false);
  jobs_.run([=](DbConnection &db) { *ok = DeleteStaff(db, comNo, comsNo, userNo); },
            [this, ok] {
              // false means the delete did not take effect, and the user is told to search again.
              // The list is read anew in both cases, so outdated rows disappear.
              if (!*ok)
                ShowInfo(
                    QStringLiteral(
                        "다른 사용자에 의해 데이터가 이미 변경되었습니다.\r\r다시 조회 후 재시도 해보시길 바랍니다."),
                    QString(), this);
              XiButton10Click();
            });
}

// Works on a copy of the record and, unlike a save, never puts the tab into editing. When the
// database cannot be reached, or a failure carries a message, the list stays as it is; otherwise
// the search is repeated.
void StaffTab::btn_REC2Click() {
  if (!record_.found() || record_.editing()) return;
  struct Rehire {
    RecordEditor record;
    StaffSaveResult result;
  };
  auto job = std::make_shared<Rehire>(Rehire{record_, {}});
  const QDate today = Clock::today();
  jobs_.run([job, today](DbConnection &db) { job->result = RehireStaff(db, job->record, today); },
            [this, job] {
              if (job->result.unreachable) {
                ShowDbConnectFailure();  // nothing checked, nothing written
                return;
              }
              if (!job->result.outcome.ok() && !job->result.outcome.message.isEmpty()) {
                ShowInfo(job->result.outcome.message, QString(), this);
                ed_user_ID->setFocus();
                return;
              }
              XiButton10Click();
            });
}

}  // namespace drav
