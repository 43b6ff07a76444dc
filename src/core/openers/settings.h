#pragma once
// Opening the windows of the company settings and fee tables. The settings subsystem registers
// them under these class names (src/settings/registration.cpp); everyone else opens them through
// these functions. Each returns the window, or nullptr when none is registered.
// A window comes through its WindowApi (core/ui/window_api.h), which the window implements.
#include "core/types/records.h"
#include "core/ui/window_api.h"

#include <QString>

class QWidget;

namespace drav {

class PlacedFrame;  // core/ui/window_registry.h

inline const QString kEnvSetupClass = QStringLiteral("Tfrm_DRAV2_EnvSetup");      // settings, "환경설정"
inline const QString kInitSetClass = QStringLiteral("Tfrm_DRAV2_InitSet");        // "기본환경설정"
inline const QString kDnisSetClass = QStringLiteral("Tfrm_DRAV2_dnisSet");        // "주선사별 DNIS 설정"
inline const QString kStdFeeClass = QStringLiteral("Tfrm_DRAV2_StdFee");          // the fee tables, "요금관리"
inline const QString kCallCentreSetClass = QStringLiteral("Tframe_CallCntrSet");  // "콜센터 설정"
inline const QString kDispatchInfoClass = QStringLiteral("Tfrm_DRAV2_N11");       // "오더 배차 정보"

// "KM환경설정" and "외부연동설정" of the member-company administration.
inline const QString kKmLinkSettingsClass = QStringLiteral("Tfrm_DRAV2_InitSet_KM");
inline const QString kInsungLinkSettingsClass = QStringLiteral("Tfrm_DRAV2_InsungWithSet");

// What the call-centre set-up frame is made for: the company whose call centre it sets up, and
// its mode (3 from the main window).
struct CallCentreSetup {
  int grpNo = 0;
  QString comNo;
  QString comsNo;
  int mode = 3;
};

// The settings window, maximised in the main window's work area (one at a time).
WindowApi *OpenEnvSetup(QWidget *owner);
// The settings row of one company, "기본환경설정", a modal window of its own (one at a time) on a copy
// of the company's record.
WindowApi *OpenCompanySettings(QWidget *owner, const TCom_Info &company);
// The KM linked-order settings and the partner-network link settings, modal windows of their own;
// the member-company administration shows their buttons only while they are registered.
WindowApi *OpenKmLinkSettings(QWidget *owner);
WindowApi *OpenInsungLinkSettings(QWidget *owner);
// The dialled numbers of a call centre (a new window each time).
WindowApi *OpenDnisSetWindow(QWidget *owner, const TCom_Info &centre);
// The fee tables, a window of its own (one at a time).
WindowApi *OpenStdFee(QWidget *owner);
// The dispatch information "오더 배차 정보", a window of its own (one at a time).
WindowApi *OpenDispatchInfo(QWidget *owner);
// The call-centre set-up frame, made for its owner, which places and shows it; it loads the
// company's state when made.
PlacedFrame *CreateCallCentreSetFrame(QWidget *owner, const CallCentreSetup &setup);

}  // namespace drav
