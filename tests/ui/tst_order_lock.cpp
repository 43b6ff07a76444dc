// The order lock on q_chk_order_open and opening an order window with OpenOrderLocked: the call
// record derived from the order row and the session's companies as values (OrderCallRecord), the
// warning about another holder, and the window request.
#include "core/app_context.h"
#include "core/company/company_env.h"
#include "core/data/dm.h"
#include "core/db/query.h"
#include "core/orders/order_lock.h"
#include "core/orders/order_window.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

#include <atomic>
#include <future>
#include <thread>

using namespace drav;
using namespace drav::test;

namespace {

// The five values go to LockOrderOpen as company, branch, user number, login ID and name. The
// constants below are filled by position, so a changed field order would silently mix them up.
struct User {
  QString com, coms, no, id, name;
};
// Both users belong to 1001/100, so a lock row can be told apart by user number, login ID and
// name, but not by its company key.
const User kOrderTaker{"1001", "100", "102", "bgorder", "송접수"};
const User kManager{"1001", "100", "101", "bgmanager", "김관리"};

constexpr int kOrder = 500001;
// A second order that the tests lock as a control, to show that work on kOrder leaves other rows
// alone.
constexpr int kOtherOrder = 500002;

bool lock(DbConnection &db, int order, const User &u) {
  return LockOrderOpen(db, order, u.com, u.coms, u.no, u.id, u.name);
}

// ComKey is derived from the two numbers instead of being passed in, so it cannot disagree with
// them: "1001" and "100" give "1001100", the form used in allComKeys.
TCom_Info company(int grp, const QString &com, const QString &coms, const QString &label) {
  TCom_Info c;
  c.f_grp_no = grp;
  c.f_com_no = com;
  c.f_coms_no = coms;
  c.ComKey = MakeComKey(com, coms);
  c.ComLabel = label;
  return c;
}

// Own company 1001/100 (index 0), the all-companies entry, members 3001/100 and 3002/100 in view;
// 2001/100 is a member out of view. The call record's input with these companies and their area
// lists.
OrderCallInput companiesInput() {
  // The all-companies entry has no company or branch number and role -1. It takes index 1, which
  // is why the two members in view are expected at indexes 2 and 3.
  TCom_Info all = company(1, "", "", "--전체--");
  all.ComRole = -1;
  OrderCallInput in;
  in.scope.companies = {company(1, "1001", "100", "번개퀵서비스-본사"), all, company(1, "3001", "100", "다온퀵-본사"),
                        company(1, "3002", "100", "신속퀵-본사")};
  // 2001100 is listed here but not among the companies above. That difference is what makes it a
  // member out of view: known as a member, yet with no index to open an order under.
  in.scope.allComKeys = {"1001100", "2001100", "3001100", "3002100"};
  // Settings run parallel to the companies by index, so both lists must keep the same length and
  // order. Entry 1, the all-companies one, keeps its defaults.
  in.settings.resize(in.scope.companies.size());
  in.settings[0].AreaSqlList = "('09', '02')";
  in.settings[0].AreaStarList = "09*02*";
  in.settings[2].AreaSqlList = "('09')";
  in.settings[2].AreaStarList = "09*";
  in.settings[3].AreaSqlList = "('02')";
  in.settings[3].AreaStarList = "02*";
  in.callData.OrderNo = -10;  // no call
  return in;
}

// The same companies in the session, for opening through OpenOrderLocked.
void setUpCompanies() {
  // Both kinds of test share one set of companies, so index 2 means 3001/100 in the session as
  // well as in a hand-built input. The call data is not copied; the tests pass App().NoCallData
  // themselves.
  const OrderCallInput in = companiesInput();
  App().ComInfoList = in.scope.companies;
  App().ComInitVals = in.settings;
  App().AllComKeys = in.scope.allComKeys;
}

// An order row as a board query returns it; company keys of 7 characters, "" for none.
QSqlRecord orderRow(const QString &icom, const QString &kcd, const QString &kcom, const QString &xcom,
                    const QString &status = "05", const QString &wait = "00", int drv = 0, int per = 0) {
  // A key is split after four characters: "3001100" becomes company "3001" and branch "100", and
  // "" leaves both empty. The group numbers 5, 7 and 8 differ on purpose, so the group in the
  // resulting record shows which of the three companies it was taken from.
  return RecordFromRow({{"f_no", kOrder},
                        {"f_status", status},
                        {"f_drv_no", drv},
                        {"f_wait_cd", wait},
                        {"f_per_no", per},
                        {"f_igrp_no", 5},
                        {"f_icom_no", icom.left(4)},
                        {"f_icoms_no", icom.mid(4)},
                        {"f_k_cd", kcd},
                        {"f_kgrp_no", 7},
                        {"f_kcom_no", kcom.left(4)},
                        {"f_kcoms_no", kcom.mid(4)},
                        {"f_xgrp_no", 8},
                        {"f_xcom_no", xcom.left(4)},
                        {"f_xcoms_no", xcom.mid(4)},
                        {"f_cust_no", 10002}});
}

// Stands in for the order window and records what it was asked to open. The registered function
// keeps a pointer to this object, so the object must outlive every opening; cleanup() removes the
// registration before the next test. Returning nullptr creates no window, and OpenOrderLocked is
// still expected to report success.
struct FakeWindows {
  int opened = 0;
  QWidget *owner = nullptr;
  OrderWindowRequest request;
  void install() {
    RegisterOrderWindow([this](QWidget *o, const OrderWindowRequest &r) -> QObject * {
      ++opened;
      owner = o;
      request = r;
      return nullptr;
    });
  }
};

}  // namespace

// The tests share the global session in App(), so each starts from a fresh one with the same
// companies. The record tests call OrderCallRecord on plain values, while the lock and window
// tests add a test database, a fake window or scripted prompts as needed.
class TstOrderLock : public QObject {
  Q_OBJECT
 private slots:
  // The reset comes before the companies are put in, so that they land in a fresh session.
  void init() {
    App().reset();
    setUpCompanies();
  }
  // Qt Test runs this after each test function or data row, including one that a failed check has
  // left early. By then the test's locals are gone, so the window registration and the data module
  // pointer, which may refer to them, have to be dropped here.
  void cleanup() {
    UnregisterWindow(kOrderWindowClass);
    App().DRAV2_m_DM = nullptr;
    App().reset();
  }

  // Each row names who opened the order, who tries to release it and who should hold it then.
  // Release needs company, branch and login ID to match together, so the rows that must fail
  // change one part of "1001100bgorder" at a time: branch 200, ID bgmanager or company 3001.
  void lockTable_data() {
    QTest::addColumn<bool>("managerOpensToo");
    QTest::addColumn<QString>("releaseKey");  // company + branch + login ID of the release, "" none
    QTest::addColumn<QString>("holder");      // login ID holding the lock afterwards, "" none

    QTest::newRow("first opener holds it") << false << ""
                                           << "bgorder";
    QTest::newRow("the last opener holds it") << true << ""
                                              << "bgmanager";
    QTest::newRow("holder releases it") << false << "1001100bgorder"
                                        << "";
    QTest::newRow("same ID under another branch does not release it") << false << "1001200bgorder"
                                                                      << "bgorder";
    QTest::newRow("another login ID does not release it") << false << "1001100bgmanager"
                                                          << "bgorder";
    QTest::newRow("another company does not release it") << false << "3001100bgorder"
                                                         << "bgorder";
    // Opening replaces the holder, so the order taker's own key no longer matches the row once the
    // manager has opened the order.
    QTest::newRow("the replaced opener cannot release it") << true << "1001100bgorder"
                                                           << "bgmanager";
    QTest::newRow("new holder releases it") << true << "1001100bgmanager"
                                            << "";
  }

  void lockTable() {
    QFETCH(bool, managerOpensToo);
    QFETCH(QString, releaseKey);
    QFETCH(QString, holder);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection c("DRAVDB_Func");
    QVERIFY(SetDBConnection(0, c));

    // The other order is locked first, so the next check also proves that a lock is looked up by
    // order number and not by the presence of some row.
    QVERIFY(lock(c, kOtherOrder, kOrderTaker));
    QVERIFY(!IsOrderLocked(c, kOrder));
    QVERIFY(lock(c, kOrder, kOrderTaker));
    if (managerOpensToo) QVERIFY(lock(c, kOrder, kManager));
    // The key is cut at fixed positions: "1001200bgorder" gives company "1001", branch "200" and
    // login ID "bgorder".
    if (!releaseKey.isEmpty()) UnlockOrderOpen(c, kOrder, releaseKey.left(4), releaseKey.mid(4, 3), releaseKey.mid(7));

    // Even after two openings the count is 1, because the second opener replaces the first one's
    // row and adds none.
    QCOMPARE(tdb.scalar("SELECT COUNT(*) FROM q_chk_order_open WHERE f_ord_no = ?", {kOrder}).toInt(),
             holder.isEmpty() ? 0 : 1);
    QCOMPARE(IsOrderLocked(c, kOrder), !holder.isEmpty());
    QString no, id, name;
    QCOMPARE(GetOrderOpenUser(c, kOrder, no, id, name), !holder.isEmpty());
    if (!holder.isEmpty()) {
      // The rows use just these two login IDs as holders, so whatever is not the manager must be
      // the order taker.
      const User &u = holder == kManager.id ? kManager : kOrderTaker;
      QCOMPARE(no, u.no);
      QCOMPARE(id, u.id);
      QCOMPARE(name, u.name);
      // GetOrderOpenUser does not hand back the company, so it is read from the table directly.
      // Both users have the same one, so the expected key is the same for either holder.
      const QString row =
          tdb.scalar("SELECT CONCAT(f_com_no, f_coms_no) FROM q_chk_order_open WHERE f_ord_no = ?", {kOrder})
              .toString();
      QCOMPARE(row, QString("1001100"));
    }
    // Only this order's row was touched.
    QVERIFY(GetOrderOpenUser(c, kOtherOrder, no, id, name));
    QCOMPARE(id, kOrderTaker.id);
  }

  // A second opener whose insert meets the first opener's row, not yet committed, still ends up
  // holding the lock alone.
  void racingOpenersLastOneHoldsTheLock() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection c("DRAVDB_Func");
    QVERIFY(SetDBConnection(0, c));

    // Tells the main thread that the first opener's insert has been tried, so that lock() does not
    // run ahead of it.
    std::promise<void> inserted;
    std::atomic<bool> firstCommitted{false};
    const ConnectionTarget target = tdb.target();
    // The thread opens a connection of its own, because a Qt database connection may be used only
    // in the thread that created it. The transaction keeps the inserted row uncommitted while the
    // main thread tries to take the lock.
    std::thread first([&] {
      DbConnection other("first_opener");
      other.configure(0, target);
      bool ok = other.open() && other.database().transaction();
      ok = ok &&
           ExecSql(other, "first opener",
                   "INSERT INTO q_chk_order_open (f_ord_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm)"
                   " VALUES (?, ?, ?, ?, ?, ?)",
                   {kOrder, kOrderTaker.com, kOrderTaker.coms, kOrderTaker.no, kOrderTaker.id, kOrderTaker.name}) == 1;
      // Signalled even when the insert failed; otherwise the main thread would wait forever. A
      // failure is kept in ok and shows up later through firstCommitted.
      inserted.set_value();
      // Holds the transaction open long enough for the manager's lock() to run into the
      // uncommitted row.
      QThread::msleep(300);
      firstCommitted = ok && other.database().commit();
    });
    inserted.get_future().wait();
    // The result is stored and checked later. A failing QVERIFY returns from the function at once,
    // and destroying a std::thread that has not been joined ends the program.
    const bool taken = lock(c, kOrder, kManager);
    first.join();

    QVERIFY(firstCommitted);
    QVERIFY(taken);
    QCOMPARE(tdb.scalar("SELECT COUNT(*) FROM q_chk_order_open WHERE f_ord_no = ?", {kOrder}).toInt(), 1);
    QString no, id, name;
    QVERIFY(GetOrderOpenUser(c, kOrder, no, id, name));
    QCOMPARE(id, kManager.id);
  }

  // The order opens under the first of its receiving, passed-to and driver companies (icom, kcom,
  // xcom) that is in view, and the group is taken from the same one: 5, 7 or 8. In these rows
  // Foreign is true exactly when neither icom nor kcom is among the member keys.
  void recordFromOrderCompany_data() {
    QTest::addColumn<QString>("icom");
    QTest::addColumn<QString>("kcd");
    QTest::addColumn<QString>("kcom");
    QTest::addColumn<QString>("xcom");
    QTest::addColumn<QString>("company");  // key of the company the order opens under
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("grp");
    QTest::addColumn<int>("passKind");
    QTest::addColumn<int>("viewKind");
    QTest::addColumn<bool>("foreign");
    QTest::addColumn<QString>("areas");

    QTest::newRow("own order") << "1001100"
                               << "00"
                               << ""
                               << ""
                               << "1001100" << 0 << 5 << 0 << 0 << false << "('09', '02')";
    // 2001100 is a member, though out of view, and gives ViewKind 3. The next row passes the order
    // to 4628100, which is no member, and gets ViewKind 1.
    QTest::newRow("own order passed within the members") << "1001100"
                                                         << "01"
                                                         << "2001100"
                                                         << ""
                                                         << "1001100" << 0 << 5 << 1 << 3 << false << "('09', '02')";
    QTest::newRow("member's order passed outside") << "3001100"
                                                   << "01"
                                                   << "4628100"
                                                   << ""
                                                   << "3001100" << 2 << 5 << 1 << 1 << false << "('09')";
    // 9999100 is not in view, so the company the order was passed to decides: index 2, group 7 and
    // the area list of 3001/100. Seen from the receiving side PassKind is 2, not 1.
    QTest::newRow("outside order passed to a member") << "9999100"
                                                      << "01"
                                                      << "3001100"
                                                      << ""
                                                      << "3001100" << 2 << 7 << 2 << 4 << false << "('09')";
    QTest::newRow("outside order run by a member's driver") << "9999100"
                                                            << "00"
                                                            << ""
                                                            << "3002100"
                                                            << "3002100" << 3 << 8 << 0 << 2 << true << "('02')";
    // 2001100 has no index to open under, so the driver's company is used as in the row above.
    // Foreign is nevertheless false, because 2001100 is among the member keys.
    QTest::newRow("order of a member out of view run by a member's driver")
        << "2001100"
        << "00"
        << ""
        << "3002100"
        << "3002100" << 3 << 8 << 0 << 2 << false << "('02')";
    QTest::newRow("outside order passed to a member out of view, run by a member's driver")
        << "9999100"
        << "01"
        << "2001100"
        << "3002100"
        << "3002100" << 3 << 8 << 1 << 2 << false << "('02')";
    // Differs from the row above only in the company passed to. 4628100 is no member where 2001100
    // was, and that alone turns Foreign to true.
    QTest::newRow("outside order passed outside, run by a member's driver")
        << "9999100"
        << "01"
        << "4628100"
        << "3002100"
        << "3002100" << 3 << 8 << 1 << 2 << true << "('02')";
    // No company matches, so the record falls back to the first entry, with its group 1 and its
    // areas, while index -1 keeps the miss visible. PassKind is 0 here although the order is
    // marked as passed with "01".
    QTest::newRow("none of the operator's companies") << "9999100"
                                                      << "01"
                                                      << "4628100"
                                                      << "8888100"
                                                      << "1001100" << -1 << 1 << 0 << 3 << true << "('09', '02')";
  }

  void recordFromOrderCompany() {
    QFETCH(QString, icom);
    QFETCH(QString, kcd);
    QFETCH(QString, kcom);
    QFETCH(QString, xcom);
    QFETCH(QString, company);
    QFETCH(int, index);
    QFETCH(int, grp);
    QFETCH(int, passKind);
    QFETCH(int, viewKind);
    QFETCH(bool, foreign);
    QFETCH(QString, areas);
    const QSqlRecord row = orderRow(icom, kcd, kcom, xcom);
    OrderCallInput in = companiesInput();
    in.order = &row;
    // Index 2 must have no effect when there is an order row: the "own order" row still expects
    // index 0.
    in.comIndex = 2;
    in.tableKind = 1;
    in.source = 1;
    const TCallData rec = OrderCallRecord(in);

    QCOMPARE(MakeComKey(rec.ComNo, rec.ComsNo), company);
    QCOMPARE(rec.ComIndex, index);
    QCOMPARE(rec.GrpNo, grp);
    // For index -1 the label comes from entry 0, the fallback company.
    QCOMPARE(rec.ComLabel, in.scope.companies[index < 0 ? 0 : index].ComLabel);
    QCOMPARE(rec.PassKind, passKind);
    QCOMPARE(rec.ViewKind, viewKind);
    QCOMPARE(rec.Foreign, foreign);
    QCOMPARE(rec.AreaSqlList, areas);
    QCOMPARE(rec.CallNo, 0);
    QCOMPARE(rec.OrderNo, kOrder);
    QCOMPARE(rec.TableKind, 1);
    QCOMPARE(rec.CustNo, 10002);
    QCOMPARE(rec.Mode, 1);
    QCOMPARE(rec.Source, 1);
    QVERIFY(!rec.CopyMode);
  }

  // The driver comes from f_drv_no in the statuses 01, 02, 03, 06 and 07, and from f_per_no while
  // waiting in 00. Low numbers do not count as a driver: 57 and 99 give none, while 100 does.
  void recordFromOrderDriver_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("wait");
    QTest::addColumn<int>("drv");
    QTest::addColumn<int>("per");
    QTest::addColumn<int>("driver");  // 0: no driver attached
    QTest::addColumn<bool>("designated");

    QTest::newRow("dispatched to number 57: no driver") << "01"
                                                        << "00" << 57 << 0 << 0 << false;
    QTest::newRow("dispatched") << "01"
                                << "00" << 1234 << 0 << 1234 << false;
    QTest::newRow("picked up") << "02"
                               << "00" << 100 << 0 << 100 << false;
    QTest::newRow("completed") << "03"
                               << "00" << 1234 << 0 << 1234 << false;
    QTest::newRow("awaiting settlement") << "07"
                                         << "00" << 1234 << 0 << 1234 << false;
    QTest::newRow("cancel requested") << "06"
                                      << "00" << 1234 << 0 << 1234 << false;
    QTest::newRow("waiting for one driver") << "00"
                                            << "00" << 0 << 1234 << 1234 << true;
    QTest::newRow("waiting for driver number 99") << "00"
                                                  << "00" << 0 << 99 << 0 << false;
    // The same f_per_no as two rows above, but with wait code "01" it is not taken as a driver.
    QTest::newRow("group waiting names no driver") << "00"
                                                   << "01" << 0 << 1234 << 0 << false;
    // Both number fields are filled here and in the cancelled row, so a result of 0 shows that
    // neither is read in these statuses.
    QTest::newRow("not dispatched") << "05"
                                    << "00" << 1234 << 1234 << 0 << false;
    QTest::newRow("cancelled") << "04"
                               << "00" << 1234 << 1234 << 0 << false;
  }

  void recordFromOrderDriver() {
    QFETCH(QString, status);
    QFETCH(QString, wait);
    QFETCH(int, drv);
    QFETCH(int, per);
    QFETCH(int, driver);
    QFETCH(bool, designated);
    // The company part is the operator's own order throughout, so differences between the rows
    // come from the driver fields alone.
    const QSqlRecord row = orderRow("1001100", "00", "", "", status, wait, drv, per);
    OrderCallInput in = companiesInput();
    in.order = &row;
    const TCallData rec = OrderCallRecord(in);
    QCOMPARE(rec.IsDriverCall, driver != 0);
    QCOMPARE(rec.DrvNo, driver);
    QCOMPARE(rec.DesignatedOnly, designated);
  }

  void recordWithoutOrderRow() {
    // With no order row and the "no call" marker in callData, the record is built from the company
    // at comIndex: index 2 gives 3001/100, its own group 1 and its areas.
    OrderCallInput in = companiesInput();
    in.comIndex = 2;
    in.tableKind = 1;
    in.source = 1;
    TCallData rec = OrderCallRecord(in);
    QCOMPARE(rec.OrderNo, 0);
    QCOMPARE(rec.TableKind, 1);
    QCOMPARE(MakeComKey(rec.ComNo, rec.ComsNo), QString("3001100"));
    QCOMPARE(rec.ComLabel, QString("다온퀵-본사"));
    QCOMPARE(rec.GrpNo, 1);
    QCOMPARE(rec.ComIndex, 2);
    QCOMPARE(rec.AreaStarList, QString("09*"));
    QCOMPARE(rec.Mode, 1);
    QCOMPARE(rec.Source, 1);

    // Any other call record is taken over without its order and driver.
    TCallData call;
    // Fields that must be cleared start with values other than the expected ones, so a field that
    // is carried over by mistake fails its check.
    call.CallNo = 7;
    call.OrderNo = kOrder;
    call.TableKind = 2;
    call.ComNo = "3002";
    call.ComsNo = "100";
    call.ComIndex = 3;
    call.CallerNo = "0212345678";
    call.CustNo = 10003;
    call.PassKind = 2;
    call.Foreign = true;
    call.ViewKind = 4;
    call.IsDriverCall = true;
    call.DrvNo = 1234;
    call.DesignatedOnly = true;
    call.AskFirst = 1;
    in = companiesInput();
    in.tableKind = 1;
    in.callData = call;
    rec = OrderCallRecord(in);
    QCOMPARE(rec.CallNo, 0);
    QCOMPARE(rec.OrderNo, 0);
    // Neither the requested kind 1 nor the call's kind 2 survives when a call record is taken
    // over.
    QCOMPARE(rec.TableKind, 0);
    QVERIFY(!rec.Foreign);
    QCOMPARE(rec.ViewKind, 0);
    QVERIFY(!rec.IsDriverCall);
    QCOMPARE(rec.DrvNo, 0);
    QVERIFY(!rec.DesignatedOnly);
    QCOMPARE(rec.Mode, 1);
    // Company, caller, customer, PassKind and AskFirst are kept from the call. The company index
    // is the call's 3, as the rebuilt input no longer sets comIndex.
    QCOMPARE(rec.ComNo.str(), QString("3002"));
    QCOMPARE(rec.ComIndex, 3);
    QCOMPARE(rec.CallerNo, QString("0212345678"));
    QCOMPARE(rec.CustNo, 10003);
    QCOMPARE(rec.PassKind, 2);
    QCOMPARE(rec.AskFirst, 1);
  }

  // Where no warning is expected the scripted answer is Cancel. Should a prompt appear after all,
  // it would also stop the opening, so both expectations would fail.
  void warningAboutHolder_data() {
    QTest::addColumn<bool>("held");       // the manager has the order open
    QTest::addColumn<bool>("multiOpen");  // f_multi_open_YN "01"
    QTest::addColumn<bool>("dbDown");     // the lock table cannot be read
    QTest::addColumn<int>("answer");      // PromptAnswer
    QTest::addColumn<bool>("warned");
    QTest::addColumn<bool>("opened");

    QTest::newRow("held by another user, Yes opens")
        << true << false << false << int(PromptAnswer::Yes) << true << true;
    QTest::newRow("held by another user, Cancel opens nothing")
        << true << false << false << int(PromptAnswer::Cancel) << true << false;
    QTest::newRow("multi-open company is not warned")
        << true << true << false << int(PromptAnswer::Cancel) << false << true;
    QTest::newRow("free order") << false << false << false << int(PromptAnswer::Cancel) << false << true;
    QTest::newRow("unreadable lock table counts as free")
        << true << false << true << int(PromptAnswer::Cancel) << false << true;
  }

  void warningAboutHolder() {
    QFETCH(bool, held);
    QFETCH(bool, multiOpen);
    QFETCH(bool, dbDown);
    QFETCH(int, answer);
    QFETCH(bool, warned);
    QFETCH(bool, opened);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    if (held) {
      // The number and login ID are stored with stray spaces. The warning text checked below has
      // "101" and "bgmanager", so they have to be trimmed on the way.
      QVERIFY(
          tdb.exec("INSERT INTO q_chk_order_open (f_ord_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm)"
                   " VALUES (?, '1001', '100', ' 101', 'bgmanager ', '김관리')",
                   {kOrder}));
    }
    // The row is read through the test database's own connection and before the profile is broken,
    // so the unreadable case affects the lock check and not the order itself.
    DbQuery q(tdb.db(), "order row");
    QVERIFY(q.exec("SELECT * FROM q_process_h WHERE f_no = ?", {kOrder}) && q.next());
    const QSqlRecord row = RecordFromRow(q.row());

    DbConnection c("DRAVDB_Func");
    // The profile has to be changed before SetDBConnection uses it. The result of that call is
    // left unchecked, because in this case connecting is meant to fail.
    if (dbDown) PointProfileAtClosedPort(0);
    SetDBConnection(0, c);
    App().MultiOpenYN = multiOpen;
    FakeWindows windows;
    windows.install();
    PromptGuard prompts;
    prompts->answers.enqueue(PromptAnswer(answer));
    QWidget owner;

    TCallData rec;
    // -1 is a marker: it must still be there after Cancel, which shows that the caller's record is
    // not touched when nothing opens.
    rec.OrderNo = -1;
    QCOMPARE(OpenOrderLocked(c, rec, &row, 0, 0, true, nullptr, false, 0, App().NoCallData, &owner), opened);
    QCOMPARE(windows.opened, opened ? 1 : 0);
    QCOMPARE(prompts->shown.size(), warned ? 1 : 0);
    if (warned) {
      QCOMPARE(prompts->shown[0].kind, PromptKind::YesCancel);
      QCOMPARE(prompts->shown[0].text,
               QString("이 오더는 현재 \r\r(No:101 / ID:bgmanager / 김관리)님이 사용중입니다.\r\r"
                       "무시하고 오더를 다시 여시겠습니까?"));
    }
    if (opened) {
      QCOMPARE(rec.OrderNo, kOrder);
      QCOMPARE(windows.request.call.OrderNo, kOrder);
      QCOMPARE(windows.owner, &owner);
    } else {
      QCOMPARE(rec.OrderNo, -1);
    }
  }

  // The connection is never set up. Multi-open is switched on so that opening does not depend on
  // asking it for another holder.
  void copySourceAndWindowRequest() {
    DbConnection none("DRAVDB_Func");
    App().MultiOpenYN = true;
    FakeWindows windows;
    windows.install();
    const QSqlRecord row = orderRow("3001100", "00", "", "");
    const QSqlRecord copy = RecordFromRow({{"f_cust_nm", "한국전자"}, {"f_s_pos", "역삼동"}, {"f_amount", 12000}});

    // Only the record, no window: the copy is not handed over.
    TCallData rec;
    QVERIFY(OpenOrderLocked(none, rec, &row, 2, 0, false, &copy, true, 0, App().NoCallData, nullptr));
    QCOMPARE(windows.opened, 0);
    QVERIFY(!rec.CopyMode);

    // Now a window is requested, so the copy row goes along and both copy fields are set. Without
    // an order row the company comes from index 2, which gives 3001.
    QVERIFY(OpenOrderLocked(none, rec, nullptr, 2, 0, true, &copy, true, 1, App().NoCallData, nullptr));
    QCOMPARE(windows.opened, 1);
    QVERIFY(rec.CopyMode);
    QVERIFY(rec.CopyFlag);
    QVERIFY(windows.request.call.CopyMode);
    QVERIFY(windows.request.call.CopyFlag);
    QCOMPARE(windows.request.call.ComNo.str(), QString("3001"));
    QVERIFY(windows.request.copyRow.has_value());
    QCOMPARE(windows.request.copyRow->count(), 3);
    // QSqlRecord finds fields by name without regard to case, so the upper-case name reaches
    // f_cust_nm.
    QCOMPARE(windows.request.copyRow->value("F_CUST_NM").toString(), QString("한국전자"));
    QCOMPARE(windows.request.copyRow->value("f_amount").toInt(), 12000);

    // The same record is passed again with both copy fields still true from the call before.
    // Without a copy row they must be reset, even though the copy flag argument is still true.
    QVERIFY(OpenOrderLocked(none, rec, nullptr, 2, 0, true, nullptr, true, 1, App().NoCallData, nullptr));
    QVERIFY(!rec.CopyMode);
    QVERIFY(!rec.CopyFlag);
    QVERIFY(!windows.request.copyRow.has_value());
  }

  // Before a window opens, the company's surcharge settings are read again when the date of its
  // settings row in the database differs from the one loaded.
  void settingsReloadedWhenChanged_data() {
    // The first row pretends that the settings were loaded with a date one month older than the
    // database row's, the second with the same date.
    QTest::addColumn<QDateTime>("loaded");
    QTest::addColumn<bool>("reloaded");
    QTest::newRow("changed since loaded") << QDateTime(QDate(2026, 10, 1), QTime(9, 0)) << true;
    QTest::newRow("unchanged") << QDateTime(QDate(2026, 11, 1), QTime(9, 0)) << false;
  }

  void settingsReloadedWhenChanged() {
    QFETCH(QDateTime, loaded);
    QFETCH(bool, reloaded);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    TDRAV2_m_DM dm;
    dm.DataModuleCreate();
    QVERIFY(!dm.DBError);
    // The session points to a local object here; cleanup() clears the pointer before the next
    // test.
    App().DRAV2_m_DM = &dm;
    FakeWindows windows;
    windows.install();
    // Entry 2 is the company opened below. The values 1 and 7 are markers that differ from the
    // stored ones where it matters: a reload turns f_motor_sat from 7 to 0, while f_com_limit must
    // stay 1 either way.
    App().ComInitVals[2].f_update_date = loaded;
    App().ComInitVals[2].f_com_limit = 1;
    App().ComInitVals[2].f_motor_sat = 7;

    TCallData rec;
    QVERIFY(OpenOrderLocked(dm.DRAVDB_Func, rec, nullptr, 2, 0, true, nullptr, false, 0, App().NoCallData, nullptr));
    QCOMPARE(windows.opened, 1);
    // The date is the same at the end of both rows, so it cannot show whether a reload took place;
    // f_motor_sat does that.
    QCOMPARE(App().ComInitVals[2].f_update_date, QDateTime(QDate(2026, 11, 1), QTime(9, 0)));
    // Only the surcharge settings are read again; the rest of the entry stays as loaded.
    QCOMPARE(App().ComInitVals[2].f_motor_sat, reloaded ? 0 : 7);
    QCOMPARE(App().ComInitVals[2].f_com_limit, 1);
  }
};

// The moc output is included after this because the Q_OBJECT class is defined in a .cpp file and
// not in a header.
DRAV2_TEST_MAIN(TstOrderLock)
#include "tst_order_lock.moc"
