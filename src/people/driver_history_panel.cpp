/*
 * Keeps one driver's memo list on screen and runs its add, edit and delete actions. showFor stores
 * the driver and starts a read through LoadDriverMemos; when the reader finishes, memosRead fills
 * the model and sets the buttons from the row count and the user's rights. The edit and add
 * handlers prepare the popup's fields together with editingNo_ and adding_, which the save handler
 * later uses to choose between insert and update. Save, delete and cancel end by hiding the popup
 * and calling LoadDriverMemos, so the grid is refilled from the database and not patched by hand.
 */
#include "people/driver_history_panel.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/tables/driver_tables.h"
#include "core/ui/prompt.h"
#include "people/popup_panels.h"
#include "registers/list_grid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

// db_ is a reference, so the connection has to outlive the panel. It is declared before jobs_ in
// the class and therefore bound first, which jobs_ needs because it is built from it. The lambda
// given to jobs_ emits done(), the same signal memosRead emits, so a listener can't tell a read
// from a write by the signal alone.
DriverHistoryPanel::DriverHistoryPanel(QWidget *parent, const DbConnection &db)
    : QFrame(parent), db_(db), jobs_(QStringLiteral("DriverMemos"), db_, this, [this] { emit done(); }) {
  setObjectName(QStringLiteral("pan_DrvHistory"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  reader_ = new ListReader(QStringLiteral("DriverMemos"), this);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);
  FlatSpeedButton2 = ui::panelTitle(this, QStringLiteral("기사 이력 보기"), "FlatSpeedButton2", root);
  lbl_MemoDriver = ui::label("lbl_MemoDriver", QString(), this, root);
  model_ = new ListModel(DriverMemoColumns(), this);
  DBAdvGrid7 = new ListGrid(this, QStringLiteral("검색된 데이터가 없습니다."), 18, QColor(0xB6, 0xCA, 0xEA));
  DBAdvGrid7->setObjectName(QStringLiteral("DBAdvGrid7"));
  DBAdvGrid7->setListModel(model_);
  DBAdvGrid7->setMinimumSize(600, 260);
  root->addWidget(DBAdvGrid7, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  XiButton_EDIT = ui::button("XiButton_EDIT", QStringLiteral("수정"), this, buttons);
  XiButton_Ins = ui::button("XiButton_Ins", QStringLiteral("추가"), this, buttons);
  XiButton_Del = ui::button("XiButton_Del", QStringLiteral("삭제"), this, buttons);
  root->addLayout(buttons);

  // MakePopupPanel fills both pointers: body receives the editor's layouts below, and close is
  // connected to the same handler as the cancel button.
  QVBoxLayout *body = nullptr;
  QPushButton *close = nullptr;
  pan_MemoEdit = MakePopupPanel("pan_MemoEdit", this, QStringLiteral("기사 이력 메모 수정/등록"), "btn_MemoEditClose",
                                body, close);
  auto *g = new QGridLayout;
  ed_MemoDate = ui::make<QLineEdit>("ed_MemoDate", pan_MemoEdit);
  ed_MemoTime = ui::make<QLineEdit>("ed_MemoTime", pan_MemoEdit);
  mm_Memo = ui::make<QPlainTextEdit>("mm_Memo", pan_MemoEdit);
  mm_Memo->setMinimumSize(420, 90);
  g->addWidget(new QLabel(QStringLiteral("입력일자"), pan_MemoEdit), 0, 0);
  g->addWidget(ed_MemoDate, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("입력시간"), pan_MemoEdit), 0, 2);
  g->addWidget(ed_MemoTime, 0, 3);
  g->addWidget(new QLabel(QStringLiteral("이력메모"), pan_MemoEdit), 1, 0, Qt::AlignTop);
  g->addWidget(mm_Memo, 1, 1, 1, 3);
  body->addLayout(g);
  auto *eb = new QHBoxLayout;
  eb->addStretch(1);
  XiButton_SAVE = ui::button("XiButton_SAVE", QStringLiteral("저장"), pan_MemoEdit, eb);
  XiButton_cancel = ui::button("XiButton_cancel", QStringLiteral("취소"), pan_MemoEdit, eb);
  body->addLayout(eb);

  // A row click calls the same handler as the edit button. The button is disabled for users
  // without the edit right, but the click still works and opens the memo with its fields locked.
  connect(reader_, &ListReader::finished, this, [this](bool ok) { memosRead(ok); });
  connect(DBAdvGrid7, &ListGrid::rowClicked, this, [this] { XiButton_EDITClick(); });
  connect(XiButton_EDIT, &QPushButton::clicked, this, &DriverHistoryPanel::XiButton_EDITClick);
  connect(XiButton_Ins, &QPushButton::clicked, this, &DriverHistoryPanel::XiButton_InsClick);
  connect(XiButton_Del, &QPushButton::clicked, this, &DriverHistoryPanel::XiButton_DelClick);
  connect(XiButton_SAVE, &QPushButton::clicked, this, &DriverHistoryPanel::XiButton_SAVEClick);
  connect(XiButton_cancel, &QPushButton::clicked, this, &DriverHistoryPanel::XiButton_cancelClick);
  connect(close, &QPushButton::clicked, this, &DriverHistoryPanel::XiButton_cancelClick);
  connect(FlatSpeedButton2, &QPushButton::clicked, this, [this] {
    hide();
    emit closed();
  });
  // An explicit hide keeps Qt from showing this child along with its parent; the panel waits for
  // showFor.
  hide();
}

DriverHistoryPanel::~DriverHistoryPanel() = default;

// Hides the popup first so that an editor left open for the previous driver doesn't stay up over
// the new one. The caption is the number, two spaces and the trimmed name.
void DriverHistoryPanel::showFor(const MemoDriver &driver, const QString &driverName) {
  driver_ = driver;
  pan_MemoEdit->hide();
  lbl_MemoDriver->setText(QString::number(driver.drvNo) + QStringLiteral("  ") + driverName.trimmed());
  ShowCentred(this, parentWidget());
  LoadDriverMemos();
}

// One read runs at a time: a call made while reader_ is busy starts nothing. The driver number
// goes into the statement when the read starts.
void DriverHistoryPanel::LoadDriverMemos() {
  if (!reader_->busy()) reader_->start(db_, DriverMemosStatement(driver_.drvNo));
}

void DriverHistoryPanel::memosRead(bool ok) {
  // A read that failed leaves the grid as it was.
  if (ok) model_->setRows(reader_->rows());
  // Counted from the model and not from the reader, so after a failed read the buttons still match
  // the rows left on screen.
  const bool any = model_->rowCount() > 0;
  const MemoRights rights = MemoRightsOf(App().CurUser.f_duty_cd.str());
  XiButton_Ins->setEnabled(true);
  XiButton_EDIT->setEnabled(any && rights.edit);
  XiButton_Del->setEnabled(any && rights.remove);
  // Enabling comes before the focus calls because Qt gives no focus to a disabled widget. With an
  // empty list the grid is disabled, and the add button takes the focus instead.
  DBAdvGrid7->setEnabled(any);
  if (any) {
    DBAdvGrid7->focusRow(0);
    DBAdvGrid7->setFocus();
  } else {
    XiButton_Ins->setFocus();
  }
  emit done();
}

// Records which kind of save will follow and shows the popup. Callers set editingNo_, the texts
// and the read-only flags beforehand.
void DriverHistoryPanel::openEditor(bool adding) {
  adding_ = adding;
  ShowCentred(pan_MemoEdit, this);
  mm_Memo->setFocus();
}

void DriverHistoryPanel::XiButton_EDITClick() {
  const int row = DBAdvGrid7->focusedRow();
  // The focused row may be missing or lie beyond the current rows, so it is checked before the
  // model is read.
  if (row < 0 || row >= model_->rowCount()) return;
  const ListRows &rows = model_->rows();
  editingNo_ = rows.value(row, QDrvMemo::f_no.name).toInt();
  ed_MemoDate->setText(rows.text(row, QDrvMemo::f_date.name));
  ed_MemoTime->setText(rows.text(row, QDrvMemo::f_time.name));
  mm_Memo->setPlainText(rows.text(row, QDrvMemo::f_memo.name));
  const bool system = rows.value(row, QDrvMemo::f_R_Only.name).toInt() == 1;
  // The right is checked again here because a row click gets past the disabled edit button. A memo
  // whose f_R_Only is 1 stays locked whatever the user's role.
  const bool editable = !system && MemoRightsOf(App().CurUser.f_duty_cd.str()).edit;
  for (QLineEdit *e : {ed_MemoDate, ed_MemoTime}) e->setReadOnly(!editable);
  mm_Memo->setReadOnly(!editable);
  XiButton_SAVE->setEnabled(editable);
  openEditor(false);
}

void DriverHistoryPanel::XiButton_InsClick() {
  // A memo needs a positive driver number and a company number of exactly four characters once
  // trimmed: "0012 " passes, "12" returns without opening the editor.
  if (driver_.drvNo <= 0 || driver_.comNo.trimmed().size() != 4) return;
  editingNo_ = 0;
  const QDateTime now = Clock::now();
  // Shown for information and locked. The save passes its own, later clock reading to
  // AddDriverMemo, not these two texts.
  ed_MemoDate->setText(now.date().toString(QStringLiteral("yyyy-MM-dd")));
  ed_MemoTime->setText(now.time().toString(QStringLiteral("hh:mm:ss")));
  for (QLineEdit *e : {ed_MemoDate, ed_MemoTime}) e->setReadOnly(true);
  mm_Memo->clear();
  mm_Memo->setReadOnly(false);
  XiButton_SAVE->setEnabled(true);
  openEditor(true);
}

// Copies the input into locals first, because the job runs on a worker while widgets and panel
// members belong to the GUI thread. The job's lambda captures just these copies, so opening
// another memo meanwhile can't change what is written.
void DriverHistoryPanel::XiButton_SAVEClick() {
  if (!XiButton_SAVE->isEnabled()) return;
  const QString memo = mm_Memo->toPlainText();
  const QString date = ed_MemoDate->text().trimmed(), time = ed_MemoTime->text().trimmed();
  const bool adding = adding_;
  const int no = editingNo_;
  const MemoDriver driver = driver_;
  const QString user = App().CurUser.f_user_nm;
  const QDateTime now = Clock::now();
  // Shared by both lambdas, since this function has returned by the time they run: the job writes
  // the result and the completion step reads it.
  auto ok = std::make_shared<bool>(false);
  // Blocks a second click from queueing the same memo again. The edit and add handlers set the
  // button's state anew when the editor next opens.
  XiButton_SAVE->setEnabled(false);
  jobs_.run(
      [=](DbConnection &db) {
        *ok = adding ? AddDriverMemo(db, driver, memo, user, now) : UpdateDriverMemo(db, no, date, time, memo);
      },
      [this, ok] {
        if (!*ok) ShowInfo(kMemoSaveFailed, QString(), this);
        pan_MemoEdit->hide();
        LoadDriverMemos();
      });
}

// Writes nothing; the typed text is dropped when the next edit or add refills the fields.
void DriverHistoryPanel::XiButton_cancelClick() {
  pan_MemoEdit->hide();
  LoadDriverMemos();
}

void DriverHistoryPanel::XiButton_DelClick() {
  const int row = DBAdvGrid7->focusedRow();
  if (row < 0 || row >= model_->rowCount() || !MemoRightsOf(App().CurUser.f_duty_cd.str()).remove) return;
  // The memo's number is taken now and captured by value, because a row index could point to a
  // different memo once the list has been reloaded.
  const int no = model_->rows().value(row, QDrvMemo::f_no.name).toInt();
  jobs_.run([no](DbConnection &db) { DeleteDriverMemo(db, no); },
            [this] {
              pan_MemoEdit->hide();
              LoadDriverMemos();
            });
}

}  // namespace drav
