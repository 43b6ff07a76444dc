#pragma once
// The order link of the partner order platform, a run-time library loaded from the program's
// folder (ProgramLibrary). It publishes orders to the platform's pickers, reports changes and
// cancellations, looks pickers up, forces an order onto a picker and prices a route. Its entry
// points are in run_time_abi.h.
//
// Without the library, or without one of its exports, every operation answers 0 and leaves its
// out-values empty: a picker search finds nobody, a forced dispatch fails, a price is 0, and a
// cancellation counts as accepted (only -400 refuses).
#include "platform/program_library.h"
#include "platform/run_time_abi.h"

#include <QString>

namespace drav {

// What OrderCancel and OrderAbort answer when the platform refuses.
constexpr int kOpenOrderRefused = -400;
// PickerPerOrder: forced onto the picker, refused for a different vehicle kind.
constexpr int kPickerForced = 1;
constexpr int kPickerOtherVehicle = 3;

struct PickerFound {
  QString name;
  QString phone;
  QString text3;
  QString text4;
  int number5 = 0;
  QString text6;
  int number7 = 0;
  QString pickerId;
};

class TOpenOrder {
 public:
  // folder: the program's folder; fileName: the library's bare file name (a setting).
  TOpenOrder(const QString &folder, const QString &fileName);

  bool isLoaded() const { return lib_.isLoaded(); }
  const ProgramLibrary &library() const { return lib_; }

  int OrderReg(int orderNo);
  int OrderRegAutoUp(int orderNo);
  int OrderModify(int orderNo);
  int OrderCancel(int orderNo);
  int OrderAbort(int orderNo);
  int PickerInfo(int orderNo);
  // Exactly one of id and phone is given as a rule; both empty still asks the library.
  int PickerSearch(const QString &pickerId, const QString &pickerPhone, PickerFound &found);
  int PickerPerOrder(int orderNo, const QString &pickerId, QString &errorCode, QString &errorMessage);
  // 1 on success with both prices in won; 0 without library or export (prices 0).
  int GetOrderPrice(int &price, int &expressPrice, double startLat, double startLon, double endLat, double endLon);

 private:
  ProgramLibrary lib_;
  DravOrderFn OrderReg_ = nullptr;
  DravOrderFn OrderRegAutoUp_ = nullptr;
  DravOrderFn OrderModify_ = nullptr;
  DravOrderFn OrderCancel_ = nullptr;
  DravOrderFn OrderAbort_ = nullptr;
  DravOrderFn OrderStatus_ = nullptr;  // looked up, not called
  DravOrderFn PickerInfo_ = nullptr;
  DravPickerSearchFn PickerSearch_ = nullptr;
  DravPickerPerOrderFn PickerPerOrder_ = nullptr;
  DravOrderPriceFn getOrderPrice_ = nullptr;
};

}  // namespace drav
