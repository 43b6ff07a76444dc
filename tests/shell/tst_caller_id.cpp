// Caller ID: call lines and the record an order window opens with, opening the window for a call,
// the login line, server discovery by UDP, the link against a loopback server double (login,
// announced calls, writing a line, losing the connection and giving up), the status panel and its
// click, the telephony kind, and the set-up panel's checks and save.
#include "core/app_context.h"
#include "core/orders/order_window.h"
#include "shell/calls/cid_control.h"
#include "shell/calls/cid_setup_panel.h"
#include "shell/logic/calls/call_line.h"
#include "shell/logic/calls/call_order.h"
#include "shell/logic/calls/cid_discovery.h"
#include "shell/logic/calls/cid_link_thread.h"
#include "shell/logic/calls/cid_state.h"
#include "shell/logic/calls/telephony_receiver.h"
#include "shell/logic/ini/credential_store.h"
#include "shell/logic/ini/ini_file.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"
#include "support/cid_server.h"
#include "support/event_loop_gaps.h"
#include "support/scripted_prompts.h"
#include "support/telephony_peers.h"
#include "support/test_db.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUdpSocket>
#include "support/test_main.h"

#include <QtTest>

#include <memory>

using namespace drav;
using namespace drav::test;

namespace {

// Builds a company row whose ComKey is the company number followed by the branch number, so "1234"
// and "200" give "1234200". The role defaults to 4, which the member rows use; the own company
// passes 3 and the "--전체--" row passes -1.
TCom_Info company(const QString &com, const QString &coms, int grp, const QString &label, int role = 4) {
  TCom_Info c;
  c.f_com_no = com;
  c.f_coms_no = coms;
  c.ComKey = com + coms;
  c.f_grp_no = grp;
  c.ComLabel = label;
  c.ComRole = role;
  return c;
}

// Own company 1001, "--전체--", member 1234 branch 200, then its head office 1234/100; each settings
// row with area lists of its own.
CallCompanies testCompanies() {
  // The order of the rows is part of the fixture, because tests expect indexes into it. Company
  // 1234 stands at index 2 as branch 200 and at index 3 as branch 100, so a look-up that stopped
  // at the first row with the right number would give 2 instead of the expected 3.
  CallCompanies c;
  c.scope = CompanyScope::FromCompanies(
      {company(QStringLiteral("1001"), QStringLiteral("100"), 5, QStringLiteral("본사-본점"), 3),
       company(QString(), QString(), 0, QString(), -1),
       company(QStringLiteral("1234"), QStringLiteral("200"), 7, QStringLiteral("회원-지점")),
       company(QStringLiteral("1234"), QStringLiteral("100"), 7, QStringLiteral("회원-본점"))});
  // The settings run parallel to the companies, one row for each index. The index is written into
  // the area lists, so row 3 carries "('3')" and "3*", and a test can tell from a call record
  // which row it was filled from.
  c.settings.resize(c.scope.companies.size());
  for (int i = 0; i < c.settings.size(); ++i) {
    c.settings[i].AreaSqlList = QStringLiteral("('%1')").arg(i);
    c.settings[i].AreaStarList = QStringLiteral("%1*").arg(i);
  }
  return c;
}

// The same companies in the session, for the caller-ID link's windows, which read it.
void setUpCompanies() {
  // The reset comes first because it would wipe the company list, settings and user set below it.
  // The user ID matches the one findServer passes to the search.
  App().reset();
  const CallCompanies c = testCompanies();
  App().ComInfoList = c.scope.companies;
  App().ComInitVals = c.settings;
  App().CurUser.f_user_ID = QStringLiteral("op1");
}

// Stands in for the main window when a call is handed over. It records company switches and tick
// resets instead of acting on them, and its public fields let a test choose the selected company
// and the automatic reception setting before the call arrives.
struct FakeHost : CallHost {
  QWidget owner;
  int selected = 0;
  QList<int> switches;
  bool autoReception = true;
  int resets = 0;
  QWidget *callWindowOwner() override { return &owner; }
  CallCompanies callCompanies() const override { return testCompanies(); }
  int selectedCompanyIndex() const override { return selected; }
  // The selection is updated as well as recorded, so a second call for the same company finds it
  // already selected, as it would in a real host.
  void selectCompany(int index) override {
    switches << index;
    selected = index;
  }
  bool autoCallReception() const override { return autoReception; }
  void resetCallListTicks() override { ++resets; }
};

// Order windows opened through the core's slot.
struct FakeWindows {
  // The call records handed to the factory, in the order the windows were asked for. Refused
  // requests are not added, so the size is the number of windows opened.
  QList<TCallData> opened;
  bool fail = false;
  FakeWindows() {
    // The registered factory captures this object, so the registration must not outlive it; the
    // destructor takes it back. With fail set it returns null to play a window that could not be
    // opened. The widgets it makes belong to the owner passed in, which deletes them.
    RegisterOrderWindow([this](QWidget *owner, const OrderWindowRequest &r) -> QWidget * {
      if (fail) return nullptr;
      opened << r.call;
      return new QWidget(owner);
    });
  }
  ~FakeWindows() { UnregisterWindow(kOrderWindowClass); }
};

// A receiver without a socket. The port is noted even when canListen is false, so a test can check
// which port was asked for although the start was refused.
struct FakeTelephony : TelephonyListener {
  bool canListen = true;
  bool listening = false;
  quint16 port = 0;
  bool start(quint16 p) override {
    port = p;
    listening = canListen;
    return listening;
  }
  void stop() override { listening = false; }
  bool isListening() const override { return listening; }
};

// The broadcast address defaults to loopback, so a kind 1 search reaches the server doubles on
// this machine instead of the network. The 300 ms deadline bounds the tests in which no server
// matches and the search has to run out.
CidSettings fastSettings(const QList<quint16> &ports, const QString &broadcast = QStringLiteral("127.0.0.1")) {
  CidSettings s;
  s.discoveryPorts = ports;
  s.broadcastAddress = broadcast;
  s.discoveryDeadlineMs = 300;
  return s;
}

// Runs a discovery to its end (the event loop turning meanwhile) and returns what it found.
CidDiscovery findServer(const TCID_Server &config, const CidSettings &settings) {
  // The callback may run before StartFindCidServer returns, as it does for a kind that needs no
  // search, or later from the event loop. The optional covers both: the wait ends at once if it is
  // already filled. After 5 seconds without an answer an empty discovery is returned, which fails
  // the caller's checks on the server found.
  QObject context;
  std::optional<CidDiscovery> result;
  StartFindCidServer(config, QStringLiteral("op1"), settings, &context, [&](const CidDiscovery &d) { result = d; });
  if (!QTest::qWaitFor([&] { return result.has_value(); }, 5000)) qWarning("discovery did not end");
  return result.value_or(CidDiscovery{});
}

// Short waits for the link tests. The attempt limit keeps its default here; a test that counts
// attempts sets reloginLimit itself before connecting.
CidLinkTimings fastTimings() {
  CidLinkTimings t;
  t.startDelayMs = 0;
  t.reloginGapMs = 100;
  t.loginReplyTimeoutMs = 1000;
  return t;
}

// Starts from a blank TCID_Server so that no host or port found by an earlier test remains. Since
// that also clears SERVER_IP, tests of kind 2 must set the address after this call. The link state
// and flag go back to off, and the login line gets a fixed text that the server double's record
// can be compared with.
void configureCid(int type, const QString &com, const QString &name) {
  Shell().CidServer = TCID_Server{};
  Shell().CidServer.TYPE = type;
  Shell().CidServer.COM = com;
  Shell().CidServer.CidNo = name;
  CidLink.State.store(kCidOff);
  SetCidOn(false);
  CidLink.LoginLine = QStringLiteral("MCID:1001100;1;2;3;7;op1;상담원");
}

// The answer names the double's real TCP port, so a link that follows the discovery ends up at the
// same double. The closing semicolon matters: a reply with two separators is refused, as
// parseReply shows.
QString discoveryReply(const CidServerDouble &s, const QString &com, const QString &name) {
  return QStringLiteral("MCID:%1;%2;%3;").arg(com).arg(s.tcpPort()).arg(name);
}

QColor panelColour(const QLabel &l) { return l.palette().color(QPalette::Window); }

// A free UDP port on both loopback addresses used by the tests.
quint16 freeUdpPort() {
  // Binding to port 0 lets the system pick a port. The socket closes when probe goes out of scope,
  // which leaves the number for the caller to bind.
  QUdpSocket probe;
  probe.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0);
  return probe.localPort();
}

}  // namespace

// The tests share global state: the session in App(), the settings in Shell(), and the link in
// CidLink and CidThread. Qt Test runs init before and cleanup after each test function and each
// data row, so a row starts with the companies set up afresh. A slot ending in _data supplies the
// rows for the slot of the same name.
class TestCallerId : public QObject {
  Q_OBJECT

 private slots:
  void init() { setUpCompanies(); }
  void cleanup() {
    // A test may end, or fail, with its link still running. The thread goes first so that it is
    // not at work while the session and link flags are put back; deleting a null pointer does
    // nothing, so tests without a link need no special case.
    delete CidThread;
    App().reset();
    CidLink.State.store(kCidOff);
    CidLink.On.store(false);
  }

  // ---- call lines -------------------------------------------------------------------------------

  void callLine_data() {
    // The fields of a line are told apart by position, counted from 0: the kind letter with the
    // call number, then the company at 1, the caller's number at 5, the driver at 7, the customer
    // at 8 and the order at 9. The columns below are the values expected from them.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("callNo");
    QTest::addColumn<QString>("comNo");
    QTest::addColumn<int>("comIndex");
    QTest::addColumn<int>("orderNo");
    QTest::addColumn<int>("drvNo");
    QTest::addColumn<int>("custNo");
    QTest::addColumn<int>("askFirst");

    // Company 1234 has two rows in the list, and the head office at index 3 is expected although
    // the branch at index 2 comes first.
    QTest::newRow("member head office") << "C123;1234;a;b;c;010-1111-2222;d;0;77;;" << true << 123 << "1234" << 3 << 0
                                        << 0 << 77 << 0;
    // Company 9999 is not in the list, so the call falls to the own company 1001 at index 0. Field
    // 7 is empty here, which counts as no driver, so the 8 after it is kept as the customer.
    QTest::newRow("unknown company: own")
        << "C5;9999;;;;0212345678;;;8;" << true << 5 << "1001" << 0 << 0 << 0 << 8 << 0;
    // A first letter of A instead of C yields a record just the same, with AskFirst set to 1.
    QTest::newRow("ask first") << "A7;1001;;;;021;;0;0;" << true << 7 << "1001" << 0 << 0 << 0 << 0 << 1;
    // An order number of five characters is treated as none and gives 0, while the six characters
    // of the next row are taken as 123456.
    QTest::newRow("order 5 chars") << "C1;1001;;;;021;;0;0;12345;" << true << 1 << "1001" << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("order 6 chars") << "C1;1001;;;;021;;0;0;123456;" << true << 1 << "1001" << 0 << 123456 << 0 << 0
                                   << 0;
    // Field 7 is a driver number from 100 up. With 150 the call is a driver's and the 44 after it
    // is not taken as a customer; with 99 in the next row it is the other way round, giving
    // customer 44 and driver 0.
    QTest::newRow("driver 150") << "C1;1001;;;;021;;150;44;" << true << 1 << "1001" << 0 << 0 << 150 << 0 << 0;
    QTest::newRow("customer, f7 99") << "C1;1001;;;;021;;99;44;" << true << 1 << "1001" << 0 << 0 << 0 << 44 << 0;
    // A call number that cannot be read does not spoil the line: the record is still made, with
    // CallNo 0. An unknown first letter or an empty line, as in the next two rows, gives no record
    // at all.
    QTest::newRow("call number not a number") << "Cx;1001;;;;021;;0;0;" << true << 0 << "1001" << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("other first character") << "X1;1234;;;;021;;0;0;" << false << 0 << "" << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << "" << 0 << 0 << 0 << 0 << 0;
  }

  void callLine() {
    QFETCH(QString, line);
    QFETCH(bool, valid);
    const std::optional<TCallData> d = CallDataFromLine(line, 1, testCompanies());
    QCOMPARE(d.has_value(), valid);
    // A refused line has no record to look into, so the row ends here and its remaining columns
    // are not read.
    if (!valid) return;
    QFETCH(int, callNo);
    QFETCH(QString, comNo);
    QFETCH(int, comIndex);
    QFETCH(int, orderNo);
    QFETCH(int, drvNo);
    QFETCH(int, custNo);
    QFETCH(int, askFirst);
    QCOMPARE(d->CallNo, callNo);
    QCOMPARE(d->ComNo.str(), comNo);
    // A fixed value will do because every valid row resolves to a head office, either 1001/100 or
    // 1234/100.
    QCOMPARE(d->ComsNo.str(), QStringLiteral("100"));
    QCOMPARE(d->ComIndex, comIndex);
    QCOMPARE(d->OrderNo, orderNo);
    // The driver flag and Mode have no columns of their own. Both follow from the expected driver
    // number, which is 0 in the rows for other calls and 100 or more for a driver's.
    QCOMPARE(d->IsDriverCall, drvNo >= 100);
    QCOMPARE(d->Mode, drvNo >= 100 ? 1 : 0);
    QCOMPARE(d->DrvNo, drvNo);
    QCOMPARE(d->CustNo, custNo);
    QCOMPARE(d->AskFirst, askFirst);
  }

  // The texts pass through in their places, with the called company's group, label and area lists.
  void callLineFieldsAndCompany() {
    // Twelve fields, f0 to f11, with each text naming its own position, so a value read from the
    // wrong place shows up in the failure message. Driver, customer and order are left at zero or
    // empty.
    const QString line = QStringLiteral("C9;1234;f2;f3;f4;010-1111-2222;f6;0;0;;f10;f11");
    const TCallData d = CallDataFromLine(line, 0, testCompanies()).value();
    QCOMPARE(d.CallF2, QStringLiteral("f2"));
    QCOMPARE(d.CallF3, QStringLiteral("f3"));
    QCOMPARE(d.CallF4, QStringLiteral("f4"));
    QCOMPARE(d.CallerNo, QStringLiteral("010-1111-2222"));
    QCOMPARE(d.CallF6, QStringLiteral("f6"));
    QCOMPARE(d.GrpNo, 7);
    QCOMPARE(d.ComLabel, QStringLiteral("회원-본점"));
    // The "3" in both lists is the index testCompanies wrote into the settings, which proves that
    // they came from the head office's row and not from the branch's at index 2.
    QCOMPARE(d.AreaSqlList, QStringLiteral("('3')"));
    QCOMPARE(d.AreaStarList, QStringLiteral("3*"));
    QCOMPARE(d.CallLine, line);
    QCOMPARE(d.Source, 0);
    QCOMPARE(CallLineFields(line)->size(), 11);  // f11 is dropped

    QVERIFY(!CallDataFromLine(line, 1, CallCompanies{}).has_value());  // no company list: nothing to open
  }

  void loginLine_data() {
    QTest::addColumn<int>("ctiType");
    QTest::addColumn<bool>("withCid");
    QTest::addColumn<QString>("ctiUser");
    QTest::addColumn<QString>("expected");
    // The company key comes first, then the three phone lines, with the empty second one keeping
    // its place as ";;", then the user's number, ID and name. Later fields would shift if an empty
    // line were dropped.
    const QString base = QStringLiteral("MCID:1001100;L1;;L3;7;op1;홍길동");
    QTest::newRow("no CTI") << 0 << false << "" << base;
    // The CTI user is appended only when three conditions meet: kind 1, caller ID wanted, and a
    // user ID that is not blank. The rows after this one break one condition at a time and expect
    // the plain line, without even a trailing separator.
    QTest::newRow("kind 1 with caller ID") << 1 << true << "cti01" << base + ";cti01";
    QTest::newRow("kind 1, blank CTI user") << 1 << true << "  " << base;
    QTest::newRow("kind 1 without caller ID") << 1 << false << "cti01" << base;
    QTest::newRow("kind 3") << 3 << true << "cti01" << base;
  }

  void loginLine() {
    QFETCH(int, ctiType);
    QFETCH(bool, withCid);
    QFETCH(QString, ctiUser);
    QFETCH(QString, expected);
    TUser_Info u;
    u.f_user_no = QStringLiteral("7");
    u.f_user_ID = QStringLiteral("op1");
    u.f_user_nm = QStringLiteral("홍길동");
    TCTI_Server cti;
    cti.Type = ctiType;
    cti.WithCid = withCid;
    cti.UserId = ctiUser;
    QCOMPARE(
        BuildCidLoginLine(QStringLiteral("1001100"), {QStringLiteral("L1"), QString(), QStringLiteral("L3")}, u, cti),
        expected);
  }

  void recentCallLine() {
    // Rebuilds a call line from a past call so that it can take the same way as a live one.
    // Company and number lose their surrounding blanks, and the number appears twice, in fields 2
    // and 5. The 0 in field 7 means no driver, so 88 in field 8 stands as the customer.
    QCOMPARE(RecentCallLine(QStringLiteral("55"), QStringLiteral("1234 "), QStringLiteral(" 021234 "), 0,
                            QStringLiteral("88")),
             QStringLiteral("C55;1234;021234;;;021234;0;0;88"));
    // Sends the built line through the parser to show that the two agree on the positions. Driver
    // 150 is over the limit of 100, so customer 88 is dropped, and the line has no field 9, so the
    // order number is 0.
    const TCallData driver = CallDataFromLine(RecentCallLine(QStringLiteral("56"), QStringLiteral("1234"),
                                                             QStringLiteral("010"), 150, QStringLiteral("88")),
                                              0, testCompanies())
                                 .value();
    QVERIFY(driver.IsDriverCall);
    QCOMPARE(driver.DrvNo, 150);
    QCOMPARE(driver.CustNo, 0);
    QCOMPARE(driver.OrderNo, 0);
  }

  // ---- opening the window -----------------------------------------------------------------------

  void showCallOrder_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("autoReception");
    QTest::addColumn<bool>("factoryFails");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QList<int>>("switches");
    QTest::addColumn<int>("resets");
    // The host starts with company 0 selected. The call belongs to index 3, so one switch to 3 is
    // expected; in the next row the unknown company falls back to index 0, which is already
    // selected, and no switch is made.
    QTest::newRow("member call switches")
        << "C123;1234;;;;0211112222;;0;0;" << true << false << true << QList<int>{3} << 1;
    QTest::newRow("unknown company stays")
        << "C124;9999;;;;0211112222;;0;0;" << true << false << true << QList<int>{} << 1;
    QTest::newRow("ask-first, automatic on") << "A125;1001;;;;021;;0;0;" << true << false << true << QList<int>{} << 1;
    // ShowCallOrder opens the window even with automatic reception off; what changes is that the
    // list's ticks are not reset. Holding calls back while it is off happens earlier, on the way
    // from the link, as linkCarriesCalls checks.
    QTest::newRow("ask-first, automatic off")
        << "A126;1001;;;;021;;0;0;" << false << false << true << QList<int>{} << 0;
    // The call is for index 3, yet no switch and no reset are expected. Changes to the host must
    // therefore wait until a window exists, or a failed window would leave the operator on another
    // company.
    QTest::newRow("window fails") << "C127;1234;;;;021;;0;0;" << true << true << false << QList<int>{} << 0;
    QTest::newRow("not a call line") << "Z128;1234;;;;021;;0;0;" << true << false << false << QList<int>{} << 0;
  }

  void showCallOrder() {
    QFETCH(QString, line);
    QFETCH(bool, autoReception);
    QFETCH(bool, factoryFails);
    QFETCH(bool, opened);
    QFETCH(QList<int>, switches);
    QFETCH(int, resets);
    FakeWindows windows;
    windows.fail = factoryFails;
    FakeHost host;
    host.autoReception = autoReception;
    QCOMPARE(ShowCallOrder(host, line, 1), opened);
    QCOMPARE(windows.opened.size(), opened ? 1 : 0);
    QCOMPARE(host.switches, switches);
    QCOMPARE(host.resets, resets);
    if (opened) {
      // Field 5 is read again from the raw line, so one check serves the rows without a column for
      // the caller's number.
      QCOMPARE(windows.opened[0].CallerNo, CallLineFields(line)->at(5));
      QCOMPARE(qobject_cast<QWidget *>(LastOrderWindow())->parentWidget(), &host.owner);
    }
  }

  // ---- discovery --------------------------------------------------------------------------------

  void parseReply_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("name");
    QTest::newRow("good") << "MCID:1234;9100;CID1;" << true << 9100 << "CID1";
    // Blanks around the port are tolerated. This row and the next also mark the ends of the
    // accepted range, 1 and 65535, and the two after them lie just outside it.
    QTest::newRow("port 1, blanks around") << "MCID:1234; 1 ;CID1;" << true << 1 << "CID1";
    QTest::newRow("port 65535") << "MCID:1234;65535;CID1;" << true << 65535 << "CID1";
    QTest::newRow("port 0") << "MCID:1234;0;CID1;" << false << 0 << "";
    QTest::newRow("port 65536") << "MCID:1234;65536;CID1;" << false << 0 << "";
    QTest::newRow("port negative") << "MCID:1234;-9100;CID1;" << false << 0 << "";
    // This is 4294967296 + 9100, so a conversion that wrapped at 32 bits would read it as the
    // acceptable port 9100. The range has to be checked on the full number.
    QTest::newRow("port beyond 32 bits") << "MCID:1234;4294976396;CID1;" << false << 0 << "";
    QTest::newRow("port not a number") << "MCID:1234;x;CID1;" << false << 0 << "";
    QTest::newRow("port with a tail") << "MCID:1234;9100x;CID1;" << false << 0 << "";
    QTest::newRow("port empty") << "MCID:1234;;CID1;" << false << 0 << "";
    // The third separator is missing, although company, port and name could all be read. A reply
    // must close its name with a semicolon, so one cut short is refused.
    QTest::newRow("two separators") << "MCID:1234;9100;CID1" << false << 0 << "";
    QTest::newRow("other prefix") << "XCID:1234;9100;CID1;" << false << 0 << "";
    QTest::newRow("no colon") << "MCID1234;9100;CID1;" << false << 0 << "";
  }

  void parseReply() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    // Host and reply port come from the arguments, that is from where the datagram arrived. The
    // text supplies the company, the TCP port for the link and the server's name.
    const std::optional<TCID_Server> s = ParseCidReply(text, QStringLiteral("10.0.0.9"), 2551);
    QCOMPARE(s.has_value(), valid);
    if (!valid) return;
    QFETCH(int, port);
    QFETCH(QString, name);
    QCOMPARE(s->Host, QStringLiteral("10.0.0.9"));
    QCOMPARE(s->ReplyPort, 2551);
    QCOMPARE(s->COM.str(), QStringLiteral("1234"));
    QCOMPARE(s->Port, port);
    QCOMPARE(s->CidNo, name);
    QVERIFY(s->StateFlag1);
    QVERIFY(!s->StateFlag2);
  }

  void discoveryFindsServer() {
    CidServerDouble server;
    const quint16 udp = server.answerDiscovery(QStringLiteral("MCID:1234;9100;CID1;"));
    QVERIFY(udp);
    configureCid(1, QStringLiteral("1234"), QStringLiteral("CID1"));
    const CidDiscovery d = findServer(Shell().CidServer, fastSettings({udp}));
    // A finished search leaves the state at searching even when it found a server. Moving on to
    // connected, off or lost is up to the code that started the search.
    QCOMPARE(CidLink.State.load(), int(kCidSearching));
    QCOMPARE(d.found.Host, QStringLiteral("127.0.0.1"));
    QCOMPARE(d.found.Port, 9100);
    // Two ports are kept apart here: ReplyPort is the UDP port that answered, while Port is the
    // 9100 announced in the text, where the link would log in.
    QCOMPARE(d.found.ReplyPort, int(udp));
    QCOMPARE(d.found.CidNo, QStringLiteral("CID1"));
    QCOMPARE(server.discoveryRequests(), QStringList{QStringLiteral("FindMIRELCID:Uop1;")});
  }

  // Candidates with the configured company code, in order of the ports; the configured name decides.
  void discoveryChoosesByName_data() {
    QTest::addColumn<QString>("configuredName");
    QTest::addColumn<int>("foundPort");  // 0: none taken
    QTest::addColumn<bool>("unmatched");
    QTest::newRow("second carries the name") << "CID1" << 9200 << false;
    QTest::newRow("no name configured: first") << "" << 9100 << false;
    QTest::newRow("name carried by none") << "CID7" << 0 << true;
  }

  void discoveryChoosesByName() {
    QFETCH(QString, configuredName);
    QFETCH(int, foundPort);
    QFETCH(bool, unmatched);
    // The third double carries the configured name CID1 but belongs to company 5678, so a choice
    // made by name alone could take it. It is asked first to make such a mistake visible.
    CidServerDouble first, second, stranger;
    const quint16 p1 = first.answerDiscovery(QStringLiteral("MCID:1234;9100;CIDX;"));
    const quint16 p2 = second.answerDiscovery(QStringLiteral("MCID:1234;9200;CID1;"));
    const quint16 p3 = stranger.answerDiscovery(QStringLiteral("MCID:5678;9300;CID1;"));
    configureCid(1, QStringLiteral("1234"), configuredName);
    const CidDiscovery d = findServer(Shell().CidServer, fastSettings({p3, p1, p2}));
    QCOMPARE(d.found.Port, foundPort);
    QCOMPARE(d.found.Host.isEmpty(), foundPort == 0);
    QCOMPARE(d.nameUnmatched, unmatched);
    // The other company's server is no candidate; a search that found its server ends at once.
    for (const TCID_Server &c : d.candidates) QCOMPARE(c.COM.str(), QStringLiteral("1234"));
    // With CID1 configured the search ends as soon as 9200 is matched, so the other answer may or
    // may not have come in and the count is not fixed. In the remaining rows both servers of the
    // company are gathered, and the count must be 2.
    if (foundPort != 9200) QCOMPARE(d.candidates.size(), 2);
  }

  // Another company's server: ConnectCid ignores it, "IP 검색" lists it.
  void otherCompanyIgnoredButListed() {
    CidServerDouble stranger;
    const quint16 udp =
        stranger.answerDiscovery(discoveryReply(stranger, QStringLiteral("5678"), QStringLiteral("CID9")));
    configureCid(1, QStringLiteral("1234"), QString());
    FakeHost host;
    QLabel status;
    CidControl control(host, &status, fastSettings({udp}));
    control.linkTimings = fastTimings();
    control.ConnectCid();
    // Waits for the search itself to end. Checking the missing thread and the "off" text any
    // earlier could pass simply because no answer had come yet.
    QTRY_VERIFY(!control.discovering());
    QVERIFY(!CidThread);
    QCOMPARE(status.text(), kCidOffText);
    QCOMPARE(stranger.loginCount(), 0);

    QWidget window;
    window.resize(800, 600);
    CidSetupPanel panel(fastSettings({udp}), &window);
    panel.iniPath = QString();
    panel.SearchServers();
    QVERIFY(panel.searching());
    QVERIFY(!panel.lblCidSearching->isHidden());
    // Apply, cancel and find are locked while a search runs, so the list cannot be applied half
    // filled and a second search cannot be started from the button. They open again when it ends.
    QVERIFY(!panel.btnApply->isEnabled() && !panel.btnCancel->isEnabled() && !panel.btnCidFind->isEnabled());
    QTRY_VERIFY(!panel.searching());
    QVERIFY(panel.btnApply->isEnabled() && panel.btnCancel->isEnabled());
    QCOMPARE(panel.ListBox_CID_Server_List->count(), 1);
    QCOMPARE(panel.ListBox_CID_Server_List->item(0)->text(), QStringLiteral("5678 127.0.0.1 , CID9"));
    QVERIFY(panel.ListBox_CID_Server_List->isEnabled());
    QVERIFY(panel.lblCidSearching->isHidden());
  }

  // Kind 2 asks only the configured address; kind 1 broadcasts.
  void kind2AsksConfiguredAddressOnly() {
    // Both doubles listen on the same port at different loopback addresses, so the one that gets a
    // request shows which address was asked. The broadcast address in the settings is the second
    // one's.
    CidServerDouble configured(QStringLiteral("127.0.0.1"));
    CidServerDouble broadcastSide(QStringLiteral("127.0.0.2"));
    const quint16 udp = freeUdpPort();
    QCOMPARE(configured.answerDiscovery(QStringLiteral("MCID:1234;9100;CID1;"), udp), udp);
    if (!broadcastSide.answerDiscovery(QStringLiteral("MCID:1234;9200;CID1;"), udp))
      QSKIP("127.0.0.2 cannot be bound here");
    const CidSettings settings = fastSettings({udp}, QStringLiteral("127.0.0.2"));

    configureCid(2, QStringLiteral("1234"), QStringLiteral("CID1"));
    Shell().CidServer.SERVER_IP = QStringLiteral("127.0.0.1");
    CidDiscovery d = findServer(Shell().CidServer, settings);
    QCOMPARE(d.found.Host, QStringLiteral("127.0.0.1"));
    QCOMPARE(configured.discoveryRequests().size(), 1);
    QCOMPARE(broadcastSide.discoveryRequests().size(), 0);

    Shell().CidServer.TYPE = 1;
    d = findServer(Shell().CidServer, settings);
    QCOMPARE(d.found.Host, QStringLiteral("127.0.0.2"));
    // The request counts add up over the whole test: 1 and 0 after kind 2, 1 and 1 after kind 1.
    // An unchanged 1 here means that the kind 1 search did not ask the configured address as well.
    QCOMPARE(configured.discoveryRequests().size(), 1);
    QCOMPARE(broadcastSide.discoveryRequests().size(), 1);

    Shell().CidServer.TYPE = 3;  // not a discovery kind: answered at once
    bool answered = false;
    // For a kind without discovery the start returns a false value and calls back before
    // returning. The flag is checked on the next line without turning the event loop, so a
    // deferred callback would fail.
    QVERIFY(!StartFindCidServer(
        Shell().CidServer, QStringLiteral("op1"), settings, this,
        [&](const CidDiscovery &none) { answered = none.found.Host.isEmpty() && none.candidates.isEmpty(); }));
    QVERIFY(answered);
    QCOMPARE(configured.discoveryRequests().size() + broadcastSide.discoveryRequests().size(), 2);
  }

  // A server of another company that keeps answering: the search started after login and the
  // set-up's "IP 검색" both return at once, end at the deadline (the default one for the first),
  // and the main thread keeps turning meanwhile.
  void chattyServerCannotHoldTheWindow() {
    CidServerDouble stranger;
    stranger.setChatty(true);
    const quint16 udp =
        stranger.answerDiscovery(discoveryReply(stranger, QStringLiteral("5678"), QStringLiteral("CID9")));
    CidSettings settings = fastSettings({udp});
    // The default deadline replaces the 300 ms of fastSettings, so the timing below is measured
    // with the value the program runs with. The next line pins it at 1000 ms, on which the limits
    // rest.
    settings.discoveryDeadlineMs = CidSettings{}.discoveryDeadlineMs;
    QCOMPARE(settings.discoveryDeadlineMs, 1000);
    configureCid(1, QStringLiteral("1234"), QStringLiteral("CID1"));
    FakeHost host;
    QLabel status;
    CidControl control(host, &status, settings);

    EventLoopGaps gaps;
    QElapsedTimer clock;
    clock.start();
    control.ConnectCid();
    QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(status.text(), kCidConnectingText);
    QTRY_VERIFY_WITH_TIMEOUT(!control.discovering(), 5000);
    const qint64 took = clock.elapsed();
    const qint64 longest = gaps.longest();
    qInfo("connect search: %lld ms, longest main-thread gap %lld ms, %d ticks", took, longest, gaps.ticks());
    // The end is allowed 400 ms beyond the deadline for a busy machine, 1400 ms in all. If each
    // answer extended the wait, a server that keeps talking would push the search past this.
    QVERIFY2(took < settings.discoveryDeadlineMs + 400, qPrintable(QString::number(took)));
    QVERIFY2(longest < 250, qPrintable(QString::number(longest)));
    // Guards the gap check above it: a longest gap means little if the timer hardly ran. More than
    // 30 ticks show that the loop was turning throughout the search.
    QVERIFY(gaps.ticks() > 30);
    QVERIFY(!CidThread);
    QCOMPARE(status.text(), kCidOffText);

    QWidget window;
    CidSetupPanel panel(fastSettings({udp}), &window);
    EventLoopGaps panelGaps;
    clock.restart();
    panel.SearchServers();
    QTRY_VERIFY_WITH_TIMEOUT(!panel.searching(), 5000);
    qInfo("IP search: %lld ms, longest main-thread gap %lld ms", clock.elapsed(), panelGaps.longest());
    QVERIFY2(clock.elapsed() < panel.settings.discoveryDeadlineMs + 400, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(panelGaps.longest() < 250, qPrintable(QString::number(panelGaps.longest())));
    // However often it answered, the server is listed once.
    QCOMPARE(panel.ListBox_CID_Server_List->count(), 1);
    QCOMPARE(panel.listedServers()[0].CidNo, QStringLiteral("CID9"));
  }

  // ---- the link ---------------------------------------------------------------------------------

  // Found and logged in: "CID On"; announced calls open windows while automatic reception is ticked;
  // a line written on the link reaches the server; the status click switches the link off and on.
  void linkCarriesCalls() {
    CidServerDouble server;
    const quint16 udp = server.answerDiscovery(discoveryReply(server, QStringLiteral("1234"), QStringLiteral("CID1")));
    configureCid(1, QStringLiteral("1234"), QStringLiteral("CID1"));
    FakeWindows windows;
    FakeHost host;
    QLabel status;
    CidControl control(host, &status, fastSettings({udp}));
    control.linkTimings = fastTimings();
    // Before a link exists a line is refused with false, and it is not kept for later: the
    // server's record further down holds the later line alone.
    QVERIFY(!control.WriteCidLine(QStringLiteral("CALL:x;1")));

    control.ConnectCid();
    QTRY_COMPARE(status.text(), kCidOnText);
    QCOMPARE(panelColour(status), kCidOnColor);
    QCOMPARE(CidLink.State.load(), int(kCidConnected));
    QVERIFY(CidLink.On.load());
    QVERIFY(Shell().IniOpts.CidStat);
    // The discovered host and port are written to the shared settings, which until now held just
    // the company and name. The port is the double's TCP port from the reply, not the UDP port
    // that was asked.
    QCOMPARE(Shell().CidServer.Host, QStringLiteral("127.0.0.1"));
    QCOMPARE(Shell().CidServer.Port, int(server.tcpPort()));
    QCOMPARE(server.loginLines(), QStringList{CidLink.LoginLine});

    server.pushLine(QStringLiteral("C123;1234;;;;010-2222-3333;;0;0;"));
    QTRY_COMPARE(windows.opened.size(), 1);
    QCOMPARE(windows.opened[0].ComNo.str(), QStringLiteral("1234"));
    QCOMPARE(windows.opened[0].CallerNo, QStringLiteral("010-2222-3333"));
    QCOMPARE(windows.opened[0].Source, 1);
    QCOMPARE(host.switches, QList<int>{3});

    // With automatic reception off, neither a C line nor an A line from the link opens a window.
    // Something that must not happen cannot be polled for, so the test waits a fixed 200 ms and
    // checks that the count is still 1.
    host.autoReception = false;
    server.pushLine(QStringLiteral("C124;1234;;;;010-2222-4444;;0;0;"));
    server.pushLine(QStringLiteral("A125;1234;;;;010-2222-5555;;0;0;"));
    QTest::qWait(200);
    QCOMPARE(windows.opened.size(), 1);

    // The line break inside the text is removed before sending, so "0101234", CR LF and "5678"
    // arrive as 01012345678 in one line. Left in, it would split the message and the server would
    // read "5678" as a line of its own.
    QVERIFY(control.WriteCidLine(QStringLiteral("CALL:cti01;0101234\r\n5678")));
    QTRY_COMPARE(server.otherLines(), QStringList{QStringLiteral("CALL:cti01;01012345678")});

    control.StatusPanelClick();  // off
    QCOMPARE(status.text(), kCidOffText);
    QCOMPARE(CidLink.State.load(), int(kCidOff));
    QVERIFY(!CidLink.On.load());
    // The panel, state and flag show "off" as soon as the click returns, while the thread may need
    // a moment to finish, so its end is waited for.
    QTRY_VERIFY(!CidThread);
    QVERIFY(!control.WriteCidLine(QStringLiteral("CALL:x;1")));

    control.StatusPanelClick();  // on again
    QTRY_COMPARE(status.text(), kCidOnText);
    // Switching on again is a new login on a new link, which brings the double's count to 2.
    QCOMPARE(server.loginCount(), 2);
  }

  void refusedLogin() {
    CidServerDouble server;
    server.setLoginReply(QStringLiteral("NO"));
    const quint16 udp = server.answerDiscovery(discoveryReply(server, QStringLiteral("1234"), QStringLiteral("CID1")));
    configureCid(1, QStringLiteral("1234"), QStringLiteral("CID1"));
    FakeHost host;
    QLabel status;
    CidControl control(host, &status, fastSettings({udp}));
    control.linkTimings = fastTimings();
    control.ConnectCid();
    // A refusal ends the link after a single login, unlike a dropped connection, which is tried
    // again. The thread goes, the state reads lost rather than off, and the discovered host is
    // cleared.
    QTRY_VERIFY(!CidThread);
    QTRY_COMPARE(CidLink.State.load(), int(kCidLost));
    QCOMPARE(status.text(), kCidOffText);
    QCOMPARE(panelColour(status), kCidOffColor);
    QVERIFY(Shell().CidServer.Host.isEmpty());
    QVERIFY(!CidLink.On.load());
    QCOMPARE(server.loginCount(), 1);
  }

  // A dropped link logs in again; when the server keeps dropping it, the link gives up after the
  // attempt limit, each failed attempt a re-login gap after the previous one, and shows "CID Off".
  void droppedLinkReloginsThenGivesUp() {
    CidServerDouble server;
    const quint16 udp = server.answerDiscovery(discoveryReply(server, QStringLiteral("1234"), QStringLiteral("CID1")));
    configureCid(1, QStringLiteral("1234"), QStringLiteral("CID1"));
    FakeWindows windows;
    FakeHost host;
    QLabel status;
    CidControl control(host, &status, fastSettings({udp}));
    control.linkTimings = fastTimings();
    control.linkTimings.reloginLimit = 3;
    control.ConnectCid();
    QTRY_COMPARE(status.text(), kCidOnText);

    server.dropConnections();
    // The login count is waited for before the state, because the state may still read connected
    // from the first login just after the drop. The second login proves that the link really came
    // back.
    QTRY_COMPARE(server.loginCount(), 2);
    QTRY_COMPARE(CidLink.State.load(), int(kCidConnected));
    server.pushLine(QStringLiteral("C130;1001;;;;021;;0;0;"));
    QTRY_COMPARE(windows.opened.size(), 1);

    server.setDropLogins(true);
    QElapsedTimer clock;
    clock.start();
    server.dropConnections();
    QTRY_VERIFY_WITH_TIMEOUT(!CidThread, 5000);
    // Two logins succeeded, the first and the one after the drop, and three more fail. The full
    // three attempts are still available after the earlier re-login, so a successful login must
    // not use up the limit.
    QCOMPARE(server.loginCount(), 2 + 3);
    // Three attempts with a 100 ms gap take at least 300 ms; 50 ms is allowed for timers that fire
    // a little early. A link that retried without pausing would finish far sooner.
    QVERIFY2(clock.elapsed() >= 3 * control.linkTimings.reloginGapMs - 50,
             qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(status.text(), kCidOffText);
    QCOMPARE(CidLink.State.load(), int(kCidLost));
    QVERIFY(Shell().CidServer.Host.isEmpty());
  }

  // A configured server name that no server of the company carries: nothing is connected and the
  // set-up offers the servers found.
  void unmatchedNameIsOffered() {
    CidServerDouble server;
    const quint16 udp = server.answerDiscovery(discoveryReply(server, QStringLiteral("1234"), QStringLiteral("CIDX")));
    configureCid(1, QStringLiteral("1234"), QStringLiteral("CID1"));
    FakeHost host;
    QLabel status;
    CidControl control(host, &status, fastSettings({udp}));
    QWidget window;
    window.resize(800, 600);
    CidSetupPanel panel(fastSettings({udp}), &window);
    // The control does not know the panel; it announces the servers it found through this signal,
    // and the panel opens itself with the list. Without the connection the search would end in
    // "CID Off" and nothing more.
    QObject::connect(&control, &CidControl::serversOffered, &panel, &CidSetupPanel::OfferServers);
    control.ConnectCid();
    QTRY_VERIFY(!control.discovering());
    QVERIFY(!CidThread);
    QCOMPARE(status.text(), kCidOffText);
    QCOMPARE(server.loginCount(), 0);
    // The window is not shown in the test, so isVisible would be false whatever the panel does.
    // isVisibleTo asks whether the panel would appear if the window did, which is what its own
    // show and hide decide.
    QVERIFY(panel.isVisibleTo(&window));
    QCOMPARE(panel.listedServers().size(), 1);
    QCOMPARE(panel.listedServers()[0].CidNo, QStringLiteral("CIDX"));
  }

  void telephonyKind_data() {
    QTest::addColumn<bool>("hasListener");
    QTest::addColumn<bool>("canListen");
    QTest::newRow("listening") << true << true;
    QTest::newRow("port in use") << true << false;
    // With no receiver set, canListen serves purely as the expected result: the control ends up
    // off, just as when the port is in use.
    QTest::newRow("no receiver") << false << false;
  }

  void telephonyKind() {
    QFETCH(bool, hasListener);
    QFETCH(bool, canListen);
    configureCid(3, QStringLiteral("1234"), QString());
    FakeHost host;
    QLabel status;
    FakeTelephony tel;
    tel.canListen = canListen;
    CidControl control(host, &status, CidSettings{});
    if (hasListener) control.setTelephonyListener(&tel);
    control.ConnectCid();
    // The receiver starts within ConnectCid, so text, state and flag are checked directly without
    // waiting. A refused start leaves the state at off, not at lost, which the link uses after a
    // failure.
    QCOMPARE(status.text(), canListen ? kCidOnText : kCidOffText);
    QCOMPARE(CidLink.State.load(), canListen ? int(kCidConnected) : int(kCidOff));
    QCOMPARE(CidLink.On.load(), canListen);
    if (hasListener) QCOMPARE(tel.port, quint16(25376));
    if (!canListen) return;
    control.StatusPanelClick();
    QVERIFY(!tel.listening);
    QCOMPARE(status.text(), kCidOffText);
    QVERIFY(!CidLink.On.load());
  }

  // "적용" switches the kind from the server link (2) to the telephony program (3): the link stops
  // at once, the program's receiver starts, and only its calls open windows; the status panel
  // switches the new kind straight away.
  void applyingANewKindReplacesTheOldSource() {
    CidServerDouble server;
    const quint16 udp = server.answerDiscovery(discoveryReply(server, QStringLiteral("1234"), QStringLiteral("CID1")));
    configureCid(2, QStringLiteral("1234"), QStringLiteral("CID1"));
    // Set after configureCid, which replaces the whole server record. Kind 2 sends its search to
    // this address.
    Shell().CidServer.SERVER_IP = QStringLiteral("127.0.0.1");
    CidSettings settings = fastSettings({udp});
    settings.telephonyPort = 0;  // any free port
    PromptGuard prompts;
    PointProfileAtClosedPort(0);  // the caller look-ups find nothing; the call is handed on all the same
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, db);
    TelephonyReceiver receiver(db, db);
    FakeWindows windows;
    FakeHost host;
    // Lines from the telephony program go straight to ShowCallOrder, while those from the server
    // link pass through the control. Both end in the same FakeWindows, so its list counts the
    // calls of either source.
    QObject::connect(&receiver, &TelephonyReceiver::callLine, &receiver,
                     [&](const QString &line) { ShowCallOrder(host, line, 1); });
    QLabel status;
    CidControl control(host, &status, settings);
    control.linkTimings = fastTimings();
    control.setTelephonyListener(&receiver);
    QWidget window;
    window.resize(800, 600);
    CidSetupPanel panel(settings, &window);
    panel.iniPath = QString();
    // Apply stores the new settings and emits applied; it is this connection that makes the
    // control drop the old source and start the new one.
    QObject::connect(&panel, &CidSetupPanel::applied, &control, &CidControl::RestartCid);

    control.ConnectCid();
    QTRY_COMPARE(status.text(), kCidOnText);
    server.pushLine(QStringLiteral("C123;1234;;;;010-2222-3333;;0;0;"));
    QTRY_COMPARE(windows.opened.size(), 1);

    panel.Open();
    panel.cbCTISel->setCurrentIndex(0);
    panel.cbCIDSel->setCurrentIndex(3);
    QVERIFY(panel.Apply());
    QCOMPARE(Shell().CidServer.TYPE, 3);
    // Checked without waiting, so the old link must be gone by the time Apply returns. If its
    // thread were still winding down, calls could come from both sources at once.
    QVERIFY(!CidThread);
    QVERIFY(receiver.isListening());
    QCOMPARE(status.text(), kCidOnText);

    // The old server announces a call at the same moment as the new source. One more window is
    // expected; the extra 300 ms gives a late call from the old server time to show up, and the
    // caller's number tells which of the two was opened.
    server.pushLine(QStringLiteral("C124;1234;;;;010-2222-4444;;0;0;"));
    QVERIFY(SendTelephonyDatagram(receiver.boundPort(), TelephonyCallFrame("0212345678", "0215885001", "0021")));
    QTRY_COMPARE(windows.opened.size(), 2);
    QTest::qWait(300);
    QCOMPARE(windows.opened.size(), 2);
    // The frame carries the bare digits 0212345678; the receiver hands the number on with its
    // separators.
    QCOMPARE(windows.opened[1].CallerNo, QStringLiteral("02-1234-5678"));

    control.StatusPanelClick();
    QVERIFY(!receiver.isListening());
    QCOMPARE(status.text(), kCidOffText);
    control.StatusPanelClick();
    QVERIFY(receiver.isListening());
    QCOMPARE(status.text(), kCidOnText);
  }

  // ---- the set-up panel -------------------------------------------------------------------------

  void setupListRules_data() {
    QTest::addColumn<int>("ctiKind");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("value1");
    QTest::addColumn<bool>("masked");
    QTest::addColumn<bool>("withCidShown");
    // Kind 1 works with a user ID and a password, so the second field is masked and the caller ID
    // box is offered. Kinds 2 and 3 take an extension and an outside number, shown in clear and
    // without the box.
    QTest::newRow("LGU") << 1 << "사용자ID"
                         << "cti01" << true << true;
    QTest::newRow("콜마너") << 2 << "내선번호"
                            << "201" << false << false;
    QTest::newRow("마술피리") << 3 << "내선번호"
                              << "201" << false << false;
  }

  void setupListRules() {
    QFETCH(int, ctiKind);
    QFETCH(QString, label1);
    QFETCH(QString, value1);
    QFETCH(bool, masked);
    QFETCH(bool, withCidShown);
    // Values for both sorts of fields are set before the panel is made, so choosing a kind has to
    // pick the right pair: "cti01" for kind 1 and "201" for the others.
    Shell().CtiServer.UserId = QStringLiteral("cti01");
    Shell().CtiServer.UserPw = QStringLiteral("pw-secret");
    Shell().CtiServer.ExtNum = QStringLiteral("201");
    Shell().CtiServer.OuterNum = QStringLiteral("0212345678");
    QWidget window;
    CidSetupPanel panel(CidSettings{}, &window);
    panel.cbCTISel->setCurrentIndex(ctiKind);
    QCOMPARE(panel.lblCTIVal1->text(), label1);
    QCOMPARE(panel.edCTIVal1->text(), value1);
    QCOMPARE(panel.edCTIVal2->echoMode() == QLineEdit::Password, masked);
    QCOMPARE(panel.cbCIDwithCTI->isVisibleTo(&panel), withCidShown);
    panel.cbCTISel->setCurrentIndex(0);
    QVERIFY(!panel.edCTIVal1->isEnabled());
    QVERIFY(!panel.cbCIDwithCTI->isVisibleTo(&panel));

    panel.cbCIDSel->setCurrentIndex(1);
    // Kind 1 finds its server by searching, kind 2 has its address typed in, and kind 3 needs
    // neither. The search button and the address field are therefore not enabled together for
    // these kinds.
    QVERIFY(panel.btnCidFind->isEnabled() && !panel.edCidServerIP->isEnabled());
    panel.cbCIDSel->setCurrentIndex(2);
    QVERIFY(!panel.btnCidFind->isEnabled() && panel.edCidServerIP->isEnabled());
    panel.cbCIDSel->setCurrentIndex(3);
    QVERIFY(!panel.btnCidFind->isEnabled() && !panel.edCidServerIP->isEnabled());
  }

  // Refused values: the message, and nothing applied or saved.
  void setupRefusesCti_data() {
    QTest::addColumn<int>("ctiKind");
    QTest::addColumn<QString>("value1");
    QTest::addColumn<QString>("value2");
    QTest::addColumn<QString>("message");
    // The ID has five characters with its blanks but three without them. Its refusal shows that
    // the blanks do not count towards the length.
    QTest::newRow("kind 1, 3-character ID") << 1 << " abc "
                                            << "secret1" << kCtiUserMessage;
    QTest::newRow("kind 1, short password") << 1 << "cti01"
                                            << "pw" << kCtiUserMessage;
    QTest::newRow("kind 2, short number") << 2 << "201"
                                          << "0212345678" << kCtiNumberMessage;
    // The first number is the same length as the user ID that setupTakesAHangulUserId needs in
    // bytes, and here it is the second, "021", that is too short. Both fields have to be checked.
    QTest::newRow("kind 3, short number") << 3 << "2011"
                                          << "021" << kCtiNumberMessage;
  }

  void setupRefusesCti() {
    QFETCH(int, ctiKind);
    QFETCH(QString, value1);
    QFETCH(QString, value2);
    QFETCH(QString, message);
    QTemporaryDir dir;
    PromptGuard prompts;
    Shell().CtiServer.Type = 0;
    Shell().CtiServer.UserId = QStringLiteral("old");
    configureCid(0, QStringLiteral("1234"), QString());
    QWidget window;
    CidSetupPanel panel(CidSettings{}, &window);
    panel.iniPath = dir.filePath(QStringLiteral("DRAV2.ini"));
    panel.Open();
    panel.cbCTISel->setCurrentIndex(ctiKind);
    panel.edCTIVal1->setText(value1);
    panel.edCTIVal2->setText(value2);
    // The refusal comes before anything is stored: the old kind and user ID remain, no settings
    // file is created, and the panel stays open so that the input can be corrected.
    QVERIFY(!panel.Apply());
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].text, message);
    QCOMPARE(Shell().CtiServer.Type, 0);
    QCOMPARE(Shell().CtiServer.UserId, QStringLiteral("old"));
    QVERIFY(!QFileInfo::exists(panel.iniPath));
    QVERIFY(panel.isVisibleTo(&window));
  }

  // The user ID and password are measured in cp949 bytes: two syllables (4 bytes) are enough.
  void setupTakesAHangulUserId() {
    QTemporaryDir dir;
    // Apply stores the password through the installed credential store. A file store inside the
    // temporary folder keeps the test out of the user's own store, and it is uninstalled at the
    // end, before the folder is removed.
    InstallCredentialStore(std::make_unique<FileCredentialStore>(dir.filePath(QStringLiteral("cred"))));
    PromptGuard prompts;
    configureCid(0, QStringLiteral("1234"), QString());
    QWidget window;
    CidSetupPanel panel(CidSettings{}, &window);
    panel.iniPath = dir.filePath(QStringLiteral("DRAV2.ini"));
    panel.Open();
    panel.cbCTISel->setCurrentIndex(1);
    panel.edCTIVal1->setText(QStringLiteral(" 상담 "));
    panel.edCTIVal2->setText(QStringLiteral("비번"));
    QVERIFY(panel.Apply());
    QVERIFY(prompts->shown.isEmpty());
    QCOMPARE(Shell().CtiServer.Type, 1);
    // The blanks are ignored when the length is measured but kept in the stored value, so the text
    // arrives just as it was typed.
    QCOMPARE(Shell().CtiServer.UserId, QStringLiteral(" 상담 "));
    InstallCredentialStore(nullptr);
  }

  // Applied: the CTI kind 1 values with the password kept out of the file, the CID server chosen from
  // the list; a CID refusal keeps the panel open with the CTI part applied.
  void setupAppliesAndSaves() {
    QTemporaryDir dir;
    InstallCredentialStore(std::make_unique<FileCredentialStore>(dir.filePath(QStringLiteral("cred"))));
    PromptGuard prompts;
    CidServerDouble server;
    const quint16 udp = server.answerDiscovery(QStringLiteral("MCID:4321;9400;CID4;"));
    configureCid(1, QStringLiteral("1234"), QString());
    QWidget window;
    window.resize(900, 700);
    CidSetupPanel panel(fastSettings({udp}), &window);
    panel.iniPath = dir.filePath(QStringLiteral("DRAV2.ini"));
    int toolbar = 0;
    // Counts down when the toolbar is disabled and up when it is enabled. It reads -1 while the
    // panel is open and 0 once it has closed, so an unbalanced call would show.
    panel.setToolbarEnabled = [&](bool on) { toolbar += on ? 1 : -1; };
    int dnis = 0;
    panel.openDnis = [&] { ++dnis; };

    panel.Open();  // kind 1 searches at once
    QCOMPARE(toolbar, -1);
    QTRY_COMPARE(panel.ListBox_CID_Server_List->count(), 1);
    panel.btnDnis->click();
    QCOMPARE(dnis, 1);
    panel.cbCTISel->setCurrentIndex(1);
    panel.edCTIVal1->setText(QStringLiteral("cti01"));
    panel.edCTIVal2->setText(QStringLiteral("pw-secret"));
    panel.cbCIDwithCTI->setChecked(true);

    // Apply handles the CTI part first and the caller ID part second. The missing server selection
    // stops the second part, by which time kind 1 and its password are already in the shared
    // settings, so a refusal here does not undo them.
    QVERIFY(!panel.Apply());  // no server selected
    QCOMPARE(prompts->shown.last().text, kCidInternalMessage);
    QCOMPARE(Shell().CtiServer.Type, 1);
    QCOMPARE(Shell().CtiServer.UserPw, QStringLiteral("pw-secret"));
    QVERIFY(panel.isVisibleTo(&window));

    panel.ListBox_CID_Server_List->setCurrentRow(0);
    QVERIFY(panel.Apply());
    QCOMPARE(toolbar, 0);
    QVERIFY(!panel.isVisibleTo(&window));
    QCOMPARE(Shell().CidServer.TYPE, 1);
    QCOMPARE(Shell().CidServer.COM.str(), QStringLiteral("4321"));
    QCOMPARE(Shell().CidServer.Port, 9400);
    QCOMPARE(Shell().CidServer.CidNo, QStringLiteral("CID4"));
    QCOMPARE(Shell().CidServer.Host, QStringLiteral("127.0.0.1"));
    // Nothing is connected to the panel's applied signal in this test, so the flag is set by Apply
    // itself and not by a control starting a link.
    QVERIFY(CidLink.On.load());
    QCOMPARE(panel.ListBox_CID_Server_List->count(), 0);

    IniFile ini;
    QVERIFY(ini.load(panel.iniPath));
    QCOMPARE(ini.readString(QStringLiteral("CID"), QStringLiteral("COM")), QStringLiteral("4321"));
    QCOMPARE(ini.readString(QStringLiteral("CID"), QStringLiteral("CidNo")), QStringLiteral("CID4"));
    QCOMPARE(ini.readString(QStringLiteral("CTI"), QStringLiteral("USER ID")), QStringLiteral("cti01"));
    const QString storedPw = ini.readString(QStringLiteral("CTI"), QStringLiteral("USER PW"));
    // The file holds a reference in place of the password, and loading that reference from the
    // credential store gives the password back. The raw bytes are searched as well, in case it was
    // written under some other key.
    QVERIFY(IsCredentialRef(storedPw));
    QFile raw(panel.iniPath);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(!raw.readAll().contains("pw-secret"));
    QCOMPARE(Credentials().load(storedPw).value_or(QString()), QStringLiteral("pw-secret"));

    // Kind 2: the typed address and the first four characters of the company code; the search that
    // opening started ends with the panel.
    panel.Open();
    // Kind 1 was saved, so opening the panel begins a search at once. The test switches to kind 2
    // while it is still running.
    QVERIFY(panel.searching());
    panel.cbCIDSel->setCurrentIndex(2);
    // An address of blanks counts as empty and is refused with the message for kind 2, which
    // differs from the one for a missing selection under kind 1.
    panel.edCidServerIP->setText(QStringLiteral("  "));
    QVERIFY(!panel.Apply());
    QCOMPARE(prompts->shown.last().text, kCidExternalMessage);
    panel.edCidServerIP->setText(QStringLiteral("10.1.2.3"));
    panel.edCidComNo->setText(QStringLiteral("567890"));
    QVERIFY(panel.Apply());
    QCOMPARE(Shell().CidServer.TYPE, 2);
    QCOMPARE(Shell().CidServer.SERVER_IP, QStringLiteral("10.1.2.3"));
    QCOMPARE(Shell().CidServer.Host, QStringLiteral("10.1.2.3"));
    // The typed company code 567890 is cut to its first four characters, 5678.
    QCOMPARE(Shell().CidServer.COM.str(), QStringLiteral("5678"));
    // Closing the panel ends the search that opening it began, so no late answer can fill the list
    // or bring the searching label back after the settings were applied.
    QVERIFY(!panel.searching());
    QVERIFY(panel.lblCidSearching->isHidden());
    InstallCredentialStore(nullptr);
  }
};

// The generated moc file is included after the class because a Q_OBJECT class defined in a source
// file needs its meta-object code compiled in that same file, where the full class is visible.
DRAV2_TEST_MAIN(TestCallerId)
#include "tst_caller_id.moc"
