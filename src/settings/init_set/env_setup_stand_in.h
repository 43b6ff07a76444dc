#pragma once
// The place of the settings and member-company administration ("환경설정") in the work area until
// that window is built: its caption, "준비 중" and one door, "환경설정", that opens the settings row
// of the company chosen in the main window ("--전체--": the own company).
#include "ui/stand_in_window.h"

class QPushButton;

namespace drav {

class EnvSetupStandIn : public StandInWindow {
  Q_OBJECT
 public:
  explicit EnvSetupStandIn(QWidget *owner);

 private:
  QPushButton *btn_InitSet = nullptr;  // "환경설정"
};

// Registers it under the settings window's class name, in the work area, as a stand-in.
void RegisterEnvSetupStandIn();

}  // namespace drav
