// The customer register's list as a table: the search kinds over the name, department and phone
// keys, the filters, the classes, the idle cut-off and the company scope over a few customers; the
// total count; the list's columns with their names, the password mask and the colours.
#include "core/db/query.h"
#include "core/db/result_rows.h"
#include "people/logic/customer_list.h"
#include "support/code_entries.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// Makes a whole request usable as a test-data column: searches_data puts it in with addColumn and
// searches takes it out with QFETCH. The macro has to stand at global scope, so it comes before
// the namespaces and uses the qualified type name.
Q_DECLARE_METATYPE(drav::CustomerListRequest)

namespace {

// A fixed day instead of the clock keeps the idle search repeatable. It is the day of the "mid
// month" row in idleCutOff_data, whose cut-off is 2024-02-16; the registration dates of 20002 and
// 20104 are chosen around that date.
const QDate kToday(2024, 5, 15);

// Builds one company from its joined key: the first four characters are the company number and the
// rest the sub-number, so "7001100" becomes "7001" and "100".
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

// The own company of `role` (7001/100, work group 7) with "--전체--" and the members 7101/100 and
// 7102/100, the second's calls only temporarily transferred.
CompanyScope Scope(int role, int viewIndex) {
  // This entry stands second in the list, which fixes the meaning of viewIndex: 0 is the own
  // company, 1 is "--전체--", 2 is 7101/100 and 3 is 7102/100. Reordering the list would change the
  // scope of every test that passes an index.
  TCom_Info all;
  all.ComRole = kRoleAllEntry;
  all.f_com_no = QStringLiteral("-");
  // Only the first entry gets the role under test. The scope rows of searches_data depend on this,
  // since "--전체--" widens or narrows with the own company's role while the members stay the same.
  return CompanyScope::FromCompanies(
      {Company(role, 7, "7001100"), all, Company(kRoleMember, 7, "7101100"), Company(kRoleTransferred, 7, "7102100")},
      viewIndex);
}

// Called without arguments it gives the plainest search: by name, no text, own company, member
// role. The scope rows pass {} as the kind, which is the enumerator of value zero; they leave the
// text empty too, so only the scope decides their result.
CustomerListRequest Request(CustomerListKind kind = CustomerListKind::Name, const QString &text = {},
                            int role = kRoleMember, int viewIndex = 0) {
  CustomerListRequest r;
  r.companies = Scope(role, viewIndex);
  r.kind = kind;
  r.text = text;
  r.today = kToday;
  return r;
}

// Takes the request by value and returns the changed copy, so that a data row can alter one field
// inside a single expression.
CustomerListRequest With(CustomerListRequest r, auto apply) {
  apply(r);
  return r;
}

// number, company, name, department, user, tel, hp, ID, address, status, payment, order form, group
// code, registered, last order
struct Customer {
  int no;
  // Rows are filled by position, so this order must match the table in Fixture. Name, department,
  // user and address may hold Korean and are decoded as UTF-8; the remaining texts are plain ASCII
  // and are decoded as Latin-1.
  const char *key, *name, *part, *user, *tel, *hp, *id, *address, *status, *payment, *form, *group, *inDate, *lastOrder;
};

// A database with six known customers. The rows are written through tdb, while read() sends the
// statements under test through db. tdb is declared first so that it exists before db and outlives
// it.
struct Fixture {
  TestDatabase tdb;
  DbConnection db{QStringLiteral("DRAVDB_customers")};
  Fixture() {
    SetDBConnection(0, db);
    // The expected number lists are exact, so no customer that the test database already holds may
    // remain.
    tdb.exec(QStringLiteral("DELETE FROM q_customer"));
    // Each row serves particular searches. 20001 is on credit with a recent order; 20002 has a
    // percent sign, a quote and the cut-off day as its registration; 20003 is dormant; 20104 was
    // registered one day before the cut-off. 20205 belongs to the transferred company, and 30306
    // to a company outside the scope's list. A last order of 2008-01-01 marks a customer that
    // never ordered, so 20205 with 2024-01-01 is not idle although that date lies before the
    // cut-off.
    const QVector<Customer> customers = {
        {20001, "7001100", "한국전자산업주식회사", "총무팀", "김민수", "02-1234-5678", "010-3100-0101", "kor01",
         "서울 강남구 테헤란로 1", "00", "01", "00", "G001", "2024-01-05", "2024-04-01"},
        {20002, "7001100", "50% 할인상사", "영업부", "이'영희", "031-555-0202", "010-3100-0202", "sale",
         "경기 성남시 판교로 2", "00", "00", "01", "G002", "2024-02-16", "2008-01-01"},
        {20003, "7001100", "잠자는상사", "", "박지훈", "02-333-1111", "", "sleep", "서울 서초구 3", "01", "00", "00",
         "", "2023-01-01", "2008-01-01"},
        {20104, "7101100", "다온전자", "연구소", "정하늘", "02-2222-3001", "", "daon", "서울 송파구 4", "00", "00",
         "00", "", "2024-02-15", "2008-01-01"},
        {20205, "7102100", "임시상사", "", "최유진", "", "", "tmp", "", "00", "00", "00", "", "2024-01-01",
         "2024-01-01"},
        {30306, "7201100", "외부전자", "", "남궁", "", "", "out", "", "00", "00", "00", "", "2024-01-01", "2024-01-01"},
    };
    for (const Customer &c : customers) {
      const QString key = QString::fromLatin1(c.key);
      const QString name = QString::fromUtf8(c.name), part = QString::fromUtf8(c.part);
      const NameSearchKeysRow keys = Keys(name, part, QString::fromLatin1(c.tel), QString::fromLatin1(c.hp));
      // Values are bound in the order of the column list. The group number is 8 for companies
      // beginning with 72 and 7 for the rest, which is why the group master's search leaves out
      // 30306.
      tdb.exec(
          QStringLiteral("INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_nm, f_cust_part,"
                         " f_cust_name, f_cust_tel, f_cust_hp, f_cust_ID, f_address, f_status, F_payment_cd,"
                         " F_int_YN, f_group_code, f_in_date, f_last_ord_date, f_cust_nm_1, f_cust_nm_2,"
                         " f_cust_part_1, f_cust_tel_1, f_cust_tel_2, f_cust_hp_1, f_cust_hp_2)"
                         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          {key.startsWith(QLatin1String("72")) ? 8 : 7,
           key.left(4),
           key.mid(4),
           c.no,
           name,
           part,
           QString::fromUtf8(c.user),
           QString::fromLatin1(c.tel),
           QString::fromLatin1(c.hp),
           QString::fromLatin1(c.id),
           QString::fromUtf8(c.address),
           QString::fromLatin1(c.status),
           QString::fromLatin1(c.payment),
           QString::fromLatin1(c.form),
           QString::fromLatin1(c.group),
           QString::fromLatin1(c.inDate),
           QString::fromLatin1(c.lastOrder),
           keys.nm1,
           keys.nm2,
           keys.part1,
           keys.tel1,
           keys.tel2,
           keys.hp1,
           keys.hp2});
    }
  }
  // The keys the register stores (only those the searches below reach).
  struct NameSearchKeysRow {
    // nm1 and nm2 are the name from its second and third character on: "한국전자산업주식회사" gives an nm2
    // that begins with "전자", the text of the inner-part search. tel1 is the phone without its
    // first part, tel2 its last part alone, and hp1 and hp2 are the same for the mobile.
    QString nm1, nm2, part1, tel1, tel2, hp1, hp2;
  };
  static NameSearchKeysRow Keys(const QString &name, const QString &part, const QString &tel, const QString &hp) {
    // mid() past the end yields an empty string, so an empty department simply gives an empty key.
    const auto after = [](const QString &s, int n) { return s.mid(n).trimmed(); };
    const auto phone = [](const QString &p, bool last) {
      // "02-1234-5678" splits into 02, 1234 and 5678: with last set the result is "5678",
      // otherwise the parts after the first are joined to "12345678".
      const QStringList parts = p.split(QLatin1Char('-'));
      // An empty number, or one without a dash, has no first part to drop and gets a null key.
      if (parts.size() < 2) return QString();
      return last ? parts.last() : parts.mid(1).join(QString());
    };
    return {after(name, 1),   after(name, 2),   after(part, 1), phone(tel, false),
            phone(tel, true), phone(hp, false), phone(hp, true)};
  }
  // Runs a statement and collects its rows under the statement's own field names, so that tests
  // can ask for a value by column name and not by position.
  ListRows read(const ListStatement &s) {
    ListRows rows(s.fields);
    const int n = ReadResultRows(db, s.label, s.sql, s.values, [&](const ResultRow &r) {
      rows.append(r.values());
      return true;
    });
    // A negative count is a failed read. The SQL goes to the test log, and the rows collected up
    // to then are returned.
    if (n < 0) qWarning("%s", qPrintable(s.sql));
    return rows;
  }
  QList<int> numbers(const CustomerListRequest &r) {
    const ListRows rows = read(CustomerListStatement(r, db.dialect()));
    QList<int> out;
    for (int i = 0; i < rows.size(); ++i) out << rows.value(i, QStringLiteral("f_cust_no")).toInt();
    // The statement orders by the group columns. Sorting by number makes the comparison depend on
    // which customers were found, not on their order.
    std::sort(out.begin(), out.end());
    return out;
  }
};

}  // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the slot
// of the same name without the ending.
class TstCustomerList : public QObject {
  Q_OBJECT
 private slots:
  void idleCutOff_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("cutOff");
    // The expected date is three months back, cut to the length of that month, plus one day:
    // 2024-05-31 goes to 02-29 and then to 03-01.
    QTest::newRow("month end") << QDate(2024, 5, 31) << QDate(2024, 3, 1);
    QTest::newRow("mid month") << QDate(2024, 5, 15) << QDate(2024, 2, 16);
    // May 30 is cut to February 29 just like May 31, so both days share one cut-off.
    QTest::newRow("past the short month") << QDate(2024, 5, 30) << QDate(2024, 3, 1);
    QTest::newRow("over the year") << QDate(2024, 1, 10) << QDate(2023, 10, 11);
    // February 27 exists in 2023, so nothing is cut and the next day is the 28th.
    QTest::newRow("day before the short month's end") << QDate(2023, 5, 27) << QDate(2023, 2, 28);
    // Here the added day crosses a month: September 30 becomes October 1.
    QTest::newRow("December from September") << QDate(2024, 12, 30) << QDate(2024, 10, 1);
  }
  void idleCutOff() {
    QFETCH(QDate, today);
    QFETCH(QDate, cutOff);
    QCOMPARE(IdleCutOff(today, 3), cutOff);
  }

  void buttonNeedsAText() {
    CustomerListRequest r = Request();
    // Blanks alone count as no text.
    r.text = QStringLiteral("  ");
    r.address = QStringLiteral("서울");  // the address alone does not count
    QVERIFY(!CustomerListSearchAllowed(r));
    // The unary plus turns each lambda into a plain function pointer. Without it the four would
    // have different types and could not share one braced list.
    for (auto set : {+[](CustomerListRequest &x) { x.text = QStringLiteral("a"); },
                     +[](CustomerListRequest &x) { x.part = QStringLiteral("a"); },
                     +[](CustomerListRequest &x) { x.user = QStringLiteral("a"); },
                     +[](CustomerListRequest &x) { x.idle = true; }}) {
      // A fresh copy for each setter, so that every condition is shown to be enough by itself.
      CustomerListRequest y = r;
      set(y);
      QVERIFY(CustomerListSearchAllowed(y));
    }
  }

  void searches_data() {
    using K = CustomerListKind;
    QTest::addColumn<CustomerListRequest>("request");
    QTest::addColumn<QList<int>>("numbers");
    // 20003 is in the same company but dormant, so a search without a class leaves it out. The
    // number and group searches below omit it too.
    QTest::newRow("no text: every normal customer") << Request() << QList<int>{20001, 20002};
    QTest::newRow("name by an inner part (keys)") << Request(K::Name, "전자") << QList<int>{20001};
    QTest::newRow("50% literally") << Request(K::Name, "50%") << QList<int>{20002};
    // As a LIKE wildcard the underscore would match every name that is not empty; the empty result
    // shows it is taken literally.
    QTest::newRow("an underscore is a character") << Request(K::Name, "_") << QList<int>{};
    QTest::newRow("a quote is a character") << Request(K::Name, "상'") << QList<int>{};
    QTest::newRow("department") << Request(K::Part, "무팀") << QList<int>{20001};
    QTest::newRow("phone without area code") << Request(K::Tel, "12345678") << QList<int>{20001};
    QTest::newRow("phone by last four") << Request(K::Tel, "5678") << QList<int>{20001};
    // A text with its dash is found in the number as stored; the two rows above rely on the keys
    // without dashes.
    QTest::newRow("phone as stored") << Request(K::Tel, "031-555") << QList<int>{20002};
    QTest::newRow("mobile by last four") << Request(K::Hp, "0202") << QList<int>{20002};
    QTest::newRow("number begins") << Request(K::Number, "2000") << QList<int>{20001, 20002};
    QTest::newRow("group code begins") << Request(K::GroupCode, "G00") << QList<int>{20001, 20002};
    QTest::newRow("registration date") << Request(K::InDate, "2024-01-05") << QList<int>{20001};
    QTest::newRow("ID begins") << Request(K::Id, "kor") << QList<int>{20001};
    QTest::newRow("user contains, a quote in it")
        << With(Request(), [](auto &r) { r.user = QStringLiteral("'영"); }) << QList<int>{20002};
    QTest::newRow("department filter") << With(Request(), [](auto &r) { r.part = QStringLiteral("영업"); })
                                       << QList<int>{20002};
    QTest::newRow("address filter") << With(Request(), [](auto &r) { r.address = QStringLiteral("판교"); })
                                    << QList<int>{20002};
    QTest::newRow("dormant only") << With(Request(), [](auto &r) { r.customerClass = CustomerClass::Dormant; })
                                  << QList<int>{20003};
    QTest::newRow("credit") << With(Request(), [](auto &r) { r.customerClass = CustomerClass::Credit; })
                            << QList<int>{20001};
    // 20003 has the cash code "00" as well, but is dormant and so stays out.
    QTest::newRow("cash: normal only") << With(Request(), [](auto &r) { r.customerClass = CustomerClass::Cash; })
                                       << QList<int>{20002};
    QTest::newRow("internet") << With(Request(), [](auto &r) { r.customerClass = CustomerClass::Internet; })
                              << QList<int>{20002};
    QTest::newRow("telephone") << With(Request(), [](auto &r) { r.customerClass = CustomerClass::Phone; })
                               << QList<int>{20001};
    // Registered before 2024-02-16 and never ordered: 20002 registered on the cut-off day is not.
    QTest::newRow("idle") << With(Request({}, {}, kRoleSystem, 1), [](auto &r) { r.idle = true; }) << QList<int>{20104};
    // "--전체--" by the own company's role.
    QTest::newRow("system: everything") << Request({}, {}, kRoleSystem, 1)
                                        << QList<int>{20001, 20002, 20104, 20205, 30306};
    QTest::newRow("group master: its group")
        << Request({}, {}, kRoleGroupMaster, 1) << QList<int>{20001, 20002, 20104, 20205};
    // 20205 is missing here and present for the group master above: its company carries
    // kRoleTransferred, which a member's "--전체--" does not cover.
    QTest::newRow("member: own and members, not the transferred")
        << Request({}, {}, kRoleMember, 1) << QList<int>{20001, 20002, 20104};
    QTest::newRow("one member chosen") << Request({}, {}, kRoleMember, 2) << QList<int>{20104};
  }
  void searches() {
    QFETCH(CustomerListRequest, request);
    QFETCH(QList<int>, numbers);
    // Each data row builds its own fixture, so no search can depend on an earlier one.
    Fixture f;
    QCOMPARE(f.numbers(request), numbers);
  }

  void listNeverReadsThePassword() {
    Fixture f;
    const ListStatement s = CustomerListStatement(Request(), f.db.dialect());
    QVERIFY(!s.sql.contains(QStringLiteral("PW"), Qt::CaseInsensitive));
    // The order is checked in the SQL text because numbers() sorts its result and would hide a
    // change.
    QVERIFY(s.sql.contains(QStringLiteral("ORDER BY c.f_group_cd, c.f_group_level, c.f_groups_cd")));
  }

  void totalCount() {
    Fixture f;
    // The count takes dormant customers in, unlike the list without a class: the own company has 3
    // (20001 to 20003), its "--전체--" adds 20104 for 4, and the system role sees all 6.
    for (auto [role, view, n] :
         {std::tuple{kRoleMember, 1, 4}, std::tuple{kRoleSystem, 1, 6}, std::tuple{kRoleMember, 0, 3}}) {
      const ListRows rows = f.read(CustomerCountStatement(Scope(role, view)));
      QCOMPARE(rows.value(0, QStringLiteral("n")).toInt(), n);
    }
  }

  void columnsNamesAndColours() {
    CodeTable codes;
    // Each coded column reads its own code group: payment 25, ledger 8, order form 24 and grade
    // 15. The code "01" stands in two of them and must come out as "신용" in column 3 but "인터넷" in
    // column 18.
    AddCode(codes, 25, QStringLiteral("00"), QStringLiteral("현금"));
    AddCode(codes, 25, QStringLiteral("01"), QStringLiteral("신용"));
    AddCode(codes, 8, QStringLiteral("03"), QStringLiteral("일반"));
    AddCode(codes, 24, QStringLiteral("01"), QStringLiteral("인터넷"));
    AddCode(codes, 15, QStringLiteral("02"), QStringLiteral("보통"));
    ListModel model(CustomerListColumns(codes));
    QCOMPARE(model.columnCount(), 29);
    QList<int> hidden;
    for (int i = 0; i < model.columns().size(); ++i)
      if (model.columns()[i].hidden) hidden << i;
    // These are positions, as are the column numbers in the checks below; a column inserted in the
    // middle shifts them all.
    QCOMPARE(hidden, (QList<int>{0, 21, 22, 23, 24, 27, 28}));
    QCOMPARE(model.columns()[23].field, QStringLiteral("f_lon"));

    // Only the fields needed by the checks are supplied. There is no password field among them,
    // yet column 11 must show the mask.
    ListRows rows({"f_cust_no", "F_payment_cd", "F_jangbu_cd", "F_int_YN", "F_cust_grade", "f_status",
                   "f_last_ord_date", "f_lat", "f_lon", "f_c_cust_no", "f_cust_nm"});
    rows.append({20001, "01", "03", "01", "02", "00", "2024-04-01", 37.5, 127.0, 0, "한국"});  // credit, ordered
    rows.append({20002, "00", "", "", "", "01", "2008-01-01", 0.0, 0.0, 0, "잠자는"});         // dormant, never
    // A latitude of 0.5 already counts as no position, although the longitude is valid.
    rows.append({20003, "00", "", "", "", "00", "2024-04-01", 0.5, 127.0, 5, "없음"});         // no position
    model.setRows(rows);
    const auto text = [&](int row, int col) { return model.data(model.index(row, col), Qt::DisplayRole).toString(); };
    const auto fg = [&](int row, int col) {
      // A cell without a colour of its own gives an invalid QColor here, which the isValid()
      // checks below rely on.
      return model.data(model.index(row, col), Qt::ForegroundRole).value<QColor>();
    };
    const auto bg = [&](int row, int col) {
      return model.data(model.index(row, col), Qt::BackgroundRole).value<QColor>();
    };
    QCOMPARE(text(0, 3), QStringLiteral("신용"));
    QCOMPARE(text(0, 17), QStringLiteral("일반"));
    QCOMPARE(text(0, 18), QStringLiteral("인터넷"));
    QCOMPARE(text(0, 19), QStringLiteral("보통"));
    QCOMPARE(text(0, 11), QStringLiteral("********"));
    QCOMPARE(text(1, 11), QStringLiteral("********"));
    // "결제": red for credit, black otherwise, also for a customer that never ordered.
    QCOMPARE(fg(0, 3), QColor(Qt::red));
    QCOMPARE(fg(1, 3), QColor(Qt::black));
    // Never ordered: every other column #DD006F; a dormant row is yellow.
    QCOMPARE(fg(1, 4), QColor(0xDD, 0x00, 0x6F));
    // This row has no coordinates either, so the colour for never having ordered wins over the
    // blue of a missing position.
    QCOMPARE(fg(1, 1), QColor(0xDD, 0x00, 0x6F));
    QCOMPARE(bg(1, 7), QColor(Qt::yellow));
    QVERIFY(!bg(0, 7).isValid());
    // Otherwise the name blue, the user navy, the number blue only without both coordinates.
    QCOMPARE(fg(0, 4), QColor(Qt::blue));
    QCOMPARE(fg(0, 6), QColor(0, 0, 0x80));
    QVERIFY(!fg(0, 1).isValid());
    QCOMPARE(fg(2, 1), QColor(Qt::blue));
  }
};

// The class with Q_OBJECT is defined in this source and not in a header, so its moc output has to
// be included after it.
DRAV2_TEST_GUILESS_MAIN(TstCustomerList)
#include "tst_customer_list.moc"
