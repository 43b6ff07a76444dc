#pragma once
// Card approval and cancellation through the two card vendors' libraries (C entry points in
// card_abi.h), loaded from the program's folder under their names of [Libraries]: the SMARTRO
// gateway (SmartroPos, one fixed-width message per exchange, smartro_message.h) and the ONOFF
// payment service (OnoffPay). An accepted transaction is recorded as a row of q_credit_history_new by
// the vendor's procedure; failed ONOFF calls are logged in q_card_err_log with the card number
// masked. The reads of an order's card balance and of a company's card vendor, and the service
// CardPayments over all of it (installed by RegisterPartnerServices).
//
// Every exchange blocks: callers run CardPayment on a worker thread, with a connection of that
// thread. A SMARTRO exchange is bounded by the gateway's time-out even when the library never returns.
#include "core/db/connection.h"
#include "core/services/services.h"

#include <QString>

namespace drav {

class Settings;

inline const QString kKeySmartroLibrary = QStringLiteral("Libraries/SmartroPos");
inline const QString kKeyOnoffLibrary = QStringLiteral("Libraries/OnoffPay");
inline const QString kKeySmartroAddress = QStringLiteral("Card/SmartroAddress");
inline const QString kKeySmartroPort = QStringLiteral("Card/SmartroPort");
inline const QString kKeySmartroTimeoutMs = QStringLiteral("Card/SmartroTimeoutMs");
inline const QString kKeyCardReceiptPage = QStringLiteral("Card/ReceiptPage");
inline const QString kDefaultSmartroLibrary = QStringLiteral("libsmartropos.so");
inline const QString kDefaultOnoffLibrary = QStringLiteral("libonoffpay.so");

// The vendors' libraries and the SMARTRO gateway of this installation.
struct CardVendorSettings {
  QString smartroLibrary = kDefaultSmartroLibrary;
  QString onoffLibrary = kDefaultOnoffLibrary;
  QString smartroAddress;
  int smartroPort = 50101;
  int smartroTimeoutMs = 5000;
  QString receiptPage;  // the ONOFF card-receipt page's scheme and host ([Card] ReceiptPage)
};
CardVendorSettings LoadCardVendorSettings(const Settings &settings);
// The program's values (set at start; tests set their own).
CardVendorSettings &CardVendorConfig();

// "SMARTRO" for vendor kind 3, "ONOFF" for any other.
QString CardVendorName(int vendorKind);

// One approval (request.cancel 0) or cancellation (1) with the vendor of the kind (3 SMARTRO,
// 4 ONOFF; any other: Failed, nothing called), from the libraries in `folder`, then for an accepted
// transaction the vendor's recording procedure on db. rowKey, when given, is the key an unsaved
// order's earlier rows are kept under (its card key), so that its save finds them all. A procedure
// whose answer was lost may have stored the row all the same: the row is looked up by its approval
// number and transaction id once the session that ran the procedure has ended, recorded once more
// when absent, and only then NotRecorded; RecordUnknown when the database does not answer. The
// card number and expiry are wiped from the request on return.
CardOutcome CardPayment(const QString &folder, DbConnection &db, CardRequest &request, CardResult &result,
                        int vendorKind, const CardStamp &stamp, const QString &rowKey = {});

// The order's card balance: the sum of f_in_amt minus that of f_out_amt over its approval ("00")
// and cancellation ("02") rows, by order number when orderNo > 0, else by the key over rows without
// number. 0 (count 0) for neither (without a query), no rows or a database error; `read` tells the
// error apart.
int GetCardBalance(DbConnection &db, int orderNo, const QString &tmpKey, int *count = nullptr, bool *read = nullptr);

CardVendor GetCardVendor(DbConnection &db, const QString &comNo, const QString &comsNo);

// The ONOFF receipt by e-mail (SendMail of the OnoffPay library in `folder`); false when the library
// or its entry is missing or it does not answer 1.
bool SendCardReceiptMail(const QString &folder, const QString &senderName, const QString &tranSeq,
                         const QString &email);

// The service over the routines above, with the libraries of the program's folder.
class PartnerCardPayments : public CardPayments {
 public:
  CardVendor vendorOf(DbConnection &db, const QString &comNo, const QString &comsNo) override;
  CardOutcome pay(DbConnection &db, CardRequest &request, CardResult &result, int vendorKind, const CardStamp &stamp,
                  const QString &rowKey) override;
  int balance(DbConnection &db, int orderNo, const QString &tmpKey, int *count, bool *read) override;
  bool sendReceiptMail(const QString &senderName, const QString &tranSeq, const QString &email) override;
};

}  // namespace drav
