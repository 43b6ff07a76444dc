// What settlement shows of its company, without the window: the company's label with and without a
// telephone, and the active work groups by number with the company's own found among them; a
// database that cannot answer gives no groups.
#include "accounting/logic/settlement_company.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

class TestSettlementCompany : public QObject {
  Q_OBJECT

 private slots:
  void companyLabel_data() {
    QTest::addColumn<QString>("tel");
    QTest::addColumn<QString>("label");
    QTest::newRow("telephone") << " 02-555-1001 "
                               << "번개퀵서비스-본사  02-555-1001";
    QTest::newRow("none") << ""
                          << "번개퀵서비스-본사";
    QTest::newRow("blanks only") << "   "
                                 << "번개퀵서비스-본사";
  }
  void companyLabel() {
    QFETCH(QString, tel);
    QFETCH(QString, label);
    TCom_Info c;
    c.ComLabel = QStringLiteral("번개퀵서비스-본사");
    c.f_tel = tel;
    QCOMPARE(SettlementCompanyLabel(c), label);
  }

  void activeWorkGroups() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_work_group (f_grp_no, f_grp_nm, f_com_no, f_coms_no, f_active_YN)"
                                " VALUES (3, ' 부산퀵그룹 ', '5001', '100', '01'),"
                                " (2, '해산된그룹', '4001', '100', '00')")));
    const QList<std::pair<int, QString>> groups = ReadWorkGroups(tdb.db());
    const QList<std::pair<int, QString>> expected = {
        {0, QStringLiteral("연합회")}, {1, QStringLiteral("서울퀵그룹")}, {3, QStringLiteral("부산퀵그룹")}};
    QCOMPARE(groups, expected);
    QCOMPARE(WorkGroupIndexOf(groups, 3), 2);
    QCOMPARE(WorkGroupIndexOf(groups, 0), 0);
    QCOMPARE(WorkGroupIndexOf(groups, 2), -1);  // not active
    QCOMPARE(WorkGroupIndexOf({}, 1), -1);

    // The statement fails: no groups rather than a part of them.
    QVERIFY(tdb.exec(QStringLiteral("ALTER TABLE q_work_group RENAME TO q_work_group_gone")));
    QVERIFY(ReadWorkGroups(tdb.db()).isEmpty());
  }
};

DRAV2_TEST_GUILESS_MAIN(TestSettlementCompany)
#include "tst_settlement_company.moc"
