#pragma once
// The card payment's request, answer and outcome, as the order window and the card approval list
// hand them to the card service (CardPayments, core/services/services.h) that reaches the vendors.
#include <QString>

namespace drav {

inline const QString kCardDoneCode = QStringLiteral("0000");
// The answer of a SMARTRO exchange that never took place (no library, no entry, no reply in time).
inline const QString kCardExchangeFailedText = QStringLiteral("VAN사와 통신실패");
// The answer when no card service is installed.
inline const QString kCardServiceMissingText = QStringLiteral("카드결제 모듈이 설치되어 있지 않습니다.");

// What the caller fills: an approval (cancel 0) or a cancellation (1). The card number and its expiry
// are wiped by the service once the vendor has answered.
struct CardRequest {
  QString merchantId;  // the terminal company's merchant key (a cancellation: the row's f_mkey)
  int orderNo = 0;     // -1 (or 0) while the order is not saved
  int orderGrpNo = 0;
  QString orderComNo, orderComsNo;
  int cardGrpNo = 0;  // the company that holds the card terminal
  QString cardComNo, cardComsNo;
  int ownGrpNo = 0;  // the logged-in company
  QString ownComNo, ownComsNo;
  QString userId, userNo, userName;
  int cancel = 0;
  QString cardNo, instalment, expiryYear, expiryMonth;
  int amount = 0;
  QString orderNoText, goodsName, buyerName, buyerPhone, email;
  QString approvalNo;    // a cancellation: the approval it cancels
  QString terminalId;    // a cancellation: the transaction id of that approval (SMARTRO)
  QString verification;  // extra card data appended to the SMARTRO track (at most 13 characters)
  int agencyFee = 0;     // the card fee in won
  QString orderComName;
  QString seqNo;       // a cancellation: the approval's sequence number (ONOFF)
  QString cancelDate;  // a cancellation: the approval's date, yyyymmdd (ONOFF)
};

struct CardResult {
  QString code;     // "0000" accepted
  QString message;  // the vendor's text, or the program's for a failed exchange
  QString approvalNo;
  QString tid;       // the transaction id
  QString dateTime;  // yyyymmddhhmmss
  int amount = 0;
  int vat = 0;
  QString date;  // yyyy-mm-dd
  QString time;  // hh:mm:ss
  // The key the rows of an unsaved order are kept under (SMARTRO: the transaction key; ONOFF: the
  // vendor's transaction sequence); empty for a saved order's SMARTRO payment.
  QString tranKey;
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

// The date and time the rows are stamped with ("yyyy-MM-dd", "hh:mm:ss"), from the program's clock.
struct CardStamp {
  QString date, time;
};

// A company's card vendor from its settings row: its merchant key (trimmed), group, fee rate and
// kind (3 "SMARTRO", 4 another), or key "-", fee 0, kind 0 when it has none (and on a database
// error).
struct CardVendor {
  QString terminalId = QStringLiteral("-");
  int kind = 0;
  int grpNo = 0;
  double feeRate = 0;
};

}  // namespace drav
