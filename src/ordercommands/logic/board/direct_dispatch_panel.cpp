/*
 * Turns the focused order into the values a dispatch panel is opened with. Both click functions
 * require a positive order number and end in one shared helper, which builds the order and hands
 * it to the views when there are any. They differ in the radio-dispatch check and in the flag for
 * the nearby search. Done therefore means that the request was passed on, not that a driver was
 * dispatched.
 */
#include "ordercommands/logic/board/direct_dispatch_panel.h"

#include "core/geo/geo_formulas.h"
#include "ordercommands/logic/board/command_views.h"
#include "shell/logic/board/radio_dispatch.h"

namespace drav {

namespace {

// A point in degrees x 10000 when it lies in Korea.
bool koreanPoint(const QString &lonText, const QString &latText, int &lon, int &lat) {
  // Cleared first, so a point that fails the check leaves 0, 0 and not an older value.
  lon = lat = 0;
  if (!IsKoreaCoordText(lonText, latText)) return false;
  // The raw value is the scaled integer: 127.0276 degrees becomes 1270276.
  lon = static_cast<int>(DegreesOfText(lonText).value_or(Currency()).raw());
  lat = static_cast<int>(DegreesOfText(latText).value_or(Currency()).raw());
  return true;
}

CommandOutcome open(const CommandEnv &env, const CommandSubject &s, bool nearby) {
  bool inKorea = false;
  const DirectDispatchOrder order = DirectDispatchOrderOf(s, &inKorea);
  if (BoardCommandViews *views = CommandViews()) views->OpenDirectDispatch(env.owner, order, inKorea, nearby);
  return {CommandOutcome::Done, {}, false, false};
}

}  // namespace

DirectDispatchOrder DirectDispatchOrderOf(const CommandSubject &s, bool *startInKorea) {
  DirectDispatchOrder o;
  o.orderNo = FocusedOrderNo(s);
  o.boardRow = s.focusedRow;
  o.origin = 1;
  o.companyTel = FocusedText(s, "f_icom_tel");
  o.startLabel = FocusedText(s, "f_s_pos_drv");
  o.arrivalLabel = FocusedText(s, "f_e_pos_drv");
  o.startArea = FocusedText(s, "f_s_pos");
  o.arrivalArea = FocusedText(s, "f_e_pos");
  o.startCustomer = FocusedText(s, "f_s_cust_nm");
  o.startPerson = FocusedText(s, "f_s_nm");
  o.arrivalCustomer = FocusedText(s, "f_e_cust_nm");
  o.arrivalPerson = FocusedText(s, "f_e_nm");
  const bool start = koreanPoint(FocusedText(s, "f_s_lon"), FocusedText(s, "f_s_lat"), o.startLon, o.startLat);
  // The result is dropped on purpose: only the start point decides startInKorea.
  koreanPoint(FocusedText(s, "f_e_lon"), FocusedText(s, "f_e_lat"), o.arrivalLon, o.arrivalLat);
  if (startInKorea) *startInKorea = start;
  return o;
}

CommandOutcome M_N_101Click(const CommandEnv &env, const CommandSubject &s) {
  // Prompts are required because the check below takes them by reference; the nearby command asks
  // nothing and does without them.
  if (FocusedOrderNo(s) <= 0 || !env.prompts) return {CommandOutcome::Refused, {}, false, false};
  if (!ConfirmRadioDispatch(FocusedText(s, "f_status"), FocusedText(s, "f_wait_cd"), FocusedInt(s, "f_per_no"),
                            s.radioDispatchDriverNo, *env.prompts, env.owner))
    return {CommandOutcome::Declined, {}, false, false};
  return open(env, s, false);
}

CommandOutcome M_N_103Click(const CommandEnv &env, const CommandSubject &s) {
  if (FocusedOrderNo(s) <= 0) return {CommandOutcome::Refused, {}, false, false};
  return open(env, s, true);
}

}  // namespace drav
