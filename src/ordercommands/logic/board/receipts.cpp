/*
 * Carries an order's receipt from the database to printable text. ReadReceiptRow calls the
 * procedure for the order's table, ReceiptRecordOf turns the row into a record with six amounts,
 * and ReceiptPrintOf formats that into strings. Phone line and signature image are fetched
 * separately and come back empty when there is nothing to print. The two commands at the end only
 * check and ask, then leave the work to the registered views.
 */
#include "ordercommands/logic/board/receipts.h"

#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/orders/order_signatures.h"
#include "ordercommands/logic/board/command_views.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/board_rows.h"

#include <QLocale>
#include <QPainter>
#include <QRegularExpression>

namespace drav {

namespace {

constexpr int kSignatureBox = 105;

QString text(const DbQuery &q, const char *column) { return q.str(QLatin1String(column)).trimmed(); }

// The fixed English locale gives comma grouping on every system: 12000 becomes "12,000".
QString grouped(int amount) { return QLocale(QLocale::English).toString(amount); }

}  // namespace

// Every kind other than 0 and 1 takes the third procedure.
QString ReceiptProcedure(int tableKind) {
  if (tableKind == 0) return QStringLiteral("svr_check_bill2");
  if (tableKind == 1) return QStringLiteral("svr_check_billX2");
  return QStringLiteral("svr_check_billX3");
}

// A failed call and an order without a row both give nullopt; the caller cannot tell them apart.
std::optional<ReceiptRow> ReadReceiptRow(DbConnection &db, int orderNo, int tableKind) {
  DbQuery q(db, QStringLiteral("ReadReceiptRow"));
  if (!q.exec(q.dialect().procedureCall(ReceiptProcedure(tableKind), 1), {orderNo}) || !q.next()) return std::nullopt;
  ReceiptRow r;
  r.inDate = text(q, "Indate");
  r.sCustNm = text(q, "sCustNm");
  r.sNm = text(q, "sNm");
  r.sAddNm = text(q, "sAddNm");
  r.sTel = text(q, "sTel");
  r.eCustNm = text(q, "eCustNm");
  r.eNm = text(q, "eNm");
  r.eAddNm = text(q, "eAddNm");
  r.eTel = text(q, "eTel");
  r.aplyAmt = q.toInt(QStringLiteral("faplyamt"));
  r.extAmt = q.toInt(QStringLiteral("fextamt"));
  r.exPay = q.toInt(QStringLiteral("fexpay"));
  r.addAmt = q.toInt(QStringLiteral("faddamt"));
  r.totAmt = q.toInt(QStringLiteral("ftotamt"));
  r.type = text(q, "ftype");
  r.car = text(q, "Fcar");
  r.box = text(q, "fBox");
  r.pay = text(q, "fPay");
  r.comNm = text(q, "fcomnm");
  r.bssNo = text(q, "fbssno");
  r.boss = text(q, "fboss");
  r.drvNo = q.toInt(QStringLiteral("fDrvNo"));
  r.drvNm = text(q, "fDrvNm");
  r.todayNo = text(q, "f_today_no");
  return r;
}

// Reads "12,000" as 12000 and "-500" as -500. Wrong grouping such as "1,20" or "1234,567", blank
// text and values beyond int all give 0, so 0 does not prove that a zero was entered.
int ReceiptAmountOf(const QString &text) {
  // Digits, optionally grouped by thousands with commas ("12000", "12,000"); a sign in front.
  static const QRegularExpression amount(QStringLiteral("^-?(\\d{1,3}(,\\d{3})+|\\d+)$"));
  const QString t = text.trimmed();
  if (!amount.match(t).hasMatch()) return 0;
  bool ok = false;
  const int value = QString(t).remove(QLatin1Char(',')).toInt(&ok);
  return ok ? value : 0;
}

ReceiptRecord ReceiptRecordOf(const ReceiptRow &row, int orderNo, int tableKind, int todayNo, const QString &comNo,
                              const QString &comsNo) {
  ReceiptRecord r;
  r.date = row.inDate;
  r.sCustNm = row.sCustNm;
  r.sNm = row.sNm;
  r.sAddNm = row.sAddNm;
  r.sTel = row.sTel;
  r.eCustNm = row.eCustNm;
  r.eNm = row.eNm;
  r.eAddNm = row.eAddNm;
  r.eTel = row.eTel;
  r.type = row.type;
  r.car = row.car;
  r.box = row.box;
  r.pay = row.pay;
  r.bssNo = row.bssNo;
  r.comNm = row.comNm;
  r.boss = row.boss;
  r.drvNm = row.drvNm;
  r.comNo = comNo;
  r.comsNo = comsNo;
  r.tableKind = tableKind;
  r.todayNo = todayNo;
  r.orderNo = orderNo;
  // Slot 2 has no source column and starts at 0; slot 5 is the procedure's own total.
  r.amounts = {row.aplyAmt, row.extAmt, 0, row.exPay, row.addAmt, row.totAmt};
  return r;
}

// Adds slots 0 to 4 and ignores the stored total in slot 5: {10000, 2000, 0, 500, 1000, 0} gives
// 13500.
int ReceiptTotalOf(const std::array<int, 6> &amounts) {
  return amounts[0] + amounts[1] + amounts[2] + amounts[3] + amounts[4];
}

// Cuts by position, so year, month and day must sit at 0, 5 and 8; the separators can be any
// character. Shorter text leaves parts blank instead of failing.
QString ReceiptDateLine(const QString &date) {
  return date.mid(0, 4) + QStringLiteral(" 년 ") + date.mid(5, 2) + QStringLiteral(" 월 ") + date.mid(8, 2) +
         QStringLiteral(" 일 ");
}

QString ReceiptAmountText(int amount) { return grouped(amount) + QStringLiteral(" 원"); }

ReceiptPrint ReceiptPrintOf(const ReceiptRecord &r) {
  ReceiptPrint p;
  p.dateLine = ReceiptDateLine(r.date);
  p.todayLine = QStringLiteral("접수번호: ") + QString::number(r.todayNo);
  p.sCustNm = r.sCustNm;
  p.sNm = r.sNm;
  p.sTel = r.sTel;
  p.sAddNm = r.sAddNm;
  p.eCustNm = r.eCustNm;
  p.eNm = r.eNm;
  p.eTel = r.eTel;
  p.eAddNm = r.eAddNm;
  p.bssNo = r.bssNo;
  p.comNm = r.comNm;
  p.boss = r.boss;
  p.drvNm = r.drvNm;
  p.type = r.type;
  p.car = r.car;
  p.box = r.box;
  p.pay = r.pay;
  for (int i = 0; i < 6; ++i) p.amounts[i] = ReceiptAmountText(r.amounts[i]);
  return p;
}

ReceiptPrint ReceiptPrintOf(const ReceiptRow &row) {
  // The placeholder order number, table kind and company are never copied into the print.
  ReceiptRecord r = ReceiptRecordOf(row, 0, 0, 0, QString(), QString());
  ReceiptPrint p = ReceiptPrintOf(r);
  // Must follow the conversion, which wrote number 0 here; the row's number is text and is printed
  // unchanged.
  p.todayLine = QStringLiteral("접수번호: ") + row.todayNo;
  return p;
}

// Empty without a company number, on a failed query or for an unknown company; a known company
// with a blank number still gives the "Tel : " label.
QString ReceiptPhoneLine(DbConnection &db, const QString &comNo, const QString &comsNo) {
  if (comNo.trimmed().isEmpty()) return {};
  DbQuery q(db, QStringLiteral("ReceiptPhoneLine"));
  if (!q.exec(QStringLiteral("SELECT f_tel FROM q_company WHERE f_com_no = ? AND f_coms_no = ?"),
              {comNo.trimmed(), comsNo.trimmed()}) ||
      !q.next())
    return {};
  return QStringLiteral("Tel : ") + q.str(QCompany::f_tel.name).trimmed();
}

QImage ReceiptSignatureBox(const QString &text) {
  QImage box(kSignatureBox, kSignatureBox, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, which would show around a signature smaller than the box.
  box.fill(Qt::white);
  QPainter painter(&box);
  painter.drawImage(0, 0, DrawSignature(text));  // what lies beyond the box is dropped
  return box;
}

// Only the completion signature is drawn; the pickup one is loaded with it and dropped.
QImage ReceiptSignature(DbConnection &db, int orderNo) {
  QString pickup, completion;
  if (!LoadOrderSignatures(db, orderNo, pickup, completion) || completion.trimmed().isEmpty()) return {};
  return ReceiptSignatureBox(completion.trimmed());
}

// A row too short to have the source column counts as a current order.
int BoardRowTableKind(const BoardRecord &row) {
  return row.size() > kBoardColSource ? row[kBoardColSource].toInt() : 0;
}

// Keeps the ticked order and compares the status as text, so "03" passes and "3" does not; rows
// too short for a status are dropped.
QList<BoardRecord> ReceiptBatchRows(const QList<BoardRecord> &ticked) {
  QList<BoardRecord> rows;
  for (const BoardRecord &r : ticked)
    if (r.size() > kBoardFieldStatus && r[kBoardFieldStatus].toString().trimmed() == QLatin1String("03")) rows << r;
  return rows;
}

CommandOutcome ReceiptSingleCommand::run(const CommandEnv &env, const CommandSubject &subject) {
  if (BoardCommandViews *views = CommandViews()) views->OpenReceiptPanel(env, subject);
  return {CommandOutcome::Done, {}, false, false};
}

CommandOutcome ReceiptBatchCommand::run(const CommandEnv &env, const CommandSubject &subject) {
  // Tested before the question, so nobody is asked about an empty selection. The status filter
  // runs only after the yes and may leave no rows to print.
  if (subject.ticked.isEmpty()) return {CommandOutcome::Refused, {}, false, false};
  if (!AskYesCancel(env, QStringLiteral("체크된 오더의 영수증을 일괄로 출력합니다.")))
    return {CommandOutcome::Declined, {}, false, false};
  if (BoardCommandViews *views = CommandViews()) views->PrintReceiptBatch(env, ReceiptBatchRows(subject.ticked));
  return {CommandOutcome::Done, {}, false, false};
}

}  // namespace drav
