#pragma once
// The map page every map of the client shows (map_Drive.html, shipped inside the program as a
// resource) and the calls made into it. The page is never fetched from a host: its text is put into
// the browser as it is, with the map source of the installation (a tile address template, https
// only) written into it.
//
// A call is one JavaScript statement "Name(arg,...);" whose arguments are JavaScript literals made
// here: texts as double-quoted JSON strings (a quote, a backslash or a line break inside a name
// stays part of the one text), numbers with six decimals, integers as they are. Nothing typed or
// read from a database is put into a script any other way.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace drav {

// A text as a JavaScript string literal: "..." with ", \ and the control characters escaped
// (\uXXXX), U+2028 and U+2029 too.
QString JsText(const QString &text);
// A number with six decimals ("%.6f"); a value that is no finite number gives 0.000000.
QString JsNumber(double value);
QString JsInt(qint64 value);

// "Name(a,b,...);" from literals made with the functions above.
QString MapCall(const QString &function, const QStringList &literalArgs = {});

// The page: the resource's text with the map source put in. A source that is not an https address
// is left out (the page then draws its grid without map tiles).
QString MapPageHtml(const QString &mapSource);
// Where the page's own files (marker images) are looked up.
QUrl MapPageBaseUrl();

// Installation settings of the map views: the map source ([Map] Source, e.g.
// "https://tiles.example.com/{z}/{x}/{y}.png"; none by default) and how long a page may take to load
// before the scripts waiting for it are dropped ([Map] PageTimeoutMs, default 15000).
struct MapPageSettings {
  QString source;
  int pageTimeoutMs = 15000;
};
inline const QString kKeyMapSource = QStringLiteral("Map/Source");
inline const QString kKeyMapPageTimeoutMs = QStringLiteral("Map/PageTimeoutMs");

}  // namespace drav
