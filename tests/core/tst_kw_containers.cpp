// The utility library's containers and split routines: the split rules as tables, the list's
// parked entries and its refusals, the string list's files in each encoding, the table text.
#include "core/kw/kw_list.h"
#include "core/kw/kw_str_utils.h"
#include "core/kw/kw_strings.h"
#include "core/kw/kw_table.h"
#include "core/text/cp949.h"

#include <QBuffer>
#include "support/test_main.h"

#include <QtTest>

#include <cstring>

using namespace drav;

namespace {
// Two characters long, so positions in the split tables below count one break as two.
const QString CRLF = QStringLiteral("\r\n");

// Gives back the message of an EkwError, or an empty string when f ends normally, so comparing
// with a message also proves that something was raised. An exception of another type passes
// through to the caller.
QString raisedText(const std::function<void()> &f) {
  try {
    f();
  } catch (const EkwError &e) {
    return QString::fromLatin1(e.what());
  }
  return {};
}
}  // namespace

class TstKwContainers : public QObject {
  Q_OBJECT
 private slots:
  // An empty part between two delimiters counts, but one after the last delimiter does not: "a,b,"
  // gives two parts, not three. A quote that is never closed protects the rest of the text, comma
  // and quote mark included.
  void splitQuoted_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("quoted comma") << QStringLiteral("a,\"b,c\",d") << QStringList{"a", "b,c", "d"};
    QTest::newRow("empty middle") << QStringLiteral("a,,b") << QStringList{"a", "", "b"};
    QTest::newRow("trailing delimiter") << QStringLiteral("a,b,") << QStringList{"a", "b"};
    QTest::newRow("quoted last") << QStringLiteral("a,\"x,y\"") << QStringList{"a", "x,y"};
    QTest::newRow("lone quote part") << QStringLiteral("\",b") << QStringList{"", "b"};
    QTest::newRow("unclosed quote keeps rest") << QStringLiteral("a,\"b,c") << QStringList{"a", "\"b,c"};
    QTest::newRow("doubled quotes stay") << QStringLiteral("\"a\"\"b\",c") << QStringList{"a\"\"b", "c"};
    QTest::newRow("empty") << QString() << QStringList{};
  }
  void splitQuoted() {
    QFETCH(QString, text);
    QFETCH(QStringList, parts);
    TszString out;
    // The returned count and the array are checked separately, since callers may go by either one.
    QCOMPARE(SplitQuoted(out, text, u',', 1, 0, true, u'"'), parts.size());
    QCOMPARE(out, parts);
  }

  // Positions are 1-based, and a start of 0 works like 1. A len of 0 means up to the end of the
  // text; a len of 4 on "a", CR, LF, "bc" takes in a, CR, LF and b, so c is left out.
  void splitByString_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("len");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("final break adds nothing") << "x" + CRLF + "y" + CRLF << 1 << 0 << QStringList{"x", "y"};
    QTest::newRow("empty line kept") << "x" + CRLF + CRLF + "y" << 1 << 0 << QStringList{"x", "", "y"};
    QTest::newRow("leading break") << CRLF + "x" << 1 << 0 << QStringList{"", "x"};
    QTest::newRow("from a position") << "ab" + CRLF + "c" << 2 << 0 << QStringList{"b", "c"};
    QTest::newRow("up to a position") << "a" + CRLF + "bc" << 0 << 4 << QStringList{"a", "b"};
    // The range stops between CR and LF. Half a break is no break, so the CR stays in the part as
    // ordinary text.
    QTest::newRow("break cut by the end") << "a" + CRLF << 1 << 2 << QStringList{"a\r"};
  }
  void splitByString() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, len);
    QFETCH(QStringList, parts);
    TszString out;
    QCOMPARE(SplitByString(out, text, CRLF, start, len, true), parts.size());
    QCOMPARE(out, parts);
    // Without ExactLength the array grows in steps of 100 and keeps the count's parts in front.
    TszString grown;
    QCOMPARE(SplitByString(grown, text, CRLF, start, len, false), parts.size());
    QCOMPARE(grown.size() % 100, 0);
    // Elements past the returned count are spare room, so a caller that passes false must go by
    // the count and not by the array's size.
    QCOMPARE(grown.mid(0, parts.size()), parts);
  }

  // Only the first separator splits; later ones stay in Right. Pos is 1-based, here 5 for the "="
  // after "name", which leaves 0 free to mean that no separator was found and Left holds the whole
  // text.
  void pairAndRange() {
    const SplitPairResult p = SplitPair(QStringLiteral("name=va=lue"), QStringLiteral("="));
    QCOMPARE(p.Left, QStringLiteral("name"));
    QCOMPARE(p.Right, QStringLiteral("va=lue"));
    QCOMPARE(p.Pos, 5);
    const SplitPairResult none = SplitPair(QStringLiteral("plain"), QStringLiteral("="));
    QCOMPARE(none.Left, QStringLiteral("plain"));
    QVERIFY(none.Right.isEmpty());
    QCOMPARE(none.Pos, 0);
    // Both ends of the range are inclusive, and the result counts from the start of the text, not
    // of the range. In "abcabc" the second c is at 6, so 4 to 6 finds it and 4 to 5 gives 0.
    QCOMPARE(FindCharInRange(u'c', QStringLiteral("abcabc"), 4, 6), 6);
    QCOMPARE(FindCharInRange(u'c', QStringLiteral("abcabc"), 4, 5), 0);
    // Bounds outside the text, here 0 and 99, are cut to it instead of being refused.
    QCOMPARE(FindCharInRange(u'a', QStringLiteral("abc"), 0, 99), 1);
  }

  // An item list keeps a removed block parked and hands it out again, content and all.
  void itemListReusesParkedBlocks() {
    QList<QPair<int, QPair<int, int>>> events;  // outlives the list, whose end is reported too
    TkwList list;
    list.SetItemSize(8);
    // An op of 1 reports slots that came into being and 0 slots that went away, with from and to
    // both inclusive.
    list.OnItemsChange = [&](TkwList *, int op, int from, int to) { events.append({op, {from, to}}); };
    void *a = list.Add();
    void *b = list.Add();
    void *c = list.Add();
    // The first Add grows the capacity by 100 slots at once, reported as one event for 0 to 99.
    // The next two find room and report nothing.
    QCOMPARE(list.Capacity(), 100);
    QCOMPARE(events, (QList<QPair<int, QPair<int, int>>>{{1, {0, 99}}}));
    // Six bytes take in the terminating zero, which lets the block be read back below as a C
    // string.
    std::memcpy(c, "third", 6);
    QVERIFY(QByteArray(static_cast<char *>(a), 8) == QByteArray(8, '\0'));  // new blocks are zero-filled

    list.Delete(2);
    QCOMPARE(list.Count(), 2);
    // Deleting the last element only lowers Count, so c is still in slot 2 and comes back with its
    // old bytes. Code that calls Add must not expect a zeroed block.
    void *again = list.Add();
    QCOMPARE(again, c);
    QCOMPARE(QByteArray(static_cast<char *>(again)), QByteArray("third"));

    // A block taken from the middle goes to slot Count, behind the first parked slot, whose
    // content moves down into the used range's end.
    list.Delete(0);
    QCOMPARE(list.Count(), 2);
    QCOMPARE(list.Get(0), b);
    QCOMPARE(list.Get(1), c);
    // The slots now begin with b, c, the fourth block and a, with Count at 2. The next Add
    // therefore hands out the fourth block, which was not in use before, and the one after it
    // hands out a.
    void *d = list.Add();
    QVERIFY(d != a && d != b && d != c);
    QCOMPARE(list.Add(), a);

    list.Clear();
    QCOMPARE(list.Count(), 0);
    QCOMPARE(list.Add(), b);  // Clear keeps every block in its slot

    // Shrinking from 100 to 50 slots gives up 50 to 99, the parked blocks in them included.
    list.SetCapacity(50);
    QCOMPARE(events.last(), (QPair<int, QPair<int, int>>{0, {50, 99}}));
  }

  // Without SetItemSize the list holds the caller's pointers and cannot make blocks itself. Add
  // then works only if a parked pointer is waiting in slot Count, and raises otherwise, even with
  // spare capacity.
  void pointerListRefusals() {
    TkwList list;
    int x = 0, y = 0, z = 0;
    QCOMPARE(raisedText([&] { list.Add(); }), QStringLiteral("Can't add item"));
    QCOMPARE(list.Capacity(), 0);  // unchanged by the refusal
    list.AddPointer(&x);
    QCOMPARE(raisedText([&] { list.Add(); }), QStringLiteral("Can't add item"));
    QCOMPARE(list.Count(), 1);
    // With one element, index 2 is too far for an insert, while index 1 is already too far for a
    // delete. None of the refusals changes Count.
    QCOMPARE(raisedText([&] { list.InsertPointer(&y, 2); }), QStringLiteral("Can't insert 2 index"));
    QCOMPARE(raisedText([&] { list.Insert(-1); }), QStringLiteral("Can't insert -1 index"));
    QCOMPARE(raisedText([&] { list.Delete(1); }), QStringLiteral("Can't delete 1 index"));
    QCOMPARE(list.Count(), 1);

    // A removed pointer stays parked; Add hands it out again. The next AddPointer makes a parked
    // pointer the last element and parks the new one behind it.
    list.AddPointer(&y);
    list.Remove(&y);
    QCOMPARE(list.Count(), 1);
    QCOMPARE(list.Add(), &y);
    list.Remove(&y);
    // y is parked in slot 1 when z arrives, so y becomes element 1 and z lands in slot 2, outside
    // the used range. IndexOf does not see it there, and the next Add brings it in.
    list.AddPointer(&z);
    QCOMPARE(list.Count(), 2);
    QCOMPARE(list.Get(1), &y);
    QCOMPARE(list.IndexOf(&z), -1);
    QCOMPARE(list.Add(), &z);

    int w = 0;
    list.InsertPointer(&w, 0);  // moves the others up
    QCOMPARE(list.Count(), 4);
    QCOMPARE(list.Get(0), &w);
    QCOMPARE(list.Get(3), &z);
    // Extract takes the element out and returns it. For an index past the end it returns null,
    // where Delete raises.
    QCOMPARE(list.Extract(0), &w);
    QCOMPARE(list.Get(0), &x);
    QCOMPARE(list.Extract(99), nullptr);
  }

  // Before Pack the slots are a, empty, b, empty: the insert at 2 pushed one of the two empty
  // slots up. Pack closes the gaps and keeps the order of what remains.
  void packDropsEmptySlots() {
    TkwList list;
    int a = 0, b = 0;
    list.AddPointer(&a);
    list.SetCount(3);  // slots 1 and 2 empty
    list.InsertPointer(&b, 2);
    QCOMPARE(list.Count(), 4);
    list.Pack();
    QCOMPARE(list.Count(), 2);
    QCOMPARE(list.Get(0), &a);
    QCOMPARE(list.Get(1), &b);
  }

  void stringsNameValueAndText() {
    TkwStrings s;
    // The quotes keep the comma of the third entry inside it, so there are three entries, not
    // four.
    s.SetCommaText(QStringLiteral("00=전체,11=서울특별시,\"41=경기도,남부\""));
    QCOMPARE(s.Count(), 3);
    QCOMPARE(s.GetName(1), QStringLiteral("11"));
    QCOMPARE(s.GetValue(2), QStringLiteral("경기도,남부"));
    // An entry without "=" has neither name nor value, and asking for them is no error. Only an
    // index outside the list raises.
    s.AddString(QStringLiteral("no separator"));
    QVERIFY(s.GetName(3).isEmpty());
    QVERIFY(s.GetValue(3).isEmpty());
    QCOMPARE(raisedText([&] { s.GetName(4); }), QStringLiteral("Can't get Name at 4 index"));
    QCOMPARE(raisedText([&] { s.GetValue(-1); }), QStringLiteral("Can't get Value at -1 index"));

    TkwStrings q;
    q.QuoteChar = u'"';
    // QuoteChar does not matter for this unquoted input, but GetText puts it round each line.
    // Breaks are written between lines only, so the final one of the input is not given back.
    q.SetText(QStringLiteral("a") + CRLF + QStringLiteral("b") + CRLF);
    QCOMPARE(q.Count(), 2);
    QCOMPARE(q.GetText(), QStringLiteral("\"a\"\r\n\"b\""));
    // Reused item blocks get their new text.
    q.Clear();
    q.SetText(QStringLiteral("c"));
    QCOMPARE(q.Strings(0), QStringLiteral("c"));
    QStringList out;
    // The quotes belong to the text form only; the entries are handed over bare.
    q.AssignTo(out);
    QCOMPARE(out, QStringList{"c"});
  }

  void stringsFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    // Each row holds the same entry, 가=1. The length is given because the zero bytes would end a C
    // string early, and the literal is cut before the 1 because \x00 would otherwise swallow it as
    // a further hex digit.
    QTest::newRow("utf-16 le") << QByteArray(
                                      "\xFF\xFE\x00\xAC=\x00"
                                      "1\x00",
                                      8)
                               << 3;
    QTest::newRow("utf-16 be") << QByteArray(
                                      "\xFE\xFF\xAC\x00\x00=\x00"
                                      "1",
                                      8)
                               << 4;
    QTest::newRow("utf-8") << QByteArray("\xEF\xBB\xBF\xEA\xB0\x80=1") << 2;
    // This row has no mark in front, so code page 949 is what the loader settles on when it finds
    // none.
    QTest::newRow("cp949") << ToCp949(QStringLiteral("가=1")) << 1;
  }
  void stringsFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    TkwStrings s;
    // Encoding is left unset, which makes the loader work it out from the leading bytes and record
    // it for the later save.
    s.LoadFromStream(in);
    QCOMPARE(s.Count(), 1);
    QCOMPARE(s.GetName(0), QStringLiteral("가"));
    QCOMPARE(s.GetValue(0), QStringLiteral("1"));
    QCOMPARE(int(s.Encoding), encoding);
    // Saved again in the encoding it was read in: the same bytes.
    QByteArray saved;
    QBuffer out(&saved);
    out.open(QIODevice::WriteOnly);
    s.SaveToStream(out);
    // Equal bytes also mean that the mark is written again and that no break is added after the
    // last line.
    QCOMPARE(saved, bytes);
  }

  // An encoding set before loading turns off the search for a mark, so FF FE arrives as the
  // character U+FEFF and the line has two characters.
  void stringsKnownEncodingSkipsNothing() {
    QByteArray bytes(
        "\xFF\xFE"
        "a\x00",
        4);
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    TkwStrings s;
    s.Encoding = TkwStrings::EncUtf16LE;
    s.LoadFromStream(in);
    QCOMPARE(s.Count(), 1);
    QCOMPARE(s.Strings(0), QString(QChar(0xFEFF)) + u'a');  // the mark read as text, not skipped
  }

  void stringsFileOnDisk() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    TkwStrings s;
    s.Encoding = TkwStrings::EncUtf8;
    s.AddFromStringList({QStringLiteral("하나"), QStringLiteral("둘")});
    s.SaveToFile(path);
    // No encoding is set here, so UTF-8 must be recognised from the file alone.
    TkwStrings back;
    back.LoadFromFile(path);
    QCOMPARE(back.GetText(), s.GetText());
    QCOMPARE(int(back.Encoding), int(TkwStrings::EncUtf8));
    QVERIFY(raisedText([&] { back.LoadFromFile(dir.filePath(QStringLiteral("missing"))); }).contains("missing"));
  }

  // In the text, #6 ends the header, #1 a field and #2 a row, and a number closed by #5 in front
  // of a row is its state. The literals are cut wherever a hex digit follows an escape, which
  // would otherwise run on into it.
  void tableParsesText() {
    // NAME,CODE #6 A #1 1 #2 4 #5 B #1 2 #2
    const QString text = QStringLiteral(
        "NAME,CODE\x06"
        "A\x01"
        "1\x02"
        "4\x05"
        "B\x01"
        "2\x02");
    TkwTable t;
    t.ParseText(text, 1, int(text.size()));
    QCOMPARE(t.ColCount(), 2);
    // LastRow is an index and includes the row of state 4; RowCount leaves that row out. A loop
    // bounded by RowCount would miss row 1 here.
    QCOMPARE(t.LastRow(), 1);
    QCOMPARE(t.RowCount(), 1);
    QCOMPARE(t.GetCell(0, QStringLiteral("name")), QStringLiteral("A"));
    QCOMPARE(t.GetCell(1, QStringLiteral("Code")), QStringLiteral("2"));
    QCOMPARE(t.RowState(1), 4);
    // A row past the end and an unknown column both read as empty text, without an error.
    QVERIFY(t.GetCell(2, QStringLiteral("NAME")).isEmpty());
    QVERIFY(t.GetCell(0, QStringLiteral("MISSING")).isEmpty());

    // Without #6 the columns stay; a short row keeps empty cells, extra fields are dropped, text
    // after the last row end is ignored, an unreadable state is 0.
    const QString rows = QStringLiteral(
        "x\x05"
        "C\x02"
        "D\x01"
        "3\x01"
        "extra\x02"
        "E\x02"
        "tail");
    t.ParseText(rows, 1, int(rows.size()));
    QCOMPARE(t.ColCount(), 2);
    QCOMPARE(t.LastRow(), 2);
    QCOMPARE(t.RowCount(), 3);
    // The only field of rows 0 and 2, C and E, is closed by #2 and not by #1, and NAME stays empty
    // in both.
    QVERIFY(t.GetCell(0, QStringLiteral("NAME")).isEmpty());
    QCOMPARE(t.GetCell(1, QStringLiteral("CODE")), QStringLiteral("3"));
    QVERIFY(t.GetCell(2, QStringLiteral("NAME")).isEmpty());

    // A header at the end of the range: columns, no rows.
    const QString header = QStringLiteral("\"A,B\",C\x06");
    // Parsing replaces the earlier rows, so LastRow drops from 2 to -1. The quoted name with a
    // comma in it is one column.
    t.ParseText(header, 1, int(header.size()));
    QCOMPARE(t.ColCount(), 2);
    QCOMPARE(t.ColumnName(0), QStringLiteral("A,B"));
    QCOMPARE(t.LastRow(), -1);
  }

  void tableFromReplyBytes() {
    // A reply part in code page 949 inside a larger body: the range picks it out.
    const QByteArray part =
        ToCp949(QStringLiteral("NewName,OldName\x06"
                               "서울 중구 세종대로 110\x01"
                               "태평로1가 31\x02"));
    const QByteArray body = QByteArray("head") + part + QByteArray("tail");
    TkwTable t;
    // Positions in this form count bytes, 1-based with an inclusive end. "head" takes bytes 1 to
    // 4, so the part runs from 5 to 4 plus its size; counting characters would fall short, as
    // Hangul takes two bytes each.
    t.ParseText(body, 5, 4 + int(part.size()));
    QCOMPARE(t.RowCount(), 1);
    QCOMPARE(t.GetCell(0, QStringLiteral("NEWNAME")), QStringLiteral("서울 중구 세종대로 110"));
    QCOMPARE(t.GetCell(0, QStringLiteral("oldname")), QStringLiteral("태평로1가 31"));
  }

  void tableCellsAndRows() {
    TkwTable t;
    t.SetColumns(QStringLiteral(" name , code"));
    // Names are trimmed and put in upper case when the columns are set.
    QCOMPARE(t.ColumnName(0), QStringLiteral("NAME"));
    t.SetCurCell(QStringLiteral("NAME"), QStringLiteral("ignored"));  // no rows yet
    QCOMPARE(t.LastRow(), -1);
    for (int i = 0; i < 250; ++i) t.AppendRow();
    QCOMPARE(t.RowCount(), 250);
    QVERIFY(t.RowCapacity() >= 253);
    // An appended row becomes the current one and starts in state 1.
    QCOMPARE(t.CurRow(), 249);
    QCOMPARE(t.RowState(249), 1);
    t.ClearRows();
    QVERIFY(!t.Modified());
    // The columns set at the top survive ClearRows, so this text needs no header. Loading rows
    // does not count as a modification.
    t.ParseText(QStringLiteral("a\x01"
                               "b\x02"),
                1, 4);
    t.SetCell(0, QStringLiteral("code"), QStringLiteral("b"));  // same value: nothing changes
    QVERIFY(!t.Modified());
    t.SetCell(0, QStringLiteral("code"), QStringLiteral("c"));
    QVERIFY(t.Modified());
    QCOMPARE(t.RowState(0), 2);
  }
};

// The class is declared in a .cpp file, so its meta-object code has to be included after it;
// without that the test does not link.
DRAV2_TEST_GUILESS_MAIN(TstKwContainers)
#include "tst_kw_containers.moc"
