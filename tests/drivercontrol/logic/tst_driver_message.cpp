// The driver message panel's rules: the sender items and the company index's item, the notice rows
// of the three cases (one driver, every driver at once, the waiting drivers of one kind) with their
// kinds and the counted rows, the title made from the text, the driver search's rules and reach, the
// stored messages.
#include "core/db/query.h"
#include "core/session/company_scope.h"
#include "core/text/cp949.h"
#include "drivercontrol/logic/driver_message.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// A company of branch 100 with texts derived from its number: 2001 gets the key 2001100, the label
// "2001-본사" and the phone 02-555-2001. The sender checks compare against exactly these.
TCom_Info Company(const QString &com, int role, int grp = 1, int sms = 10) {
  TCom_Info c;
  c.f_grp_no = grp;
  c.f_com_no = com;
  c.f_coms_no = QStringLiteral("100");
  c.ComKey = com + QStringLiteral("100");
  c.ComRole = role;
  c.ComLabel = com + QStringLiteral("-본사");
  c.f_tel = QStringLiteral("02-555-") + com;
  c.f_sms_cnt = sms;
  return c;
}

// Drivers: of 1001 three motorcycles clocked in and working (1501-1503), one clocked out, one
// retired, one car; of 3001 one motorcycle clocked in (group 1); of 4001 (group 2) one.
bool SeedDrivers(TestDatabase &tdb) {
  // One seeded driver; stat, now and car go to f_stat_cd, f_now_cd and f_car_cd, the codes that
  // decide whether he counts as waiting and of which kind.
  struct D {
    int no;
    const char *com, *id, *name, *stat, *now, *car, *pda;
    int grp;
  };
  // 1502 has the vehicle code "01" and the other motorcycles "00"; perKind() expects both codes
  // under one kind. The lists in perKind_data() and driverSearch_data() name these drivers, so a
  // new row can change several of them.
  const D drivers[] = {
      {1501, "1001", "A1501", "김하나", "00", "00", "00", "010-5000-1501", 1},
      {1502, "1001", "A1502", "김두리", "00", "00", "01", "", 1},
      {1503, "1001", "B1503", "박세나", "00", "00", "00", "", 1},
      {1504, "1001", "1504", "최퇴근", "00", "02", "00", "", 1},
      {1505, "1001", "1505", "정퇴사", "02", "00", "00", "", 1},
      {1506, "1001", "1506", "이차량", "00", "00", "02", "", 1},
      {1601, "3001", "1601", "다온기사", "00", "00", "00", "", 1},
      {1701, "4001", "1701", "먼그룹", "00", "00", "00", "", 2},
  };
  // Counts from 1 to give each driver his own user number (201, 202 and so on) and his own f_no in
  // q_user_ext (801, 802 and so on).
  int n = 0;
  for (const D &d : drivers) {
    ++n;
    // The mobile number is made from the driver number and differs from the one in f_pda, so
    // chosenDriver() can tell which was read. The vehicle name is '오토' even for the car driver
    // 1506, which leaves f_car_cd alone to tell the kinds apart.
    if (!tdb.exec(QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm,"
                                 " f_duty_cd, f_stat_cd, f_now_cd, f_hp, f_drv_no) VALUES (?, ?, '100', ?, ?, ?, '03',"
                                 " ?, ?, ?, ?)"),
                  {d.grp, d.com, QString::number(200 + n), d.id, d.name, d.stat, d.now,
                   QStringLiteral("010-9000-%1").arg(d.no), d.no}) ||
        !tdb.exec(QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no,"
                                 " f_car_cd, f_car_name, f_pda, f_drv_account) VALUES (?, ?, ?, '100', ?, ?, ?, '오토',"
                                 " ?, -500)"),
                  {800 + n, d.grp, d.com, QString::number(200 + n), d.no, d.car, d.pda}))
      return false;
  }
  return tdb.exec(
      QStringLiteral("INSERT INTO q_company (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_coms_nm, f_stat)"
                     " VALUES (2, '4001', '100', '먼퀵', '본사', '01')"));
}

// A request with no title, no driver, no kind and no wide choice set; each test adds the fields
// its case is about. The keys in view hold just the own company, and the sender is separate
// because the two may differ.
PdaNoticeRequest Request(const TCom_Info &own, const TCom_Info &sender) {
  PdaNoticeRequest r;
  r.own = own;
  r.sender = sender;
  r.shownKeys = {own.ComKey.str()};
  r.userNo = QStringLiteral("100");
  r.userName = QStringLiteral("이번개");
  r.text = QStringLiteral("배차 공지");
  return r;
}

// Counts the stored notices that meet a condition. The condition is pasted into the statement as
// it is, so pass only text written in the tests.
int Rows(TestDatabase &tdb, const QString &where = QStringLiteral("1 = 1")) {
  return tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_vacant_h WHERE ") + where).toInt();
}

}  // namespace

// Tests that store something open their own TestDatabase in the slot, and a slot runs once for
// each data row. The counts of Rows() rely on that: no notice of an earlier case is left over.
class TstDriverMessage : public QObject {
  Q_OBJECT

 private slots:
  // Entry 1 ("--전체--") is no sender; item k is entry 0 for k = 0, entry k + 1 otherwise.
  void sendersAndCompanyIndex_data() {
    QTest::addColumn<int>("companyIndex");
    QTest::addColumn<int>("item");
    QTest::newRow("own") << 0 << 0;
    QTest::newRow("--전체--") << 1 << 0;
    QTest::newRow("third entry") << 3 << 2;
    QTest::newRow("last entry") << 4 << 3;
    // Index 5 would be item 4, but the four senders end at item 3, so the choice falls back to the
    // own company, as it does for -1.
    QTest::newRow("too large") << 5 << 0;
    QTest::newRow("none") << -1 << 0;
  }
  void sendersAndCompanyIndex() {
    QFETCH(int, companyIndex);
    QFETCH(int, item);
    TCom_Info all;
    all.ComRole = kRoleAllEntry;
    all.ComLabel = QStringLiteral("--전체--");
    // The entry at index 1 is marked by its role and gives no sender, so five entries make four
    // senders and those after it move up by one: 2001 goes from index 2 to item 1.
    const QVector<TCom_Info> list = {Company("1001", 1), all, Company("2001", 3), Company("3001", 4, 1, 0),
                                     Company("3002", 4)};
    const QList<MessageSender> senders = MessageSenders(list);
    QCOMPARE(senders.size(), 4);
    QCOMPARE(senders[1].key, QStringLiteral("2001100"));
    QCOMPARE(SenderItemText(senders[1]), QStringLiteral("02-555-2001 :2001-본사"));
    // Item 2 is company 3001, the one built with an SMS count of 0; the message carries its label.
    QCOMPARE(SmsBalanceMessage(senders[2]), QStringLiteral("SMS 잔고가 부족합니다.[3001-본사]"));
    // The number of senders is passed in so that an index past the end can be caught before it is
    // used on the list.
    const int chosen = SenderItemOfCompanyIndex(companyIndex, int(senders.size()));
    QCOMPARE(chosen, item);
    // The item is the entry of that index (or the own company).
    QCOMPARE(senders[chosen].key, list[item == 0 ? 0 : item + 1].ComKey.str());
  }

  void receiverAndTitle() {
    QCOMPARE(DefaultReceiver(QStringLiteral("010-1"), QStringLiteral("011-2"), QStringLiteral("010-3")),
             QStringLiteral("010-1"));
    // A number of blanks counts as missing, and the next one is taken.
    QCOMPARE(DefaultReceiver(QStringLiteral(" "), QStringLiteral("011-2"), QStringLiteral("010-3")),
             QStringLiteral("011-2"));
    QCOMPARE(DefaultReceiver(QString(), QString(), QStringLiteral("010-3")), QStringLiteral("010-3"));
    // A given title wins over the text and loses its outer blanks.
    QCOMPARE(NoticeTitleOf(QStringLiteral(" 제목 "), QStringLiteral("내용")), QStringLiteral("제목"));
    // "A" and Hangul: the 20th byte would be half a syllable, so the title ends one byte short.
    const QString title = NoticeTitleOf(QString(), QStringLiteral("  A가나다라마바사아자차카타파하"));
    // The two leading blanks don't count. "A" takes one byte and nine syllables take 18, which
    // makes 19; a tenth syllable would reach 21 and pass the limit of 20.
    QCOMPARE(title, QStringLiteral("A가나다라마바사아자"));
    QCOMPARE(Cp949Length(title), 19);
    // Twelve syllables are 24 bytes; ten of them fill the 20 exactly, so nothing is lost to a
    // split syllable here.
    QCOMPARE(NoticeTitleOf(QString(), QString(12, QChar(0xAC00))), QString(10, QChar(0xAC00)));
  }

  // One driver: refused below 100 unless every driver is meant, else one row "02" for him; an
  // empty text is refused; an empty title comes from the text.
  void oneDriverNotice_data() {
    QTest::addColumn<int>("drvNo");
    QTest::addColumn<bool>("allDrivers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    // The condition the stored row must meet; an empty one marks a case that must be refused.
    QTest::addColumn<QString>("where");
    using R = PdaNoticeOutcome::Result;
    QTest::newRow("driver 1500") << 1500 << false << QStringLiteral("배차 공지") << int(R::Sent)
                                 << QStringLiteral("f_drv_no = 1500 AND f_up_cd = '02'");
    QTest::newRow("driver 99") << 99 << false << QStringLiteral("배차 공지") << int(R::NoDriver) << QString();
    QTest::newRow("driver 1") << 1 << false << QStringLiteral("배차 공지") << int(R::NoDriver) << QString();
    // The limit of 100 applies only to a single driver. With every driver meant, 99 is accepted
    // but not stored: f_drv_no stays NULL.
    QTest::newRow("driver 99, all drivers") << 99 << true << QStringLiteral("배차 공지") << int(R::Sent)
                                            << QStringLiteral("f_drv_no IS NULL AND f_up_cd = '02'");
    // Blanks and line breaks alone count as no text, even with a valid driver chosen.
    QTest::newRow("blank text") << 1500 << false << QStringLiteral("  \n ") << int(R::NoText) << QString();
  }
  void oneDriverNotice() {
    QFETCH(int, drvNo);
    QFETCH(bool, allDrivers);
    QFETCH(QString, text);
    QFETCH(int, result);
    QFETCH(QString, where);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    PdaNoticeRequest r = Request(Company("1001", kRoleGroupMaster), Company("1001", kRoleGroupMaster));
    r.chosenDrvNo = drvNo;
    r.allDrivers = allDrivers;
    r.text = text;
    const PdaNoticeOutcome out = SendPdaNotice(tdb.db(), r);
    QCOMPARE(int(out.result), result);
    // A refusal must leave the table empty as well as return the right message, so that nothing is
    // sent by a request the user was told had failed.
    if (where.isEmpty()) {
      QCOMPARE(Rows(tdb), 0);
      QCOMPARE(PdaNoticeMessage(out), result == int(PdaNoticeOutcome::Result::NoDriver)
                                          ? QStringLiteral("메시지를 전송할 기사가 선택되지 않았습니다.")
                                          : QStringLiteral("내용을 입력하세요."));
      return;
    }
    QCOMPARE(Rows(tdb), 1);
    // The request has no title, so f_title can only match if it was made from the text. The total
    // was checked first, so this is the one row there is.
    QCOMPARE(
        Rows(tdb, where + QStringLiteral(" AND f_title = '배차 공지' AND f_com_no = '1001' AND f_user_nm = '이번개'")),
        1);
    // A notice stored as a single row gives no message on success; perKind() shows that the
    // counted case does.
    QVERIFY(PdaNoticeMessage(out).isEmpty());
  }

  // Every driver at once: "03" only while "--전체--" is chosen and the sender reaches wide.
  void allDriversKind_data() {
    QTest::addColumn<bool>("allSelected");
    QTest::addColumn<int>("senderRole");
    QTest::addColumn<QString>("upCd");
    QTest::newRow("--전체--, call centre") << true << int(kRoleCallCentre) << QStringLiteral("03");
    QTest::newRow("--전체--, work-group master") << true << int(kRoleGroupMaster) << QStringLiteral("03");
    QTest::newRow("--전체--, system company") << true << int(kRoleSystem) << QStringLiteral("03");
    QTest::newRow("--전체--, member") << true << int(kRoleMember) << QStringLiteral("02");
    // The same call centre drops to "02" when one company is chosen, so the role alone is not
    // enough for "03".
    QTest::newRow("one company, call centre") << false << int(kRoleCallCentre) << QStringLiteral("02");
  }
  void allDriversKind() {
    QFETCH(bool, allSelected);
    QFETCH(int, senderRole);
    QFETCH(QString, upCd);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The own company is a call centre in every case and only the sender's role changes, so the
    // kind of the row has to follow the sender.
    const TCom_Info own = Company("2001", kRoleCallCentre);
    PdaNoticeRequest r = Request(own, Company(senderRole == kRoleMember ? "3002" : "2001", senderRole));
    r.allDrivers = true;
    r.allComSelected = allSelected;
    r.chosenDrvNo = 1500;  // ignored: the row is for every driver
    QCOMPARE(int(SendPdaNotice(tdb.db(), r).result), int(PdaNoticeOutcome::Result::Sent));
    QCOMPARE(Rows(tdb), 1);
    QCOMPARE(Rows(tdb, QStringLiteral("f_drv_no IS NULL AND f_up_cd = '%1'").arg(upCd)), 1);
  }

  // The waiting drivers of one kind, scoped by the main window's choice and the own company's role.
  void perKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("allSelected");
    QTest::addColumn<int>("ownRole");
    QTest::addColumn<QList<int>>("drivers");
    // The data column holds an int, so the kind is cast here and cast back in perKind().
    const auto k = [](NoticeVehicleKind v) { return int(v); };
    // 1504 is clocked out, 1505 retired and 1506 drives a car, so three of the six drivers of 1001
    // remain. The missing f_pda of 1502 and 1503 does not keep them out.
    QTest::newRow("motorcycles of the sender")
        << k(NoticeVehicleKind::Motorcycle) << false << int(kRoleGroupMaster) << QList<int>{1501, 1502, 1503};
    QTest::newRow("cars of the sender") << k(NoticeVehicleKind::Car) << false << int(kRoleGroupMaster)
                                        << QList<int>{1506};
    // A kind without drivers is no failure: the result is still Sent, with 0 stored and a message
    // that says so.
    QTest::newRow("no subway driver") << k(NoticeVehicleKind::Subway) << false << int(kRoleGroupMaster) << QList<int>{};
    // The work group adds 1601 of company 3001, who shares group 1, but not 1701, who is in group
    // 2. The system company in the next case reaches him too.
    QTest::newRow("--전체--, work group")
        << k(NoticeVehicleKind::Motorcycle) << true << int(kRoleGroupMaster) << QList<int>{1501, 1502, 1503, 1601};
    QTest::newRow("--전체--, system company")
        << k(NoticeVehicleKind::Motorcycle) << true << int(kRoleSystem) << QList<int>{1501, 1502, 1503, 1601, 1701};
    // A member gains nothing from the wide choice and stays with the sender's own drivers.
    QTest::newRow("--전체--, member: the sender")
        << k(NoticeVehicleKind::Motorcycle) << true << int(kRoleMember) << QList<int>{1501, 1502, 1503};
  }
  void perKind() {
    QFETCH(int, kind);
    QFETCH(bool, allSelected);
    QFETCH(int, ownRole);
    QFETCH(QList<int>, drivers);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(SeedDrivers(tdb));
    PdaNoticeRequest r = Request(Company("1001", ownRole), Company("1001", ownRole));
    r.allDrivers = true;
    r.kind = NoticeVehicleKind(kind);
    r.allComSelected = allSelected;
    const PdaNoticeOutcome out = SendPdaNotice(tdb.db(), r);
    QCOMPARE(int(out.result), int(PdaNoticeOutcome::Result::Sent));
    QCOMPARE(out.stored, drivers.size());
    QCOMPARE(PdaNoticeMessage(out), QStringLiteral("총 %1명의 기사에게 메시지를 전송했습니다.").arg(drivers.size()));
    QList<int> written;
    DbQuery q(tdb.db(), QStringLiteral("check"));
    // Sorted by number because the expected lists are in ascending order and the comparison is
    // exact. Each driver gets his own row of kind "02", unlike the single NULL row of a notice to
    // every driver.
    QVERIFY(q.exec(QStringLiteral("SELECT f_drv_no FROM q_vacant_h WHERE f_up_cd = '02' ORDER BY f_drv_no")));
    while (q.next()) written << q.toInt(QStringLiteral("f_drv_no"));
    QCOMPARE(written, drivers);
  }

  // A call centre with "--전체--" and itself as sender reaches the keys in view, bound.
  void perKindCallCentreKeys() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(SeedDrivers(tdb));
    const TCom_Info own = Company("2001", kRoleCallCentre);
    PdaNoticeRequest r = Request(own, own);
    r.allDrivers = true;
    r.kind = NoticeVehicleKind::Motorcycle;
    r.allComSelected = true;
    // The first key has no seeded driver and the second has 1601. The third would open the
    // condition to all drivers if it were pasted into the statement.
    r.shownKeys = {QStringLiteral("2001100"), QStringLiteral("3001100"), QStringLiteral("x' OR '1'='1")};
    const BoundSql s = WaitingDriversStatement(r, tdb.db().dialect());
    // The key's digits must not appear in the statement's text, which shows that the keys travel
    // as bound values.
    QVERIFY(!s.sql.contains(QStringLiteral("3001")));
    const PdaNoticeOutcome out = SendPdaNotice(tdb.db(), r);
    // Just 1601 is reached; a count above 1 would mean that the third key had been read as SQL.
    QCOMPARE(out.stored, 1);
    QCOMPARE(Rows(tdb, QStringLiteral("f_drv_no = 1601")), 1);
  }

  // The search: "/" and a name part, a name's beginning, a number (ID beginning, or a letter and
  // the number), within the own company's reach; typed quotes are only text.
  void driverSearch_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ownRole");
    QTest::addColumn<QList<int>>("drivers");
    QTest::newRow("/ name part") << QStringLiteral("/두") << int(kRoleMember) << QList<int>{1502};
    QTest::newRow("name beginning") << QStringLiteral("김") << int(kRoleMember) << QList<int>{1501, 1502};
    // 김두리 contains the text but doesn't begin with it, so without the slash he is not found.
    QTest::newRow("name inside only with /") << QStringLiteral("두리") << int(kRoleMember) << QList<int>{};
    // The order follows the vehicle code before the number: 1501, 1503 and 1504 have "00", 1502
    // has "01" and 1506 "02". The retired 1505 is left out, while 1504, who is only clocked out,
    // can still be found.
    QTest::newRow("number: ID or letter+number")
        << QStringLiteral("150") << int(kRoleMember) << QList<int>{1501, 1503, 1504, 1502, 1506};
    QTest::newRow("one hit") << QStringLiteral("1503") << int(kRoleMember) << QList<int>{1503};
    // The work-group master of 1001 finds a driver of 3001; the next case runs the same text as a
    // member and finds nobody.
    QTest::newRow("work group") << QStringLiteral("16") << int(kRoleGroupMaster) << QList<int>{1601};
    QTest::newRow("own company only") << QStringLiteral("16") << int(kRoleMember) << QList<int>{};
    QTest::newRow("system company") << QStringLiteral("1701") << int(kRoleSystem) << QList<int>{1701};
    QTest::newRow("quote") << QStringLiteral("김' OR '1'='1") << int(kRoleSystem) << QList<int>{};
  }
  void driverSearch() {
    QFETCH(QString, text);
    QFETCH(int, ownRole);
    QFETCH(QList<int>, drivers);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(SeedDrivers(tdb));
    MessageDriverSearch search{text, Company("1001", ownRole), {QStringLiteral("1001100")}};
    const MessageDriverRows found = SearchMessageDrivers(tdb.db(), search);
    QVERIFY(found.ok);
    QList<int> numbers;
    for (const MessageDriverRow &r : found.rows) numbers << r.drvNo;
    // Compares the order as well as the drivers, since the rows are taken as the search returned
    // them.
    QCOMPARE(numbers, drivers);
    // Only the case with the single hit 1503 goes on to the other columns; there the negative
    // account must keep its sign.
    if (drivers == QList<int>{1503}) {
      QCOMPARE(found.rows[0].userId, QStringLiteral("B1503"));
      QCOMPARE(found.rows[0].account, qint64(-500));
    }
  }

  void chosenDriver() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(SeedDrivers(tdb));
    MessageDriver d;
    QVERIFY(ReadMessageDriver(tdb.db(), 1501, d));
    QCOMPARE(MessageDriverLine(d), QStringLiteral("A1501 / 김하나 (1501)"));
    QCOMPARE(d.pda, QStringLiteral("010-5000-1501"));
    // The same variable still holds 1501 from the read before, so the 0 shows that an unknown
    // number clears it. The call itself returns true, as finding nobody is not an error.
    QVERIFY(ReadMessageDriver(tdb.db(), 99, d));
    QCOMPARE(d.drvNo, 0);
    QVERIFY(ReadMessageDriver(tdb.db(), 4242, d));
    QCOMPARE(d.drvNo, 0);
  }

  // Stored per company, newest first; an empty text is not stored; a deleted one is gone.
  void messageBank() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(AddBankMessage(tdb.db(), 1, QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("첫 공지")));
    // The quotes are part of the text and must come back unchanged below.
    QVERIFY(AddBankMessage(tdb.db(), 1, QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("둘째 '공지'")));
    // Belongs to another company, so the list of 1001 must hold two messages and not three.
    QVERIFY(AddBankMessage(tdb.db(), 1, QStringLiteral("3001"), QStringLiteral("100"), QStringLiteral("남의 공지")));
    QVERIFY(!AddBankMessage(tdb.db(), 1, QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("  ")));
    BankMessages bank = LoadBankMessages(tdb.db(), QStringLiteral("1001"), QStringLiteral("100"));
    QVERIFY(bank.ok);
    QCOMPARE(bank.rows.size(), 2);
    QCOMPARE(bank.rows[0].text, QStringLiteral("둘째 '공지'"));
    // Deletes by the idx from the loaded row. The list in hand doesn't change with it, so it is
    // loaded again before the next check.
    QVERIFY(DeleteBankMessage(tdb.db(), bank.rows[0].idx));
    bank = LoadBankMessages(tdb.db(), QStringLiteral("1001"), QStringLiteral("100"));
    QCOMPARE(bank.rows.size(), 1);
    QCOMPARE(bank.rows[0].text, QStringLiteral("첫 공지"));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstDriverMessage)
#include "tst_driver_message.moc"
