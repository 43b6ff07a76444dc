// Login and logout against the seeded organisation: who may log in, what the user row and the login
// history receive, and the representative ID of a company without office users.
#include "core/app_context.h"
#include "core/company/company_env.h"
#include "core/db/query.h"
#include "core/services/services.h"
#include "partners/company/company_list.h"
#include "partners/registration.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/login/login_flow.h"
#include "shell/logic/login/login_service.h"
#include "shell/logic/shell_context.h"
#include "shell/logic/shell_globals.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// Lets QVariant carry LoginOutcome, which QTest::addColumn and QFETCH need for the outcome column
// below. The macro specialises a Qt template, so it stands at global scope with the qualified type
// name.
Q_DECLARE_METATYPE(drav::LoginOutcome)

class TstLogin : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  // Counts the runs of the postLoginInit callback that env() installs. A login must raise it to
  // exactly 1, and any other outcome must leave it at 0.
  int postLoginRuns_ = 0;

  // Both database pointers refer to the one connection passed in, so db must outlive the RunLogin
  // call that uses the result. The screen size comes back in the system text of the user row as
  // "W/H 1920 * 1080 || ".
  LoginEnvironment env(DbConnection &db) {
    LoginEnvironment e;
    e.loginDb = &db;
    e.funcDb = &db;
    e.iniPath = dir_.filePath(QStringLiteral("DRAV2.ini"));
    e.screenWidth = 1920;
    e.screenHeight = 1080;
    e.postLoginInit = [this] { ++postLoginRuns_; };
    return e;
  }
  // The workstation belongs to this company, as its settings file says.
  static void workstation(DbConnection &db, const QString &com, const QString &coms) {
    // The contexts are global and outlive a test row, so the state of the previous login is
    // dropped before anything is set. LoggedIn belongs to Shell(), not App(), and is cleared on
    // its own.
    App().reset();
    Shell().LoggedIn = false;
    App().CurUser.ComNo = com;
    App().CurUser.ComsNo = coms;
    // LoadCompanyEnv fills element 0 through a reference, so the element must exist before the
    // call.
    App().ComInfoList.resize(1);
    App().ComInitVals.resize(1);
    LoadCompanyEnv(db, com, coms, App().ComInfoList[0], App().FixedCompanyNumbers);
    // The group number comes from the company row just read, so this must follow LoadCompanyEnv.
    App().CurUser.GrpNo = App().ComInfoList[0].f_grp_no;
    // A fixed session number. The tests look for 777 in f_rnd_no and in the background lines built
    // at login.
    App().SessionRndNo = 777;
  }

 private slots:
  // QtTest calls init() before each test function and before each data row, so the count starts at
  // 0 for every row of a table.
  void init() { postLoginRuns_ = 0; }

  // Codes 00, 01, 02 and 05 may log in, 03 and 04 may not. Text that is no number, and empty text,
  // must be refused rather than read as 0, which would be the representative's code.
  void roleRules_data() {
    QTest::addColumn<QString>("duty");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("representative") << "00" << true;
    QTest::newRow("manager") << "01" << true;
    QTest::newRow("office") << "02" << true;
    QTest::newRow("driver") << "03" << false;
    QTest::newRow("sales") << "04" << false;
    QTest::newRow("order taker") << "05" << true;
    QTest::newRow("not a number") << "A1" << false;
    QTest::newRow("empty") << "" << false;
  }
  void roleRules() {
    QFETCH(QString, duty);
    QFETCH(bool, allowed);
    QCOMPARE(IsRoleAllowedToLogin(duty), allowed);
  }

  // The fixture is one SQL statement that changes the seeded rows before the login; empty means
  // the seed as it is. An empty message means that no prompt may appear, which holds for a login
  // and for empty input.
  void refusalsAndAdmissions_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("pw");
    QTest::addColumn<LoginOutcome>("outcome");
    QTest::addColumn<QString>("message");
    QTest::newRow("wrong password") << ""
                                    << "bgadmin"
                                    << "nope" << LoginOutcome::BadCredentials << kLoginBadCredentials;
    QTest::newRow("unknown user") << ""
                                  << "ghost"
                                  << "demo1234" << LoginOutcome::BadCredentials << kLoginBadCredentials;
    QTest::newRow("driver") << ""
                            << "bgdriver"
                            << "demo1234" << LoginOutcome::RoleRefused << kLoginRoleRefused;
    QTest::newRow("order taker") << ""
                                 << "bgorder"
                                 << "demo1234" << LoginOutcome::LoggedIn << QString();
    // Pins the rule to the code itself: the manager's account, with only its duty changed to 05,
    // still gets in. The sales row below makes the same change with 04 and is refused.
    QTest::newRow("role 05") << "UPDATE q_user SET f_duty_cd = '05' WHERE f_user_ID = 'bgmanager'"
                             << "bgmanager"
                             << "demo1234" << LoginOutcome::LoggedIn << QString();
    QTest::newRow("sales staff") << "UPDATE q_user SET f_duty_cd = '04' WHERE f_user_ID = 'bgmanager'"
                                 << "bgmanager"
                                 << "demo1234" << LoginOutcome::RoleRefused << kLoginRoleRefused;
    // The blanks around the password are deliberate: " demo1234 " must match as "demo1234", so the
    // input is trimmed before it is compared.
    QTest::newRow("representative") << ""
                                    << "bgadmin"
                                    << " demo1234 " << LoginOutcome::LoggedIn << QString();
    // The credentials are right here, yet a stopped company gives the same outcome and text as a
    // wrong password. The inactive work group and the stopped user below do likewise.
    QTest::newRow("stopped company") << "UPDATE q_company SET f_stat = '02' WHERE f_com_no = '1001'"
                                     << "bgadmin"
                                     << "demo1234" << LoginOutcome::BadCredentials << kLoginBadCredentials;
    QTest::newRow("inactive work group") << "UPDATE q_WORK_GROUP SET f_active_YN = '00' WHERE f_grp_no = 1"
                                         << "bgadmin"
                                         << "demo1234" << LoginOutcome::BadCredentials << kLoginBadCredentials;
    // The password matches, so the refusal comes from the role: "X" is no number and fails as in
    // roleRules.
    QTest::newRow("role not a number") << "UPDATE q_user SET f_duty_cd = 'X' WHERE f_user_ID = 'bgadmin'"
                                       << "bgadmin"
                                       << "demo1234" << LoginOutcome::RoleRefused << kLoginRoleRefused;
    QTest::newRow("user stopped") << "UPDATE q_user SET f_stat_cd = '01' WHERE f_user_ID = 'bgadmin'"
                                  << "bgadmin"
                                  << "demo1234" << LoginOutcome::BadCredentials << kLoginBadCredentials;
    // Two blanks trim to nothing, so this ends as EmptyInput, without a prompt and without a
    // login.
    QTest::newRow("empty password") << ""
                                    << "bgadmin"
                                    << "  " << LoginOutcome::EmptyInput << QString();
    QTest::newRow("plain stored password") << "UPDATE q_user SET f_user_PW = 'old1' WHERE f_user_ID = 'bgadmin'"
                                           << "bgadmin"
                                           << "old1" << LoginOutcome::LoggedIn << QString();
  }
  void refusalsAndAdmissions() {
    QFETCH(QString, fixture);
    QFETCH(QString, id);
    QFETCH(QString, pw);
    QFETCH(LoginOutcome, outcome);
    QFETCH(QString, message);
    TestDatabase tdb;
    // Runs before workstation(), so the company data loaded there already reflects the changed
    // row.
    if (!fixture.isEmpty()) QVERIFY(tdb.exec(fixture));
    // Declared after tdb, so the connection is destroyed before the test database it uses.
    DbConnection db(QStringLiteral("DRAVDB"));
    QVERIFY(SetDBConnection(0, db));
    workstation(db, QStringLiteral("1001"), QStringLiteral("100"));
    // Collects the prompts in shown, so that their number and text can be checked after RunLogin
    // returns.
    PromptGuard prompts;
    QCOMPARE(RunLogin(env(db), id, pw, false, false), outcome);
    if (message.isEmpty()) {
      QVERIFY(prompts->shown.isEmpty());
    } else {
      QCOMPARE(prompts->shown.size(), 1);
      QCOMPARE(prompts->shown[0].text, message);
    }
    // The initialisation must run once on success and not at all otherwise. LoggedIn has to agree
    // with it, so a refused user leaves no half-finished login behind.
    QCOMPARE(postLoginRuns_, outcome == LoginOutcome::LoggedIn ? 1 : 0);
    QCOMPARE(Shell().LoggedIn, outcome == LoginOutcome::LoggedIn);
  }

  // Follows one session through both tables: RunLogin fills the q_user row and adds a q_user_log
  // row, then LogoutUser changes the same two rows, found by the user and by the LoginLogNo that
  // the login left in App().
  void successfulLoginWritesTheUserRowAndHistoryAndLogoutStampsThem() {
    TestDatabase tdb;
    DbConnection db(QStringLiteral("DRAVDB"));
    QVERIFY(SetDBConnection(0, db));
    workstation(db, QStringLiteral("1001"), QStringLiteral("100"));
    App().ComputerName = QStringLiteral("X").repeated(300);  // the system text is cut to 200
    App().LocalIp = QStringLiteral("127.0.0.1");
    PromptGuard prompts;
    QCOMPARE(RunLogin(env(db), QStringLiteral("bgmanager"), QStringLiteral("demo1234"), true, false),
             LoginOutcome::LoggedIn);
    QCOMPARE(App().CurUser.f_user_no, QStringLiteral("101"));
    QCOMPARE(App().CurUser.f_19, QStringLiteral("관리자"));
    QVERIFY(App().CurUser.f_x8);
    // Company and branch number joined without a separator: "1001" and "100" give "1001100".
    QCOMPARE(App().UserGrpComs, QStringLiteral("1001100"));
    // Reads through the test database's own handle, so the checks see what was stored and not what
    // App() holds in memory.
    DbQuery q(tdb.db(), QStringLiteral("check"));
    QVERIFY(
        q.exec(QStringLiteral("SELECT f_rnd_no, f_now_cd, f_accpt_yn, f_IP, f_system_info FROM q_user"
                              " WHERE f_user_ID = 'bgmanager'")));
    QVERIFY(q.next());
    QCOMPARE(q.toInt(QStringLiteral("f_rnd_no")), 777);
    QCOMPARE(q.str(QStringLiteral("f_now_cd")), QStringLiteral("00"));
    QCOMPARE(q.str(QStringLiteral("f_accpt_yn")), QStringLiteral("01"));
    QCOMPARE(q.str(QStringLiteral("f_IP")), QStringLiteral("127.0.0.1"));
    // The 300 characters of the computer name alone exceed the limit. Exactly 200 remain, and the
    // screen size at the front survives, so the cut is made at the end.
    QCOMPARE(q.str(QStringLiteral("f_system_info")).size(), 200);
    QVERIFY(q.str(QStringLiteral("f_system_info")).startsWith(QStringLiteral("W/H 1920 * 1080 || ")));
    // The number is the key for the two history look-ups below, so a missing history row shows up
    // here first.
    QVERIFY(App().LoginLogNo > 0);
    QCOMPARE(
        tdb.scalar(QStringLiteral("SELECT f_out_code FROM q_user_log WHERE f_no = ?"), {App().LoginLogNo}).toString(),
        QStringLiteral("00"));
    // Only the user ID is remembered.
    QVERIFY(App().AppCaption.startsWith(QStringLiteral("번개퀵서비스-본사 [bgmanager-김관리-v")));

    // Takes the log number of this login, so the history row checked above goes from out code 00
    // to 01. In the user row f_now_cd goes from 00 to 02 and f_accpt_yn from 01 to 00.
    LogoutUser(db, App().CurUser, App().LoginLogNo);
    QVERIFY(q.exec(QStringLiteral("SELECT f_now_cd, f_accpt_yn, f_line FROM q_user WHERE f_user_ID = 'bgmanager'")));
    QVERIFY(q.next());
    QCOMPARE(q.str(QStringLiteral("f_now_cd")), QStringLiteral("02"));
    QCOMPARE(q.str(QStringLiteral("f_accpt_yn")), QStringLiteral("00"));
    QCOMPARE(q.str(QStringLiteral("f_line")), QStringLiteral("***"));
    QCOMPARE(
        tdb.scalar(QStringLiteral("SELECT f_out_code FROM q_user_log WHERE f_no = ?"), {App().LoginLogNo}).toString(),
        QStringLiteral("01"));
  }

  void loggedInElsewhereAsksFirst() {
    TestDatabase tdb;
    // Marks the user as logged in with session 5. That differs from the workstation's 777, so the
    // stored number tells whether a login took the session over.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_user SET f_accpt_yn = '01', f_rnd_no = 5 WHERE f_user_ID = 'bgadmin'")));
    DbConnection db(QStringLiteral("DRAVDB"));
    QVERIFY(SetDBConnection(0, db));
    workstation(db, QStringLiteral("1001"), QStringLiteral("100"));
    {
      // The inner block ends this guard before the next one is made, so the second attempt starts
      // with its own answers and an empty list of prompts.
      PromptGuard prompts;
      prompts->answers.enqueue(PromptAnswer::Cancel);
      QCOMPARE(RunLogin(env(db), QStringLiteral("bgadmin"), QStringLiteral("demo1234"), false, false),
               LoginOutcome::Declined);
      QCOMPARE(prompts->shown.size(), 1);
      QCOMPARE(prompts->shown[0].kind, PromptKind::YesCancel);
      QCOMPARE(prompts->shown[0].text, kLoginAlreadyLoggedIn);
      // Cancelling must leave the row alone: the other session keeps its number 5.
      QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_rnd_no FROM q_user WHERE f_user_ID = 'bgadmin'")).toInt(), 5);
    }
    PromptGuard prompts;
    prompts->answers.enqueue(PromptAnswer::Yes);
    QCOMPARE(RunLogin(env(db), QStringLiteral("bgadmin"), QStringLiteral("demo1234"), false, false),
             LoginOutcome::LoggedIn);
    // After Yes the same login replaces 5 by 777, the number of this workstation.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_rnd_no FROM q_user WHERE f_user_ID = 'bgadmin'")).toInt(), 777);
  }

  void associationLoginLoadsTheCompanyList() {
    TestDatabase tdb;
    DbConnection db(QStringLiteral("DRAVDB"));
    QVERIFY(SetDBConnection(0, db));
    workstation(db, QStringLiteral("0000"), QStringLiteral("000"));
    struct Directory : CompanyDirectory {
      bool loaded = false;
      void LoadComInfoList(DbConnection &, int grp, QString com, QString coms, int small) override {
        loaded = grp == 0 && com == QLatin1String("0000") && coms == QLatin1String("000") && small == 0;
      }
      void BuildCompanyKeyLists() override {}
    } directory;
    // Services() keeps a plain pointer to a local object, so it is set back to null before the
    // object goes out of scope.
    Services().companies = &directory;
    PromptGuard prompts;
    QCOMPARE(RunLogin(env(db), QStringLiteral("admin"), QStringLiteral("demo1234"), false, false),
             LoginOutcome::LoggedIn);
    Services().companies = nullptr;
    QVERIFY(directory.loaded);
  }

  // The real member-list loader: it grows the company list while the login's own company is its
  // element 0, so the keys it receives must stay valid through that.
  void memberCompaniesAreLoadedWithTheOwnCompanyKeys_data() {
    // In both expected lines %1 stands for the user number, which is known only after the login.
    // 777 is the session number from workstation(). The association's lines carry 0 where those of
    // the other companies carry 1.
    QTest::addColumn<QString>("com");
    QTest::addColumn<QString>("coms");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("dupLine");
    QTest::addColumn<QString>("accountLine");
    QTest::newRow("association") << "0000"
                                 << "000"
                                 << "admin"
                                 << "@0;0000;000;%1;777;-1;"
                                 << "@1;0;0000;000;%1;0000;000;";
    QTest::newRow("work-group manager") << "1001"
                                        << "100"
                                        << "bgmanager"
                                        << "@1;1001;100;%1;777;-1;"
                                        << "@1;1;1001;100;%1;1001;100;";
    // A plain member company has no member list, but its polls need their lines all the same.
    QTest::newRow("member company") << "3001"
                                    << "100"
                                    << "daon"
                                    << "@1;3001;100;%1;777;-1;"
                                    << "@1;1;3001;100;%1;3001;100;";
  }
  void memberCompaniesAreLoadedWithTheOwnCompanyKeys() {
    QFETCH(QString, com);
    QFETCH(QString, coms);
    QFETCH(QString, id);
    QFETCH(QString, dupLine);
    QFETCH(QString, accountLine);
    TestDatabase tdb;
    DbConnection db(QStringLiteral("DRAVDB"));
    QVERIFY(SetDBConnection(0, db));
    workstation(db, com, coms);
    CompanyListDirectory directory;
    Services().companies = &directory;
    PromptGuard prompts;
    const LoginOutcome outcome = RunLogin(env(db), id, QStringLiteral("demo1234"), false, false);
    // The outcome is kept and compared afterwards, because a failing QCOMPARE returns from the
    // function at once and would leave the pointer to the local directory in place.
    Services().companies = nullptr;
    QCOMPARE(outcome, LoginOutcome::LoggedIn);
    // Role 4 marks the plain member company. For it the list must stay unloaded and short; for the
    // others it must have grown past its first two elements.
    const bool member = App().ComInfoList[0].ComRole == 4;
    QCOMPARE(App().CompanyListLoaded, !member);
    QCOMPARE(App().ComInfoList.size() > 2, !member);
    // Growing the list may move its elements, so this shows that element 0 still holds the
    // company's own key afterwards.
    QCOMPARE(App().ComInfoList[0].ComKey.str(), com + coms);
    // The two lists are used by the same index, so they must have grown together.
    if (!member) QCOMPARE(App().ComInitVals.size(), App().ComInfoList.size());
    // The own company already stands at element 0 and must not come up again among the loaded
    // members.
    for (int i = 2; i < App().ComInfoList.size(); ++i) QVERIFY(App().ComInfoList[i].ComKey.str() != com + coms);
    QVERIFY(!App().CurUser.f_user_no.isEmpty());
    QCOMPARE(App().BgndThreadInfo.DupLoginLine, dupLine.arg(App().CurUser.f_user_no));
    QCOMPARE(App().BgndThreadInfo.AccountLine, accountLine.arg(App().CurUser.f_user_no));
  }

  // The calls build on each other. The mismatch must create nothing, or the second call could not
  // return Created, and the third is refused, although its ID is new, because the company now has
  // a user.
  void representativeIdForACompanyWithoutOfficeUsers() {
    TestDatabase tdb;
    DbConnection db(QStringLiteral("DRAVDB"));
    QVERIFY(SetDBConnection(0, db));
    QVERIFY(CompanyHasNoUser(db, QStringLiteral("3002"), QStringLiteral("100")));
    QVERIFY(!CompanyHasNoUser(db, QStringLiteral("1001"), QStringLiteral("100")));
    QCOMPARE(CreateRepresentativeId(db, 1, QStringLiteral("3002"), QStringLiteral("100"), QStringLiteral("sinsok"),
                                    QStringLiteral("pw1"), QStringLiteral("pw2")),
             RepIdResult::PasswordMismatch);
    // The blanks around the ID are trimmed: the row is found below as 'sinsok'.
    QCOMPARE(CreateRepresentativeId(db, 1, QStringLiteral("3002"), QStringLiteral("100"), QStringLiteral(" sinsok "),
                                    QStringLiteral("pw1"), QStringLiteral("pw1")),
             RepIdResult::Created);
    QCOMPARE(CreateRepresentativeId(db, 1, QStringLiteral("3002"), QStringLiteral("100"), QStringLiteral("other"),
                                    QStringLiteral("pw1"), QStringLiteral("pw1")),
             RepIdResult::AlreadyCreated);
    DbQuery q(tdb.db(), QStringLiteral("check"));
    QVERIFY(
        q.exec(QStringLiteral("SELECT f_user_no, f_duty_cd, f_user_PW, f_x8 FROM q_user WHERE f_user_ID = 'sinsok'")));
    QVERIFY(q.next());
    // The first user of a company gets number 100, and duty 00 makes it the representative.
    QCOMPARE(q.str(QStringLiteral("f_user_no")), QStringLiteral("100"));
    QCOMPARE(q.str(QStringLiteral("f_duty_cd")), QStringLiteral("00"));
    QVERIFY(q.str(QStringLiteral("f_user_PW")) != QStringLiteral("pw1"));  // stored as a hash
    QCOMPARE(q.str(QStringLiteral("f_x8")), QStringLiteral("01"));
    // Closes the circle: the typed password is accepted against the stored hash, so the new
    // account can log in.
    QVERIFY(LookUpLoginUser(db, QStringLiteral("3002"), QStringLiteral("100"), QStringLiteral("sinsok"),
                            QStringLiteral("pw1")));
  }
};

// Supplies main() for the test class. Q_OBJECT is used in a .cpp file, so the moc output has to be
// included after the class.
DRAV2_TEST_MAIN(TstLogin)
#include "tst_login.moc"
