/*
 * Reads the radio pseudo driver's number from the settings and asks for confirmation before an
 * order waiting for that driver is changed.
 */
#include "shell/logic/board/radio_dispatch.h"

#include "core/settings.h"
#include "core/ui/prompt.h"

namespace drav {

int RadioDispatchDriverNo(const Settings &settings) {
  return settings.number(QStringLiteral("Board/RadioDispatchDriverNo"), 0);
}

bool ConfirmRadioDispatch(const QString &status, const QString &waitCd, int drvNo, int radioDriverNo,
                          PromptService &prompts, QWidget *owner) {
  // The radioDriverNo test is needed because the default 0 would otherwise equal a drvNo of 0.
  if (radioDriverNo <= 0 || status.trimmed() != QLatin1String("00") || waitCd.trimmed() != QLatin1String("00") ||
      drvNo != radioDriverNo)
    return true;
  return prompts.ask(PromptKind::YesNoDefaultNo, kRadioDispatchQuestion, QStringLiteral("확인"), owner) ==
         PromptAnswer::Yes;
}

}  // namespace drav
