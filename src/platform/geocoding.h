#pragma once
// Address search with coordinates and road distances, as the order entry, the address tools and
// the map use them. One instance serves the whole program (NaverGeoLib()): the wrapper of the
// geocoding library once it is loaded at start, else one that finds nothing, so no caller needs a
// check of its own. Tests install their own.
#include "platform/mem_table.h"

#include <QString>

#include <memory>

namespace drav {

class Geocoding {
 public:
  virtual ~Geocoding() = default;

  // The first hit of an address: longitude and latitude in degrees x 10000. False with both 0
  // when nothing is found.
  virtual bool AddrSearchPos(const QString &address, qint64 &lon, qint64 &lat) = 0;
  bool AddrSearchPosEx(const QString &address, qint64 &lon, qint64 &lat) { return AddrSearchPos(address, lon, lat); }

  // Every hit as a row of the table (columns "addr", "IsNew", "lat", "lon"; the coordinates as
  // decimal degree texts); the number of rows. 0 and the table unchanged when nothing is found.
  virtual int AddrSearchTable(const QString &address, MemTable &table) = 0;

  // Road distance in metres between two addresses by the first map service (parenthesised parts
  // of the addresses left out), between two positions "longitude,latitude" by the same service,
  // and between two addresses by the second map service. 0 when there is no route.
  virtual int NaverDistance(const QString &from, const QString &to, int mode) = 0;
  virtual int NaverDistancePos(const QString &from, const QString &to, int mode) = 0;
  virtual int DawulDistance(const QString &from, const QString &to, int mode) = 0;
  int NaverDistanceEx(const QString &from, const QString &to, int mode) { return NaverDistance(from, to, mode); }
  int NaverDistancePosEx(const QString &from, const QString &to, int mode) { return NaverDistancePos(from, to, mode); }
  int DawulDistanceEx(const QString &from, const QString &to, int mode) { return DawulDistance(from, to, mode); }

  // The address is complete enough for the map service. False when it cannot be checked.
  virtual bool AddrCheck(const QString &address) = 0;
  // Whether AddrCheck can answer at all: a check that cannot run must not mark an address as bad.
  virtual bool CanCheckAddresses() const = 0;
};

// The program's instance.
Geocoding &NaverGeoLib();
// Installs the instance (nullptr: one that finds nothing) and returns the one it replaces.
std::unique_ptr<Geocoding> SetNaverGeoLib(std::unique_ptr<Geocoding> geo);

// Every parenthesised part of an address left out: each character from "(" up to and including
// its matching ")"; a ")" without "(" is dropped too, and an unclosed "(" drops the rest.
QString WithoutParenthesised(const QString &address);

}  // namespace drav
