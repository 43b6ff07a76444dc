/*
 * Measures text in two ways at once: strings are indexed in UTF-16 units, while limits and
 * positions are counted in code page 949 bytes. WholeCharsInBytes is the bridge between the two,
 * and both public cuts and the search-key builder get their results through it. The time routines
 * likewise share one field reader, so they agree on how an incomplete time text counts. Results
 * are new values; only SplitReplyFields writes to objects of its caller, the field list and an
 * optional model.
 */
#include "core/text/text_helpers.h"

#include "core/clock.h"
#include "core/text/cp949.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdlib>

namespace drav {

namespace {

// Length in UTF-16 units of the character that starts at unit i (2 for a surrogate pair).
qsizetype CharUnits(const QString &text, qsizetype i) {
  // The bound is tested before unit i + 1 is read, so a high surrogate at the very end counts as a
  // single unit.
  if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) return 2;
  return 1;
}

// Pass the units that CharUnits returned for the same i: with 2, unit i + 1 is read without a
// further bound check.
char32_t CharAt(const QString &text, qsizetype i, qsizetype units) {
  return units == 2 ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
}

// The whole characters that lie inside byte positions first..last (1-based, inclusive).
QString WholeCharsInBytes(const QString &text, int first, int last) {
  qsizetype from = -1;
  qsizetype to = 0;
  int pos = 1;  // byte position of the character at unit i
  for (qsizetype i = 0; i < text.size() && pos <= last;) {
    const qsizetype units = CharUnits(text, i);
    const int bytes = Cp949CharBytes(CharAt(text, i, units));
    // Both ends of the character must lie in the range. In "A가B" the bytes are 1, 2-3 and 4: range
    // 1..2 takes only "A", range 3..4 takes only "B".
    if (pos >= first && pos + bytes - 1 <= last) {
      if (from < 0) from = i;
      to = i + units;
    }
    pos += bytes;
    i += units;
  }
  // Byte positions only rise, so the accepted characters are always one unbroken run and a single
  // mid covers them.
  return from < 0 ? QString() : text.mid(from, to - from);
}

QString WithoutFirstChar(const QString &text) { return text.isEmpty() ? QString() : text.mid(CharUnits(text, 0)); }

bool IsBlank(const QString &text) { return text.trimmed().isEmpty(); }

// A two-digit field of a time text at a 0-based unit position; 0 when missing or not a number.
int TimeField(const QString &time, qsizetype at) {
  bool ok = false;
  // The position is fixed, so the hour needs its leading zero: "9:05" reads "9:" as hours, which
  // counts as 0, and "5" as minutes. Values are not range-checked.
  const int value = time.mid(at, 2).toInt(&ok);
  return ok ? value : 0;
}

int SecondsOfDay(const QString &time) {
  return TimeField(time, 0) * 3600 + TimeField(time, 3) * 60 + TimeField(time, 6);
}

int MinutesOfDay(const QString &time) { return TimeField(time, 0) * 60 + TimeField(time, 3); }

int SecondsOfDay(const QTime &time) { return time.hour() * 3600 + time.minute() * 60 + time.second(); }

// Each key starts from the previous remainder, which is kept at full length; only the stored key
// is cut to maxBytes. "홍길동" gives "길동", "동", then empty keys. Trimming in every round means inner
// blanks use up no key: "A BC" gives "BC", then "C".
template <std::size_t N>
std::array<QString, N> SearchKeys(const QString &text, int maxBytes) {
  std::array<QString, N> keys;
  if (IsBlank(text)) return keys;
  QString rest = text;
  for (QString &key : keys) {
    rest = WithoutFirstChar(rest).trimmed();
    if (rest.isEmpty()) break;
    key = TruncateMbcs(rest, maxBytes);
  }
  return keys;
}

// Value 0 to 15 in either letter case, or -1 for any other character, which HexToColor uses to
// reject the text.
int HexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

}  // namespace

// ---- character-safe cuts -------------------------------------------------------------------

QString CopyMbcs(const QString &text, int index, int count, bool pad) {
  const int length = Cp949Length(text);
  if (index < 1) index = 1;
  if (length < index || count <= 0) return {};
  // After this, index + count - 1 cannot exceed the text's byte length, so a very large count does
  // not overflow in the next step.
  count = std::min(count, length - index + 1);
  QString result = WholeCharsInBytes(text, index, index + count - 1);
  // Blanks go at the end even when the left-out byte was at the front, and they fill the reduced
  // count, not the one asked for. "가나" from byte 2 with count 10 is reduced to 3 bytes, of which
  // only "나" is whole, giving "나" and one blank.
  if (pad) result.append(QString(count - Cp949Length(result), QLatin1Char(' ')));
  return result;
}

QString TruncateMbcs(const QString &text, int maxBytes) {
  if (maxBytes <= 0) return {};
  return WholeCharsInBytes(text, 1, maxBytes);
}

// ---- plain text ------------------------------------------------------------------------------

QString AppendWithSep(const QString &sep, const QString &item, const QString &list) {
  const bool hasItem = !IsBlank(item);
  const bool hasList = !IsBlank(list);
  // The item goes last although it is passed before the list: sep ",", item "b", list "a" give
  // "a,b".
  if (hasItem && hasList) return list + sep + item;
  if (hasList) return list.trimmed();
  if (hasItem) return item.trimmed();
  return {};
}

QString ReplaceAllText(const QString &text, const QString &oldText, const QString &newText) {
  // An empty search text would match between characters and insert newText there.
  if (oldText.isEmpty()) return text;
  QString result = text;
  return result.replace(oldText, newText);
}

QString StripSearchChars(const QString &text) {
  QString result = text;
  result.removeIf([](QChar c) {
    switch (c.unicode()) {
      case '-':
      case '(':
      case ')':
      case '[':
      case ']':
      case '*':
      case '.':
      case '~': return true;
      default: return false;
    }
  });
  return result;
}

QString QuoteFormulaLead(const QString &text) {
  if (!text.isEmpty()) {
    const QChar c = text.front();
    if (c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('=')) return QLatin1Char('\'') + text;
  }
  return text;
}

QString StripTimePrefix(const QString &text) {
  qsizetype i = 0;
  // The run is taken in any order and does not stop at the ")": "12:30)3동" gives "동".
  while (i < text.size()) {
    const char16_t u = text.at(i).unicode();
    if (!((u >= '0' && u <= '9') || u == ':' || u == ')')) break;
    ++i;
  }
  return text.mid(i);
}

QString RemoveBracketTag(const QString &marker, QChar open, const QString &text) {
  if (marker.isEmpty()) return text;
  const qsizetype at = text.indexOf(marker);
  if (at < 0) return text;
  // The backward search begins at the marker's own first character, so a marker that starts with
  // the open character is its own beginning. In "a(b)c" with marker ")" and open "(", units 1 to 3
  // go and "ac" remains.
  const qsizetype from = text.lastIndexOf(open, at);
  if (from < 0) return text;
  QString result = text;
  return result.remove(from, at + marker.size() - from);
}

SpaceSplit SplitAtSpaces4(const QString &text) {
  QString single = text;
  // Four blanks in a row still leave two, and the word between them is then empty: "a", four
  // blanks, "b c" splits into "a", "", "b" and "c".
  single.replace(QLatin1String("  "), QLatin1String(" "));
  const qsizetype b1 = single.indexOf(QLatin1Char(' '));
  const qsizetype b2 = b1 < 0 ? -1 : single.indexOf(QLatin1Char(' '), b1 + 1);
  // Without the test for b2 < 0, a text with one blank would be searched from position 0 again and
  // its first blank taken for the third.
  const qsizetype b3 = b2 < 0 ? -1 : single.indexOf(QLatin1Char(' '), b2 + 1);
  if (b3 < 0) return {QString(), QString(), QString(), text};
  return {single.left(b1), single.mid(b1 + 1, b2 - b1 - 1), single.mid(b2 + 1, b3 - b2 - 1), single.mid(b3 + 1)};
}

// The line is taken by value because each round cuts the field it has read off the front.
int SplitReplyFields(QString line, int count, QStringList &fields, int row, QAbstractItemModel *view) {
  if (count < 1) return 1;
  if (fields.size() < count) fields.resize(count);
  const QLatin1String end(";t");
  for (int i = 0; i < count; ++i) {
    const qsizetype at = line.indexOf(end);
    if (at < 0) {
      fields[i].clear();
      // Emptying the line makes every later round miss as well. "a;tb;tc" with count 3 gives "a",
      // "b" and an empty field, since "c" has no end mark.
      line.clear();
    } else {
      fields[i] = line.left(at);
      line.remove(0, at + end.size());
    }
    // Cleared fields are written too, so a short reply replaces what the row's cells held before.
    if (view) view->setData(view->index(row, i), fields[i]);
  }
  return 1;
}

// ---- digits and phone numbers ----------------------------------------------------------------

QString OnlyDigits(const QString &text) {
  QString result;
  result.reserve(text.size());
  // The range test admits only ASCII digits; full-width and other Unicode digits are dropped.
  for (QChar c : text)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) result.append(c);
  return result;
}

QString RemoveColons(const QString &text) {
  QString result = text;
  return result.remove(QLatin1Char(':'));
}

QString FormatPhoneNo(const QString &digits) {
  const QChar dash = QLatin1Char('-');
  if (!digits.startsWith(QLatin1Char('0'))) {
    if (digits.size() == 8) return digits.left(4) + dash + digits.mid(4);
    if (digits.size() == 7) return digits.left(3) + dash + digits.mid(3);
    return digits;
  }
  // The prefix length decides the grouping of the rest: "0212345678" leaves eight digits after
  // "02" and gives "02-1234-5678", "0101234567" leaves seven after "010" and gives "010-123-4567".
  qsizetype prefixLength = 3;
  if (digits.startsWith(QLatin1String("02")))
    prefixLength = 2;
  else if (digits.startsWith(QLatin1String("0505")))
    prefixLength = 4;
  const QString prefix = digits.left(prefixLength);
  const QString rest = digits.mid(prefixLength);
  if (rest.size() == 8) return prefix + dash + rest.left(4) + dash + rest.mid(4);
  if (rest.size() == 7) return prefix + dash + rest.left(3) + dash + rest.mid(3);
  if (rest.size() <= 6) return prefix + dash + rest;
  return digits;
}

QString FormatPhoneDash(const QString &phone) {
  QString s = phone;
  s.remove(QLatin1Char('-'));
  if (IsBlank(s)) return phone;
  const QChar dash = QLatin1Char('-');
  const qsizetype n = s.size();
  // A fixed pattern is used only while it holds every character.
  if (s.startsWith(QLatin1String("010")) && n <= 11) return s.left(3) + dash + s.mid(3, 4) + dash + s.mid(7, 4);
  // The length limit sends an 11-digit number to the last rule, where "01112345678" becomes
  // "011-1234-5678" instead of losing its final digit.
  if ((s.startsWith(QLatin1String("011")) || s.startsWith(QLatin1String("016")) ||
       s.startsWith(QLatin1String("017"))) &&
      n <= 10)
    return s.left(3) + dash + s.mid(3, 3) + dash + s.mid(6, 4);
  if (s.startsWith(QLatin1String("02")) && n <= 10) {
    if (n == 9) return s.left(2) + dash + s.mid(2, 3) + dash + s.mid(5, 4);
    return s.left(2) + dash + s.mid(2, 4) + dash + s.mid(6, 4);
  }
  if (n == 8 && !s.startsWith(QLatin1Char('0'))) return s.left(4) + dash + s.mid(4);
  // The middle is what remains beside three leading and four trailing characters. The lower bound
  // of 0 matters because with six characters n - 7 is -1, which mid takes as "up to the end".
  return s.left(3) + dash + s.mid(3, std::max<qsizetype>(0, n - 7)) + dash + s.right(4);
}

// ---- customer search keys ---------------------------------------------------------------------

NameSearchKeys MakeNameSearchKeys(const QString &name) { return SearchKeys<9>(name, 20); }

PartSearchKeys MakePartSearchKeys(const QString &part) { return SearchKeys<4>(part, 30); }

// The same step as one round of SearchKeys, but without a byte limit.
QString DropFirstChar(const QString &text) {
  if (IsBlank(text)) return {};
  return WithoutFirstChar(text).trimmed();
}

PhoneSearchKeys SplitPhoneSearchKeys(const QString &phone) {
  const QChar dash = QLatin1Char('-');
  const qsizetype first = phone.indexOf(dash);
  if (IsBlank(phone) || first < 0) return {};
  PhoneSearchKeys keys;
  keys.key1 = phone.mid(first + 1).remove(dash).trimmed();
  const qsizetype last = phone.lastIndexOf(dash);
  // With a single dash the part after it is already key1, so key2 stays empty. "010-1234-5678"
  // gives "12345678" and "5678".
  if (last != first) keys.key2 = phone.mid(last + 1).trimmed();
  return keys;
}

QString BuildLikeClause(const QString &field, const QString &text) {
  // A blank text leaves the pattern "%%", which matches every non-null value.
  QString value = text.trimmed();
  value.replace(QLatin1Char('\''), QLatin1String("''"));
  return QLatin1Char('(') + field + QLatin1String(" like '%") + value + QLatin1String("%')");
}

QString LikeContainsPattern(const QString &text) { return QLatin1Char('%') + text.trimmed() + QLatin1Char('%'); }

// ---- time and date ----------------------------------------------------------------------------

int SecondsSinceTime(const QString &time) { return SecondsOfDay(Clock::time()) - SecondsOfDay(time); }

int MinutesSinceTime(const QString &time) { return MinutesSinceTime(time, Clock::time()); }

// Seconds of now are ignored: 10:00:59 against "10:00" is 0 minutes.
int MinutesSinceTime(const QString &time, const QTime &now) {
  return now.hour() * 60 + now.minute() - MinutesOfDay(time);
}

// Nothing is added across midnight: from "23:50" to "00:10" is 10 - 1430 = -1420.
int MinutesBetweenTimes(const QString &fromTime, const QString &toTime) {
  return MinutesOfDay(toTime) - MinutesOfDay(fromTime);
}

QString ElapsedMinutesText(const QString &inTime, const QString &dispatchTime, const QString &pickupTime,
                           const QString &endTime) {
  // Trimming comes first because the fields are read at fixed positions; a leading blank would
  // shift them all.
  const QString end = endTime.trimmed();
  const QString dispatch = dispatchTime.trimmed();
  const QString pickup = pickupTime.trimmed();
  int seconds = 0;
  if (!end.isEmpty()) {
    seconds = SecondsOfDay(end) - SecondsOfDay(dispatch);
  } else {
    const QString since = !pickup.isEmpty() ? pickup : !dispatch.isEmpty() ? dispatch : inTime.trimmed();
    seconds = SecondsOfDay(Clock::time()) - SecondsOfDay(since);
  }
  // The difference is taken in seconds and divided last, so a pickup at "10:00" seen at 10:01:59
  // is 119 seconds and shows 1 minute.
  return QString::number(std::abs(seconds) / 60) + QStringLiteral("분");
}

int MonthOfDate(const QDate &date) { return date.month(); }

QDate FirstDayOfMonth(const QDate &date) { return date.isValid() ? QDate(date.year(), date.month(), 1) : QDate(); }

QDate LastDayOfMonth(const QDate &date) {
  // Going through the first of the next month gives the right length for every month, leap years
  // included: any day in February 2024 leads to 1 March and back to the 29th.
  return date.isValid() ? FirstDayOfMonth(date).addMonths(1).addDays(-1) : QDate();
}

// ---- colour and folders -----------------------------------------------------------------------

std::optional<QColor> HexToColor(const QString &text) {
  // No leading "#" is accepted, as it fails the digit test. "FF8000" gives 255, 128, 0.
  if (text.size() < 6) return std::nullopt;
  int rgb[3];
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigit(text.at(2 * i));
    const int low = HexDigit(text.at(2 * i + 1));
    if (high < 0 || low < 0) return std::nullopt;
    rgb[i] = high * 16 + low;
  }
  return QColor(rgb[0], rgb[1], rgb[2]);
}

QString GetMyDocumentsDir() {
  // The folder named here may not exist yet, and it is not created.
  QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath();
  if (!dir.endsWith(QLatin1Char('/'))) dir.append(QLatin1Char('/'));
  return dir;
}

}  // namespace drav
