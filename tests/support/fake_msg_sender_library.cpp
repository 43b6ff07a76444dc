// A stand-in for the message sender: every message is logged ("SMS|receiver|sender|message",
// "LMS|receiver|sender|subject|message"); a send answers 1 unless the test scripts another result
// ("SMS" / "LMS"), or "SMS.failAt" = n makes the n-th SMS (from 1) answer 0.
#include "fake_run_time_control.h"
#include "platform/run_time_abi.h"

#include <mutex>
#include <string>

FAKE_CONTROL_EXPORTS

FAKE_EXPORT int LGU_SMS_Sender(int kind, const char *message, const char *receiver, const char *sender) {
  static std::mutex counting;
  static int count = 0;
  int number = 0;
  {
    std::lock_guard<std::mutex> hold(counting);
    if (fake::log().empty()) count = 0;
    number = ++count;
    fake::record("SMS|" + std::to_string(kind) + "|" + receiver + "|" + sender + "|" + message);
  }
  if (fake::result("SMS.failAt", 0) == number) return 0;
  return fake::result("SMS", 1);
}

FAKE_EXPORT int LGU_LMS_Sender(int kind, const char *subject, const char *message, const char *receiver,
                               const char *sender) {
  fake::record("LMS|" + std::to_string(kind) + "|" + receiver + "|" + sender + "|" + subject + "|" + message);
  return fake::result("LMS", 1);
}

FAKE_EXPORT int Kakao_Sender() { return 0; }
