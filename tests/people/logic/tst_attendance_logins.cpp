// The clock-in/out reads and the login history as rules over a test database: one driver's events
// of a day, the day report's first clock-in, last clock-out and minutes worked (the night shift and
// a second clock-in with no clock-out between), the login history's scopes, range and limit, and
// who sees "접속현황".
#include "core/db/query.h"
#include "core/db/result_rows.h"
#include "people/logic/driver_attendance.h"
#include "people/logic/login_history.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// The day each test is built around. The expected texts spell it out as 2026-12-14, so moving it
// means changing them too.
const QDate kDay(2026, 12, 14);

// The key holds the company number in its first four characters and the branch number in the rest:
// "1001100" becomes "1001" and "100", while ComKey keeps it whole.
TCom_Info Company(int role, const QString &key) {
  TCom_Info c;
  c.ComRole = role;
  c.f_grp_no = 1;
  c.f_com_no = key.left(4);
  c.f_coms_no = key.mid(4);
  c.ComKey = key;
  c.Shown = true;
  return c;
}

// The test database is declared before the connection, so it is built first and destroyed last,
// outliving the connection object that uses it.
struct Fixture {
  TestDatabase tdb;
  DbConnection db{QStringLiteral("DRAVDB_attendance")};
  Fixture() { SetDBConnection(0, db); }
  // A driver is one row in q_user and one in q_user_ext, tied by f_drv_no. The user number is the
  // driver number less 9000, so 9501 becomes user "501" with the login "D9501"; numbers must
  // therefore stay above 9000.
  void driver(int drvNo, const QString &key, const QString &name, const QString &nowCd = QStringLiteral("02")) {
    tdb.exec(
        QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd,"
                       " f_now_cd, f_drv_no) VALUES (1, ?, ?, ?, ?, ?, '03', ?, ?)"),
        {key.left(4), key.mid(4), QString::number(drvNo - 9000), QStringLiteral("D%1").arg(drvNo), name, nowCd, drvNo});
    tdb.exec(
        QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no, f_duty_cd)"
                       " VALUES (?, 1, ?, ?, ?, ?, '03')"),
        {drvNo, key.left(4), key.mid(4), QString::number(drvNo - 9000), drvNo});
  }
  // An event made at `made` (the day's row) happening at `at`.
  void event(int drvNo, int act, const QDateTime &at, const QDateTime &made = {}) {
    // Without `made`, the row's make_date equals the event's own time; passing both lets a test
    // separate the order of entry from the order of happening.
    tdb.exec(
        QStringLiteral("INSERT INTO q_user_drv_inout (f_drv_no, make_date, act, act_DateTime) VALUES (?, ?, ?, ?)"),
        {drvNo, made.isValid() ? made : at, act, at});
  }
  // Runs a statement under its own label and values and collects the rows under its field names. A
  // negative result only prints the SQL as a warning and returns what was gathered, so the
  // caller's comparison has to notice the failure.
  ListRows read(const ListStatement &s) {
    ListRows rows(s.fields);
    if (ReadResultRows(db, s.label, s.sql, s.values, [&](const ResultRow &r) {
          rows.append(r.values());
          return true;
        }) < 0)
      qWarning("%s", qPrintable(s.sql));
    return rows;
  }
};

// `day` counts from kDay: At(1, 1, 30) is 01:30 on 15 December.
QDateTime At(int day, int h, int m) { return QDateTime(kDay.addDays(day), QTime(h, m)); }

}  // namespace

// The database tests run the SQL a statement builder returns and then format the rows through the
// matching column list, so a wrong query and a wrong cell text both fail here. Each of them builds
// its own Fixture.
class TstAttendanceLogins : public QObject {
  Q_OBJECT
 private slots:
  // In the order the rows were made, not by the event's time; act 2 (or any but 1) is "퇴근".
  void driverDayEvents() {
    Fixture f;
    QVERIFY(f.tdb.isValid());
    f.event(9401, 1, At(0, 8, 0), At(0, 8, 1));
    f.event(9401, 2, At(0, 7, 0), At(0, 12, 0));  // a late row of an early event
    f.event(9401, 3, At(0, 13, 0), At(0, 13, 0));
    f.event(9401, 1, At(1, 8, 0));  // the next day
    f.event(9402, 1, At(0, 9, 0));
    // Five events exist; the next day's and driver 9402's must be left out, which leaves three.
    const ListRows rows = f.read(DriverDayEventsStatement(9401, kDay, f.db.dialect()));
    QCOMPARE(rows.size(), 3);
    const QVector<ListColumn> columns = DriverDayEventColumns();
    QStringList shown;
    for (int i = 0; i < rows.size(); ++i)
      shown << rows.text(i, QStringLiteral("act_nm")) + QLatin1Char(' ') + ListCellText(columns[1], {rows, i});
    // The first row was made at 08:01 but shows 08:00:00, so the cell carries the event's time.
    // Sorting by that time would have put 07:00:00 first.
    QCOMPARE(shown, (QStringList{"출근 2026-12-14 08:00:00", "퇴근 2026-12-14 07:00:00", "퇴근 2026-12-14 13:00:00"}));
    QVERIFY(f.read(DriverDayEventsStatement(9403, kDay, f.db.dialect())).isEmpty());
  }

  void dayReport() {
    Fixture f;
    // The current code "00" is what makes this driver read "출근" in the report, although the last
    // event is a clock-out; the others keep the default "02".
    f.driver(9501, QStringLiteral("1001100"), QStringLiteral("두번출퇴근"), QStringLiteral("00"));
    f.event(9501, 1, At(0, 8, 0));
    f.event(9501, 2, At(0, 12, 0));
    f.event(9501, 1, At(0, 13, 0));
    f.event(9501, 2, At(0, 18, 0));
    // The night shift: closed after midnight, all its minutes on the day it began.
    f.driver(9502, QStringLiteral("1001100"), QStringLiteral("야간"));
    f.event(9502, 1, At(0, 22, 0));
    f.event(9502, 2, At(1, 1, 30));
    // A second clock-in with no clock-out between adds nothing.
    f.driver(9503, QStringLiteral("1001100"), QStringLiteral("두번출근"));
    f.event(9503, 1, At(0, 8, 0));
    f.event(9503, 1, At(0, 9, 0));
    f.event(9503, 2, At(0, 12, 0));
    // In and never out; and no events at all.
    f.driver(9504, QStringLiteral("1001100"), QStringLiteral("미퇴근"));
    f.event(9504, 1, At(0, 10, 0));
    f.driver(9505, QStringLiteral("1001100"), QStringLiteral("휴무"));
    // Another company, outside the chosen one.
    f.driver(9506, QStringLiteral("3001100"), QStringLiteral("다온기사"));
    f.event(9506, 1, At(0, 10, 0));

    TCom_Info all;
    all.ComRole = kRoleAllEntry;
    CompanyScope one = CompanyScope::FromCompanies(
        {Company(kRoleGroupMaster, QStringLiteral("1001100")), all, Company(kRoleMember, QStringLiteral("3001100"))},
        0);
    ListRows rows = f.read(DriverDayReportStatement(one, kDay, f.db.dialect()));
    const QVector<ListColumn> columns = DriverDayReportColumns();
    // Finds the column by field name and formats the cell as the list would. A field with no
    // column also gives an empty text. `rows` is captured by reference.
    const auto cell = [&](int row, const QString &field) {
      for (const ListColumn &c : columns)
        if (c.field == field) return ListCellText(c, {rows, row});
      return QString();
    };
    QStringList shown;
    for (int i = 0; i < rows.size(); ++i)
      if (rows.value(i, QStringLiteral("f_drv_no")).toInt() >= 9501)
        shown << QStringList{cell(i, QStringLiteral("f_drv_no")), cell(i, QStringLiteral("drv_statue")),
                             cell(i, QStringLiteral("IN_TIME")), cell(i, QStringLiteral("OUT_TIME")),
                             cell(i, QStringLiteral("WORKMIN"))}
                     .join(QLatin1Char('|'));
    // 9501 worked 240 + 300 = 540 minutes, the hour between the pairs not counted. 9502 has 210
    // minutes from 22:00 to 01:30, but no clock-out time because that falls on the next day. 9503
    // counts 240 from the first clock-in at 08:00. 9504 has no closing event and so no minutes.
    QCOMPARE(shown, (QStringList{"9501|출근|08:00|18:00|540", "9502|퇴근|22:00||210", "9503|퇴근|08:00|12:00|240",
                                 "9504|퇴근|10:00||", "9505|퇴근|||"}));
    // "--전체--": every company of the list.
    one.viewIndex = 1;
    rows = f.read(DriverDayReportStatement(one, kDay, f.db.dialect()));
    bool other = false;
    for (int i = 0; i < rows.size(); ++i) other = other || rows.value(i, QStringLiteral("f_drv_no")).toInt() == 9506;
    QVERIFY(other);
  }

  void loginHistoryScopesAndLimit() {
    Fixture f;
    // 1,001 logins of one user in group 1 over two days, and one each in groups 0 and 17.
    QVERIFY(f.tdb.exec(QStringLiteral(
        "INSERT INTO q_user_log (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_user_no, f_user_id, f_user_nm, f_in_date,"
        " f_in_time, f_out_code) SELECT 1, '1001', '100', '번개퀵서비스', '102', 'bgorder', '송접수',"
        " CASE WHEN n <= 600 THEN '2026-12-13' ELSE '2026-12-14' END, '09:00:00', CASE WHEN n % 3 = 0 THEN '01'"
        " WHEN n % 3 = 1 THEN '00' ELSE '03' END FROM generate_series(1, 1001) n")));
    f.tdb.exec(
        QStringLiteral("INSERT INTO q_user_log (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_user_no, f_user_id,"
                       " f_user_nm, f_in_date, f_in_time) VALUES (17, '7001', '100', '칠퀵', '100', 'seven', '칠',"
                       " '2026-12-14', '10:00:00'), (0, '0000', '000', '연합회', '100', 'admin', '김대표',"
                       " '2026-12-14', '11:00:00')"));
    LoginHistoryRequest r;
    r.grpNo = 1;
    r.comNo = QStringLiteral("1001");
    r.comsNo = QStringLiteral("100");
    r.userNo = QStringLiteral("102");
    r.from = QDate(2026, 12, 13);
    r.to = QDate(2026, 12, 14);
    r.scope = QStringLiteral("현재사용자");
    ListRows rows = f.read(LoginHistoryStatement(r, f.db.dialect()));
    // Both days lie in the range, so all 1,001 logins match and the limit drops one.
    QCOMPARE(rows.size(), 1000);
    QCOMPARE(rows.text(0, QStringLiteral("f_in_date")), QStringLiteral("2026-12-13"));
    // The single insert numbers its rows in sequence, so a last number 999 above the first shows
    // an unbroken ascending run: the newest login is the one cut.
    QCOMPARE(rows.value(999, QStringLiteral("f_no")).toInt(), 1000 + rows.value(0, QStringLiteral("f_no")).toInt() - 1);
    const QVector<ListColumn> columns = LoginHistoryColumns();
    // The first three rows are n = 1, 2 and 3, whose remainders by 3 gave the out codes "00", "03"
    // and "01".
    QCOMPARE(ListCellText(columns[4], {rows, 0}), QStringLiteral("사용중"));
    QCOMPARE(ListCellText(columns[4], {rows, 1}), QStringLiteral("강제아웃"));
    QCOMPARE(ListCellText(columns[4], {rows, 2}), QStringLiteral("로그아웃"));
    QCOMPARE(ListCellText(columns[5], {rows, 0}), QStringLiteral("bgorder : 송접수"));
    QCOMPARE(ListCellText(columns[6], {rows, 0}), QStringLiteral("1:1001-100 / 번개퀵서비스"));

    // Changes the shared request's scope and start but leaves its end at 14 December. Repeated ids
    // collapse, so the 401 logins of that day count as one user.
    const auto users = [&](const QString &scope, const QDate &from) {
      r.scope = scope;
      r.from = from;
      const ListRows found = f.read(LoginHistoryStatement(r, f.db.dialect()));
      QStringList ids;
      for (int i = 0; i < found.size(); ++i) ids << found.text(i, QStringLiteral("f_user_id"));
      ids.removeDuplicates();
      return ids;
    };
    // The request still carries group 1 and user 102; the group named in the scope text decides
    // instead.
    QCOMPARE(users(QStringLiteral("17 그룹"), QDate(2026, 12, 14)), QStringList{"seven"});
    QCOMPARE(users(QStringLiteral("0 그룹"), QDate(2026, 12, 14)), QStringList{"admin"});
    QCOMPARE(users(QStringLiteral("현재회원사"), QDate(2026, 12, 14)), QStringList{"bgorder"});
    // The start is later than the end, which finds nothing.
    QCOMPARE(users(QStringLiteral("현재그룹"), QDate(2026, 12, 15)), QStringList{});
    QCOMPARE(LoginHistoryScopeItems().size(), 21);
  }

  // An entry is a company number alone, or a number, a colon and the duty codes it is limited to,
  // separated by spaces.
  void loginStatusButton_data() {
    QTest::addColumn<QStringList>("configured");
    QTest::addColumn<bool>("system");
    QTest::addColumn<QString>("duty");
    QTest::addColumn<bool>("shown");
    // A system company sees the button even with an empty list.
    QTest::newRow("system company") << QStringList{} << true << "02" << true;
    QTest::newRow("not configured") << QStringList{"2001"} << false << "00" << false;
    QTest::newRow("configured") << QStringList{"2001", "1001"} << false << "02" << true;
    QTest::newRow("limited, role in") << QStringList{"1001:00 01"} << false << "01" << true;
    // The company matches, but duty "02" is not among "00 01".
    QTest::newRow("limited, role out") << QStringList{"1001:00 01"} << false << "02" << false;
  }
  void loginStatusButton() {
    QFETCH(QStringList, configured);
    QFETCH(bool, system);
    QFETCH(QString, duty);
    QFETCH(bool, shown);
    QCOMPARE(LoginStatusShown(configured, system, QStringLiteral("1001"), duty), shown);
  }
};

// The class is declared in this source file, so the moc output has to be included after it.
DRAV2_TEST_GUILESS_MAIN(TstAttendanceLogins)
#include "tst_attendance_logins.moc"
