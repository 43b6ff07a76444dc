#pragma once
// Colour choices: the colour dialog of the prompt service. A prompt service that can show one also
// implements ColourPrompts; the service without a screen does not, and the choice is then declined
// as cancelled.
#include <QColor>

#include <optional>

class QWidget;

namespace drav {

class ColourPrompts {
 public:
  virtual ~ColourPrompts() = default;
  // Shows the dialog starting at `colour`; false when the user cancelled, else `colour` is the choice.
  virtual bool chooseColour(QColor &colour, QWidget *parent) = 0;
};

// A colour chosen in the prompt service in use, starting at `start`: the choice, or no value when
// cancelled.
std::optional<QColor> AskColour(const QColor &start, QWidget *parent = nullptr);

}  // namespace drav
