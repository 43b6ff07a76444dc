#pragma once
// Routines the main window calls in subsystems above the shell that are not built yet; a slot
// that is still empty skips its step. Windows and frames of those subsystems are opened through
// the window registry, built services through Services() (core/services/services.h).
#include <QString>
#include <functional>

namespace drav {

struct MainWindowHooks {
  // The member-company check after login: the first company whose registration data is incomplete
  // (-9 when none), shown in the window Tfrm_DRAV2_CustConfirm (opened with that index).
  std::function<int()> findUncheckedCompany;
  // The waiting-order board: is it open, and hand the order it holds (HeldOrderNo) back to shared waiting.
  std::function<bool()> waitingBoardOpen;
  std::function<void()> returnHeldOrderToShare;
};

MainWindowHooks &MainHooks();

}  // namespace drav
