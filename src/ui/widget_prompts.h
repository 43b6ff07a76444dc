#pragma once
// The prompt service on the screen: message boxes and file dialogs. The program installs it at
// start (InstallPrompts); tests install a scripted service instead.
#include "core/ui/colour_prompt.h"
#include "core/ui/prompt.h"
#include "core/ui/text_prompt.h"

#include <memory>

class QMessageBox;

namespace drav {

// The message box of a prompt, not yet shown: its icon, text and buttons, captioned in Korean
// ("예", "아니오", "취소", "확인"), the first of Yes and OK the default.
std::unique_ptr<QMessageBox> MakePromptBox(PromptKind kind, const QString &text, const QString &caption,
                                           QWidget *parent);

class WidgetPromptService : public PromptService, public TextPrompts, public ColourPrompts {
 public:
  PromptAnswer ask(PromptKind kind, const QString &text, const QString &caption, QWidget *parent) override;
  QString openFileName(const QString &caption, const QString &dir, const QString &filter, QWidget *parent) override;
  QString saveFileName(const QString &caption, const QString &dir, const QString &filter, QWidget *parent) override;
  bool inputText(const QString &caption, const QString &prompt, QString &text, QWidget *parent) override;
  bool chooseColour(QColor &colour, QWidget *parent) override;
};

}  // namespace drav
