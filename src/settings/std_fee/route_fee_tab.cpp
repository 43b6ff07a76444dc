/*
 * Runs one fee tab in either of two kinds, standard fees or consignment fees, with a shared edit
 * panel above a list read by ListReader. A picked area or a clicked row fills the fields together
 * with fromArea_ and toArea_; searching builds a statement from them, and saving or deleting hands
 * a job to the writer. Three flags steer this: editing_ says whether the fields are open,
 * inserting_ whether they hold a new fee, and chosen_ whether original_ holds the clicked row. A
 * search while the fields are closed only opens them empty, so code that saves must search before
 * closing them.
 */
#include "settings/std_fee/route_fee_tab.h"

#include "core/db/connection.h"
#include "core/db/list_query.h"
#include "core/ui/prompt.h"
#include "settings/std_fee/fee_area_picker.h"
#include "ui/db_wait.h"
#include "ui/grid_export.h"
#include "ui/pick_list.h"
#include "ui/widget_build.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace drav {

namespace {

QString amountText(const ListRowView &r) { return ThousandsText(r.value(QStringLiteral("f_amt")).toLongLong()); }

// Both kinds share the first three columns; the group and vehicle code columns belong to standard
// fees only.
QVector<ListColumn> listColumns(RouteFeeTab::Kind kind) {
  QVector<ListColumn> c = {
      {.field = QStringLiteral("f_add_from_2"), .caption = QStringLiteral("출발지 동"), .width = 110},
      {.field = QStringLiteral("f_add_to_2"), .caption = QStringLiteral("도착지 동"), .width = 110},
      {.field = QStringLiteral("f_amt"),
       .caption = QStringLiteral("요금"),
       .width = 80,
       .align = Qt::AlignRight | Qt::AlignVCenter,
       .display = amountText}};
  if (kind == RouteFeeTab::Kind::Standard) {
    c.append({.field = QStringLiteral("f_group_code"), .caption = QStringLiteral("고객그룹"), .width = 90});
    c.append({.field = QStringLiteral("f_car_cd"), .caption = QStringLiteral("차량코드"), .width = 60});
  }
  return c;
}

QVector<ListColumn> groupColumns() {
  return {{.field = QStringLiteral("f_group_nm"), .caption = QStringLiteral("그룹명(ID)"), .width = 110},
          {.field = QStringLiteral("f_group_code"), .caption = QStringLiteral("그룹코드"), .width = 70},
          {.field = QStringLiteral("f_mst_nm"), .caption = QStringLiteral("관리자"), .width = 60},
          {.field = QStringLiteral("f_group_txt"), .caption = QStringLiteral("그룹설명"), .width = 90},
          {.field = QStringLiteral("f_users"),
           .caption = QStringLiteral("사용자"),
           .width = 50,
           .align = Qt::AlignRight | Qt::AlignVCenter},
          {.field = QStringLiteral("f_payment_nm"), .caption = QStringLiteral("결제"), .width = 60}};
}

}  // namespace

// The connections, the writer and the picker are held from outside and must outlive the tab.
// group_, car_, delete_ and the whole group panel are created for the standard kind only, so code
// shared by both kinds has to test these pointers before use.
RouteFeeTab::RouteFeeTab(QWidget *parent, Kind kind, const FeeCompany &company, const DbConnection &db,
                         const DbConnection &groupsDb, DbWorker &writer, FeeAreaPicker *picker)
    : QWidget(parent), kind_(kind), company_(company), db_(db), groupsDb_(groupsDb), writer_(writer), picker_(picker) {
  const bool standard = kind == Kind::Standard;
  setObjectName(standard ? QStringLiteral("TabSheet2") : QStringLiteral("TabSheet4"));
  reader_ = new ListReader(standard ? QStringLiteral("StdFeeList") : QStringLiteral("ConsignmentList"), this);
  model_ = new ListModel(listColumns(kind), this);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);

  editPanel_ = ui::make<QWidget>("pan_Edit", this);
  auto *grid = new QGridLayout(editPanel_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(ui::label("Label1", QStringLiteral("출발지"), editPanel_), 0, 0);
  from_ = ui::make<QLineEdit>("ed_From", editPanel_);
  grid->addWidget(from_, 0, 1);
  grid->addWidget(ui::label("Label2", QStringLiteral("도착지"), editPanel_), 0, 2);
  to_ = ui::make<QLineEdit>("ed_To", editPanel_);
  grid->addWidget(to_, 0, 3);
  grid->addWidget(ui::label("Label3", QStringLiteral("요금"), editPanel_), 1, 0);
  amount_ = ui::make<QLineEdit>("ed_Amount", editPanel_);
  amount_->setAlignment(Qt::AlignRight);
  // Twelve characters, commas included, keep the amount well within the range of the 64-bit
  // conversion in editRow().
  amount_->setMaxLength(12);
  amount_->installEventFilter(this);
  grid->addWidget(amount_, 1, 1);
  if (standard) {
    grid->addWidget(ui::label("Label4", QStringLiteral("고객그룹코드"), editPanel_), 1, 2);
    group_ = ui::make<QLineEdit>("ed_GroupCode", editPanel_);
    group_->setReadOnly(true);
    group_->installEventFilter(this);
    grid->addWidget(group_, 1, 3);
    grid->addWidget(ui::label("Label5", QStringLiteral("차종"), editPanel_), 2, 0);
    car_ = ui::make<QComboBox>("cmb_Car", editPanel_);
    car_->addItems(FeeVehicleChoices());
    grid->addWidget(car_, 2, 1);
  }
  editPanel_->installEventFilter(this);
  root->addWidget(editPanel_);

  auto *buttons = new QHBoxLayout;
  save_ = ui::button("btn_Save", QStringLiteral("저장"), this, buttons);
  search_ = ui::button("btn_Search", QStringLiteral("검색"), this, buttons);
  excel_ = ui::button("btn_Excel", QStringLiteral("EXCEL"), this, buttons);
  add_ = ui::button("btn_Add", QStringLiteral("추가"), this, buttons);
  if (standard) {
    delete_ = ui::button("btn_Delete", QStringLiteral("삭제"), this, buttons);
    delete_->setEnabled(false);
  }
  count_ = ui::label("lbl_Count", FeeCountText(0), this, buttons);
  count_->setMinimumWidth(70);
  root->addLayout(buttons);

  list_ = ui::make<QTableView>("grd_List", this);
  ui::pickList(list_, model_);
  for (int c = 0; c < model_->columns().size(); ++c) list_->setColumnWidth(c, model_->columns()[c].width);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  root->addWidget(list_, 1);

  if (standard) {
    groupReader_ = new ListReader(QStringLiteral("FeeGroupList"), this);
    groups_ = new ListModel(groupColumns(), this);
    // The panel is a child of the tab but is put in no layout, so it can lie over the other
    // widgets; openGroups() places it.
    groupPanel_ = ui::make<QFrame>("pan_Group", this);
    groupPanel_->setFrameShape(QFrame::Box);
    groupPanel_->setAutoFillBackground(true);
    auto *gl = new QVBoxLayout(groupPanel_);
    gl->setContentsMargins(4, 4, 4, 4);
    ui::label("lbl_GroupTitle", QStringLiteral("고객그룹목록"), groupPanel_, gl);
    auto *bar = new QHBoxLayout;
    groupText_ = ui::make<QLineEdit>("ed_GroupText", groupPanel_);
    bar->addWidget(groupText_, 1);
    QPushButton *find = ui::button("btn_GroupFind", QStringLiteral(" 찾기"), groupPanel_, bar);
    QPushButton *cancel = ui::button("btn_GroupCancel", QStringLiteral(" 취소"), groupPanel_, bar);
    QPushButton *close = ui::button("btn_GroupClose", QStringLiteral("닫기"), groupPanel_, bar);
    gl->addLayout(bar);
    groupList_ = ui::make<QTableView>("grd_Group", groupPanel_);
    ui::pickList(groupList_, groups_);
    for (int c = 0; c < groups_->columns().size(); ++c) groupList_->setColumnWidth(c, groups_->columns()[c].width);
    groupList_->installEventFilter(this);
    gl->addWidget(groupList_, 1);
    groupPanel_->hide();
    connect(find, &QPushButton::clicked, this, &RouteFeeTab::searchGroups);
    connect(groupText_, &QLineEdit::returnPressed, this, &RouteFeeTab::searchGroups);
    // Cancel also removes the group already entered, while the close button beside it leaves the
    // field as it was.
    connect(cancel, &QPushButton::clicked, this, [this] {
      group_->clear();
      groupPanel_->hide();
    });
    connect(close, &QPushButton::clicked, groupPanel_, &QWidget::hide);
    connect(groupList_, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { pickGroup(i.row()); });
    // With nothing found the list is disabled and the cursor goes back to the search text for
    // another try; otherwise the first row is selected, ready to be picked.
    connect(groupReader_, &ListReader::finished, this, [this](bool ok, const QString &) {
      groups_->setRows(ok ? groupReader_->rows() : ListRows());
      groupList_->setEnabled(groups_->rowCount() > 0);
      if (groups_->rowCount() == 0)
        groupText_->setFocus();
      else
        groupList_->selectRow(0);
      emit groupsSearched();
    });
    InstallFeeFieldKeys(group_, {}, {});
  }

  // The whole FeeArea is kept, not just its code, because editRow() stores it in the fee row. A
  // double click on the field drops it along with the text.
  InstallFeeFieldKeys(
      from_,
      [this] {
        picker_->open(from_, [this](const FeeArea &a) {
          fromArea_ = a;
          from_->setText(a.dong);
          to_->setFocus();
        });
      },
      [this] { fromArea_ = {}; });
  InstallFeeFieldKeys(
      to_,
      [this] {
        picker_->open(to_, [this](const FeeArea &a) {
          toArea_ = a;
          to_->setText(a.dong);
          amount_->setFocus();
        });
      },
      [this] { toArea_ = {}; });
  connect(save_, &QPushButton::clicked, this, &RouteFeeTab::save);
  connect(search_, &QPushButton::clicked, this, &RouteFeeTab::search);
  connect(excel_, &QPushButton::clicked, this, &RouteFeeTab::exportList);
  connect(add_, &QPushButton::clicked, this, &RouteFeeTab::add);
  if (delete_) connect(delete_, &QPushButton::clicked, this, &RouteFeeTab::deleteAll);
  connect(list_, &QTableView::clicked, this, [this](const QModelIndex &i) { clickRow(i.row()); });
  // exec() returns null when the menu is dismissed, which differs from `del`, so nothing is
  // deleted then. The deletion acts on the list's current row.
  connect(list_, &QTableView::customContextMenuRequested, this, [this](const QPoint &at) {
    if (model_->rowCount() == 0) return;
    QMenu menu(this);
    QAction *del = menu.addAction(QStringLiteral("삭제"));
    if (menu.exec(list_->viewport()->mapToGlobal(at)) == del) deleteFocusedRow();
  });
  connect(reader_, &ListReader::finished, this, [this](bool ok, const QString &) { listRead(ok); });
  connect(reader_, &ListReader::busyChanged, this, [this](bool busy) { search_->setEnabled(!busy); });
}

bool RouteFeeTab::busy() const { return reader_->busy() || (groupReader_ && groupReader_->busy()); }
int RouteFeeTab::rowCount() const { return model_->rowCount(); }

// Opens or closes the edit fields; the null test skips the two that a consignment tab does not
// have. Callers set inserting_ first, because the state of the add button below depends on it.
void RouteFeeTab::setEditing(bool on) {
  editing_ = on;
  for (QWidget *w : {static_cast<QWidget *>(from_), static_cast<QWidget *>(to_), static_cast<QWidget *>(amount_),
                     static_cast<QWidget *>(group_), static_cast<QWidget *>(car_)})
    if (w) w->setEnabled(on);
  // The add button is off only while a new fee is already being entered; with a chosen row or
  // closed fields it stays available.
  add_->setEnabled(!(on && inserting_));
}

// Returns the tab to an empty list and an open, blank entry, without starting a read.
void RouteFeeTab::reset() {
  model_->setRows(ListRows());
  count_->setText(FeeCountText(0));
  if (delete_) delete_->setEnabled(false);
  chosen_ = false;
  add();
}

// Starts a new fee: forgetting the chosen row makes the next save pass no original, and the areas
// are emptied with their texts so that no old code remains behind a blank field.
void RouteFeeTab::add() {
  chosen_ = false;
  inserting_ = true;
  fromArea_ = {};
  toArea_ = {};
  from_->clear();
  to_->clear();
  amount_->clear();
  if (group_) group_->clear();
  if (car_) car_->setCurrentIndex(0);
  setEditing(true);
  from_->setFocus();
}

// Gathers the search terms from the fields; group and vehicle are left at their defaults in a
// consignment tab.
StdFeeFilter RouteFeeTab::filter() const {
  StdFeeFilter f;
  f.company = company_;
  // A text too short to search by counts as no origin, even if fromArea_ still holds an earlier
  // pick.
  f.fromCode = FeeSearchTextLongEnough(from_->text().trimmed()) ? fromArea_.code : QString();
  f.toCode = toArea_.code;
  if (group_) f.groupCode = group_->text().trimmed();
  if (car_) f.vehicleChoice = car_->currentIndex();
  return f;
}

// While the fields are closed, as after a save, this opens a blank entry and reads nothing; the
// next call does the search.
void RouteFeeTab::search() {
  if (!editing_) {
    add();
    return;
  }
  if (reader_->busy()) return;
  const bool origin = FeeSearchTextLongEnough(from_->text().trimmed());
  if (kind_ == Kind::Standard) {
    // Standard fees can be listed by origin or by customer group, so one of the two is enough;
    // consignment fees need the origin.
    if (!origin && group_->text().trimmed().isEmpty()) return;
    // Kept for deleteAll(), which must work on the terms of the listed rows even if the fields are
    // changed afterwards.
    lastFilter_ = filter();
    reader_->start(db_, StdFeeListStatement(lastFilter_, db_.dialect()));
  } else {
    if (!origin) return;
    lastFilter_ = filter();
    reader_->start(db_, ConsignmentListStatement({company_, fromArea_.code, toArea_.code}, db_.dialect()));
  }
}

// Ends each list read. A failed one is shown as zero rows, which also disables the list and the
// delete button.
void RouteFeeTab::listRead(bool ok) {
  model_->setRows(ok ? reader_->rows() : ListRows());
  const int rows = model_->rowCount();
  count_->setText(FeeCountText(rows));
  list_->setEnabled(rows > 0);
  if (delete_) delete_->setEnabled(rows > 0);
  emit searched();
}

// Loads a listed fee for changing. original_ keeps the row as it was read, so that save() can pass
// it along with the edited values. The flags are set before setEditing() so that the add button
// becomes available.
void RouteFeeTab::clickRow(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  original_ = StdFeeRowOf(model_->rows(), row);
  fromArea_ = original_.from;
  toArea_ = original_.to;
  from_->setText(fromArea_.dong);
  to_->setText(toArea_.dong);
  // Plain digits without grouping, unlike the list: an amount shown as 12,000 is edited as 12000.
  amount_->setText(QString::number(original_.amount));
  if (group_) group_->setText(original_.groupCode);
  if (car_) car_->setCurrentIndex(FeeVehicleChoiceOf(original_.carCode));
  chosen_ = true;
  inserting_ = false;
  setEditing(true);
  amount_->setFocus();
  amount_->selectAll();
}

// Builds the row to save from the fields. An area whose text was deleted by hand is left out
// although its member still holds the pick. The amount loses its commas, so "12,000" gives 12000,
// and an empty field gives 0.
StdFeeRow RouteFeeTab::editRow() const {
  StdFeeRow r;
  r.company = company_;
  r.from = fromArea_;
  r.to = toArea_;
  if (from_->text().trimmed().isEmpty()) r.from = {};
  if (to_->text().trimmed().isEmpty()) r.to = {};
  r.amount = QString(amount_->text()).remove(QLatin1Char(',')).trimmed().toLongLong();
  if (group_) r.groupCode = group_->text().trimmed();
  // The tab has no field for this value, so it is carried over from the clicked row; without this
  // line a change would save it empty.
  if (chosen_) r.etc = original_.etc;
  return r;
}

void RouteFeeTab::save() {
  // Has to come before chosen_ is cleared, because editRow() takes `etc` from original_ only while
  // chosen_ is set.
  const StdFeeRow row = editRow();
  const bool chosen = chosen_;
  chosen_ = false;
  const StdFeeRow original = original_;
  const int choice = car_ ? car_->currentIndex() : 0;
  const bool standard = kind_ == Kind::Standard;
  // The job captures copies of the locals, so it reads no widget or member of the tab. `was` is
  // null for a new fee; for a clicked row it is the fee as listed, for example with amount 10000
  // while `row` has the typed 12000.
  const auto o = WaitForDbResult<FeeSaveOutcome>(this, writer_, db_, [=](DbConnection &c) {
    const StdFeeRow *was = chosen ? &original : nullptr;
    return standard ? SaveStdFee(c, row, choice, was) : SaveConsignmentFee(c, row, was);
  });
  if (o) afterSave(*o);
}

// Shows the outcome, then decides whether the fields stay open. After a missing entry or a failure
// they do, with the input kept for another attempt.
void RouteFeeTab::afterSave(const FeeSaveOutcome &o) {
  ShowInfo(o.text(), {}, this);
  switch (o.result) {
    case FeeSave::Missing:
    case FeeSave::Failed: return;
    case FeeSave::AlreadyStored:
      // Replaces the typed amount with the stored one, so the field agrees with the fee that
      // already exists.
      amount_->setText(QString::number(o.storedAmount));
      search();
      inserting_ = false;
      setEditing(false);
      return;
    case FeeSave::Saved:
    case FeeSave::Cancelled:
      // search() has to run before setEditing(false): with editing_ off it would call add() and
      // blank the fields instead of reading the list. A cancelled save changed nothing, so it
      // needs no read.
      if (o.result == FeeSave::Saved) search();
      inserting_ = false;
      setEditing(false);
      add_->setFocus();
      return;
  }
}

// Deletes by the filter of the last search rather than row by row, after a question that names the
// number of listed rows.
void RouteFeeTab::deleteAll() {
  if (model_->rowCount() == 0) {
    ShowInfo(kFeeNothingToDeleteText, {}, this);
    return;
  }
  if (!AskYesCancel(FeeDeleteAllQuestion(model_->rowCount()), {}, this)) return;
  // A local copy for the job, so that it does not depend on the member, which the next search
  // overwrites.
  const StdFeeFilter f = lastFilter_;
  if (!WaitForDbResult<WriteResult>(this, writer_, db_, [f](DbConnection &c) { return DeleteStdFees(c, f); })) return;
  search();
}

void RouteFeeTab::deleteFocusedRow() {
  const int row = list_->currentIndex().row();
  if (row < 0 || row >= model_->rowCount()) return;
  // Taken by value before the write, so the job does not refer to the model, whose rows a read
  // replaces.
  const StdFeeRow r = StdFeeRowOf(model_->rows(), row);
  const bool standard = kind_ == Kind::Standard;
  if (!WaitForDbResult<WriteResult>(this, writer_, db_, [r, standard](DbConnection &c) {
        return standard ? DeleteStdFeeRow(c, r) : DeleteConsignmentRow(c, r);
      }))
    return;
  // The destination is dropped so that the following search is not narrowed to the route just
  // deleted.
  toArea_ = {};
  to_->clear();
  search();
}

void RouteFeeTab::exportList() {
  ExportGridXls(list_, kind_ == Kind::Standard ? QStringLiteral("MV-S91-1") : QStringLiteral("MV-S91-3"));
}

void RouteFeeTab::openGroups() {
  if (!groupPanel_) return;
  // Covers the tab except for an 8 pixel margin: in a tab of 400 by 300 the panel is 384 by 284.
  // The size is computed at each opening and does not follow a later resize.
  groupPanel_->setGeometry(8, 8, width() - 16, height() - 16);
  groupPanel_->raise();
  groupPanel_->show();
  groupText_->setFocus();
  searchGroups();
}

// Groups are read through their own connection, so the statement is built with that connection's
// dialect and not with db_'s. An empty text is passed on as it is, which is what the first opening
// does.
void RouteFeeTab::searchGroups() {
  if (!groupReader_ || groupReader_->busy()) return;
  groupReader_->start(groupsDb_, FeeGroupListStatement(company_, groupText_->text().trimmed(), groupsDb_.dialect()));
}

// Takes the code, not the name, into the field. Focus goes to the amount because returning it to
// the group field would open the panel again.
void RouteFeeTab::pickGroup(int row) {
  if (row < 0 || row >= groups_->rowCount()) return;
  group_->setText(groups_->rows().text(row, QStringLiteral("f_group_code")));
  groupPanel_->hide();
  amount_->setFocus();
}

// Handles the events of the widgets this tab filters: the edit panel, the amount, the group field
// and the group list. Returning true stops the event there; everything else goes on to the base
// class.
bool RouteFeeTab::eventFilter(QObject *watched, QEvent *event) {
  if (watched == editPanel_ && event->type() == QEvent::MouseButtonDblClick && kind_ == Kind::Standard) {
    emit guardRequested();
    return true;
  }
  if (watched == group_ && event->type() == QEvent::FocusIn && group_->isEnabled()) {
    // Queued, so the panel opens after the field has finished its focus event; openGroups() moves
    // the focus itself, which should not happen in the middle of that change. Returning false lets
    // the field handle the event as usual.
    QMetaObject::invokeMethod(this, &RouteFeeTab::openGroups, Qt::QueuedConnection);
    return false;
  }
  if (watched == groupList_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      pickGroup(groupList_->currentIndex().row());
      return true;
    }
  }
  if (watched == amount_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter only moves to the save button, so a fee is not written until the button is pressed
      // as well.
      save_->setFocus();
      return true;
    }
  }
  if (watched == amount_ && event->type() == QEvent::MouseButtonDblClick) {
    amount_->clear();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace drav
