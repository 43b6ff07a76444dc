#include "platform/map_page.h"

#include <QFile>

#include <cmath>

namespace drav {

namespace {

// Where the page marks the place of the map source: a JavaScript string literal stands there.
const QString kSourceMark = QStringLiteral("/*MAP_SOURCE*/\"\"");

}  // namespace

QString JsText(const QString &text) {
  QString out;
  out.reserve(text.size() + 2);
  out += QLatin1Char('"');
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    switch (u) {
      case u'"': out += QLatin1String("\\\""); break;
      case u'\\': out += QLatin1String("\\\\"); break;
      case u'\n': out += QLatin1String("\\n"); break;
      case u'\r': out += QLatin1String("\\r"); break;
      case u'\t': out += QLatin1String("\\t"); break;
      default:
        // Control characters, and the two line separators that end a line inside older script
        // engines' string literals.
        if (u < 0x20 || u == 0x2028 || u == 0x2029)
          out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        else
          out += c;
    }
  }
  out += QLatin1Char('"');
  return out;
}

QString JsNumber(double value) {
  if (!std::isfinite(value)) value = 0;
  return QString::asprintf("%.6f", value);
}

QString JsInt(qint64 value) { return QString::number(value); }

QString MapCall(const QString &function, const QStringList &literalArgs) {
  return function + QLatin1Char('(') + literalArgs.join(QLatin1Char(',')) + QStringLiteral(");");
}

QString MapPageHtml(const QString &mapSource) {
  QFile f(QStringLiteral(":/map/map_Drive.html"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QString page = QString::fromUtf8(f.readAll());
  const QUrl url(mapSource.trimmed());
  const bool https = url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
  page.replace(kSourceMark, JsText(https ? mapSource.trimmed() : QString()));
  return page;
}

QUrl MapPageBaseUrl() { return QUrl(QStringLiteral("qrc:/map/")); }

}  // namespace drav
