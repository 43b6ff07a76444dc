#pragma once
// The periods of the date-preset column: today, yesterday, the last week, last and this month, and
// the month-long periods that end on the 5th, 10th, ... 25th of this month or of one or two months
// back. A preset is known by its code (the button's tag).
//
// A cut-off period on day c runs from day c+1 of one month to day c of the next, whatever today's
// day of the month is, so its end may lie after today.
#include <QDateTime>
#include <QString>
#include <QVector>

#include <optional>

namespace drav {

struct DatePreset {
  int code = 0;
  QString caption;  // the button's caption, without its padding
};

// The twenty presets in the column's order (top to bottom).
const QVector<DatePreset> &DatePresets();

struct DatePresetRange {
  QDateTime start;
  QDateTime end;
};

// The period of preset `code` seen at `now`: the current moment for today, yesterday and the last
// week (less whole days), the first and the last moment of the month for last and this month,
// midnight for the cut-off periods. nullopt for a code that is no preset.
std::optional<DatePresetRange> DatePresetPeriod(int code, const QDateTime &now);

// The caption padded with trailing blanks to `columns` columns, a Hangul syllable counting two.
QString PadPresetCaption(const QString &caption, int columns);

}  // namespace drav
