// The fee tables' rules without the window: a base route saved reads back through the order
// entry's look-up, a route saved twice is refused whole, a delete takes every row of the search,
// the standard/applied fees' minimum, vehicle choices and duplicate check, the area picker within
// the company's provinces, and the office-hours guard on the server's time.
#include "core/address/addr_search.h"
#include "core/db/query.h"
#include "core/pricing/std_fee.h"
#include "settings/logic/std_fee_rows.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

const FeeCompany kCompany{4, QStringLiteral("7777"), QStringLiteral("100")};
const FeeArea kA{QStringLiteral("09010001"), QStringLiteral("서울특별시 강남구"), QStringLiteral("역삼동")};
const FeeArea kB{QStringLiteral("09030001"), QStringLiteral("서울특별시 중구"), QStringLiteral("명동")};
const FeeArea kC{QStringLiteral("09020001"), QStringLiteral("서울특별시 서초구"), QStringLiteral("서초동")};

int count(TestDatabase &tdb, const QString &table) {
  return tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE f_com_no = ?").arg(table), {kCompany.comNo}).toInt();
}

StdFeeRow stdRow(const FeeArea &from, const FeeArea &to, qint64 amount, const QString &group = {}) {
  StdFeeRow r;
  r.company = kCompany;
  r.from = from;
  r.to = to;
  r.amount = amount;
  r.groupCode = group;
  return r;
}

int listed(TestDatabase &tdb, const ListStatement &s) {
  ListRows rows;
  if (!ReadListRows(tdb.db(), s, rows)) return -1;
  return rows.size();
}

}  // namespace

class TstStdFeeRows : public QObject {
  Q_OBJECT
 private slots:
  // A route saved with f_2_van is what the order entry reads for grade 2 of a van, in that
  // direction only; the same route again is refused with nothing written.
  void baseRouteReadsBackAndIsKeptOnce() {
    TestDatabase tdb;
    BaseFeeRow row;
    row.company = kCompany;
    row.from = kA;
    row.to = kB;
    row.etc = QStringLiteral("비고");
    row.amounts[2 * kStdFeeClasses + 2] = 12000;
    row.amounts[0] = QStringLiteral("5,000");
    QVERIFY(InsertBaseFee(tdb.db(), row).applied());
    QString column, i0, i1, i2;
    QCOMPARE(
        GetStdFee2(tdb.db(), kCompany.comNo, kCompany.comsNo, kA.code, kB.code, "02", "06", "2", column, i0, i1, i2),
        12000);
    QCOMPARE(column, QStringLiteral("f_2_van"));
    QCOMPARE(
        GetStdFee2(tdb.db(), kCompany.comNo, kCompany.comsNo, kB.code, kA.code, "02", "06", "2", column, i0, i1, i2),
        -1);
    QCOMPARE(tdb.scalar("SELECT f_0_bike FROM q_std_fee_2 WHERE f_com_no = '7777'").toInt(), 5000);

    row.amounts[2 * kStdFeeClasses + 2] = 99000;
    const WriteResult again = InsertBaseFee(tdb.db(), row);
    QVERIFY(!again.applied());
    QCOMPARE(count(tdb, "q_std_fee_2"), 1);
    QCOMPARE(tdb.scalar("SELECT f_2_van FROM q_std_fee_2 WHERE f_com_no = '7777'").toInt(), 12000);

    // An edit changes amounts and remark, never the key.
    ListRows rows;
    QVERIFY(ReadListRows(tdb.db(), BaseFeeListStatement({kCompany, kA.code, {}}, tdb.db().dialect()), rows));
    QCOMPARE(rows.size(), 1);
    BaseFeeRow read = BaseFeeRowOf(rows, 0);
    QCOMPARE(read.to.dong, kB.dong);
    QCOMPARE(read.amounts[16].toInt(), 12000);
    QVERIFY(!read.amounts[3].isValid());
    read.amounts[16] = 13000;
    read.etc = QStringLiteral("새 비고");
    QVERIFY(UpdateBaseFee(tdb.db(), read).applied());
    QCOMPARE(tdb.scalar("SELECT f_etc || f_2_van FROM q_std_fee_2 WHERE f_com_no = '7777'").toString(),
             QStringLiteral("새 비고13000"));
  }

  // The delete of the base-fee and standard tabs takes every row of the last search, and only those.
  void deleteTakesEveryRowOfTheSearch() {
    TestDatabase tdb;
    for (const FeeArea &to : {kB, kC}) {
      BaseFeeRow row;
      row.company = kCompany;
      row.from = kA;
      row.to = to;
      QVERIFY(InsertBaseFee(tdb.db(), row).applied());
    }
    BaseFeeRow other;
    other.company = kCompany;
    other.from = kB;
    other.to = kA;
    QVERIFY(InsertBaseFee(tdb.db(), other).applied());
    int deleted = 0;
    QVERIFY(DeleteBaseFees(tdb.db(), {kCompany, kA.code, {}}, &deleted).applied());
    QCOMPARE(deleted, 2);
    QCOMPARE(count(tdb, "q_std_fee_2"), 1);

    for (int choice : {1, 3, 11})
      QCOMPARE(SaveStdFee(tdb.db(), stdRow(kA, kB, 5000), choice, nullptr).result, FeeSave::Saved);
    QCOMPARE(SaveStdFee(tdb.db(), stdRow(kB, kA, 5000), 1, nullptr).result, FeeSave::Saved);
    QVERIFY(DeleteStdFees(tdb.db(), {kCompany, kA.code, {}, {}, 0}, &deleted).applied());
    QCOMPARE(deleted, 3);
    QCOMPARE(count(tdb, "q_std_fee_1"), 1);
  }

  // 999 won is refused, 1,000 taken; a second save of the same route and choice finds it stored;
  // "-없음-" stores the empty code and finds it, "전체" stores it too but searches every vehicle.
  void standardFeeSaves() {
    TestDatabase tdb;
    DbConnection &db = tdb.db();
    QCOMPARE(SaveStdFee(db, stdRow(kA, kB, 999), 11, nullptr).text(), kFeeNeedThreeText);
    QCOMPARE(SaveStdFee(db, stdRow(kA, {}, 5000), 11, nullptr).result, FeeSave::Missing);
    QCOMPARE(SaveStdFee(db, stdRow(kA, kB, 1000), 11, nullptr).text(), kFeeSavedText);
    QCOMPARE(tdb.scalar("SELECT '[' || f_car_cd || ']' || f_gubun FROM q_std_fee_1 WHERE f_com_no = '7777'").toString(),
             QStringLiteral("[]00"));
    const FeeSaveOutcome again = SaveStdFee(db, stdRow(kA, kB, 3000), 11, nullptr);
    QCOMPARE(again.text(), kFeeAlreadyStoredText);
    QCOMPARE(again.storedAmount, 1000);
    QCOMPARE(listed(tdb, StdFeeListStatement({kCompany, kA.code, {}, {}, 11}, db.dialect())), 1);

    // "전체" stores the empty code and its duplicate check looks at every vehicle: one row found is
    // the stored one, two are no single duplicate and the insert meets the key.
    QCOMPARE(SaveStdFee(db, stdRow(kA, kB, 2000, "G9"), 0, nullptr).result, FeeSave::Saved);
    QCOMPARE(SaveStdFee(db, stdRow(kA, kB, 2000, "G9"), 3, nullptr).result, FeeSave::Saved);
    QCOMPARE(SaveStdFee(db, stdRow(kA, kB, 2500, "G9"), 0, nullptr).result, FeeSave::Cancelled);
    QCOMPARE(listed(tdb, StdFeeListStatement({kCompany, kA.code, {}, "G9", 0}, db.dialect())), 2);
    QCOMPARE(listed(tdb, StdFeeListStatement({kCompany, kA.code, {}, "G9", 11}, db.dialect())), 1);
    QCOMPARE(listed(tdb, StdFeeListStatement({kCompany, kA.code, {}, "G9", 3}, db.dialect())), 1);
    QCOMPARE(listed(tdb, StdFeeListStatement({kCompany, kA.code, {}, "G9", 4}, db.dialect())), 0);
    QCOMPARE(listed(tdb, StdFeeListStatement({kCompany, {}, {}, "G9", 0}, db.dialect())), 2);

    // A row chosen from the list is saved as edited, without the duplicate check.
    ListRows rows;
    QVERIFY(ReadListRows(db, StdFeeListStatement({kCompany, kA.code, kB.code, {}, 11}, db.dialect()), rows));
    const StdFeeRow original = StdFeeRowOf(rows, 0);
    StdFeeRow edited = original;
    edited.amount = 4500;
    QCOMPARE(SaveStdFee(db, edited, 11, &original).result, FeeSave::Saved);
    QCOMPARE(tdb.scalar("SELECT f_amt FROM q_std_fee_1 WHERE f_com_no = '7777' AND f_group_code = ''").toInt(), 4500);
    QVERIFY(DeleteStdFeeRow(db, StdFeeRowOf(rows, 0)).applied());
    QCOMPARE(count(tdb, "q_std_fee_1"), 2);
  }

  // The consignment tab: its duplicate is the same two dong names; the minimum as above.
  void consignmentSaves() {
    TestDatabase tdb;
    DbConnection &db = tdb.db();
    QCOMPARE(SaveConsignmentFee(db, stdRow(kA, kB, 999), nullptr).result, FeeSave::Missing);
    QCOMPARE(SaveConsignmentFee(db, stdRow(kA, kB, 8000), nullptr).text(), kConsignmentSavedText);
    FeeArea sameName = kB;
    sameName.code = QStringLiteral("09030099");
    QCOMPARE(SaveConsignmentFee(db, stdRow(kA, sameName, 9000), nullptr).result, FeeSave::AlreadyStored);
    QCOMPARE(listed(tdb, ConsignmentListStatement({kCompany, kA.code, {}}, db.dialect())), 1);
    QCOMPARE(tdb.scalar("SELECT f_gubun FROM q_std_fee WHERE f_com_no = '7777'").toString(), QStringLiteral("01"));
  }

  // Applied fees of completed orders of the company, grouped by route and amount.
  void appliedFeesOfPastOrders() {
    TestDatabase tdb;
    const QString insert = QStringLiteral(
        "INSERT INTO q_process_hx (f_no, f_icom_no, f_icoms_no, f_status, f_cust_nm, f_s_dong_cd, f_s_pos, f_e_dong_cd,"
        " f_e_pos, f_aply_amt) VALUES (?, '7777', '100', ?, ?, ?, '역삼동', ?, '명동', ?)");
    const QList<QVariantList> orders = {
        {990001, "03", "한빛상사", kA.code, kB.code, 12000}, {990002, "03", "한빛상사 본점", kA.code, kB.code, 12000},
        {990003, "03", "한빛상사", kA.code, kB.code, 15000}, {990004, "04", "한빛상사", kA.code, kB.code, 17000},
        {990005, "03", "다른회사", kA.code, kB.code, 12000}, {990006, "03", "한빛상사", kA.code, kC.code, 9000}};
    for (const QVariantList &o : orders) QVERIFY(tdb.exec(insert, o));
    ListRows rows;
    QVERIFY(ReadListRows(tdb.db(), AppliedFeeListStatement({kCompany, "한빛", {}, {}}, tdb.db().dialect()), rows));
    QCOMPARE(rows.size(), 3);
    QVERIFY(ReadListRows(tdb.db(), AppliedFeeListStatement({kCompany, "한빛", kA.code, kB.code}, tdb.db().dialect()),
                         rows));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.value(0, "f_aply_amt").toInt(), 12000);
  }

  // The area picker: dongs of the company's provinces only, in the company's order of them.
  void areaPickerKeepsToServiceProvinces() {
    TestDatabase tdb;
    QVERIFY(tdb.exec("INSERT INTO q_add_code1 (f_add_code, f_add_sido, f_add_gugun) VALUES ('77001', '가도', '가군')"));
    QVERIFY(
        tdb.exec("INSERT INTO q_add_code2 (f_add_code, f_add_dong_cd, f_add_dong, f_add_cd_2, f_lat, f_lon)"
                 " VALUES ('77001', '001', '역삼리동', '77', 0, 0)"));
    bool ok = false;
    QList<AddrRow> rows = FindServiceAreaDongs(tdb.db(), "역삼", "09*", ok);
    QVERIFY(ok);
    QVERIFY(!rows.isEmpty());
    for (const AddrRow &r : rows) QVERIFY(r.code.startsWith("09"));
    rows = FindServiceAreaDongs(tdb.db(), "역삼", "77*09*", ok);
    QVERIFY(rows.size() >= 2);
    QCOMPARE(rows.first().code, QStringLiteral("77001001"));
    QVERIFY(FeeSearchTextLongEnough("역삼"));
    QVERIFY(!FeeSearchTextLongEnough("역"));
    QVERIFY(!FeeSearchTextLongEnough("abc"));
  }

  void officeHoursGuard_data() {
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<bool>("refused");
    QTest::newRow("Friday 10:00") << QDateTime(QDate(2026, 12, 18), QTime(10, 0)) << true;
    QTest::newRow("Friday 09:00") << QDateTime(QDate(2026, 12, 18), QTime(9, 0)) << true;
    QTest::newRow("Friday 18:00") << QDateTime(QDate(2026, 12, 18), QTime(18, 0, 30)) << true;
    QTest::newRow("Friday 18:01") << QDateTime(QDate(2026, 12, 18), QTime(18, 1)) << false;
    QTest::newRow("Monday 08:59") << QDateTime(QDate(2026, 12, 14), QTime(8, 59)) << false;
    QTest::newRow("Saturday 10:00") << QDateTime(QDate(2026, 12, 19), QTime(10, 0)) << false;
    QTest::newRow("Sunday 10:00") << QDateTime(QDate(2026, 12, 20), QTime(10, 0)) << false;
  }
  // The refusal names the server's time it checked.
  void officeHoursGuard() {
    QFETCH(QDateTime, at);
    QFETCH(bool, refused);
    QCOMPARE(FeeExcelInputRefused(at), refused);
    if (refused) {
      const QString text = FeeExcelInputRefusalText(at);
      QVERIFY2(text.contains(at.toString("hh:mm:ss")), qPrintable(text));
      QVERIFY(text.contains(QStringLiteral("금요일")));
    }
  }

  void whoSeesWhat() {
    QVERIFY(ShowsOrderPassSwitch(true, 4, "02"));
    QVERIFY(ShowsOrderPassSwitch(false, 0, "02"));
    QVERIFY(ShowsOrderPassSwitch(false, 1, "02"));
    QVERIFY(!ShowsOrderPassSwitch(false, 3, "01"));
    QVERIFY(ShowsOrderPassSwitch(false, 4, "05"));
    QVERIFY(MayGenerateFees("00") && MayGenerateFees("01") && !MayGenerateFees("05"));
    QCOMPARE(FeeVehicleCodeOf(0), QString());
    QCOMPARE(FeeVehicleCodeOf(1), QStringLiteral("0"));
    QCOMPARE(FeeVehicleCodeOf(10), QStringLiteral("9"));
    QCOMPARE(FeeVehicleCodeOf(11), QString());
    for (int choice = 1; choice <= 10; ++choice) QCOMPARE(FeeVehicleChoiceOf(FeeVehicleCodeOf(choice)), choice);
    QCOMPARE(FeeVehicleChoiceOf(QString()), 11);  // "전체" and "-없음-" both store ""
    QCOMPARE(FeeVehicleChoiceOf(QStringLiteral("A")), 11);
    QCOMPARE(FeeVehicleChoices().size(), 12);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstStdFeeRows)
#include "tst_std_fee_rows.moc"
