/*
 * Turns an address into coordinates through two HTTP services that answer with JSON. Both requests
 * take the same path: trim the address, build the URL on the configured base, send it through the
 * bounded GET, then read the body and hand the result to the callback. When no request can be
 * made, the empty result goes through the event loop instead, so a caller sees the same
 * asynchronous order either way. The addr2coord requests also share a key slot: a failed answer
 * moves it, and later requests pick their key starting from there.
 */
#include "core/geo/web_geocoders.h"

#include "core/db/sql_trace.h"
#include "core/geo/geo_formulas.h"
#include "core/system/http_get.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QRandomGenerator>

#include <cmath>

namespace drav {

namespace {

// The paths appended later begin with a slash, so trailing ones go: "host//" becomes "host". A
// setting of slashes alone becomes empty, which the callers treat as no service.
QString Base(const QString &url) {
  QString b = url.trimmed();
  while (b.endsWith(QLatin1Char('/'))) b.chop(1);
  return b;
}

// A JSON value as a decimal degree text: a number in its shortest form, a text as it stands.
QString DegreeText(const QJsonValue &v) {
  // Fifteen significant digits keep binary noise out of the text: 127.1 stays "127.1". A value
  // that is neither number nor text gives an empty string.
  if (v.isDouble()) return QString::number(v.toDouble(), 'g', 15);
  return v.toString();
}

// A JSON value (number or text) as a Currency of degrees; 0 when it is no number.
Currency DegreeValue(const QJsonValue &v) {
  // Currency counts in ten-thousandths, so 126.97806 is rounded to raw 1269781.
  if (v.isDouble()) return Currency::fromRaw(std::llround(v.toDouble() * 10000.0));
  return DegreesOfText(v.toString()).value_or(Currency());
}

}  // namespace

WebGeocoderSettings LoadWebGeocoderSettings(const Settings &settings) {
  WebGeocoderSettings s;
  s.mapServiceUrl = settings.text(kKeyMapServiceUrl).trimmed();
  s.localSearchUrl = settings.text(kKeyLocalSearchUrl).trimmed();
  // Settings 1..4 land in list positions 0..3. An empty setting keeps its place, so a position
  // always means the same slot.
  for (int i = 1; i <= 4; ++i)
    s.addr2CoordKeys << settings.text(kKeyAddr2CoordKeyPrefix + QString::number(i)).trimmed();
  // A setting of 0 or below ends up as 100 ms.
  s.timeoutMs = qMax(100, settings.number(kKeyGeocodingTimeoutMs, s.timeoutMs));
  return s;
}

WebGeocoders::WebGeocoders(const WebGeocoderSettings &settings, QObject *parent)
    : QObject(parent), settings_(settings) {
  // usableKey() and moveToAnotherKey() index slots 0..3 without a size check, so the list is
  // filled up to four here. Trimming makes a key of blanks count as an empty slot.
  for (QString &k : settings_.addr2CoordKeys) k = k.trimmed();
  while (settings_.addr2CoordKeys.size() < 4) settings_.addr2CoordKeys << QString();
}

WebGeocoders::~WebGeocoders() {
  // abort() emits the reply's signals at once. The connections to this object are cut first,
  // otherwise a handler could run while the object is being destroyed.
  for (QNetworkReply *reply : network_.findChildren<QNetworkReply *>()) {
    QObject::disconnect(reply, nullptr, this, nullptr);
    reply->abort();
  }
}

// With this object as the context, a queued call is dropped if the object is destroyed before the
// event loop reaches it.
void WebGeocoders::later(std::function<void()> f) {
  QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection);
}

void WebGeocoders::get(const QUrl &url, std::function<void(bool, const QByteArray &)> done) {
  BoundedGet(network_, this, url, settings_.timeoutMs, settings_.maxReplyBytes, std::move(done));
}

void WebGeocoders::GeocodeByMapService(const QString &address, std::function<void(const MapServiceAnswer &)> done) {
  MapServiceAnswer answer;
  // Filled before anything can fail, so each exit without a result delivers the asked address with
  // found still false.
  answer.address = address.trimmed();
  const QString base = Base(settings_.mapServiceUrl);
  if (answer.address.isEmpty() || base.isEmpty()) {
    later([done, answer] { done(answer); });
    return;
  }
  // Blanks as "+", everything else percent-encoded as UTF-8 (a typed "+" stays a plus).
  QByteArray q = QUrl::toPercentEncoding(answer.address);
  // A typed "+" is already "%2B" here, so only blanks are touched: "A B+1" becomes "A+B%2B1".
  q.replace("%20", "+");
  const QUrl url =
      QUrl::fromEncoded(base.toUtf8() + "/maps/api/geocode/json?address=" + q + "&sensor=false", QUrl::StrictMode);
  if (!url.isValid()) {
    later([done, answer] { done(answer); });
    return;
  }
  get(url, [done, answer](bool ok, const QByteArray &body) mutable {
    const QByteArray text = body.trimmed();
    if (ok && !text.isEmpty()) {
      // Unreadable JSON gives an empty object, and a missing level in the chain below gives an
      // empty value. No step needs its own check: the type test on lng and lat catches them all.
      const QJsonObject o = QJsonDocument::fromJson(text).object();
      if (o.value(QStringLiteral("status")).toString() == QLatin1String("OK")) {
        const QJsonObject loc = o.value(QStringLiteral("results"))
                                    .toArray()
                                    .at(0)
                                    .toObject()
                                    .value(QStringLiteral("geometry"))
                                    .toObject()
                                    .value(QStringLiteral("location"))
                                    .toObject();
        const QJsonValue lng = loc.value(QStringLiteral("lng"));
        const QJsonValue lat = loc.value(QStringLiteral("lat"));
        if ((lng.isDouble() || lng.isString()) && (lat.isDouble() || lat.isString())) {
          answer.found = true;
          answer.lng = DegreeText(lng);
          answer.lat = DegreeText(lat);
        }
      }
    }
    done(answer);
  });
}

// Looks from keyIndex_ onwards and wraps round, without changing it: with keyIndex_ 2 and keys
// only in slots 0 and 1 it tries 2, 3, 0 and returns 0.
int WebGeocoders::usableKey() const {
  for (int step = 0; step < 4; ++step) {
    const int i = (keyIndex_ + step) % 4;
    if (!settings_.addr2CoordKeys[i].isEmpty()) return i;
  }
  return -1;
}

void WebGeocoders::moveToAnotherKey() {
  // The slot to leave is the one usableKey() yields, not keyIndex_, which may point at an empty
  // slot. With a single key there is no other, and the next request uses it again.
  const int current = usableKey();
  QList<int> others;
  for (int i = 0; i < 4; ++i)
    if (i != current && !settings_.addr2CoordKeys[i].isEmpty()) others << i;
  if (others.isEmpty()) return;
  keyIndex_ = others[int(QRandomGenerator::global()->bounded(quint32(others.size())))];
}

void WebGeocoders::GeocodeByAddr2Coord(const QString &address, std::function<void(const TGeoList &)> done) {
  const QString a = address.trimmed();
  const QString base = Base(settings_.localSearchUrl);
  const int key = usableKey();
  if (a.isEmpty() || base.isEmpty() || key < 0) {
    later([done] { done({}); });
    return;
  }
  const QString path = QStringLiteral("/local/geo/addr2coord");
  // The trace shows the request without its key.
  SqlTrace(QStringLiteral("Map Query"),
           base + path + QStringLiteral("?apikey=****&q=") + a + QStringLiteral("&output=json"));
  // Key and address are both percent-encoded, so an "&" inside either cannot start another
  // parameter.
  const QUrl url = QUrl::fromEncoded(base.toUtf8() + path.toUtf8() +
                                         "?apikey=" + QUrl::toPercentEncoding(settings_.addr2CoordKeys[key]) +
                                         "&q=" + QUrl::toPercentEncoding(a) + "&output=json",
                                     QUrl::StrictMode);
  // Nothing was sent, so this says nothing about the key and the slot stays.
  if (!url.isValid()) {
    later([done] { done({}); });
    return;
  }
  QPointer<WebGeocoders> self(this);
  get(url, [self, done](bool ok, const QByteArray &body) {
    TGeoList list;
    bool failed = !ok;
    if (ok) {
      QJsonParseError error{};
      const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
      if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        failed = true;
      } else {
        const QJsonObject channel = doc.object().value(QStringLiteral("channel")).toObject();
        const QJsonValue result = channel.value(QStringLiteral("result"));
        // The count may come as a number or as text (" 3 " gives 3). A missing count leaves
        // countOk false and is a failure, while a count of 0 is a good answer without candidates.
        bool countOk = result.isDouble();
        int n = result.toInt();
        if (result.isString()) n = result.toString().trimmed().toInt(&countOk);
        if (!countOk) {
          failed = true;
        } else {
          const QJsonArray items = channel.value(QStringLiteral("item")).toArray();
          for (int i = 0; i < n; ++i) {
            // With 5 announced and 3 present, the three are kept and the answer still counts as
            // failed.
            if (i >= items.size() || !items.at(i).isObject()) {
              failed = true;
              break;
            }
            const QJsonObject item = items.at(i).toObject();
            TGeo g;
            g.Index = i;
            g.Title = item.value(QStringLiteral("title")).toString();
            g.Lng = DegreeValue(item.value(QStringLiteral("lng")));
            g.Lat = DegreeValue(item.value(QStringLiteral("lat")));
            list.append(g);
          }
        }
      }
    }
    // The key moves before the callback runs, so a callback that asks again at once already uses
    // the new one.
    if (failed && self) self->moveToAnotherKey();
    done(list);
  });
}

}  // namespace drav
