#pragma once
// A register window's own edits bound to the columns of its record (RecordEditor). The window
// holds its edits as typed members and hands each to the binding with the part and the declared
// column: the column's length becomes a line edit's limit, a record is shown in the edits, and
// what the operator changes goes into the record as the edit is left or a choice is made.
#include "core/db/record_editor.h"

#include <QObject>
#include <QVector>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace drav {

class RecordBinding : public QObject {
  Q_OBJECT
 public:
  explicit RecordBinding(RecordEditor &record, QObject *parent = nullptr);

  // Text as the column holds it; read-only edits show and never write.
  void bind(QLineEdit *edit, int part, const ColumnDef &column, bool readOnly = false);
  void bind(QPlainTextEdit *edit, int part, const ColumnDef &column);
  // A code choice: each item's data is its code (an item without data: no value, "").
  void bind(QComboBox *choice, int part, const ColumnDef &column);
  // A yes/no code: checked writes `on`, unchecked `off`.
  void bind(QCheckBox *box, int part, const ColumnDef &column, const QString &on = QStringLiteral("01"),
            const QString &off = QStringLiteral("00"));

  // Shows the record in every bound edit (empty when nothing is read).
  void show();
  // Enables the writable edits (the record being edited or added), or disables them.
  void setEditable(bool editable);

 signals:
  // A bound edit changed a column of the record (after the value was set).
  void changed(int part, const QString &column);

 private:
  struct Bound {
    QWidget *widget;
    int part;
    ColumnDef column;
    bool readOnly;
    std::function<void()> show;
  };
  void write(int part, const ColumnDef &column, const QVariant &value);

  RecordEditor &record_;
  QVector<Bound> bound_;
  bool showing_ = false;
};

}  // namespace drav
