// The two list import windows over a test database: the return list read (a 1,200-row list cut at
// 997 rows) and sent, the rows taken in leaving the grid and the refused ones staying with their
// reasons, a fully taken list closing the window, the main thread never held; the generic list
// registered for the company selected in the main window after its confirmation.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/openers/partners.h"
#include "core/ui/window_registry.h"
#include "partners/imports/excel_import_window.h"
#include "partners/imports/return_pickup_import_window.h"
#include "partners/registration.h"
#include "support/event_loop_gaps.h"
#include "support/scripted_prompts.h"
#include "support/sheet_files.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

QStringList returnRow(const QString &seq, const QString &waybill, const QString &arrival) {
  return {seq,
          "",
          "홈쇼핑몰",
          waybill,
          "M-" + seq,
          "홍길동",
          "010-1234-5678",
          "",
          "서울 강남구 역삼동 123-4 101호",
          "청바지",
          arrival,
          "강남점",
          "문앞",
          "2026-12-10"};
}

}  // namespace

class TstListImports : public QObject {
  Q_OBJECT
  std::unique_ptr<TestDatabase> tdb_;
  std::unique_ptr<PromptGuard> prompts_;
  QTemporaryDir dir_;

  QString lastPrompt() const {
    const auto &shown = prompts_->prompts().shown;
    return shown.isEmpty() ? QString() : shown.last().text;
  }

 private slots:
  void init() {
    tdb_ = std::make_unique<TestDatabase>();
    QVERIFY(tdb_->isValid());
    prompts_ = std::make_unique<PromptGuard>();
    Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(9, 0, 0)));
    RegisterPartnerWindows();
    QVERIFY(tdb_->exec(
        "INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_nm, f_cust_name, F_payment_cd) VALUES"
        " (0, '6116', '100', 90001, '롯데택배강남지점', '김담당', '01'),"
        " (0, '6116', '100', 90002, '롯데택배송파지점', '박담당', '01'),"
        " (0, '6116', '100', 90003, '롯데택배송파지점', '최담당', '01')"));
    QVERIFY(
        tdb_->exec("INSERT INTO q_process_hx (f_no, f_icom_no, f_icoms_no, f_track_memo) VALUES"
                   " (880001, '6116', '100', '9876-5432-1098')"));
  }
  void cleanup() {
    for (const QString &name : {kReturnPickupImportClass, kExcelImportClass})
      for (QObject *w : WindowInstances(name)) delete w;
    Clock::unfreeze();
    App().reset();
    prompts_.reset();
    tdb_.reset();
  }

  // A list of 1,200 rows reads 997 without holding the main thread; then a list of three: the
  // accepted row becomes an order and leaves, the duplicate and the unknown arrival stay; a list
  // taken in whole closes the window.
  void returnList() {
    const QString big = dir_.filePath("big.xlsx");
    QList<QStringList> sheet = {{"반품"}, {"순번"}};
    for (int i = 1; i <= 1200; ++i) sheet << returnRow(QString::number(i), "123456789012", "강남지점");
    QVERIFY(WriteSheetFile(big, sheet));
    QPointer<TfmDRAV2_LotteImport> w =
        qobject_cast<TfmDRAV2_LotteImport *>(OpenWindow(kReturnPickupImportClass, nullptr));
    QVERIFY(w && QTest::qWaitForWindowExposed(w));
    prompts_->prompts().fileNames.enqueue(big);
    {
      EventLoopGaps gaps;
      QSignalSpy read(w.data(), &TfmDRAV2_LotteImport::readDone);
      w->btnExcelClick();
      QVERIFY(read.wait(10000));
      // 50 ms on a quiet machine; the bound allows for the suite's load.
      QVERIFY2(gaps.longest() < 150, qPrintable(QString::number(gaps.longest())));
    }
    QCOMPARE(w->rows().size(), 997);
    QCOMPARE(lastPrompt(), QStringLiteral("997건을 처리했습니다"));

    const QString three = dir_.filePath("three.xlsx");
    QVERIFY(WriteSheetFile(three, {{"반품"},
                                   {"순번"},
                                   returnRow("1", "123456789012", "강남 지점"),
                                   returnRow("2", "111122223333\n987654321098", "강남지점"),
                                   returnRow("3", "222233334444", "송파지점")}));
    w->readFile(three);
    QTRY_COMPARE(w->rows().size(), 3);
    {
      EventLoopGaps gaps;
      QSignalSpy sent(w.data(), &TfmDRAV2_LotteImport::sendDone);
      w->btnOrderInsertClick();
      QVERIFY(sent.wait(10000));
      // 50 ms on a quiet machine; the bound allows for the suite's load.
      QVERIFY2(gaps.longest() < 150, qPrintable(QString::number(gaps.longest())));
    }
    QCOMPARE(w->rows().size(), 2);
    QCOMPARE(w->gridText(0, "변환결과"), QStringLiteral("운송장번호 중복"));
    QCOMPARE(w->gridText(1, "변환결과"), QStringLiteral("도착지점을 알수없음"));
    QCOMPARE(w->gridText(1, "전송여부"), QStringLiteral("-1"));
    QCOMPARE(lastPrompt(), QStringLiteral("2건의 자료를 처리하지 못했습니다\r각 항목 문자길이를 확인해 주세요"));
    QCOMPARE(tdb_->scalar("SELECT concat_ws('|', f_status, f_wait_cd, f_wait_text, f_cust_no, f_track_memo) FROM "
                          "q_process_h WHERE f_icom_no = '6116'")
                 .toString(),
             QStringLiteral("05|00|미배차|90001|1234-5678-9012"));
    QVERIFY(w->isVisible());

    const QString one = dir_.filePath("one.xlsx");
    QVERIFY(WriteSheetFile(one, {{"반품"}, {"순번"}, returnRow("1", "555566667777", "강남지점")}));
    w->readFile(one);
    QTRY_COMPARE(w->rows().size(), 1);
    QSignalSpy sent(w.data(), &TfmDRAV2_LotteImport::sendDone);
    w->btnOrderInsertClick();
    QVERIFY(sent.wait(10000));
    QCOMPARE(lastPrompt(), QStringLiteral("1건의 자료를 접수하였습니다."));
    QTRY_VERIFY(w.isNull());
  }

  // The generic list: read with its title row, confirmed for the selected company, the known
  // start taken in and the unknown one left; declining the question sends nothing.
  void excelList() {
    QVERIFY(
        tdb_->exec("INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_nm, f_cust_name)"
                   " VALUES (0, '1001', '100', 91003, '유일상사', '병')"));
    TCom_Info own;
    own.f_grp_no = 1;
    own.f_com_no = "1001";
    own.f_coms_no = "100";
    own.f_com_nm = "번개퀵서비스";
    TCom_Info all = own;
    all.ComRole = -1;
    App().ComInfoList = {own, all};
    App().CurComIndex = 0;
    const QString path = dir_.filePath("orders.xlsx");
    QVERIFY(WriteSheetFile(path, {{"출발지", "도착지명"},
                                  {"유일상사", "받는곳", "02-1", "010-2", "서울 중구 명동 1 2", "요청", "다마스"},
                                  {"없는곳", "받는곳2"}}));
    QPointer<TfmDRAV2_ExcelImport> w = qobject_cast<TfmDRAV2_ExcelImport *>(OpenWindow(kExcelImportClass, nullptr));
    QVERIFY(w);
    QSignalSpy read(w.data(), &TfmDRAV2_ExcelImport::readDone);
    w->readFile(path);
    QVERIFY(read.wait(5000));
    QCOMPARE(w->rows().size(), 2);
    QCOMPARE(lastPrompt(), QStringLiteral("2건을 처리했습니다"));
    QCOMPARE(w->gridText(1, "결과"), QStringLiteral("대기"));

    prompts_->prompts().answers.enqueue(PromptAnswer::No);
    w->btnOrderInsertClick();
    QCOMPARE(prompts_->prompts().shown.last().caption, QStringLiteral("콜센터 확인"));
    QCOMPARE(lastPrompt(), QStringLiteral("번개퀵서비스 로 접수 됩니다. 진행하시겠습니까?"));
    QVERIFY(!w->busy());

    prompts_->prompts().answers.enqueue(PromptAnswer::Yes);
    QSignalSpy sent(w.data(), &TfmDRAV2_ExcelImport::sendDone);
    w->btnOrderInsertClick();
    QVERIFY(sent.wait(10000));
    QCOMPARE(w->rows().size(), 1);
    QCOMPARE(w->gridText(0, "결과"), QStringLiteral("출발지점을 알수없음"));
    QCOMPARE(lastPrompt(), QStringLiteral("1건의 자료를 처리하지 못했습니다\r각 항목 문자길이를 확인해 주세요"));
    QCOMPARE(tdb_->scalar("SELECT concat_ws('|', f_icom_no, f_status, f_cust_no, f_e_cust_nm) FROM q_process_h "
                          "WHERE f_cust_no = 91003")
                 .toString(),
             QStringLiteral("1001|05|91003|받는곳"));
  }
};

DRAV2_TEST_MAIN(TstListImports)
#include "tst_list_imports.moc"
