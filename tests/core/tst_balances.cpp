// Company balances and limits, the work-group master's account and customer-group masters against
// the seeded test database (work group 1 with master 1001/100, members 2001/100, 3001/100, 3002/100).
#include "core/app_context.h"
#include "core/company/balances.h"
#include "core/company/company_env.h"
#include "core/company/share_agreement.h"
#include "core/db/outage.h"
#include "core/db/profiles.h"
#include "core/db/query.h"
#include "support/fault_proxy.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Exercises the reading of company balances, limits, group masters and pay limits, and the copy of
// the balance kept in App().ComInfoList. Each test resets App, builds a TestDatabase, connects
// with index 0 and compares the returned value, the output arguments and, where it matters, the
// list entry. The remaining tests cut the connection through a proxy or a closed port, to show
// which values stand for an error and which for a missing row. Outputs are preset to odd values
// throughout, so one that was never written is noticed.
TCom_Info entry(const QString &com, const QString &coms, qint64 balance) {
  TCom_Info e;
  e.f_com_no = com;
  e.f_coms_no = coms;
  e.ComKey = MakeComKey(com, coms);
  e.Balance = Currency::fromWon(balance);
  return e;
}

// The company sits at index 2 of ComInfoList; the "--전체--" entry at 1 holds the same codes.
void listWith(const QString &com, const QString &coms) {
  // The three balances 1, 2 and 3 differ so that a check can tell which entry was written. Index 1
  // carries the same codes as index 2 and must still be passed over.
  App().ComInfoList = {entry(QStringLiteral("0000"), QStringLiteral("000"), 1), entry(com, coms, 2),
                       entry(com, coms, 3)};
}

}  // namespace

class TstBalances : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this before every test function and every data row. App is shared by all of
  // them, so a list left by one row would otherwise leak into the next.
  void init() { App().reset(); }

  void companyBalance_data() {
    QTest::addColumn<QString>("com");
    QTest::addColumn<QString>("coms");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<qint64>("balance");     // GetCompanyBalance and CheckCompanyBalance
    QTest::addColumn<bool>("passes");        // CheckCompanyBalance
    QTest::addColumn<qint64>("shareLimit");  // CheckCompanyBalance
    QTest::addColumn<qint64>("amount");      // GetCompanyBalanceAndLimit
    QTest::addColumn<int>("limit");          // GetCompanyBalanceAndLimit

    // 90000 is below the limit of 100000, so the check fails, yet the balance is still reported.
    QTest::newRow("member below its limit") << "3002"
                                            << "100"
                                            << "" << qint64(90000) << false << qint64(0) << qint64(90000) << 100000;
    QTest::newRow("balance equal to the limit passes")
        << "3002"
        << "100"
        << "UPDATE q_company SET f_com_amount = 100000 WHERE f_com_no = '3002'" << qint64(100000) << true << qint64(0)
        << qint64(100000) << 100000;
    QTest::newRow("one won below the limit fails")
        << "3002"
        << "100"
        << "UPDATE q_company SET f_com_amount = 99999 WHERE f_com_no = '3002'" << qint64(99999) << false << qint64(0)
        << qint64(99999) << 100000;
    // For the master, 1001/100, the virtual account takes the place of the charge balance: 99999
    // fails by one won although the charge balance is 1200000. GetCompanyBalanceAndLimit returns
    // that charge balance and hands the virtual account back through its limit argument.
    QTest::newRow("master judged on its virtual account")
        << "1001"
        << "100"
        << "UPDATE q_company SET f_v_account = 99999 WHERE f_com_no = '1001'" << qint64(99999) << false
        << qint64(300000) << qint64(1200000) << 99999;
    // The reverse case: a charge balance of 5 does not matter to the check, because the virtual
    // account holds 5000000.
    QTest::newRow("master with enough in its virtual account")
        << "1001"
        << "100"
        << "UPDATE q_company SET f_com_amount = 5 WHERE f_com_no = '1001'" << qint64(5000000) << true << qint64(300000)
        << qint64(5) << 5000000;
    // Being master depends on company and branch together. Branch 200 of company 1001 is judged as
    // a member: its 80000 is compared with the limit of 100000, and the 9000000 in its virtual
    // account is ignored.
    QTest::newRow("other branch of the master company")
        << "1001"
        << "200"
        << "INSERT INTO q_company (f_grp_no, f_com_no, f_coms_no, f_v_account, f_com_amount)"
           " VALUES (1, '1001', '200', 9000000, 80000);"
           " INSERT INTO q_init_val (f_grp_no, f_com_no, f_coms_no, f_com_limit, f_share_limit_amt)"
           " VALUES (1, '1001', '200', 100000, 7)"
        << qint64(80000) << false << qint64(7) << qint64(80000) << 100000;
    // A limit of 0 does not switch the check off: -1 is below 0 and fails. CheckGroupShareLimit
    // differs, as there a share limit of 0 passes.
    QTest::newRow("negative balance, zero limit") << "3001"
                                                  << "100"
                                                  << "UPDATE q_company SET f_com_amount = -1 WHERE f_com_no = '3001';"
                                                     " UPDATE q_init_val SET f_com_limit = 0 WHERE f_com_no = '3001'"
                                                  << qint64(-1) << false << qint64(0) << qint64(-1) << 0;
  }

  void companyBalance() {
    QFETCH(QString, com);
    QFETCH(QString, coms);
    QFETCH(QString, fixture);
    QFETCH(qint64, balance);
    QFETCH(bool, passes);
    QFETCH(qint64, shareLimit);
    QFETCH(qint64, amount);
    QFETCH(int, limit);
    TestDatabase tdb;
    if (!fixture.isEmpty()) QVERIFY(tdb.exec(fixture));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    listWith(com, coms);

    QCOMPARE(GetCompanyBalance(c, com, coms), Currency::fromWon(balance));
    // Reading the balance also stores it in the list, so later readers of ComInfoList see the new
    // value.
    QCOMPARE(App().ComInfoList[2].Balance, Currency::fromWon(balance));
    // The entry at index 1 has the same codes and keeps its 2, since the write starts at index 2.
    QCOMPARE(App().ComInfoList[1].Balance, Currency::fromWon(2));

    // Cleared so that the comparison after the next call proves that CheckCompanyBalance stores
    // the balance itself.
    App().ComInfoList[2].Balance = Currency();
    Currency b = Currency::fromWon(-5), share = Currency::fromWon(-5);
    QCOMPARE(CheckCompanyBalance(c, com, coms, b, share), passes);
    QCOMPARE(b, Currency::fromWon(balance));
    QCOMPARE(share, Currency::fromWon(shareLimit));
    QCOMPARE(App().ComInfoList[2].Balance, Currency::fromWon(balance));

    int l = 0;
    QCOMPARE(GetCompanyBalanceAndLimit(c, com, coms, l), Currency::fromWon(amount));
    QCOMPARE(l, limit);
    // The last call wins: for a master the entry now holds the charge balance, for example
    // 1200000, where the two calls before had stored the virtual account of 99999.
    QCOMPARE(App().ComInfoList[2].Balance, Currency::fromWon(amount));
  }

  void companyWithoutRows() {
    TestDatabase tdb;
    // A company with no settings row, and one that does not exist at all.
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_company (f_grp_no, f_com_no, f_coms_no, f_com_amount)"
                                " VALUES (1, '4001', '100', 300000)")));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    listWith(QStringLiteral("4001"), QStringLiteral("100"));

    // The plain balance needs no settings row, unlike the two functions in the loop below.
    QCOMPARE(GetCompanyBalance(c, QStringLiteral("4001"), QStringLiteral("100")), Currency::fromWon(300000));
    for (const char *com : {"4001", "9999"}) {
      // Put back to 3 because the call above has just stored 300000 in this entry.
      App().ComInfoList[2].Balance = Currency::fromWon(3);
      Currency b = Currency::fromWon(-5), share = Currency::fromWon(-5);
      QVERIFY(!CheckCompanyBalance(c, QString::fromLatin1(com), QStringLiteral("100"), b, share));
      // Company 4001 has 300000 but no settings row, so the check finds no joined row and reports
      // 0 for both values instead of the real balance.
      QCOMPARE(b, Currency());
      QCOMPARE(share, Currency());
      int limit = 0;
      // -9999 in both the result and the limit marks a company without a complete row. It is not a
      // balance, and callers must test for it before calculating.
      QCOMPARE(GetCompanyBalanceAndLimit(c, QString::fromLatin1(com), QStringLiteral("100"), limit),
               Currency::fromWon(-9999));
      QCOMPARE(limit, -9999);
      // Neither the 0 nor the -9999 may reach the list; the entry keeps its last known balance.
      QCOMPARE(App().ComInfoList[2].Balance, Currency::fromWon(3));
    }
    // For an unknown company the result is plain 0, so this function alone cannot tell it from an
    // empty account.
    QCOMPARE(GetCompanyBalance(c, QStringLiteral("9999"), QStringLiteral("100")), Currency());
  }

  // The company reads a write decides on tell the database's answer (a row, or none) from an error:
  // a reply lost once is read again, lost twice, cut with reconnects refused or never answered is
  // no answer (and its value is the empty one, never taken for the company's).
  void readsTellAnErrorFromTheAnswer_data() {
    QTest::addColumn<QString>("com");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("unreachable");
    QTest::newRow("a company") << "3001"
                               << "" << true << false;
    // No row is an answer too: the read counts as successful even though there is nothing to
    // return.
    QTest::newRow("no such company") << "9999"
                                     << "" << true << false;
    QTest::newRow("reply lost once") << "3001"
                                     << "lost" << true << false;
    // The second loss uses up the repeat, so there is no answer; the server can still be reached,
    // hence the last column is false.
    QTest::newRow("reply lost twice") << "3001"
                                      << "lost twice" << false << false;
    QTest::newRow("backend killed, reconnects refused") << "3001"
                                                        << "killed" << false << true;
    QTest::newRow("silent server") << "3001"
                                   << "silent" << false << true;
  }
  void readsTellAnErrorFromTheAnswer() {
    QFETCH(QString, com);
    QFETCH(QString, fault);
    QFETCH(bool, read);
    QFETCH(bool, unreachable);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The drive limit and the share kind get values other than 0, so a real answer for 3001
    // differs from the 0 that an error gives.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_init_val SET f_drv_limit = 30000 WHERE f_com_no = '3001'")));
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_company_agree (f_com_no, f_share_gb, f_agree) VALUES ('3001', 2, 1)")));
    const TDbTimeouts saved = DbTimeouts;
    // Low timeouts keep the row with the silent server from holding up the run.
    DbTimeouts.connectTimeout = 2;
    DbTimeouts.readTimeout = 1;
    FaultProxy proxy(TestServer());
    DbConnection c(QStringLiteral("through proxy"));
    c.configure(0, proxy.target(tdb.target()));
    // Prepares one read: the proxy answers again, a first query makes sure the connection is up,
    // and only then is the fault set. The fault therefore hits the read under test and not the
    // connecting.
    const auto arm = [&](const QString &select) {
      proxy.setSilent(false);
      QueryScalar(c, QStringLiteral("test"), QStringLiteral("SELECT 1"));  // connected, answering
      if (fault == QLatin1String("lost")) proxy.dropReply(select, 1);
      if (fault == QLatin1String("lost twice")) proxy.dropReply(select, 2);
      if (fault == QLatin1String("killed")) proxy.dropReply(select, 1, 5);
      if (fault == QLatin1String("silent")) proxy.setSilent(true);
    };
    const bool exists = com == QLatin1String("3001");
    // Starts as the opposite of what is expected, so a function that never writes the flag fails
    // the comparison. It is set again before each of the later reads.
    bool got = !read;

    // The text has to match the statement that the function sends, as the proxy uses it to choose
    // the reply to drop. Changing the column list in the function means changing it here too.
    arm(QStringLiteral("SELECT aa.f_com_amount, bb.f_com_out_limit"));
    Currency balance, share;
    CheckCompanyBalance(c, com, QStringLiteral("100"), balance, share, &got);
    QCOMPARE(got, read);
    // After an error the balance is zero, not a leftover or partial value.
    if (!read) QCOMPARE(balance, Currency());
    QCOMPARE(DatabaseUnreachable(), unreachable);

    got = !read;
    arm(QStringLiteral("SELECT aa.f_com_amount, bb.f_com_limit"));
    int limit = 7;
    const Currency amount = GetCompanyBalanceAndLimit(c, com, QStringLiteral("100"), limit, &got);
    QCOMPARE(got, read);
    // -9999 is kept for a company that is known to be missing; it is expected only when the
    // database has answered.
    if (read && !exists) QCOMPARE(limit, -9999);
    if (!read) QCOMPARE(amount, Currency());

    got = !read;
    arm(QStringLiteral("SELECT f_drv_limit FROM"));
    // The result is 0 both for a missing company and for an error, so only the flag separates
    // them.
    QCOMPARE(GetCompanyDrvLimit(c, com, QStringLiteral("100"), &got), read && exists ? 30000 : 0);
    QCOMPARE(got, read);

    got = !read;
    arm(QStringLiteral("FROM q_company_agree"));
    // The same ambiguity as with the drive limit: 0 can mean no agreement row or no answer, and
    // the flag decides.
    QCOMPARE(GetCompanyShareKind(c, com, &got), read && exists ? 2 : 0);
    QCOMPARE(got, read);

    proxy.setSilent(false);
    DbTimeouts = saved;
  }

  void setComInfoBalance() {
    App().ComInfoList = {entry(QStringLiteral("1001"), QStringLiteral("100"), 1),
                         entry(QStringLiteral("2001"), QStringLiteral("100"), 2),
                         entry(QStringLiteral("3001"), QStringLiteral("100"), 3)};
    SetComInfoBalance(QStringLiteral("9999"), QStringLiteral("100"), Currency::fromWon(50));
    // 2001/100 is in the list, but only at index 1, where the function does not look.
    SetComInfoBalance(QStringLiteral("2001"), QStringLiteral("100"), Currency::fromWon(50));  // only at index 1
    // The company matches and the branch does not; both parts are needed for a hit.
    SetComInfoBalance(QStringLiteral("3001"), QStringLiteral("200"), Currency::fromWon(50));
    QCOMPARE(App().ComInfoList[0].Balance, Currency::fromWon(1));
    QCOMPARE(App().ComInfoList[1].Balance, Currency::fromWon(2));
    QCOMPARE(App().ComInfoList[2].Balance, Currency::fromWon(3));
    // A negative balance is stored as it is, not cut off at 0.
    SetComInfoBalance(QStringLiteral("3001"), QStringLiteral("100"), Currency::fromWon(-50));
    QCOMPARE(App().ComInfoList[2].Balance, Currency::fromWon(-50));
  }

  void groupShareLimit_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("grpNo");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<qint64>("balance");
    QTest::addColumn<qint64>("limit");

    QTest::newRow("master above the share limit") << ""
                                                  << "1" << true << qint64(5000000) << qint64(300000);
    // The comparison includes equality: 300000 against a share limit of 300000 passes, and 299999
    // in the next row does not.
    QTest::newRow("equal passes") << "UPDATE q_company SET f_v_account = 300000 WHERE f_com_no = '1001'"
                                  << "1" << true << qint64(300000) << qint64(300000);
    QTest::newRow("one won below fails") << "UPDATE q_company SET f_v_account = 299999 WHERE f_com_no = '1001'"
                                         << "1" << false << qint64(299999) << qint64(300000);
    // Only the master's virtual account counts: it is 0 here, and the charge balance of 900000
    // does not help.
    QTest::newRow("charge balance does not count")
        << "UPDATE q_company SET f_v_account = 0, f_com_amount = 900000 WHERE f_com_no = '1001'"
        << "1" << false << qint64(0) << qint64(300000);
    // A share limit of 0 means no limit, so even -5000 passes. The group number is given with
    // blanks around it and is still understood.
    QTest::newRow("share limit 0 always passes")
        << "UPDATE q_company SET f_v_account = -5000 WHERE f_com_no = '1001';"
           " UPDATE q_init_val SET f_share_limit_amt = 0 WHERE f_com_no = '1001'"
        << " 1 " << true << qint64(-5000) << qint64(0);
    // Balance and limit are both 0, yet the check fails: a share limit of 0 passes only when the
    // group's master was found.
    QTest::newRow("unknown group") << ""
                                   << "7" << false << qint64(0) << qint64(0);
    QTest::newRow("not a number") << ""
                                  << "x" << false << qint64(0) << qint64(0);
  }

  void groupShareLimit() {
    QFETCH(QString, fixture);
    QFETCH(QString, grpNo);
    QFETCH(bool, passes);
    QFETCH(qint64, balance);
    QFETCH(qint64, limit);
    TestDatabase tdb;
    if (!fixture.isEmpty()) QVERIFY(tdb.exec(fixture));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);

    // Preset to -1 so that the zeros expected for an unknown group must have been written by the
    // call.
    Currency b = Currency::fromWon(-1), l = Currency::fromWon(-1);
    QCOMPARE(CheckGroupShareLimit(c, grpNo, b, l), passes);
    QCOMPARE(b, Currency::fromWon(balance));
    QCOMPARE(l, Currency::fromWon(limit));
  }

  void groupMasterAccount() {
    TestDatabase tdb;
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);

    QCOMPARE(GetGroupVAccount(c, QStringLiteral("1")), 5000000);
    QCOMPARE(GetGroupVAccount(c, QStringLiteral("7")), 0);
    int limit = -1;
    QCOMPARE(GetGroupVAccountLimit(c, QStringLiteral("1"), limit), 5000000);
    QCOMPARE(limit, 100000);
    limit = -1;
    QCOMPARE(GetGroupVAccountLimit(c, QStringLiteral("7"), limit), 0);
    // For an unknown group the limit argument is left alone, so the caller's start value survives;
    // only the returned 0 is new.
    QCOMPARE(limit, -1);

    QString key = QStringLiteral("old");
    GetGroupMasterCom(c, QStringLiteral("1"), key);
    // The key is the company number followed by the branch number: 1001 and 100.
    QCOMPARE(key, QStringLiteral("1001100"));
    GetGroupMasterCom(c, QStringLiteral("7"), key);
    // Here the output is cleared when nothing is found, unlike the limit above.
    QCOMPARE(key, QString());
  }

  void customerGroupMasters() {
    TestDatabase tdb;
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    const QString com = QStringLiteral("1001"), coms = QStringLiteral("100");

    QCOMPARE(GetGroupMasterNo(c, com, coms, QStringLiteral("G002")), 10002);
    // A missing group gives -1, which no caller should take for a customer number.
    QCOMPARE(GetGroupMasterNo(c, com, coms, QStringLiteral("G999")), -1);
    // Group codes belong to a company: G001 exists for 1001 but is not found for 2001.
    QCOMPARE(GetGroupMasterNo(c, QStringLiteral("2001"), coms, QStringLiteral("G001")), -1);
    QCOMPARE(GetGroupMasterNo(c, com, coms, QString()), -1);

    QVERIFY(IsGroupMaster(c, com, coms, 10001, QStringLiteral("G001")));
    QVERIFY(!IsGroupMaster(c, com, coms, 10002, QStringLiteral("G001")));
    QVERIFY(!IsGroupMaster(c, QStringLiteral("2001"), coms, 10001, QStringLiteral("G001")));
    // An empty group code never matches, even with a number that is a master elsewhere.
    QVERIFY(!IsGroupMaster(c, com, coms, 10001, QString()));
    // A group code is a value, not SQL.
    QVERIFY(!IsGroupMaster(c, com, coms, 10001, QStringLiteral("G001' OR '1'='1")));

    QString text = QStringLiteral("old");
    // The stored name gets blanks on both sides to show that it is trimmed before it is joined to
    // the number with a hyphen.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_group SET f_mst_nm = ' 한국전자연구소 ' WHERE f_group_code = 'G002'")));
    GetGroupMasterText(c, QStringLiteral("1001100"), QStringLiteral("G002"), text);
    QCOMPARE(text, QStringLiteral("10002-한국전자연구소"));
    // The key now names branch 200, which has no group G002, and the old text must not remain.
    GetGroupMasterText(c, QStringLiteral("1001200"), QStringLiteral("G002"), text);
    QCOMPARE(text, QString());
  }

  void groupPayLimit_data() {
    QTest::addColumn<QString>("com");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("hasLimitBefore");
    QTest::addColumn<int>("rest");
    QTest::addColumn<bool>("hasLimit");

    // Company and group carry stray blanks here and still match.
    QTest::newRow("group with a limit") << " 1001"
                                        << "G001 " << false << 1650000 << true;
    // A limit of 0 still yields a rest, here -120000, but leaves the flag unwritten: false stays
    // false, and in the next row true stays true. Callers have to set the flag to false before the
    // call if they want to rely on it.
    QTest::newRow("limit 0 leaves the flag false") << "1001"
                                                   << "G002" << false << -120000 << false;
    QTest::newRow("limit 0 leaves the flag true") << "1001"
                                                  << "G002" << true << -120000 << true;
    QTest::newRow("no such group") << "1001"
                                   << "G999" << true << 0 << true;
  }

  void groupPayLimit() {
    QFETCH(QString, com);
    QFETCH(QString, group);
    QFETCH(bool, hasLimitBefore);
    QFETCH(int, rest);
    QFETCH(bool, hasLimit);
    TestDatabase tdb;
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);

    bool flag = hasLimitBefore;
    QCOMPARE(GetGroupPayLimit(c, com, QStringLiteral("100"), group, flag), rest);
    QCOMPARE(flag, hasLimit);
  }

  void maxGroupLevel() {
    TestDatabase tdb;
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    QCOMPARE(GetMaxGroupLevel(c, QStringLiteral("1001100"), 1), 3);
    // The same company gives 3 with 1 as the last argument and 1 with 2, so that argument selects
    // which groups are counted.
    QCOMPARE(GetMaxGroupLevel(c, QStringLiteral("1001100"), 2), 1);
    QCOMPARE(GetMaxGroupLevel(c, QStringLiteral("3001100"), 1), 1);
  }

  void databaseUnreachableGivesEmptyValues() {
    PointProfileAtClosedPort(0);
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(!SetDBConnection(0, c));
    listWith(QStringLiteral("1001"), QStringLiteral("100"));
    const QString com = QStringLiteral("1001"), coms = QStringLiteral("100");

    QCOMPARE(GetCompanyBalance(c, com, coms), Currency());
    int limit = 77;
    QCOMPARE(GetCompanyBalanceAndLimit(c, com, coms, limit), Currency());
    // An error leaves the limit as it was, while a missing company sets it to -9999; the returned
    // 0 alone would not show the difference.
    QCOMPARE(limit, 77);
    Currency b = Currency::fromWon(-5), share = Currency::fromWon(-5);
    QVERIFY(!CheckCompanyBalance(c, com, coms, b, share));
    QVERIFY(b == Currency() && share == Currency());
    b = Currency::fromWon(-5);
    QVERIFY(!CheckGroupShareLimit(c, QStringLiteral("1"), b, share));
    QCOMPARE(b, Currency());
    // None of the failed reads above may overwrite the entry, so the last known balance of 3 is
    // still there.
    QCOMPARE(App().ComInfoList[2].Balance, Currency::fromWon(3));

    QCOMPARE(GetGroupVAccount(c, QStringLiteral("1")), 0);
    QCOMPARE(GetGroupVAccountLimit(c, QStringLiteral("1"), limit), 0);
    QCOMPARE(limit, 77);
    QString text = QStringLiteral("old");
    GetGroupMasterCom(c, QStringLiteral("1"), text);
    QCOMPARE(text, QString());
    // -1 is also the result for a group that does not exist, so an error cannot be recognised from
    // it.
    QCOMPARE(GetGroupMasterNo(c, com, coms, QStringLiteral("G001")), -1);
    QVERIFY(!IsGroupMaster(c, com, coms, 10001, QStringLiteral("G001")));
    text = QStringLiteral("old");
    GetGroupMasterText(c, QStringLiteral("1001100"), QStringLiteral("G001"), text);
    QCOMPARE(text, QString());
    bool hasLimit = false;
    QCOMPARE(GetGroupPayLimit(c, com, coms, QStringLiteral("G001"), hasLimit), 0);
    QVERIFY(!hasLimit);
    // 0 is the value for an error here; the companies read in maxGroupLevel all give at least 1.
    QCOMPARE(GetMaxGroupLevel(c, QStringLiteral("1001100"), 1), 0);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstBalances)
#include "tst_balances.moc"
