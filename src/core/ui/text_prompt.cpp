/*
 * Casts the current prompt service to its input box; an empty text confirmed by the user is still
 * a value.
 */
#include "core/ui/text_prompt.h"

#include "core/ui/prompt.h"

namespace drav {

std::optional<QString> AskText(const QString &caption, const QString &prompt, QWidget *parent) {
  auto *service = dynamic_cast<TextPrompts *>(&Prompts());
  QString text;
  if (!service || !service->inputText(caption, prompt, text, parent)) return std::nullopt;
  return text;
}

}  // namespace drav
