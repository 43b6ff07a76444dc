#pragma once
// What every controller of the order-entry frame is: a QObject that owns its widgets and their
// handlers and shares the order's session with the others. A controller never reaches into the
// widgets of another; what it needs of the rest of the frame it asks by these signals, which the
// frame connects (every controller's alike), or by signals of its own.
#include "orderentry/logic/order_distance.h"
#include "orderentry/order_frame_context.h"

#include <QObject>

namespace drav {

// The fields a controller may ask the frame to put the caret in; each belongs to one controller.
enum class FrameField {
  OrdererName,      // the orderer's company name in the layout shown
  OrdererFeatures,  // the orderer's company features in the layout shown
  StartArea,        // the start block's area edit in the layout shown
  ArrivalArea,      // the arrival block's area edit in the layout shown
  ViaEdit,          // the via entry
  BasicFee,         // the basic fee (DBEdit56)
  AppliedFee,       // the applied fee (DBEdit15)
  Total,            // the total (DBEdit8)
  ReservationDate,  // the reservation date
  SaveButton,       // the save button of the bar shown ("접수", else "확인")
  // After a driver was chosen: "확인" while the driver's bar shows it enabled, else "자사대기"
  // while the order's bar shows it enabled.
  DriverSaveButton,
};

class OrderFrameController : public QObject {
  Q_OBJECT
 public:
  explicit OrderFrameController(const OrderFrameContext &ctx, QObject *parent = nullptr) : QObject(parent), ctx_(ctx) {}
  // Hides the controller's pop-up panels (every one of the frame's is hidden together).
  virtual void hidePanels() {}

 signals:
  // The order row changed: every data edit shows it again.
  void recordChanged();
  // Every pop-up panel of the frame hidden.
  void panelsHideRequested();
  // The order priced again: the vehicle tag, the fee, the totals.
  void repriceRequested();
  // The totals run again (focus > 0: then on to the save button or the fee).
  void totalsRequested(int focus);
  // The distances of the order again, then their display.
  void distanceRequested();
  // A distance display to show (map buttons, distance texts, block customer buttons).
  void distanceShown(const drav::DistanceDisplay &display);
  // The caret to a field of another controller.
  void fieldFocusRequested(drav::FrameField field);
  // The order saved, cancelled or given up: the window closes.
  void closeRequested();
  // The order saved: the window leaves the screen at once; it closes (closeRequested) once the
  // save's last steps are done.
  void hideRequested();

 protected:
  OrderSession &session() const { return ctx_.session; }
  OrderFrameContext ctx_;
};

}  // namespace drav
