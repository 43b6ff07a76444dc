#pragma once
// The prompt service on the screen: message boxes and file dialogs. The program installs it at
// start (InstallPrompts); tests install a scripted service instead.
#include "core/ui/prompt.h"

namespace drav {

class WidgetPromptService : public PromptService {
 public:
  PromptAnswer ask(PromptKind kind, const QString &text, const QString &caption, QWidget *parent) override;
  QString openFileName(const QString &caption, const QString &dir, const QString &filter, QWidget *parent) override;
  QString saveFileName(const QString &caption, const QString &dir, const QString &filter, QWidget *parent) override;
};

}  // namespace drav
