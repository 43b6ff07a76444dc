/*
 * Finds the colour dialog by casting the current prompt service at run time, on each call.
 */
#include "core/ui/colour_prompt.h"

#include "core/ui/prompt.h"

namespace drav {

std::optional<QColor> AskColour(const QColor &start, QWidget *parent) {
  auto *service = dynamic_cast<ColourPrompts *>(&Prompts());
  QColor colour = start;
  if (!service || !service->chooseColour(colour, parent)) return std::nullopt;
  return colour;
}

}  // namespace drav
