/*
 * Splits texts into parts or pairs, finds characters, and converts between numbers and their
 * texts. Positions taken and returned count from 1, with 0 for not found, so each QString call
 * shifts by one. Both splitters fill the caller's list through putPart, trim it through finish on
 * request, and return the number of parts.
 */
#include "core/kw/kw_str_utils.h"

#include <QLocale>

namespace drav {

namespace {

constexpr int kPartsGrowStep = 100;

// The list is not cleared first, so without exactLength the entries past the returned count may be
// padding or parts of an earlier call.
void putPart(TszString &parts, int index, const QString &part) {
  while (parts.size() <= index) {
    for (int i = 0; i < kPartsGrowStep; ++i) parts.append(QString());
  }
  parts[index] = part;
}

void finish(TszString &parts, int count, bool exactLength) {
  if (exactLength && parts.size() > count) parts.resize(count);
}

}  // namespace

int SplitByString(TszString &Parts, const QString &Text, const QString &Delimiter, int StartPos, int Len,
                  bool ExactLength) {
  // Len is measured from the start of the text, not from StartPos: StartPos 3 with Len 5 covers
  // positions 3 to 5.
  const int end = (Len <= 0 || Len > Text.size()) ? int(Text.size()) : Len;  // last position, counted
  int pos = StartPos < 1 ? 1 : StartPos;
  int count = 0;
  if (!Delimiter.isEmpty()) {
    const int dl = int(Delimiter.size());
    while (pos <= end) {
      const int found = int(Text.indexOf(Delimiter, pos - 1)) + 1;  // 0 when none
      if (found == 0 || found + dl - 1 > end) break;
      putPart(Parts, count++, Text.mid(pos - 1, found - pos));
      pos = found + dl;
    }
  }
  // A trailing delimiter adds no empty part: "a,b," gives 2 parts, while "a,,b" gives 3.
  if (pos <= end) putPart(Parts, count++, Text.mid(pos - 1, end - pos + 1));
  finish(Parts, count, ExactLength);
  return count;
}

int SplitQuoted(TszString &Parts, const QString &Text, QChar Delimiter, int StartPos, int Len, bool ExactLength,
                QChar Quote) {
  const int end = (Len < 1 || Len > Text.size()) ? int(Text.size()) : Len;
  int from = StartPos < 1 ? 1 : StartPos;  // where the current part begins
  int count = 0;
  const bool quoting = !Quote.isNull();
  for (int i = from; i <= end; ++i) {
    if (Text.at(i - 1) != Delimiter) continue;
    // In "a,b",c the first comma follows a letter and is skipped; the second follows the closing
    // quote, giving a,b and then c.
    const bool quoted = quoting && i > from && Text.at(from - 1) == Quote;
    // A part that begins with the quote runs on until a delimiter that follows a quote; the quote
    // just opened (the part is only the quote) closes it too.
    if (quoted && Text.at(i - 2) != Quote) continue;
    QString part = Text.mid(from - 1, i - from);
    if (quoted) part = part.size() >= 2 ? part.mid(1, part.size() - 2) : QString();
    putPart(Parts, count++, part);
    from = i + 1;
  }
  if (from <= end) {
    QString rest = Text.mid(from - 1, end - from + 1);
    // A last part whose quote is never closed keeps that quote.
    if (quoting && rest.size() > 1 && rest.front() == Quote && rest.back() == Quote)
      rest = rest.mid(1, rest.size() - 2);
    putPart(Parts, count++, rest);
  }
  finish(Parts, count, ExactLength);
  return count;
}

SplitPairResult SplitPair(const QString &Text, const QString &Separator) {
  const int i = Separator.isEmpty() ? -1 : int(Text.indexOf(Separator));
  if (i < 0) return {Text, QString(), 0};
  // For key=val split at the equals sign this gives key, val and position 4.
  return {Text.left(i), Text.mid(i + Separator.size()), i + 1};
}

int FindCharInRange(QChar Ch, const QString &Text, int From, int To) {
  const int first = From < 1 ? 1 : From;
  const int last = To > Text.size() ? int(Text.size()) : To;
  for (int i = first; i <= last; ++i)
    if (Text.at(i - 1) == Ch) return i;
  return 0;
}

// Other characters are dropped, so 1,234 reads as 1234; a misplaced sign, as in 5-3, or a value
// beyond 32 bits gives 0.
qint64 KwValueOfText(const QString &Text) {
  QString digits;
  for (QChar c : Text)
    if (c == u'+' || c == u'-' || (c >= u'0' && c <= u'9')) digits += c;
  bool ok = false;
  const int n = digits.toInt(&ok);
  return ok ? n : 0;
}

QString KwTextOfValue(qint64 Value, bool Thousand) {
  if (!Thousand) return QString::number(Value);
  // The locale is fixed, so grouping does not depend on the user's system settings.
  return QLocale(QLocale::Korean, QLocale::SouthKorea).toString(qlonglong(Value));
}

}  // namespace drav
