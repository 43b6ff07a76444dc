#pragma once
// Opening the windows of the company settings and fee tables. The settings subsystem registers
// them under these class names (src/settings/registration.cpp); everyone else opens them through
// these functions. Each returns the window, or nullptr when none is registered.
#include "core/types/records.h"

#include <QString>

class QObject;
class QWidget;

namespace drav {

inline const QString kEnvSetupClass = QStringLiteral("Tfrm_DRAV2_EnvSetup");  // settings, "환경설정"
inline const QString kDnisSetClass = QStringLiteral("Tfrm_DRAV2_dnisSet");    // "주선사별 DNIS 설정"

// The settings window, maximised in the main window's work area (one at a time).
QObject *OpenEnvSetup(QWidget *owner);
// The dialled numbers of a call centre (a new window each time).
QObject *OpenDnisSetWindow(QWidget *owner, const TCom_Info &centre);

}  // namespace drav
