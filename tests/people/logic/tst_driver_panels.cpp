// The driver tab's panels as rules over a test database: the restriction list with its field
// filters and the release rule, the history memos and who may change them, the driver groups'
// picker and picks, and the transfer of one driver or a whole company to another member company.
#include "core/clock.h"
#include "core/db/query.h"
#include "core/db/result_rows.h"
#include "core/lookups/driver_lookups.h"
#include "people/logic/driver_memos.h"
#include "people/logic/driver_record.h"
#include "people/logic/driver_restrictions.h"
#include "people/logic/driver_transfer.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Runs the panels' statements and write functions against a test database holding five drivers,
// and checks both the returned rows and the stored ones. The statement builders only produce SQL
// with its values; the fixture's read() executes them and column() picks out one field to compare.
// Company and Scope build the user's view of companies for the release rule: a key such as
// "3001100" is split into company "3001" and branch "100". The clock stands still during each
// test, and each test sets up its own Fixture, so none depends on another's data.
TCom_Info Company(int role, int grp, const QString &key) {
  TCom_Info c;
  c.ComRole = role;
  c.f_grp_no = grp;
  c.f_com_no = key.left(4);
  c.f_coms_no = key.mid(4);
  c.ComKey = key;
  c.Shown = true;
  return c;
}

// The user of `own` with one member company.
CompanyScope Scope(const QString &own, const QString &member) {
  // The entry for all companies carries only its role and no key. It stands between the user's own
  // company and the member, so the scope has to cope with all three kinds of entry.
  TCom_Info all;
  all.ComRole = kRoleAllEntry;
  return CompanyScope::FromCompanies({Company(kRoleGroupMaster, 1, own), all, Company(kRoleMember, 1, member)}, 0);
}

// tdb is declared before db, so it is built first and destroyed last. The same driver number goes
// into q_user and q_user_ext, which is how a transfer can be checked in both.
struct Fixture {
  TestDatabase tdb;
  DbConnection db{QStringLiteral("DRAVDB_panels")};
  // Drivers: 9301 and 9302 of 3001/100 working, 9303 of 3001/100 working, 9304 of 3001/100 retired,
  // 9305 of 1001/100.
  Fixture() {
    SetDBConnection(0, db);
    // User numbers end at 305, held by the driver of 1001/100; the transfer test relies on that.
    // The names are UTF-8 and need fromUtf8, the other texts are plain ASCII.
    const struct {
      int drvNo;
      const char *key, *userNo, *id, *name, *stat;
    } drivers[] = {{9301, "3001100", "301", "D301", "김하나", "00"},
                   {9302, "3001100", "302", "D302", "이둘", "00"},
                   {9303, "3001100", "303", "D303", "박셋", "00"},
                   {9304, "3001100", "304", "D304", "최넷", "02"},
                   {9305, "1001100", "305", "D305", "정다섯", "00"}};
    for (const auto &d : drivers) {
      const QString key = QString::fromLatin1(d.key);
      tdb.exec(QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm,"
                              " f_duty_cd, f_stat_cd, f_drv_no) VALUES (1, ?, ?, ?, ?, ?, '03', ?, ?)"),
               {key.left(4), key.mid(4), QString::fromLatin1(d.userNo), QString::fromLatin1(d.id),
                QString::fromUtf8(d.name), QString::fromLatin1(d.stat), d.drvNo});
      tdb.exec(
          QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no, f_duty_cd)"
                         " VALUES (?, 1, ?, ?, ?, ?, '03')"),
          {d.drvNo, key.left(4), key.mid(4), QString::fromLatin1(d.userNo), d.drvNo});
    }
  }
  // Runs a statement with its own label and bound values, and names the columns by its field list.
  // A negative result means failure: the SQL is logged and the rows read so far are returned, so
  // the comparison in the test fails with the statement in the log.
  ListRows read(const ListStatement &s) {
    ListRows rows(s.fields);
    if (ReadResultRows(db, s.label, s.sql, s.values, [&](const ResultRow &r) {
          rows.append(r.values());
          return true;
        }) < 0)
      qWarning("%s", qPrintable(s.sql));
    return rows;
  }
  // Trimmed, so that padding in a stored column does not decide a comparison.
  QStringList column(const ListRows &rows, const QString &field) {
    QStringList out;
    for (int i = 0; i < rows.size(); ++i) out << rows.text(i, field).trimmed();
    return out;
  }
  // A NULL result reads as 0.
  int count(const QString &sql, const QVariantList &values = {}) { return tdb.scalar(sql, values).toInt(); }
};

}  // namespace

class TstDriverPanels : public QObject {
  Q_OBJECT
 private slots:
  // QtTest calls init and cleanup around each test function and each data row, also when the test
  // fails, so a frozen clock does not leak into the next one.
  void init() { Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(9, 30))); }
  void cleanup() { Clock::unfreeze(); }

  void restrictionListFiltersAndLimits_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("ids");
    // Newest registration first; the registering company's label, not the driver's, for "등록사".
    QTest::newRow("blank text ignores the field")
        << int(DenyField::DriverName) << "  " << QStringList{"D305", "D302", "D301"};
    // All three IDs contain "30", so this row also shows the order by date: 10, 5 and 1 December.
    QTest::newRow("driver ID contains") << int(DenyField::DriverId) << "30" << QStringList{"D305", "D302", "D301"};
    QTest::newRow("driver name contains") << int(DenyField::DriverName) << "이" << QStringList{"D302"};
    // D302 is left out although 번개퀵서비스 registered its restriction: the filter looks at the company
    // the driver belongs to, and D302 belongs to 3001.
    QTest::newRow("driver's company") << int(DenyField::DriverCompany) << "번개" << QStringList{"D305"};
    QTest::newRow("registering company") << int(DenyField::RegisteringCompany) << "신속" << QStringList{"D301"};
    // Taken as a wildcard, the sign would return all three drivers.
    QTest::newRow("a percent sign matches itself") << int(DenyField::DriverName) << "%" << QStringList{};
  }
  void restrictionListFiltersAndLimits() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QStringList, ids);
    Fixture f;
    QVERIFY(f.tdb.isValid());
    // Each restriction is registered by a company other than the driver's own, so mixing up the
    // two company filters would give different rows.
    f.tdb.exec(QStringLiteral(
        "INSERT INTO Q_deny_drv (f_grp_no, f_com_no, f_coms_no, f_drv_no, f_com_nm, f_date, f_txt) VALUES"
        " (1, '3002', '100', 9301, '신속퀵-본사', '2026-12-01', '지각'),"
        " (1, '1001', '100', 9302, '번개퀵서비스-본사', '2026-12-05', '불친절'),"
        " (1, '2001', '100', 9305, '한빛콜센터-본사', '2026-12-10', '')"));
    DenyListRequest r;
    r.field = DenyField(field);
    r.text = text;
    const ListRows rows = f.read(DenyListStatement(r, f.db.dialect()));
    QCOMPARE(f.column(rows, QStringLiteral("f_user_ID")), ids);
    // D305 belongs to 1001 but was restricted by 2001, so xcom_nm must show the label of 2001.
    if (!ids.isEmpty() && ids.first() == QLatin1String("D305"))
      QCOMPARE(rows.text(0, QStringLiteral("xcom_nm")), QStringLiteral("한빛콜센터-본사"));
  }

  void restrictionRowLimit() {
    Fixture f;
    // 120 rows for the same driver and company, with dates running from day 01 to 28 and starting
    // again. Repeated restrictions are listed one by one, so the count shows the limit alone.
    for (int i = 0; i < 120; ++i)
      f.tdb.exec(QStringLiteral(
                     "INSERT INTO Q_deny_drv (f_com_no, f_coms_no, f_drv_no, f_date) VALUES ('1001', '100', 9301, ?)"),
                 {QStringLiteral("2026-12-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'))});
    DenyListRequest r;
    // The request's default limit cuts the list to 100; with 300 all 120 rows come back.
    QCOMPARE(f.read(DenyListStatement(r, f.db.dialect())).size(), 100);
    r.limit = 300;
    QCOMPARE(f.read(DenyListStatement(r, f.db.dialect())).size(), 120);
  }

  // Registered twice by 1001/100: two rows, one release deletes both and leaves 3002's restriction.
  // A user of 2001 sees them but cannot release them, not even by calling the release.
  void releaseByTheRegisteringCompanyOnly() {
    Fixture f;
    // A second restriction by the same company is accepted and gets its own row.
    QVERIFY(AddDeniedDriver(f.db, 9301, 1, QStringLiteral("1001"), QStringLiteral("100"),
                            QStringLiteral("번개퀵서비스-본사"), QStringLiteral("사유")));
    QVERIFY(AddDeniedDriver(f.db, 9301, 1, QStringLiteral("1001"), QStringLiteral("100"),
                            QStringLiteral("번개퀵서비스-본사"), QString(1200, QChar(0xAC00))));
    QVERIFY(AddDeniedDriver(f.db, 9301, 1, QStringLiteral("3002"), QStringLiteral("100"), QStringLiteral("신속퀵-본사"),
                            {}));
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Q_deny_drv WHERE f_com_no = '1001'")), 2);
    // The reason cut to 999 bytes of code page 949, whole characters only.
    QCOMPARE(f.count(QStringLiteral("SELECT MAX(LENGTH(f_txt)) FROM Q_deny_drv")), 499);
    QVERIFY(IsDriverDenied(f.db, QStringLiteral("9301"), QStringLiteral("1001100")));

    // Both scopes have 3001, the driver's company, as their member. That gives no right to
    // release; only the user's own company differs between them.
    const CompanyScope other = Scope(QStringLiteral("2001100"), QStringLiteral("3001100"));
    QVERIFY(!MayReleaseDeny(other, QStringLiteral("1001"), QStringLiteral("100")));
    QString error;
    // ReleaseDeny checks the scope itself, so a caller that skipped MayReleaseDeny is still
    // refused, gets the message in error and leaves all three rows in place.
    QVERIFY(!ReleaseDeny(f.db, other, QStringLiteral("1001"), QStringLiteral("100"), 9301, &error));
    QCOMPARE(error, kDenyReleaseRefused);
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Q_deny_drv")), 3);

    const CompanyScope own = Scope(QStringLiteral("1001100"), QStringLiteral("3001100"));
    QVERIFY(MayReleaseDeny(own, QStringLiteral("1001"), QStringLiteral("100")));
    QVERIFY(ReleaseDeny(f.db, own, QStringLiteral("1001"), QStringLiteral("100"), 9301));
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Q_deny_drv WHERE f_com_no = '1001'")), 0);
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Q_deny_drv WHERE f_com_no = '3002'")), 1);
  }

  void memosRightsAndGuards() {
    Fixture f;
    // Code "02" may neither change nor delete memos, "00" may do both.
    QCOMPARE(MemoRightsOf(QStringLiteral("02")).edit, false);
    QCOMPARE(MemoRightsOf(QStringLiteral("02")).remove, false);
    QVERIFY(MemoRightsOf(QStringLiteral("00")).edit && MemoRightsOf(QStringLiteral("00")).remove);
    const MemoDriver d{1, QStringLiteral("3001"), QStringLiteral("100"), 9301};
    QVERIFY(AddDriverMemo(f.db, d, QStringLiteral("첫 메모"), QStringLiteral("송접수"),
                          QDateTime(QDate(2026, 12, 13), QTime(8, 0))));
    QVERIFY(AddDriverMemo(f.db, d, QStringLiteral("둘째 메모"), QStringLiteral("송접수"),
                          QDateTime(QDate(2026, 12, 14), QTime(9, 0))));
    // Same day as the second memo but an hour later: it must come first, so the list sorts by time
    // within a day.
    f.tdb.exec(QStringLiteral(
        "INSERT INTO q_drv_memo (f_GRP_NO, f_com_no, f_coms_no, f_drv_no, f_date, f_time, f_memo, f_user,"
        " f_R_Only) VALUES (1, '3001', '100', 9301, '2026-12-14', '10:00:00', '[기사 퇴사처리]', '이번개', 1)"));
    ListRows rows = f.read(DriverMemosStatement(9301));
    QCOMPARE(f.column(rows, QStringLiteral("f_memo")), (QStringList{"[기사 퇴사처리]", "둘째 메모", "첫 메모"}));
    QCOMPARE(rows.text(1, QStringLiteral("f_user")), QStringLiteral("송접수"));
    QCOMPARE(rows.value(1, QStringLiteral("f_R_Only")).toInt(), 0);
    // The system memo is drawn red, a typed one in the grid's own colour.
    const QVector<ListColumn> columns = DriverMemoColumns();
    // The colour function gets the rows and a row index: 0 is the system memo, 1 a typed one,
    // whose invalid colour means that none is set.
    QCOMPARE(columns[2].colours({rows, 0}).text, QColor(Qt::red));
    QVERIFY(!columns[2].colours({rows, 1}).text.isValid());

    // A system memo is never changed; a typed one is; any can be deleted.
    const int system = rows.value(0, QStringLiteral("f_no")).toInt();
    const int typed = rows.value(1, QStringLiteral("f_no")).toInt();
    // The refusal comes from the update itself, by the memo's f_R_Only, and does not depend on the
    // rights checked above.
    QVERIFY(!UpdateDriverMemo(f.db, system, QStringLiteral("2026-12-14"), QStringLiteral("10:00:00"),
                              QStringLiteral("바꿈")));
    // The memo's own date and time are passed again, so it keeps its place in the list below.
    QVERIFY(UpdateDriverMemo(f.db, typed, QStringLiteral("2026-12-14"), QStringLiteral("09:00:00"),
                             QStringLiteral("고친 메모")));
    rows = f.read(DriverMemosStatement(9301));
    QCOMPARE(f.column(rows, QStringLiteral("f_memo")), (QStringList{"[기사 퇴사처리]", "고친 메모", "첫 메모"}));
    QVERIFY(DeleteDriverMemo(f.db, system));
    QCOMPARE(f.read(DriverMemosStatement(9301)).size(), 2);
  }

  void groupPickerAndPicks() {
    Fixture f;
    f.tdb.exec(QStringLiteral("UPDATE q_common SET f_etc = '야간 전담' WHERE f_cat_cd = '39' AND f_sub_cd = '01'"));
    // A row of another category whose note also contains the search text. It must not appear in
    // the picker, which lists category '39' only.
    f.tdb.exec(
        QStringLiteral("INSERT INTO q_common (f_cat_cd, f_sub_cd, f_sub_notice) VALUES ('38', '99', '야간조 아님')"));
    // Counted instead of written as a number, as the groups come with the test database.
    const int all = f.count(QStringLiteral("SELECT COUNT(*) FROM q_common WHERE f_cat_cd = '39'"));
    QVERIFY(all >= 3);
    ListRows rows = f.read(DriverGroupPickerStatement(QStringLiteral(" "), f.db.dialect()));
    QCOMPARE(rows.size(), all);
    // Name or note contains the text.
    rows = f.read(DriverGroupPickerStatement(QStringLiteral("야간"), f.db.dialect()));
    // 01 is found by the note set above.
    QCOMPARE(f.column(rows, QStringLiteral("f_sub_cd")), (QStringList{"01", "03"}));

    RecordEditor record = MakeDriverRecord();
    QVERIFY(record.read(f.db, QStringLiteral("test"), DriverRecordKey(9301, QStringLiteral("03"))));
    QVERIFY(!SetDriverGroup(record, 2, QStringLiteral("03")));  // only shown: nothing changes
    QCOMPARE(record.text(kDriverPart, QUserExt::f_drv_group2).trimmed(), QString());
    // SetDriverGroup changes a record only once editing has started; the same call was refused
    // before.
    record.startEdit();
    QVERIFY(SetDriverGroup(record, 2, QStringLiteral("03")));
    QCOMPARE(record.text(kDriverPart, QUserExt::f_drv_group2), QStringLiteral("03"));
    // An empty code is a valid pick and clears the group.
    QVERIFY(SetDriverGroup(record, 2, QStringLiteral("")));
    QCOMPARE(record.text(kDriverPart, QUserExt::f_drv_group2), QString());
    // There is no group 5, so the pick is refused even while the record is being edited.
    QVERIFY(!SetDriverGroup(record, 5, QStringLiteral("01")));
  }

  void singleTransferKeepsTheDriverNumber() {
    Fixture f;
    const TransferTarget target{1, QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("번개퀵서비스"),
                                QStringLiteral("본사")};
    // The name is trimmed, and the target is shown as [group:company-branch] followed by
    // [name-branch name].
    QCOMPARE(TransferQuestion(QStringLiteral(" 김하나 "), target),
             QStringLiteral("선택하신 김하나 기사님을 [1:1001-100] [번개퀵서비스-본사] 으로 소속을 변경하시겠습니까?"));
    QString userNo;
    QVERIFY(TransferDriver(f.db, 9301, QStringLiteral("03"), target, &userNo).applied());
    QVERIFY(userNo.toInt() > 305);  // above every user number of the target
    // Both tables must carry the new company, branch and the very user number handed back in
    // userNo, while the row is still found by the old driver number.
    for (const QString &table : {QStringLiteral("q_user"), QStringLiteral("q_user_ext")})
      QCOMPARE(
          f.tdb
              .scalar(QStringLiteral("SELECT f_com_no || f_coms_no || ':' || f_user_no FROM %1 WHERE f_drv_no = 9301")
                          .arg(table))
              .toString(),
          QStringLiteral("1001100:") + userNo);
  }

  // The second update refused: the first is rolled back and the number given back.
  void failedTransferLeavesBothRows() {
    Fixture f;
    // The constraint stands on q_user_ext alone, so the update of q_user succeeds first and has to
    // be undone. Adding it works because none of the fixture's drivers is in 2001.
    QVERIFY(f.tdb.exec(QStringLiteral("ALTER TABLE q_user_ext ADD CONSTRAINT no_move CHECK (f_com_no <> '2001')")));
    const TransferTarget target{1, QStringLiteral("2001"), QStringLiteral("100"), QStringLiteral("한빛콜센터"),
                                QStringLiteral("본사")};
    const WriteResult r = TransferDriver(f.db, 9302, QStringLiteral("03"), target);
    QCOMPARE(r.outcome, WriteOutcome::Refused);
    // 3001 and 302 are the company and user number the driver had before the attempt.
    QCOMPARE(f.tdb.scalar(QStringLiteral("SELECT f_com_no || f_user_no FROM q_user WHERE f_drv_no = 9302")).toString(),
             QStringLiteral("3001302"));
  }

  // Three working drivers and one retired: the default state moves three; the list read once.
  void wholeCompanyTransfer() {
    Fixture f;
    QVector<int> drivers;
    // 9304 has state "02" and is left out.
    QVERIFY(CompanyDriversToMove(f.db, QStringLiteral("3001"), QStringLiteral("100"), TransferState::Working, drivers));
    QCOMPARE(drivers, (QVector<int>{9301, 9302, 9303}));
    const TransferTarget target{1, QStringLiteral("3002"), QStringLiteral("100"), QStringLiteral("신속퀵"),
                                QStringLiteral("본사")};
    int moved = 0;
    // The list is complete before the first move, since each transfer takes a driver out of the
    // company it was read from. Only applied transfers count towards the message.
    for (int drvNo : drivers) moved += TransferDriver(f.db, drvNo, QStringLiteral("03"), target).applied() ? 1 : 0;
    QCOMPARE(QString::number(moved) + kTransferDoneSuffix, QStringLiteral("3명의 기사를 변경하였습니다"));
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM q_user WHERE f_com_no = '3002' AND f_duty_cd = '03'")), 3);
    // Three distinct numbers: each transfer must see the number taken by the one before it.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(DISTINCT f_user_no) FROM q_user_ext WHERE f_com_no = '3002'")), 3);
    // drivers still holds the three moved numbers here; the result of exactly 9304 shows that the
    // call replaces the list and does not append to it.
    QVERIFY(CompanyDriversToMove(f.db, QStringLiteral("3001"), QStringLiteral("100"), TransferState::All, drivers));
    QCOMPARE(drivers, QVector<int>{9304});
  }
};

DRAV2_TEST_GUILESS_MAIN(TstDriverPanels)
#include "tst_driver_panels.moc"
