// The customer card's rules against the seeded test database: 한국전자 10001 is the master of group
// G001 (base dong 09010001 역삼동), 강남치과의원 10003 has no group.
#include "core/app_context.h"
#include "core/db/connection.h"
#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/db/sql_trace.h"
#include "core/settings.h"
#include "orderpanels/logic/customer_card.h"
#include "support/fault_proxy.h"
#include "support/server_faults.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Shared starting point for new cards. defaultPassword is pw42, the same text the tests hand to
// SaveCustomer, and today is the date copyKeepsAllButNumberPhonesUserIdAndPassword expects in
// f_in_date.
CardContext context() {
  CardContext c;
  c.grpNo = 1;
  c.comNo = QStringLiteral("1001");
  c.comsNo = QStringLiteral("100");
  c.today = QStringLiteral("2026-12-14");
  c.defaultPassword = QStringLiteral("pw42");
  return c;
}

// A new card ready to save.
OrderRecord readyCard(DbConnection &db, const QString &name) {
  // The card is built over the direct connection it is given, so a test that saves through the
  // fault proxy meets its fault in SaveCustomer and not while filling in the card.
  OrderRecord card = NewCustomerCard(db, context(), nullptr);
  card.setValue(QStringLiteral("f_cust_nm"), name);
  card.setValue(QStringLiteral("f_cust_tel"), QStringLiteral("02-555-7000"));
  card.setValue(QStringLiteral("f_s_point"), QStringLiteral("역삼동"));
  card.setValue(QStringLiteral("f_s_point_cd"), QStringLiteral("09010001"));
  // Runs after the fields are set, because it prepares the card from the values it holds at that
  // moment. Set any further field above this line.
  PrepareCustomerForSave(card, SmsTicksOf(card));
  return card;
}

// The last customer number handed out or taken (the counter starts from the highest number).
int lastCustNo(TestDatabase &tdb) {
  // GREATEST skips a NULL in PostgreSQL, so an empty counter still gives the highest customer
  // number. The customer that the hold_number trigger plants is left out by name, so it does not
  // count as a number taken by the save under test.
  return tdb
      .scalar(QStringLiteral("SELECT GREATEST((SELECT MAX(f_last_no) FROM q_number_counter WHERE f_kind = 'CUST'),"
                             " (SELECT MAX(f_cust_no) FROM q_customer WHERE f_cust_nm <> '먼저온고객'))"))
      .toInt();
}

}  // namespace

// Each private slot is a test, and a slot ending in _data supplies the rows for the one it is
// named after. Every test opens its own TestDatabase, so customers saved or changed in one are not
// there for the next.
class TestCustomerCard : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init before each test function and again before each data row, so
  // application-wide settings changed by one run do not reach the next.
  void init() { App().reset(); }

  // The setting is one string of company:password pairs separated by commas. The blank after the
  // comma belongs to the test: the second pair must still be found under "2001", not " 2001".
  void defaultPasswordIsAPerCompanySetting() {
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("drav2.conf")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Customers]\nDefaultCustomerPassword=\"1001:ab12, 2001:zz99\"\n");
    // Closing writes the buffered text to disk; Settings opens the file by name and would
    // otherwise find it empty.
    f.close();
    const QHash<QString, QString> pw = LoadDefaultCustomerPasswords(Settings(f.fileName()));
    QCOMPARE(pw.value(QStringLiteral("1001")), QStringLiteral("ab12"));
    QCOMPARE(pw.value(QStringLiteral("2001")), QStringLiteral("zz99"));
    // A company that is not listed gets no entry at all, rather than another company's password.
    QVERIFY(!pw.contains(QStringLiteral("3001")));
  }

  void newCustomerGetsNumberIdAndPassword() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The password travels as a bound value: the SQL monitor never shows it.
    struct Recorder : SqlTraceSink {
      // Collects the traced lines in memory, so the test can search them as one text after the
      // save.
      QStringList lines;
      void AppendTraceLines(const QStringList &l) override { lines << l; }
    } trace;
    App().SqlMonitorOn = true;
    SqlTraceSink *previous = SetSqlTraceSink(&trace);
    CardContext ctx = context();
    ctx.callerNo = QStringLiteral("010-7777-1234");
    // The null third argument asks for a blank card; passing a card instead makes a copy of it, as
    // the copy test does.
    OrderRecord card = NewCustomerCard(tdb.db(), ctx, nullptr);
    QCOMPARE(card.str(QStringLiteral("f_cust_hp")), ctx.callerNo);
    // A fixed start value for a customer without orders. A copied card gets it too, in place of
    // the date of the card it was copied from.
    QCOMPARE(card.str(QStringLiteral("f_last_ord_date")), QStringLiteral("2008-01-01"));
    card.setValue(QStringLiteral("f_cust_nm"), QStringLiteral("새고객상사"));
    card.setValue(QStringLiteral("f_s_point"), QStringLiteral("역삼동"));
    card.setValue(QStringLiteral("f_s_point_cd"), QStringLiteral("09010001"));
    // An empty message means the card passed. The check runs while the card still has number 0 and
    // no user ID, so neither may count as an error.
    QVERIFY(CheckCustomerCard(tdb.db(), card).message.isEmpty());
    PrepareCustomerForSave(card, SmsTicksOf(card));
    const CustomerSaveOutcome out = SaveCustomer(tdb.db(), card, ctx.defaultPassword);
    QVERIFY(out.saved);
    QVERIFY(out.numberDrawn);
    QVERIFY(out.custNo >= 10000);
    QCOMPARE(out.tries, 1);
    // Recording ends before the row is read back, so the two searches below cover the card's
    // creation, check and save only. The first proves that the INSERT was traced; without it the
    // password search would also pass on an empty trace.
    SetSqlTraceSink(previous);
    App().SqlMonitorOn = false;
    QVERIFY(trace.lines.join(QLatin1Char(' ')).contains(QStringLiteral("INSERT INTO q_customer")));
    QVERIFY(!trace.lines.join(QLatin1Char(' ')).contains(QStringLiteral("pw42")));
    DbQuery q(tdb.db(), QStringLiteral("check"));
    QVERIFY(q.exec(QStringLiteral("SELECT * FROM q_customer WHERE f_cust_no = ?"), {out.custNo}) && q.next());
    // No user ID was entered, so the customer number serves as one.
    QCOMPARE(q.str(QStringLiteral("f_cust_id")), QString::number(out.custNo));
    QCOMPARE(q.str(QStringLiteral("f_cust_pw")), QStringLiteral("pw42"));
    QCOMPARE(q.str(QStringLiteral("f_pic_pos")), QStringLiteral("역삼동"));
    // The search columns hold shortened forms: 010-7777-1234 is kept as its last eight digits,
    // 77771234, and the five-character name 새고객상사 as its last four characters.
    QCOMPARE(q.str(QStringLiteral("f_cust_hp_1")), QStringLiteral("77771234"));
    QCOMPARE(q.str(QStringLiteral("f_cust_nm_1")), QStringLiteral("고객상사"));
    QCOMPARE(q.str(QStringLiteral("f_com_no")), QStringLiteral("1001"));
    // A second new customer draws the next number.
    OrderRecord second = NewCustomerCard(tdb.db(), context(), nullptr);
    second.setValue(QStringLiteral("f_cust_nm"), QStringLiteral("둘째"));
    // Only a higher number is required here. newCustomerUnderFaults checks the exact step of the
    // counter.
    QVERIFY(SaveCustomer(tdb.db(), second, QStringLiteral("pw42")).custNo > out.custNo);
  }

  void copyKeepsAllButNumberPhonesUserIdAndPassword() {
    TestDatabase tdb;
    bool ok = false;
    const OrderRecord shown = LoadCustomerCard(tdb.db(), 10001, &ok);
    QVERIFY(ok);
    const OrderRecord copy = NewCustomerCard(tdb.db(), context(), &shown);
    // Number 0 marks a card as new: SaveCustomer draws a number for it, whereas a card that
    // carries 10003 is updated under that number.
    QCOMPARE(copy.toInt(QStringLiteral("f_cust_no")), 0);
    // The list includes some of the columns ending in _1 and _2, which hold forms of the phones
    // and names. Left filled, they would still carry the source customer's details in the copy.
    for (const char *c : {"f_cust_tel", "f_cust_hp", "f_cust_name", "f_cust_xtel", "f_cust_ID", "f_cust_PW",
                          "f_cust_tel_1", "f_cust_hp_2", "f_cust_name_1"})
      QVERIFY2(copy.str(QLatin1String(c)).isEmpty(), c);
    for (const char *c : {"f_cust_nm", "f_cust_part", "f_address", "f_s_point_cd", "f_group_code", "F_payment_cd"})
      QCOMPARE(copy.str(QLatin1String(c)), shown.str(QLatin1String(c)));
    QCOMPARE(copy.str(QStringLiteral("f_in_date")), QStringLiteral("2026-12-14"));
    QCOMPARE(copy.str(QStringLiteral("f_last_ord_date")), QStringLiteral("2008-01-01"));
  }

  void checks_data() {
    QTest::addColumn<int>("custNo");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("ID of another customer") << 10003 << "10001"
                                            << "강남치과의원" << kIdTakenText;
    // A customer's own ID is in the table as well, so the search for duplicates has to leave out
    // the card's own row.
    QTest::newRow("own ID") << 10003 << "10003"
                            << "강남치과의원" << QString();
    QTest::newRow("blank ID") << 10003 << ""
                              << "강남치과의원" << QString();
    // A name of one blank counts as no name. The ID is left blank so that the name is the only
    // thing to complain about.
    QTest::newRow("no name") << 10003 << ""
                             << " "
                             << "회사명(고객명)을 입력하세요.";
  }
  void checks() {
    QFETCH(int, custNo);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, message);
    TestDatabase tdb;
    OrderRecord card = LoadCustomerCard(tdb.db(), custNo);
    card.setValue(QStringLiteral("f_cust_ID"), id);
    card.setValue(QStringLiteral("f_cust_nm"), name);
    QCOMPARE(CheckCustomerCard(tdb.db(), card).message, message);
    card.setValue(QStringLiteral("f_cust_nm"), QStringLiteral("x"));
    card.setValue(QStringLiteral("f_s_point_cd"), QString());
    // Second step, for the rows that passed: with a valid name and the base dong cleared, the
    // missing dong is the only error left. The other rows are skipped because the taken ID would
    // still be wrong.
    if (message.isEmpty()) QCOMPARE(CheckCustomerCard(tdb.db(), card).message, QStringLiteral("기준동을 입력하세요."));
  }

  // One rate field holds either a percentage or an amount, told apart by size: 299 is still a
  // percentage, 300 is already won.
  void rateUnits() {
    QCOMPARE(RateUnit(299), QStringLiteral("%"));
    QCOMPARE(RateUnit(300), QStringLiteral("원"));
    QCOMPARE(RateUnit(0), QStringLiteral("%"));
  }

  void groupMaster_data() {
    QTest::addColumn<QString>("dong");
    QTest::addColumn<int>("fields");
    // The master's own base dong is 09010001. With the same dong 26 fields are offered; with
    // another one 23, because three of them, f_address among them, fit only a customer in the
    // master's dong.
    QTest::newRow("master's base dong") << "09010001" << 26;
    QTest::newRow("another base dong") << "09020001" << 23;
  }
  void groupMaster() {
    QFETCH(QString, dong);
    QFETCH(int, fields);
    TestDatabase tdb;
    // Gives the master known values in some of the fields to be copied, so that a copy can be told
    // from what 10003 already had.
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_customer SET f_spec = '24시간', f_addr_ext = '정문', F_dc_rate = 7,"
                                " F_upjong = '전자' WHERE f_cust_no = 10001")));
    OrderRecord card = LoadCustomerCard(tdb.db(), 10003);
    // The group code is set on the card only and not stored, so the offer has to follow the card
    // as edited, not the customer's row.
    card.setValue(QStringLiteral("f_group_code"), QStringLiteral("G001"));
    card.setValue(QStringLiteral("f_s_point_cd"), dong);
    const GroupMasterOffer offer = ReadGroupMaster(tdb.db(), card);
    QVERIFY(offer.offer);
    QCOMPARE(MasterFields(offer.sameDong).size(), fields);
    QVERIFY(offer.closingLine.contains(QString::number(fields)));
    // The copy is made on a second record; card keeps the values from before, which the loop needs
    // for the columns that must stay unchanged.
    OrderRecord yes = card;
    CopyMasterFields(yes, offer.master, offer.sameDong);
    for (const QString &c : yes.columns()) {
      // Every column is checked in both directions: a listed one must equal the master's, any
      // other must be untouched. Case is ignored because column names are spelled both f_ and F_.
      const bool listed = MasterFields(offer.sameDong).contains(c, Qt::CaseInsensitive);
      QCOMPARE(yes.value(c), listed ? offer.master.value(c) : card.value(c));
    }
    QCOMPARE(yes.str(QStringLiteral("f_address")),
             fields == 26 ? offer.master.str(QStringLiteral("f_address")) : card.str(QStringLiteral("f_address")));
    // The rate is expected in both rows, so it does not depend on the dong.
    QCOMPARE(yes.toInt(QStringLiteral("F_dc_rate")), 7);
  }

  void noOfferForTheMasterOrAnUngroupedCard() {
    TestDatabase tdb;
    // 10001 is the master itself, so an offer would copy the card onto itself.
    QVERIFY(!ReadGroupMaster(tdb.db(), LoadCustomerCard(tdb.db(), 10001)).offer);
    QVERIFY(!ReadGroupMaster(tdb.db(), LoadCustomerCard(tdb.db(), 10003)).offer);
  }

  void refusedSaveEndsAtOnceAndKeepsNoNumber() {
    TestDatabase tdb;
    OrderRecord card = NewCustomerCard(tdb.db(), context(), nullptr);
    card.setValue(QStringLiteral("f_cust_nm"), QString(60, QLatin1Char('x')));  // longer than the column
    const CustomerSaveOutcome out = SaveCustomer(tdb.db(), card, QStringLiteral("pw42"));
    QVERIFY(!out.saved);
    // The database answered with a refusal, so another try would meet the same answer. Repeating
    // is for replies that were lost.
    QCOMPARE(out.tries, 1);
    // A refused save puts the card back to number 0, so the next one starts as a new customer.
    // After an unknown outcome the card keeps its number instead, because a row may already exist
    // under it.
    QCOMPARE(card.toInt(QStringLiteral("f_cust_no")), 0);
  }

  // "저장" of a new customer under each fault: the customer stored once under the number drawn
  // before the first try, or not at all, and the outcome told as it is. Numbers are drawn again
  // only for a number another customer holds; a silent database ends the save at once.
  void newCustomerUnderFaults_data() {
    // A WriteFault; -1: the number drawn is already another's; -2: every INSERT slower than the
    // read bound.
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("stored");  // customers of that name afterwards
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("drawn");  // numbers drawn from the counter
    const int applied = int(WriteOutcome::Applied), unreachable = int(WriteOutcome::Unreachable);
    QTest::newRow("no fault") << int(WriteFault::None) << 1 << applied << 1;
    QTest::newRow("insert reply lost") << int(WriteFault::StatementReplyLost) << 1 << applied << 1;
    QTest::newRow("commit reply lost") << int(WriteFault::CommitReplyLost) << 1 << applied << 1;
    // The row is in the table, yet the outcome is Unreachable: the COMMIT took effect, but neither
    // its reply nor a read-back got through.
    QTest::newRow("commit reply lost, no reconnect")
        << int(WriteFault::CommitReplyLostNoReconnect) << 1 << unreachable << 1;
    QTest::newRow("first release lost") << int(WriteFault::FirstReleaseLost) << 1 << applied << 1;
    QTest::newRow("second release lost") << int(WriteFault::SecondReleaseLost) << 1 << applied << 1;
    QTest::newRow("killed backend") << int(WriteFault::KilledBackend) << 1 << applied << 1;
    QTest::newRow("slow insert") << int(WriteFault::SlowStatement) << 1 << applied << 1;
    // One number is drawn although nothing is stored: only the INSERT into q_customer is slowed,
    // and the counter answers normally.
    QTest::newRow("every insert slow") << -2 << 0 << unreachable << 1;
    QTest::newRow("slow commit") << int(WriteFault::SlowCommit) << 1 << applied << 1;
    // No number is drawn, since the silence already stops the request to the counter.
    QTest::newRow("silent server") << int(WriteFault::Silent) << 0 << unreachable << 0;
    QTest::newRow("number held by another customer") << -1 << 1 << applied << 2;
  }
  void newCustomerUnderFaults() {
    QFETCH(int, fault);
    QFETCH(int, stored);
    QFETCH(int, outcome);
    QFETCH(int, drawn);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The two negative codes are not WriteFault values and must not be cast. -2 uses the time-outs
    // of a slow statement; -1 runs as no fault, its trouble coming from the trigger below.
    const WriteFault f = fault == -2 ? WriteFault::SlowStatement : fault < 0 ? WriteFault::None : WriteFault(fault);
    FaultTimeouts timeouts(f);
    FaultProxy proxy(TestServer());
    // Only this connection passes through the proxy. Setup and checks use tdb directly and see the
    // true state of the tables whatever the proxy does.
    DbConnection c(QStringLiteral("through proxy"));
    c.configure(0, proxy.target(tdb.target()));
    OrderRecord card = readyCard(tdb.db(), QStringLiteral("새고객상사"));
    // Read before anything is armed, so the later difference counts just the numbers this save
    // draws.
    const int before = lastCustNo(tdb);
    // The trigger fires when the counter moves and plants a customer under that very number. The
    // sequence makes it act once: its first value is 1, and a sequence does not go back on a
    // rollback, so the second number drawn stays free.
    if (fault == -1) {
      // Another customer is registered under the number just drawn, before the card's INSERT.
      QVERIFY(tdb.exec(QStringLiteral(
          "CREATE SEQUENCE held_once; "
          "CREATE FUNCTION hold_number() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
          "IF NEW.f_kind = 'CUST' AND nextval('held_once') = 1 THEN "
          "INSERT INTO q_customer (f_com_no, f_coms_no, f_cust_no, f_cust_nm) "
          "VALUES ('2001', '100', NEW.f_last_no, '먼저온고객'); END IF; RETURN NULL; END $$; "
          "CREATE TRIGGER hold_number AFTER UPDATE ON q_number_counter FOR EACH ROW EXECUTE FUNCTION hold_number()")));
    }
    if (fault == -2)
      QVERIFY(SlowStatement(tdb, QStringLiteral("q_customer"), QStringLiteral("INSERT"), 3, 0));
    else
      QVERIFY(ArmWriteFault(f, proxy, tdb, QStringLiteral("INSERT INTO q_customer"), QStringLiteral("q_customer"),
                            QStringLiteral("INSERT"), QStringLiteral("q_customer")));
    QElapsedTimer t;
    t.start();
    const CustomerSaveOutcome out = SaveCustomer(c, card, QStringLiteral("pw42"), true);
    const qint64 took = t.elapsed();
    proxy.setSilent(false);
    const auto count = [&tdb](const QString &name) {
      return tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_customer WHERE f_cust_nm = ?"), {name}).toInt();
    };
    QCOMPARE(int(out.outcome), outcome);
    // saved is true for Applied alone, so an unknown outcome counts as not saved even when the row
    // exists.
    QCOMPARE(out.saved, outcome == int(WriteOutcome::Applied));
    // Counted by name, not number, so a second copy stored under another number would show up.
    QCOMPARE(count(QStringLiteral("새고객상사")), stored);
    QCOMPARE(lastCustNo(tdb) - before, drawn);
    if (out.saved) {
      // The card ends up under the last number drawn: before + 1 as a rule, before + 2 when the
      // first one was held.
      QCOMPARE(out.custNo, before + drawn);
      QCOMPARE(
          tdb.scalar(QStringLiteral("SELECT f_cust_id FROM q_customer WHERE f_cust_no = ?"), {out.custNo}).toString(),
          QString::number(out.custNo));
    }
    // The planted customer must survive. The save can write over a row it finds under its own
    // number, but not one that belongs to somebody else.
    if (fault == -1) QCOMPARE(count(QStringLiteral("먼저온고객")), 1);
    // A value of 2 shows that the INSERT ran twice, once in the killed backend and once in the
    // attempt that stored the row. The killed attempt's row was rolled back, but its step of the
    // sequence was not.
    if (f == WriteFault::KilledBackend)
      QCOMPARE(tdb.scalar(QStringLiteral("SELECT last_value FROM kill_once_q_customer")).toInt(), 2);
    // Before: 55 s of tries against a silent server. Now the first number's time-out ends it.
    if (f == WriteFault::Silent) {
      // One read bound of 2,000 ms plus 1,500 ms of slack, 3,500 ms in all.
      QVERIFY2(took < 2000 + 1500, qPrintable(QString::number(took)));
      QCOMPARE(out.tries, 1);
    }
    if (fault == -2) {
      // Before: ten customers stored and the save reported failed. Now nothing is stored (each
      // attempt's transaction dies with its connection), two read bounds end the save, and the
      // card keeps its number.
      QVERIFY2(took < 2 * 2000 + 1500, qPrintable(QString::number(took)));
      // The limit above allows for two read bounds, yet tries stays 1, so it does not count how
      // often the INSERT was sent.
      QCOMPARE(out.tries, 1);
      QCOMPARE(card.toInt(QStringLiteral("f_cust_no")), before + 1);
    }
    if (f == WriteFault::CommitReplyLostNoReconnect) {
      // Unknown: the card keeps its number, and the operator's next save, with a changed phone,
      // finds its row and writes it over: still one customer.
      QCOMPARE(card.toInt(QStringLiteral("f_cust_no")), before + 1);
      card.setValue(QStringLiteral("f_cust_tel"), QStringLiteral("02-555-7001"));
      const CustomerSaveOutcome again = SaveCustomer(c, card, QStringLiteral("pw42"), true);
      QVERIFY(again.saved);
      // Still reported as a new customer although this call draws nothing: the number came from
      // the first save, and the counter check below shows it has not moved.
      QVERIFY(again.numberDrawn);
      QCOMPARE(again.custNo, before + 1);
      QCOMPARE(count(QStringLiteral("새고객상사")), 1);
      QCOMPARE(lastCustNo(tdb), before + 1);
      // The new phone proves that the row was written over, not merely found and reported as
      // saved.
      QCOMPARE(
          tdb.scalar(QStringLiteral("SELECT f_cust_tel FROM q_customer WHERE f_cust_no = ?"), {before + 1}).toString(),
          QStringLiteral("02-555-7001"));
    }
  }

  // "저장" of an existing customer under the faults an update meets: written once (running it
  // again does no harm) or not at all, told as it is.
  void customerUpdateUnderFaults_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("outcome");
    const int applied = int(WriteOutcome::Applied), unreachable = int(WriteOutcome::Unreachable);
    // There is no column for numbers drawn here, because an update must not touch the counter; the
    // test checks that for every row.
    QTest::newRow("no fault") << int(WriteFault::None) << true << applied;
    QTest::newRow("update reply lost") << int(WriteFault::StatementReplyLost) << true << applied;
    QTest::newRow("commit reply lost") << int(WriteFault::CommitReplyLost) << true << applied;
    QTest::newRow("killed backend") << int(WriteFault::KilledBackend) << true << applied;
    QTest::newRow("slow update") << int(WriteFault::SlowStatement) << true << applied;
    QTest::newRow("silent server") << int(WriteFault::Silent) << false << unreachable;
  }
  void customerUpdateUnderFaults() {
    QFETCH(int, fault);
    QFETCH(bool, stored);
    QFETCH(int, outcome);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    const WriteFault f = WriteFault(fault);
    FaultTimeouts timeouts(f);
    FaultProxy proxy(TestServer());
    DbConnection c(QStringLiteral("through proxy"));
    c.configure(0, proxy.target(tdb.target()));
    OrderRecord card = LoadCustomerCard(tdb.db(), 10003);
    // The new department is the mark looked for afterwards: it is in the table only if the update
    // took effect.
    card.setValue(QStringLiteral("f_cust_part"), QStringLiteral("접수실"));
    PrepareCustomerForSave(card, SmsTicksOf(card));
    const int before = lastCustNo(tdb);
    QVERIFY(ArmWriteFault(f, proxy, tdb, QStringLiteral("UPDATE q_customer"), QStringLiteral("q_customer"),
                          QStringLiteral("UPDATE"), QStringLiteral("q_customer")));
    QElapsedTimer t;
    t.start();
    const CustomerSaveOutcome out = SaveCustomer(c, card, QStringLiteral("pw42"));
    const qint64 took = t.elapsed();
    proxy.setSilent(false);
    QCOMPARE(int(out.outcome), outcome);
    // In these rows saved and stored agree. None of them leaves a COMMIT both carried out and
    // unknown, unlike the new customer's row without a reconnect.
    QCOMPARE(out.saved, stored);
    QVERIFY(!out.numberDrawn);
    QCOMPARE(lastCustNo(tdb), before);
    QCOMPARE(card.toInt(QStringLiteral("f_cust_no")), 10003);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_cust_part FROM q_customer WHERE f_cust_no = 10003")).toString() ==
                 QStringLiteral("접수실"),
             stored);
    // The limit works out at 2 × 3 × 1,000 + 1,500 = 7,500 ms.
    if (f == WriteFault::Silent) QVERIFY2(took < 2 * (2 + 1) * 1000 + 1500, qPrintable(QString::number(took)));
  }

  void extraPhones() {
    TestDatabase tdb;
    const OrderRecord card = LoadCustomerCard(tdb.db(), 10003);
    // Six digits with a blank on each side are still too short.
    QCOMPARE(AddExtraPhone(tdb.db(), card, QStringLiteral(" 123456 ")), ExtraPhoneResult::TooShort);
    QString stored;
    // The number is typed as bare digits and stored with hyphens, 0215447777 becoming
    // 02-1544-7777. The stored form comes back through the last argument, and the list and the
    // deletion below go by it.
    QCOMPARE(AddExtraPhone(tdb.db(), card, QStringLiteral("0215447777"), &stored), ExtraPhoneResult::Stored);
    QCOMPARE(stored, QStringLiteral("02-1544-7777"));
    QStringList phones;
    QVERIFY(LoadExtraPhones(tdb.db(), 10003, phones));
    QVERIFY(phones.contains(stored));
    // f_tel_1 holds the last eight digits without hyphens, as f_cust_hp_1 does for the customer's
    // own mobile number.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_tel_1 FROM q_tel_h WHERE f_tel = ?"), {stored}).toString(),
             QStringLiteral("15447777"));
    QVERIFY(DeleteExtraPhone(tdb.db(), 10003, stored));
    QVERIFY(LoadExtraPhones(tdb.db(), 10003, phones));
    QVERIFY(!phones.contains(stored));
  }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated moc code has to be included
// below it.
DRAV2_TEST_GUILESS_MAIN(TestCustomerCard)
#include "tst_customer_card.moc"
