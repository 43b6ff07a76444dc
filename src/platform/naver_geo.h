#pragma once
// TNaverGeo: the geocoding library (geo_library_abi.h), loaded from the program's folder by a
// bare file name from the settings. A missing library answers every call with "nothing found";
// a missing export answers its own calls so and leaves the others working.
#include "platform/geo_library_abi.h"
#include "platform/geocoding.h"
#include "platform/program_library.h"

#include <QString>

namespace drav {

class TNaverGeo : public Geocoding {
 public:
  // Loads the library (folder: the program's folder) and runs its ValuesInit once.
  TNaverGeo(const QString &folder, const QString &fileName);

  bool isLoaded() const { return lib_.isLoaded(); }
  QString error() const { return lib_.error(); }

  bool AddrSearchPos(const QString &address, qint64 &lon, qint64 &lat) override;
  int AddrSearchTable(const QString &address, MemTable &table) override;
  int NaverDistance(const QString &from, const QString &to, int mode) override;
  int NaverDistancePos(const QString &from, const QString &to, int mode) override;
  int DawulDistance(const QString &from, const QString &to, int mode) override;
  bool AddrCheck(const QString &address) override;
  bool CanCheckAddresses() const override { return addrCheck_ != nullptr; }

 private:
  struct Hit {
    QString isNew, address, lon, lat;
  };
  // The hits of one search: the search and the copy back to back.
  QVector<Hit> search(const QString &address);

  ProgramLibrary lib_;
  DravGeoValuesInit valuesInit_ = nullptr;
  DravGeoValuesClear valuesClear_ = nullptr;
  DravGeoValuesFree valuesFree_ = nullptr;
  DravGeoGetDataArray getDataArray_ = nullptr;
  DravGeoGetDataString getDataString_ = nullptr;
  DravGeoAddrSearch addrSearch_ = nullptr;
  DravGeoAddrSearch addrSearchArray_ = nullptr;
  DravGeoAddrSearch addrSearchString_ = nullptr;
  DravGeoDistance naverDistance_ = nullptr;
  DravGeoDistance naverDistancePos_ = nullptr;
  DravGeoAddrCheck addrCheck_ = nullptr;
  DravGeoDistance dawulDistance_ = nullptr;
  DravGeoDistance dawulDistancePos_ = nullptr;
};

// Loads the library into NaverGeoLib() (once, at start). Returns the wrapper's load error, empty
// when it loaded.
QString LoadNaverGeoLib(const QString &folder, const QString &fileName);

}  // namespace drav
