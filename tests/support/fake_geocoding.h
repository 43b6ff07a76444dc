#pragma once
// A geocoder for tests, installed as the program's instance (NaverGeoLib()) for the lifetime of
// the guard: points by address, fixed route metres, addresses that fail the check, and a log of
// the calls.
#include "platform/geocoding.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <utility>

namespace drav::test {

class FakeGeocoding : public Geocoding {
 public:
  QHash<QString, std::pair<qint64, qint64>> points;  // address -> (lon, lat) in degrees x 10000
  int naverMetres = 0, naverPosMetres = 0, dawulMetres = 0;
  QSet<QString> badAddresses;
  bool canCheck = true;
  QStringList calls;

  bool AddrSearchPos(const QString &address, qint64 &lon, qint64 &lat) override {
    calls << QStringLiteral("search|") + address;
    lon = lat = 0;
    const auto it = points.find(address);
    if (it == points.end()) return false;
    lon = it->first;
    lat = it->second;
    return true;
  }
  int AddrSearchTable(const QString &, MemTable &) override { return 0; }
  int NaverDistance(const QString &from, const QString &to, int mode) override {
    calls << QStringLiteral("naver|%1|%2|%3").arg(from, to).arg(mode);
    return naverMetres;
  }
  int NaverDistancePos(const QString &from, const QString &to, int mode) override {
    calls << QStringLiteral("naverPos|%1|%2|%3").arg(from, to).arg(mode);
    return naverPosMetres;
  }
  int DawulDistance(const QString &from, const QString &to, int mode) override {
    calls << QStringLiteral("dawul|%1|%2|%3").arg(from, to).arg(mode);
    return dawulMetres;
  }
  bool AddrCheck(const QString &address) override { return canCheck && !badAddresses.contains(address); }
  bool CanCheckAddresses() const override { return canCheck; }
};

// Installs a FakeGeocoding as NaverGeoLib() and puts back the one before when it goes.
class GeocodingGuard {
 public:
  GeocodingGuard() {
    auto fake = std::make_unique<FakeGeocoding>();
    geo_ = fake.get();
    previous_ = SetNaverGeoLib(std::move(fake));
  }
  ~GeocodingGuard() { SetNaverGeoLib(std::move(previous_)); }
  FakeGeocoding *operator->() { return geo_; }
  FakeGeocoding &operator*() { return *geo_; }

 private:
  FakeGeocoding *geo_;
  std::unique_ptr<Geocoding> previous_;
};

}  // namespace drav::test
