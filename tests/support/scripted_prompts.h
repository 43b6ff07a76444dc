#pragma once
// A prompt service for tests: records every box that would have been shown and answers
// from a script (or with a default answer), so that no test ever blocks on a modal box.
#include "core/ui/colour_prompt.h"
#include "core/ui/prompt.h"
#include "core/ui/text_prompt.h"

#include <QList>
#include <QQueue>

namespace drav::test {

class ScriptedPrompts : public PromptService, public TextPrompts, public ColourPrompts {
 public:
  QList<PromptRecord> shown;
  QQueue<PromptAnswer> answers;  // taken in order by ask(); when empty, defaultAnswer
  PromptAnswer defaultAnswer = PromptAnswer::Ok;
  QQueue<QString> fileNames;  // taken in order by the file dialogs; empty when none left
  // Taken in order by the input boxes (recorded in `shown` with their caption); no value or an
  // empty queue: cancelled.
  QQueue<std::optional<QString>> texts;
  // Taken in order by the colour dialogs; an invalid colour or an empty queue: cancelled.
  QQueue<QColor> colours;

  PromptAnswer ask(PromptKind kind, const QString &text, const QString &caption, QWidget *) override;
  QString openFileName(const QString &, const QString &, const QString &, QWidget *) override;
  QString saveFileName(const QString &, const QString &, const QString &, QWidget *) override;
  bool inputText(const QString &caption, const QString &prompt, QString &text, QWidget *) override;
  bool chooseColour(QColor &colour, QWidget *) override;
};

// Installs a ScriptedPrompts for the lifetime of the guard and restores the previous service.
class PromptGuard {
 public:
  PromptGuard();
  ~PromptGuard();
  ScriptedPrompts &prompts() { return *prompts_; }
  ScriptedPrompts *operator->() { return prompts_; }

 private:
  ScriptedPrompts *prompts_;
  std::unique_ptr<PromptService> previous_;
};

}  // namespace drav::test
