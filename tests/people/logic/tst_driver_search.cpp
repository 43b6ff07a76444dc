// The driver register's list as a table: the search text, the filters and the company scope over a
// few drivers, the head counts, the truck names and the list's colours.
#include "core/db/query.h"
#include "core/db/result_rows.h"
#include "people/logic/driver_search.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

Q_DECLARE_METATYPE(drav::DriverSearchRequest)

namespace {

const QDate kToday(2026, 12, 15);
QString Day(int offset) { return kToday.addDays(offset).toString(QStringLiteral("yyyy-MM-dd")); }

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

// The own company of `role` (1001/100, work group 1) with "--전체--" and the members 3001/100 and
// 3002/100, the second's calls only temporarily transferred.
CompanyScope Scope(int role, int viewIndex) {
  TCom_Info all;
  all.ComRole = kRoleAllEntry;
  all.f_com_no = QStringLiteral("-");
  return CompanyScope::FromCompanies(
      {Company(role, 1, "1001100"), all, Company(kRoleMember, 1, "3001100"), Company(kRoleTransferred, 1, "3002100")},
      viewIndex);
}

DriverSearchRequest Request(const QString &text = {}, int role = kRoleSystem, int viewIndex = 1) {
  DriverSearchRequest r;
  r.companies = Scope(role, viewIndex);
  r.text = text;
  r.today = kToday;
  return r;
}

// id, name, company, group, hp, pda, ssno, state, car, car code, grade, device, pda date, in date, out date,
// settlement group
struct Driver {
  const char *id, *name, *key;
  int grp;
  const char *hp, *pda, *ssno, *stat, *car, *carCode, *grade, *dev;
  QString pdaDate, inDate, outDate;
  const char *accGrp;
};

struct Fixture {
  TestDatabase tdb;
  DbConnection db{QStringLiteral("DRAVDB_drivers")};
  Fixture() {
    SetDBConnection(0, db);
    const QVector<Driver> drivers = {
        {"D123", "김철수", "1001100", 1, "010-1111-0123", "010-9999-0001", "123456-1", "00", "01", "", "00", "01",
         Day(0), Day(-5), "", "A그룹"},
        {"50%", "이영희", "1001100", 1, "010-2222-3333", "", "", "01", "02", "", "03", "01", Day(-2), "2020-01-01", "",
         ""},
        {"77", "박김밥", "1001100", 1, "", "", "", "02", "06", "13", "06", "01", Day(0), "2020-01-01", Day(-3), ""},
        {"S51", "최0", "3001100", 1, "", "", "5012-x", "00", "05", "", "04", "01", "", "2020-01-01", "", ""},
        {"9123", "정김", "3002100", 1, "", "", "", "00", "00", "", "00", "00", "", "2020-01-01", "", ""},
        {"X206", "김외부", "9001100", 2, "", "", "", "00", "03", "", "00", "00", "", "2020-01-01", "", ""},
    };
    int n = 0;
    for (const Driver &d : drivers) {
      ++n;
      const QString key = QString::fromLatin1(d.key);
      const QString userNo = QString::number(300 + n);
      tdb.exec(QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm,"
                              " f_duty_cd, f_stat_cd, f_hp, f_ssno, f_in_date, f_out_date, f_drv_no)"
                              " VALUES (?, ?, ?, ?, ?, ?, '03', ?, ?, ?, ?, ?, ?)"),
               {d.grp, key.left(4), key.mid(4), userNo, QString::fromUtf8(d.id), QString::fromUtf8(d.name),
                QString::fromLatin1(d.stat), QString::fromUtf8(d.hp), QString::fromUtf8(d.ssno), d.inDate, d.outDate,
                9000 + n});
      tdb.exec(QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no,"
                              " f_pda, f_car_cd, f_car_code, f_grade_cd, f_dev_gubun, f_pda_date, f_drv_acc_grp)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {100 + n, d.grp, key.left(4), key.mid(4), userNo, 9000 + n, QString::fromUtf8(d.pda),
                QString::fromLatin1(d.car), QString::fromLatin1(d.carCode), QString::fromLatin1(d.grade),
                QString::fromLatin1(d.dev), d.pdaDate, QString::fromUtf8(d.accGrp)});
    }
    // Staff are not drivers.
    tdb.exec(
        QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm,"
                       " f_duty_cd) VALUES (1, '1001', '100', '399', 'S399', '김직원', '02')"));
    tdb.exec(
        QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no)"
                       " VALUES (199, 1, '1001', '100', '399', 9099)"));
  }
  ListRows read(const ListStatement &s) {
    ListRows rows(s.fields);
    const int n = ReadResultRows(db, s.label, s.sql, s.values, [&](const ResultRow &r) {
      rows.append(r.values());
      return true;
    });
    if (n < 0) qWarning("%s", qPrintable(s.sql));
    return rows;
  }
  QStringList ids(const DriverSearchRequest &r) {
    const ListRows rows = read(DriverListStatement(r, db.dialect()));
    QStringList ids;
    for (int i = 0; i < rows.size(); ++i) ids << rows.text(i, QStringLiteral("f_user_ID"));
    ids.sort();
    return ids;
  }
};

DriverSearchRequest With(DriverSearchRequest r, auto apply) {
  apply(r);
  return r;
}

}  // namespace

class TstDriverSearch : public QObject {
  Q_OBJECT
 private slots:
  void searches_data() {
    QTest::addColumn<DriverSearchRequest>("request");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("everything") << Request() << QStringList{"50%", "77", "9123", "D123", "S51", "X206"};
    QTest::newRow("/김: names and IDs") << Request("/김") << QStringList{"77", "9123", "D123", "X206"};
    QTest::newRow("digits: ID end, phone, PDA, resident number start") << Request("123") << QStringList{"9123", "D123"};
    QTest::newRow("0 is text: names too") << Request("0") << QStringList{"50%", "D123", "S51", "X206"};
    QTest::newRow("50% literally") << Request("50%") << QStringList{"50%"};
    QTest::newRow("a quote is a character") << Request("김'") << QStringList{};
    QTest::newRow("car") << With(Request(), [](auto &r) { r.vehicle = DriverVehicleFilter::Car; })
                         << QStringList{"50%", "77"};
    QTest::newRow("motorcycle") << With(Request(), [](auto &r) { r.vehicle = DriverVehicleFilter::Motorcycle; })
                                << QStringList{"9123", "D123"};
    QTest::newRow("grade 4") << With(Request(), [](auto &r) { r.grade = DriverGradeFilter::Grade4; })
                             << QStringList{"50%"};
    QTest::newRow("grade 5") << With(Request(), [](auto &r) { r.grade = DriverGradeFilter::Grade5; })
                             << QStringList{"S51"};
    QTest::newRow("local") << With(Request(), [](auto &r) { r.grade = DriverGradeFilter::Local; }) << QStringList{"77"};
    QTest::newRow("own only adds nothing") << With(Request(), [](auto &r) { r.grade = DriverGradeFilter::OwnOnly; })
                                           << QStringList{"50%", "77", "9123", "D123", "S51", "X206"};
    QTest::newRow("new: joined within 30 days")
        << With(Request(), [](auto &r) { r.state = DriverStateFilter::New; }) << QStringList{"D123"};
    QTest::newRow("retired") << With(Request(), [](auto &r) { r.state = DriverStateFilter::Retired; })
                             << QStringList{"77"};
    QTest::newRow("leave") << With(Request(), [](auto &r) { r.state = DriverStateFilter::Leave; })
                           << QStringList{"50%"};
    QTest::newRow("settlement group") << With(Request(), [](auto &r) { r.settlementGroup = QStringLiteral("A그룹"); })
                                      << QStringList{"D123"};
    QTest::newRow("join date") << With(Request(), [](auto &r) { r.joinDate = kToday.addDays(-5); })
                               << QStringList{"D123"};
    // "--전체--" by the own company's role.
    QTest::newRow("group master: its group")
        << Request({}, kRoleGroupMaster) << QStringList{"50%", "77", "9123", "D123", "S51"};
    QTest::newRow("member: own and members, not the transferred")
        << Request({}, kRoleMember) << QStringList{"50%", "77", "D123", "S51"};
    QTest::newRow("one company chosen") << Request({}, kRoleSystem, 2) << QStringList{"S51"};
  }
  void searches() {
    QFETCH(DriverSearchRequest, request);
    QFETCH(QStringList, ids);
    Fixture f;
    QCOMPARE(f.ids(request), ids);
  }

  void counts() {
    Fixture f;
    const CompanyScope scope = Scope(kRoleSystem, 1);
    DriverHeadCounts c;
    CountDriverRows(f.read(DriverCountRowsStatement(scope, kDriverDuty)), QDateTime(kToday, QTime(10, 0)), c);
    QCOMPARE(c.all, 6);
    QCOMPARE(c.normal, 5);
    QCOMPARE(c.retired, 1);
    QCOMPARE(c.validPda, 1);  // device "01" with a PDA date within the last 24 hours, not retired

    const ListRows panels = f.read(DriverPanelCountsStatement(scope, kDriverDuty, kToday));
    QList<int> got;
    for (int i = 0; i < panels.size(); ++i) got << panels.value(i, QStringLiteral("n")).toInt();
    QCOMPARE(got, (QList<int>{6, 2, 1, 1, 0, 1, 1, 1}));
  }

  void truckNames_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("13") << "13"
                        << "1.4톤냉탑";
    QTest::newRow("A2") << "A2"
                        << "25톤윙바디";
    QTest::newRow("D0") << "D0"
                        << "지게차";
    QTest::newRow("D7") << "D7"
                        << "사다리차";
    QTest::newRow("Z1: body only") << "Z1"
                                   << "탑차";
    QTest::newRow("09: other body") << "09"
                                    << "1톤추레라";
  }
  void truckNames() {
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(TruckName(code), name);
    QCOMPARE(DriverVehicleName(QStringLiteral("06"), code, QStringLiteral("x")), name);
  }

  void colours() {
    DriverListContext ctx;
    ctx.ownRole = kRoleMember;
    ctx.today = kToday;
    ctx.codes.resize(48);
    ctx.codes[20] = {{"20", "00", "정상근무"}, {"20", "02", "퇴사"}};
    ctx.codes[21] = {{"21", "00", "No"}, {"21", "01", "Yes"}};
    ctx.codes[47] = {{"47", "00", "전체"}, {"47", "01", "자사"}};
    ListModel model(DriverListColumns(ctx));
    QCOMPARE(model.columnCount(), 40);
    ListRows rows(
        QStringList{"f_stat_cd", "f_permit_cd", "f_settle_YN", "f_manFeeEndDate_1", "f_gps_YN", "f_drv_account"});
    rows.append({"00", "01", "00", Day(-1), "01", 1234567});  // working, own-company orders, no auto settlement
    rows.append({"02", "00", "01", Day(1), "00", 0});         // retired
    model.setRows(rows);
    const auto bg = [&](int row, const QString &field) {
      return model.data(model.index(row, model.columnOf(field)), Qt::BackgroundRole).value<QColor>();
    };
    const auto fg = [&](int row, const QString &field) {
      return model.data(model.index(row, model.columnOf(field)), Qt::ForegroundRole).value<QColor>();
    };
    QCOMPARE(bg(0, "f_manFeeEndDate_1"), QColor(0xFF, 0xCB, 0x97));  // passed
    QCOMPARE(fg(0, "f_drv_acc_grp"), QColor(Qt::magenta));           // "자사"
    QCOMPARE(fg(0, "f_permit_cd"), QColor(Qt::red));                 // "No"
    QCOMPARE(bg(0, "f_user_nm"), QColor(0xFF, 0xFF, 0x80));          // GPS
    QCOMPARE(model.cellText(0, model.columnOf("f_drv_account")), QStringLiteral("1,234,567"));
    QCOMPARE(bg(1, "f_user_ID"), QColor(0xD4, 0xD4, 0xD4));
    QCOMPARE(bg(1, "f_manFeeEndDate_1"), QColor(0xD4, 0xD4, 0xD4));
    QCOMPARE(bg(1, "f_user_nm"), QColor(0xD4, 0xD4, 0xD4));
    model.setSelection(1, 1, kDriverSelectedRow);
    QCOMPARE(bg(1, "f_user_ID"), kDriverSelectedRow);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstDriverSearch)
#include "tst_driver_search.moc"
