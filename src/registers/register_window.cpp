/*
 * Builds a window from a table definition: an edit for each editable column, three buttons and a
 * grid over a RowTableModel. Clicking a row copies it into the edits; adding or changing gathers
 * the edits into a map keyed by column name and hands it to the model for the database work. After
 * a successful write the list is loaded again and a row is selected. columnEdits_ ties column
 * names to widgets and serves both directions.
 */
#include "registers/register_window.h"

#include "core/ui/prompt.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace drav {

RegisterWindow::RegisterWindow(QWidget *owner, const TableDef &def, const QVariantList &scope,
                               const QString &connectionName, const QString &traceName)
    : QWidget(owner, Qt::Window), db_(connectionName), traceName_(traceName) {
  SetDBConnection(0, db_);
  model_ = new RowTableModel(def, this);
  model_->setScope(scope);

  auto *layout = new QVBoxLayout(this);
  edits_ = new QGridLayout;
  layout->addLayout(edits_);
  for (const ColumnDef &c : def.columns) {
    QWidget *edit = nullptr;
    switch (c.edit) {
      // continue applies to the column loop, so a column without an edit skips the code after the
      // switch, which would use a null edit.
      case EditKind::None: continue;
      case EditKind::Line: {
        auto *line = new QLineEdit(this);
        if (c.maxLength > 0) line->setMaxLength(c.maxLength);
        edit = line;
        break;
      }
      case EditKind::Combo: {
        auto *combo = new QComboBox(this);
        // Being editable lets setCurrentText show a value that is not among the items. NoInsert
        // keeps typed text from being added to the items.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        edit = combo;
        break;
      }
      case EditKind::Check: edit = new QCheckBox(this); break;
    }
    edit->setObjectName(c.editName);
    columnEdits_.insert(c.name, edit);
    addEdit(c.label, edit);
  }

  add_ = new QPushButton(QStringLiteral("추가"), this);
  add_->setObjectName(QStringLiteral("btn_add"));
  change_ = new QPushButton(QStringLiteral("수정"), this);
  change_->setObjectName(QStringLiteral("btn_mod"));
  delete_ = new QPushButton(QStringLiteral("삭제"), this);
  delete_->setObjectName(QStringLiteral("btn_del"));
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(add_);
  buttons->addWidget(change_);
  buttons->addWidget(delete_);
  layout->addLayout(buttons);

  grid_ = new QTableView(this);
  grid_->setModel(model_);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(true);
  for (int s = 0; s < model_->columnCount(); ++s) {
    // A grid section may differ from the column's index in the definition, so columnOfSection
    // translates it before the width is read.
    const int width = def.columns[model_->columnOfSection(s)].width;
    if (width > 0) grid_->setColumnWidth(s, width);
  }
  layout->addWidget(grid_, 1);

  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex &index) { rowClicked(index.row()); });
  connect(add_, &QPushButton::clicked, this, &RegisterWindow::addClicked);
  connect(change_, &QPushButton::clicked, this, &RegisterWindow::changeClicked);
  connect(delete_, &QPushButton::clicked, this, &RegisterWindow::deleteClicked);
}

RegisterWindow::~RegisterWindow() { db_.close(); }

// Builds the label handed to the model with each database call: trace name "X" and handler
// "FormShow" give "X.FormShow". reload uses the FormShow label even when a button started it.
QString RegisterWindow::label(const char *handler) const {
  return traceName_ + QLatin1Char('.') + QLatin1String(handler);
}

void RegisterWindow::addEdit(const QString &label, QWidget *edit, bool wide) {
  if (wide && editSlot_ % 2) ++editSlot_;
  const int line = editSlot_ / 2;
  const int column = (editSlot_ % 2) * 2;
  edits_->addWidget(new QLabel(label, this), line, column);
  edits_->addWidget(edit, line, column + 1, 1, wide ? 3 : 1);
  editSlot_ += wide ? 2 : 1;
}

// Registers a widget made elsewhere under the column's name, so that it is filled and read
// together with those built in the constructor.
void RegisterWindow::bindEdit(const QString &label, QWidget *edit, const ColumnDef &column, bool wide) {
  if (auto *line = qobject_cast<QLineEdit *>(edit); line && column.maxLength > 0) line->setMaxLength(column.maxLength);
  columnEdits_.insert(column.name, edit);
  addEdit(label, edit, wide);
}

// Null when the column has no edit or one of another kind, as for comboBox and checkBox below;
// callers must test the result.
QLineEdit *RegisterWindow::lineEdit(const QString &column) const {
  return qobject_cast<QLineEdit *>(columnEdits_.value(column));
}

QComboBox *RegisterWindow::comboBox(const QString &column) const {
  return qobject_cast<QComboBox *>(columnEdits_.value(column));
}

QCheckBox *RegisterWindow::checkBox(const QString &column) const {
  return qobject_cast<QCheckBox *>(columnEdits_.value(column));
}

void RegisterWindow::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored; the list is not loaded again for those.
  if (!event->spontaneous()) formShow();
}

void RegisterWindow::closeEvent(QCloseEvent *event) {
  // Closing a widget only hides it unless it is set to be deleted on close, so the connection is
  // closed here as well as in the destructor.
  db_.close();
  QWidget::closeEvent(event);
}

void RegisterWindow::formShow() { reload(); }

void RegisterWindow::reload(const QVariantMap &selectKey) {
  model_->load(db_, label("FormShow"));
  // Row numbers can change with a load, so the row is looked up by key afterwards. selectRow
  // ignores a number outside the list.
  selectRow(model_->findRow(selectKey));
}

int RegisterWindow::currentRow() const {
  const QModelIndex index = grid_->currentIndex();
  return index.isValid() && index.row() < model_->rowCount() ? index.row() : -1;
}

// Moves the grid only and leaves the edits as they are; rowClicked is the path that also fills
// them.
void RegisterWindow::selectRow(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  grid_->setCurrentIndex(model_->index(row, 0));
  grid_->selectRow(row);
}

void RegisterWindow::rowClicked(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  selectRow(row);
  showRowInEdits(row);
}

// Must handle the same widget kinds as rowFromEdits; other kinds are passed over in both. A check
// box is set for any number but 0, so a stored 5 shows as checked and is read back as 1.
void RegisterWindow::showRowInEdits(int row) {
  for (auto it = columnEdits_.cbegin(); it != columnEdits_.cend(); ++it) {
    const QVariant v = model_->value(row, it.key());
    if (auto *line = qobject_cast<QLineEdit *>(it.value()))
      line->setText(v.toString().trimmed());
    else if (auto *combo = qobject_cast<QComboBox *>(it.value()))
      combo->setCurrentText(v.toString().trimmed());
    else if (auto *check = qobject_cast<QCheckBox *>(it.value()))
      check->setChecked(v.toInt() != 0);
  }
}

QVariantMap RegisterWindow::rowFromEdits() const {
  QVariantMap values;
  for (auto it = columnEdits_.cbegin(); it != columnEdits_.cend(); ++it) {
    if (auto *line = qobject_cast<QLineEdit *>(it.value()))
      values.insert(it.key(), line->text().trimmed());
    else if (auto *combo = qobject_cast<QComboBox *>(it.value()))
      values.insert(it.key(), combo->currentText().trimmed());
    else if (auto *check = qobject_cast<QCheckBox *>(it.value()))
      values.insert(it.key(), check->isChecked() ? 1 : 0);
  }
  return values;
}

// Accepts every row. On false, addClicked and changeClicked return without a message.
bool RegisterWindow::rowSavable(const QVariantMap &) const { return true; }

void RegisterWindow::addClicked() {
  const QVariantMap values = rowFromEdits();
  if (!rowSavable(values)) return;
  QString error;
  QVariant identity;
  // On failure there is no reload, so the edits keep what was typed and the operator can correct
  // it and try again.
  if (!model_->addRow(db_, label("btn_addClick"), values, error, &identity)) {
    ShowError(error, QString(), this);
    return;
  }
  // The new row: the one with the number the database gave it, else the last one.
  const QString id = model_->definition().identity;
  reload(identity.isNull() ? QVariantMap() : QVariantMap{{id, identity}});
  if (currentRow() < 0) selectRow(model_->rowCount() - 1);
}

void RegisterWindow::changeClicked() {
  const int current = currentRow();
  if (current < 0) return;
  const QVariantMap values = rowFromEdits();
  if (!rowSavable(values)) return;
  // The changed row keeps its place by its key, as changed where the edits change a key column.
  QVariantMap key = model_->key(current);
  // With key code "A1" and an edit holding "B2", the row is sought as "B2" after the reload. Key
  // columns that have no edit keep their old value.
  for (auto it = key.begin(); it != key.end(); ++it)
    if (values.contains(it.key())) it.value() = values.value(it.key());
  QString error;
  if (!model_->changeRow(db_, label("btn_modClick"), current, values, error)) {
    ShowError(error, QString(), this);
    return;
  }
  reload(key);
}

void RegisterWindow::deleteClicked() {
  const int current = currentRow();
  if (current < 0) return;
  if (!AskYesCancel(QStringLiteral("정말 삭제하시겠습니까?"), QString(), this)) return;
  QString error;
  if (!model_->deleteRow(db_, label("btn_delClick"), current, error)) {
    ShowError(error, QString(), this);
    return;
  }
  // The row that took its place, or the last one when it was last.
  reload();
  // Deleting row 4 of rows 0 to 4 selects min(4, 3) = 3; deleting row 1 selects the new row 1. An
  // emptied list gives -1, which selectRow ignores.
  selectRow(qMin(current, model_->rowCount() - 1));
}

}  // namespace drav
