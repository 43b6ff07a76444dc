/*
 * Builds one shared context menu for the attached line edits and runs its copy, cut and two paste
 * actions on the edit that opened it last. A context-menu request stores that edit in
 * ClipboardTarget and pops the menu up, and the chosen action then works on the stored edit. The
 * actions that change text end by emitting textEdited, so the change takes the same path as typed
 * input.
 */
#include "orderentry/order_memo_clipboard.h"

#include "orderentry/logic/order_conveniences.h"
#include "orderentry/logic/order_edit_columns.h"
#include "ui/clipboard.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace drav {

void PasteIntoEdit(QLineEdit *edit, const QString &text, bool dataEdit) {
  if (!edit) return;
  // With the caret in the middle of "abcd", inserting "X" gives "abXcd"; setText drops the old
  // text and leaves "X".
  if (dataEdit)
    edit->insert(text);
  else
    edit->setText(text);
}

MemoClipboardMenu::MemoClipboardMenu(QWidget *frame) {
  ppClipBrd = new QMenu(frame);
  ppClipBrd->setObjectName(QStringLiteral("ppClipBrd"));
  const struct {
    QAction *MemoClipboardMenu::*member;
    const char *name, *caption;
    void (MemoClipboardMenu::*run)();
  } clip[] = {{&MemoClipboardMenu::N4, "N4", "복사하기(&C)", &MemoClipboardMenu::N4Click},
              {&MemoClipboardMenu::N5, "N5", "잘라내기(&X)", &MemoClipboardMenu::N5Click},
              {&MemoClipboardMenu::N3, "N3", "붙여넣기(&V)", &MemoClipboardMenu::N3Click},
              {&MemoClipboardMenu::N6, "N6", "바코드 붙여넣기", &MemoClipboardMenu::N6Click}};
  for (const auto &c : clip) {
    QAction *a = this->*c.member = ppClipBrd->addAction(QString::fromUtf8(c.caption));
    a->setObjectName(QLatin1String(c.name));
    connect(a, &QAction::triggered, this, c.run);
  }
}

void MemoClipboardMenu::attach(QLineEdit *memo) {
  memos_ << memo;
  memo->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(memo, &QWidget::customContextMenuRequested, this, [this, memo](const QPoint &at) {
    // Set before popup, which returns at once: the action runs later and finds its edit here.
    ClipboardTarget = memo;
    ppClipBrd->popup(memo->mapToGlobal(at));
  });
}

void MemoClipboardMenu::N4Click() {
  if (ClipboardTarget) ClipboardTarget->copy();
}

void MemoClipboardMenu::N5Click() {
  if (!ClipboardTarget || ClipboardTarget->isReadOnly()) return;
  ClipboardTarget->cut();
  emit ClipboardTarget->textEdited(ClipboardTarget->text());
}

void MemoClipboardMenu::N3Click() {
  if (!ClipboardTarget || ClipboardTarget->isReadOnly()) return;
  // An object name that maps to a column marks a data edit. setText does not emit textEdited, so
  // the emit below passes the new text on.
  PasteIntoEdit(ClipboardTarget, GetClipboardWideText(), !ColumnOfEdit(ClipboardTarget->objectName()).isEmpty());
  emit ClipboardTarget->textEdited(ClipboardTarget->text());
}

void MemoClipboardMenu::N6Click() {
  if (!ClipboardTarget || ClipboardTarget->isReadOnly()) return;
  PasteIntoEdit(ClipboardTarget, GetClipboardNumberGroups(), !ColumnOfEdit(ClipboardTarget->objectName()).isEmpty());
  emit ClipboardTarget->textEdited(ClipboardTarget->text());
}

}  // namespace drav
