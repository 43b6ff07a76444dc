// The drivers' area texts: vehicle tag, mark table, rebuild of both texts, reservation marks and
// the automatic driver group's hour and vehicle rules.
#include "orderentry/logic/driver_texts.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

// addColumn and QFETCH in the tests below carry a DriverTextInput by its Qt meta type. The
// declaration names the type in full and stands outside any namespace, ahead of the first template
// that uses it.
Q_DECLARE_METATYPE(drav::DriverTextInput)

namespace {

// Builds the input of one rebuild. The defaults stand for an order without vias, with surcharge
// index 0 and its "-" text and the round trip box empty, so a row names only what it varies. Index
// and text are passed apart because both matter: index 2 with "할증" is expected to put no mark,
// index 4 with "야간" puts one.
DriverTextInput In(const QString &carTag, const QString &startVia = {}, const QString &arrivalVia = {},
                   int surchargeIndex = 0, const QString &surchargeText = QStringLiteral("-"),
                   bool roundTripTicked = false) {
  DriverTextInput in;
  in.carTag = carTag;
  in.startVia = startVia;
  in.arrivalVia = arrivalVia;
  in.surchargeIndex = surchargeIndex;
  in.surchargeText = surchargeText;
  in.roundTripTicked = roundTripTicked;
  return in;
}

// Builds a record with just the columns these tests read or set. Calc type "01" is what brings the
// "무/" mark and two-way "01" the ":왕복" mark; "00" in either means none. The reservation columns
// start blank, so an order counts as reserved only after Reserve.
OrderRecord Order(const QString &start, const QString &arrival, const QString &calcType = QStringLiteral("00"),
                  const QString &twoWay = QStringLiteral("00")) {
  OrderRecord r;
  r.setValue(QStringLiteral("f_s_pos_drv"), start);
  r.setValue(QStringLiteral("f_e_pos_drv"), arrival);
  r.setValue(QStringLiteral("f_calc_type"), calcType);
  r.setValue(QStringLiteral("f_2way_YN"), twoWay);
  r.setValue(QStringLiteral("f_reserve"), QStringLiteral("00"));
  r.setValue(QStringLiteral("f_resv_date"), QString());
  r.setValue(QStringLiteral("f_resv_time"), QString());
  r.setValue(QStringLiteral("f_etc"), QString());
  // Filling the columns must not count as an edit, so the record is handed out unmodified.
  r.setModified(false);
  return r;
}

// Turns the record into a reserved one. It has to run after Order, which sets the same three
// columns to "not reserved". Date and time go in unchecked, which lets a row try a time such as
// "9:30". The modified flag is not cleared here; a test that looks at it clears it itself.
void Reserve(OrderRecord &r, const QString &date, const QString &time) {
  r.setValue(QStringLiteral("f_reserve"), QStringLiteral("01"));
  r.setValue(QStringLiteral("f_resv_date"), date);
  r.setValue(QStringLiteral("f_resv_time"), time);
}

}  // namespace

// Checks the text rules on records built in memory, without a database. QtTest runs a slot once
// for each row of the _data slot of the same name, and each run builds its own record, so no row
// depends on another. The tag from CarTagText has no colon; the rebuild adds it and sets the tag
// ahead of the arrival text. Marks already in a text are taken out before the current ones are put
// in, so most rows start from a text that carries old marks.
class TstDriverTexts : public QObject {
  Q_OBJECT

 private slots:
  // For kind "06" the code is read as two characters, the tonnage and then the body: "92" gives
  // "11톤" and "윙". For kind "02" the code as a whole picks the size or model. The other kinds here
  // have one fixed tag or none.
  void carTag_data() {
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("carCode");
    QTest::addColumn<QString>("tag");
    QTest::newRow("freight 11 ton wing") << "06"
                                         << "92"
                                         << "11톤윙";
    QTest::newRow("freight 25 ton letter A") << "06"
                                             << "A5"
                                             << "25톤노";
    QTest::newRow("freight D0") << "06"
                                << "D0"
                                << "지";
    // "D3" gets the bare "사", while "B1" in the next row gets "사" plus its body "탑". Only the D
    // codes drop the body, and "D0" has a tag of its own.
    QTest::newRow("freight other D: no body") << "06"
                                              << "D3"
                                              << "사";
    QTest::newRow("freight other letter with body") << "06"
                                                    << "B1"
                                                    << "사탑";
    // A body character that is not known falls back to "추" and keeps the tonnage: "3X" gives
    // "3.5톤" and "추".
    QTest::newRow("freight unknown body") << "06"
                                          << "3X"
                                          << "3.5톤추";
    QTest::newRow("freight 5 ton long") << "06"
                                        << "74"
                                        << "5톤장리";
    QTest::newRow("car van") << "02"
                             << "06"
                             << "밴";
    QTest::newRow("car damas") << "02"
                               << "00"
                               << "다";
    QTest::newRow("car 3.5 ton") << "02"
                                 << "07"
                                 << "3.5톤";
    QTest::newRow("car other size") << "02"
                                    << "09"
                                    << "8톤";
    // An empty tag is a valid result. The rebuild then puts nothing before the arrival, not even a
    // colon.
    QTest::newRow("motorcycle") << "00"
                                << "00"
                                << "";
    QTest::newRow("motorcycle with rack") << "01"
                                          << "00"
                                          << "짐";
    QTest::newRow("subway quick") << "03"
                                  << "00"
                                  << "지";
    QTest::newRow("subway parcel") << "04"
                                   << "00"
                                   << "지";
    QTest::newRow("bicycle") << "05"
                             << "00"
                             << "자";
    QTest::newRow("document run") << "07"
                                  << "00"
                                  << "";
    QTest::newRow("proxy driving") << "08"
                                   << "00"
                                   << "대리";
    QTest::newRow("unknown kind") << "99"
                                  << "00"
                                  << "";
  }
  void carTag() {
    QFETCH(QString, car);
    QFETCH(QString, carCode);
    QFETCH(QString, tag);
    QCOMPARE(CarTagText(car, carCode), tag);
  }

  // Pins places in the table as well as its size. Order matters for marks that end alike: if
  // "1톤카:" were taken out before "11톤카:", the text "11톤카:강남" would be left as "1강남". Whoever adds
  // a mark has to move the count and the places checked here.
  void tagTable() {
    const QStringList &tags = DriverTextTags();
    QCOMPARE(tags.size(), 121);
    QCOMPARE(tags.first(), QStringLiteral(":우편"));
    QCOMPARE(tags.at(10), QStringLiteral("11톤카:"));
    QCOMPARE(tags.at(79), QStringLiteral("5톤장추:"));
    QCOMPARE(tags.at(80), QStringLiteral("특차치:"));
    QCOMPARE(tags.at(88), QStringLiteral("8톤추:"));
    QCOMPARE(tags.at(89), QStringLiteral("다:"));
    QCOMPARE(tags.at(108), QStringLiteral("지:"));
    QCOMPARE(tags.last(), QStringLiteral("무/"));
    // No mark may be listed twice; a double could otherwise make up the count of 121 while another
    // mark is missing.
    QCOMPARE(QSet<QString>(tags.begin(), tags.end()).size(), tags.size());
  }

  void stripCarTags_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stripped");
    QTest::newRow("11 ton tag whole") << "11톤카:강남"
                                      << "강남";
    QTest::newRow("1 ton tag") << "1톤카:강남"
                               << "강남";
    QTest::newRow("plain tag not eaten by a shorter one") << "다마스:역삼"
                                                          << "역삼";
    // Five marks stand around one area name: "무/" before it, then "/야간", ":왕복", "/왕복" and ":퀵".
    // The round trip mark has to be known with both separators, since the rebuild writes either
    // one.
    QTest::newRow("every mark, every occurrence") << "무/강남/야간:왕복/왕복:퀵"
                                                  << "강남";
    // Digits and spaces of a real place name are no part of a mark and stay.
    QTest::newRow("text without marks") << "강남역 1번"
                                        << "강남역 1번";
  }
  void stripCarTags() {
    QFETCH(QString, text);
    QFETCH(QString, stripped);
    QCOMPARE(StripCarTags(text), stripped);
  }

  // Together the rows fix the layout. The start is "무/", the area, "/" with the surcharge, the
  // round trip mark, and a via behind the surcharge as "-서초". The arrival is the tag with its
  // colon, the via as "잠실-", then the area.
  void rebuild_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<QString>("calcType");
    QTest::addColumn<QString>("twoWay");
    QTest::addColumn<DriverTextInput>("in");
    QTest::addColumn<QString>("newStart");
    QTest::addColumn<QString>("newArrival");
    // Outer spaces go from both texts, and the vehicle tag is put on the arrival only.
    QTest::newRow("vehicle tag") << " 강남 "
                                 << " 역삼 "
                                 << "00"
                                 << "00" << In("다") << "강남"
                                 << "다:역삼";
    QTest::newRow("vehicle changed") << "강남"
                                     << "다:역삼"
                                     << "00"
                                     << "00" << In("11톤윙") << "강남"
                                     << "11톤윙:역삼";
    // An old tag is taken out of the start text too, although new tags go only to the arrival.
    // With an empty new tag no colon is left behind.
    QTest::newRow("old 11 ton tag stripped whole") << "11톤카:강남"
                                                   << "11톤카:역삼"
                                                   << "00"
                                                   << "00" << In("") << "강남"
                                                   << "역삼";
    QTest::newRow("no fee added") << "강남"
                                  << "역삼"
                                  << "01"
                                  << "00" << In("") << "무/강남"
                                  << "역삼";
    QTest::newRow("no fee removed") << "무/강남"
                                    << "역삼"
                                    << "00"
                                    << "00" << In("") << "강남"
                                    << "역삼";
    // The surcharge text comes with a trailing space, which must not reach the mark.
    QTest::newRow("surcharge") << "강남"
                               << "역삼"
                               << "00"
                               << "00" << In("", {}, {}, 4, "야간 ") << "강남/야간"
                               << "역삼";
    QTest::newRow("surcharge replaced") << "강남/급송"
                                        << "역삼"
                                        << "00"
                                        << "00" << In("", {}, {}, 4, "야간") << "강남/야간"
                                        << "역삼";
    QTest::newRow("index 0 no mark") << "강남/야간"
                                     << "역삼"
                                     << "00"
                                     << "00" << In("", {}, {}, 0, "-") << "강남"
                                     << "역삼";
    // Index 2 puts no mark although its text is not "-", so the index decides and not the text.
    // The old "/야간" still has to go.
    QTest::newRow("index 2 no mark") << "강남/야간"
                                     << "역삼"
                                     << "00"
                                     << "00" << In("", {}, {}, 2, "할증") << "강남"
                                     << "역삼";
    // "/우천" is not among the marks that get stripped, so it is still in the text when the
    // surcharge is added. The rebuild has to notice that, or the start would grow to "강남/우천/우천".
    QTest::newRow("mark outside the table not doubled") << "강남/우천"
                                                        << "역삼"
                                                        << "00"
                                                        << "00" << In("", {}, {}, 10, "우천") << "강남/우천"
                                                        << "역삼";
    // With both the two-way order and the ticked box only ":왕복" is written; the order's own flag
    // wins over the box.
    QTest::newRow("round trip order") << "강남"
                                      << "역삼"
                                      << "00"
                                      << "01" << In("", {}, {}, 0, "-", true) << "강남:왕복"
                                      << "역삼";
    // The box alone gives the mark with a slash. The old ":왕복" has to go first, or both forms
    // would stand side by side.
    QTest::newRow("round trip box") << "강남:왕복"
                                    << "역삼"
                                    << "00"
                                    << "00" << In("", {}, {}, 0, "-", true) << "강남/왕복"
                                    << "역삼";
    QTest::newRow("all start marks in order") << "강남"
                                              << "역삼"
                                              << "01"
                                              << "01" << In("", {}, {}, 1, "급송") << "무/강남/급송:왕복"
                                              << "역삼";
    QTest::newRow("vias") << "강남"
                          << "역삼"
                          << "00"
                          << "00" << In("다", "서초", "잠실") << "강남-서초"
                          << "다:잠실-역삼";
    // Both vias are in the texts already and must not be added again. The surcharge ends up ahead
    // of the via, so "강남-서초/야간" becomes "강남/야간-서초".
    QTest::newRow("vias already there") << "강남-서초/야간"
                                        << "다:잠실-역삼"
                                        << "00"
                                        << "00" << In("다", "서초", "잠실", 4, "야간") << "강남/야간-서초"
                                        << "다:잠실-역삼";
    // Without a start area the no-fee, surcharge and round trip marks are all left out, though
    // this order asks for each of them. Only the via is written.
    QTest::newRow("empty start gets only the via") << ""
                                                   << "역삼"
                                                   << "01"
                                                   << "01" << In("", "서초", {}, 4, "야간", true) << "-서초"
                                                   << "역삼";
    QTest::newRow("empty start, no via") << ""
                                         << "역삼"
                                         << "01"
                                         << "01" << In("", {}, {}, 4, "야간") << ""
                                         << "역삼";
    // A via is enough to make an empty arrival count as filled, so the tag is put as well: "밴:"
    // and "잠실-".
    QTest::newRow("empty arrival gets via and tag") << "강남"
                                                    << ""
                                                    << "00"
                                                    << "00" << In("밴", {}, "잠실") << "강남"
                                                    << "밴:잠실-";
    // An arrival of one space with no via is left exactly as it is, neither trimmed nor tagged,
    // unlike the padded arrival of the first row.
    QTest::newRow("empty arrival stays empty") << "강남"
                                               << " "
                                               << "00"
                                               << "00" << In("밴") << "강남"
                                               << " ";
  }
  void rebuild() {
    QFETCH(QString, start);
    QFETCH(QString, arrival);
    QFETCH(QString, calcType);
    QFETCH(QString, twoWay);
    QFETCH(DriverTextInput, in);
    QFETCH(QString, newStart);
    QFETCH(QString, newArrival);
    OrderRecord r = Order(start, arrival, calcType, twoWay);
    BuildDriverPositionTexts(r, in);
    QCOMPARE(r.str("f_s_pos_drv"), newStart);
    QCOMPARE(r.str("f_e_pos_drv"), newArrival);
  }

  // The frame rebuilds on every re-pricing: an unchanged order must keep its texts.
  void rebuildIsStable_data() {
    // The tag given to In is empty in these rows because rebuildIsStable replaces it with the one
    // for car and carCode. The stripping is thereby tested against tags CarTagText really makes.
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("carCode");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("calcType");
    QTest::addColumn<QString>("twoWay");
    QTest::addColumn<bool>("reserved");
    QTest::addColumn<DriverTextInput>("in");
    QTest::newRow("all marks") << "06"
                               << "92"
                               << "강남"
                               << "01"
                               << "01" << false << In("", "서초", "잠실", 4, "야간", true);
    // The reservation time stands ahead of the no-fee mark, as in "14:30)무/강남", so a later rebuild
    // has to recognise both before it puts them again.
    QTest::newRow("reserved no-fee order") << "02"
                                           << "00"
                                           << "강남"
                                           << "01"
                                           << "00" << true << In("", {}, {}, 1, "급송", true);
    // Kind "00" has no tag, so the arrival begins with the via. The next run has to find "잠실-"
    // there and not add a second one.
    QTest::newRow("empty start with arrival via") << "00"
                                                  << "00"
                                                  << ""
                                                  << "00"
                                                  << "00" << false << In("", {}, "잠실");
    QTest::newRow("bicycle") << "05"
                             << "00"
                             << "강남"
                             << "00"
                             << "01" << false << In("");
    // If only a shorter ending of "3.5톤:" were stripped, the rest would stay in the arrival and
    // each re-pricing would add to it.
    QTest::newRow("3.5 ton car") << "02"
                                 << "07"
                                 << "강남"
                                 << "00"
                                 << "01" << false << In("");
    QTest::newRow("other freight with body") << "06"
                                             << "B1"
                                             << "강남"
                                             << "00"
                                             << "01" << false << In("");
    QTest::newRow("other freight without body") << "06"
                                                << "D3"
                                                << "강남"
                                                << "00"
                                                << "01" << false << In("");
    QTest::newRow("proxy driving") << "08"
                                   << "00"
                                   << "강남"
                                   << "00"
                                   << "01" << false << In("", "서초", "잠실");
  }
  void rebuildIsStable() {
    QFETCH(QString, car);
    QFETCH(QString, carCode);
    QFETCH(QString, start);
    QFETCH(QString, calcType);
    QFETCH(QString, twoWay);
    QFETCH(bool, reserved);
    QFETCH(DriverTextInput, in);
    in.carTag = CarTagText(car, carCode);
    OrderRecord r = Order(start, QStringLiteral("역삼"), calcType, twoWay);
    // Has to come before the first rebuild, so that the texts kept for comparison are those of a
    // reserved order.
    if (reserved) Reserve(r, QStringLiteral("2026-07-15"), QStringLiteral("14:30"));
    BuildDriverPositionTexts(r, in);
    // The first run may change the texts; its result is the reference for the runs after it.
    const QString s = r.str("f_s_pos_drv"), e = r.str("f_e_pos_drv"), note = r.str("f_etc");
    // Cleared after the first run, so the flag checked below speaks only of the repeated ones.
    r.setModified(false);
    BuildDriverPositionTexts(r, in);
    BuildDriverPositionTexts(r, in);
    QCOMPARE(r.str("f_s_pos_drv"), s);
    QCOMPARE(r.str("f_e_pos_drv"), e);
    QCOMPARE(r.str("f_etc"), note);
    // Comparing texts alone would miss a run that changes a text and a next one that changes it
    // back. An order that was only re-priced to the same texts must also not look edited.
    QVERIFY(!r.isModified());
    // An empty tag is left out of the check, as the arrival then has no colon in front.
    if (!in.carTag.isEmpty()) QVERIFY(e.startsWith(in.carTag + ':'));
    // The comparisons above only show that later runs agree with the first. This one catches a
    // first run that already doubled the arrival area.
    QCOMPARE(e.count(QStringLiteral("역삼")), 1);
  }

  // A reservation leaves two marks: the time with ")" at the front of the start text, and "(예약:"
  // with month, day and time at the front of the note. The year is left out, so 2026-07-15 shows
  // as "07-15".
  void reservationMarks_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("date");  // empty: not reserved
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("newStart");
    QTest::addColumn<QString>("newNote");
    QTest::newRow("put") << "강남"
                         << "메모"
                         << "2026-07-15"
                         << "14:30"
                         << "14:30)강남"
                         << "(예약:07-15 14:30)메모";
    QTest::newRow("replaced") << "14:30)강남"
                              << "(예약:07-15 14:30)메모"
                              << "2026-07-16"
                              << "15:00"
                              << "15:00)강남"
                              << "(예약:07-16 15:00)메모";
    // The note mark is found in the middle of a note too. Only the mark itself is cut, so the
    // spaces on both sides of it remain.
    QTest::newRow("removed when not reserved") << "14:30)강남"
                                               << "앞 (예약:07-15 14:30) 뒤"
                                               << ""
                                               << ""
                                               << "강남"
                                               << "앞  뒤";
    // "9:30" has four characters where a mark needs five. The old marks go all the same, so a
    // reserved order can end up with none.
    QTest::newRow("time of other length puts nothing") << "14:30)강남"
                                                       << "(예약:07-15 14:30)"
                                                       << "2026-07-15"
                                                       << "9:30"
                                                       << "강남"
                                                       << "";
    // Unlike the surcharge and no-fee marks, the time is written even when the start text is
    // empty.
    QTest::newRow("empty start") << ""
                                 << ""
                                 << "2026-07-15"
                                 << "14:30"
                                 << "14:30)"
                                 << "(예약:07-15 14:30)";
    // The old time is also found behind "무/", and the new one goes to the very front.
    QTest::newRow("time behind the no-fee mark") << "무/14:30)강남"
                                                 << ""
                                                 << "2026-07-15"
                                                 << "14:30"
                                                 << "14:30)무/강남"
                                                 << "(예약:07-15 14:30)";
    // The old mark has to be recognised for any minute; otherwise this text would become
    // "14:35)14:35)강남".
    QTest::newRow("minute off the ten-minute steps") << "14:35)강남"
                                                     << "(예약:07-15 14:35)메모"
                                                     << "2026-07-15"
                                                     << "14:35"
                                                     << "14:35)강남"
                                                     << "(예약:07-15 14:35)메모";
    // Every copy of a mark is removed before one is put back, so texts that were doubled earlier
    // come right on the next run.
    QTest::newRow("doubled marks of an earlier rewrite") << "14:35)14:35)강남"
                                                         << "(예약:07-15 14:35)(예약:07-15 14:35)메모"
                                                         << "2026-07-15"
                                                         << "14:35"
                                                         << "14:35)강남"
                                                         << "(예약:07-15 14:35)메모";
    // "14:3a)" has a letter where a digit belongs, so it is area text and stays.
    QTest::newRow("area text that only looks like a time") << "14:3a)강남"
                                                           << ""
                                                           << ""
                                                           << ""
                                                           << "14:3a)강남"
                                                           << "";
    // Without a closing bracket a fixed 12 bytes are cut, counting two for a Hangul character:
    // "(예약:" takes 6 and "가나다" another 6, which leaves "라마".
    QTest::newRow("unclosed note mark: 12 bytes") << "강남"
                                                  << "(예약:가나다라마"
                                                  << ""
                                                  << ""
                                                  << "강남"
                                                  << "라마";
    // The cut never splits a character. "(예약:a가나" comes to 11 bytes and "다" would make 13, so the
    // cut stops at 11 and "다라" stays.
    QTest::newRow("unclosed note mark: whole characters") << "강남"
                                                          << "메모(예약:a가나다라"
                                                          << ""
                                                          << ""
                                                          << "강남"
                                                          << "메모다라";
  }
  void reservationMarks() {
    QFETCH(QString, start);
    QFETCH(QString, note);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, newStart);
    QFETCH(QString, newNote);
    OrderRecord r = Order(start, QString());
    r.setValue(QStringLiteral("f_etc"), note);
    // An empty date leaves the record as Order made it, not reserved; the old marks are then
    // removed and none are put.
    if (!date.isEmpty()) Reserve(r, date, time);
    ApplyReservationMarks(r);
    QCOMPARE(r.str("f_s_pos_drv"), newStart);
    QCOMPARE(r.str("f_etc"), newNote);
    ApplyReservationMarks(r);  // a second run changes nothing
    QCOMPARE(r.str("f_s_pos_drv"), newStart);
    QCOMPARE(r.str("f_etc"), newNote);
  }

  // The start hour belongs to the span and the end hour does not: 9 to 18 takes in 9 and 17 but
  // not 18.
  void autoGroupHours_data() {
    QTest::addColumn<int>("startHour");
    QTest::addColumn<int>("endHour");
    QTest::addColumn<int>("hour");
    QTest::addColumn<bool>("applies");
    // Equal hours mean the whole day, not an empty span, so hour 3 applies for 7 to 7.
    QTest::newRow("equal hours: always") << 7 << 7 << 3 << true;
    QTest::newRow("day: at start") << 9 << 18 << 9 << true;
    QTest::newRow("day: inside") << 9 << 18 << 17 << true;
    QTest::newRow("day: at end") << 9 << 18 << 18 << false;
    QTest::newRow("day: before") << 9 << 18 << 8 << false;
    // A start later than the end runs over midnight. For 22 to 6 an hour applies from 22 on or
    // before 6, so 22 and 3 do while 6 and 12 do not.
    QTest::newRow("night: at start") << 22 << 6 << 22 << true;
    QTest::newRow("night: after midnight") << 22 << 6 << 3 << true;
    QTest::newRow("night: at end") << 22 << 6 << 6 << false;
    QTest::newRow("night: midday") << 22 << 6 << 12 << false;
  }
  void autoGroupHours() {
    QFETCH(int, startHour);
    QFETCH(int, endHour);
    QFETCH(int, hour);
    QFETCH(bool, applies);
    QCOMPARE(AutoGroupHourApplies(startHour, endHour, hour), applies);
  }

  // Slots run from 0 to 5. Only kind "02" is split by its code: "00" and "01" go to 1, "06" to 2
  // and "02" to 3.
  void autoGroupSlot_data() {
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("carCode");
    QTest::addColumn<int>("slot");
    QTest::newRow("motorcycle") << "00"
                                << "00" << 0;
    QTest::newRow("motorcycle with rack") << "01"
                                          << "00" << 0;
    QTest::newRow("damas") << "02"
                           << "00" << 1;
    QTest::newRow("labo") << "02"
                          << "01" << 1;
    QTest::newRow("van") << "02"
                         << "06" << 2;
    QTest::newRow("1 ton car") << "02"
                               << "02" << 3;
    // Code "06" means the van slot 2 only under kind "02". Freight with the same code goes to 3,
    // so the kind has to be looked at before the code.
    QTest::newRow("freight") << "06"
                             << "06" << 3;
    QTest::newRow("subway quick") << "03"
                                  << "00" << 4;
    QTest::newRow("subway parcel") << "04"
                                   << "00" << 4;
    QTest::newRow("bicycle") << "05"
                             << "00" << 5;
    // Proxy driving has no slot of its own and shares 5 with the bicycle.
    QTest::newRow("proxy driving") << "08"
                                   << "00" << 5;
  }
  void autoGroupSlot() {
    QFETCH(QString, car);
    QFETCH(QString, carCode);
    QFETCH(int, slot);
    QCOMPARE(AutoGroupVehicleSlot(car, carCode), slot);
  }
};

// The test class has Q_OBJECT inside a .cpp file, so the moc output included after this line has
// to stay for the slots to be found.
DRAV2_TEST_GUILESS_MAIN(TstDriverTexts)
#include "tst_driver_texts.moc"
