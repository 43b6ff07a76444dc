/*
 * Answers each prompt from queues that a test fills beforehand, while PromptGuard swaps the
 * service in and puts the earlier one back.
 */
#include "support/scripted_prompts.h"

namespace drav::test {

PromptAnswer ScriptedPrompts::ask(PromptKind kind, const QString &text, const QString &caption, QWidget *) {
  shown.append({kind, caption, text});
  // A scripted answer is returned as it stands, without a check that the box offers such a button.
  if (!answers.isEmpty()) return answers.dequeue();
  // The default button of this question is No: the default answer presses it.
  if (kind == PromptKind::YesNoDefaultNo) return defaultAnswer == PromptAnswer::Ok ? PromptAnswer::No : defaultAnswer;
  if (kind == PromptKind::YesNo || kind == PromptKind::YesNoCancel || kind == PromptKind::YesCancel ||
      kind == PromptKind::YesCancelAll) {
    return defaultAnswer == PromptAnswer::Ok ? PromptAnswer::Yes : defaultAnswer;
  }
  return defaultAnswer;
}

QString ScriptedPrompts::openFileName(const QString &, const QString &, const QString &, QWidget *) {
  return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString ScriptedPrompts::saveFileName(const QString &, const QString &, const QString &, QWidget *) {
  return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

bool ScriptedPrompts::inputText(const QString &caption, const QString &, QString &text, QWidget *) {
  // Recorded before the queue is looked at, so a cancelled input shows up too.
  shown.append({PromptKind::Information, caption, QString()});
  if (texts.isEmpty()) return false;
  const std::optional<QString> next = texts.dequeue();
  if (next) text = *next;
  return next.has_value();
}

bool ScriptedPrompts::chooseColour(QColor &colour, QWidget *) {
  if (colours.isEmpty()) return false;
  const QColor next = colours.dequeue();
  // An invalid colour uses up its place in the queue and leaves the caller's colour unchanged.
  if (!next.isValid()) return false;
  colour = next;
  return true;
}

PromptGuard::PromptGuard() {
  auto p = std::make_unique<ScriptedPrompts>();
  // Taken before the move empties `p`; the guard only borrows the object, which the installed
  // service slot owns.
  prompts_ = p.get();
  previous_ = InstallPrompts(std::move(p));
}

PromptGuard::~PromptGuard() { InstallPrompts(std::move(previous_)); }

}  // namespace drav::test
