// A stand-in for the card vendors: every call is logged ("CardPay|kind|cancel|order|amount|merchant|
// approval|digits", the card number only by its digit count) and answered as scripted:
//   "CardPay"          1 (the vendor answered) or 0 (the exchange failed)
//   "CardPay.delayMs"  how long the exchange takes
//   "CardPay.amount"   the amount charged (default: the amount asked for)
//   texts "CardPay.code" ("0000"), "CardPay.message" ("정상승인"), "CardPay.key" (a new key per
//   call), "CardPay.approval" (a new approval number per call)
#include "fake_run_time_control.h"
#include "partners/card/card_abi.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

FAKE_CONTROL_EXPORTS

namespace {

void put(DravText &out, const std::string &value) {
  if (!out.data || out.capacity <= 0) return;
  const size_t n = std::min(value.size(), size_t(out.capacity - 1));
  std::memcpy(out.data, value.data(), n);
  out.data[n] = '\0';
}

std::string textOr(const char *key, const std::string &fallback) {
  const std::string *t = fake::text(key);
  return t ? *t : fallback;
}

}  // namespace

FAKE_EXPORT int CardPay(int vendorKind, const DravCardRequest *request, DravCardResult *result) {
  static int calls = 0;
  int number = 0;
  {
    std::lock_guard<std::mutex> hold(fake::logLock());
    number = ++calls;
  }
  fake::record("CardPay|" + std::to_string(vendorKind) + "|" + std::to_string(request->cancel) + "|" +
               std::to_string(request->orderNo) + "|" + std::to_string(request->amount) + "|" + request->merchantId +
               "|" + request->approvalNo + "|" + std::to_string(std::strlen(request->cardNo)) + "|" +
               request->expiryYear + request->expiryMonth);
  const int delay = fake::result("CardPay.delayMs", 0);
  if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
  if (fake::result("CardPay", 1) != 1) {
    put(result->message, "통신 오류");
    return 0;
  }
  char key[32];
  std::snprintf(key, sizeof key, "TR%08d", number);
  char approval[16];
  std::snprintf(approval, sizeof approval, "A%07d", number);
  const int amount = fake::result("CardPay.amount", request->amount);
  put(result->code, textOr("CardPay.code", "0000"));
  put(result->message, textOr("CardPay.message", "정상승인"));
  put(result->tranKey, textOr("CardPay.key", key));
  put(result->approvalNo, textOr("CardPay.approval", approval));
  put(result->date, "20261214");
  put(result->time, "093005");
  result->amount = amount;
  result->vat = amount / 11;
  return 1;
}
