#pragma once
// The control board's state that no widget shows: the page's last click and the route's end, the
// driver the tracking follows, and whether a list refresh is under way.
#include "drivercontrol/control_board_window.h"

namespace drav {

struct ControlBoardTestAccess {
  static TrackedDriver &tracking(Tfrm_DRAV2_S72 *w) { return w->Tracking; }
  static bool &listRefreshing(Tfrm_DRAV2_S72 *w) { return w->ListRefreshing; }
  static QString &clickedPlace(Tfrm_DRAV2_S72 *w) { return w->ClickedPlace; }
  static QString &clickedLat(Tfrm_DRAV2_S72 *w) { return w->ClickedLat; }
  static QString &clickedLon(Tfrm_DRAV2_S72 *w) { return w->ClickedLon; }
  static QString &routeLat(Tfrm_DRAV2_S72 *w) { return w->RouteLat; }
  static QString &routeLon(Tfrm_DRAV2_S72 *w) { return w->RouteLon; }
};

}  // namespace drav
