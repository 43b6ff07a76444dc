#pragma once
// Split routines of the utility library. Positions count from 1, as the callers' ranges do.
#include "core/kw/kw_types.h"

namespace drav {

// Cuts Text at every Delimiter from StartPos (below 1: 1) up to Len (0: the text's length, which
// also bounds a larger Len). Adjacent delimiters give empty parts; the text after the last
// delimiter is a part only when it is not empty. Parts is filled from index 0 and grown by 100
// entries at a time (entries beyond the count keep what they held); with ExactLength it is cut to
// the count. Returns the count. An empty Delimiter gives the range as one part.
int SplitByString(TszString &Parts, const QString &Text, const QString &Delimiter, int StartPos = 1, int Len = 0,
                  bool ExactLength = true);

// Cuts Text from StartPos to Len (below 1: the text's length) at Delimiter. A delimiter ends the
// current part unless the part begins with Quote and the character before the delimiter is not
// Quote; a part ended so that begins with Quote loses its first and last character. The rest after
// the last delimiter is a part when it is not empty (unquoted when it is longer than one character
// and begins and ends with Quote). Doubled quotes stay as they are. A null Quote quotes nothing.
// Parts and ExactLength as for SplitByString.
int SplitQuoted(TszString &Parts, const QString &Text, QChar Delimiter, int StartPos = 1, int Len = 0,
                bool ExactLength = true, QChar Quote = QLatin1Char('"'));

// The text before and after the first Separator and its position; without one: Text, an empty
// text and 0.
struct SplitPairResult {
  QString Left;
  QString Right;
  int Pos = 0;
};
SplitPairResult SplitPair(const QString &Text, const QString &Separator);

// The position of the first Ch between From and To (both counted, clipped to the text), or 0.
int FindCharInRange(QChar Ch, const QString &Text, int From, int To);

// The number a caption or an edit shows: its characters "+", "-" and "0" to "9", in order, read as
// a 32-bit integer; 0 when that fails (so a value beyond the 32-bit range reads 0).
qint64 KwValueOfText(const QString &Text);
// A number as a caption or an edit shows it: with Thousand grouped by three with the locale's
// separator ("1,234,567"), else plain digits.
QString KwTextOfValue(qint64 Value, bool Thousand);

}  // namespace drav
