#pragma once
// Input boxes: a line of text typed by the user. A prompt service (core/ui/prompt.h) that can ask
// for text also implements TextPrompts; the service without a screen does not, and the box is
// then declined as cancelled.
#include <QString>

#include <optional>

class QWidget;

namespace drav {

class TextPrompts {
 public:
  virtual ~TextPrompts() = default;
  // Shows the box with `text` in its edit; false when the user cancelled, else `text` is the typed text.
  virtual bool inputText(const QString &caption, const QString &prompt, QString &text, QWidget *parent) = 0;
};

// An input box of the prompt service in use: the typed text, or no value when cancelled.
std::optional<QString> AskText(const QString &caption, const QString &prompt = QString(), QWidget *parent = nullptr);

}  // namespace drav
