#pragma once
// Delivery receipts of the board's "영수증 출력": the receipt row the database gives for an order,
// the record the receipt panel hands to the print ("개별출력"), what the form prints in either
// case, and the rows a batch ("일괄출력") prints.
#include "ordercommands/logic/board/board_command.h"

#include <QImage>
#include <QString>

#include <array>
#include <optional>

namespace drav {

class DbConnection;

// One order's receipt as svr_check_bill2 (current orders), svr_check_billX2 (older) and
// svr_check_billX3 (archive) give it.
struct ReceiptRow {
  QString inDate;  // "yyyy-mm-dd"
  QString sCustNm, sNm, sAddNm, sTel;
  QString eCustNm, eNm, eAddNm, eTel;
  int aplyAmt = 0, extAmt = 0, exPay = 0, addAmt = 0, totAmt = 0;
  QString type, car, box, pay;  // names of the order type, vehicle, size and payment
  QString comNm, bssNo, boss;   // the receiving company: name, business number, representative
  int drvNo = 0;
  QString drvNm;
  QString todayNo;
};

// The procedure of an order table kind: 0 current, 1 older, anything else the archive.
QString ReceiptProcedure(int tableKind);
// Reads the receipt row; nullopt when the procedure fails or gives no row.
std::optional<ReceiptRow> ReadReceiptRow(DbConnection &db, int orderNo, int tableKind);

// The receipt as the panel edits it, and as the single print takes it over (BillData).
struct ReceiptRecord {
  QString date;  // "yyyy-mm-dd"
  QString sCustNm, sNm, sAddNm, sTel, eCustNm, eNm, eAddNm, eTel;
  QString type, car, box, pay, bssNo, comNm, boss, drvNm;
  QString comNo, comsNo;  // the order's receiving company
  int tableKind = 0;
  int todayNo = 0;
  int orderNo = 0;
  // 기본요금, 할증요금, 왕복요금, 탁송요금, 추가요금, 합계
  std::array<int, 6> amounts{};
};

// A panel amount as a number: digits with or without thousands separators; 0 for anything else.
int ReceiptAmountOf(const QString &text);
// The record of a receipt row as the panel first shows it (round trip 0).
ReceiptRecord ReceiptRecordOf(const ReceiptRow &row, int orderNo, int tableKind, int todayNo, const QString &comNo,
                              const QString &comsNo);
// The sum the panel's "합계" button puts in: base fee, surcharge, round trip, transport, added amount.
int ReceiptTotalOf(const std::array<int, 6> &amounts);

// What one receipt prints (both copies the same but for the signature).
struct ReceiptPrint {
  QString dateLine;   // "2026 년 12 월 14 일 "
  QString todayLine;  // "접수번호: 7"
  QString sCustNm, sNm, sTel, sAddNm, eCustNm, eNm, eTel, eAddNm;
  QString bssNo, comNm, boss, drvNm, type, car, box, pay;
  std::array<QString, 6> amounts;  // "12,000 원"
  QString phoneLine;               // "Tel : 02-555-1001", or empty
  QImage signature;                // the receiver's, 105 by 105; null: none
};

// The print of the single receipt: the panel's record (amounts, date, daily number and texts) over
// the receipt row. The print of a batch receipt: the receipt row alone.
ReceiptPrint ReceiptPrintOf(const ReceiptRecord &record);
ReceiptPrint ReceiptPrintOf(const ReceiptRow &row);

// "yyyy-mm-dd" as the receipt's date line; "#,##0 원".
QString ReceiptDateLine(const QString &date);
QString ReceiptAmountText(int amount);

// "Tel : " and the company's phone; empty when there is no such company or the read fails.
QString ReceiptPhoneLine(DbConnection &db, const QString &comNo, const QString &comsNo);

// The receiver's signature of the order ("01"), drawn in the form's 105 by 105 box (pixels beyond
// it dropped); a null image when the order has none or it cannot be read. db: the handsets'
// database (DRAVDB_Func2).
QImage ReceiptSignature(DbConnection &db, int orderNo);
// A signature text in the 105 by 105 box.
QImage ReceiptSignatureBox(const QString &text);

// The order table a board row came from (0 current, 1 older, 2 the archive).
int BoardRowTableKind(const BoardRecord &row);

// The rows of the ticked ones a batch prints, in board order: the completed ones ("03").
QList<BoardRecord> ReceiptBatchRows(const QList<BoardRecord> &ticked);

// "영수증 출력" > "개별출력": the receipt panel for the focused order.
class ReceiptSingleCommand : public FocusedOrderCommand {
 public:
  ReceiptSingleCommand()
      : FocusedOrderCommand({QStringLiteral("M_N_505_1"),
                             QStringLiteral("개별출력"),
                             false,
                             -1,
                             {},
                             QStringLiteral("M_N_505"),
                             QStringLiteral("영수증 출력")}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override;
};

// "영수증 출력" > "일괄출력": the receipts of the ticked, completed orders, after a question; nothing
// without a ticked row.
class ReceiptBatchCommand : public FocusedOrderCommand {
 public:
  ReceiptBatchCommand()
      : FocusedOrderCommand({QStringLiteral("M_N_505_2"),
                             QStringLiteral("일괄출력"),
                             false,
                             -1,
                             {},
                             QStringLiteral("M_N_505"),
                             QStringLiteral("영수증 출력")}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override;
};

}  // namespace drav
