/*
 * Puts the program's prompts on the screen with Qt's modal dialogs. A question goes through
 * MakePromptBox, which turns the prompt kind into icon, buttons and default, and ask then runs the
 * box and translates the pressed button back into a PromptAnswer. The file, text and colour
 * prompts pass straight to Qt's static dialogs, and a cancelled one comes back as an empty name or
 * as false.
 */
#include "ui/widget_prompts.h"

#include "core/ui/prompt_escape.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include <utility>

namespace drav {

std::unique_ptr<QMessageBox> MakePromptBox(PromptKind kind, const QString &text, const QString &caption,
                                           QWidget *parent) {
  const QString title = caption.isEmpty() ? QApplication::applicationDisplayName() : caption;
  // These starting values serve the kinds that don't override them: the question kinds keep this
  // icon, and the three message kinds keep the single OK button.
  QMessageBox::Icon icon = QMessageBox::Question;
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  switch (kind) {
    case PromptKind::Information: icon = QMessageBox::Information; break;
    case PromptKind::Warning: icon = QMessageBox::Warning; break;
    case PromptKind::Error: icon = QMessageBox::Critical; break;
    case PromptKind::YesNo:
    case PromptKind::YesNoDefaultNo: buttons = QMessageBox::Yes | QMessageBox::No; break;
    case PromptKind::YesNoCancel: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case PromptKind::YesCancel: buttons = QMessageBox::Yes | QMessageBox::Cancel; break;
    case PromptKind::YesCancelAll: buttons = QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::Cancel; break;
    case PromptKind::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
  }
  auto box = std::make_unique<QMessageBox>(icon, title, PromptDisplayText(text), buttons, parent);
  // The buttons speak Korean, whatever the translation of the toolkit.
  const std::pair<QMessageBox::StandardButton, const char *> captions[] = {{QMessageBox::Yes, "예"},
                                                                           {QMessageBox::No, "아니오"},
                                                                           {QMessageBox::Cancel, "취소"},
                                                                           {QMessageBox::Ok, "확인"},
                                                                           {QMessageBox::YesToAll, "모두(All)"}};
  // The table covers every button a kind can ask for, and button() returns null for those this box
  // lacks. A new button in the switch needs a row here too, or it keeps Qt's own text.
  for (const auto &[which, text] : captions)
    if (QAbstractButton *b = box->button(which)) b->setText(QString::fromUtf8(text));
  // The default button is the one Enter presses. YesCancelAll gets Yes, OkCancel has no Yes and so
  // gets OK, and only YesNoDefaultNo starts on No.
  if (kind == PromptKind::YesNoDefaultNo)
    box->setDefaultButton(QMessageBox::No);
  else
    box->setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
  return box;
}

PromptAnswer WidgetPromptService::ask(PromptKind kind, const QString &text, const QString &caption, QWidget *parent) {
  const std::unique_ptr<QMessageBox> box = MakePromptBox(kind, text, caption, parent);
  switch (box->exec()) {
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Ok: return PromptAnswer::Ok;
    case QMessageBox::YesToAll: return PromptAnswer::All;
    // Cancel has no case of its own, so it leaves the switch and gets the answer
    // PromptEscapeAnswer gives for this kind.
    default: break;
  }
  return PromptEscapeAnswer(kind);
}

QString WidgetPromptService::openFileName(const QString &caption, const QString &dir, const QString &filter,
                                          QWidget *parent) {
  return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

bool WidgetPromptService::inputText(const QString &caption, const QString &prompt, QString &text, QWidget *parent) {
  bool ok = false;
  const QString typed = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, text, &ok);
  // The caller's text is both the initial value and the result, so it changes only on OK. An empty
  // entry confirmed with OK counts as input and returns true.
  if (ok) text = typed;
  return ok;
}

bool WidgetPromptService::chooseColour(QColor &colour, QWidget *parent) {
  const QColor chosen = QColorDialog::getColor(colour, parent);
  // Qt reports a cancelled colour dialog as an invalid colour; returning here keeps the caller's
  // colour as it was.
  if (!chosen.isValid()) return false;
  colour = chosen;
  return true;
}

QString WidgetPromptService::saveFileName(const QString &caption, const QString &dir, const QString &filter,
                                          QWidget *parent) {
  return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

}  // namespace drav
