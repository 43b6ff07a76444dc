#pragma once
// A register window: the rows of a declared table (TableDef) within one scope in a grid, an edit
// for every column that declares one, and the buttons "추가", "수정" and "삭제", which write at
// once. A row click shows the row in the edits; add and change read the edits into a row, and
// delete asks first. A window declares its table, its scope and its own connection; where its
// entries are more than one edit per column, it adds its own edits and overrides how a row is
// shown in them, read from them, and whether it may be saved.
#include "core/db/connection.h"
#include "core/db/row_table.h"

#include <QHash>
#include <QVariantMap>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QTableView;

namespace drav {

class RegisterWindow : public QWidget {
  Q_OBJECT
 public:
  // `traceName` names the statements in the SQL trace ("<traceName>.FormShow", ".btn_addClick",
  // ".btn_modClick", ".btn_delClick"); `connectionName` is the window's own connection, built from
  // profile 0.
  RegisterWindow(QWidget *owner, const TableDef &def, const QVariantList &scope, const QString &connectionName,
                 const QString &traceName);
  ~RegisterWindow() override;

  RowTableModel &model() { return *model_; }
  const RowTableModel &model() const { return *model_; }
  DbConnection &connection() { return db_; }
  QTableView *grid() const { return grid_; }
  QPushButton *addButton() const { return add_; }
  QPushButton *changeButton() const { return change_; }
  QPushButton *deleteButton() const { return delete_; }
  // The edit the base built for a column that declares an edit kind; nullptr when it declares none
  // of that kind. A window with edits of its own binds them (bindEdit) and holds them as members.
  QLineEdit *lineEdit(const QString &column) const;
  QComboBox *comboBox(const QString &column) const;
  QCheckBox *checkBox(const QString &column) const;

  // The grid row in focus, -1 when none.
  int currentRow() const;
  void selectRow(int row);

  // Reads the rows again (as shown first) and selects the row with the given key, none when empty.
  void reload(const QVariantMap &selectKey = {});
  // What the handlers of the grid and the buttons do.
  void rowClicked(int row);
  void addClicked();
  void changeClicked();
  void deleteClicked();

 protected:
  // Places an edit with its label after the others: two to a line, or a line of its own when wide.
  void addEdit(const QString &label, QWidget *edit, bool wide = false);
  // Binds a window's own edit (a line edit, an editable combo box or a check box) to a declared
  // column and places it: a row is shown in it and read from it as in the base's edits, and a
  // line edit takes the column's length as its limit.
  void bindEdit(const QString &label, QWidget *edit, const ColumnDef &column, bool wide = false);

  // When the window is shown: reloads. A window that fills choices first overrides it.
  virtual void formShow();
  // Puts a row's values into the edits: text trimmed, check boxes checked for non-zero.
  virtual void showRowInEdits(int row);
  // The row the edits hold (column name -> value), texts trimmed.
  virtual QVariantMap rowFromEdits() const;
  // Whether a row read from the edits may be written; nothing is written (or shown) when not.
  virtual bool rowSavable(const QVariantMap &values) const;

  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  QString label(const char *handler) const;

  DbConnection db_;
  QString traceName_;
  RowTableModel *model_ = nullptr;
  QTableView *grid_ = nullptr;
  QPushButton *add_ = nullptr;
  QPushButton *change_ = nullptr;
  QPushButton *delete_ = nullptr;
  QGridLayout *edits_ = nullptr;
  int editSlot_ = 0;  // next free half line of the edits, two to a line
  QHash<QString, QWidget *> columnEdits_;
};

}  // namespace drav
