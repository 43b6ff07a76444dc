#pragma once
// The scripting side shared by the fake run-time libraries: a test sets results and out-texts by
// name and reads the log of calls back, through exports of the fake itself (resolved from the same
// loaded file the program uses).
//   FakeSetResult("OrderCancel", -400);   FakeSetText("PickerPerOrder.code", "171003");
//   FakeLog(): one line per call, "Name|arg|arg..."; FakeClear() empties log and script.
#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace fake {

inline std::map<std::string, int> &results() {
  static std::map<std::string, int> r;
  return r;
}
inline std::map<std::string, std::string> &texts() {
  static std::map<std::string, std::string> t;
  return t;
}
inline std::string &log() {
  static std::string l;
  return l;
}
inline int result(const char *op, int fallback) {
  auto it = results().find(op);
  return it == results().end() ? fallback : it->second;
}
inline const std::string *text(const std::string &key) {
  auto it = texts().find(key);
  return it == texts().end() ? nullptr : &it->second;
}
// Calls may come from several threads at once (workstations sending together).
inline std::mutex &logLock() {
  static std::mutex m;
  return m;
}
inline void record(const std::string &line) {
  std::lock_guard<std::mutex> hold(logLock());
  log() += line + "\n";
}

}  // namespace fake

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

#define FAKE_CONTROL_EXPORTS                                                                       \
  FAKE_EXPORT void FakeSetResult(const char *op, int value) { fake::results()[op] = value; }       \
  FAKE_EXPORT void FakeSetText(const char *key, const char *value) { fake::texts()[key] = value; } \
  FAKE_EXPORT const char *FakeLog() { return fake::log().c_str(); }                                \
  FAKE_EXPORT void FakeClear() {                                                                   \
    fake::results().clear();                                                                       \
    fake::texts().clear();                                                                         \
    fake::log().clear();                                                                           \
  }
