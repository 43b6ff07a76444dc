#include "shell/logic/ini/color_text.h"

#include "core/text/bgr_color.h"
#include "shell/logic/ini/ini_file.h"

#include <array>

namespace drav {

namespace {

struct NamedColor {
  const char *name;
  quint32 bgr;  // 0x00BBGGRR
};

// The first entry of a value is the name it is written with; clLtGray and clDkGray are read only.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"clBlack", 0x000000},      {"clMaroon", 0x000080},  {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},       {"clPurple", 0x800080},  {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},     {"clRed", 0x0000FF},     {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
    {"clLtGray", 0xC0C0C0},     {"clDkGray", 0x808080},
}};

}  // namespace

QColor ColorFromText(const QString &text, const QColor &fallback) {
  const QString t = text.trimmed();
  for (const NamedColor &c : kNamedColors)
    if (t.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) return BgrColor(c.bgr);
  int n = 0;
  if (!IniFile::parseInteger(t, n)) return fallback;
  const quint32 v = static_cast<quint32>(n);
  // Only plain colour values; system and palette colours have a non-zero high byte.
  if ((v >> 24) != 0) return fallback;
  return BgrColor(v);
}

QString ColorToText(const QColor &color) {
  const quint32 bgr = quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
  for (const NamedColor &c : kNamedColors)
    if (c.bgr == bgr) return QLatin1String(c.name);
  return QStringLiteral("$%1").arg(bgr, 8, 16, QLatin1Char('0')).toUpper();
}

}  // namespace drav
