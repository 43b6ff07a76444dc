// The order frame's driver-list panel: "기사검색" on the typed ID, the other companies' search
// needing a text, the count, the score colours, and Enter on a row offering that driver.
#include "orderentry/driver_direct_panel.h"
#include "orderentry/logic/driver_rows.h"
#include "orderentry/logic/frame_drivers.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// One DriverDirectPanel runs through a chain of searches on one test database, and the text, the
// check box and the rows of each step carry over into the next. The order matters: the refused
// search has to follow a successful one, or there would be no rows to show that it left the list
// alone. ClassifyDriverIdEntry works on nothing but the row count, so the checks pass it the
// model's count.
class TstFrameDriverPanel : public QObject {
  Q_OBJECT

 private slots:
  void panel() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedDrivers(tdb));
    PromptGuard prompts;
    DriverDirectPanel panel(nullptr);
    FrameDriverQuery base;
    base.comNo = QStringLiteral("1001");
    base.comsNo = QStringLiteral("100");
    panel.setContext(&tdb.db(), base);
    // The blanks around the typed ID must be trimmed. openFor fills the edit and searches at once,
    // so the rows can be read without calling search().
    panel.openFor(QStringLiteral(" 1234 "));
    QCOMPARE(panel.FlatEdit_drv->text(), QStringLiteral("1234"));
    QCOMPARE(panel.model().rowCount(), 2);
    QCOMPARE(panel.pan_drv_cnt->text(), QStringLiteral("2"));
    QCOMPARE(ClassifyDriverIdEntry(panel.model().rowCount()), DriverIdEntry::Many);
    const QModelIndex score = panel.model().index(0, FrameDriverModel::Score);
    QCOMPARE(panel.model().data(score, Qt::ForegroundRole).value<QBrush>().color(), QColor(QStringLiteral("#0000ff")));

    panel.CheckBox14->setChecked(true);
    panel.FlatEdit_drv->clear();
    panel.search();
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].text, QStringLiteral("검색할 기사 번호 또는 성명을 입력하십시오"));
    QCOMPARE(panel.model().rowCount(), 2);  // unchanged

    panel.CheckBox14->setChecked(false);
    panel.FlatEdit_drv->setText(QStringLiteral("A123"));
    panel.search();
    QCOMPARE(ClassifyDriverIdEntry(panel.model().rowCount()), DriverIdEntry::One);
    QSignalSpy chosen(&panel, &DriverDirectPanel::driverChosen);
    panel.cxGrid2->setCurrentIndex(panel.model().index(0, 0));
    // keyClick delivers the key before it returns, so the spy can be read without waiting.
    QTest::keyClick(panel.cxGrid2, Qt::Key_Return);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen[0][0].value<FrameDriverRow>().drvNo, 8002);
    QCOMPARE(ClassifyDriverIdEntry(0), DriverIdEntry::None);
  }
};

DRAV2_TEST_MAIN(TstFrameDriverPanel)
#include "tst_frame_driver_panel.moc"
