#pragma once
// Korean registration numbers checked by their check digit: the business registration number
// (10 digits), the resident registration number and the corporate registration number (13
// digits each). Dashes and blanks written between the digits do not matter.
#include <QString>

namespace drav {

// The digits of the text, and a minus sign when it stands first.
QString DigitsAndSign(const QString &text);

bool CheckBusinessNo(const QString &text);
bool CheckResidentNo(const QString &text);
bool CheckCorporateNo(const QString &text);

}  // namespace drav
