// The card approval list ("카드승인관리") over generated orders and their card rows, with the card
// service and the scripted SMARTRO library: a period of 200 days searched as the last 180; a
// foreign order's detail masked yet its mobile kept for the receipt; a SMARTRO row refuses the
// receipt; a SMARTRO approval cancelled from the list ("6400" with the row's tid) lowers the
// order's card balance and turns the button to "닫기"; the list exported as cp949 CSV.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/connection.h"
#include "core/text/cp949.h"
#include "partners/card/card_approval_list_window.h"
#include "partners/card/card_payment.h"
#include "support/board_orders.h"
#include "support/fake_library.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

class TstCardApprovalList : public QObject {
  Q_OBJECT

  std::unique_ptr<TestDatabase> tdb_;
  std::unique_ptr<DbConnection> db_;
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<PromptGuard> prompts_;
  PartnerCardPayments cards_;
  QString today_;
  int foreignOrder_ = 0;

  int rowOf(const Tfrm_DRAV2_N25 &w, const QString &apprNo) {
    for (int i = 0; i < w.list().rowCount(); ++i)
      if (w.list().rows().text(i, "f_appr_no").trimmed() == apprNo) return i;
    return -1;
  }
  bool searched(Tfrm_DRAV2_N25 &w) {
    QSignalSpy done(&w, &Tfrm_DRAV2_N25::searchDone);
    w.search();
    return done.wait(5000);
  }
  bool detail(Tfrm_DRAV2_N25 &w, int row) {
    QSignalSpy shown(&w, &Tfrm_DRAV2_N25::detailShown);
    w.openDetail(row);
    return shown.count() > 0 || shown.wait(5000);
  }

 private slots:
  void init() {
    tdb_ = std::make_unique<TestDatabase>();
    if (!tdb_->isValid()) QSKIP("no test database");
    db_ = std::make_unique<DbConnection>("card list");
    QVERIFY(SetDBConnection(0, *db_));
    dir_ = std::make_unique<QTemporaryDir>();
    App().ExeDir = dir_->path() + "/";
    App().ExportDir = dir_->path() + "/export/";
    prompts_ = std::make_unique<PromptGuard>();
    Services().cards = &cards_;
    today_ = Clock::todayText();
    QVERIFY(FillBoardOrders(*tdb_, 14, today_));
    foreignOrder_ = tdb_->scalar(
                            "SELECT MIN(f_no) FROM q_process_h WHERE f_icom_no <> '1001' AND "
                            "COALESCE(f_kcom_no, '') <> '1001'")
                        .toInt();
    QVERIFY(foreignOrder_ > 0);
    TCom_Info own;
    own.f_grp_no = 1;
    own.f_com_no = "1001";
    own.f_coms_no = "100";
    own.ComKey = "1001100";
    own.ComRole = 0;
    own.ComLabel = "번개퀵서비스-본사";
    TCom_Info all = own;
    all.ComRole = -1;
    App().ComInfoList = {own, all};
    App().ShownKeys = {"1001100"};
    App().CurUser.f_user_ID = "bgadmin";
    App().CurUser.f_user_no = "1";
    App().CurUser.f_user_nm = "관리자";
    // A SMARTRO approval of a 1001 order and an ONOFF one of another company's order.
    const QString insert =
        "INSERT INTO q_credit_history_new (f_order_no, f_in_date, f_in_time, f_vender, f_appr_no, f_tid, f_mkey, "
        "f_seq_no, f_service_gubun, f_in_amt, f_org_in_amt, f_card_fee, f_grp_no, f_com_no, f_coms_no, f_in_grp_no, "
        "f_in_com_no, f_in_coms_no, f_app_grp_no, f_app_com_no, f_app_coms_no) "
        "VALUES (?, ?, '10:00:00', ?, ?, ?, 'SM00000001', ?, '00', ?, ?, 0, 1, '1001', '100', 1, ?, '100', 1, '1001', "
        "'100')";
    QVERIFY(tdb_->exec(insert,
                       {kGeneratedOrderBase, today_, "SMARTRO", "S0000001", "TID0000777", "", 11000, 11000, "1001"}));
    QVERIFY(
        tdb_->exec(insert, {foreignOrder_, today_, "ONOFF", "B0000001", "SM00000001", "SEQ0001", 5000, 5000, "2001"}));
    QVERIFY(tdb_->exec("UPDATE q_process_h SET f_credit_amt = 11000 WHERE f_no = ?", {kGeneratedOrderBase}));
  }
  void cleanup() {
    Services().cards = nullptr;
    CardVendorConfig() = CardVendorSettings{};
    prompts_.reset();
    App().reset();
    db_.reset();
    tdb_.reset();
    dir_.reset();
  }

  // 200 days are searched as the last 180; the association's "--전체--" lists both rows.
  void periodAndRows() {
    Tfrm_DRAV2_N25 w(nullptr, *db_);
    const QDate today = Clock::today();
    w.setPeriod(today.addDays(-200), today);
    w.setFilters(0, 0, 1, {});
    QVERIFY(searched(w));
    QCOMPARE(w.periodStart(), today.addDays(-180));
    QCOMPARE(w.list().rowCount(), 2);
    QCOMPARE(w.list().cellText(rowOf(w, "S0000001"), 0), QString("승인"));
    QCOMPARE(w.list().cellText(rowOf(w, "S0000001"), 6), QString("11,000"));
  }

  // A SMARTRO row sends no receipt. Another company's order: its customer fields show "***",
  // "오더보기" is off, the receipt panel still gets the customer's mobile.
  void foreignOrderAndReceipts() {
    Tfrm_DRAV2_N25 w(nullptr, *db_);
    w.setFilters(0, 0, 1, {});
    QVERIFY(searched(w));
    QVERIFY(detail(w, rowOf(w, "S0000001")));
    w.closeDetail();
    w.openReceipt();
    QVERIFY(!w.receiptOpen());
    QCOMPARE((*prompts_)->shown.last().text, QString("결제사가 SMARTRO입니다.\r영수증을 전송할 수 없습니다"));

    QVERIFY(detail(w, rowOf(w, "B0000001")));
    QCOMPARE(w.detailText("주문자회사명"), QString("***"));
    QCOMPARE(w.detailText("승인번호"), QString("B0000001"));
    QVERIFY(!w.canViewOrder());
    QVERIFY(w.canRecompute());
    w.closeDetail();
    w.openReceipt();
    QVERIFY(w.receiptOpen());
    const QString mobile =
        tdb_->scalar("SELECT TRIM(f_cust_hp) FROM q_process_h WHERE f_no = ?", {foreignOrder_}).toString();
    QVERIFY(!mobile.isEmpty());
    QCOMPARE(w.receiptPhone(), mobile);
    w.setReceiptAddress(mobile, "no-at-sign");
    w.sendReceiptMail();
    QCOMPARE((*prompts_)->shown.last().text, QString("올바른 이메일주소를 입력해 주세요"));
  }

  // A SMARTRO approval cancelled from the list: "6400" with the row's tid, the cancellation booked
  // on the order (its card balance drops by the amount), the button "닫기".
  void smartroCancellation() {
    FakeLibrary vendor(QStringLiteral(DRAV2_FAKE_SMARTRO), App().ExeDir, kDefaultSmartroLibrary);
    QVERIFY(vendor.ready());
    Tfrm_DRAV2_N25 w(nullptr, *db_);
    w.setFilters(0, 0, 1, {});
    QVERIFY(searched(w));
    QVERIFY(detail(w, rowOf(w, "S0000001")));
    QVERIFY(w.canCancel());
    w.openCancellation();
    (*prompts_)->answers.enqueue(PromptAnswer::Yes);
    QSignalSpy done(&w, &Tfrm_DRAV2_N25::workDone);
    w.confirmCancellation();
    QVERIFY(done.wait(10000));
    QCOMPARE(w.cancelButtonText(), QString("닫기"));
    QVERIFY(w.cancelMessage().startsWith("0000\n"));
    const QString request = vendor.log().filter(QRegularExpression("^Exchange\\|")).last().section('|', 4);
    QVERIFY(request.startsWith("06986400"));
    QVERIFY(request.contains("TID0000777"));
    QCOMPARE(GetCardBalance(*db_, kGeneratedOrderBase, {}), 0);
    // Asked again once done, the panel closes.
    (*prompts_)->answers.enqueue(PromptAnswer::Yes);
    w.confirmCancellation();
    QCOMPARE(vendor.log().filter(QRegularExpression("^Exchange\\|")).size(), 1);
  }

  void csvExport() {
    Tfrm_DRAV2_N25 w(nullptr, *db_);
    w.setFilters(0, 0, 1, {});
    QVERIFY(searched(w));
    (*prompts_)->answers.enqueue(PromptAnswer::Yes);
    QVERIFY(w.exportCsv());
    const QStringList files = QDir(App().ExportDir).entryList({"카드결제현황*.csv"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile f(App().ExportDir + files.first());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = FromCp949(f.readAll());
    QVERIFY(text.startsWith("구분,오더,날짜"));
    QVERIFY(text.contains("승인,O," + today_));
  }
};

DRAV2_TEST_MAIN(TstCardApprovalList)
#include "tst_card_approval_list.moc"
