// Delivery receipts: the receipt row of each order table, the panel's record and what the form
// prints (read back from the PDF), the signature in its box, and the batch of ticked, completed
// orders.
#include "core/app_context.h"
#include "ordercommands/board/receipt_form.h"
#include "ordercommands/board/receipt_panel.h"
#include "ordercommands/logic/board/receipts.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/board_rows.h"
#include "support/demo_session.h"
#include "support/print_capture.h"

#include "core/db/query.h"
#include "core/orders/order_lock.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

constexpr int kOrder = 700001;

bool seedOrder(TestDatabase &tdb, int no, const char *table = "q_process_h", const char *status = "03",
               const char *startTel = "555-1234") {
  return tdb.exec(QStringLiteral("INSERT INTO %1 (f_no, f_icom_no, f_icoms_no, f_status, f_in_date, f_today_no,"
                                 " f_s_cust_nm, f_s_nm, f_s_tel, f_s_addr, f_s_pos, f_e_cust_nm, f_e_nm, f_e_tel,"
                                 " f_e_addr, f_e_pos, f_aply_amt, f_ext_amt, f_ex_pay, f_add_amt, f_cust_tot_amt,"
                                 " f_drv_no, f_drv_nm, f_list_order) VALUES (?, '1001', '100', ?, '2026-12-14', 7,"
                                 " '한빛상사', '김주문', ?, '010-2222-3333', '역삼동', '명동상회', '박수령',"
                                 " '02-777-8888', '', '명동', 10000, 2000, 0, 0, 12000, 9501, '한기사', '9')")
                      .arg(QLatin1String(table)),
                  {no, QLatin1String(status), QLatin1String(startTel)});
}

bool seedCompany(TestDatabase &tdb) {
  return tdb.exec(
      QStringLiteral("UPDATE q_company SET f_VAT_com_name = '번개퀵서비스', f_ssno = '123-45-67890',"
                     " f_b_ssno = '800101-1234567', f_boss = '이번개', f_tel = '02-555-1001'"
                     " WHERE f_com_no = '1001' AND f_coms_no = '100'"));
}

BoardRecord boardRow(int no, const char *status, int kind = 0) {
  BoardRecord r(kBoardFirstChosenColumn);
  r[0] = no;
  r[kBoardFieldStatus] = QLatin1String(status);
  r[kBoardColSource] = kind;
  r[kBoardColTick] = true;
  return r;
}

// A signature text of `length` characters: row r, character c carries the value (r + c) % 64.
QString signatureText(int length) {
  static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
  QString s;
  for (int i = 0; i < length; ++i) s += alphabet[(i / 19 + i % 19) % 64];
  return s;
}

QString squeezed(QString text) { return text.simplified(); }

// The order as the board's re-read holds it (the columns the receipt panel takes).
QSqlRecord orderRecord(TestDatabase &tdb, int no) {
  DbQuery q(tdb.db(), QStringLiteral("test"));
  if (!q.exec(QStringLiteral("SELECT f_no, f_today_no, f_icom_no, f_icoms_no FROM q_process_h WHERE f_no = ?"), {no}) ||
      !q.next())
    return {};
  return RecordFromRow(q.row());
}

}  // namespace

class TstReceipts : public QObject {
  Q_OBJECT
 private slots:
  void amountsDatesAndTotals() {
    const struct {
      QString text;
      int value;
    } amounts[] = {{"12000", 12000}, {"12,000", 12000}, {" 1,234,567 ", 1234567},
                   {"1,2000", 0},    {"12.000", 0},     {"abc", 0},
                   {"", 0},          {"-500", -500}};
    for (const auto &a : amounts) QCOMPARE(ReceiptAmountOf(a.text), a.value);
    QCOMPARE(ReceiptDateLine(QStringLiteral("2026-12-14")), QStringLiteral("2026 년 12 월 14 일 "));
    QCOMPARE(ReceiptAmountText(12000), QStringLiteral("12,000 원"));
    QCOMPARE(ReceiptAmountText(0), QStringLiteral("0 원"));
    QCOMPARE(ReceiptTotalOf({10000, 2000, 500, 300, 200, 1}), 13000);
    // A batch takes the completed ones of the ticked rows, in board order.
    const QList<BoardRecord> batch = ReceiptBatchRows({boardRow(3, "03"), boardRow(1, "01"), boardRow(2, "03")});
    QCOMPARE(batch.size(), 2);
    QCOMPARE(batch[0][0].toInt(), 3);
    QCOMPARE(batch[1][0].toInt(), 2);
  }

  // The full text: each pixel where it belongs inside the box, nothing beyond row 55 or column 105;
  // a short text leaves the rest white.
  void signatureInItsBox() {
    const QImage full = ReceiptSignatureBox(signatureText(1045));
    QCOMPARE(full.size(), QSize(105, 105));
    for (int r : {0, 17, 54})
      for (int c = 0; c < 16; ++c)  // x = 10 + 6c + b stays inside 105 up to c = 15
        for (int b = 0; b < 6; ++b) {
          const int x = 10 + 6 * c + b;
          if (x >= 105) continue;
          const bool black = (((r + c) % 64) >> (5 - b)) & 1;
          QCOMPARE(full.pixelColor(x, r) == QColor(Qt::black), black);
        }
    for (int y = 55; y < 105; ++y) QCOMPARE(full.pixelColor(50, y), QColor(Qt::white));
    const QImage shortText = ReceiptSignatureBox(signatureText(19));
    for (int x = 0; x < 105; ++x) QCOMPARE(shortText.pixelColor(x, 1), QColor(Qt::white));
  }

  // The receipt row of each order table: the start's short phone replaced by its address detail,
  // the business number, never the resident number.
  void receiptRowOfEachTable() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(seedCompany(s.tdb()));
    QVERIFY(seedOrder(s.tdb(), kOrder));
    QVERIFY(seedOrder(s.tdb(), kOrder + 1, "q_process_hx", "03", "02-555-4444"));
    QVERIFY(seedOrder(s.tdb(), kOrder + 2, "mv002.q_process_hx"));
    const std::optional<ReceiptRow> row = ReadReceiptRow(s.dm().DRAVDB_Func, kOrder, 0);
    QVERIFY(row);
    QCOMPARE(row->sTel, QStringLiteral("010-2222-3333"));
    QCOMPARE(row->eTel, QStringLiteral("02-777-8888"));
    QCOMPARE(row->bssNo, QStringLiteral("123-45-67890"));
    QCOMPARE(row->comNm, QStringLiteral("번개퀵서비스"));
    QCOMPARE(row->totAmt, 12000);
    QCOMPARE(row->todayNo, QStringLiteral("7"));
    QVERIFY(row->sAddNm.endsWith(QStringLiteral("역삼동")));
    const std::optional<ReceiptRow> older = ReadReceiptRow(s.dm().DRAVDB_Func, kOrder + 1, 1);
    QVERIFY(older);
    QCOMPARE(older->sTel, QStringLiteral("02-555-4444"));
    QVERIFY(ReadReceiptRow(s.dm().DRAVDB_Func, kOrder + 2, 2));
    QVERIFY(!ReadReceiptRow(s.dm().DRAVDB_Func, kOrder + 2, 0));  // not among the current orders
    QCOMPARE(ReceiptPhoneLine(s.dm().DRAVDB_Func, QStringLiteral("1001"), QStringLiteral("100")),
             QStringLiteral("Tel : 02-555-1001"));
    QCOMPARE(ReceiptPhoneLine(s.dm().DRAVDB_Func, QString(), QString()), QString());
  }

  // The single print: the panel's edits reach the paper, amounts typed with separators too; one
  // page with both copies.
  void singlePrintFromThePanel() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(seedCompany(s.tdb()));
    QVERIFY(seedOrder(s.tdb(), kOrder));
    QVERIFY(s.tdb().exec(QStringLiteral("INSERT INTO q_pda_sign VALUES (?, '01', ?)"), {kOrder, signatureText(1045)}));
    PrintCapture prints;
    QWidget host;
    ReceiptPanel panel(&host, QImage());
    CommandEnv env;
    env.db = &s.dm().DRAVDB_Func;
    env.prompts = &s.prompts();
    CommandSubject subject;
    subject.rows = {boardRow(kOrder, "03")};
    subject.focusedRow = 0;
    subject.focusedOrder = orderRecord(s.tdb(), kOrder);
    QVERIFY(panel.M_N_505_1Click(env, subject, &s.dm().DRAVDB_Func2));
    QCOMPARE(panel.edSCust->text(), QStringLiteral("한빛상사"));
    QCOMPARE(panel.edAmount[5]->text(), QStringLiteral("12000"));
    panel.edSNm->setText(QStringLiteral("  최고객  "));
    panel.edAmount[4]->setText(QStringLiteral("1,500"));
    panel.FlatSpeedButton26->click();
    QCOMPARE(panel.edAmount[5]->text(), QStringLiteral("13500"));
    panel.XiButton9->click();
    QCOMPARE(prints.jobs.size(), 1);
    QCOMPARE(prints.jobs[0].mode, PrintMode::Preview);
    int pages = 0;
    const QString text = squeezed(prints.text(0, &pages));
    QCOMPARE(pages, 1);
    for (const QString &expected :
         {QStringLiteral("회사용"), QStringLiteral("라이더용"), QStringLiteral("접수번호: 7"),
          QStringLiteral("10,000 원"), QStringLiteral("13,500 원"), QStringLiteral("1,500 원"),
          QStringLiteral("최고객"), QStringLiteral("123-45-67890"), QStringLiteral("2026 년 12 월 14 일"),
          QStringLiteral("Tel : 02-555-1001")})
      QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    QVERIFY(!text.contains(QStringLiteral("800101")));
    QVERIFY(!text.contains(QStringLiteral("김주문")));

    // "Cancel" closes the panel with the other pop-up panels and prints nothing.
    int popupsHidden = 0;
    panel.hidePopupPanels = [&popupsHidden] { ++popupsHidden; };
    panel.show();
    panel.XiButton10->click();
    QVERIFY(!panel.isVisible());
    QCOMPARE(popupsHidden, 1);
    QCOMPARE(prints.jobs.size(), 1);
  }

  // The batch: completed ticked orders only, the first previewed and the rest printed; an order
  // without its receipt row is left out and the batch goes on; without a ticked row nothing is asked.
  void batchOfTickedCompletedOrders() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(seedCompany(s.tdb()));
    for (int i = 0; i < 3; ++i) QVERIFY(seedOrder(s.tdb(), kOrder + i));
    QVERIFY(seedOrder(s.tdb(), kOrder + 5, "q_process_h", "01"));
    PrintCapture prints;
    CommandEnv env;
    env.db = &s.dm().DRAVDB_Func;
    env.prompts = &s.prompts();
    CommandSubject subject;
    ReceiptBatchCommand command;
    QCOMPARE(command.run(env, subject).kind, CommandOutcome::Refused);
    QVERIFY(s.prompts().shown.isEmpty());

    subject.ticked = {boardRow(kOrder, "03"), boardRow(kOrder + 5, "01"), boardRow(kOrder + 9, "03"),
                      boardRow(kOrder + 1, "03"), boardRow(kOrder + 2, "03")};
    s.prompts().answers.enqueue(PromptAnswer::Cancel);
    QCOMPARE(command.run(env, subject).kind, CommandOutcome::Declined);
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("체크된 오더의 영수증을 일괄로 출력합니다."));
    QVERIFY(prints.jobs.isEmpty());

    QCOMPARE(PrintReceiptBatch(env, &s.dm().DRAVDB_Func2, ReceiptBatchRows(subject.ticked), QImage(), nullptr), 3);
    QCOMPARE(prints.jobs.size(), 3);
    QCOMPARE(prints.jobs[0].mode, PrintMode::Preview);
    QCOMPARE(prints.jobs[1].mode, PrintMode::Direct);
    QCOMPARE(prints.jobs[2].mode, PrintMode::Direct);
    QVERIFY(squeezed(prints.text(2)).contains(QStringLiteral("접수번호: 7")));
  }
};

DRAV2_TEST_MAIN(TstReceipts)
#include "tst_receipts.moc"
