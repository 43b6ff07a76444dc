// Text, phone-number and time helpers of the core.
#include "core/clock.h"
#include "core/db/text_limits.h"
#include "core/text/text_helpers.h"

#include <QDir>
#include <QFile>
#include <QSqlField>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

// Slots ending in _data fill the table for the slot of the same name, which then runs once per
// row. Slots without such a partner run once and hold their own values.
class TextHelpersTest : public QObject {
  Q_OBJECT

 private slots:
  void copyMbcs_data();
  void copyMbcs();
  void truncateMbcs_data();
  void truncateMbcs();
  void appendWithSep_data();
  void appendWithSep();
  void replaceAllText_data();
  void replaceAllText();
  void characterFilters();
  void quoteFormulaLead_data();
  void quoteFormulaLead();
  void fitText_data();
  void fitText();
  void columnLimitsOfARecord();
  void stripTimePrefix_data();
  void stripTimePrefix();
  void removeBracketTag_data();
  void removeBracketTag();
  void splitAtSpaces4_data();
  void splitAtSpaces4();
  void splitReplyFields();
  void splitReplyFieldsIntoModel();

  void formatPhoneNo_data();
  void formatPhoneNo();
  void formatPhoneDash_data();
  void formatPhoneDash();

  void nameSearchKeys_data();
  void nameSearchKeys();
  void partSearchKeysAreCutTo30Bytes();
  void dropFirstChar_data();
  void dropFirstChar();
  void splitPhoneSearchKeys_data();
  void splitPhoneSearchKeys();
  void likeClauseKeepsTextInsideItsLiteral();

  void secondsAndMinutesSinceTime_data();
  void secondsAndMinutesSinceTime();
  void minutesBetweenTimes_data();
  void minutesBetweenTimes();
  void elapsedMinutesText_data();
  void elapsedMinutesText();
  void monthBounds_data();
  void monthBounds();

  void hexToColor_data();
  void hexToColor();
  void myDocumentsDirFollowsThePlatformFolder();

  // Qt Test calls this after each test function and each data row, also when a comparison failed
  // and returned early. A clock frozen by one test therefore cannot leak into the next.
  void cleanup() { Clock::unfreeze(); }
};

// ---- character-safe cuts ----------------------------------------------------------------------
// "홍길동": 홍 = bytes 1-2, 길 = 3-4, 동 = 5-6.

void TextHelpersTest::copyMbcs_data() {
  // index is a byte position counted from 1 and count is a number of bytes, so a cut can start or
  // end inside a two-byte character. pad asks for a blank in place of each half character that is
  // dropped.
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("index");
  QTest::addColumn<int>("count");
  QTest::addColumn<bool>("pad");
  QTest::addColumn<QString>("expected");

  QTest::newRow("whole characters") << "홍길동" << 1 << 4 << true << "홍길";
  // Bytes 2 to 5 are the second half of 홍, all of 길 and the first half of 동. Only the whole
  // character survives.
  QTest::newRow("trail start, lead end") << "홍길동" << 2 << 4 << false << "길";
  // Both dropped halves are made up by blanks at the end, the one from the start included, so the
  // result again has 4 bytes.
  QTest::newRow("trail start, lead end, padded") << "홍길동" << 2 << 4 << true << "길  ";
  // Bytes 3 to 7 hold 울, 특 and the first half of 별, which becomes the single blank.
  QTest::newRow("lead end, padded") << "서울특별시" << 3 << 5 << true << "울특 ";
  // Only bytes 3 to 6 exist. Padding replaces halves of characters and does not fill up to the
  // count of 10.
  QTest::newRow("count reduced is not padded") << "홍길동" << 3 << 10 << true << "길동";
  // Byte 6 is the second half of 동, so nothing but its blank is left.
  QTest::newRow("only a trail byte") << "홍길동" << 6 << 1 << true << " ";
  // The text ends at byte 6; beyond it there is no half character to replace and so no blank.
  QTest::newRow("index past the end") << "홍길동" << 7 << 1 << true << "";
  // A is byte 1, 홍 bytes 2 to 3 and B byte 4. The cut takes the second half of 홍 and B, and the
  // blank follows B although the lost half stood before it.
  QTest::newRow("mixed, trail start") << "A홍B" << 3 << 2 << true << "B ";
  QTest::newRow("mixed, ascii edges") << "A홍B" << 1 << 4 << false << "A홍B";
  QTest::newRow("no count") << "홍길동" << 1 << 0 << true << "";
}

void TextHelpersTest::copyMbcs() {
  QFETCH(QString, text);
  QFETCH(int, index);
  QFETCH(int, count);
  QFETCH(bool, pad);
  QFETCH(QString, expected);
  QCOMPARE(CopyMbcs(text, index, count, pad), expected);
}

void TextHelpersTest::truncateMbcs_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("maxBytes");
  QTest::addColumn<QString>("expected");

  // 서울 takes 4 bytes and 특 would need bytes 5 and 6, so the result is shorter than the limit.
  QTest::newRow("odd limit drops the cut character") << "서울특별시" << 5 << "서울";
  QTest::newRow("even limit") << "서울특별시" << 6 << "서울특";
  // 서울 and A make exactly 5 bytes, so an odd limit can be used up once a one-byte character is
  // present.
  QTest::newRow("ascii fills the odd byte") << "서울A특별시" << 5 << "서울A";
  QTest::newRow("limit beyond the text") << "홍길동" << 20 << "홍길동";
  QTest::newRow("one byte of a Korean text") << "홍길동" << 1 << "";
  // A is one byte and the pair counts as two, 3 in total against a limit of 2. Half a pair must
  // never remain, as it would be an invalid character.
  QTest::newRow("surrogate pair is one two-byte character") << "A\U0001F600B" << 2 << "A";
  QTest::newRow("zero") << "abc" << 0 << "";
}

void TextHelpersTest::truncateMbcs() {
  QFETCH(QString, text);
  QFETCH(int, maxBytes);
  QFETCH(QString, expected);
  QCOMPARE(TruncateMbcs(text, maxBytes), expected);
}

// ---- plain text -------------------------------------------------------------------------------

void TextHelpersTest::appendWithSep_data() {
  // The separator is the first argument of the call, and the new item goes after the list although
  // it is passed before it.
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("list");
  QTest::addColumn<QString>("expected");

  // When both parts have text they are joined as they stand, with their outer blanks; trimming
  // happens only when one part is blank.
  QTest::newRow("both, unchanged") << " 강남 "
                                   << "서울 "
                                   << "서울 , 강남 ";
  // A blank list contributes neither text nor separator, and the item is returned trimmed.
  QTest::newRow("list blank") << " 강남 "
                              << "  "
                              << "강남";
  QTest::newRow("item blank") << ""
                              << " 서울 "
                              << "서울";
  QTest::newRow("both blank") << " "
                              << ""
                              << "";
}

void TextHelpersTest::appendWithSep() {
  QFETCH(QString, item);
  QFETCH(QString, list);
  QFETCH(QString, expected);
  QCOMPARE(AppendWithSep(QStringLiteral(","), item, list), expected);
}

void TextHelpersTest::replaceAllText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("oldText");
  QTest::addColumn<QString>("newText");
  QTest::addColumn<QString>("expected");

  QTest::newRow("thousands separators") << "1,234,567"
                                        << ","
                                        << ""
                                        << "1234567";
  QTest::newRow("line breaks") << "서울\r\n강남\r\n"
                               << "\r\n"
                               << " "
                               << "서울 강남 ";
  // Replacing a letter by itself must come to an end, which a loop that searches from the start
  // after each replacement would not do.
  QTest::newRow("same letter ends") << "banana"
                                    << "a"
                                    << "a"
                                    << "banana";
  // Each of the two letters a is doubled once, giving 5 characters. The search has to go on behind
  // the inserted text, or it would find its own insertions.
  QTest::newRow("inserted text not searched again") << "aba"
                                                    << "a"
                                                    << "aa"
                                                    << "aabaa";
  // An empty text can be found at every position, so it has to be treated as nothing to replace.
  QTest::newRow("empty old text") << "abc"
                                  << ""
                                  << "x"
                                  << "abc";
}

void TextHelpersTest::replaceAllText() {
  QFETCH(QString, text);
  QFETCH(QString, oldText);
  QFETCH(QString, newText);
  QFETCH(QString, expected);
  QCOMPARE(ReplaceAllText(text, oldText, newText), expected);
}

void TextHelpersTest::characterFilters() {
  // Brackets, dash, asterisk, dots and tilde go; letters and digits stay, in their order.
  QCOMPARE(StripSearchChars(QStringLiteral("(주)홍길동-[본점]*.~02")), QStringLiteral("주홍길동본점02"));
  // The full-width １ and ２ are Unicode digits but not ASCII ones, and they are dropped along with
  // the letters. A filter built on QChar::isDigit would keep them.
  QCOMPARE(OnlyDigits(QStringLiteral("tel) 02-１２3 4567")), QStringLiteral("0234567"));
  QCOMPARE(RemoveColons(QStringLiteral("09:05:30")), QStringLiteral("090530"));
}

void TextHelpersTest::quoteFormulaLead_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("expected");

  // Spreadsheets read a cell starting with minus, plus or equals as a formula; the apostrophe in
  // front makes it plain text.
  QTest::newRow("minus") << "-1층"
                         << "'-1층";
  QTest::newRow("plus") << "+82"
                        << "'+82";
  QTest::newRow("equals") << "=SUM(A1)"
                          << "'=SUM(A1)";
  // Only the first character decides, so a sign further in needs no apostrophe.
  QTest::newRow("sign inside") << "지하-1층"
                               << "지하-1층";
  QTest::newRow("empty") << ""
                         << "";
}

void TextHelpersTest::quoteFormulaLead() {
  QFETCH(QString, text);
  QFETCH(QString, expected);
  QCOMPARE(QuoteFormulaLead(text), expected);
}

void TextHelpersTest::stripTimePrefix_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("expected");

  QTest::newRow("time stamp") << "12:30)강남구 역삼동"
                              << "강남구 역삼동";
  // The stamp is removed only at the very start. Here it follows other text, and everything is
  // kept.
  QTest::newRow("no stamp") << "강남 12:30)"
                            << "강남 12:30)";
  QTest::newRow("only stamp") << "12:30)"
                              << "";
}

void TextHelpersTest::stripTimePrefix() {
  QFETCH(QString, text);
  QFETCH(QString, expected);
  QCOMPARE(StripTimePrefix(text), expected);
}

void TextHelpersTest::removeBracketTag_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("expected");

  // The cut runs from the bracket to the end of the marker. The blanks on both sides are not part
  // of it, which leaves two in a row.
  QTest::newRow("tag between words") << "서류 [야간할증] 급송"
                                     << "서류  급송";
  // From the marker the search goes back to the closest opening bracket. Starting from the front
  // instead would also remove "[착불] 서류".
  QTest::newRow("nearest bracket") << "[착불] 서류 [심야할증]"
                                   << "[착불] 서류 ";
  QTest::newRow("no marker") << "서류 [착불] 급송"
                             << "서류 [착불] 급송";
  // The only opening bracket comes after the marker, so there is no start for the cut and the text
  // stays whole.
  QTest::newRow("no bracket before the marker") << "야간할증] 급송 ["
                                                << "야간할증] 급송 [";
}

void TextHelpersTest::removeBracketTag() {
  QFETCH(QString, text);
  QFETCH(QString, expected);
  // The marker includes its closing bracket, so one search finds both the word and the end of the
  // tag.
  QCOMPARE(RemoveBracketTag(QStringLiteral("할증]"), QLatin1Char('['), text), expected);
}

void TextHelpersTest::splitAtSpaces4_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("expected");

  // Only the first three blanks separate; a fourth stays inside the rest, as in "123-4 5층".
  QTest::newRow("address") << "서울특별시 강남구 역삼동 123-4 5층"
                           << QStringList{"서울특별시", "강남구", "역삼동", "123-4 5층"};
  QTest::newRow("double blanks") << "서울특별시  강남구  역삼동  123"
                                 << QStringList{"서울특별시", "강남구", "역삼동", "123"};
  // Four blanks become two in a single pass over the text, "a  b c d". The second of them then
  // ends an empty field, so the second part is "" and the rest is "c d".
  QTest::newRow("one pass only") << "a    b c d" << QStringList{"a", "", "b", "c d"};
  // Once the double blank is reduced only two blanks remain, one too few for four parts. The whole
  // text goes into the rest with its double blank intact, and the other parts are empty.
  QTest::newRow("too few blanks keeps the text")
      << "서울특별시  강남구 역삼동" << QStringList{"", "", "", "서울특별시  강남구 역삼동"};
}

void TextHelpersTest::splitAtSpaces4() {
  QFETCH(QString, text);
  QFETCH(QStringList, expected);
  const SpaceSplit s = SplitAtSpaces4(text);
  // The extra parentheses keep the commas of the braced list from being read as separate macro
  // arguments.
  QCOMPARE((QStringList{s.first, s.second, s.third, s.rest}), expected);
}

// The separator is the two characters ";t", so ";textra" is a separator followed by "extra". That
// tail has no separator after it and is not stored.
void TextHelpersTest::splitReplyFields() {
  QStringList fields;
  QCOMPARE(SplitReplyFields(QStringLiteral("0000;t홍길동;t02-123-4567;textra"), 3, fields), 1);
  QCOMPARE(fields, (QStringList{"0000", "홍길동", "02-123-4567"}));

  // Fewer ";t" than fields: the missing ones are empty, the unterminated tail is not a field.
  fields = QStringList{"old", "old", "old", "keep"};
  // Exactly the first three entries are rewritten, "old" included where the text has no field for
  // them. The fourth lies beyond the count and is not touched, so a longer list is never
  // shortened.
  SplitReplyFields(QStringLiteral("A;tB"), 3, fields);
  QCOMPARE(fields, (QStringList{"A", "", "", "keep"}));

  fields = QStringList{"keep"};
  // With a count of 0 nothing is stored even though a field is present, and the return value is 1
  // just as in the first call.
  QCOMPARE(SplitReplyFields(QStringLiteral("A;t"), 0, fields), 1);
  QCOMPARE(fields, QStringList{"keep"});
}

void TextHelpersTest::splitReplyFieldsIntoModel() {
  QStandardItemModel model(3, 3);
  QStringList fields;
  // Besides the list the fields go into row 1 of the model, one per column. The text ends two
  // fields, so the third column has no text to show.
  SplitReplyFields(QStringLiteral("1001;t김기사;t"), 3, fields, 1, &model);
  QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("1001"));
  QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("김기사"));
  QCOMPARE(model.data(model.index(1, 2)).toString(), QString());
  // Row 0 was never written and must still have no value, which shows that the row argument is
  // respected.
  QVERIFY(!model.data(model.index(0, 0)).isValid());
}

// ---- phone numbers ----------------------------------------------------------------------------

void TextHelpersTest::formatPhoneNo_data() {
  QTest::addColumn<QString>("digits");
  QTest::addColumn<QString>("expected");

  // The prefix is 02 and eight digits follow, split four and four.
  QTest::newRow("02, ten digits") << "0212345678"
                                  << "02-1234-5678";
  // Seven digits after the prefix are split three and four; the last group has four digits in both
  // cases.
  QTest::newRow("02, nine digits") << "021234567"
                                   << "02-123-4567";
  QTest::newRow("010, eleven digits") << "01012345678"
                                      << "010-1234-5678";
  // 0505 is a prefix of four digits. Read as 050 it would leave nine digits and other groups.
  QTest::newRow("0505, twelve digits") << "050512345678"
                                       << "0505-1234-5678";
  // No leading 0 means no area prefix, so the eight digits are simply halved.
  QTest::newRow("local, eight digits") << "15881234"
                                       << "1588-1234";
  QTest::newRow("local, seven digits") << "1234567"
                                       << "123-4567";
  // Fewer than seven digits without a prefix are left alone.
  QTest::newRow("local, six digits") << "123456"
                                     << "123456";
  // Six digits after the prefix are too few for two groups, so only the prefix is set off by a
  // dash.
  QTest::newRow("short rest") << "031123456"
                              << "031-123456";
  // The dash follows a recognised prefix even when nothing comes after it.
  QTest::newRow("prefix only") << "031"
                               << "031-";
  // Ten digits after 031 are more than the grouping handles, and the number comes back without any
  // dash.
  QTest::newRow("rest of ten digits") << "0311234567890"
                                      << "0311234567890";
  QTest::newRow("empty") << ""
                         << "";
}

void TextHelpersTest::formatPhoneNo() {
  QFETCH(QString, digits);
  QFETCH(QString, expected);
  QCOMPARE(FormatPhoneNo(digits), expected);
}

void TextHelpersTest::formatPhoneDash_data() {
  QTest::addColumn<QString>("phone");
  QTest::addColumn<QString>("expected");

  // Dashes in the input are not kept but set anew, so numbers with and without them give the same
  // result.
  QTest::newRow("010 with dashes") << "010-1234-5678"
                                   << "010-1234-5678";
  QTest::newRow("010 without dashes") << "01012345678"
                                      << "010-1234-5678";
  QTest::newRow("011, ten digits") << "0111234567"
                                   << "011-123-4567";
  // A 011 number may have ten or eleven digits. The middle group takes whatever lies between the
  // prefix and the last four, here four digits instead of three.
  QTest::newRow("011, eleven digits keeps every digit") << "01112345678"
                                                        << "011-1234-5678";
  QTest::newRow("02, nine digits") << "021234567"
                                   << "02-123-4567";
  QTest::newRow("02, ten digits") << "02-1234-5678"
                                  << "02-1234-5678";
  QTest::newRow("nationwide eight digits") << "1588-1234"
                                           << "1588-1234";
  QTest::newRow("031, ten digits") << "0311234567"
                                   << "031-123-4567";
  QTest::newRow("070, eleven digits") << "07012345678"
                                      << "070-1234-5678";
  QTest::newRow("shorter than seven") << "12345"
                                      << "123--2345";
  // Without a single digit there is nothing to group, and the text is returned as it came.
  QTest::newRow("only dashes") << "--"
                               << "--";
}

void TextHelpersTest::formatPhoneDash() {
  QFETCH(QString, phone);
  QFETCH(QString, expected);
  QCOMPARE(FormatPhoneDash(phone), expected);
}

// ---- customer search keys ---------------------------------------------------------------------

void TextHelpersTest::nameSearchKeys_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QStringList>("expected");

  // Each key lacks one more leading character than the one before. The full name is not among
  // them.
  QTest::newRow("four characters") << "홍길동전" << QStringList{"길동전", "동전", "전"};
  // Dropping the only character leaves nothing, so all keys are empty.
  QTest::newRow("one character") << "홍" << QStringList{};
  QTest::newRow("blank") << "   " << QStringList{};
  // The name is not trimmed before the first character is dropped. The blank is what goes, and 홍길동
  // stays complete as key 1.
  QTest::newRow("leading blank is the first character") << " 홍길동" << QStringList{"홍길동", "길동", "동"};
  // Each key is made from the previous one after trimming. Dropping ")" leaves " 서울", trimmed to
  // "서울", and the next step already gives "울"; counting positions in the original name would yield
  // "서울" twice.
  QTest::newRow("inner blank is trimmed") << "(주) 서울" << QStringList{"주) 서울", ") 서울", "서울", "울"};
  // 12 characters, 24 bytes: key 1 has 22 bytes and is cut to 20; keys stop after nine.
  QTest::newRow("long name") << "가나다라마바사아자차카타"
                             << QStringList{"나다라마바사아자차카",
                                            "다라마바사아자차카타",
                                            "라마바사아자차카타",
                                            "마바사아자차카타",
                                            "바사아자차카타",
                                            "사아자차카타",
                                            "아자차카타",
                                            "자차카타",
                                            "차카타"};
}

void TextHelpersTest::nameSearchKeys() {
  QFETCH(QString, name);
  QFETCH(QStringList, expected);
  while (expected.size() < 9) expected.append(QString());
  // The result has a fixed size of nine, so the expected list is filled up with empty strings
  // before comparing. In the long row key 2 ends in 타 although key 1 lost it to the 20-byte cut,
  // so keys continue from the uncut text.
  const NameSearchKeys keys = MakeNameSearchKeys(name);
  QCOMPARE(QStringList(keys.begin(), keys.end()), expected);
}

void TextHelpersTest::partSearchKeysAreCutTo30Bytes() {
  // 17 characters of 2 bytes: key 1 is 32 bytes, cut to 30.
  const PartSearchKeys keys = MakePartSearchKeys(QStringLiteral("가나다라마바사아자차카타파하거너더"));
  QCOMPARE(keys[0], QStringLiteral("나다라마바사아자차카타파하거너"));
  // Fifteen characters are exactly 30 bytes and fit. The final 더 is back, so the cut of key 1 does
  // not carry over to key 2.
  QCOMPARE(keys[1], QStringLiteral("다라마바사아자차카타파하거너더"));
  // Four characters dropped leave 13, or 26 bytes, well within the limit.
  QCOMPARE(keys[3], QStringLiteral("마바사아자차카타파하거너더"));
}

void TextHelpersTest::dropFirstChar_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("expected");

  // The result is trimmed at both ends, which also removes the blank behind the name.
  QTest::newRow("Korean") << "홍길동 "
                          << "길동";
  QTest::newRow("ascii then blank") << "A 홍길동"
                                    << "홍길동";
  // The pair is two QChars but one character; removing only the first QChar would leave half a
  // pair at the front.
  QTest::newRow("surrogate pair") << "\U0001F600홍"
                                  << "홍";
  QTest::newRow("blank") << "  "
                         << "";
}

void TextHelpersTest::dropFirstChar() {
  QFETCH(QString, text);
  QFETCH(QString, expected);
  QCOMPARE(DropFirstChar(text), expected);
}

void TextHelpersTest::splitPhoneSearchKeys_data() {
  QTest::addColumn<QString>("phone");
  QTest::addColumn<QString>("key1");
  QTest::addColumn<QString>("key2");

  // Key 1 is what follows the first dash, with later dashes taken out, and key 2 is what follows
  // the second dash.
  QTest::newRow("02 number") << "02-123-4567"
                             << "1234567"
                             << "4567";
  QTest::newRow("mobile") << "010-9876-6543 "
                          << "98766543"
                          << "6543";
  QTest::newRow("one dash") << "02-1234"
                            << "1234"
                            << "";
  // The parts are found by their dashes, not by their length, so a number written without any has
  // no keys.
  QTest::newRow("no dash") << "0212345678"
                           << ""
                           << "";
  QTest::newRow("blank") << " "
                         << ""
                         << "";
}

void TextHelpersTest::splitPhoneSearchKeys() {
  QFETCH(QString, phone);
  QFETCH(QString, key1);
  QFETCH(QString, key2);
  const PhoneSearchKeys keys = SplitPhoneSearchKeys(phone);
  QCOMPARE(keys.key1, key1);
  QCOMPARE(keys.key2, key2);
}

void TextHelpersTest::likeClauseKeepsTextInsideItsLiteral() {
  QCOMPARE(BuildLikeClause(QStringLiteral("f_cust_nm"), QStringLiteral(" 홍길동 ")),
           QStringLiteral("(f_cust_nm like '%홍길동%')"));
  // Each apostrophe is doubled, so the one after x no longer ends the literal and the entire input
  // remains text to search for.
  QCOMPARE(BuildLikeClause(QStringLiteral("f_cust_nm"), QStringLiteral("x' or '1'='1")),
           QStringLiteral("(f_cust_nm like '%x'' or ''1''=''1%')"));
  // Here the apostrophe is not doubled. The pattern suits a bound value and must not be pasted
  // into a statement, where BuildLikeClause belongs.
  QCOMPARE(LikeContainsPattern(QStringLiteral(" O'Neil ")), QStringLiteral("%O'Neil%"));
}

// ---- time and date ----------------------------------------------------------------------------
// Now is 10:30:45.

namespace {
// The 45 seconds matter: they show in the expected values below whether minutes are rounded down
// or up. cleanup() releases the clock again.
void FreezeAtHalfPastTen() { Clock::freeze(QDateTime(QDate(2024, 3, 15), QTime(10, 30, 45))); }
}  // namespace

void TextHelpersTest::secondsAndMinutesSinceTime_data() {
  QTest::addColumn<QString>("time");
  QTest::addColumn<int>("seconds");
  QTest::addColumn<int>("minutes");

  // 10:30:45 is second 37845 of the day and 10:00:30 is 36030, a difference of 1815 seconds or 30
  // full minutes.
  QTest::newRow("earlier") << "10:00:30" << 1815 << 30;
  // A later time is negative rather than taken as yesterday's. -44955 seconds are -749.25 minutes
  // and the result is -750; cutting off the fraction would give -749.
  QTest::newRow("later, no day wrap") << "23:00:00" << -44955 << -750;
  // Missing seconds count as 0: 37845 less 35940 is 1905 seconds, 31.75 minutes, given as 31.
  QTest::newRow("hh:mm only") << "09:59" << 1905 << 31;
  QTest::newRow("blank is midnight") << "" << 37845 << 630;
  // Only the unreadable field becomes 0. The time is taken as 10:00:15, its hour and seconds still
  // counting.
  QTest::newRow("unreadable field is 0") << "10:xx:15" << 1830 << 30;
}

void TextHelpersTest::secondsAndMinutesSinceTime() {
  QFETCH(QString, time);
  QFETCH(int, seconds);
  QFETCH(int, minutes);
  FreezeAtHalfPastTen();
  QCOMPARE(SecondsSinceTime(time), seconds);
  QCOMPARE(MinutesSinceTime(time), minutes);
}

void TextHelpersTest::minutesBetweenTimes_data() {
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("to");
  QTest::addColumn<int>("expected");

  QTest::newRow("forward") << "09:10"
                           << "10:05" << 55;
  // The sign is kept and no day is added when the second time is the earlier one.
  QTest::newRow("backward") << "10:05"
                            << "09:10" << -55;
  QTest::newRow("blank from") << ""
                              << "01:30" << 90;
}

void TextHelpersTest::minutesBetweenTimes() {
  QFETCH(QString, from);
  QFETCH(QString, to);
  QFETCH(int, expected);
  QCOMPARE(MinutesBetweenTimes(from, to), expected);
}

void TextHelpersTest::elapsedMinutesText_data() {
  QTest::addColumn<QStringList>("times");  // entry, dispatch, pickup, end
  QTest::addColumn<QString>("expected");

  // 09:05 to 09:47 is 42 minutes. Once an end time is given the pickup at 09:20 plays no part.
  QTest::newRow("ended: dispatch to end") << QStringList{"09:00", "09:05", "09:20", "09:47"} << "42분";
  // The end lies 3 minutes before the dispatch, and the text shows the distance without its sign.
  QTest::newRow("end before dispatch") << QStringList{"09:00", "09:50", "", "09:47"} << "3분";
  QTest::newRow("picked up: pickup to now") << QStringList{"09:00", "09:05", "10:00", ""} << "30분";
  // Times are trimmed and a blank counts as missing, so neither end nor pickup applies here. 09:05
  // to 10:30:45 gives 85 full minutes.
  QTest::newRow("dispatched: dispatch to now") << QStringList{"09:00", " 09:05 ", " ", " "} << "85분";
  QTest::newRow("waiting: entry to now") << QStringList{"09:00", "", "", ""} << "90분";
  // From 10:30:45 to 11:00 is 29 minutes 15 seconds, shown as 29 with neither sign nor rounding
  // up.
  QTest::newRow("later than now") << QStringList{"11:00", "", "", ""} << "29분";
}

void TextHelpersTest::elapsedMinutesText() {
  QFETCH(QStringList, times);
  QFETCH(QString, expected);
  FreezeAtHalfPastTen();
  QCOMPARE(ElapsedMinutesText(times[0], times[1], times[2], times[3]), expected);
}

void TextHelpersTest::monthBounds_data() {
  QTest::addColumn<QDate>("date");
  QTest::addColumn<int>("month");
  QTest::addColumn<QDate>("first");
  QTest::addColumn<QDate>("last");

  QTest::newRow("leap February") << QDate(2024, 2, 10) << 2 << QDate(2024, 2, 1) << QDate(2024, 2, 29);
  QTest::newRow("February") << QDate(2023, 2, 28) << 2 << QDate(2023, 2, 1) << QDate(2023, 2, 28);
  // The last month needs care when the end is worked out from the start of the next one, since
  // that lies in another year.
  QTest::newRow("December") << QDate(2023, 12, 31) << 12 << QDate(2023, 12, 1) << QDate(2023, 12, 31);
  QTest::newRow("thirty days") << QDate(2024, 4, 1) << 4 << QDate(2024, 4, 1) << QDate(2024, 4, 30);
}

void TextHelpersTest::monthBounds() {
  QFETCH(QDate, date);
  QFETCH(int, month);
  QFETCH(QDate, first);
  QFETCH(QDate, last);
  QCOMPARE(MonthOfDate(date), month);
  QCOMPARE(FirstDayOfMonth(date), first);
  QCOMPARE(LastDayOfMonth(date), last);
}

// ---- colour and folders -----------------------------------------------------------------------

void TextHelpersTest::hexToColor_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<QColor>("expected");

  QTest::newRow("upper case") << "FF8000" << true << QColor(255, 128, 0);
  QTest::newRow("lower case") << "00ff7f" << true << QColor(0, 255, 127);
  // Only the first six characters are read, as 0A, 0B and 0C; the ZZ behind them is not even
  // checked.
  QTest::newRow("characters past six ignored") << "0A0B0CZZ" << true << QColor(10, 11, 12);
  QTest::newRow("too short") << "FFF" << false << QColor();
  QTest::newRow("empty") << "" << false << QColor();
  QTest::newRow("not hexadecimal") << "FFGG00" << false << QColor();
  // The text has six characters, so it is the hash sign that makes it invalid and not the length.
  QTest::newRow("hash sign") << "#FF000" << false << QColor();
  // The middle pair is "-1", which a number conversion such as QString::toInt would accept. Every
  // one of the six characters has to be a hexadecimal digit.
  QTest::newRow("sign in a pair") << "FF-100" << false << QColor();
  // The same holds for " 1", as toInt skips leading blanks.
  QTest::newRow("blank in a pair") << "FF 100" << false << QColor();
}

void TextHelpersTest::hexToColor() {
  QFETCH(QString, text);
  QFETCH(bool, valid);
  QFETCH(QColor, expected);
  const std::optional<QColor> color = HexToColor(text);
  QCOMPARE(color.has_value(), valid);
  // An empty optional must not be dereferenced, so the colour is compared only where one is
  // expected.
  if (valid) QCOMPARE(*color, expected);
}

// On Linux the documents folder is looked up in user-dirs.dirs below XDG_CONFIG_HOME. The test
// points that variable at a temporary folder with its own file, so the result does not depend on
// the account running it. The blank and the Korean letters in the path are part of the test.
void TextHelpersTest::myDocumentsDirFollowsThePlatformFolder() {
  QTemporaryDir config;
  QVERIFY(config.isValid());
  const QString docs = config.filePath(QStringLiteral("내 문서"));
  QVERIFY(QDir().mkpath(docs));
  QFile dirs(config.filePath(QStringLiteral("user-dirs.dirs")));
  QVERIFY(dirs.open(QIODevice::WriteOnly));
  dirs.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(docs).toUtf8());
  // Closing writes out what is still buffered; the lookup below reads the file from disk.
  dirs.close();

  // qgetenv returns a null array when the variable is not set and an empty one when it is set to
  // nothing. Restoring it needs that difference.
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  const QString dir = GetMyDocumentsDir();
  // The environment is restored before the comparison, because a failing QCOMPARE leaves the
  // function at once and later tests would keep the temporary folder.
  if (saved.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", saved);

  // The folder is returned with a slash at its end, so a file name can be appended directly.
  QCOMPARE(dir, docs + QLatin1Char('/'));
}

// A column's limit in characters (PostgreSQL, SQL Server's wide types) or in code page 949 bytes
// (SQL Server's char and varchar): whole characters only.
void TextHelpersTest::fitText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("length");
  QTest::addColumn<bool>("bytes");
  QTest::addColumn<QString>("fitted");
  QTest::newRow("characters") << QStringLiteral("가나다라") << 3 << false << QStringLiteral("가나다");
  QTest::newRow("fits") << QStringLiteral("abc") << 3 << false << QStringLiteral("abc");
  // A length of 0 means that there is no limit, while TruncateMbcs returns an empty text for 0.
  QTest::newRow("no limit") << QStringLiteral("가나다라") << 0 << false << QStringLiteral("가나다라");
  // 가 and 나 take two bytes each and a takes one, exactly 5 in all.
  QTest::newRow("bytes") << QStringLiteral("가a나다") << 5 << true << QStringLiteral("가a나");
  QTest::newRow("no half character") << QStringLiteral("ab가") << 3 << true << QStringLiteral("ab");
  // Two characters are allowed and the pair counts as one, though it fills two QChars. The literal
  // is split before b because b is a hexadecimal digit and would be read as part of the escape
  // \x80.
  QTest::newRow("surrogate pair is one character") << QString::fromUtf8(
                                                          "a\xF0\x9F\x98\x80"
                                                          "b")
                                                   << 2 << false << QString::fromUtf8("a\xF0\x9F\x98\x80");
  // ab takes 2 of the 3 bytes and the pair needs two more, so it is dropped whole.
  QTest::newRow("surrogate pair not split")
      << QString::fromUtf8("ab\xF0\x9F\x98\x80") << 3 << true << QStringLiteral("ab");
}

void TextHelpersTest::fitText() {
  QFETCH(QString, text);
  QFETCH(int, length);
  QFETCH(bool, bytes);
  QFETCH(QString, fitted);
  QCOMPARE(FitText(text, TextLimit{length, bytes}), fitted);
}

// Builds a record by hand in place of a query result, so that limits can be read from field types
// and lengths without a database.
void TextHelpersTest::columnLimitsOfARecord() {
  QSqlRecord record;
  QSqlField name(QStringLiteral("f_cust_nm"), QMetaType(QMetaType::QString));
  name.setLength(50);
  name.setSqlType(12);  // varchar
  QSqlField wide(QStringLiteral("f_sign_p"), QMetaType(QMetaType::QString));
  wide.setLength(2);
  wide.setSqlType(-9);  // nvarchar
  QSqlField number(QStringLiteral("f_no"), QMetaType(QMetaType::Int));
  // The length of a number field is no limit for text, so this column must come out as unlimited.
  number.setLength(4);
  record.append(name);
  record.append(wide);
  record.append(number);
  const ColumnTextLimits server = ColumnTextLimits::fromRecord(record, Dialect(SqlEngine::SqlServer));
  // The field was added in lower case and is asked for in upper case; column names are compared
  // without regard to case.
  QCOMPARE(server.of(QStringLiteral("F_CUST_NM")).length, 50);
  QVERIFY(server.of(QStringLiteral("f_cust_nm")).bytes);
  QVERIFY(!server.of(QStringLiteral("f_sign_p")).bytes);
  QVERIFY(!server.of(QStringLiteral("f_no")).limited());
  // The same varchar field under the default dialect is measured in characters: the unit depends
  // on the engine and not on the type number alone.
  QVERIFY(!ColumnTextLimits::fromRecord(record, Dialect()).of(QStringLiteral("f_cust_nm")).bytes);
}

// As Q_OBJECT is used in a source file, the moc output must be included below, where the class is
// already complete.
DRAV2_TEST_MAIN(TextHelpersTest)
#include "tst_text_helpers.moc"
