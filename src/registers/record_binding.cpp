/*
 * Carries values between edit widgets and a RecordEditor. Each bind stores a closure that loads
 * its widget from the record and, for writable edits, connects a widget signal to write. show runs
 * the closures with showing_ set, so signals raised by loading are not taken for the operator's
 * changes. The widgets are held by plain pointers and must outlive the calls that use them.
 */
#include "registers/record_binding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace drav {

RecordBinding::RecordBinding(RecordEditor &record, QObject *parent) : QObject(parent), record_(record) {}

void RecordBinding::write(int part, const ColumnDef &column, const QVariant &value) {
  if (showing_ || !record_.editing()) return;
  // Leaving an edit with its value unchanged stops here and emits nothing. A null value goes on to
  // setValue even when it compares equal.
  if (record_.value(part, column) == value && !value.isNull()) return;
  if (record_.setValue(part, column, value)) emit changed(part, column.name);
}

void RecordBinding::bind(QLineEdit *edit, int part, const ColumnDef &column, bool readOnly) {
  if (column.maxLength > 0) edit->setMaxLength(column.maxLength);
  edit->setReadOnly(readOnly);
  bound_.push_back(
      {edit, part, column, readOnly, [this, edit, part, column] { edit->setText(record_.text(part, column)); }});
  if (!readOnly)
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, part, column] { write(part, column, edit->text()); });
}

void RecordBinding::bind(QPlainTextEdit *edit, int part, const ColumnDef &column) {
  bound_.push_back(
      {edit, part, column, false, [this, edit, part, column] { edit->setPlainText(record_.text(part, column)); }});
  // textChanged also fires for setPlainText, so here showing_ is essential. The signals used for
  // the other widgets do not fire when show loads them.
  connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, part, column] {
    QString text = edit->toPlainText();
    // QPlainTextEdit has no length limit of its own, so the text is cut on its way to the record:
    // with maxLength 5, "abcdefg" is stored as "abcde".
    if (column.maxLength > 0 && text.size() > column.maxLength) text.truncate(column.maxLength);
    write(part, column, text);
  });
}

void RecordBinding::bind(QComboBox *choice, int part, const ColumnDef &column) {
  bound_.push_back({choice, part, column, false, [this, choice, part, column] {
                      const QString code = record_.text(part, column).trimmed();
                      // Index -1 leaves the box without a choice, for an empty code and also for a
                      // code that findData does not find.
                      choice->setCurrentIndex(code.isEmpty() ? -1 : choice->findData(code));
                    }});
  connect(choice, &QComboBox::activated, this,
          [this, choice, part, column](int) { write(part, column, choice->currentData().toString()); });
}

void RecordBinding::bind(QCheckBox *box, int part, const ColumnDef &column, const QString &on, const QString &off) {
  // A code other than on shows as unchecked, but stays in the record until the box is clicked.
  bound_.push_back({box, part, column, false,
                    [this, box, part, column, on] { box->setChecked(record_.text(part, column).trimmed() == on); }});
  connect(box, &QCheckBox::clicked, this,
          [this, part, column, on, off](bool checked) { write(part, column, checked ? on : off); });
}

void RecordBinding::show() {
  showing_ = true;
  for (const Bound &b : bound_) b.show();
  showing_ = false;
}

void RecordBinding::setEditable(bool editable) {
  for (const Bound &b : bound_)
    if (!b.readOnly) b.widget->setEnabled(editable);
}

}  // namespace drav
