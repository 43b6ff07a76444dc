#pragma once
// The answer of a box closed without a button, the same for the widget service and the stand-in
// without a screen.
#include "core/ui/prompt.h"

namespace drav {

// Escape: Ok for a message, No for a yes/no question, Cancel for the rest.
PromptAnswer PromptEscapeAnswer(PromptKind kind);

}  // namespace drav
