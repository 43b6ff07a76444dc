#pragma once
// Card approval and cancellation through the card-payment library loaded from the program's
// folder ([Libraries] CardPay, a bare file name; C entry point in card_abi.h), the recording of a
// done exchange as a row of q_credit_history_new through the vendor's procedure, and the reads of
// an order's card balance and of a company's card vendor.
//
// The vendors' own adapters come later; without the library every exchange fails with
// kCardLibraryMissingText. The exchange blocks: callers run CardPayment on a worker thread.
#include "core/db/connection.h"
#include "platform/program_library.h"

#include <QString>

namespace drav {

class Settings;

inline const QString kKeyCardPayLibrary = QStringLiteral("Libraries/CardPay");
inline const QString kDefaultCardPayLibrary = QStringLiteral("libcardpay.so");
inline const QString kCardLibraryMissingCode = QStringLiteral("9999");
inline const QString kCardLibraryMissingText = QStringLiteral("카드결제 모듈이 설치되어 있지 않습니다.");
inline const QString kCardExchangeFailedText = QStringLiteral("카드사와 통신하지 못했습니다.");
inline const QString kCardDoneCode = QStringLiteral("0000");

// What CardPayment hands the vendor, in the vendors' order; texts are cut to their lengths on the
// way out. The card number and expiry leave the program only through the library.
struct CardRequest {
  QString merchantId;
  int orderNo = 0;
  int orderGrpNo = 0;
  QString orderComNo, orderComsNo;
  int cardGrpNo = 0;
  QString cardComNo, cardComsNo;
  int ownGrpNo = 0;
  QString ownComNo, ownComsNo;
  QString userId, userNo, userName;
  int cancel = 0;
  QString cardNo, instalment, expiryYear, expiryMonth;
  int amount = 0;
  QString orderNoText, goodsName, buyerName, buyerPhone, email, approvalNo, terminalId;
  int agencyFee = 0;
  QString orderComName, seqNo, cancelDate;
};

struct CardResult {
  QString code;     // "0000" done
  QString message;  // the vendor's text, or the program's for a failed exchange
  QString approvalNo, date, time;
  QString tranKey;  // keys the rows of an order not saved yet
  int amount = 0;
  int vat = 0;
};

// How an exchange ended. A charge the vendor took but the database did not record is told apart
// from a refusal: the money was taken.
enum class CardOutcome {
  Failed,         // no exchange: no library, no answer
  Refused,        // the vendor answered with a code other than "0000"
  Recorded,       // done and its row stored
  NotRecorded,    // done at the vendor, but its row is not stored
  RecordUnknown,  // done at the vendor; the database does not answer, so whether its row is stored
                  // is not known
};

// Whether an exchange took the money (its row stored or not).
inline bool CardCharged(CardOutcome o) {
  return o == CardOutcome::Recorded || o == CardOutcome::NotRecorded || o == CardOutcome::RecordUnknown;
}

// The library wrapper: one instance per program folder and file name.
class TCardLib {
 public:
  TCardLib(const QString &folder, const QString &fileName);
  bool isLoaded() const { return pay_ != nullptr; }
  // True when the vendor answered (result filled); false when the exchange failed.
  bool Pay(int vendorKind, const CardRequest &request, CardResult &result);

 private:
  ProgramLibrary lib_;
  void *pay_ = nullptr;
};

// The program's instance, loaded on first use from App().ExeDir; gone with App().reset().
void LoadCardLibraryName(const Settings &settings);
void SetCardLibraryName(const QString &fileName);
TCardLib &CardPayLib();

// "SMARTRO" for vendor kind 3, "ONOFF" for any other.
QString CardVendorName(int vendorKind);

// The date and time the row is stamped with ("yyyy-MM-dd", "hh:mm:ss"), taken by the caller from
// the program's clock.
struct CardStamp {
  QString date, time;
};

// One approval (request.cancel 0) or cancellation (1): the exchange, then for code "0000" the
// row through the vendor's procedure on db; a refusal is logged in q_card_err_log (codes and
// texts only). The row is kept under rowKey when one is given (every row of an order not saved yet
// under the key of its first exchange, so that its save finds them all), else under the result's
// transaction key. A procedure whose answer was lost may have stored the row all the same: the row
// is then looked up by its approval number (never recorded a second time) once the server session
// that ran the procedure has ended, NotRecorded only when it is absent; RecordUnknown when the
// look-up gets no answer either, or the session is still there after the read bound. Safe on a
// worker thread with a connection of that thread (it may wait there for the session to end).
CardOutcome CardPayment(TCardLib &lib, DbConnection &db, const CardRequest &request, CardResult &result, int vendorKind,
                        const CardStamp &stamp, const QString &rowKey = {});

// The order's card balance: the sum of f_in_amt minus that of f_out_amt over its approval ("00")
// and cancellation ("02") rows, by order number when orderNo > 0, else by the transaction key over
// rows without number. 0 (count 0) for neither, no rows or a database error; `read` tells the
// error apart.
int GetCardBalance(DbConnection &db, int orderNo, const QString &tmpKey, int *count = nullptr, bool *read = nullptr);

// A company's card vendor from its settings row: its terminal id (trimmed), group, fee rate and
// kind (3 "SMARTRO", 4 another), or terminal id "-", fee 0, kind 0 when it has none (and on a
// database error).
struct CardVendor {
  QString terminalId = QStringLiteral("-");
  int kind = 0;
  int grpNo = 0;
  double feeRate = 0;
};
CardVendor GetCardVendor(DbConnection &db, const QString &comNo, const QString &comsNo);

}  // namespace drav
