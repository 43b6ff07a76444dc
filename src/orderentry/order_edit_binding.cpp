#include "orderentry/order_edit_binding.h"

#include "core/db/text_limits.h"
#include "orderentry/logic/order_edit_columns.h"
#include "orderentry/order_edits.h"

#include <QEvent>
#include <QLineEdit>

namespace drav {

OrderEditBinding::OrderEditBinding(OrderSession &session, QObject *parent) : QObject(parent), session_(session) {}

void OrderEditBinding::bind(QLineEdit *e) {
  edits_ << e;
  InstallFocusHighlight(e);
  const QString col = ColumnOfEdit(e->objectName());
  if (col.isEmpty()) return;
  const bool amount = IsAmountEdit(e->objectName());
  // The edits write through to the order row as the operator types, the twin of the other layout
  // following.
  connect(e, &QLineEdit::textEdited, this, [this, e, col, amount](const QString &typed) {
    if (!session_.RowOpen) return;
    if (amount) {
      session_.order.setValue(col, AmountOfText(typed));
      return;
    }
    // No more than the column holds, counted as the database counts it.
    const QString text = FitText(typed, session_.ColumnLimits.of(col));
    if (text != typed) {
      const int cursor = qMin(e->cursorPosition(), static_cast<int>(text.size()));
      e->setText(text);
      e->setCursorPosition(cursor);
    }
    session_.order.setValue(col, text);
    if (QLineEdit *t = twinOf(e)) t->setText(text);
  });
}

void OrderEditBinding::setTwins(QLineEdit *a, QLineEdit *b) {
  twins_.insert(a, b);
  twins_.insert(b, a);
}

QLineEdit *OrderEditBinding::twinOf(const QLineEdit *edit) const { return twins_.value(edit); }

void OrderEditBinding::clearOnDoubleClick(QLineEdit *edit) { edit->installEventFilter(this); }

bool OrderEditBinding::eventFilter(QObject *watched, QEvent *event) {
  auto *edit = qobject_cast<QLineEdit *>(watched);
  if (!edit || event->type() != QEvent::MouseButtonDblClick) return false;
  edit->clear();
  const QString col = ColumnOfEdit(edit->objectName());
  if (session_.RowOpen && !col.isEmpty()) {
    session_.order.setValue(col, QString());
    if (QLineEdit *twin = twinOf(edit)) twin->clear();
    emit cleared(edit);
  }
  return true;
}

void OrderEditBinding::show() {
  for (QLineEdit *e : std::as_const(edits_)) {
    const QString col = ColumnOfEdit(e->objectName());
    if (col.isEmpty()) continue;
    const QVariant v = session_.order.value(col);
    QString text = v.isNull() ? QString() : v.toString().trimmed();
    if (IsAmountEdit(e->objectName()) && !e->hasFocus()) text = AmountText(v);
    if (e->text() != text) e->setText(text);
  }
}

void OrderEditBinding::applyTextLimits(const QList<QPair<QLineEdit *, QString>> &more) {
  const auto apply = [this](QLineEdit *e, const QString &col) {
    const TextLimit limit = session_.ColumnLimits.of(col);
    // A character takes at least one byte, so the length bounds a byte-counted column too; the
    // bytes are counted as the operator types.
    e->setMaxLength(limit.limited() ? limit.length : 32767);
  };
  for (QLineEdit *e : std::as_const(edits_)) {
    const QString col = ColumnOfEdit(e->objectName());
    if (!col.isEmpty() && !IsAmountEdit(e->objectName())) apply(e, col);
  }
  for (const auto &[e, col] : more) apply(e, col);
}

}  // namespace drav
