#pragma once
// The two web geocoders: the map service's JSON geocoder and the local-search service's
// address-to-coordinate service, both plain GET requests answered with JSON. Base addresses
// (with their scheme, https possible), the access keys and the time-out are settings; no key is
// built into the program. Requests never wait on the calling thread: each answer arrives through
// its callback, on the geocoder's thread, after the reply, an error or the time-out.
#include "core/settings.h"
#include "core/types/records.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace drav {

struct WebGeocoderSettings {
  QString mapServiceUrl;   // e.g. "https://maps.example.com"; empty: no request
  QString localSearchUrl;  // e.g. "https://local.example.com"; empty: no request
  // Access keys of the address-to-coordinate service, four slots; empty slots are not used.
  QStringList addr2CoordKeys;
  int timeoutMs = 5000;                // one overall bound per request
  qint64 maxReplyBytes = 1024 * 1024;  // a longer answer is cut off and counts as an error
};

// Settings keys.
inline const QString kKeyMapServiceUrl = QStringLiteral("Geocoding/MapServiceUrl");
inline const QString kKeyLocalSearchUrl = QStringLiteral("Geocoding/LocalSearchUrl");
inline const QString kKeyAddr2CoordKeyPrefix = QStringLiteral("Geocoding/Addr2CoordKey");  // 1..4
inline const QString kKeyGeocodingTimeoutMs = QStringLiteral("Geocoding/TimeoutMs");

WebGeocoderSettings LoadWebGeocoderSettings(const Settings &settings);

// Answer of the map service's geocoder.
struct MapServiceAnswer {
  bool found = false;
  QString address;  // the address as asked, trimmed
  QString lng;      // decimal degree texts of the first result; empty when not found
  QString lat;
};

class WebGeocoders : public QObject {
  Q_OBJECT
 public:
  explicit WebGeocoders(const WebGeocoderSettings &settings, QObject *parent = nullptr);
  // Requests still running end without their callbacks.
  ~WebGeocoders() override;

  // Geocodes through the map service ("/maps/api/geocode/json"). Found when the answer's "status"
  // is "OK": the first result's geometry.location. An empty address, another status or any
  // error is not found.
  void GeocodeByMapService(const QString &address, std::function<void(const MapServiceAnswer &)> done);

  // Geocodes through the local-search service ("/local/geo/addr2coord") with the key in use:
  // every candidate the answer announces in channel."result", from channel.item. An error
  // (network, HTTP, time-out, unreadable answer, fewer items than announced) gives the candidates
  // read so far and moves to another key. No key, no request: an empty list.
  void GeocodeByAddr2Coord(const QString &address, std::function<void(const TGeoList &)> done);

  // The key slot in use (0..3).
  int keyIndex() const { return keyIndex_; }
  void setKeyIndex(int index) { keyIndex_ = qBound(0, index, 3); }

 private:
  // One GET with the time-out and the size cap; `done` gets whether it succeeded and the body.
  void get(const QUrl &url, std::function<void(bool ok, const QByteArray &body)> done);
  // The slot of the key to use (keyIndex_, else the next slot holding a key); -1 when none.
  int usableKey() const;
  // After an error: another slot holding a key, chosen at random, when there is one.
  void moveToAnotherKey();
  // Runs a callback from the event loop, so that it never runs inside the caller's call.
  void later(std::function<void()> f);

  WebGeocoderSettings settings_;
  QNetworkAccessManager network_;
  int keyIndex_ = 0;
};

}  // namespace drav
