// The periods of the date presets: a table on one day, the month ends and year turns, the cut-off
// periods that end after today, and the captions' padding.
#include "orderpanels/logic/date_presets.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

// The current moment is passed in, so the results do not depend on the day the tests run.
class TstDatePresets : public QObject {
  Q_OBJECT
 private slots:
  void periods_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("code");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    // A day in January makes the earlier months fall in the year before.
    const QDate jan10(2027, 1, 10);
    QTest::newRow("오늘") << jan10 << 0 << jan10 << jan10;
    QTest::newRow("어제") << jan10 << 1 << QDate(2027, 1, 9) << QDate(2027, 1, 9);
    QTest::newRow("최근 일주일 leaves today out") << jan10 << 2 << QDate(2027, 1, 3) << QDate(2027, 1, 9);
    QTest::newRow("지난달 in January") << jan10 << 3 << QDate(2026, 12, 1) << QDate(2026, 12, 31);
    QTest::newRow("이번달") << jan10 << 4 << QDate(2027, 1, 1) << QDate(2027, 1, 31);
    // In the two-digit codes the tens choose the month and the units times five give the closing
    // day. The period starts the day after that closing day one month earlier: 25 on 10 January
    // 2027 ends on 25 December and starts on 26 November.
    QTest::newRow("이번달-5일") << jan10 << 11 << QDate(2026, 12, 6) << QDate(2027, 1, 5);
    QTest::newRow("이번달-25일 ends after today") << jan10 << 15 << QDate(2026, 12, 26) << QDate(2027, 1, 25);
    QTest::newRow("지난달-25일") << jan10 << 25 << QDate(2026, 11, 26) << QDate(2026, 12, 25);
    QTest::newRow("지지난달-10일") << jan10 << 32 << QDate(2026, 10, 11) << QDate(2026, 11, 10);
    // February has no 31st, so the month must be stepped back without carrying the day over.
    QTest::newRow("지난달 on 31 March") << QDate(2027, 3, 31) << 3 << QDate(2027, 2, 1) << QDate(2027, 2, 28);
    QTest::newRow("지난달 in a leap year") << QDate(2028, 3, 31) << 3 << QDate(2028, 2, 1) << QDate(2028, 2, 29);
    QTest::newRow("지난달-25일 on 31 March") << QDate(2027, 3, 31) << 25 << QDate(2027, 1, 26) << QDate(2027, 2, 25);
    QTest::newRow("이번달-20일 on 31 March") << QDate(2027, 3, 31) << 14 << QDate(2027, 2, 21) << QDate(2027, 3, 20);
  }
  void periods() {
    QFETCH(QDate, today);
    QFETCH(int, code);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    const auto p = DatePresetPeriod(code, QDateTime(today, QTime(14, 5, 6)));
    // Checked first, since p is dereferenced below.
    QVERIFY(p);
    QCOMPARE(p->start.date(), start);
    QCOMPARE(p->end.date(), end);
  }

  // The moments written: now for the day presets, the month's first and last moment, midnight for
  // the cut-off periods; a code outside the table is no preset.
  void momentsAndUnknownCodes() {
    const QDateTime now(QDate(2027, 1, 10), QTime(14, 5, 6));
    // A day preset moves the date and keeps the clock time.
    QCOMPARE(DatePresetPeriod(2, now)->start, QDateTime(QDate(2027, 1, 3), QTime(14, 5, 6)));
    QCOMPARE(DatePresetPeriod(4, now)->start.time(), QTime(0, 0));
    QCOMPARE(DatePresetPeriod(4, now)->end.time(), QTime(23, 59, 59, 999));
    QCOMPARE(DatePresetPeriod(33, now)->end.time(), QTime(0, 0));
    // These codes lie just outside the valid runs 0 to 4, 11 to 15, 21 to 25 and 31 to 35, which
    // together make the 20 presets counted below.
    for (int code : {5, 10, 16, 20, 36, 41, -1})
      QVERIFY2(!DatePresetPeriod(code, now), qPrintable(QString::number(code)));
    QCOMPARE(DatePresets().size(), 20);
  }

  void captionsPaddedByColumns() {
    // A Hangul syllable takes two columns: "오늘" fills 4 of 12 and gets 8 blanks, "이번달-5일" fills 10
    // and gets 2.
    QCOMPARE(PadPresetCaption(QStringLiteral("오늘"), 12), QStringLiteral("오늘        "));
    QCOMPARE(PadPresetCaption(QStringLiteral("이번달-5일"), 12), QStringLiteral("이번달-5일  "));
    // This caption is exactly 13 columns wide, so nothing is added.
    QCOMPARE(PadPresetCaption(QStringLiteral("지지난달-25일"), 13), QStringLiteral("지지난달-25일"));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstDatePresets)
#include "tst_date_presets.moc"
