/*
 * Lists the drivers barred from dispatch and lets the user add or release a bar. A search goes
 * from the filter row through `reader_` to `listRead`, which fills the model behind the grid.
 * Writes and the driver ID lookup run through `jobs_`: the first lambda works on the database and
 * leaves its result in a shared pointer, the second brings it to the widgets. Adding a bar needs a
 * driver picked in the search frame, which writes straight into the entry panel's fields. What may
 * be added or released depends on the company scope that the context supplies.
 */
#include "people/deny_tab.h"

#include "core/app_context.h"
#include "core/db/tables/driver_tables.h"
#include "core/lookups/driver_lookups.h"
#include "core/openers/driver_control.h"
#include "core/ui/prompt.h"
#include "people/logic/driver_restrictions.h"
#include "people/popup_panels.h"
#include "registers/list_grid.h"
#include "shell/drivers/driver_frames.h"
#include "ui/grid_export.h"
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

namespace drav {

// `jobs_` reads the connection from `context_`, because the parameter has been moved from by then.
// `context_` therefore has to be declared before `jobs_` in the class, and its `db` must not be
// null.
DenyTab::DenyTab(QWidget *parent, Context context)
    : QWidget(parent),
      context_(std::move(context)),
      jobs_(QStringLiteral("DenyTab"), *context_.db, this, [this] { emit done(); }) {
  reader_ = new ListReader(QStringLiteral("DenyList"), this);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  auto *bar = new QHBoxLayout;
  ui::label("", QStringLiteral("기사번호/성명"), this, bar);
  cb_DenyField = ui::make<QComboBox>("cb_DenyField", this);
  // The order of the entries matters: the search casts the chosen index directly to `DenyField`.
  cb_DenyField->addItems(
      {QStringLiteral("기사번호"), QStringLiteral("기사명"), QStringLiteral("소속사"), QStringLiteral("등록사")});
  bar->addWidget(cb_DenyField);
  FlatEdit4 = ui::make<QLineEdit>("FlatEdit4", this);
  FlatEdit4->setPlaceholderText(QStringLiteral("PDA 번호로도 검색이 가능합니다."));
  FlatEdit4->setToolTip(FlatEdit4->placeholderText());
  FlatEdit4->setMinimumWidth(200);
  bar->addWidget(FlatEdit4);
  cb_DenyLimit = ui::make<QComboBox>("cb_DenyLimit", this);
  // These entries run parallel to `kLimits` in `XiButton7Click`; change both together.
  cb_DenyLimit->addItems({QStringLiteral("100명 제한"), QStringLiteral("300명 제한"), QStringLiteral("500명 제한")});
  bar->addWidget(cb_DenyLimit);
  XiButton7 = ui::button("XiButton7", QStringLiteral("검색"), this, bar);
  lbl_DenyCount = ui::label("lbl_DenyCount", QStringLiteral("0"), this, bar);
  lbl_DenyCount->setMinimumWidth(60);
  lbl_DenyCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  XiButton8 = ui::button("XiButton8", QStringLiteral("엑셀"), this, bar);
  bar->addStretch(1);
  root->addLayout(bar);

  model_ = new ListModel(DenyListColumns(), this);
  DBAdvGrid4 = new ListGrid(this, QStringLiteral("검색된 데이터가 없습니다."), 18, QColor(0xB6, 0xCA, 0xEA));
  DBAdvGrid4->setObjectName(QStringLiteral("DBAdvGrid4"));
  DBAdvGrid4->setListModel(model_);
  root->addWidget(DBAdvGrid4, 1);
  auto *bottom = new QHBoxLayout;
  mm_DenyReason = ui::make<QPlainTextEdit>("mm_DenyReason", this);
  mm_DenyReason->setReadOnly(true);
  mm_DenyReason->setMaximumHeight(60);
  bottom->addWidget(mm_DenyReason, 1);
  FlatButton14 = ui::button("FlatButton14", QStringLiteral("배차제한 등록"), this, bottom);
  XiButton9 = ui::button("XiButton9", QStringLiteral("배차제한 해제"), this, bottom);
  // Release stays off until a click on a row shows that the current scope may release it.
  XiButton9->setEnabled(false);
  root->addLayout(bottom);

  // "배차제한기사 등록".
  QVBoxLayout *body = nullptr;
  QPushButton *close = nullptr;
  FlatPanel218 =
      MakePopupPanel("FlatPanel218", this, QStringLiteral("배차제한기사 등록"), "btn_DenyPanelClose", body, close);
  auto *grid = new QGridLayout;
  const auto edit = [&](const char *name, bool readOnly) {
    auto *e = ui::make<QLineEdit>(name, FlatPanel218);
    e->setReadOnly(readOnly);
    return e;
  };
  ed_DenyCompany = edit("ed_DenyCompany", true);
  Edit2 = edit("Edit2", false);
  ed_DenyDrvName = edit("ed_DenyDrvName", true);
  ed_DenyDrvCom = edit("ed_DenyDrvCom", false);
  // This hidden field holds the driver number that is saved, while `Edit2` shows the ID that
  // belongs to it.
  ed_DenyDrvNo = edit("ed_DenyDrvNo", false);
  ed_DenyDrvNo->hide();
  ed_DenyReason = edit("ed_DenyReason", false);
  ed_DenyReason->setMinimumWidth(320);
  grid->addWidget(new QLabel(QStringLiteral("등록사"), FlatPanel218), 0, 0);
  grid->addWidget(ed_DenyCompany, 0, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("기사번호"), FlatPanel218), 1, 0);
  grid->addWidget(Edit2, 1, 1);
  grid->addWidget(ed_DenyDrvName, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("소속사"), FlatPanel218), 2, 0);
  grid->addWidget(ed_DenyDrvCom, 2, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("제한사유"), FlatPanel218), 3, 0);
  grid->addWidget(ed_DenyReason, 3, 1, 1, 2);
  body->addLayout(grid);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  XiButton21 = ui::button("XiButton21", QStringLiteral("저장"), FlatPanel218, buttons);
  XiButton22 = ui::button("XiButton22", QStringLiteral("취소"), FlatPanel218, buttons);
  body->addLayout(buttons);
  for (QLineEdit *e : {Edit2, ed_DenyDrvCom, ed_DenyDrvNo}) e->installEventFilter(this);
  FlatEdit4->installEventFilter(this);

  connect(XiButton7, &QPushButton::clicked, this, &DenyTab::XiButton7Click);
  connect(reader_, &ListReader::finished, this, [this](bool ok) { listRead(ok); });
  connect(DBAdvGrid4, &ListGrid::rowClicked, this, &DenyTab::DBAdvGrid4ClickCell);
  // A double click does not depend on whether the release button is enabled, so `releaseRow`
  // checks the right itself.
  connect(DBAdvGrid4, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) { releaseRow(i.row()); });
  connect(XiButton9, &QPushButton::clicked, this, [this] {
    FlatPanel218->hide();
    releaseRow(DBAdvGrid4->focusedRow());
  });
  connect(FlatButton14, &QPushButton::clicked, this, &DenyTab::FlatButton14Click);
  connect(XiButton21, &QPushButton::clicked, this, &DenyTab::XiButton21Click);
  connect(XiButton22, &QPushButton::clicked, this, &DenyTab::XiButton22Click);
  connect(close, &QPushButton::clicked, this, &DenyTab::XiButton22Click);
  connect(XiButton8, &QPushButton::clicked, this, &DenyTab::XiButton8Click);
  // A pick writes the driver's number; "기사번호" shows his ID, read for that number.
  connect(ed_DenyDrvNo, &QLineEdit::textChanged, this, [this](const QString &text) {
    bool number = false;
    const int drvNo = text.trimmed().toInt(&number);
    // Clearing the fields for a new entry also lands here; empty text is no number, so no lookup
    // starts.
    if (!number || drvNo <= 0) return;
    // The handler returns before the lookup ends, so both lambdas share ownership of the result.
    auto id = std::make_shared<QString>();
    jobs_.run([drvNo, id](DbConnection &db) { *id = DriverIdOf(db, drvNo); },
              [this, drvNo, id] {
                // The field may have changed during the read: if 120 is picked and then 135, the
                // late answer for 120 no longer matches and is dropped.
                if (ed_DenyDrvNo->text().trimmed().toInt() == drvNo) Edit2->setText(*id);
              });
  });
}

DenyTab::~DenyTab() = default;

void DenyTab::hidePopups() {
  // The search frame does not exist until a driver field is first entered.
  if (search_) search_->panel()->hide();
  FlatPanel218->hide();
}

void DenyTab::XiButton7Click() {
  // Enter in the search box gets here even while the button is disabled, so a running read has to
  // be tested for as well.
  if (reader_->busy()) return;
  XiButton7->setEnabled(false);
  hidePopups();
  DenyListRequest r;
  r.field = DenyField(cb_DenyField->currentIndex());
  r.text = FlatEdit4->text();
  static const int kLimits[] = {100, 300, 500};
  // The clamp keeps the index inside the table: no selection (-1) gives 100 rows, index 2 gives
  // 500.
  r.limit = kLimits[qBound(0, cb_DenyLimit->currentIndex(), 2)];
  reader_->start(*context_.db, DenyListStatement(r, context_.db->dialect()));
}

// A failed read is shown as an empty list, and the search button comes back either way. The reason
// box starts with the first row's reason without a click.
void DenyTab::listRead(bool ok) {
  model_->setRows(ok ? reader_->rows() : ListRows());
  lbl_DenyCount->setText(ThousandsText(model_->rowCount()));
  mm_DenyReason->setPlainText(model_->rowCount() > 0 ? model_->rows().text(0, QDenyDrv::f_txt.name) : QString());
  if (model_->rowCount() > 0) DBAdvGrid4->focusRow(0);
  // Row 0 has the focus now, but release still waits for a click that checks the row's company and
  // branch.
  XiButton9->setEnabled(false);
  XiButton7->setEnabled(true);
  emit done();
}

void DenyTab::DBAdvGrid4ClickCell(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  const ListRows &rows = model_->rows();
  mm_DenyReason->setPlainText(rows.text(row, QDenyDrv::f_txt.name));
  XiButton9->setEnabled(MayReleaseDeny(context_.scope(), rows.text(row, QDenyDrv::f_com_no.name),
                                       rows.text(row, QDenyDrv::f_coms_no.name)));
}

// The row's keys are copied out before the question and the job, so neither depends on the list
// staying as it is. The right is checked before the user is asked.
void DenyTab::releaseRow(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  const ListRows &rows = model_->rows();
  const QString comNo = rows.text(row, QDenyDrv::f_com_no.name).trimmed();
  const QString comsNo = rows.text(row, QDenyDrv::f_coms_no.name).trimmed();
  const int drvNo = rows.value(row, QDenyDrv::f_drv_no.name).toInt();
  const CompanyScope scope = context_.scope();
  if (!MayReleaseDeny(scope, comNo, comsNo)) {
    ShowInfo(kDenyReleaseRefused, QString(), this);
    return;
  }
  if (!AskYesCancel(kDenyReleaseAsk, QString(), this)) return;
  auto error = std::make_shared<QString>();
  auto ok = std::make_shared<bool>(false);
  jobs_.run([=](DbConnection &db) { *ok = ReleaseDeny(db, scope, comNo, comsNo, drvNo, error.get()); },
            [this, ok, error] {
              // The database's own words, as the window's error box shows them.
              if (!*ok) ShowError(*error, QString(), this);
              // The list is read again after a failure too, so it shows what the database holds.
              XiButton7Click();
            });
}

// The all-companies entry is refused with a message; having no viewed company just ends the call.
void DenyTab::FlatButton14Click() {
  const CompanyScope scope = context_.scope();
  if (scope.allSelected()) {
    ShowInfo(kDenyNoCompany, QString(), this);
    return;
  }
  const TCom_Info *c = scope.viewed();
  if (!c) return;
  XiButton21->setEnabled(false);
  // The company is copied when the panel opens, and saving uses these copies, so a later change of
  // scope does not redirect the entry.
  grpNo_ = c->f_grp_no;
  comNo_ = c->f_com_no.str();
  comsNo_ = c->f_coms_no.str();
  comLabel_ = c->ComLabel;
  ed_DenyCompany->setText(comLabel_);
  for (QLineEdit *e : {Edit2, ed_DenyDrvName, ed_DenyDrvCom, ed_DenyDrvNo, ed_DenyReason}) e->clear();
  ShowCentred(FlatPanel218, this);
}

// The frame is created on first use and then kept, its panel moved under this tab. The save button
// is handed over along with the fields, as `targets.ok`.
void DenyTab::openDriverSearch() {
  if (!search_) {
    search_ = CreateDriverSearchFrame(this);
    if (!search_) return;
    search_->panel()->setParent(this);
  }
  DriverSearchTargets targets;
  targets.drvNo = ed_DenyDrvNo;
  targets.drvName = ed_DenyDrvName;
  targets.comName = ed_DenyDrvCom;
  targets.ok = XiButton21;
  search_->setTargets(targets);
  ShowCentred(search_->panel(), this);
  search_->focusSearch();
}

// Focus events are passed on after the search opens, so the field still handles them; Enter in the
// search box is consumed.
bool DenyTab::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusIn && (watched == Edit2 || watched == ed_DenyDrvCom || watched == ed_DenyDrvNo) &&
      FlatPanel218->isVisible()) {
    openDriverSearch();
  } else if (watched == FlatEdit4 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      XiButton7Click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void DenyTab::XiButton21Click() {
  bool number = false;
  const int drvNo = ed_DenyDrvNo->text().trimmed().toInt(&number);
  // Missing or non-numeric input and numbers up to 99 end here without a message: 99 stops, 100
  // goes on.
  if (!number || drvNo <= 99) return;
  const QString reason = ed_DenyReason->text().trimmed();
  auto ok = std::make_shared<bool>(false);
  // Local copies let the job capture plain values instead of reaching through `this` while it
  // runs.
  const int grp = grpNo_;
  const QString com = comNo_, coms = comsNo_, label = comLabel_;
  // Off while the job runs, so a second click cannot queue the same entry twice.
  XiButton21->setEnabled(false);
  jobs_.run([=](DbConnection &db) { *ok = AddDeniedDriver(db, drvNo, grp, com, coms, label, reason); },
            [this, ok] {
              XiButton21->setEnabled(true);
              // After a failure the panel stays open with its text, ready for another try.
              if (*ok) hidePopups();
            });
}

void DenyTab::XiButton22Click() { hidePopups(); }

void DenyTab::XiButton8Click() { ExportAdvGridXls(DBAdvGrid4, QStringLiteral("배차제한기사목록")); }

}  // namespace drav
