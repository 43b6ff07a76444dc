/*
 * Holds the region table, the texts of the address request and its result line, the reconnect
 * delay and the server settings. The choice from BuildRegionList and the text from JusoSearchText
 * are meant as the inputs of JusoRequestText, which does no cleaning of its own.
 */
#include "orderpanels/logic/road_address_search.h"

#include "core/db/encoder.h"
#include "core/kw/kw_strings.h"

#include <QLocale>

namespace drav {

const QList<JusoRegion> &JusoRegions() {
  // Parsed once, on the first call; later calls return the same list.
  static const QList<JusoRegion> regions = [] {
    TkwStrings items;
    items.SetCommaText(kJusoRegionText);
    QList<JusoRegion> out;
    for (int i = 0; i < items.Count(); ++i) out.append({items.GetName(i), items.GetValue(i)});
    return out;
  }();
  return regions;
}

JusoRegionChoice BuildRegionList(const std::array<bool, kJusoRegionCount> &ticked) {
  JusoRegionChoice c;
  if (ticked[0]) {
    c.text = JusoRegions().value(0).name;
    return c;
  }
  QStringList codes, names;
  // With no box ticked both strings stay empty: the codes then equal those of box 0 and only the
  // text differs.
  for (int i = 1; i < kJusoRegionCount && i < JusoRegions().size(); ++i) {
    if (!ticked[size_t(i)]) continue;
    codes << QLatin1Char('\'') + JusoRegions()[i].code + QLatin1Char('\'');
    names << JusoRegions()[i].name;
  }
  c.codes = codes.join(QLatin1Char(','));
  c.text = names.join(QLatin1Char(','));
  return c;
}

QString JusoSearchText(const QString &typed) {
  QString t = typed;
  for (const QChar c : {QChar(1), QChar(2), QChar(5), QChar(6)}) t.remove(c);
  return t.trimmed();
}

QString JusoRequestText(bool building, const QString &regionCodes, const QString &searchText) {
  const QChar end(2);
  return (building ? QStringLiteral("1") : QStringLiteral("0")) + end + regionCodes + end + searchText + end;
}

QString JusoResultCaption(int count) {
  return QStringLiteral("검색 결과 : (%1) 건").arg(QLocale(QLocale::English).toString(count));
}

int JusoReconnectDelayMs(int failures) {
  int delay = 100;
  // Failures 1, 2 and 6 give 100, 200 and 3200 ms; the seventh reaches 6400 and is cut to 5000.
  // Stopping there also keeps a large count from overflowing.
  for (int i = 1; i < failures && delay < 5000; ++i) delay *= 2;
  return qMin(delay, 5000);
}

RoadAddressSettings LoadRoadAddressSettings(const Settings &settings) {
  RoadAddressSettings s;
  // A stored value that does not decode cleanly names no host.
  s.host = DecodeStoredStr(settings.text(kKeyRoadAddressHost).trimmed()).value_or(QString()).trimmed();
  // A port outside 1 to 65535 leaves the default in place.
  const int port = settings.number(kKeyRoadAddressPort, s.port);
  if (port > 0 && port <= 65535) s.port = port;
  return s;
}

}  // namespace drav
