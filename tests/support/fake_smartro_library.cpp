// A stand-in for the SMARTRO gateway library: Exchange answers a request with a reply of the same
// field layout, as scripted. Every call is logged as "Exchange|address|port|timeoutMs|request" with
// the card track (field 12) replaced by "#" for each of its characters.
//   "Exchange"          1 answers, 0 leaves the reply empty (a failed exchange)
//   "Exchange.delayMs"  how long the exchange takes (set to 0 to end one under way)
//   "Exchange.amount"   the amount in the reply (default: the request's field 15)
//   texts "Smartro.type" (the request's type + 10), "Smartro.code" ("0000"), "Smartro.message"
//   ("정상승인"), "Smartro.approval" and "Smartro.tid" (new ones per call), "Smartro.date" ("20261214093005")
#include "fake_run_time_control.h"
#include "partners/card/card_abi.h"

#include <iconv.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

FAKE_CONTROL_EXPORTS

namespace {

const int kWidths[40] = {4,  4,  100, 10, 10, 6, 14, 30, 20, 48, 2,  40, 2, 3, 12, 12, 12, 1,  13, 16,
                         12, 15, 8,   12, 30, 1, 2,  18, 2,  18, 15, 3,  2, 2, 2,  12, 1,  80, 80, 24};

int offsetOf(int k) {
  int at = 4;
  for (int i = 0; i < k - 1; ++i) at += kWidths[i];
  return at;
}

std::string toCp949(const std::string &utf8) {
  iconv_t cd = iconv_open("CP949", "UTF-8");
  if (cd == iconv_t(-1)) return utf8;
  std::string in = utf8, out(utf8.size() * 2 + 4, '\0');
  char *src = in.data(), *dst = out.data();
  size_t left = in.size(), room = out.size();
  iconv(cd, &src, &left, &dst, &room);
  iconv_close(cd);
  out.resize(out.size() - room);
  return out;
}

std::string textOr(const char *key, const std::string &fallback) {
  const std::string *t = fake::text(key);
  return t ? *t : fallback;
}

std::string fieldOf(const std::string &message, int k) {
  const int at = offsetOf(k);
  return int(message.size()) < at ? std::string() : message.substr(size_t(at), size_t(kWidths[k - 1]));
}

void put(std::string &reply, int k, const std::string &value) {
  std::string v = value.substr(0, size_t(kWidths[k - 1]));
  v.resize(size_t(kWidths[k - 1]), ' ');
  reply.replace(size_t(offsetOf(k)), v.size(), v);
}

}  // namespace

FAKE_EXPORT int Exchange(const char *address, int port, int timeoutMs, const char *request, char *reply) {
  static int calls = 0;
  int number = 0;
  {
    std::lock_guard<std::mutex> hold(fake::logLock());
    number = ++calls;
  }
  std::string logged = request;
  if (int(logged.size()) >= offsetOf(13)) logged.replace(size_t(offsetOf(12)), 40, std::string(40, '#'));
  fake::record("Exchange|" + std::string(address) + "|" + std::to_string(port) + "|" + std::to_string(timeoutMs) + "|" +
               logged);
  // Slept in slices: a test releases a stuck exchange by setting the delay to 0.
  const int delay = fake::result("Exchange.delayMs", 0);
  for (int slept = 0; slept < delay && fake::result("Exchange.delayMs", 0) > 0; slept += 20)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (fake::result("Exchange", 1) != 1) return 0;
  const std::string req = request;
  std::string out(size_t(offsetOf(40) + kWidths[39]), ' ');
  std::string type = fieldOf(req, 1);
  if (type.size() == 4) type[2] = '1';
  char approval[16], tid[32], amount[16];
  std::snprintf(approval, sizeof approval, "A%07d", number);
  std::snprintf(tid, sizeof tid, "TID%011d", number);
  const int asked = std::atoi(fieldOf(req, 15).c_str());
  std::snprintf(amount, sizeof amount, "%012d", fake::result("Exchange.amount", asked));
  const std::string when = textOr("Smartro.date", "20261214093005");
  put(out, 1, textOr("Smartro.type", type));
  put(out, 2, textOr("Smartro.code", "0000"));
  put(out, 3, toCp949(textOr("Smartro.message", "정상승인")));
  put(out, 15, amount);
  put(out, 17, fieldOf(req, 17));
  put(out, 21, textOr("Smartro.approval", approval));
  put(out, 22, when);
  put(out, 23, when.substr(0, 8));
  put(out, 25, textOr("Smartro.tid", tid));
  const std::string length = std::to_string(out.size() - 4);
  out.replace(0, 4, std::string(4 - std::min<size_t>(4, length.size()), '0') + length);
  std::memcpy(reply, out.data(), std::min<size_t>(out.size(), DRAV_SMARTRO_REPLY_BYTES));
  reply[std::min<size_t>(out.size(), DRAV_SMARTRO_REPLY_BYTES)] = '\0';
  return 1;
}
