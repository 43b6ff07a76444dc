#include "core/ui/prompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace drav {
namespace {
std::unique_ptr<PromptService> &current() {
  static std::unique_ptr<PromptService> service = std::make_unique<WidgetPromptService>();
  return service;
}

QString displayText(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}
}  // namespace

PromptService &Prompts() { return *current(); }

std::unique_ptr<PromptService> InstallPrompts(std::unique_ptr<PromptService> service) {
  auto previous = std::move(current());
  current() = service ? std::move(service) : std::make_unique<WidgetPromptService>();
  return previous;
}

void ShowInfo(const QString &text, const QString &caption, QWidget *parent) {
  Prompts().ask(PromptKind::Information, text, caption, parent);
}
void ShowWarning(const QString &text, const QString &caption, QWidget *parent) {
  Prompts().ask(PromptKind::Warning, text, caption, parent);
}
void ShowError(const QString &text, const QString &caption, QWidget *parent) {
  Prompts().ask(PromptKind::Error, text, caption, parent);
}
bool AskYesNo(const QString &text, const QString &caption, QWidget *parent) {
  return Prompts().ask(PromptKind::YesNo, text, caption, parent) == PromptAnswer::Yes;
}
bool AskYesCancel(const QString &text, const QString &caption, QWidget *parent) {
  return Prompts().ask(PromptKind::YesCancel, text, caption, parent) == PromptAnswer::Yes;
}
PromptAnswer AskYesNoCancel(const QString &text, const QString &caption, QWidget *parent) {
  return Prompts().ask(PromptKind::YesNoCancel, text, caption, parent);
}

PromptAnswer WidgetPromptService::ask(PromptKind kind, const QString &text, const QString &caption, QWidget *parent) {
  const QString title = caption.isEmpty() ? QApplication::applicationDisplayName() : caption;
  const QString body = displayText(text);
  switch (kind) {
    case PromptKind::Information:
      QMessageBox::information(parent, title, body);
      return PromptAnswer::Ok;
    case PromptKind::Warning:
      QMessageBox::warning(parent, title, body);
      return PromptAnswer::Ok;
    case PromptKind::Error:
      QMessageBox::critical(parent, title, body);
      return PromptAnswer::Ok;
    case PromptKind::YesNo:
      return QMessageBox::question(parent, title, body, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
                 ? PromptAnswer::Yes
                 : PromptAnswer::No;
    case PromptKind::YesNoCancel: {
      auto b = QMessageBox::question(parent, title, body, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      return b == QMessageBox::Yes ? PromptAnswer::Yes : b == QMessageBox::No ? PromptAnswer::No : PromptAnswer::Cancel;
    }
    case PromptKind::YesCancel:
      return QMessageBox::question(parent, title, body, QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes
                 ? PromptAnswer::Yes
                 : PromptAnswer::Cancel;
    case PromptKind::OkCancel:
      return QMessageBox::question(parent, title, body, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok
                 ? PromptAnswer::Ok
                 : PromptAnswer::Cancel;
  }
  return PromptAnswer::Cancel;
}

QString WidgetPromptService::openFileName(const QString &caption, const QString &dir, const QString &filter,
                                          QWidget *parent) {
  return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString WidgetPromptService::saveFileName(const QString &caption, const QString &dir, const QString &filter,
                                          QWidget *parent) {
  return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

}  // namespace drav
