/*
 * Lets a user list, read, write, correct, search and delete company notices from one window. The
 * constructor derives the scope from the window company and builds the widgets; the show event
 * then loads the day's rows, and a row change fills the details. Lists are read on the window's
 * own connection, while a save or delete goes through the worker and ends in a reload. NewNotice
 * and EditNotice both fill entry_, which showEntry puts into the fields and SaveEntry combines
 * with what was typed. The entry and search panels are hidden children, and the list is disabled
 * while one is open.
 */
#include "drivercontrol/notice_registration_window.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/dialect.h"
#include "core/db/profiles.h"
#include "core/openers/driver_control.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "ui/db_wait.h"
#include "ui/pick_list.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace drav {

namespace {

const QColor kFileOff(0xC0, 0xC0, 0xC0);  // silver: no attachment
const QColor kFileOn(Qt::white);
constexpr int kFileFieldHeight = 21;
constexpr int kFileFieldFocusHeight = 48;

// The window company: the one chosen in the main window, the own one while "--전체--" is chosen.
const TCom_Info &windowCompany() {
  // The list must hold at least one company: the fallback reads list[0] unchecked, and the window
  // factory refuses to open on an empty list. With three companies, an index of -1 or 3 falls back
  // to list[0], as does an entry whose ComRole is -1.
  const auto &list = App().ComInfoList;
  const int i = App().CurComIndex;
  if (i >= 0 && i < list.size() && list[i].ComRole != -1) return list[i];
  return list[0];
}

// Builds a framed panel that stays out of the window's layout, so centre() can place it over the
// list. The caller gets the content layout through body, already holding the title, adds its
// fields there and sets the panel's size. The filled background hides the widgets beneath.
QFrame *floatingPanel(QAnyStringView name, const QString &caption, QWidget *parent, QVBoxLayout *&body) {
  auto *panel = ui::make<QFrame>(name, parent);
  panel->setFrameShape(QFrame::Box);
  panel->setAutoFillBackground(true);
  body = new QVBoxLayout(panel);
  body->setContentsMargins(6, 4, 6, 6);
  auto *title = ui::label(QString(name.toString() + QStringLiteral("_Title")), caption, panel, body);
  title->setStyleSheet(QStringLiteral("font-weight: bold;"));
  panel->hide();
  return panel;
}

}  // namespace

Tfrm_DRAV2_m_N36::Tfrm_DRAV2_m_N36(QWidget *owner, const NoticeSettings &settings)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frm_DRAV2_m_N36"));
  setAttribute(Qt::WA_DeleteOnClose);
  if (owner) setWindowIcon(owner->windowIcon());
  SetDBConnection(0, db_);
  const TCom_Info &company = windowCompany();
  const TCom_Info &own = App().ComInfoList[0];
  scope_ = NoticeScopeOf(company.f_com_no, company.f_coms_no, company.ComRole, own.ComKey.str(), settings);
  setWindowTitle(QStringLiteral("공지사항 등록") + QLatin1Char('-') + company.ComLabel);
  resize(760, 550);
  buildList();
  buildEntryPanel();
  buildSearchPanel();
  // Comes after buildList, which creates the button. DeleteSelected tests the same right again,
  // since it can be called without the button.
  btn_Delete->setEnabled(scope_.mayDelete());
}

Tfrm_DRAV2_m_N36::~Tfrm_DRAV2_m_N36() = default;

void Tfrm_DRAV2_m_N36::buildList() {
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  root->setSpacing(2);
  cxGrid = ui::make<QTableView>("cxGrid", this);
  using Col = RowListModel<NoticeRow>::Column;
  model =
      new RowListModel<NoticeRow>({Col{QStringLiteral("일련번호"), [](const NoticeRow &r) { return r.no; }, true},
                                   Col{QStringLiteral("회원사번호"), [](const NoticeRow &r) { return r.comNo; }},
                                   Col{QStringLiteral("지사번호"), [](const NoticeRow &r) { return r.comsNo; }},
                                   Col{QStringLiteral("사원번호"), [](const NoticeRow &r) { return r.userNo; }},
                                   Col{QStringLiteral("등록자명"), [](const NoticeRow &r) { return r.userName; }},
                                   Col{QStringLiteral("등록일자"), [](const NoticeRow &r) { return r.upDate; }},
                                   Col{QStringLiteral("등록시간"), [](const NoticeRow &r) { return r.upTime; }},
                                   Col{QStringLiteral("고지구분"), [](const NoticeRow &r) { return r.kindName; }},
                                   Col{QStringLiteral("제목"), [](const NoticeRow &r) { return r.title; }},
                                   Col{QStringLiteral("첨부파일여부"), [](const NoticeRow &r) { return r.fileName; }},
                                   Col{QStringLiteral("비고"), [](const NoticeRow &r) { return r.etc; }}},
                                  this);
  ui::pickList(cxGrid, model);
  cxGrid->setFixedHeight(346);
  root->addWidget(cxGrid);
  // Needs the model already handed to pickList: a view without a model has no selection model to
  // connect to.
  connect(cxGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showDetail(); });
  connect(cxGrid, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { EditNotice(i.row()); });

  pan_Detail = ui::make<QFrame>("pan_Detail", this);
  pan_Detail->setFrameShape(QFrame::StyledPanel);
  auto *detail = new QGridLayout(pan_Detail);
  detail->setContentsMargins(4, 2, 4, 2);
  detail->setVerticalSpacing(2);
  detail->addWidget(new QLabel(QStringLiteral("공지사항 상세정보"), pan_Detail), 0, 0, 1, 4);
  edt_dTitle = ui::make<QLineEdit>("edt_dTitle", pan_Detail);
  mmo_dText = ui::make<QPlainTextEdit>("mmo_dText", pan_Detail);
  edt_dFileYN = ui::make<QLineEdit>("edt_dFileYN", pan_Detail);
  edt_dFileLoc = ui::make<QLineEdit>("edt_dFileLoc", pan_Detail);
  for (QLineEdit *e : {edt_dTitle, edt_dFileYN, edt_dFileLoc}) e->setReadOnly(true);
  mmo_dText->setReadOnly(true);
  edt_dFileYN->setFixedWidth(60);
  detail->addWidget(new QLabel(QStringLiteral("제목"), pan_Detail), 1, 0);
  detail->addWidget(edt_dTitle, 1, 1, 1, 3);
  detail->addWidget(new QLabel(QStringLiteral("내용"), pan_Detail), 2, 0, Qt::AlignTop);
  detail->addWidget(mmo_dText, 2, 1, 1, 3);
  detail->addWidget(new QLabel(QStringLiteral("첨부파일"), pan_Detail), 3, 0);
  detail->addWidget(edt_dFileYN, 3, 1);
  detail->addWidget(edt_dFileLoc, 3, 2, 1, 2);
  detail->setColumnStretch(3, 1);
  root->addWidget(pan_Detail, 1);

  auto *bar = new QHBoxLayout;
  bar->addWidget(new QLabel(QStringLiteral("등록일자"), this));
  dt_SearchDate = ui::make<QDateEdit>("dt_SearchDate", this);
  dt_SearchDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  dt_SearchDate->setCalendarPopup(true);
  // Set before dateChanged is connected further down, so building the window runs no query; the
  // first load belongs to showEvent.
  dt_SearchDate->setDate(Clock::today());
  bar->addWidget(dt_SearchDate);
  edt_SearchCom = ui::make<QLineEdit>("edt_SearchCom", this);
  edt_SearchCom->setText(scope_.comNo + QLatin1Char('-') + scope_.comsNo);
  edt_SearchCom->setEnabled(false);
  edt_SearchCom->setFixedWidth(90);
  bar->addWidget(edt_SearchCom);
  bar->addStretch(1);
  btn_New = ui::button("btn_New", QStringLiteral("보내기"), this, bar);
  btn_Find = ui::button("btn_Find", QStringLiteral("찾기"), this, bar);
  btn_Delete = ui::button("btn_Delete", QStringLiteral("삭제"), this, bar);
  btn_Close = ui::button("btn_Close", QStringLiteral("닫기"), this, bar);
  root->addLayout(bar);
  connect(dt_SearchDate, &QDateEdit::dateChanged, this, [this] { LoadList(); });
  connect(btn_New, &QPushButton::clicked, this, [this] { NewNotice(); });
  connect(btn_Find, &QPushButton::clicked, this, [this] { ShowSearch(); });
  connect(btn_Delete, &QPushButton::clicked, this, [this] { DeleteSelected(); });
  connect(btn_Close, &QPushButton::clicked, this, &QWidget::close);
}

void Tfrm_DRAV2_m_N36::buildEntryPanel() {
  QVBoxLayout *body = nullptr;
  pan_Input = floatingPanel("pan_Input", QStringLiteral("공지사항 등록"), this, body);
  auto *form = new QGridLayout;
  form->setVerticalSpacing(3);
  body->addLayout(form);
  edt_ComNo = ui::make<QLineEdit>("edt_ComNo", pan_Input);
  edt_ComsNo = ui::make<QLineEdit>("edt_ComsNo", pan_Input);
  edt_ComNm = ui::make<QLineEdit>("edt_ComNm", pan_Input);
  edt_ComsNm = ui::make<QLineEdit>("edt_ComsNm", pan_Input);
  // The notice is always the window company's: its codes are shown, never typed.
  for (QLineEdit *e : {edt_ComNo, edt_ComsNo, edt_ComNm, edt_ComsNm}) e->setReadOnly(true);
  edt_ComNo->setFixedWidth(50);
  edt_ComsNo->setFixedWidth(40);
  auto *company = new QHBoxLayout;
  for (QWidget *w : std::initializer_list<QWidget *>{edt_ComNo, edt_ComsNo, edt_ComNm, edt_ComsNm})
    company->addWidget(w);
  form->addWidget(new QLabel(QStringLiteral("회원사"), pan_Input), 0, 0);
  form->addLayout(company, 0, 1, 1, 3);

  cb_Kind = ui::make<QComboBox>("cb_Kind", pan_Input);
  cb_Kind->addItem(QStringLiteral("고객"), kNoticeCustomers);
  cb_Kind->addItem(QStringLiteral("전체PDA"), kNoticeAllHandsets);
  cb_Kind->addItem(QStringLiteral("그룹사전체"), kNoticeGroupCompanies);
  chk_Internal = ui::make<QCheckBox>("chk_Internal", pan_Input, QStringLiteral("자사 사내 공지(PDA제외)"));
  form->addWidget(new QLabel(QStringLiteral("고지구분"), pan_Input), 1, 0);
  form->addWidget(cb_Kind, 1, 1);
  form->addWidget(chk_Internal, 1, 2, 1, 2);

  edt_Title = ui::make<QLineEdit>("edt_Title", pan_Input);
  form->addWidget(new QLabel(QStringLiteral("제목"), pan_Input), 2, 0);
  form->addWidget(edt_Title, 2, 1, 1, 3);
  mmo_Text = ui::make<QPlainTextEdit>("mmo_Text", pan_Input);
  // Tab leaves the text because Enter cannot: this field is kept out of the event filter below, so
  // Enter starts a new line.
  mmo_Text->setTabChangesFocus(true);
  form->addWidget(new QLabel(QStringLiteral("내용"), pan_Input), 3, 0, Qt::AlignTop);
  form->addWidget(mmo_Text, 3, 1, 1, 3);

  cb_FileYN = ui::make<QComboBox>("cb_FileYN", pan_Input);
  const CodeTable &codes = App().CodeArrays;
  // Without this category in the code table the box stays empty; its current data then reads as an
  // empty string, which updateFileControls treats as no attachment.
  if (kCatYesNo < codes.size())
    for (const TCodeEntry &c : codes[kCatYesNo]) cb_FileYN->addItem(c.Name.str().trimmed(), c.Code.str());
  edt_FileLoc = ui::make<QLineEdit>("edt_FileLoc", pan_Input);
  edt_FileLoc->setFixedHeight(kFileFieldHeight);
  btn_File = ui::fitToCaption(ui::button("btn_File", QStringLiteral("파일 찾아보기"), pan_Input));
  form->addWidget(new QLabel(QStringLiteral("첨부파일"), pan_Input), 4, 0);
  form->addWidget(cb_FileYN, 4, 1);
  form->addWidget(edt_FileLoc, 4, 2);
  form->addWidget(btn_File, 4, 3);
  edt_Etc = ui::make<QLineEdit>("edt_Etc", pan_Input);
  form->addWidget(new QLabel(QStringLiteral("비고"), pan_Input), 5, 0);
  form->addWidget(edt_Etc, 5, 1, 1, 3);
  form->setColumnStretch(2, 1);

  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btn_Save = ui::button("btn_Save", QStringLiteral("보내기"), pan_Input, buttons);
  btn_Cancel = ui::button("btn_Cancel", QStringLiteral("취소"), pan_Input, buttons);
  body->addLayout(buttons);
  pan_Input->resize(560, 380);

  for (QWidget *w : std::initializer_list<QWidget *>{cb_Kind, chk_Internal, edt_Title, cb_FileYN, edt_FileLoc, edt_Etc})
    w->installEventFilter(this);
  // Connected once edt_FileLoc and btn_File exist: adding the first item to an empty box already
  // signals an index change, and updateFileControls uses both.
  connect(cb_FileYN, &QComboBox::currentIndexChanged, this, [this] { updateFileControls(); });
  connect(btn_File, &QPushButton::clicked, this, [this] {
    const QString path = Prompts().openFileName(QStringLiteral("선택"), edt_FileLoc->text(), QString(), this);
    // An empty path means the dialog was cancelled, and the earlier path stays.
    if (!path.isEmpty()) edt_FileLoc->setText(path);
  });
  connect(btn_Save, &QPushButton::clicked, this, [this] { SaveEntry(); });
  connect(btn_Cancel, &QPushButton::clicked, this, [this] { CancelEntry(); });
}

void Tfrm_DRAV2_m_N36::buildSearchPanel() {
  QVBoxLayout *body = nullptr;
  pan_Search = floatingPanel("pan_Search", QStringLiteral("공지사항 검색"), this, body);
  auto *form = new QFormLayout;
  body->addLayout(form);
  const auto field = [this, form](QLineEdit *&edit, QAnyStringView name, const QString &caption) {
    edit = ui::make<QLineEdit>(name, pan_Search);
    edit->installEventFilter(this);
    form->addRow(caption, edit);
  };
  field(edt_sUserNm, "edt_sUserNm", QStringLiteral("등록자명"));
  field(edt_sDate, "edt_sDate", QStringLiteral("등록일자"));
  field(edt_sTitle, "edt_sTitle", QStringLiteral("제목"));
  field(edt_sText, "edt_sText", QStringLiteral("내용"));
  field(edt_sEtc, "edt_sEtc", QStringLiteral("비고"));
  field(edt_sCom, "edt_sCom", QStringLiteral("회원사"));
  edt_sCom->setText(scope_.comNo);
  edt_sCom->setEnabled(false);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btn_sOk = ui::button("btn_sOk", QStringLiteral("확인"), pan_Search, buttons);
  btn_sCancel = ui::button("btn_sCancel", QStringLiteral("취소"), pan_Search, buttons);
  body->addLayout(buttons);
  pan_Search->resize(360, 240);
  connect(btn_sOk, &QPushButton::clicked, this, [this] { RunSearch(); });
  connect(btn_sCancel, &QPushButton::clicked, this, [this] {
    pan_Search->hide();
    setListEnabled(true);
  });
}

void Tfrm_DRAV2_m_N36::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // A spontaneous show comes from the window system, for example on restoring a minimised window.
  // Going on would hide a half-written entry and reload the list.
  if (event->spontaneous()) return;
  // The two controls exclude each other: a scope that may choose a kind gets the kind box enabled,
  // another one sees the internal-notice box instead. SaveEntry relies on this visibility.
  const bool chooses = scope_.choosesKind();
  cb_Kind->setEnabled(chooses);
  chk_Internal->setVisible(!chooses);
  pan_Input->hide();
  pan_Search->hide();
  setListEnabled(true);
  LoadList();
}

void Tfrm_DRAV2_m_N36::closeEvent(QCloseEvent *event) {
  db_.close();
  QWidget::closeEvent(event);
}

// Enter acts like Tab in the filtered fields and is consumed, so the field itself does not see it.
// A double click and the focus changes are acted on and then passed along, so normal handling
// still follows.
bool Tfrm_DRAV2_m_N36::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  } else if (event->type() == QEvent::MouseButtonDblClick && watched->parent() == pan_Search) {
    // The enabled test spares edt_sCom, whose company code has to stay in the search.
    if (auto *edit = qobject_cast<QLineEdit *>(watched); edit && edit->isEnabled()) edit->clear();
  } else if (watched == edt_FileLoc && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    edt_FileLoc->setFixedHeight(event->type() == QEvent::FocusIn ? kFileFieldFocusHeight : kFileFieldHeight);
  }
  return QWidget::eventFilter(watched, event);
}

void Tfrm_DRAV2_m_N36::LoadList() {
  const NoticeRows read = ReadNotices(db_, QStringLiteral("frm_DRAV_m_N36.set_main_qry"),
                                      NoticeListStatement(scope_, dt_SearchDate->date()), App().CodeArrays);
  model->setRows(read.rows);
  if (model->rowCount() > 0) cxGrid->selectRow(0);
  // Selecting row 0 may already have filled the details through currentRowChanged; an empty list
  // selects nothing, and this call then blanks them.
  showDetail();
}

// Copies the current row into the read-only fields. An invalid index reports row -1, and a row
// beyond the list is refused too; both use a default NoticeRow, which replaces the details of the
// earlier notice.
void Tfrm_DRAV2_m_N36::showDetail() {
  const int row = cxGrid->currentIndex().row();
  const bool has = row >= 0 && row < model->rows().size();
  const NoticeRow r = has ? model->rows()[row] : NoticeRow{};
  edt_dTitle->setText(r.title);
  mmo_dText->setPlainText(r.text);
  edt_dFileYN->setText(r.fileName);
  edt_dFileLoc->setText(r.fileLoc);
}

// Switched off while a panel is open: a double click or the new-notice button would otherwise
// overwrite entry_ under the user, and the find button would lay the second panel over the first.
void Tfrm_DRAV2_m_N36::setListEnabled(bool enabled) {
  cxGrid->setEnabled(enabled);
  btn_New->setEnabled(enabled);
  btn_Find->setEnabled(enabled);
}

// Places the panel by the sizes of this moment: the entry panel of 560 by 380 in a window of 760
// by 550 lands at x = (760 - 560) / 2 = 100 and y = (550 - 380) / 2 = 85. A later resize of the
// window does not move it. Raising is needed because the panel shares its parent with the grid and
// the details.
void Tfrm_DRAV2_m_N36::centre(QFrame *panel) {
  panel->move((width() - panel->width()) / 2, (height() - panel->height()) / 2);
  panel->raise();
  panel->show();
}

void Tfrm_DRAV2_m_N36::NewNotice() {
  entry_ = NewNoticeEntry(scope_, App().CurUser.f_user_no, App().CurUser.f_user_nm);
  // One reading serves both fields. Two readings around midnight could join the old date with
  // 00:00:00 of the new day. The stamp is that of opening the panel.
  const QDateTime now = Clock::now();
  entry_.upDate = now.toString(QStringLiteral("yyyy-MM-dd"));
  entry_.upTime = now.toString(QStringLiteral("hh:mm:ss"));
  showEntry();
}

void Tfrm_DRAV2_m_N36::EditNotice(int row) {
  if (row < 0 || row >= model->rows().size()) return;
  entry_ = EntryOfRow(model->rows()[row]);
  showEntry();
}

void Tfrm_DRAV2_m_N36::showEntry() {
  edt_ComNo->setText(entry_.comNo);
  edt_ComsNo->setText(entry_.comsNo);
  const NoticeCompanyNames names = ReadNoticeCompanyNames(db_, entry_.comNo, entry_.comsNo);
  edt_ComNm->setText(names.company);
  edt_ComsNm->setText(names.branch);
  // findData gives -1 for a kind the box does not offer, and setting -1 leaves the box without a
  // choice. SaveEntry recognises that and keeps the entry's own kind.
  const int kind = cb_Kind->findData(entry_.kind);
  cb_Kind->setCurrentIndex(kind);
  chk_Internal->setChecked(false);
  chk_Internal->setEnabled(!entry_.existing);
  edt_Title->setText(entry_.title);
  mmo_Text->setPlainText(entry_.text);
  cb_FileYN->setCurrentIndex(cb_FileYN->findData(entry_.fileYN));
  edt_FileLoc->setText(entry_.fileLoc);
  edt_Etc->setText(entry_.etc);
  // Called directly because setCurrentIndex sends no signal when the index stays the same, as on a
  // first opening whose flag is the item already selected; the button and colour would then not be
  // set.
  updateFileControls();
  setListEnabled(false);
  centre(pan_Input);
  edt_Title->setFocus();
}

void Tfrm_DRAV2_m_N36::updateFileControls() {
  // Code 01 counts as attached; another code, or no choice, turns the file button off and the
  // field silver. The path text itself is left alone.
  const bool attached = cb_FileYN->currentData().toString() == QLatin1String("01");
  btn_File->setEnabled(attached);
  ui::paintBackground(edt_FileLoc, attached ? kFileOn : kFileOff);
}

// Collects the fields into a copy of entry_, checks it, stores it on the worker and closes the
// panel on success. A failed check or write leaves entry_ and the fields unchanged, so the user
// can correct the input and send again.
bool Tfrm_DRAV2_m_N36::SaveEntry() {
  NoticeEntry e = entry_;
  // The kind list changes the kind; a kind the list does not offer (an internal notice corrected)
  // stays as it was.
  if (cb_Kind->currentIndex() >= 0) e.kind = cb_Kind->currentData().toString();
  e.title = edt_Title->text();
  e.text = mmo_Text->toPlainText();
  e.fileYN = cb_FileYN->currentData().toString();
  e.fileLoc = edt_FileLoc->text();
  e.etc = edt_Etc->text();
  // Has to be read while the panel is open: isVisible is false for a child of a hidden panel. A
  // correction does not set this flag, whatever the box shows.
  e.internalOnly = !e.existing && chk_Internal->isVisible() && chk_Internal->isChecked();
  if (const QString problem = CheckNoticeEntry(e); !problem.isEmpty()) {
    ShowWarning(problem, QString(), this);
    return false;
  }
  const NoticeScope scope = scope_;
  // The lambda runs on the worker, so it owns copies of the entry and the scope and works on the
  // connection it is handed, without touching the window's members.
  const std::optional<WriteResult> saved =
      WaitForDbResult<WriteResult>(this, worker_, db_, [e, scope](DbConnection &c) { return SaveNotice(c, e, scope); });
  // No member may be used after an empty result, as the object can be gone.
  if (!saved) return false;  // the window went away meanwhile
  if (!saved->applied()) {
    // The entry stays as typed, to be sent again.
    ErrorMessage(7, true);
    return false;
  }
  endEntry();
  LoadList();
  return true;
}

void Tfrm_DRAV2_m_N36::CancelEntry() { endEntry(); }

// Shared end of a stored and a cancelled entry. Resetting entry_ drops the notice; the fields keep
// their text until showEntry refills them before the next display.
void Tfrm_DRAV2_m_N36::endEntry() {
  pan_Input->hide();
  entry_ = NoticeEntry{};
  setListEnabled(true);
}

// The fields are not cleared, so the conditions of the last search appear again.
void Tfrm_DRAV2_m_N36::ShowSearch() {
  setListEnabled(false);
  centre(pan_Search);
  edt_sUserNm->setFocus();
}

void Tfrm_DRAV2_m_N36::RunSearch() {
  NoticeSearch s;
  s.comNo = edt_sCom->text().trimmed();
  s.userName = edt_sUserNm->text().trimmed();
  s.upDate = edt_sDate->text().trimmed();
  s.title = edt_sTitle->text().trimmed();
  s.text = edt_sText->text().trimmed();
  s.etc = edt_sEtc->text().trimmed();
  const NoticeRows read = ReadNotices(db_, QStringLiteral("frm_DRAV_m_N36.search"),
                                      NoticeSearchStatement(s, db_.dialect()), App().CodeArrays);
  // The result takes the place of the day's list, though the date field keeps its day; choosing
  // another date or saving an entry returns to the daily list.
  model->setRows(read.rows);
  if (model->rowCount() > 0) cxGrid->selectRow(0);
  showDetail();
  pan_Search->hide();
  setListEnabled(true);
}

void Tfrm_DRAV2_m_N36::DeleteSelected() {
  if (!scope_.mayDelete()) return;
  if (model->rowCount() == 0) {
    ShowInfo(QStringLiteral("삭제할 데이터가 없습니다."), QString(), this);
    return;
  }
  // No current row gives -1, which max turns into 0, the first row; the test above has made sure
  // that it exists. The question is built from that row's title.
  const int row = std::max(0, cxGrid->currentIndex().row());
  const NoticeRow r = model->rows()[row];
  if (!AskYesCancel(NoticeDeleteQuestion(r.title), QString(), this)) return;
  const int no = r.no;
  const std::optional<WriteResult> gone =
      WaitForDbResult<WriteResult>(this, worker_, db_, [no](DbConnection &c) { return DeleteNotice(c, no); });
  if (!gone) return;
  // The reload below follows this warning too, so the list shows what the database now holds.
  if (!gone->applied())
    ShowWarning(QStringLiteral("다른 사용자에 의해 데이터가 이미 변경되었습니다."), QString(), this);
  LoadList();
}

void RegisterNoticeRegistration(const NoticeSettings &settings) {
  // The settings are captured by value because the factory is called after this function has
  // returned.
  RegisterWindowFactory({kNoticeRegistrationClass, QStringLiteral("공지사항 등록"), WindowUse::Single,
                         [settings](QWidget *owner, const WindowArgs &) -> QObject * {
                           // Tested before construction, since the constructor reads
                           // ComInfoList[0].
                           if (App().ComInfoList.isEmpty()) return nullptr;
                           auto *w = new Tfrm_DRAV2_m_N36(owner, settings);
                           w->show();
                           return w;
                         }});
}

}  // namespace drav
