// The database address search window: dong view, road view, the result of a pick, Esc, and a
// database error told as such.
#include "core/codes/code_tables.h"
#include "orderpanels/juso_search.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QStandardItemModel>
#include <QTableView>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// Drives the address search window end to end: the text given to FindAddr decides between the dong
// view (1) and the road view (2), and pick fills the public result fields from a row. Every test
// builds its own window, so no result carries over. The last one creates no test database and
// points the connection at a closed port.
class TstJusoSearch : public QObject {
  Q_OBJECT
 private slots:
  void dongTextListsDongsOnly() {
    TestDatabase tdb;
    TfmJusoSearch w(nullptr);
    w.FindAddr("역삼");
    QCOMPARE(w.GetAddrGB(), 1);
    QCOMPARE(w.cxGrid1->model(), static_cast<QAbstractItemModel *>(w.dongView));
    QCOMPARE(w.dongView->rowCount(), 1);
    w.pick(0);
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(w.AddrGB(), 1);
    QCOMPARE(w.AddrCode, QString("09010001"));
    // The trailing blank is part of the expected value, since a dong hit has no lot number after
    // it.
    QCOMPARE(w.JibunAddr, QString("서울특별시 강남구 역삼동 "));
    QVERIFY(w.RoadAddr.isEmpty());
  }

  void roadNameWithBuildingNumber() {
    TestDatabase tdb;
    TfmJusoSearch w(nullptr);
    w.FindAddr("테헤란로152");
    QCOMPARE(w.GetAddrGB(), 2);
    QCOMPARE(w.roadView->rowCount(), 1);
    w.pick(0);
    QCOMPARE(w.AddrGB(), 2);
    // The search text has no blank before 152, but the result does, so a result cannot be searched
    // again as it stands.
    QCOMPARE(w.RoadAddr, QString("테헤란로 152"));
    QCOMPARE(w.JibunAddr, QString("역삼동 737"));
    QCOMPARE(w.AddrCode, QString("09010001"));
    QCOMPARE(w.Sido, QString("서울특별시"));
    // Written with a blank, nothing is found.
    TfmJusoSearch other(nullptr);
    other.FindAddr("테헤란로 152");
    QCOMPARE(other.GetAddrGB(), 2);
    QCOMPARE(other.roadView->rowCount(), 0);
  }

  void escapeCancels() {
    TestDatabase tdb;
    TfmJusoSearch w(nullptr);
    w.FindAddr("역삼");
    w.show();
    // The key goes to the grid, not the dialog, so Esc must cancel from there too.
    QTest::keyClick(w.cxGrid1, Qt::Key_Escape);
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QVERIFY(w.Dong.isEmpty());
  }

  void databaseErrorIsShown() {
    PromptGuard prompts;
    PointProfileAtClosedPort(1);
    TfmJusoSearch w(nullptr);
    w.FindAddr("역삼");
    // Exactly one message per failed search; a second prompt fails here.
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown.first().text, ErrorMessage(9, false));
  }
};

DRAV2_TEST_MAIN(TstJusoSearch)
#include "tst_juso_search.moc"
