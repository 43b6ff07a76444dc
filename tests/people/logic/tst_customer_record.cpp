// Saving and deleting a customer of the register: a new customer's number, ID and password; the
// search keys and phone forms; the save's checks in order with their texts and fields; the group
// look-up; a row changed elsewhere; the number request that gives up; the driver-surcharge rules;
// the delete's refusals and what it removes with the customer; the checks' answers when the
// database does not answer, and the number request that stops at the first connection failure.
#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/db/tables/customer_tables.h"
#include "people/logic/check_faults.h"
#include "people/logic/customer_record.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

using C = QCustomer;

// Three customers, their groups and one open record. A test opens the record with edit() or
// startNew(), changes it with set() or through the save input, calls save() and then looks at the
// table with stored(). The record and the input live as long as the fixture, so what one save was
// given still holds for the next unless the test changes it.
struct Fixture {
  TestDatabase tdb;
  DbConnection db{QStringLiteral("DRAVDB_cust")};
  RecordEditor record = MakeCustomerRecord();
  CustomerSaveInput in;
  Fixture() {
    SetDBConnection(0, db);
    // 20001 belongs to no family (0, level 0, number 0). 20002 and 20003 share family 20 at level
    // 1, number 1, with group code G20; the group row below names 20002 as its manager.
    tdb.exec(
        QStringLiteral("INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_ID, f_cust_PW,"
                       " f_cust_nm, f_s_point, f_s_point_cd, f_group_cd, f_group_level, f_groups_cd, f_group_code)"
                       " VALUES (7, '7001', '100', 20001, 'kor01', '9999', '한국상사', '역삼동', '09010001',"
                       "  0, 0, 0, ''),"
                       " (7, '7001', '100', 20002, 'boss', '9999', '대표상사', '역삼동', '09010001',"
                       "  20, 1, 1, 'G20'),"
                       " (7, '7001', '100', 20003, 'member', '9999', '회원상사', '역삼동', '09010001',"
                       "  20, 1, 1, 'G20')"));
    // Each group stands for one outcome of the look-up: 20 has a manager, 30 is a root (level 0,
    // number 0) without one, and 40 exists only at level 2, so a search at its root finds nothing.
    tdb.exec(
        QStringLiteral("INSERT INTO q_group (f_com_no, f_coms_no, f_group_cd, f_group_code, f_group_nm,"
                       " f_group_level, f_groups_cd, f_mst_no, f_mst_nm) VALUES"
                       " ('7001', '100', 20, 'G20', '대표', 1, 1, 20002, '대표상사'),"
                       " ('7001', '100', 30, 'G30', '관리자없음', 0, 0, 0, ''),"
                       " ('7001', '100', 40, 'G40', '다른층', 2, 1, 0, '')"));
    in.defaultPassword = QStringLiteral("1234");
  }
  // Reads the stored customer and opens it for editing. It can be called again after a successful
  // save, as passwordOnlyWhenTyped does, because the record is then back in Browse.
  void edit(int custNo) {
    QVERIFY(record.read(db, QStringLiteral("test"), CustomerRecordKey(custNo)));
    QVERIFY(record.found());
    QVERIFY(record.startEdit());
    // Must be taken before a test changes f_group_cd: a customer that stays in its family keeps
    // its level and number, while one that moves is saved at level 0, number 0.
    in.familyAtStart = record.text(kCustomerPart, C::f_group_cd);
  }
  // Opens a new record with the program's start values, then adds the name and the base dong,
  // without which the save would be refused.
  void startNew(const QVariantMap &extra = {}) {
    NewCustomerContext ctx;
    ctx.grpNo = 7;
    ctx.comNo = QStringLiteral("7001");
    ctx.comsNo = QStringLiteral("100");
    ctx.today = QStringLiteral("2024-05-15");
    QVariantMap v = NewCustomerValues(ctx);
    v.insert(C::f_cust_nm.name, QStringLiteral("새고객"));
    v.insert(C::f_s_point.name, QStringLiteral("역삼동"));
    v.insert(C::f_s_point_cd.name, QStringLiteral("09010001"));
    // The extra values go in last, so that a test can replace a start value as well as add one.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it) v.insert(it.key(), it.value());
    record.startInsert({v});
    // A new customer comes from no family; this also clears what an earlier edit() left.
    in.familyAtStart.clear();
  }
  void set(const ColumnDef &c, const QVariant &v) { QVERIFY(record.setValue(kCustomerPart, c, v)); }
  CustomerSaveResult save() { return SaveCustomerRecord(db, record, in); }
  // Asks the table through tdb and not the record, so it shows what was really written. A column
  // name cannot be bound as a parameter and is put into the text; the number is bound.
  QVariant stored(int custNo, const QString &column) {
    return tdb.scalar(QStringLiteral("SELECT %1 FROM q_customer WHERE f_cust_no = ?").arg(column), {custNo});
  }
};

}  // namespace

class TstCustomerRecord : public QObject {
  Q_OBJECT
 private slots:
  void newCustomerNumberIdAndDefaultPassword() {
    Fixture f;
    // The typed ID is free and passes the check, but a new customer ends up with its own number as
    // ID, as the stored value below shows.
    f.startNew({{C::f_cust_ID.name, QStringLiteral("typed")}});
    const CustomerSaveResult r = f.save();
    QVERIFY2(r.outcome.ok(), qPrintable(r.outcome.message));
    QVERIFY(r.custNo >= 10000);
    QCOMPARE(f.record.state(), RecordState::Browse);
    QCOMPARE(f.stored(r.custNo, QStringLiteral("f_cust_ID")).toString(), QString::number(r.custNo));
    QCOMPARE(f.stored(r.custNo, QStringLiteral("f_cust_PW")).toString(), QStringLiteral("1234"));
    QCOMPARE(r.notices, QStringList{QStringLiteral("비밀번호를 '1234'으로 자동 부여했습니다.")});
    // The starting value for a customer that has never ordered; the customer list colours its rows
    // by this date.
    QCOMPARE(f.stored(r.custNo, QStringLiteral("f_last_ord_date")).toString(), QStringLiteral("2008-01-01"));
    QCOMPARE(f.stored(r.custNo, QStringLiteral("f_in_date")).toString(), QStringLiteral("2024-05-15"));
    // The password is never read back into the record.
    QVERIFY(f.record.value(kCustomerPart, C::f_cust_PW).isNull());

    // A typed password is kept, without the notice.
    Fixture g;
    // A second fixture, since the first record is already saved and its input holds no typed
    // password.
    g.startNew();
    g.in.typedPassword = QStringLiteral("7777");
    const CustomerSaveResult typed = g.save();
    QVERIFY(typed.outcome.ok());
    QVERIFY(typed.notices.isEmpty());
    QCOMPARE(g.stored(typed.custNo, QStringLiteral("f_cust_PW")).toString(), QStringLiteral("7777"));
  }

  // The ID of a new customer is replaced by the number in the end, yet a typed one that belongs to
  // another customer is still refused.
  void typedIdIsCheckedFirst() {
    Fixture f;
    f.startNew({{C::f_cust_ID.name, QStringLiteral("kor01")}});
    const CustomerSaveResult r = f.save();
    QCOMPARE(r.outcome.result, SaveResult::Refused);
    QCOMPARE(r.outcome.message, kCustomerIdTakenText);
    QCOMPARE(r.focus, CustomerField::Id);
    // The record stays open after the refusal, so the user can correct the ID and save again.
    QCOMPARE(f.record.state(), RecordState::Insert);
  }

  // The password travels in the save input and not in the record: an edit that leaves it empty
  // must keep the stored '9999', and one that fills it must replace it.
  void passwordOnlyWhenTyped() {
    Fixture f;
    f.edit(20001);
    f.set(C::f_cust_nm, QStringLiteral("한국상사2"));
    QVERIFY(f.save().outcome.ok());
    QCOMPARE(f.stored(20001, QStringLiteral("f_cust_PW")).toString(), QStringLiteral("9999"));
    // The save above closed the edit, so the customer is read again before the next change.
    f.edit(20001);
    f.in.typedPassword = QStringLiteral("4321");
    QVERIFY(f.save().outcome.ok());
    QCOMPARE(f.stored(20001, QStringLiteral("f_cust_PW")).toString(), QStringLiteral("4321"));
  }

  void keysAndPhones() {
    Fixture f;
    f.edit(20001);
    // Eleven syllables are enough to give all nine keys a different text: key i starts after the
    // i-th syllable, so the first has ten syllables and the ninth the last two, "차카".
    f.set(C::f_cust_nm, QStringLiteral("가나다라마바사아자차카"));  // eleven syllables
    // Typed without dashes, stored as 02-1234-5678: the two-digit area code is recognised and the
    // last four digits are split off. The fax below shows the same for a number typed with blanks.
    f.set(C::f_cust_tel, QStringLiteral("0212345678"));
    f.set(C::f_cust_hp, QStringLiteral("010-3100-0101"));
    f.set(C::f_cust_fax, QStringLiteral("02 555 0101"));
    QVERIFY(f.save().outcome.ok());
    QStringList keys;
    for (int i = 1; i <= 9; ++i) keys << f.stored(20001, QStringLiteral("f_cust_nm_%1").arg(i)).toString();
    QCOMPARE(keys, (QStringList{"나다라마바사아자차카", "다라마바사아자차카", "라마바사아자차카", "마바사아자차카",
                                "바사아자차카", "사아자차카", "아자차카", "자차카", "차카"}));
    QCOMPARE(f.stored(20001, QStringLiteral("f_cust_tel")).toString(), QStringLiteral("02-1234-5678"));
    // The first key is the number without the area code and the second its last four digits; the
    // customer list searches phones by both.
    QCOMPARE(f.stored(20001, QStringLiteral("f_cust_tel_1")).toString(), QStringLiteral("12345678"));
    QCOMPARE(f.stored(20001, QStringLiteral("f_cust_tel_2")).toString(), QStringLiteral("5678"));
    QCOMPARE(f.stored(20001, QStringLiteral("f_cust_hp_2")).toString(), QStringLiteral("0101"));
    QCOMPARE(f.stored(20001, QStringLiteral("f_cust_fax")).toString(), QStringLiteral("02-555-0101"));
  }

  void smsFlags() {
    Fixture f;
    f.edit(20001);
    // Only these three flags are switched on. The comparisons below fix how they are stored as
    // two-character texts: "10" in f_SMS_B_YN, "00" in F_SMS_YN, and "01" in each of the other two
    // columns.
    f.in.smsPickup = true;
    f.in.smsArrival = true;
    f.in.docDispatch = true;
    QVERIFY(f.save().outcome.ok());
    QCOMPARE(f.stored(20001, QStringLiteral("f_SMS_B_YN")).toString(), QStringLiteral("10"));
    QCOMPARE(f.stored(20001, QStringLiteral("F_SMS_YN")).toString(), QStringLiteral("00"));
    QCOMPARE(f.stored(20001, QStringLiteral("f_e_cust_sms")).toString(), QStringLiteral("01"));
    QCOMPARE(f.stored(20001, QStringLiteral("f_MunseoSubal")).toString(), QStringLiteral("01"));
  }

  // Each row spoils one column of an otherwise filled-in customer and names the text and the field
  // that the refusal must give. The field is passed as an int, so the enum needs no metatype
  // declaration.
  void checks_data() {
    QTest::addColumn<int>("custNo");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");
    // Blanks count as empty, as they do for the name below.
    QTest::newRow("ID emptied") << 20001 << "f_cust_ID" << QVariant("  ") << kCustomerNoIdText
                                << int(CustomerField::Id);
    // "boss" is the ID of 20002 in the same company.
    QTest::newRow("ID of another") << 20001 << "f_cust_ID" << QVariant("boss") << kCustomerIdTakenText
                                   << int(CustomerField::Id);
    // A family number under 10 is refused together with a group code; the code is the "X" that
    // checks() sets for every row.
    QTest::newRow("family below 10 with a code")
        << 20001 << "f_group_cd" << QVariant(5) << kCustomerBadGroupText << int(CustomerField::GroupCode);
    QTest::newRow("no name") << 20001 << "f_cust_nm" << QVariant(" ") << kCustomerNoNameText
                             << int(CustomerField::Name);
    QTest::newRow("no base dong") << 20001 << "f_s_point_cd" << QVariant("") << kCustomerNoDongText
                                  << int(CustomerField::BaseDong);
    // No q_group row has family 99. The two family rows differ in their text, though both lead to
    // the group code field.
    QTest::newRow("unknown family") << 20001 << "f_group_cd" << QVariant(99) << kCustomerNoGroupText
                                    << int(CustomerField::GroupCode);
  }
  void checks() {
    QFETCH(int, custNo);
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(QString, message);
    QFETCH(int, focus);
    Fixture f;
    f.edit(custNo);
    // Every row starts from a group code and family 20, and its own value is set last, so a row
    // about the family overwrites the 20.
    f.set(C::f_group_code, QStringLiteral("X"));
    f.set(C::f_group_cd, 20);
    const TableDef &def = CustomerRecordTable();
    // The column is found by its name in the table definition, so the names in the data rows must
    // be spelt as they are there.
    f.set(def.columns[def.columnIndex(column)], value);
    const CustomerSaveResult r = f.save();
    QCOMPARE(r.outcome.result, SaveResult::Refused);
    QCOMPARE(r.outcome.message, message);
    QCOMPARE(int(r.focus), focus);
    QCOMPARE(f.record.state(), RecordState::Edit);
    // Nothing was written.
    QCOMPARE(f.stored(custNo, QStringLiteral("f_group_cd")).toInt(), 0);
    // The stored ID and family are still those of the fixture, so a refused save leaves no part of
    // the change behind.
    QCOMPARE(f.stored(custNo, QStringLiteral("f_cust_ID")).toString(), QStringLiteral("kor01"));
  }

  void groups() {
    // A family with a manager: saved, the manager known, level and number kept within the family.
    {
      Fixture f;
      f.edit(20003);
      // An unrelated change, so that there is something to save while the family stays as it is.
      f.set(C::f_cust_part, QStringLiteral("총무"));
      // The group has another customer as manager: the copy of its data is asked first (No here).
      CustomerSaveResult r = f.save();
      QVERIFY(r.askManagerCopy);
      // The question is not asked inside the save. The save stops and reports it, the caller notes
      // in the input that it was answered, and the same record is saved again. Only the answered
      // flag is set here, so nothing is copied.
      f.in.managerCopyAnswered = true;
      r = f.save();
      QVERIFY(r.outcome.ok());
      QCOMPARE(r.managerNo, 20002);
      QVERIFY(r.notices.isEmpty());
      // The family did not change, so the old level 1 remains.
      QCOMPARE(f.stored(20003, QStringLiteral("f_group_level")).toInt(), 1);
    }
    // Moved to another family whose root has no manager: the notice, saved at level 0 number 0.
    {
      Fixture f;
      f.edit(20003);
      // 20003 leaves family 20 for 30, so its old level 1 and number 1 no longer apply and both
      // must be 0 after the save.
      f.set(C::f_group_cd, 30);
      f.set(C::f_group_code, QStringLiteral("G30"));
      const CustomerSaveResult r = f.save();
      QVERIFY2(r.outcome.ok(), qPrintable(r.outcome.message));
      // A missing manager is only reported: the save goes through, and no question about copying
      // comes up.
      QCOMPARE(r.notices, QStringList{kCustomerNoManagerText});
      QCOMPARE(f.stored(20003, QStringLiteral("f_group_cd")).toInt(), 30);
      QCOMPARE(f.stored(20003, QStringLiteral("f_group_level")).toInt(), 0);
      QCOMPARE(f.stored(20003, QStringLiteral("f_groups_cd")).toInt(), 0);
      QCOMPARE(f.stored(20003, QStringLiteral("f_group_code")).toString(), QStringLiteral("G30"));
    }
    // A family whose groups are all below the root: no group at level 0, the record stays open.
    {
      Fixture f;
      f.edit(20003);
      // Moving to family 40 means a look-up at level 0, but its one group is at level 2. The
      // family exists, and the save still answers with the text for an unknown group.
      f.set(C::f_group_cd, 40);
      const CustomerSaveResult r = f.save();
      QCOMPARE(r.outcome.message, kCustomerNoGroupText);
      QCOMPARE(f.record.state(), RecordState::Edit);
    }
  }

  void changedElsewhere() {
    Fixture f;
    f.edit(20001);
    // The order matters: the other change has to come after edit() has read the row and before
    // save(), so that the record holds an outdated copy.
    f.tdb.exec(QStringLiteral("UPDATE q_customer SET f_cust_nm = '남의변경' WHERE f_cust_no = 20001"));
    f.set(C::f_cust_nm, QStringLiteral("내변경"));
    const CustomerSaveResult r = f.save();
    QCOMPARE(r.outcome.result, SaveResult::Changed);
    QCOMPARE(r.outcome.message, kCustomerChangedText);
    QCOMPARE(f.record.state(), RecordState::Edit);
    // The other user's name survives and the own text stays in the open record, so neither change
    // is lost.
    QCOMPARE(f.stored(20001, QStringLiteral("f_cust_nm")).toString(), QStringLiteral("남의변경"));
  }

  void numberRequestGivesUp() {
    Fixture f;
    // With the function renamed, the number request fails with an SQL error while the connection
    // still works. That is a failure with a text, unlike the outages in saveUnderOutage, which
    // come back without one.
    f.tdb.exec(QStringLiteral("ALTER FUNCTION svr_get_new_custno() RENAME TO svr_get_new_custno_gone"));
    f.startNew();
    const CustomerSaveResult r = f.save();
    QVERIFY(!r.outcome.ok());
    QCOMPARE(r.outcome.message, ErrorMessage(7, false));
    QCOMPARE(f.record.state(), RecordState::Insert);
    // The notice about the default password belongs to a customer that was saved, so a failed save
    // must not give it.
    QVERIFY(r.notices.isEmpty());
  }

  void surchargeRules_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dong");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<int>("rate");
    // The first rule applies: the name contains "치과" and the base dong does not begin with 09. The
    // next row keeps the name but moves the dong into the area, and the rate falls back to 0.
    QTest::newRow("contains, outside the area") << "서울대치과"
                                                << "02010001"
                                                << "00" << -20;
    QTest::newRow("contains, inside the area") << "서울대치과"
                                               << "09010001"
                                               << "00" << 0;
    QTest::newRow("begins, credit") << "현대상사"
                                    << "09010001"
                                    << "01" << -20;
    // Cash fails the payment condition of the second rule. The name does contain "상사", but the
    // rule for that text belongs to company 9001, so its -50 must not appear either.
    QTest::newRow("begins, cash") << "현대상사"
                                  << "09010001"
                                  << "00" << 0;
    // "현대" stands at the end of this name, which is not enough for a rule that asks for the
    // beginning.
    QTest::newRow("contains only at the start") << "상사현대"
                                                << "09010001"
                                                << "01" << 0;
  }
  void surchargeRules() {
    QFETCH(QString, name);
    QFETCH(QString, dong);
    QFETCH(QString, payment);
    QFETCH(int, rate);
    // An entry has five parts: company, text, kind of match, condition and rate. The company may
    // be the number alone, "7001", or joined with the sub-number, "7001100". The entry with two
    // parts and the one with the unknown match "sometimes" are dropped, which leaves three of the
    // five.
    const QVector<DriverSurchargeRule> rules = ParseDriverSurchargeRules(
        {QStringLiteral("7001|치과|contains|notArea=09|-20"), QStringLiteral("7001100|현대|begins|payment=01|-20"),
         QStringLiteral("9001|상사|contains|payment=00|-50"), QStringLiteral("broken|entry"),
         QStringLiteral("7001|x|sometimes|payment=01|-20")});
    QCOMPARE(rules.size(), 3);
    Fixture f;
    f.in.surchargeRules = rules;
    // 20001 belongs to 7001/100, so both rules for that company can apply to it.
    f.edit(20001);
    f.set(C::f_cust_nm, name);
    f.set(C::f_s_point_cd, dong);
    f.set(C::F_payment_cd, payment);
    QVERIFY(f.save().outcome.ok());
    QCOMPARE(f.stored(20001, QStringLiteral("f_DRV_add_rate")).toInt(), rate);
  }

  void newValuesAndClone() {
    Fixture f;
    f.edit(20003);
    // The clone is taken from the record as read and handed on through the context;
    // NewCustomerValues then merges it with the start values of a new customer.
    const QVariantMap clone = CloneValues(f.record);
    // Fixes how many fields a clone carries, so a field added to or dropped from the copy shows up
    // here.
    QCOMPARE(clone.size(), 15);
    NewCustomerContext ctx;
    ctx.comNo = QStringLiteral("7001");
    ctx.comsNo = QStringLiteral("100");
    ctx.twoWayRate = true;
    ctx.clone = clone;
    const QVariantMap v = NewCustomerValues(ctx);
    QCOMPARE(v.value(C::f_group_code.name).toString(), QStringLiteral("G20"));
    QCOMPARE(v.value(C::f_cust_nm.name).toString(), QStringLiteral("회원상사"));
    QCOMPARE(v.value(C::F_IIway_rate.name).toInt(), 70);
    QCOMPARE(v.value(C::F_jangbu_cd.name).toString(), QStringLiteral("03"));
    QCOMPARE(v.value(C::F_cust_grade.name).toString(), QStringLiteral("02"));
    // ID and password belong to one customer only, so a copy must not bring them along.
    QVERIFY(!v.contains(C::f_cust_PW.name));
    QVERIFY(!v.contains(C::f_cust_ID.name));
    ctx.twoWayRate = false;
    // Without the two-way rate the field is left out altogether and not set to 0.
    QVERIFY(!NewCustomerValues(ctx).contains(C::F_IIway_rate.name));
  }

  void deleteRefusals() {
    Fixture f;
    // Tells whether the checks could be read. An empty refusal means that the customer may be
    // deleted only when this is true.
    bool read = false;
    QCOMPARE(CustomerDeleteRefusal(f.db, "7001", "100", 20002, "G20", read), kCustomerManagerDeleteText);
    QVERIFY(read);
    // 20003 is in the same group as 20002 but does not manage it, so membership alone is no
    // obstacle.
    QCOMPARE(CustomerDeleteRefusal(f.db, "7001", "100", 20003, "G20", read), QString());
    QVERIFY(read);
    // Orders are looked for in two tables, q_process_hx here and q_process_h below, and one row in
    // either is enough to refuse.
    f.tdb.exec(QStringLiteral("INSERT INTO q_process_hx (f_no, f_cust_no) VALUES (990001, 20003)"));
    QCOMPARE(CustomerDeleteRefusal(f.db, "7001", "100", 20003, "G20", read), kCustomerOrdersDeleteText);
    f.tdb.exec(QStringLiteral("INSERT INTO q_process_h (f_no, f_cust_no) VALUES (990002, 20001)"));
    QCOMPARE(CustomerDeleteRefusal(f.db, "7001", "100", 20001, "", read), kCustomerOrdersDeleteText);
  }

  // The ID check, the group's manager and the delete's checks against each state: a database that
  // does not answer is never a taken ID, a missing group or a customer that may not be deleted.
  void checkAnswers_data() {
    QTest::addColumn<int>("check");
    QTest::addColumn<int>("state");
    const char *checks[] = {"ID", "group manager", "delete"};
    const std::pair<DbState, const char *> states[] = {
        {DbState::Free, "free"}, {DbState::Taken, "taken"}, {DbState::Silent, "silent"}, {DbState::Refused, "refused"}};
    // Crosses the three checks with the four states into twelve rows, named like "ID, free" or
    // "delete, silent".
    for (int c = 0; c < 3; ++c)
      for (const auto &[state, name] : states) QTest::addRow("%s, %s", checks[c], name) << c << int(state);
  }
  void checkAnswers() {
    QFETCH(int, check);
    QFETCH(int, state);
    Fixture f;
    // Free and Taken both run on a database that answers; they differ only in the values each
    // check asks about. Silent and Refused must give the third outcome, unread or failed.
    const bool answers = state == int(DbState::Free) || state == int(DbState::Taken);
    const bool taken = state == int(DbState::Taken);
    CheckBench b(f.tdb, DbState(state));
    switch (check) {
      case 0:
        QCOMPARE(IsCustIdTaken(b.db, taken ? "kor01" : "new01", "7001", "100", 0), !answers ? CheckAnswer::Unread
                                                                                   : taken  ? CheckAnswer::Yes
                                                                                            : CheckAnswer::No);
        break;
      case 1:
        // Family 20 has manager 20002 and family 30 has a group without a manager.
        QCOMPARE(LookupGroupManager(b.db, "7001", "100", taken ? 20 : 30, taken ? 1 : 0, 1).found,
                 !answers ? GroupManagerFound::Failed
                 : taken  ? GroupManagerFound::Manager
                          : GroupManagerFound::NoManager);
        break;
      case 2: {
        bool read = false;
        const QString refusal =
            CustomerDeleteRefusal(b.db, "7001", "100", taken ? 20002 : 20001, taken ? "G20" : "", read);
        QCOMPARE(read, answers);
        // An outage gives no refusal text, just like a customer that may be deleted, so callers
        // have to look at read first.
        QCOMPARE(refusal, taken ? kCustomerManagerDeleteText : QString());
        break;
      }
    }
    // The limit holds for all twelve rows: even on a silent database a check has to end within the
    // bench's single bound.
    QVERIFY2(b.took() < CheckBench::kOneBoundMs, qPrintable(QString::number(b.took())));
  }

  // A save whose check or number request cannot read stops as an outage at once, with no text and
  // nothing written (the ten number requests of a read bound each, 50 s on a silent database,
  // gone); only a number found held by a customer is asked for again, and a connection dropped
  // once is asked again.
  void saveUnderOutage_data() {
    QTest::addColumn<int>("custNo");  // the customer edited; 0: a new one
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("lost");  // the pattern of the read whose reply is lost ("": none)
    QTest::addColumn<bool>("gone");     // every connect refused after the lost reply
    QTest::addColumn<bool>("saved");
    const int answering = int(DbState::Free);
    // The text picks out the read whose reply is lost, so it has to match the SQL of the ID check;
    // if that statement is reworded, this pattern must follow.
    QTest::newRow("ID check, database gone") << 20001 << answering << "f_cust_id = " << true << false;
    // This row needs 20003, which belongs to a family, because 20001 has no group whose manager
    // could be looked up.
    QTest::newRow("group manager, database gone") << 20003 << answering << "g.f_mst_no FROM" << true << false;
    QTest::newRow("number, silent") << 0 << int(DbState::Silent) << "" << false << false;
    QTest::newRow("number, refused") << 0 << int(DbState::Refused) << "" << false << false;
    QTest::newRow("number, database gone") << 0 << answering << "svr_get_new_custno" << true << false;
    QTest::newRow("number, connection dropped once") << 0 << answering << "svr_get_new_custno" << false << true;
    QTest::newRow("number held by a customer") << 0 << answering << "" << false << true;
  }
  void saveUnderOutage() {
    QFETCH(int, custNo);
    QFETCH(int, state);
    QFETCH(QString, lost);
    QFETCH(bool, gone);
    QFETCH(bool, saved);
    Fixture f;
    // The trigger is installed for this row alone, recognised by its name; a renamed row has to be
    // renamed here too.
    const bool held = QByteArray(QTest::currentDataTag()) == "number held by a customer";
    // The trigger runs after the number counter is updated. Its sequence lets it act on the first
    // number only, so the second one is free. If the counter gives out n, the other customer takes
    // n and the new one is saved as n + 1, which is why the check below expects r.custNo - 1.
    if (held) {
      // Another customer is registered under the number just handed out, before the save looks.
      QVERIFY(f.tdb.exec(QStringLiteral(
          "CREATE SEQUENCE held_once; "
          "CREATE FUNCTION hold_number() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
          "IF NEW.f_kind = 'CUST' AND nextval('held_once') = 1 THEN "
          "INSERT INTO q_customer (f_com_no, f_coms_no, f_cust_no, f_cust_nm) "
          "VALUES ('7001', '100', NEW.f_last_no, '먼저온고객'); END IF; RETURN NULL; END $$; "
          "CREATE TRIGGER hold_number AFTER UPDATE ON q_number_counter FOR EACH ROW EXECUTE FUNCTION hold_number()")));
    }
    if (custNo > 0) {
      f.edit(custNo);
      f.set(C::f_cust_part, QStringLiteral("총무"));
      // 20003's group has another customer as manager; without this the save would stop at the
      // question about copying and not at the outage.
      f.in.managerCopyAnswered = true;
    } else {
      f.startNew();
    }
    // Counted before the outage begins, as the figure that a failed save must leave unchanged.
    const int customers = f.tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_customer")).toInt();
    CheckBench b(f.tdb, DbState(state));
    // Drops the reply to the first matching read. With gone set, the next 100 connects are
    // refused, so asking again cannot help; with 0 the next connect works and the save can finish.
    if (!lost.isEmpty()) b.proxy.dropReply(lost, 1, gone ? 100 : 0);
    // Called directly and not through f.save(), because the save has to use the bench's connection
    // while the record was read over the fixture's.
    const CustomerSaveResult r = SaveCustomerRecord(b.db, f.record, f.in);
    // Taken right after the save, so that the counting queries below do not add to the measured
    // time.
    const qint64 took = b.took();
    b.proxy.setSilent(false);
    const int added =
        f.tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_customer WHERE f_cust_nm = '새고객'")).toInt();
    if (saved) {
      QVERIFY2(r.outcome.ok(), qPrintable(r.outcome.message));
      QVERIFY(!r.unreachable);
      QCOMPARE(added, 1);
      if (held)
        QCOMPARE(
            f.tdb.scalar(QStringLiteral("SELECT f_cust_no FROM q_customer WHERE f_cust_nm = '먼저온고객'")).toInt(),
            r.custNo - 1);
      return;
    }
    QVERIFY(r.unreachable);
    QCOMPARE(r.outcome.result, SaveResult::Unreachable);
    QCOMPARE(r.outcome.message, QString());
    QCOMPARE(r.focus, CustomerField::None);
    // The record stays open with its input, so the same save can be tried again once the database
    // answers.
    QCOMPARE(f.record.state(), custNo > 0 ? RecordState::Edit : RecordState::Insert);
    QCOMPARE(f.tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_customer")).toInt(), customers);
    // The fixture sets no department for these customers, so an empty value means that the edit
    // did not reach the table.
    if (custNo > 0) QCOMPARE(f.stored(custNo, QStringLiteral("f_cust_part")).toString(), QString());
    QVERIFY2(took < CheckBench::kOneBoundMs, qPrintable(QString::number(took)));
  }

  void deleteTakesPhonesAndReleasesContacts() {
    Fixture f;
    // A phone registered for 20001 in a table of its own; deleting the customer has to remove this
    // row as well.
    f.tdb.exec(
        QStringLiteral("INSERT INTO q_tel_h (f_GRP_NO, f_com_no, f_coms_no, f_tel, f_cust_no, f_tel_1, f_tel_2)"
                       " VALUES (7, '7001', '100', '02-777-8888', 20001, '7778888', '8888')"));
    // 20003 now refers to 20001. The delete must set this reference back to 0 and keep 20003
    // itself.
    f.tdb.exec(QStringLiteral("UPDATE q_customer SET f_c_cust_no = 20001 WHERE f_cust_no = 20003"));
    QVERIFY(DeleteCustomer(f.db, 20001));
    QCOMPARE(f.tdb.scalar(QStringLiteral("SELECT count(*) FROM q_customer WHERE f_cust_no = 20001")).toInt(), 0);
    QCOMPARE(f.tdb.scalar(QStringLiteral("SELECT count(*) FROM q_tel_h WHERE f_tel = '02-777-8888'")).toInt(), 0);
    QCOMPARE(f.stored(20003, QStringLiteral("f_c_cust_no")).toInt(), 0);
    // Gone already: nothing deleted, reported.
    QVERIFY(!DeleteCustomer(f.db, 20001));
  }
};

// As the test class is defined in this source, its moc output is included at the end, after the
// class.
DRAV2_TEST_GUILESS_MAIN(TstCustomerRecord)
#include "tst_customer_record.moc"
