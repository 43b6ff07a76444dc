/*
 * Keeps one route's base fees in an edit panel that follows a list of the routes found. search()
 * starts the reader, and listRead() takes its rows and either loads the first one for editing or
 * prepares a new row for the areas searched. The state shared by the steps is mode_, which decides
 * between insert and update, row_, the record being edited, and the two picked areas, which supply
 * the codes for searches and new rows. Writes run on the writer with copies of that state, and a
 * stored save or a delete ends in a new search, so that the list shows what the database holds.
 */
#include "settings/std_fee/base_fee_tab.h"

#include "core/db/connection.h"
#include "core/db/list_query.h"
#include "core/pricing/std_fee.h"
#include "core/ui/prompt.h"
#include "settings/std_fee/fee_area_picker.h"
#include "ui/db_wait.h"
#include "ui/pick_list.h"
#include "ui/widget_build.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace drav {

namespace {

const QStringList kClassLabels = {QStringLiteral("오토"),   QStringLiteral("다마스"), QStringLiteral("승합밴"),
                                  QStringLiteral("라보"),   QStringLiteral("1톤"),    QStringLiteral("지하철"),
                                  QStringLiteral("1톤초과")};

// Grade 0 is the plain grade and 1 to 6 become the letters A to F: grade 3 gives 'A' + 2, "C".
QString gradeLabel(int grade) { return grade == 0 ? QStringLiteral("일반") : QString(QChar('A' + grade - 1)); }

QVector<ListColumn> baseFeeColumns() {
  QVector<ListColumn> c = {
      {.field = QStringLiteral("f_add_from_2"), .caption = QStringLiteral("출발지동"), .width = 80},
      {.field = QStringLiteral("f_add_to_2"), .caption = QStringLiteral("도착지동"), .width = 80},
      {.field = QStringLiteral("f_etc"), .caption = QStringLiteral("비고"), .width = 60}};
  const QStringList &columns = StdFee2AmountColumns();
  // Indexed by vehicle class like kClassLabels, but worded for the list: class 4 is "트럭" here and
  // "1톤" above the panel. Both lists must keep the class order of the amount columns.
  const QStringList listClasses = {QStringLiteral("오토"),   QStringLiteral("다마스"), QStringLiteral("승합밴"),
                                   QStringLiteral("라보"),   QStringLiteral("트럭"),   QStringLiteral("지하철"),
                                   QStringLiteral("1톤초과")};
  // The amount columns run grade by grade, seven classes each. Column 17 is grade 2, class 3, with
  // the caption "B(라보)". Only column 6 leaves this pattern, with a fixed caption.
  for (int i = 0; i < columns.size(); ++i) {
    const int grade = i / kStdFeeClasses, vehicle = i % kStdFeeClasses;
    const QString caption = i == kStdFeeClasses - 1
                                ? QStringLiteral("일반(톤초과)")
                                : QStringLiteral("%1(%2)").arg(gradeLabel(grade), listClasses[vehicle]);
    c.append({.field = columns[i], .caption = caption, .width = 70, .align = Qt::AlignRight | Qt::AlignVCenter});
  }
  return c;
}

}  // namespace

// The connection and the writer are kept as references and the picker as a plain pointer, so all
// three must outlive the tab. own_ stays the company given, while company_ changes with the
// order-pass switch.
BaseFeeTab::BaseFeeTab(QWidget *parent, const FeeCompany &company, const DbConnection &db, DbWorker &writer,
                       FeeAreaPicker *picker, bool showsSwitch)
    : QWidget(parent), own_(company), company_(company), db_(db), writer_(writer), picker_(picker) {
  setObjectName(QStringLiteral("TabSheet1"));
  reader_ = new ListReader(QStringLiteral("BaseFeeList"), this);
  model_ = new ListModel(baseFeeColumns(), this);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);

  auto *areas = new QHBoxLayout;
  ui::label("Label1", QStringLiteral("출발지"), this, areas);
  from_ = ui::make<QLineEdit>("ed_From", this);
  areas->addWidget(from_, 1);
  ui::label("Label2", QStringLiteral("도착지"), this, areas);
  to_ = ui::make<QLineEdit>("ed_To", this);
  areas->addWidget(to_, 1);
  root->addLayout(areas);

  amountPanel_ = ui::make<QWidget>("pan_Amount", this);
  auto *grid = new QGridLayout(amountPanel_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  for (int v = 0; v < kStdFeeClasses; ++v) {
    QLabel *l = ui::label(QStringLiteral("lbl_Class%1").arg(v), kClassLabels[v], amountPanel_);
    l->setAlignment(Qt::AlignCenter);
    grid->addWidget(l, 0, v + 1);
  }
  for (int g = 0; g < kStdFeeGrades; ++g) {
    QLabel *l =
        ui::label(QStringLiteral("lbl_Grade%1").arg(g), g == 0 ? QStringLiteral("기본") : gradeLabel(g), amountPanel_);
    gradeLabels_ << l;
    grid->addWidget(l, g + 1, 0);
    for (int v = 0; v < kStdFeeClasses; ++v) {
      // Appended grade by grade, so that a field's index is grade * 7 + class: ed_Amt_2_3 is
      // number 17. save() and showRow() copy between the fields and the row's amounts by this
      // index alone, so the order must stay that of StdFee2AmountColumns.
      auto *e = ui::make<QLineEdit>(QStringLiteral("ed_Amt_%1_%2").arg(g).arg(v), amountPanel_);
      e->setAlignment(Qt::AlignRight);
      // Nine digits stay within int, the type showRow() converts amounts to: 999999999 is below
      // 2147483647.
      e->setMaxLength(9);
      e->installEventFilter(this);
      amounts_ << e;
      grid->addWidget(e, g + 1, v + 1);
    }
  }
  amountPanel_->installEventFilter(this);
  root->addWidget(amountPanel_);

  auto *buttons = new QHBoxLayout;
  save_ = ui::button("btn_Save", QStringLiteral("저장"), this, buttons);
  search_ = ui::button("btn_Search", QStringLiteral("검색"), this, buttons);
  excel_ = ui::button("btn_Excel", QStringLiteral("엑셀"), this, buttons);
  add_ = ui::button("btn_Add", QStringLiteral("추가"), this, buttons);
  delete_ = ui::button("btn_Delete", QStringLiteral("삭제"), this, buttons);
  bulk_ = ui::button("btn_Bulk", QStringLiteral("일괄작업"), this, buttons);
  count_ = ui::label("lbl_Count", FeeCountText(0), this, buttons);
  count_->setMinimumWidth(70);
  root->addLayout(buttons);
  // The list has no export of its own: the button stays, disabled.
  excel_->setEnabled(false);
  // Stays off until listRead() has rows, because deleteAll() works on the filter of a search
  // already made.
  delete_->setEnabled(false);

  list_ = ui::make<QTableView>("grd_BaseFee", this);
  ui::pickList(list_, model_);
  for (int c = 0; c < model_->columns().size(); ++c) list_->setColumnWidth(c, model_->columns()[c].width);
  root->addWidget(list_, 1);
  switch_ = ui::button("btn_OrderPass", QStringLiteral("오더패스 요금제 관리 메뉴로 전환"), this, root);
  switch_->setVisible(showsSwitch);

  // Enter looks up the typed name and a double-click empties the field. The second callback drops
  // the picked area with the text, so that its code does not reach the next search.
  InstallFeeFieldKeys(
      from_, [this] { picker_->open(from_, [this](const FeeArea &a) { areaPicked(true, a); }); },
      [this] { fromArea_ = {}; });
  InstallFeeFieldKeys(
      to_, [this] { picker_->open(to_, [this](const FeeArea &a) { areaPicked(false, a); }); },
      [this] { toArea_ = {}; });
  connect(save_, &QPushButton::clicked, this, &BaseFeeTab::save);
  connect(search_, &QPushButton::clicked, this, &BaseFeeTab::search);
  connect(add_, &QPushButton::clicked, this, &BaseFeeTab::add);
  connect(delete_, &QPushButton::clicked, this, &BaseFeeTab::deleteAll);
  connect(bulk_, &QPushButton::clicked, this, &BaseFeeTab::bulkRequested);
  connect(switch_, &QPushButton::clicked, this, &BaseFeeTab::toggleOrderPass);
  connect(list_, &QTableView::clicked, this, [this](const QModelIndex &i) { clickRow(i.row()); });
  connect(reader_, &ListReader::finished, this, [this](bool ok, const QString &) { listRead(ok); });
  // The button is only one way in: save(), deleteAll() and toggleOrderPass() call search()
  // directly, which is why search() tests the reader itself.
  connect(reader_, &ListReader::busyChanged, this, [this](bool busy) { search_->setEnabled(!busy); });
}

bool BaseFeeTab::busy() const { return reader_->busy(); }
int BaseFeeTab::rowCount() const { return model_->rowCount(); }

void BaseFeeTab::reset() {
  fromArea_ = {};
  toArea_ = {};
  from_->clear();
  to_->clear();
  startInsert(false);
  from_->setFocus();
}

// The typed text only decides whether a search may start; the statement gets the codes of the
// areas picked or taken over from a clicked row.
void BaseFeeTab::search() {
  if (!FeeSearchTextLongEnough(from_->text().trimmed())) return;
  if (reader_->busy()) return;
  // Kept for deleteAll(), because the areas change after the search: listRead() loads the first
  // row and with it that row's destination. A search by origin alone must still be deleted by
  // origin alone.
  lastFilter_ = {company_, fromArea_.code, toArea_.code};
  reader_->start(db_, BaseFeeListStatement(lastFilter_, db_.dialect()));
}

void BaseFeeTab::listRead(bool ok) {
  // A failed read empties the list like a search without hits, so no rows of an earlier search
  // stay on show.
  model_->setRows(ok ? reader_->rows() : ListRows());
  const int rows = model_->rowCount();
  count_->setText(FeeCountText(rows));
  delete_->setEnabled(rows > 0);
  if (rows == 0) {
    // The areas are kept, so that the amounts of a route not yet stored can be typed at once.
    startInsert(true);
  } else {
    list_->selectRow(0);
    clickRow(0);
  }
  emit searched();
}

// Prepares an empty record with all 49 amounts unset. The picked areas and the two text fields are
// left alone, so a caller that wants them empty clears them itself, as add() and reset() do.
void BaseFeeTab::startInsert(bool keepAreas) {
  mode_ = Mode::Insert;
  row_ = BaseFeeRow();
  row_.company = company_;
  if (keepAreas) {
    row_.from = fromArea_;
    row_.to = toArea_;
  }
  for (QLineEdit *e : amounts_) e->clear();
}

void BaseFeeTab::showRow(const BaseFeeRow &row) {
  for (int i = 0; i < amounts_.size(); ++i) {
    const QVariant v = row.amounts.value(i);
    // An unset amount shows as an empty field and a stored 0 as "0". save() turns an empty field
    // back into an unset amount, so the difference survives an edit.
    amounts_[i]->setText(v.isValid() ? QString::number(v.toInt()) : QString());
  }
}

// Also called by listRead() for row 0. It replaces the picked areas with the row's own, so a
// search that follows is narrowed to this route.
void BaseFeeTab::clickRow(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  row_ = BaseFeeRowOf(model_->rows(), row);
  mode_ = Mode::Edit;
  fromArea_ = row_.from;
  toArea_ = row_.to;
  from_->setText(fromArea_.dong);
  to_->setText(toArea_.dong);
  showRow(row_);
}

void BaseFeeTab::add() {
  fromArea_ = {};
  toArea_ = {};
  from_->clear();
  to_->clear();
  startInsert(false);
  from_->setFocus();
}

void BaseFeeTab::areaPicked(bool origin, const FeeArea &area) {
  (origin ? fromArea_ : toArea_) = area;
  (origin ? from_ : to_)->setText(area.dong);
  // While editing, row_ keeps the key it was read with, so picking another area does not redirect
  // the update to another route.
  if (mode_ == Mode::Insert) (origin ? row_.from : row_.to) = area;
  if (origin)
    to_->setFocus();
  else
    amounts_.first()->setFocus();
}

void BaseFeeTab::save() {
  // Text and code are both tested: a name typed without a pick has no code, and text erased with
  // the keyboard leaves the earlier code behind.
  if (from_->text().trimmed().isEmpty() || to_->text().trimmed().isEmpty() || !fromArea_.isSet() || !toArea_.isSet()) {
    ShowInfo(kFeeNeedBothAreasText, {}, this);
    return;
  }
  if (mode_ == Mode::None) startInsert(true);
  if (mode_ == Mode::Insert) {
    row_.from = fromArea_;
    row_.to = toArea_;
  }
  // An edited row keeps the company it was read with; only a new one takes the tab's present
  // company.
  row_.company = mode_ == Mode::Insert ? company_ : row_.company;
  for (int i = 0; i < amounts_.size(); ++i) {
    const QString t = amounts_[i]->text().trimmed();
    row_.amounts[i] = t.isEmpty() ? QVariant() : QVariant(t);
  }
  // The job gets copies, so it does not depend on row_ or mode_ while it runs on the writer.
  const BaseFeeRow row = row_;
  const bool insert = mode_ == Mode::Insert;
  const auto result = WaitForDbResult<WriteResult>(this, writer_, db_, [row, insert](DbConnection &c) {
    return insert ? InsertBaseFee(c, row) : UpdateBaseFee(c, row);
  });
  // Without any result the panel stays as typed, whereas a write that was not applied drops the
  // row below.
  if (!result) return;
  if (!result->applied()) {
    // The pending row is dropped: nothing of it was stored.
    startInsert(false);
    ShowInfo(kFeeSaveCancelledText, {}, this);
    return;
  }
  // The row is stored now, so a further save before the list has been read must update it, not
  // insert it again. Both codes are set at this point, which makes the search return this route.
  mode_ = Mode::Edit;
  search();
}

void BaseFeeTab::deleteAll() {
  if (reader_->busy()) return;
  // The list read again first, so that the question counts what is stored now.
  mode_ = Mode::None;
  const BaseFeeFilter filter = lastFilter_;
  const auto rows = WaitForDbResult<int>(this, writer_, db_, [filter](DbConnection &c) {
    ListRows r;
    // -1 marks a failed read, which ends the delete before the question; 0 is a valid count and is
    // still asked about.
    return ReadListRows(c, BaseFeeListStatement(filter, c.dialect()), r) ? r.size() : -1;
  });
  if (!rows || *rows < 0) return;
  if (!AskYesCancel(FeeDeleteAllQuestion(*rows), {}, this)) return;
  const auto done =
      WaitForDbResult<WriteResult>(this, writer_, db_, [filter](DbConnection &c) { return DeleteBaseFees(c, filter); });
  if (!done) return;
  search();
}

void BaseFeeTab::toggleOrderPass() {
  orderPass_ = !orderPass_;
  company_ = orderPass_ ? FeeCompany::Association() : own_;
  // Grades A to C are not used by the order pass.
  for (int g = 1; g <= 3; ++g) {
    gradeLabels_[g]->setVisible(!orderPass_);
    // Grades 1 to 3 are the fields 7 to 27. Hiding them does not take them out of the row: save()
    // still reads all 49 fields.
    for (int v = 0; v < kStdFeeClasses; ++v) amounts_[g * kStdFeeClasses + v]->setVisible(!orderPass_);
  }
  switch_->setText(orderPass_ ? QStringLiteral("회원사 요금제 관리 메뉴로 전환")
                              : QStringLiteral("오더패스 요금제 관리 메뉴로 전환"));
  // The areas stay, so the search shows the same route under the other company.
  startInsert(true);
  search();
}

bool BaseFeeTab::eventFilter(QObject *watched, QEvent *event) {
  // Reached by double-clicks on the panel outside the amount fields, which handle their own
  // further down.
  if (watched == amountPanel_ && event->type() == QEvent::MouseButtonDblClick) {
    emit guardRequested();
    return true;
  }
  auto *field = qobject_cast<QLineEdit *>(watched);
  if (field && amounts_.contains(field)) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const int at = int(amounts_.indexOf(field));
        // Hidden fields are skipped: with the order pass on, Enter in field 6 goes to field 28.
        // After the last visible field the focus moves to the save button.
        for (int n = at + 1; n < amounts_.size(); ++n)
          if (amounts_[n]->isVisible()) {
            amounts_[n]->setFocus();
            return true;
          }
        save_->setFocus();
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      field->clear();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace drav
