// "화물패스": the ticked current orders handed over in one step to the freight partner or the
// order-pass company, or linked by copying them to the company that takes them.
#include "core/clock.h"
#include "core/db/query.h"
#include "ordercommands/logic/board/command_views.h"
#include "ordercommands/logic/board/freight_pass.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// An order of 1001/100 with its status, vehicle and daily number.
bool seedOrder(TestDatabase &tdb, int no, const QString &status, const QString &car, const QString &docKind = {},
               int todayNo = 0, const QString &date = QStringLiteral("2026-12-16"),
               const QString &com = QStringLiteral("1001")) {
  return tdb.exec(
      QStringLiteral("INSERT INTO q_process_h (f_no, f_icom_no, f_icoms_no, f_status, f_car, f_car_code,"
                     " f_today_no, f_in_date, f_order_type, f_cust_no) VALUES (?, ?, '100', ?, ?, ?, ?, ?, '01', 10)"),
      {no, com, status, car, docKind, todayNo, date});
}

BoardRecord row(int no, const QString &status, int kind = 0) {
  BoardRecord r(40);
  r[0] = no;
  r[10] = status;
  r[31] = kind;
  return r;
}

CommandSubject subjectOf(const QString &comNo, bool docDispatch, const QList<BoardRecord> &ticked) {
  CommandSubject s;
  TCom_Info own;
  own.f_grp_no = 1;
  own.f_com_no = comNo;
  own.f_coms_no = QStringLiteral("100");
  own.ComKey = comNo + QStringLiteral("100");
  own.MunseoSubal = docDispatch;
  s.companies.companies = {own};
  s.user.f_user_ID = QStringLiteral("bgadmin");
  s.user.f_user_nm = QStringLiteral("이번개");
  s.ticked = ticked;
  return s;
}

QString handedTo(TestDatabase &tdb, int no) {
  return tdb
      .scalar(QStringLiteral(
                  "SELECT COALESCE(f_k_cd, '') || ':' || COALESCE(f_kcom_no, '') FROM q_process_h WHERE f_no = ?"),
              {no})
      .toString()
      .trimmed();
}

// The copies the test made at a company (the seeded orders are numbered below 700000 there).
int copiesAt(TestDatabase &tdb, const QString &com) {
  return tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_process_h WHERE f_icom_no = ? AND f_no > 700000"), {com})
      .toInt();
}

class PanelViews : public BoardCommandViews {
 public:
  int opened = 0;
  bool ShowOrderSignatures(QWidget *, DbConnection &, int) override { return false; }
  void OpenDriverMessage(QWidget *, int) override {}
  void OpenDirectDispatch(QWidget *, const DirectDispatchOrder &, bool, bool) override {}
  void OpenOrderPass(const CommandEnv &, const CommandSubject &) override {}
  void OpenHandOver(const CommandEnv &, const CommandSubject &) override {}
  void OpenBatchHandOverPanel(const CommandEnv &, const CommandSubject &, const FreightPassSettings &) override {
    ++opened;
  }
};

}  // namespace

class TstFreightPass : public QObject {
  Q_OBJECT
 private slots:
  void init() { Clock::freeze(QDateTime(QDate(2026, 12, 16), QTime(10, 0, 0))); }
  void cleanup() {
    Clock::unfreeze();
    FreightPass() = {};
  }

  // A company that hands over: without a ticked row only the message; with one the panel.
  void handOverCompanyOpensThePanel() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    PanelViews views;
    BoardCommandViews *previous = CommandViews();
    InstallCommandViews(&views);
    PromptGuard prompts;
    CommandEnv env;
    env.db = &tdb.db();
    env.prompts = &prompts.prompts();
    CommandOutcome o = XiButton_TransCarClick(env, subjectOf(QStringLiteral("1001"), false, {}));
    QCOMPARE(o.kind, CommandOutcome::Refused);
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].text, QStringLiteral("직권 인수 인계 하실 오더를 체크하여 선택해 주십시요."));
    QCOMPARE(views.opened, 0);
    o = XiButton_TransCarClick(env, subjectOf(QStringLiteral("1001"), false, {row(1, QStringLiteral("00"))}));
    QCOMPARE(o.kind, CommandOutcome::Done);
    QCOMPARE(views.opened, 1);
    QCOMPARE(prompts->shown.size(), 1);
    InstallCommandViews(previous);
  }

  // Only undispatched or waiting current orders go; the freight partner only takes vehicle orders.
  void handOver_data() {
    QTest::addColumn<bool>("freight");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("handed");  // of the orders 700001..700005
    QTest::newRow("freight partner") << true << 1 << QStringList{"03:4001", ":", ":", ":", ":"};
    QTest::newRow("order pass") << false << 2 << QStringList{"03:4002", "03:4002", ":", ":", ":"};
  }
  void handOver() {
    QFETCH(bool, freight);
    QFETCH(int, count);
    QFETCH(QStringList, handed);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedOrder(tdb, 700001, QStringLiteral("00"), QStringLiteral("06")));
    QVERIFY(seedOrder(tdb, 700002, QStringLiteral("05"), QStringLiteral("01")));
    QVERIFY(seedOrder(tdb, 700003, QStringLiteral("03"), QStringLiteral("06")));  // dispatched
    QVERIFY(seedOrder(tdb, 700004, QStringLiteral("00"), QStringLiteral("06")));  // shown from the older orders
    QVERIFY(seedOrder(tdb, 700005, QStringLiteral("00"), QStringLiteral("06")));  // changed since the board showed it
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = '04' WHERE f_no = 700005")));
    FreightPassSettings f;
    f.freightComNo = QStringLiteral("4001");
    f.freightName = QStringLiteral("화물파트너");
    f.orderPassComNo = QStringLiteral("4002");
    f.orderPassName = QStringLiteral("통합오더");
    const QList<BoardRecord> ticked{row(700001, "00"), row(700002, "05"), row(700003, "03"), row(700004, "00", 1),
                                    row(700005, "00")};
    const CommandSubject s = subjectOf(QStringLiteral("1001"), false, ticked);
    QCOMPARE(HandOverTickedOrders(tdb.db(), s.user, ticked,
                                  freight ? HandOverTarget::Freight : HandOverTarget::OrderPass, f),
             count);
    QStringList got;
    for (int no = 700001; no <= 700005; ++no) got << handedTo(tdb, no);
    QCOMPARE(got, handed);
  }

  // A document-dispatch company links its document runs to the company taking their kind, once;
  // the daily number of another day is another order.
  void documentRunsLinked() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // 신속퀵 (3002/100) takes the mail runs of the call centre 2001/100 for its customer 880.
    QVERIFY(tdb.exec(
        QStringLiteral("UPDATE q_company SET f_MunseoSubal = '01', f_MunseoSubal_cd = '20' WHERE f_com_no = '3002'")));
    QVERIFY(tdb.exec(
        QStringLiteral("INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_nm, f_MunseoSubal)"
                       " VALUES (1, '3002', '100', 880, '문서수발', '01')")));
    const QString cc = QStringLiteral("2001");
    QVERIFY(seedOrder(tdb, 700001, "00", "07", "20", 11, "2026-12-16", cc));  // linked
    QVERIFY(seedOrder(tdb, 700002, "00", "01", "20", 12, "2026-12-16", cc));  // not a document run
    QVERIFY(seedOrder(tdb, 700003, "00", "07", "20", 13, "2026-12-16", cc));  // its copy is there
    QVERIFY(seedOrder(tdb, 700004, "00", "07", "20", 24, "2026-12-16", cc));  // a copy of another day only
    QVERIFY(seedOrder(tdb, 700005, "00", "07", "60", 15, "2026-12-16", cc));  // no company for laundry
    QVERIFY(seedOrder(tdb, 700006, "00", "07", "20", 16, "2026-12-16", cc));  // shown from the older orders
    QVERIFY(seedOrder(tdb, 600003, "05", "07", "20", 13, "2026-12-16", QStringLiteral("3002")));
    QVERIFY(seedOrder(tdb, 600004, "05", "07", "20", 24, "2026-12-15", QStringLiteral("3002")));
    PromptGuard prompts;
    prompts->answers.enqueue(PromptAnswer::Yes);
    CommandEnv env;
    env.db = &tdb.db();
    env.prompts = &prompts.prompts();
    const CommandSubject s = subjectOf(cc, true,
                                       {row(700001, "00"), row(700002, "00"), row(700003, "00"), row(700004, "00"),
                                        row(700005, "00"), row(700006, "00", 1)});
    QCOMPARE(XiButton_TransCarClick(env, s).kind, CommandOutcome::Done);
    QCOMPARE(prompts->shown.size(), 2);
    QCOMPARE(prompts->shown[0].text, QStringLiteral("선택하신 6건의 오더를 퀵서비스로 연계 하시겠습니까?"));
    QCOMPARE(prompts->shown[1].text, QStringLiteral("이미 연계된 오더입니다. 오더 No : 700003"));
    QCOMPARE(copiesAt(tdb, QStringLiteral("3002")), 2);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_process_h WHERE f_icom_no = '3002' AND f_cust_no = 880"
                                       " AND f_in_date = '2026-12-16' AND f_no > 700006"))
                 .toInt(),
             2);

    // Cancel links nothing.
    prompts->answers.enqueue(PromptAnswer::Cancel);
    QCOMPARE(XiButton_TransCarClick(env, s).kind, CommandOutcome::Declined);
    QCOMPARE(copiesAt(tdb, QStringLiteral("3002")), 2);
  }

  // A partner-link company links by its routes: a document kind's route for its document runs, the
  // route without kind for the rest.
  void partnerRoutes() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    FreightPass().linkCompanies = {QStringLiteral("1001100")};
    FreightPass().routes = ParseLinkRoutes(
        {QStringLiteral("1001100|20|1|3001|100|다온우편|0"), QStringLiteral("2001100||1|3002|100|남의것|0"),
         QStringLiteral("1001100||4|3002|100|신속퀵|0"), QStringLiteral("broken|row")});
    QCOMPARE(FreightPass().routes.size(), 3);
    QVERIFY(seedOrder(tdb, 700001, "00", "07", "20", 21));
    QVERIFY(seedOrder(tdb, 700002, "00", "01", "", 22));
    PromptGuard prompts;
    CommandEnv env;
    env.db = &tdb.db();
    env.prompts = &prompts.prompts();
    prompts->answers.enqueue(PromptAnswer::Yes);
    XiButton_TransCarClick(env, subjectOf(QStringLiteral("1001"), false, {row(700001, "00"), row(700002, "00")}));
    QCOMPARE(copiesAt(tdb, QStringLiteral("3001")), 1);
    QCOMPARE(copiesAt(tdb, QStringLiteral("3002")), 1);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_icom_nm FROM q_process_h WHERE f_icom_no = '3001' AND f_no > 700002"))
                 .toString(),
             QStringLiteral("다온우편"));
  }
};

DRAV2_TEST_MAIN(TstFreightPass)
#include "tst_freight_pass.moc"
