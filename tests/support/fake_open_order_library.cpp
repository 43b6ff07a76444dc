// A stand-in for the order link of the partner order platform: every call is logged, results and
// out-texts come from the test's script (1 by default for a search or forced dispatch, 0 for the
// rest; a price of 12000 / 15000).
#include "fake_run_time_control.h"
#include "platform/run_time_abi.h"

#include <string>

// Answers the order-link calls from the test's script instead of a remote platform. The plain
// order calls share one helper, while the picker and price calls also fill out-parameters before
// returning their scripted result. The name of each call is both its label in the log and the key
// of its result, so log and script use the same words.
FAKE_CONTROL_EXPORTS

namespace {

int orderCall(const char *op, int orderNo) {
  fake::record(std::string(op) + "|" + std::to_string(orderNo));
  return fake::result(op, 0);
}

// Leaves the buffer as the caller had it when the key is not scripted, so there is no default
// text. The capacity includes the terminator: with 8, at most 7 bytes are copied.
void fill(DravText *out, const std::string &key) {
  const std::string *t = fake::text(key);
  if (!out || !t || out->capacity < 1) return;
  const size_t n = std::min(t->size(), static_cast<size_t>(out->capacity - 1));
  std::memcpy(out->data, t->data(), n);
  out->data[n] = '\0';
}

}  // namespace

FAKE_EXPORT int OrderReg(int orderNo) { return orderCall("OrderReg", orderNo); }
FAKE_EXPORT int OrderRegAutoUp(int orderNo) { return orderCall("OrderRegAutoUp", orderNo); }
FAKE_EXPORT int OrderModify(int orderNo) { return orderCall("OrderModify", orderNo); }
FAKE_EXPORT int OrderCancel(int orderNo) { return orderCall("OrderCancel", orderNo); }
FAKE_EXPORT int OrderAbort(int orderNo) { return orderCall("OrderAbort", orderNo); }
FAKE_EXPORT int OrderStatus(int orderNo) { return orderCall("OrderStatus", orderNo); }
FAKE_EXPORT int PickerInfo(int orderNo) { return orderCall("PickerInfo", orderNo); }

FAKE_EXPORT int PickerSearch(const char *id, const char *phone, DravText *name, DravText *phoneOut, DravText *text3,
                             DravText *text4, int *number5, DravText *text6, int *number7, DravText *idOut) {
  fake::record(std::string("PickerSearch|") + id + "|" + phone);
  fill(name, "PickerSearch.name");
  fill(phoneOut, "PickerSearch.phone");
  fill(text3, "PickerSearch.text3");
  fill(text4, "PickerSearch.text4");
  fill(text6, "PickerSearch.text6");
  fill(idOut, "PickerSearch.id");
  // These two numbers are fixed and cannot be scripted; 5 and 7 match the parameter names, so a
  // swapped pair shows up in a test.
  if (number5) *number5 = 5;
  if (number7) *number7 = 7;
  return fake::result("PickerSearch", 1);
}

FAKE_EXPORT int PickerPerOrder(int orderNo, const char *id, DravText *code, DravText *message) {
  fake::record("PickerPerOrder|" + std::to_string(orderNo) + "|" + id);
  fill(code, "PickerPerOrder.code");
  fill(message, "PickerPerOrder.message");
  return fake::result("PickerPerOrder", 1);
}

FAKE_EXPORT int getOrderPrice(double sLat, double sLon, double eLat, double eLon, int *price, int *express) {
  // std::to_string writes six decimals, so 37.4979 is logged as "37.497900" and a test must expect
  // that form.
  fake::record("getOrderPrice|" + std::to_string(sLat) + "|" + std::to_string(sLon) + "|" + std::to_string(eLat) + "|" +
               std::to_string(eLon));
  // Both prices are written whatever the call returns, even if the test scripts a failing result.
  if (price) *price = fake::result("getOrderPrice.price", 12000);
  if (express) *express = fake::result("getOrderPrice.express", 15000);
  return fake::result("getOrderPrice", 1);
}
