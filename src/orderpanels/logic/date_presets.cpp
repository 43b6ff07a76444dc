/*
 * Turns a preset code into a start and end moment, and supplies the fixed list of codes and
 * captions that such codes come from. Codes 0 to 4 each have their own case, while the two-digit
 * codes are taken apart arithmetically, so the list and the calculation must agree on the
 * numbering. Nothing here reads the clock: the caller passes the current moment.
 */
#include "orderpanels/logic/date_presets.h"

namespace drav {

const QVector<DatePreset> &DatePresets() {
  static const QVector<DatePreset> presets = {
      {0, QStringLiteral("오늘")},           {1, QStringLiteral("어제")},
      {2, QStringLiteral("최근 일주일")},    {3, QStringLiteral("지난달")},
      {4, QStringLiteral("이번달")},         {11, QStringLiteral("이번달-5일")},
      {12, QStringLiteral("이번달-10일")},   {13, QStringLiteral("이번달-15일")},
      {14, QStringLiteral("이번달-20일")},   {15, QStringLiteral("이번달-25일")},
      {21, QStringLiteral("지난달-5일")},    {22, QStringLiteral("지난달-10일")},
      {23, QStringLiteral("지난달-15일")},   {24, QStringLiteral("지난달-20일")},
      {25, QStringLiteral("지난달-25일")},   {31, QStringLiteral("지지난달-5일")},
      {32, QStringLiteral("지지난달-10일")}, {33, QStringLiteral("지지난달-15일")},
      {34, QStringLiteral("지지난달-20일")}, {35, QStringLiteral("지지난달-25일")},
  };
  return presets;
}

namespace {

// The first day of the month `back` months before the month of `d`.
QDate monthBack(const QDate &d, int back) { return QDate(d.year(), d.month(), 1).addMonths(-back); }

// The last millisecond of the day, so that an end built with it still includes the whole day.
QDateTime lastMoment(const QDate &d) { return QDateTime(d, QTime(23, 59, 59, 999)); }

}  // namespace

std::optional<DatePresetRange> DatePresetPeriod(int code, const QDateTime &now) {
  const QDate today = now.date();
  switch (code) {
    case 0: return DatePresetRange{now, now};
    case 1: return DatePresetRange{now.addDays(-1), now.addDays(-1)};
    // Seven days that end yesterday; both ends keep the clock time of `now`.
    case 2: return DatePresetRange{now.addDays(-7), now.addDays(-1)};
    case 3: {
      const QDate first = monthBack(today, 1);
      return DatePresetRange{QDateTime(first, QTime(0, 0)), lastMoment(first.addMonths(1).addDays(-1))};
    }
    case 4: {
      const QDate first = monthBack(today, 0);
      return DatePresetRange{QDateTime(first, QTime(0, 0)), lastMoment(first.addMonths(1).addDays(-1))};
    }
    default: break;
  }
  // Cut-off periods: the tens give the month the period ends in (1 this month, 2 last month, 3 the
  // month before), the units the cut-off day (1 → 5th ... 5 → 25th).
  const int months = code / 10;
  const int step = code % 10;
  if (months < 1 || months > 3 || step < 1 || step > 5) return std::nullopt;
  // Code 12 seen in March: months 1, step 2, cutOff 10, so the period runs from February 11 to
  // March 10. The cut-off is at most 25, so both days exist in every month.
  const int cutOff = step * 5;
  const QDate endMonth = monthBack(today, months - 1);
  const QDate startMonth = monthBack(today, months);
  return DatePresetRange{QDateTime(startMonth.addDays(cutOff), QTime(0, 0)),
                         QDateTime(endMonth.addDays(cutOff - 1), QTime(0, 0))};
}

// "오늘" takes 4 columns, so with `columns` 10 it gets 6 blanks; a caption already that wide is
// returned unchanged.
QString PadPresetCaption(const QString &caption, int columns) {
  int width = 0;
  for (const QChar c : caption) width += (c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3) ? 2 : 1;
  return width >= columns ? caption : caption + QString(columns - width, QLatin1Char(' '));
}

}  // namespace drav
