#include "ui/widget_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace drav {

PromptAnswer WidgetPromptService::ask(PromptKind kind, const QString &text, const QString &caption, QWidget *parent) {
  const QString title = caption.isEmpty() ? QApplication::applicationDisplayName() : caption;
  const QString body = PromptDisplayText(text);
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
