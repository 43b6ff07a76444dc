#pragma once
// The radio-dispatch check (ConfirmRadioDispatch): an order held for a driver while it is being
// dispatched by radio waits ("00") as a direct wait ("00") for the installation's radio pseudo
// driver ([Board] RadioDispatchDriverNo). A command that would take such an order away asks first.
#include <QString>

class QWidget;

namespace drav {

class PromptService;
class Settings;

// The question asked before an order on radio dispatch is changed.
inline const QString kRadioDispatchQuestion = QStringLiteral("무전배차중인 오더입니다.\n\r무시하고 진행하시겠습니까?");

// The radio pseudo driver of the installation; 0 (the default) when it has none.
int RadioDispatchDriverNo(const Settings &settings);

// True unless the order (status, waiting code, its direct-wait driver) waits for the radio pseudo
// driver; then the operator is asked (Yes/No, No the default, caption "확인") and only Yes is true.
// A radio driver of 0 or less stands for none: nothing is asked.
bool ConfirmRadioDispatch(const QString &status, const QString &waitCd, int drvNo, int radioDriverNo,
                          PromptService &prompts, QWidget *owner = nullptr);

}  // namespace drav
