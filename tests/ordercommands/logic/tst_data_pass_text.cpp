// The data pass's fields and frame, and the time check of the order-time panel, as tables; the
// hand-over form's command fails when no form opens.
#include "core/openers/partners.h"
#include "core/ui/window_registry.h"
#include "ordercommands/logic/datapass/data_pass_commands.h"
#include "ordercommands/logic/datapass/data_pass_text.h"
#include "ordercommands/logic/times/order_times.h"
#include "support/test_main.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QtTest>

using namespace drav;

namespace {

// The hand-over form's place: opened, no widget (the suite runs without a GUI).
class HandOverFormStandIn : public QObject, public WindowApi {
 public:
  QWidget *asWidget() override { return nullptr; }
};

// The order that the fields table starts from. Its phones have dashes, f_cust_nm ends in a space
// and the arrival point is 0/0, so even the unchanged order shows what becomes of them: digits
// alone, one space before 김주문, and 0 in fields 23 and 24.
QVariantMap baseOrder() {
  return {{"f_no", 4512345},
          {"f_cust_nm", "한빛상사 "},
          {"f_cust_name", "김주문"},
          {"f_cust_tel", "02-555-1234"},
          {"f_cust_hp", "010-1111-2222"},
          {"f_etc", "문앞"},
          {"f_s_cust_nm", "출발상사"},
          {"f_s_nm", "박출발"},
          {"f_s_tel", "02-111-2222"},
          {"f_s_addr", ""},
          {"f_s_pos_drv", "역삼동"},
          {"f_s_address", "서울 강남구 역삼동 123"},
          {"f_s_addr_x", "2층"},
          {"f_s_lon", 127.25},
          {"f_s_lat", 37.5},
          {"f_e_cust_nm", "도착상사"},
          {"f_e_nm", "최도착"},
          {"f_e_tel", "02-333-4444"},
          {"f_e_addr", ""},
          {"f_e_pos_drv", "명동"},
          {"f_e_address", "서울 중구 명동 1"},
          {"f_e_addr_x", ""},
          {"f_e_lon", 0},
          {"f_e_lat", 0},
          {"f_2way_YN", "00"},
          {"f_order_type", "00"},
          {"f_car", "00"},
          {"f_car_code", ""},
          {"f_rapid_YN", "00"},
          {"f_payment", "01"},
          {"f_tot_amt", 18000},
          {"f_ex_pay", 500}};
}

}  // namespace

class TstDataPassText : public QObject {
  Q_OBJECT

 private slots:
  // Each row changes the order and names the fields it expects ("index=value", "|" between them).
  void fields_data() {
    QTest::addColumn<QVariantMap>("change");
    QTest::addColumn<QString>("expected");
    // Degrees are sent times 360000: 127.25 gives 45810000 and 37.5 gives 13500000. The note in
    // field 25 starts with the last four digits of the order number, so 4512345 becomes [2345].
    QTest::newRow("plain")
        << QVariantMap{}
        << "0=한빛상사 김주문|1=025551234|2=01011112222|5=021112222|9=강남구|11=서울 강남구 역삼동 123 2층"
           "|12=45810000|13=13500000|16=023334444|23=0|24=0|25=[2345] 문앞|26=1|27=1|28=|31=3|32=18000|33=0|34=500";
    // With f_cust_tel empty the mobile number moves up into field 1, and field 2 stays empty
    // instead of repeating it.
    QTest::newRow("no orderer phone") << QVariantMap{{"f_cust_tel", ""}} << "1=01011112222|2=";
    QTest::newRow("no arrival phones") << QVariantMap{{"f_e_tel", ""}, {"f_e_addr", " "}} << "16=0|17=";
    QTest::newRow("short order number") << QVariantMap{{"f_no", 123}} << "25=[123] 문앞";
    // Tabs separate the fields, so a tab inside a value has to become a space; left in, it would
    // shift the fields after it by one.
    QTest::newRow("tab in a value") << QVariantMap{{"f_etc", "a\tb"}, {"f_s_nm", "x\ty"}} << "4=x y|25=[2345] a b";
    // Field 31 does not carry the payment code itself: 00 gives 1, 01 gives 3 and 02 gives 2, as
    // this row, the plain row and the cash row show.
    QTest::newRow("two-way express cod") << QVariantMap{{"f_2way_YN", "01"}, {"f_rapid_YN", "01"}, {"f_payment", "02"}}
                                         << "26=3|30=3|31=2";
    QTest::newRow("via cash") << QVariantMap{{"f_order_type", "02"}, {"f_payment", "00"}} << "26=5|31=1";
    // For f_car 02 the car code decides both fields: 03 gives kind 3 with a tonnage text, while 06
    // in the next row gives kind 4 and leaves field 28 empty.
    QTest::newRow("1.4t car") << QVariantMap{{"f_car", "02"}, {"f_car_code", "03"}} << "27=3|28=1.4t화물";
    QTest::newRow("van") << QVariantMap{{"f_car", "02"}, {"f_car_code", "06"}} << "27=4|28=";
    QTest::newRow("freight 9") << QVariantMap{{"f_car", "06"}, {"f_car_code", "9A"}} << "27=3|28=11t";
    QTest::newRow("subway") << QVariantMap{{"f_car", "03"}} << "27=6";
    // A vehicle that cannot be passed on gives an empty list, not a partly filled one. The same
    // holds for a freight code that is not known, as in the next row.
    QTest::newRow("bicycle") << QVariantMap{{"f_car", "05"}} << "none";
    QTest::newRow("freight unknown") << QVariantMap{{"f_car", "06"}, {"f_car_code", "Z"}} << "none";
  }

  void fields() {
    QFETCH(QVariantMap, change);
    QFETCH(QString, expected);
    QVariantMap order = baseOrder();
    for (auto it = change.begin(); it != change.end(); ++it) order[it.key()] = it.value();
    // No geocoded points are handed in, so the coordinates in the rows above come from the order's
    // own f_s_lon, f_s_lat, f_e_lon and f_e_lat.
    const QStringList f = DataPassFields(order, {});
    // This has to come before the split: "none" has no "=" and the list is empty, so looking up a
    // field would run past its end.
    if (expected == QLatin1String("none")) {
      QVERIFY(f.isEmpty());
      return;
    }
    // Checked before the lookups below, because QCOMPARE leaves the method on a mismatch and
    // f.at() needs an index inside the list.
    QCOMPARE(f.size(), 35);
    for (const QString &pair : expected.split(QLatin1Char('|'))) {
      // Splits at the first "=", so "28=" expects field 28 to be there and empty.
      const int at = pair.indexOf(QLatin1Char('='));
      QCOMPARE(f.at(pair.left(at).toInt()), pair.mid(at + 1));
    }
    // The text always splits into 35 fields and ends with its NUL.
    const QByteArray text = DataPassText(f);
    QCOMPARE(text.back(), '\0');
    QCOMPARE(text.count('\t'), 34);
  }

  // A point the geocoder found wins over the stored one; the frame carries the text's length.
  void geocodedPointAndFrame() {
    DataPassPoints p;
    // Geocoded points count in ten-thousandths of a degree and are sent times 36: 1272500 x 36 =
    // 45810000 and 375000 x 36 = 13500000, the same scale as degrees times 360000.
    p.start = DataPassPoint{1272500, 375000};
    const QStringList f = DataPassFields(baseOrder(), p);
    QCOMPARE(f.at(12), QStringLiteral("45810000"));
    QCOMPARE(f.at(13), QStringLiteral("13500000"));
    const QByteArray text = DataPassText(f);
    const QByteArray frame = DataPassFrame(text);
    // Four length bytes go in front of the text. They hold the text's size with its closing NUL
    // but without themselves, low byte first.
    QCOMPARE(frame.size(), text.size() + 4);
    QCOMPARE(qFromLittleEndian<quint32>(frame.constData()), quint32(text.size()));
    // Of these three cases kind 1 comes out just for code 00 with a day before the second date.
    // Code 01 on that same older day stays 0, and so does code 00 on the day itself.
    QCOMPARE(DataPassTableKind(QStringLiteral("01"), QStringLiteral("2026-12-01"), QStringLiteral("2026-12-14")), 0);
    QCOMPARE(DataPassTableKind(QStringLiteral("00"), QStringLiteral("2026-12-14"), QStringLiteral("2026-12-14")), 0);
    QCOMPARE(DataPassTableKind(QStringLiteral("00"), QStringLiteral("2026-12-01"), QStringLiteral("2026-12-14")), 1);
  }

  void timeCheck_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The messages are compared whole, so the two carriage returns are part of what the check must
    // give.
    const QString format = QStringLiteral("시간 표시형식을 맞춰주십시오.\r\r형식 : [hh:mm]");
    const QString hour = QStringLiteral("시간(hour)위치에 숫자 이외의 문자등 올바르지 않은 데이터가 있습니다.");
    const QString minute = QStringLiteral("분(minute)위치에 숫자 이외의 문자등 올바르지 않은 데이터가 있습니다.");
    QTest::newRow("empty") << " "
                           << "";
    QTest::newRow("fine") << "09:30"
                          << "";
    QTest::newRow("last minute") << "23:59"
                                 << "";
    // "9:30" has its colon one place too early and gets the format message, although its length is
    // wrong too. "09:300" has the colon in place and so gets the length message.
    QTest::newRow("one hour digit") << "9:30" << format;
    QTest::newRow("too long") << "09:300"
                              << QStringLiteral("시간 표시형식의 길이가 맞지 않습니다.\r\r길이 [hh:mm] -> 5자리");
    QTest::newRow("letters") << "a9:30" << hour;
    // Both parts are out of range here; the hour message shows that the hour is checked before the
    // minute.
    QTest::newRow("hour 24") << "24:75" << hour;
    QTest::newRow("minute 60") << "12:60" << minute;
    QTest::newRow("minute letter") << "12:3x" << minute;
  }

  void timeCheck() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    QCOMPARE(CheckHhMmText(text), message);
  }

  // The reservation marks: the board's and the order window's come off, the new one goes on once,
  // the label cut to 30 bytes.
  void reservationMarks() {
    ReservationTexts t = ReservationMarked(QStringLiteral("역삼동"), QStringLiteral("문앞"), QStringLiteral("14:30"));
    QCOMPARE(t.start, QStringLiteral("14:30)역삼동"));
    QCOMPARE(t.note, QStringLiteral("(예약:14:30)문앞"));
    // The marked texts go in again with a new time: the old marks must be replaced, not stacked in
    // front of each other.
    t = ReservationMarked(t.start, t.note, QStringLiteral("15:00"));
    QCOMPARE(t.start, QStringLiteral("15:00)역삼동"));
    QCOMPARE(t.note, QStringLiteral("(예약:15:00)문앞"));
    // The note's mark may also hold a date before the time; it has to come off as a whole.
    t = ReservationMarked(QStringLiteral("14:35)역삼동"), QStringLiteral("(예약:07-15 14:35)문앞"),
                          QStringLiteral("16:10"));
    QCOMPARE(t.start, QStringLiteral("16:10)역삼동"));
    QCOMPARE(t.note, QStringLiteral("(예약:16:10)문앞"));
    // An empty time takes the marks off and puts no new ones on.
    t = ReservationMarked(QStringLiteral("14:30)역삼동"), QStringLiteral("(예약:14:30)문앞"), QString());
    QCOMPARE(t.start, QStringLiteral("역삼동"));
    QCOMPARE(t.note, QStringLiteral("문앞"));
    // A Korean syllable counts as two bytes. The mark takes 6 and the 14 syllables 28, together
    // 34, so the last two syllables are dropped to reach 30.
    t = ReservationMarked(QStringLiteral("가나다라마바사아자차카타파하"), QString(), QStringLiteral("14:30"));
    QCOMPARE(t.start, QStringLiteral("14:30)가나다라마바사아자차카타"));  // 6 + 24 bytes
  }

  // Minutes between the stages: a pickup without a dispatch time counts from the entry.
  void stageMinutes() {
    auto m = StageMinutes(QStringLiteral("09:00"), QString(), QStringLiteral("09:40"), QStringLiteral("10:05"));
    QVERIFY(!m[0]);
    QCOMPARE(*m[1], 40);
    QCOMPARE(*m[2], 25);
    // Without a pickup time the last stage counts from the dispatch. The times carry no date and
    // midnight is not made up for: 00:10 is minute 10, 23:55 is minute 1435, and 10 - 1435 =
    // -1425.
    m = StageMinutes(QStringLiteral("23:50"), QStringLiteral("23:55"), QString(), QStringLiteral("00:10"));
    QCOMPARE(*m[0], 5);
    QVERIFY(!m[1]);
    QCOMPARE(*m[2], -1425);
  }

  // "데이터패스(New)": done only when the hand-over form opened for the order; with no form
  // registered nothing opens and the command fails.
  void handOverFormOpens() {
    CommandSubject s;
    s.rows = {BoardRecord{}};
    for (const auto &[name, value] : {std::pair{"f_no", QVariant(4512345)}, std::pair{"f_status", QVariant("00")}}) {
      // QSqlRecord::setValue does nothing for a name the record lacks, so the field is appended
      // first.
      s.focusedOrder.append(QSqlField(QString::fromLatin1(name), value.metaType()));
      s.focusedOrder.setValue(QString::fromLatin1(name), value);
    }
    CommandEnv env;
    UnregisterWindow(kDatapassFormClass);
    QCOMPARE(N16Click(env, s).kind, CommandOutcome::Failed);
    // Tells three cases apart: 0 when the factory did not run, -1 when it ran without a number,
    // otherwise the order number it was given.
    int openedFor = 0;
    RegisterWindowFactory({kDatapassFormClass, QStringLiteral("데이터패스"), WindowUse::PerUse,
                           [&openedFor](QWidget *, const WindowArgs &args) -> QObject * {
                             openedFor = args.get<int>() ? *args.get<int>() : -1;
                             return new HandOverFormStandIn;
                           }});
    QCOMPARE(N16Click(env, s).kind, CommandOutcome::Done);
    QCOMPARE(openedFor, 4512345);
    for (QObject *w : WindowInstances(kDatapassFormClass)) delete w;
    UnregisterWindow(kDatapassFormClass);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstDataPassText)
#include "tst_data_pass_text.moc"
