// The date-preset column with several picker pairs of one host: a preset goes to the row shown
// last, the column's place by mode, and a pair that is gone is skipped.
#include "core/clock.h"
#include "orderpanels/date_preset_frame.h"

#include <QDateEdit>
#include <QPushButton>
#include "support/clipped_text.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

namespace {

QPushButton *opener(QWidget *host, int tag) {
  auto *b = new QPushButton(host);
  b->setProperty("tag", tag);
  return b;
}

void press(Tframe_Date_Opt &frame, const char *name) {
  frame.pan_DATE_opt->findChild<QPushButton *>(QString::fromLatin1(name))->click();
}

}  // namespace

class TstDatePresetFrame : public QObject {
  Q_OBJECT
 private slots:
  void init() { Clock::freeze(QDateTime(QDate(2027, 1, 10), QTime(9, 30))); }
  void cleanup() { Clock::unfreeze(); }

  void presetGoesToTheRowShownLast() {
    QWidget owner, host;
    host.resize(600, 500);
    host.show();
    Tframe_Date_Opt frame(&owner);
    QDateEdit s0(&host), e0(&host), s1(&host), e1(&host);
    for (QDateEdit *d : {&s0, &e0, &s1, &e1}) d->setDate(QDate(2020, 1, 1));
    frame.ShowPanel(&host, opener(&host, 0), &s0, &e0, 1);
    QCOMPARE(frame.pan_DATE_opt->parentWidget(), &host);
    QCOMPARE(frame.pan_DATE_opt->pos(), QPoint(243, 53));
    QVERIFY(frame.pan_DATE_opt->isVisible());
    QCOMPARE(test::ClippedCaptions(frame.pan_DATE_opt), QStringList());  // "지지난달-25일" whole
    frame.ShowPanel(&host, opener(&host, 1), &s1, &e1, 1);
    press(frame, "FlatButton12");  // "지난달"
    QCOMPARE(s1.date(), QDate(2026, 12, 1));
    QCOMPARE(e1.date(), QDate(2026, 12, 31));
    QCOMPARE(s0.date(), QDate(2020, 1, 1));
    QVERIFY(!frame.pan_DATE_opt->isVisible());

    // Row 0 again keeps its own pair; mode 2 leaves the place the caller chose.
    frame.pan_DATE_opt->move(10, 20);
    frame.ShowPanel(&host, opener(&host, 0), &s0, &e0, 2);
    QCOMPARE(frame.pan_DATE_opt->pos(), QPoint(10, 20));
    press(frame, "FlatButton8");  // "오늘"
    QCOMPARE(s0.date(), QDate(2027, 1, 10));
    QCOMPARE(e0.date(), QDate(2027, 1, 10));

    // A row outside 0 to 10 is not bound and shows nothing.
    frame.ShowPanel(&host, opener(&host, 11), &s1, &e1, 1);
    QVERIFY(!frame.pan_DATE_opt->isVisible());
  }

  void pickersGoneAreSkipped() {
    QWidget host;
    auto *frame = new Tframe_Date_Opt(&host);
    auto *start = new QDateEdit(&host);
    QDateEdit end(&host);
    frame->ShowPanel(&host, opener(&host, 0), start, &end, 1);
    delete start;
    press(*frame, "FlatButton10");  // "어제"
    QCOMPARE(end.date(), QDate(2027, 1, 9));
  }
};

DRAV2_TEST_MAIN(TstDatePresetFrame)
#include "tst_date_preset_frame.moc"
