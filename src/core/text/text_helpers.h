#pragma once
// Small text, phone-number and time routines that every window uses: character-safe cuts of
// Korean text, phone numbers to digits and back to dashed form, the search-key columns of a
// customer row, the fields of a dispatch-server reply line, minutes between "hh:mm" times,
// colour texts and the documents folder. None keeps state.
//
// Byte counts, positions and cut limits are those of code page 949, as the legacy columns and
// the dispatch peers count them: an ASCII character is one byte, any other character two (a lead
// byte, then a trail byte). Positions start at 1. A routine that cuts text never returns half a
// character.
//
// Times of day are "hh:mm" or "hh:mm:ss" texts with two-digit fields at positions 1, 4 and 7;
// a field that is missing or not a number counts as 0. "Now" is Clock::time().
#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QAbstractItemModel;

namespace drav {

// ---- character-safe cuts -------------------------------------------------------------------

// Count bytes of text from byte position index on. Empty when the text has fewer than index
// bytes (an index below 1 counts as 1) or count is not positive; count is reduced to the bytes
// left from index. A character cut by either end of the range is left out: when index falls on
// a trail byte the copy starts one byte later, when the last byte is a lead byte it ends one
// byte earlier. With pad set, one blank is appended for each byte so left out, so that the
// result keeps the asked width.
QString CopyMbcs(const QString &text, int index, int count, bool pad);

// The first maxBytes bytes of text; a character that does not fit whole is left out.
QString TruncateMbcs(const QString &text, int maxBytes);

// ---- plain text ------------------------------------------------------------------------------

// list + sep + item, unchanged, when both are non-blank; otherwise the non-blank one trimmed,
// or an empty text.
QString AppendWithSep(const QString &sep, const QString &item, const QString &list);

// Every occurrence of oldText replaced by newText, left to right; the inserted text is not
// searched again. An empty oldText changes nothing.
QString ReplaceAllText(const QString &text, const QString &oldText, const QString &newText);

// The text without any of the characters - ( ) [ ] * . ~
QString StripSearchChars(const QString &text);

// The text with "'" in front when it begins with "-", "+" or "=", so that a spreadsheet does
// not take it for a formula; otherwise unchanged.
QString QuoteFormulaLead(const QString &text);

// The text without its leading run of digits, ":" and ")" (a driver position "12:30)강남"
// gives "강남").
QString StripTimePrefix(const QString &text);

// Finds the first marker in text and the nearest open character at or before the marker's
// start, and removes everything from that character through the end of the marker. The text
// is returned unchanged when the marker is missing (or empty) or no open character precedes it.
QString RemoveBracketTag(const QString &marker, QChar open, const QString &text);

struct SpaceSplit {
  QString first;
  QString second;
  QString third;
  QString rest;
};

// Each pair of blanks is first replaced by one (a single pass). When the text then holds at
// least three blanks: the three words before the first three blanks, and everything after the
// third. Otherwise first, second and third are empty and rest is the text as passed in.
SpaceSplit SplitAtSpaces4(const QString &text);

// Takes count fields off the front of a dispatch-server reply line, each ended by ";t".
// fields[i] (0-based) gets field i; fields is extended to count entries when shorter, and
// entries past count are left alone. A field without its ";t" is empty, and so is every field
// after it. When view is given, field i is also written into view's row `row`, column i (both
// 0-based). A count below 1 does nothing. Returns 1 in every case.
// Without a view the routine touches nothing shared and may run on any thread; with a view,
// only on the thread that owns the model.
int SplitReplyFields(QString line, int count, QStringList &fields, int row = 0, QAbstractItemModel *view = nullptr);

// ---- digits and phone numbers ----------------------------------------------------------------

// Only the characters "0" to "9", in order.
QString OnlyDigits(const QString &text);

// The text without any ":" ("hh:mm" becomes "hhmm").
QString RemoveColons(const QString &text);

// Dashed form of a number given as digits (callers pass OnlyDigits of it):
// - not beginning with "0": 8 digits as 4-4, 7 as 3-4, anything else unchanged;
// - otherwise the prefix is "02", "0505" or the first three digits, and the rest after it is
//   grouped prefix-4-4 (8 digits), prefix-3-4 (7), prefix-rest (6 or fewer, none giving
//   "prefix-"), or the number is returned unchanged (9 or more).
QString FormatPhoneNo(const QString &digits);

// Dashed form of a number with or without dashes (dashes are removed first; a number that is
// then blank is returned as passed in):
// - "010": 3-4-4 (11 digits);  "011", "016", "017": 3-3-4 (10 digits);
// - "02": 2-3-4 (9 digits), 2-4-4 (10 or fewer other than 9);
// - 8 digits not beginning with "0": 4-4;
// - anything else: the first three, a dash, the middle, a dash, the last four (a text shorter
//   than seven characters gives its first three, two dashes and its last four).
// A number longer than its pattern holds takes the last rule, so that no digit is lost.
QString FormatPhoneDash(const QString &phone);

// ---- customer search keys (columns of q_customer) ---------------------------------------------

using NameSearchKeys = std::array<QString, 9>;  // f_cust_nm_1 .. f_cust_nm_9
using PartSearchKeys = std::array<QString, 4>;  // f_cust_part_1 .. f_cust_part_4

// Key k is the name without its first k characters, trimmed, cut to 20 bytes; the keys stop
// (empty from there on) when nothing is left. A blank name gives nine empty keys. The name is
// not trimmed before the first character is dropped.
NameSearchKeys MakeNameSearchKeys(const QString &name);

// As MakeNameSearchKeys, with four keys of at most 30 bytes (department).
PartSearchKeys MakePartSearchKeys(const QString &part);

// The text without its first character, trimmed; empty for a blank text
// (f_cust_name_1 from f_cust_name).
QString DropFirstChar(const QString &text);

struct PhoneSearchKeys {
  QString key1;  // everything after the first "-", without dashes: "02-123-4567" gives "1234567"
  QString key2;  // after the last "-" when there are two or more dashes: "4567"; else empty
};

// f_cust_tel_1/_2 from f_cust_tel, f_cust_hp_1/_2 from f_cust_hp. Both keys are empty for a
// blank number or one without a dash.
PhoneSearchKeys SplitPhoneSearchKeys(const QString &phone);

// SQL text "(<field> like '%<text trimmed>%')" with every single quote of the text doubled, so
// that the value cannot leave its literal. The field name must come from code. "%" and "_" in
// the text keep their pattern meaning.
// New code should not paste typed text into SQL at all: bind LikeContainsPattern(text) as the
// value of "<field> like ?" instead.
QString BuildLikeClause(const QString &field, const QString &text);

// "%" + text trimmed + "%", to be bound as the value of a "like" comparison.
QString LikeContainsPattern(const QString &text);

// ---- time and date ----------------------------------------------------------------------------

// Seconds of now's time of day minus those of time ("hh:mm:ss"; blank counts as 00:00).
// No day wrap: a time later than now gives a negative number.
int SecondsSinceTime(const QString &time);

// Minutes (hh*60+mm) of now's time of day minus those of time ("hh:mm"); no day wrap.
int MinutesSinceTime(const QString &time);
// The same against a given time of day (a caller that converts many rows reads the clock once).
int MinutesSinceTime(const QString &time, const QTime &now);

// Minutes of toTime minus minutes of fromTime (both "hh:mm"); negative when toTime is earlier.
int MinutesBetweenTimes(const QString &fromTime, const QString &toTime);

// Elapsed minutes of an order as "<n>분", all times "hh:mm" of today (each trimmed):
// with an end time, from the dispatch time to the end time; otherwise from the pickup time,
// else the dispatch time, else the entry time, to now. The minutes are the absolute difference,
// whole minutes with the fraction cut off. Callers set a dispatch time whenever there is an end
// time; a blank one would count as 00:00.
QString ElapsedMinutesText(const QString &inTime, const QString &dispatchTime, const QString &pickupTime,
                           const QString &endTime);

// Month 1 to 12 (0 for an invalid date).
int MonthOfDate(const QDate &date);

// First and last day of the date's month (invalid for an invalid date).
QDate FirstDayOfMonth(const QDate &date);
QDate LastDayOfMonth(const QDate &date);

// ---- colour and folders -----------------------------------------------------------------------

// Colour of a text of six hexadecimal digits "RRGGBB" (characters past the sixth are ignored).
// Returns std::nullopt when the text is shorter than six characters or a pair is not two
// hexadecimal digits; the caller decides what to use instead.
std::optional<QColor> HexToColor(const QString &text);

// The user's documents folder with a trailing "/"; the program's own folder when the platform
// cannot tell the documents folder.
QString GetMyDocumentsDir();

}  // namespace drav
