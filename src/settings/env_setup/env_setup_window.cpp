/*
 * Runs the member company settings: a searchable list on the right, the selected company's record
 * on the left, and command buttons that act on it. Search starts a list read whose end selects a
 * row; selectRow then reads the full record in a job, and its second function puts it into record_
 * and the edit panel. record_ holds the edit state, and applyState derives from it and the
 * selection what may be used, so it has to follow a change of either. keepKey_ carries the company
 * to select across a list read. Database work in jobs writes to shared results, not to the
 * widgets.
 */
#include "settings/env_setup/env_setup_window.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/company/company_env.h"
#include "core/data/dm.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/openers/settings.h"
#include "core/services/services.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "registers/list_grid.h"
#include "settings/env_setup/member_edit_panel.h"
#include "settings/env_setup/member_extra_panel.h"
#include "settings/env_setup/member_list_panel.h"
#include "shell/logic/board/board_settings.h"
#include "ui/grid_export.h"
#include "ui/widget_build.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

namespace {
using C = QCompany;
// Used at construction and again when the hidden left side is brought back, so both give the same
// width.
constexpr int kLeftWidth = 457;
}  // namespace

Tfrm_DRAV2_EnvSetup::Tfrm_DRAV2_EnvSetup(QWidget *owner, const MemberCompanySettings &settings, CompanyCodeDraw draw)
    : QWidget(owner),
      settings_(settings),
      draw_(std::move(draw)),
      db_(QStringLiteral("EnvSetup")),
      jobs_(QStringLiteral("EnvSetup"), db_, this, [this] { emit workDone(); }),
      record_(MemberRecord()) {
  setObjectName(QStringLiteral("Tfrm_DRAV2_EnvSetup"));
  setWindowTitle(QStringLiteral("환경설정"));
  // Pointed, not opened: nothing is read on the window's thread.
  PointDBConnection(0, db_);
  user_ = EnvSetupUser::Of(App().companyScope(), App().userRights());
  // user_ and view_ are worked out once here; a later change of rights does not reach an open
  // window.
  view_ = EnvSetupViewOf(user_, settings_);
  reader_ = new ListReader(QStringLiteral("EnvSetupList"), this);

  auto *h = new QHBoxLayout(this);
  h->setContentsMargins(2, 2, 2, 2);
  pan_Left = new QWidget(this);
  pan_Left->setObjectName(QStringLiteral("pan_Left"));
  pan_Left->setFixedWidth(kLeftWidth);
  auto *left = new QVBoxLayout(pan_Left);
  left->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea(pan_Left);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // The panel is given record_ itself, and showRecord is later called without any values. Code
  // that loads a record therefore assigns into record_ first and calls showRecord after it.
  editPanel_ = new MemberEditPanel(record_, view_, scroll);
  scroll->setWidget(editPanel_);
  left->addWidget(scroll, 1);
  auto *editBar = new QWidget(pan_Left);
  editBar->setObjectName(QStringLiteral("pan_EditBar"));
  auto *moneyBar = new QWidget(pan_Left);
  moneyBar->setObjectName(QStringLiteral("pan_MoneyBar"));
  left->addWidget(editBar);
  left->addWidget(moneyBar);
  btn_HideLeft = ui::button("btn_HideLeft", QStringLiteral("기사목록 감추기"), pan_Left, left);
  h->addWidget(pan_Left);
  listPanel_ = new MemberListPanel(user_, view_, settings_, this);
  h->addWidget(listPanel_, 1);
  extraPanel_ = new MemberExtraPanel(jobs_, user_, this);

  // Keyed by the same names as the command table. A command without an entry here still gets a
  // button, but runCommand finds no function and does nothing.
  handlers_ = {{kCmdNew, [this] { newClick(); }},
               {kCmdEdit, [this] { editClick(); }},
               {kCmdCancel, [this] { cancelClick(); }},
               {kCmdSave, [this] { saveClick(); }},
               {kCmdDelete, [this] { deleteClick(); }},
               {kCmdExtra, [this] { extraClick(); }},
               {kCmdInitSet, [this] { initSetClick(); }},
               {kCmdKmSet, [this] { OpenKmLinkSettings(this); }},
               {kCmdInsungSet, [this] { OpenInsungLinkSettings(this); }}};
  buildCommands(editBar, moneyBar);

  connect(reader_, &ListReader::busyChanged, listPanel_, &MemberListPanel::setSearching);
  // A failed read leaves the rows and the selection alone. workDone is sent either way, so a
  // waiting caller is not left hanging.
  connect(reader_, &ListReader::finished, this, [this](bool ok, const QString &) {
    if (ok) {
      listPanel_->showRows(reader_->rows());
      // Starts from the first row, or -1 for an empty list, and moves to the row whose joined
      // numbers equal keepKey_: 1234 and 001 are compared as "1234001". If the kept company is no
      // longer in the list, the first row stays chosen.
      int current = reader_->rows().isEmpty() ? -1 : 0;
      for (int i = 0; i < reader_->rows().size() && !keepKey_.isEmpty(); ++i)
        if (reader_->rows().text(i, C::f_com_no.name).trimmed() +
                reader_->rows().text(i, C::f_coms_no.name).trimmed() ==
            keepKey_)
          current = i;
      selectRow(current);
    }
    emit workDone();
  });
  connect(listPanel_, &MemberListPanel::searchRequested, this, &Tfrm_DRAV2_EnvSetup::Search);
  // A selection during an edit is ignored, because selectRow would put another company in place of
  // the one being edited.
  connect(listPanel_, &MemberListPanel::rowSelected, this, [this](int row) {
    if (!record_.editing()) selectRow(row);
  });
  connect(listPanel_, &MemberListPanel::rightClicked, this, [this](int) { extraClick(); });
  connect(listPanel_, &MemberListPanel::exportRequested, this, &Tfrm_DRAV2_EnvSetup::exportClick);
  connect(listPanel_, &MemberListPanel::showLeftRequested, this, [this] { pan_Left->setFixedWidth(kLeftWidth); });
  // The left side is narrowed to nothing rather than hidden, and the list panel then offers the
  // way back, which restores the width.
  connect(btn_HideLeft, &QPushButton::clicked, this, [this] {
    pan_Left->setFixedWidth(0);
    listPanel_->offerShowLeft();
  });
  connect(extraPanel_, &MemberExtraPanel::saved, this, &Tfrm_DRAV2_EnvSetup::Search);

  // The choices of the edit panel and the filters, then the first search.
  auto groups = std::make_shared<QVector<WorkGroupEntry>>();
  auto filter = std::make_shared<QStringList>();
  auto banks = std::make_shared<QStringList>();
  const EnvSetupUser u = user_;
  const bool filtered = view_.workGroupFilter;
  jobs_.run(
      [groups, filter, banks, u, filtered](DbConnection &db) {
        *groups = LoadWorkGroupChoices(db, u.level, u.grpNo);
        if (filtered) *filter = WorkGroupFilterItems(db);
        DbQuery q(db, QStringLiteral("BankList"));
        // If this query fails the bank list stays empty and the other choices are still set.
        if (q.exec(QStringLiteral("SELECT f_bank_nm FROM q_bank_code%1 ORDER BY f_bank_cd").arg(q.dialect().noLock())))
          while (q.next()) *banks << q.str(QStringLiteral("f_bank_nm")).trimmed();
      },
      [this, groups, filter, banks, filtered] {
        editPanel_->setWorkGroups(*groups);
        editPanel_->setBanks(*banks);
        if (filtered) listPanel_->setWorkGroupFilter(*filter);
        // The first search waits for the choices, as its request is taken from the list panel
        // whose filter has just been filled.
        Search();
      });
  // Put off to the event loop, so the constructor has finished before the session's list is
  // reloaded. The call is dropped if the window is gone by then.
  if (view_.reloadCompanyList) QTimer::singleShot(0, this, &Tfrm_DRAV2_EnvSetup::reloadCompanyList);
  applyState();
}

Tfrm_DRAV2_EnvSetup::~Tfrm_DRAV2_EnvSetup() = default;

bool Tfrm_DRAV2_EnvSetup::busy() const { return jobs_.busy() || reader_->busy(); }

const ListRows &Tfrm_DRAV2_EnvSetup::rows() const { return listPanel_->model()->rows(); }

// Makes one button for each entry of the command table and lays it in the edit or the money bar.
// Hidden commands are kept in commands_ too, so applyState can treat them all alike.
void Tfrm_DRAV2_EnvSetup::buildCommands(QWidget *editBar, QWidget *moneyBar) {
  auto *e = new QHBoxLayout(editBar);
  auto *m = new QHBoxLayout(moneyBar);
  for (QHBoxLayout *l : {e, m}) {
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
  }
  for (const EnvSetupCommand &c : EnvSetupCommands()) {
    auto *b = ui::button(c.name, c.caption, c.bar == EnvSetupBar::Edit ? editBar : moneyBar,
                         c.bar == EnvSetupBar::Edit ? e : m);
    b->setAutoDefault(true);
    // A command whose window is not built yet takes no place.
    const bool waiting = !c.needsWindow.isEmpty() && !IsWindowRegistered(c.needsWindow);
    b->setVisible(c.shownTo(user_, view_) && !waiting);
    commands_.insert(c.name, b);
    // The click handler holds its own copy of the name and looks the command up when clicked.
    const QString name = c.name;
    connect(b, &QPushButton::clicked, this, [this, name] { runCommand(name); });
  }
}

// The test is repeated here because applyState does not look at running jobs: a button may appear
// enabled while a job is under way, and its click is then ignored.
void Tfrm_DRAV2_EnvSetup::runCommand(const QString &name) {
  if (!commandEnabled(name)) return;
  if (const auto h = handlers_.value(name)) h();
}

// An unknown name counts as disabled. Only jobs block a command; a list read in progress does not.
bool Tfrm_DRAV2_EnvSetup::commandEnabled(const QString &name) const {
  QPushButton *b = commands_.value(name);
  return b && b->isEnabled() && !jobs_.busy();
}

// Commands meant for editing are on during an edit and the others outside it. Of the others, all
// but the new command need a selected row, and delete also needs the selection to allow it. With
// no row and no edit, just the new command remains among them. The list is locked during an edit
// so the row under it cannot change.
void Tfrm_DRAV2_EnvSetup::applyState() {
  const bool editing = record_.editing();
  const bool selected = listPanel_->selectedRow() >= 0;
  for (const EnvSetupCommand &c : EnvSetupCommands()) {
    QPushButton *b = commands_.value(c.name);
    if (!b) continue;
    bool on = c.editState ? editing : !editing;
    if (!c.editState && c.name != kCmdNew) on = on && selected;
    if (c.name == kCmdDelete) on = on && selection_.deleteEnabled;
    b->setEnabled(on);
  }
  listPanel_->setEnabled(!editing);
  btn_HideLeft->setEnabled(!editing);
  editPanel_->setEditing(editing);
}

// Does nothing during an edit, since the finished read selects a row and would replace the record.
// The selected company is remembered first so the new list can return to it; with no selection the
// earlier keepKey_ stands.
void Tfrm_DRAV2_EnvSetup::Search() {
  if (record_.editing()) return;
  const int row = listPanel_->selectedRow();
  if (row >= 0) keepKey_ = rows().text(row, C::f_com_no.name).trimmed() + rows().text(row, C::f_coms_no.name).trimmed();
  reader_->start(db_, MemberListStatement(listPanel_->request(), settings_, db_.dialect()));
}

// Works in two steps: what the list row already tells goes into selection_ at once, and the full
// record follows from a job. Row -1 empties the selection, the record and the panel.
void Tfrm_DRAV2_EnvSetup::selectRow(int row) {
  listPanel_->selectRow(row);
  if (row < 0) {
    selection_ = {};
    record_.clear();
    editPanel_->showRecord(QString(), false);
    applyState();
    return;
  }
  selection_ = MemberSelectionOf(ListRowView{rows(), row}, settings_);
  const QString comNo = rows().text(row, C::f_com_no.name).trimmed();
  const QString comsNo = rows().text(row, C::f_coms_no.name).trimmed();
  // The job reads into an editor of its own, so record_ changes only in the second function,
  // together with the panel that shows it.
  auto read = std::make_shared<RecordEditor>(MemberRecord());
  jobs_.run([read, comNo,
             comsNo](DbConnection &db) { read->read(db, QStringLiteral("MemberCompany"), MemberKey(comNo, comsNo)); },
            [this, read] {
              // An edit that has begun in the meantime keeps its record; the late result is
              // dropped.
              if (record_.editing()) return;
              record_ = *read;
              editPanel_->showRecord(selection_.groupLabel, selection_.sharedBalanceShown);
              applyState();
            });
  // An open extra panel follows the selection, unless it is being edited, when it stays with its
  // company.
  if (extraPanel_->isVisible() && !extraPanel_->editing())
    extraPanel_->openFor(comNo, comsNo,
                         rows().text(row, C::f_com_nm.name).trimmed() + QLatin1Char('-') +
                             rows().text(row, C::f_coms_nm.name).trimmed());
  // Sets the buttons for the new row without waiting for the record; the job calls applyState
  // again when the record is in.
  applyState();
}

// Collects what the new row's starting values depend on, then puts record_ into insert with that
// single row. Nothing is written until the save. applyState comes before the focus because the
// column can take it only once the panel is editable.
void Tfrm_DRAV2_EnvSetup::newClick() {
  NewMemberContext c;
  c.userGrpComs = App().UserGrpComs;
  c.filterGroup = listPanel_->filterGroup();
  c.leadsSmallGroup = user_.smallGroupRole == 1;
  c.grpNo = user_.grpNo;
  c.smallGroupNo = user_.smallGroupNo;
  if (const TCom_Info *own = App().companyScope().own()) c.smallGroupNm = own->SGrpName;
  c.today = Clock::today();
  record_.startInsert({NewMemberValues(c)});
  editPanel_->showRecord(QString(), false);
  editPanel_->showNewLabel();
  applyState();
  editPanel_->focusColumn(C::f_com_nm.name);
}

// When the record cannot go into edit, nothing changes.
void Tfrm_DRAV2_EnvSetup::editClick() {
  if (!record_.startEdit()) return;
  applyState();
  editPanel_->focusColumn(C::f_com_nm.name);
}

// Selecting the row again rereads its record, so after an abandoned new entry the company chosen
// before it returns. Without a selection the panel is emptied.
void Tfrm_DRAV2_EnvSetup::cancelClick() {
  record_.cancel();
  selectRow(listPanel_->selectedRow());
}

// The job saves a copy of record_, while the document choice, the date and the code draw are taken
// beforehand, so it needs nothing from the window. The copy comes back into record_ afterwards,
// whatever the result, since the save works on it.
void Tfrm_DRAV2_EnvSetup::saveClick() {
  auto editing = std::make_shared<RecordEditor>(record_);
  auto saved = std::make_shared<MemberSaved>();
  const MunseoChoice munseo = editPanel_->munseo();
  const QDate today = Clock::today();
  const CompanyCodeDraw draw = draw_;
  jobs_.run([editing, saved, munseo, today,
             draw](DbConnection &db) { *saved = SaveMemberCompany(db, *editing, munseo, today, draw); },
            [this, editing, saved] {
              record_ = *editing;
              // A notice is shown with a successful save as well as a refused one; whether it
              // succeeded is decided by the next test.
              if (!saved->notice.isEmpty()) ShowInfo(saved->notice, QString(), this);
              if (!saved->ok()) {
                // A refused check or a failed write: the row stays in edit to be corrected or cancelled.
                editPanel_->showRecord(selection_.groupLabel, selection_.sharedBalanceShown);
                ShowInfo(saved->message, QString(), this);
                if (!saved->focus.isEmpty()) editPanel_->focusColumn(saved->focus);
                return;
              }
              // Makes the reread list select the saved company, which for a new one was not in the
              // list before.
              keepKey_ = saved->comNo + saved->comsNo;
              // Ends an edit still open after the save. Otherwise selectRow would drop the record
              // it reads when the list comes back.
              if (record_.editing()) record_.cancel();
              applyState();
              if (saved->created && view_.reloadCompanyList) reloadCompanyList();
              // The read is started directly because Search would overwrite keepKey_ with the
              // company selected before the save.
              reader_->start(db_, MemberListStatement(listPanel_->request(), settings_, db_.dialect()));
            });
}

// Goes through three stages: a job looks for a reason to refuse, the question is asked back on the
// window, and a second job deletes. A refusal or a declined question ends it with nothing deleted.
void Tfrm_DRAV2_EnvSetup::deleteClick() {
  const int row = listPanel_->selectedRow();
  const QString comNo = row >= 0 ? rows().text(row, C::f_com_no.name).trimmed() : QString();
  const QString comsNo = row >= 0 ? rows().text(row, C::f_coms_no.name).trimmed() : QString();
  auto refusal = std::make_shared<QString>();
  jobs_.run([refusal, comNo, comsNo](DbConnection &db) { *refusal = MemberDeleteRefusal(db, comNo, comsNo); },
            [this, refusal, row, comNo, comsNo] {
              if (!refusal->isEmpty()) {
                ShowInfo(*refusal, QString(), this);
                return;
              }
              const ListRowView r{rows(), row};
              if (!AskYesCancel(MemberDeleteQuestion(comNo, comsNo, r.text(C::f_com_nm.name), r.text(C::f_coms_nm.name),
                                                     r.text(C::f_tel.name)),
                                QString(), this))
                return;
              auto result = std::make_shared<WriteResult>();
              jobs_.run([result, comNo, comsNo](DbConnection &db) { *result = DeleteMemberCompany(db, comNo, comsNo); },
                        [this, result] {
                          // A delete that was not applied is reported, and the list is read again
                          // all the same, so it shows what the database holds.
                          if (!result->applied()) ErrorMessage(7, true);
                          // With no key to keep, the first row is selected after the read. Search
                          // is bypassed here too, as it would remember the company just deleted.
                          keepKey_.clear();
                          reader_->start(db_, MemberListStatement(listPanel_->request(), settings_, db_.dialect()));
                        });
            });
}

// Opens the panel for the selected company whether or not it is visible, unlike selectRow, which
// just updates an open one. The right click on the list comes here too.
void Tfrm_DRAV2_EnvSetup::extraClick() {
  const int row = listPanel_->selectedRow();
  if (row < 0) return;
  extraPanel_->openFor(
      rows().text(row, C::f_com_no.name).trimmed(), rows().text(row, C::f_coms_no.name).trimmed(),
      rows().text(row, C::f_com_nm.name).trimmed() + QLatin1Char('-') + rows().text(row, C::f_coms_nm.name).trimmed());
}

// Loads the company's settings in a job and opens their window from the second function, only if
// the load succeeded. The fixed numbers are copied beforehand, so the job does not read the
// session.
void Tfrm_DRAV2_EnvSetup::initSetClick() {
  const int row = listPanel_->selectedRow();
  if (row < 0) return;
  const QString comNo = rows().text(row, C::f_com_no.name).trimmed();
  const QString comsNo = rows().text(row, C::f_coms_no.name).trimmed();
  auto info = std::make_shared<TCom_Info>();
  const QStringList fixed = App().FixedCompanyNumbers;
  jobs_.run([info, comNo, comsNo, fixed](DbConnection &db) { LoadCompanyEnv(db, comNo, comsNo, *info, fixed); },
            [this, info] {
              if (info->Loaded) OpenCompanySettings(this, *info);
            });
}

void Tfrm_DRAV2_EnvSetup::exportClick() { ExportGridXls(listPanel_->grid(), QStringLiteral("회원사 목록")); }

// Reloads the list, then the key lists, then the board's tabs, so the later steps find the new
// companies. The small group limits the list only for role 1; otherwise 0 is passed. This runs on
// the window's own thread, so the window waits for it. Without a data module or company service it
// does nothing, and without a board just the tabs are skipped.
void Tfrm_DRAV2_EnvSetup::reloadCompanyList() {
  // The company list belongs to the session, which the main thread alone changes: read on the
  // core's function connection, as the login does.
  if (!App().DRAV2_m_DM || !Services().companies) return;
  DbConnection &db = App().DRAV2_m_DM->DRAVDB_Func;
  const EnvSetupUser &u = user_;
  Services().companies->LoadComInfoList(db, u.grpNo, u.comNo, u.comsNo, u.smallGroupRole == 1 ? u.smallGroupNo : 0);
  Services().companies->BuildCompanyKeyLists();
  if (MainBoard *board = Services().board) board->LoadCompanyTabs();
  LoadBoardSettings(db, u.comNo, u.comsNo);
  LoadCompanyLimits(db, 0);
}

}  // namespace drav
