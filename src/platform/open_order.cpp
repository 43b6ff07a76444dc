/*
 * Resolves the order library's exports once, at construction, and forwards each operation through
 * the matching function pointer. Text inputs are converted to UTF-8 for the length of one call;
 * text results land in stack buffers and are then copied into QString. Methods with out-values
 * reset them before testing the pointer, so a caller sees no values left from an earlier call.
 */
#include "platform/open_order.h"

#include <QByteArray>

namespace drav {

namespace {

// An out-text buffer, empty before the call.
struct OutText {
  QByteArray bytes = QByteArray(1024, '\0');
  // bytes must stay declared before text, because members initialise in declaration order and text
  // takes its pointer from bytes. The library may write up to 1023 bytes plus the NUL.
  DravText text{bytes.data(), static_cast<int>(bytes.size())};
  QString value() const {
    // The library may forget the NUL; the last byte is never taken.
    return QString::fromUtf8(bytes.constData(), qstrnlen(bytes.constData(), bytes.size() - 1));
  }
};

}  // namespace

TOpenOrder::TOpenOrder(const QString &folder, const QString &fileName) : lib_(folder, fileName) {
  if (!lib_.isLoaded()) return;
  OrderReg_ = lib_.resolve<DravOrderFn>("OrderReg");
  OrderRegAutoUp_ = lib_.resolve<DravOrderFn>("OrderRegAutoUp");
  OrderModify_ = lib_.resolve<DravOrderFn>("OrderModify");
  OrderCancel_ = lib_.resolve<DravOrderFn>("OrderCancel");
  OrderAbort_ = lib_.resolve<DravOrderFn>("OrderAbort");
  OrderStatus_ = lib_.resolve<DravOrderFn>("OrderStatus");
  PickerInfo_ = lib_.resolve<DravOrderFn>("PickerInfo");
  PickerSearch_ = lib_.resolve<DravPickerSearchFn>("PickerSearch");
  PickerPerOrder_ = lib_.resolve<DravPickerPerOrderFn>("PickerPerOrder");
  getOrderPrice_ = lib_.resolve<DravOrderPriceFn>("getOrderPrice");
}

int TOpenOrder::OrderReg(int orderNo) { return OrderReg_ ? OrderReg_(orderNo) : 0; }
int TOpenOrder::OrderRegAutoUp(int orderNo) { return OrderRegAutoUp_ ? OrderRegAutoUp_(orderNo) : 0; }
int TOpenOrder::OrderModify(int orderNo) { return OrderModify_ ? OrderModify_(orderNo) : 0; }
int TOpenOrder::OrderCancel(int orderNo) { return OrderCancel_ ? OrderCancel_(orderNo) : 0; }
int TOpenOrder::OrderAbort(int orderNo) { return OrderAbort_ ? OrderAbort_(orderNo) : 0; }
int TOpenOrder::PickerInfo(int orderNo) { return PickerInfo_ ? PickerInfo_(orderNo) : 0; }

int TOpenOrder::PickerSearch(const QString &pickerId, const QString &pickerPhone, PickerFound &found) {
  found = PickerFound();
  if (!PickerSearch_) return 0;
  OutText name, phone, text3, text4, text6, id;
  int number5 = 0, number7 = 0;
  // Named copies keep the UTF-8 buffers alive during the call. An empty QString still yields a
  // pointer to "", which meets the library's rule that input texts are not NULL.
  const QByteArray idIn = pickerId.toUtf8(), phoneIn = pickerPhone.toUtf8();
  const int result = PickerSearch_(idIn.constData(), phoneIn.constData(), &name.text, &phone.text, &text3.text,
                                   &text4.text, &number5, &text6.text, &number7, &id.text);
  // Filled whatever the result is, so the caller must test the result and not the texts. The
  // values follow the member order of PickerFound.
  found = {name.value(), phone.value(), text3.value(), text4.value(), number5, text6.value(), number7, id.value()};
  return result;
}

int TOpenOrder::PickerPerOrder(int orderNo, const QString &pickerId, QString &errorCode, QString &errorMessage) {
  errorCode.clear();
  errorMessage.clear();
  if (!PickerPerOrder_) return 0;
  OutText code, message;
  const QByteArray idIn = pickerId.toUtf8();
  const int result = PickerPerOrder_(orderNo, idIn.constData(), &code.text, &message.text);
  errorCode = code.value();
  errorMessage = message.value();
  return result;
}

int TOpenOrder::GetOrderPrice(int &price, int &expressPrice, double startLat, double startLon, double endLat,
                              double endLon) {
  price = 0;
  expressPrice = 0;
  if (!getOrderPrice_) return 0;
  // The prices come first in this method but last in the export.
  return getOrderPrice_(startLat, startLon, endLat, endLon, &price, &expressPrice);
}

}  // namespace drav
