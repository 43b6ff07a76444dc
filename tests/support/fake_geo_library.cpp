// A geocoding library for the tests, with the entry points of platform/geo_library_abi.h.
// Built twice: complete, and without NaverAddrCheck (FAKE_GEO_WITHOUT_ADDR_CHECK).
//
// Search: an address containing "없는" has no hit; one containing "숫자아님" has a hit whose
// longitude is no number; any other has two hits, the address itself at 127.0276 / 37.4979 and
// the address + " 별관" at 127.1 / 37.5.
// Distances: the metres set by FakeGeoSetMetres (naver, naverPos, dawul); 0 at load.
// Address check: an address without a digit (no lot or building number) fails.
// FakeGeoLastCall gives the last call as "name|text1|text2|mode".
#include "platform/geo_library_abi.h"

#include <string>

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::u16string g_last;
std::u16string g_search;
int32_t g_naver = 0, g_naverPos = 0, g_dawul = 0, g_inits = 0;

std::u16string text(const char16_t *s) { return s ? std::u16string(s) : std::u16string(); }
bool has(const std::u16string &s, const char16_t *part) { return s.find(part) != std::u16string::npos; }

void record(const char16_t *name, const char16_t *a, const char16_t *b, int32_t mode) {
  g_last = std::u16string(name) + u"|" + text(a) + u"|" + text(b) + u"|";
  for (char c : std::to_string(mode)) g_last += char16_t(c);
}

void put(char16_t *array, int32_t i, const std::u16string &value) {
  char16_t *slot = array + size_t(i) * DRAV_GEO_TEXT_SLOT;
  const size_t n = value.size() < DRAV_GEO_TEXT_SLOT - 1 ? value.size() : DRAV_GEO_TEXT_SLOT - 1;
  for (size_t k = 0; k < n; ++k) slot[k] = value[k];
  slot[n] = u'\0';
}

int32_t hitCount() {
  if (g_search.empty() || has(g_search, u"없는")) return 0;
  return has(g_search, u"숫자아님") ? 1 : 2;
}

}  // namespace

EXPORT int32_t ValuesInit() { return ++g_inits; }
EXPORT void ValuesClear() { g_search.clear(); }
EXPORT void ValuesFree() { g_search.clear(); }

EXPORT int32_t NaverAddrSearch(const char16_t *address, const char16_t *o1, const char16_t *o2) {
  g_search = text(address);
  record(u"NaverAddrSearch", address, o1, 0);
  g_last += u"|" + text(o2);
  return hitCount();
}
EXPORT int32_t NaverAddrSearchArray(const char16_t *address, const char16_t *o1, const char16_t *o2) {
  return NaverAddrSearch(address, o1, o2);
}
EXPORT int32_t NaverAddrSearchString(const char16_t *address, const char16_t *o1, const char16_t *o2) {
  return NaverAddrSearch(address, o1, o2);
}

EXPORT int32_t getDataArray(int32_t count, char16_t *isNew, char16_t *address, char16_t *lon, char16_t *lat,
                            char16_t *note) {
  const int32_t n = count < hitCount() ? count : hitCount();
  for (int32_t i = 0; i < n; ++i) {
    put(isNew, i, i == 0 ? u"1" : u"0");
    put(address, i, i == 0 ? g_search : g_search + u" 별관");
    if (has(g_search, u"숫자아님"))
      put(lon, i, u"동경127");
    else
      put(lon, i, i == 0 ? u"127.0276" : u"127.1");
    put(lat, i, i == 0 ? u"37.4979" : u"37.5");
    put(note, i, u"");
  }
  return n;
}

EXPORT int32_t getDataString(char16_t *out, int32_t capacity) {
  if (capacity > 0) out[0] = u'\0';
  return 0;
}

EXPORT int32_t NaverDistans(const char16_t *from, const char16_t *to, int32_t mode) {
  record(u"NaverDistans", from, to, mode);
  return g_naver;
}
EXPORT int32_t NaverDistansPos(const char16_t *from, const char16_t *to, int32_t mode) {
  record(u"NaverDistansPos", from, to, mode);
  return g_naverPos;
}
EXPORT int32_t DawulDistans(const char16_t *from, const char16_t *to, int32_t mode) {
  record(u"DawulDistans", from, to, mode);
  return g_dawul;
}
EXPORT int32_t DawulDistansPos(const char16_t *from, const char16_t *to, int32_t mode) {
  record(u"DawulDistansPos", from, to, mode);
  return g_dawul;
}

#ifndef FAKE_GEO_WITHOUT_ADDR_CHECK
EXPORT int32_t NaverAddrCheck(const char16_t *address) {
  const std::u16string a = text(address);
  record(u"NaverAddrCheck", address, u"", 0);
  for (char16_t c : a)
    if (c >= u'0' && c <= u'9') return 0x101;  // only the low byte counts
  return 0x100;
}
#endif

// Test controls.
EXPORT void FakeGeoSetMetres(int32_t naver, int32_t naverPos, int32_t dawul) {
  g_naver = naver;
  g_naverPos = naverPos;
  g_dawul = dawul;
}
EXPORT int32_t FakeGeoInitCount() { return g_inits; }
EXPORT int32_t FakeGeoLastCall(char16_t *out, int32_t capacity) {
  if (capacity <= 0) return 0;
  const size_t n = g_last.size() < size_t(capacity - 1) ? g_last.size() : size_t(capacity - 1);
  for (size_t k = 0; k < n; ++k) out[k] = g_last[k];
  out[n] = u'\0';
  return int32_t(n);
}
