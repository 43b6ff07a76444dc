#pragma once
// The order window's card payment as rules without widgets: the card reference kept from a
// customer's note, the approval panel's checks with the company ceilings, the amounts proposed and
// still due, whether card payment is offered at all, the list of an order's card rows and how a row
// shows, and the voucher link sent after an approval.
#include "core/db/connection.h"
#include "orderentry/logic/order_record.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <optional>

namespace drav {

class Settings;

// The card reference in a customer's note: its digits, 20 of them (card number 16, expiry year 2,
// month 2), or empty. 19 digits: a one-digit month gets its zero; 22: a four-digit year loses its
// century; 23 to 100: the first 20; any other count: none.
QString CardRefFromNote(const QString &note);
inline QString ExtractCardData(const QString &text) { return CardRefFromNote(text); }

// One ceiling entry: the companies it names (4-character numbers), matched against the call's
// company or the logged-in one, the ceiling in won and the text shown above it.
struct CardCeilingEntry {
  bool ownCompany = false;  // false: the call's company
  QStringList companies;
  qint64 ceiling = 0;
  QString message;
};
// Settings key: entries separated by ";", each "call|own:company[+company...]:ceiling:message".
inline const QString kKeyCardApprovalCeiling = QStringLiteral("OrderEntry/CardApprovalCeiling");
inline const QString kKeyNoCardCancelCompanies = QStringLiteral("OrderEntry/NoCardCancelCompanies");
inline const QString kKeyCardReceiptUrl = QStringLiteral("OrderEntry/CardReceiptUrl");
inline const QString kKeyCardSupportPhone = QStringLiteral("OrderEntry/CardSupportPhone");
inline constexpr qint64 kDefaultCardCeiling = 1000000;
inline const QString kDefaultCardCeilingText = QStringLiteral("1,000,000원 이하만 이하 소액 결제만 가능합니다.");

// The card settings of the installation.
struct CardSettings {
  QVector<CardCeilingEntry> ceilings;  // in their order; the first that matches decides
  QStringList noCancelCompanies;       // their orders' rows are never offered "승인취소"
  QString receiptBaseUrl;              // scheme and host of the voucher page; empty: no link sent
  QString supportPhone;                // shown in the "not supported" notice
};
CardSettings LoadCardSettings(const Settings &settings);
// Parses the ceiling entries; malformed entries are left out.
QVector<CardCeilingEntry> ParseCardCeilings(const QString &text);
// The ceiling for a call's company and the logged-in company.
CardCeilingEntry CardCeilingFor(const QVector<CardCeilingEntry> &entries, const QString &callComNo,
                                const QString &ownComNo);

// What the approval panel holds when "결제" is pressed.
struct CardApprovalInput {
  QString number[4];
  QString year, month, amount, phone;
  bool receiptSms = false;
};
// The edit a refusal puts the caret in.
enum class CardEntryField { None, CardNumber, Amount, Month, Year, Phone };
struct CardApprovalCheck {
  QString message;  // empty: the approval may go
  CardEntryField field = CardEntryField::None;
  QString cardNo;  // the joined card number
  int amount = 0;
  QString year, month;  // two digits each
};
CardApprovalCheck CheckCardApproval(const CardApprovalInput &in, const CardCeilingEntry &ceiling);

// The amount the approval panel proposes: the customer total plus 10 percent (whole won, down).
qint64 ProposedCardAmount(qint64 customerTotal);
// The amount still to be paid by card: total less the card payments, and less the customer
// surcharge unless the weighted-fee mode is on.
qint64 CardAmountDue(const OrderRecord &order, bool newCustAddAmt);
// The agency fee of an amount at a rate in percent, to the whole won, a half to the even won.
int CardAgencyFee(int amount, double feeRate);

// Whether card payment is offered for an order, and why not.
enum class CardOffer {
  Offered,
  NoApprovalCompany,  // the order's company names no card-approval company, or one not on file
  LowBalance,         // its card-approval company holds less than 50,000 won
  Unread,             // the database did not answer (the connection reconnects on its next use)
};
// Card payment is offered when the company selected in the main window shares with the partner
// network (shareClass above 0), else when the card-approval company of the order's company holds
// at least 50,000 won.
CardOffer CardPaymentOffer(DbConnection &db, int shareClass, const QString &orderComNo);
inline bool IsCardPaymentAllowed(DbConnection &db, int shareClass, const QString &orderComNo) {
  return CardPaymentOffer(db, shareClass, orderComNo) == CardOffer::Offered;
}
// What the operator is told on choosing card payment where it is not offered; empty when it is.
QString CardRefusalText(CardOffer offer);

// The statement that lists an order's card rows: by number for a saved order, by the transaction
// key (and the order's company) for an unsaved one, none for an unsaved one without a key.
struct CardListStatement {
  QString sql;
  QVariantList values;
};
CardListStatement CardRowsStatement(DbConnection &db, int orderNo, const QString &cardKey, const QString &comNo,
                                    const QString &comsNo);

// One card row as the list shows it.
struct CardRow {
  QString inDate, inTime, kind, apprNo, vender, tid, seqNo, mkey, userId, userName;
  int inAmt = 0, outAmt = 0, cardFee = 0, balance = 0, orgInAmt = 0, discount = 0;
  int appGrpNo = 0;
  QString appComNo, appComsNo;
};

// The order's card rows in the list's order (CardRowsStatement); nothing on a database error.
std::optional<QVector<CardRow>> ReadCardRows(DbConnection &db, int orderNo, const QString &cardKey,
                                             const QString &comNo, const QString &comsNo);
// "00" 승인, "01" 영수증, "02" 취소, anything else 영수증취소.
QString CardKindText(const QString &kind);
// Receipt rows (영수증, 영수증취소) show on grey.
bool IsCardReceiptRow(const QString &kind);
// A row offers "승인취소": an approval not cancelled, with its approval number.
bool CanCancelCardRow(const CardRow &row);
// The payment kind's name ("04" 카드).
QString PaymentKindText(const QString &payment);

// The voucher link sent after an approval: "신용카드전표 " and the page's address with the key, or
// empty when no voucher host (with its http or https scheme) is configured.
QString CardVoucherText(const QString &baseUrl, const QString &tranKey);
inline const QString kCardVoucherSubject = QStringLiteral("신용카드전표");

}  // namespace drav
