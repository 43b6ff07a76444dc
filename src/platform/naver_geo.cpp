/*
 * Answers address searches and distances through functions looked up in a run-time library, and
 * holds the one geocoder the program uses. Each method tests the pointer it needs and gives its
 * "nothing found" answer when that is null, so an object whose library did not load can still be
 * installed. Both kinds of address search go through search(), which copies the library's hits
 * into Qt strings.
 */
#include "platform/naver_geo.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace drav {

namespace {

// A geocoder without a library: nothing is ever found.
class NoGeocoding : public Geocoding {
 public:
  bool AddrSearchPos(const QString &, qint64 &lon, qint64 &lat) override {
    lon = 0;
    lat = 0;
    return false;
  }
  int AddrSearchTable(const QString &, MemTable &) override { return 0; }
  int NaverDistance(const QString &, const QString &, int) override { return 0; }
  int NaverDistancePos(const QString &, const QString &, int) override { return 0; }
  int DawulDistance(const QString &, const QString &, int) override { return 0; }
  bool AddrCheck(const QString &) override { return false; }
  // Tells callers that the false from AddrCheck above is no verdict on the address.
  bool CanCheckAddresses() const override { return false; }
};

std::unique_ptr<Geocoding> &Instance() {
  // Created on first use, so it does not depend on the order in which static objects are set up,
  // and it starts with a working object.
  static std::unique_ptr<Geocoding> geo = std::make_unique<NoGeocoding>();
  return geo;
}

// The pointer is good only while the string lives and is unchanged. A temporary passed inside a
// call lasts until that call's full expression ends, which the distance methods rely on.
const char16_t *U16(const QString &text) { return reinterpret_cast<const char16_t *>(text.utf16()); }

// Degrees as a decimal text to degrees x 10000; nothing for a text that is no number.
std::optional<qint64> TenThousandths(const QString &text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  // "126.9784" gives 1269784. Rounding matters because the product may fall just below the whole
  // number, and cutting it off would lose one.
  return std::llround(v * 10000.0);
}

}  // namespace

Geocoding &NaverGeoLib() { return *Instance(); }

std::unique_ptr<Geocoding> SetNaverGeoLib(std::unique_ptr<Geocoding> geo) {
  // Moved out first so that the assignment below does not destroy the old instance. References
  // obtained from NaverGeoLib() stay valid only as long as the caller keeps the returned pointer.
  std::unique_ptr<Geocoding> previous = std::move(Instance());
  Instance() = geo ? std::move(geo) : std::make_unique<NoGeocoding>();
  return previous;
}

QString LoadNaverGeoLib(const QString &folder, const QString &fileName) {
  auto geo = std::make_unique<TNaverGeo>(folder, fileName);
  // Read before the move, after which geo is empty. The object is installed even when there is an
  // error.
  const QString error = geo->error();
  SetNaverGeoLib(std::move(geo));
  return error;
}

QString WithoutParenthesised(const QString &address) {
  QString out;
  out.reserve(address.size());
  // Nesting depth: "A(b(c)d)e" goes 1, 2, 1, 0 and leaves "Ae". It never falls below 0, so a stray
  // ")" does not affect the text after it.
  int depth = 0;
  for (const QChar c : address) {
    if (c == QLatin1Char('(')) {
      ++depth;
    } else if (c == QLatin1Char(')')) {
      if (depth > 0) --depth;
    } else if (depth == 0) {
      out.append(c);
    }
  }
  return out;
}

TNaverGeo::TNaverGeo(const QString &folder, const QString &fileName) : lib_(folder, fileName) {
  if (!lib_.isLoaded()) return;
  valuesInit_ = lib_.resolve<DravGeoValuesInit>("ValuesInit");
  valuesClear_ = lib_.resolve<DravGeoValuesClear>("ValuesClear");
  valuesFree_ = lib_.resolve<DravGeoValuesFree>("ValuesFree");
  getDataArray_ = lib_.resolve<DravGeoGetDataArray>("getDataArray");
  getDataString_ = lib_.resolve<DravGeoGetDataString>("getDataString");
  addrSearch_ = lib_.resolve<DravGeoAddrSearch>("NaverAddrSearch");
  addrSearchArray_ = lib_.resolve<DravGeoAddrSearch>("NaverAddrSearchArray");
  addrSearchString_ = lib_.resolve<DravGeoAddrSearch>("NaverAddrSearchString");
  naverDistance_ = lib_.resolve<DravGeoDistance>("NaverDistans");
  naverDistancePos_ = lib_.resolve<DravGeoDistance>("NaverDistansPos");
  addrCheck_ = lib_.resolve<DravGeoAddrCheck>("NaverAddrCheck");
  dawulDistance_ = lib_.resolve<DravGeoDistance>("DawulDistans");
  dawulDistancePos_ = lib_.resolve<DravGeoDistance>("DawulDistansPos");
  // Runs once per object, after the lookups and before any search can be made.
  if (valuesInit_) valuesInit_();
}

QVector<TNaverGeo::Hit> TNaverGeo::search(const QString &address) {
  QVector<Hit> hits;
  if (!addrSearch_ || !getDataArray_) return hits;
  static const QString zero = QStringLiteral("0");
  // The search works in two steps: this call gives the number of hits, and getDataArray_ then
  // copies them into buffers made to fit.
  const int n = addrSearch_(U16(address), U16(zero), U16(zero));
  if (n <= 0) return hits;
  // A library answering an absurd count gets no more than a bounded array.
  const int count = std::min(n, 1000);
  // Each buffer is one block of equal slots, with the text of hit i starting at i *
  // DRAV_GEO_TEXT_SLOT. The zero fill makes a slot left unwritten read as an empty text.
  const size_t size = size_t(count) * DRAV_GEO_TEXT_SLOT;
  std::vector<char16_t> arrays[5];
  for (auto &a : arrays) a.assign(size, u'\0');
  const int written =
      getDataArray_(count, arrays[0].data(), arrays[1].data(), arrays[2].data(), arrays[3].data(), arrays[4].data());
  const auto text = [](const std::vector<char16_t> &a, int i) {
    const char16_t *slot = a.data() + size_t(i) * DRAV_GEO_TEXT_SLOT;
    // Stops one short of the slot's end, so a text without a terminator cannot run into the next
    // slot.
    qsizetype len = 0;
    while (len < DRAV_GEO_TEXT_SLOT - 1 && slot[len] != u'\0') ++len;
    return QString::fromUtf16(slot, len);
  };
  // The smaller number keeps reads inside the buffers if more is reported than was asked for; a
  // negative one gives no hits. The fifth array is passed because the call takes five, but its
  // texts are not used.
  for (int i = 0; i < std::min(written, count); ++i)
    hits.append({text(arrays[0], i), text(arrays[1], i), text(arrays[2], i), text(arrays[3], i)});
  return hits;
}

bool TNaverGeo::AddrSearchPos(const QString &address, qint64 &lon, qint64 &lat) {
  // Cleared first, so each return of false leaves both at 0.
  lon = 0;
  lat = 0;
  const QVector<Hit> hits = search(address);
  if (hits.isEmpty()) return false;
  // A coordinate text that is no number is nothing found, not an error for the caller.
  const std::optional<qint64> x = TenThousandths(hits[0].lon);
  const std::optional<qint64> y = TenThousandths(hits[0].lat);
  // Only the first hit counts: if either of its coordinates is unusable, later hits are not tried.
  if (!x || !y) return false;
  lon = *x;
  lat = *y;
  return true;
}

int TNaverGeo::AddrSearchTable(const QString &address, MemTable &table) {
  QString a = address.trimmed();
  const int open = a.indexOf(QLatin1Char('('));
  const int close = a.indexOf(QLatin1Char(')'));
  // Removes just the first pair, unlike WithoutParenthesised: "A(b)c(d)" becomes "Ac(d)". A ")"
  // standing before the first "(" leaves the text as it is.
  if (open >= 0 && close > open) a.remove(open, close - open + 1);
  const QVector<Hit> hits = search(a);
  if (hits.isEmpty()) return 0;
  // Replaces the table's previous columns and rows, hence only after a hit is certain.
  table.setColumns({QStringLiteral("addr"), QStringLiteral("IsNew"), QStringLiteral("lat"), QStringLiteral("lon")});
  for (const Hit &h : hits) table.appendRow({h.address, h.isNew, h.lat, h.lon});
  return int(hits.size());
}

int TNaverGeo::NaverDistance(const QString &from, const QString &to, int mode) {
  if (!naverDistance_) return 0;
  // A negative answer becomes 0, the value for no route.
  return std::max(0, naverDistance_(U16(WithoutParenthesised(from)), U16(WithoutParenthesised(to)), mode));
}

int TNaverGeo::NaverDistancePos(const QString &from, const QString &to, int mode) {
  if (!naverDistancePos_) return 0;
  // Positions are passed on unchanged, as they have no parenthesised parts to remove.
  return std::max(0, naverDistancePos_(U16(from), U16(to), mode));
}

int TNaverGeo::DawulDistance(const QString &from, const QString &to, int mode) {
  if (!dawulDistance_) return 0;
  return std::max(0, dawulDistance_(U16(WithoutParenthesised(from)), U16(WithoutParenthesised(to)), mode));
}

bool TNaverGeo::AddrCheck(const QString &address) {
  if (!addrCheck_) return false;
  // Only the low byte is taken as the answer: 0x101 counts as true, 0x100 as false. The address
  // goes in whole, with its parenthesised parts.
  return (addrCheck_(U16(address)) & 0xff) != 0;
}

}  // namespace drav
