/*
 * Moves one driver, or a company's drivers one by one, to a company picked in two linked lists.
 * showFor() resets the panel and reads the work groups; the first group is opened at once, which
 * reads its companies, and the focused company is the target. Both kinds of move ask first, then
 * run their database work through jobs_ and continue in its completion callback. moving_ stays set
 * from the answer to the last callback and blocks a second move, as well as closing by the cancel
 * button. finished() tells the host whether to search again.
 */
#include "people/driver_transfer_panel.h"

#include "core/db/tables/reference_tables.h"
#include "core/ui/prompt.h"
#include "people/logic/driver_search.h"
#include "people/popup_panels.h"
#include "registers/list_grid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

// db_ is a reference, so the connection must outlive the panel. It is declared before jobs_ in the
// class, which makes it bound by the time jobs_ is given it.
DriverTransferPanel::DriverTransferPanel(QWidget *parent, const DbConnection &db)
    : QFrame(parent), db_(db), jobs_(QStringLiteral("DriverTransfer"), db_, this, [this] { emit done(); }) {
  setObjectName(QStringLiteral("pan_DrvTransfer"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  groupReader_ = new ListReader(QStringLiteral("WorkGroups"), this);
  companyReader_ = new ListReader(QStringLiteral("GroupCompanies"), this);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);
  FlatSpeedButton4 = ui::panelTitle(this, QStringLiteral("기사 소속사 변경"), "FlatSpeedButton4", root);
  auto *lists = new QHBoxLayout;
  const QColor selection(0xB6, 0xCA, 0xEA);
  auto *left = new QVBoxLayout;
  ui::label("", QStringLiteral("Work Group"), this, left);
  groupModel_ = new ListModel(WorkGroupColumns(), this);
  DBAdvGrid8 = new ListGrid(this, QString(), 18, selection);
  DBAdvGrid8->setObjectName(QStringLiteral("DBAdvGrid8"));
  DBAdvGrid8->setListModel(groupModel_);
  DBAdvGrid8->setMinimumSize(270, 260);
  left->addWidget(DBAdvGrid8, 1);
  auto *right = new QVBoxLayout;
  ui::label("", QStringLiteral("새 소속사 선택"), this, right);
  companyModel_ = new ListModel(GroupCompanyColumns(), this);
  DBAdvGrid9 = new ListGrid(this, QString(), 18, selection);
  DBAdvGrid9->setObjectName(QStringLiteral("DBAdvGrid9"));
  DBAdvGrid9->setListModel(companyModel_);
  DBAdvGrid9->setMinimumSize(320, 260);
  right->addWidget(DBAdvGrid9, 1);
  lists->addLayout(left);
  lists->addLayout(right);
  root->addLayout(lists, 1);
  auto *bar = new QHBoxLayout;
  ui::label("", QStringLiteral("근무상태"), this, bar);
  cb_TransferState = ui::make<QComboBox>("cb_TransferState", this);
  cb_TransferState->addItems(
      {QStringLiteral("전체"), QStringLiteral("정상근무"), QStringLiteral("사고(휴직)"), QStringLiteral("퇴사")});
  bar->addWidget(cb_TransferState);
  XiButton15 = ui::button("XiButton15", QStringLiteral("전체기사변경"), this, bar);
  lbl_TransferCount = ui::label("lbl_TransferCount", QStringLiteral("0"), this, bar);
  lbl_TransferCount->setMinimumWidth(40);
  bar->addStretch(1);
  XiButton17 = ui::button("XiButton17", QStringLiteral("확인"), this, bar);
  XiButton13 = ui::button("XiButton13", QStringLiteral("취소"), this, bar);
  root->addLayout(bar);

  // A failed read leaves the rows as they are, which after showFor() means an empty, disabled
  // list. On success the first group is handled like a click, so the companies appear without the
  // user choosing a group.
  connect(groupReader_, &ListReader::finished, this, [this](bool ok) {
    if (ok) groupModel_->setRows(groupReader_->rows());
    DBAdvGrid8->setEnabled(groupModel_->rowCount() > 0);
    if (ok && groupModel_->rowCount() > 0) {
      DBAdvGrid8->focusRow(0);
      DBAdvGrid8ClickCell(0);
    }
    emit done();
  });
  connect(companyReader_, &ListReader::finished, this, [this](bool ok) {
    if (ok) companyModel_->setRows(companyReader_->rows());
    DBAdvGrid9->setEnabled(companyModel_->rowCount() > 0);
    if (companyModel_->rowCount() > 0) DBAdvGrid9->focusRow(0);
    // The target is taken from the focused row, so the buttons can be worked out only after the
    // rows and the focus are set. This also runs after a failed read.
    updateButtons();
    emit done();
  });
  connect(DBAdvGrid8, &ListGrid::rowClicked, this, &DriverTransferPanel::DBAdvGrid8ClickCell);
  connect(DBAdvGrid9, &ListGrid::rowClicked, this, [this] { updateButtons(); });
  // A double click is a shortcut for "확인" and obeys the same enabled state.
  connect(DBAdvGrid9, &QAbstractItemView::doubleClicked, this, [this] {
    if (XiButton17->isEnabled()) XiButton17Click();
  });
  connect(XiButton17, &QPushButton::clicked, this, &DriverTransferPanel::XiButton17Click);
  connect(XiButton15, &QPushButton::clicked, this, &DriverTransferPanel::XiButton15Click);
  connect(XiButton13, &QPushButton::clicked, this, &DriverTransferPanel::XiButton13Click);
  connect(FlatSpeedButton4, &QPushButton::clicked, this, &DriverTransferPanel::XiButton13Click);
  hide();
}

DriverTransferPanel::~DriverTransferPanel() = default;

// The source key must be known for a whole-company move, whatever the caller asks. Both lists are
// emptied before updateButtons(), so no company left from an earlier showing can serve as target
// while the new lists are read. The state filter starts on index 1, "정상근무".
void DriverTransferPanel::showFor(QWidget *host, const Driver &driver, const QString &sourceKey, bool wholeCompany) {
  driver_ = driver;
  sourceKey_ = sourceKey;
  wholeCompany_ = wholeCompany && !sourceKey.isEmpty();
  moved_ = 0;
  lbl_TransferCount->setText(QStringLiteral("0"));
  cb_TransferState->setCurrentIndex(1);
  groupModel_->setRows({});
  companyModel_->setRows({});
  ShowCentred(this, host);
  updateButtons();
  LoadWorkGroups();
}

void DriverTransferPanel::LoadWorkGroups() {
  if (!groupReader_->busy()) groupReader_->start(db_, WorkGroupsStatement(db_.dialect()));
}

void DriverTransferPanel::DBAdvGrid8ClickCell(int row) {
  if (row < 0 || row >= groupModel_->rowCount() || companyReader_->busy()) return;
  companyReader_->start(
      db_, GroupCompaniesStatement(groupModel_->rows().value(row, QWorkGroup::f_grp_no.name).toInt(), db_.dialect()));
}

TransferTarget DriverTransferPanel::chosenTarget() const {
  return TransferTargetOf(companyModel_->rows(), DBAdvGrid9->focusedRow());
}

// Must be called after each change of moving_, of the focused company or of the driver, since
// nothing here updates by itself. Moving one driver needs a driver number above 0; the default 0
// means none is chosen. The state filter belongs to the whole-company move alone.
void DriverTransferPanel::updateButtons() {
  const TransferTarget t = chosenTarget();
  // A company moved onto itself would never end (and changes nothing): the source is no target.
  const bool target = !moving_ && !t.comNo.isEmpty() && t.key() != sourceKey_;
  XiButton17->setEnabled(target && driver_.drvNo > 0);
  XiButton15->setEnabled(target && wholeCompany_);
  cb_TransferState->setEnabled(wholeCompany_ && !moving_);
}

// The method is public and can be reached without the button, so it repeats the conditions of
// updateButtons() before asking.
void DriverTransferPanel::XiButton17Click() {
  const TransferTarget t = chosenTarget();
  if (moving_ || t.comNo.isEmpty() || t.key() == sourceKey_ || driver_.drvNo <= 0) return;
  if (!AskYesCancel(TransferQuestion(driver_.name, t), QString(), this)) return;
  auto result = std::make_shared<WriteResult>();
  const int drvNo = driver_.drvNo;
  moving_ = true;
  updateButtons();
  // The job captures copies and the shared result but no member of the panel, so it does not
  // depend on driver_ staying unchanged. The callback reads the result after the job has filled
  // it.
  jobs_.run([=](DbConnection &db) { *result = TransferDriver(db, drvNo, kDriverDuty, t); },
            [this, result] {
              // Cleared before updateButtons(), which would otherwise keep the buttons disabled.
              // After a failure the panel stays open with its choice, so the user can try again.
              moving_ = false;
              if (!result->applied()) {
                ShowInfo(kTransferFailed, QString(), this);
                updateButtons();
                return;
              }
              hide();
              emit finished(true);
            });
}

void DriverTransferPanel::XiButton15Click() {
  const TransferTarget t = chosenTarget();
  if (moving_ || !wholeCompany_ || t.comNo.isEmpty() || t.key() == sourceKey_) return;
  // The count is reset before the question, so a cancelled question also leaves 0 on display.
  moved_ = 0;
  lbl_TransferCount->setText(QStringLiteral("0"));
  if (!AskYesCancel(WholeTransferQuestion(t), QString(), this)) return;
  // The combo box's order must match TransferState. The bounds keep the cast within 0 to 3: an
  // index of -1 becomes 0.
  const TransferState state = TransferState(qBound(0, cb_TransferState->currentIndex(), 3));
  // The key holds four characters of company number and then three of branch number: "0012003"
  // gives "0012" and "003".
  const QString comNo = sourceKey_.left(4), comsNo = sourceKey_.mid(4, 3);
  auto drivers = std::make_shared<QVector<int>>();
  auto read = std::make_shared<bool>(false);
  moving_ = true;
  updateButtons();
  // The driver numbers are read once, before the first move, so moving drivers out of the company
  // cannot shift the list being walked.
  jobs_.run([=](DbConnection &db) { *read = CompanyDriversToMove(db, comNo, comsNo, state, *drivers); },
            [this, drivers, read, t] {
              if (!*read) {
                moving_ = false;
                ShowInfo(kTransferFailed, QString(), this);
                updateButtons();
                return;
              }
              moveNext(drivers, 0, t);
            });
}

// Handles one driver per job and calls itself from the completion callback, which lets the counter
// advance between drivers. An empty list ends at once with the count 0. With three drivers and a
// failure on the second, moved_ is 1 and next jumps to 3, so the closing branch reports 1 and the
// third is not tried.
void DriverTransferPanel::moveNext(std::shared_ptr<QVector<int>> drivers, int next, TransferTarget target) {
  if (next >= drivers->size()) {
    moving_ = false;
    ShowInfo(QString::number(moved_) + kTransferDoneSuffix, QString(), this);
    hide();
    emit finished(true);
    return;
  }
  auto result = std::make_shared<WriteResult>();
  const int drvNo = drivers->at(next);
  jobs_.run([=](DbConnection &db) { *result = TransferDriver(db, drvNo, kDriverDuty, target); },
            [this, drivers, next, target, result] {
              if (!result->applied()) {
                // The driver stays where he was; the loop ends with the count of those moved.
                ShowInfo(kTransferFailed, QString(), this);
                moveNext(drivers, int(drivers->size()), target);
                return;
              }
              lbl_TransferCount->setText(QString::number(++moved_));
              moveNext(drivers, next + 1, target);
            });
}

// Ignored during a move, so the panel stays up until the callbacks have finished and reported
// their result.
void DriverTransferPanel::XiButton13Click() {
  if (moving_) return;
  groupModel_->setRows({});
  companyModel_->setRows({});
  hide();
  emit finished(false);
}

}  // namespace drav
