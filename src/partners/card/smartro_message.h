#pragma once
// The SMARTRO gateway's fixed-width message: the request of an approval or a cancellation (40
// fields of fixed byte widths in code page 949, prefixed by their total length "0698"), the
// transaction key it carries, its VAT, and the reply cut into the same fields.
#include "core/services/card_types.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

namespace drav {

inline constexpr int kSmartroFields = 40;
// The byte widths of the 40 fields, request and reply alike.
inline constexpr std::array<int, kSmartroFields> kSmartroWidths{4,  4,  100, 10, 10, 6,  14, 30, 20, 48, 2,  40, 2, 3,
                                                                12, 12, 12,  1,  13, 16, 12, 15, 8,  12, 30, 1,  2, 18,
                                                                2,  18, 15,  3,  2,  2,  2,  12, 1,  80, 80, 24};
inline constexpr int kSmartroRequestBytes = 702;
inline constexpr int kSmartroReplyBytes = 1500;

// The 30-character transaction key: "yyyyMMdd" + "hhmmsszzz" of now, the logged-in company's code
// (4) and the user number padded with "0" on the right and cut to 9.
QString SmartroTransactionKey(const QDateTime &now, const QString &comNo, const QString &userNo);

// VAT of an amount: amount - amount / 1.1 to the whole won, a half to the even won.
int SmartroVat(int amount);

// The request for the request's cancel flag, in code page 949, kSmartroRequestBytes long.
QByteArray BuildSmartroRequest(const CardRequest &request, const QDateTime &now, const QString &tranKey);

// The reply cut into its fields: element k (1 to 40) is reply field k, element 0 the length and
// element 41 the rest; a reply shorter than the widths leaves the missing fields empty. Untrimmed.
QStringList CutSmartroReply(const QByteArray &reply);

// A card number as logs show it: the first 4 digits, "****-****", the digits 13 to 16.
QString MaskCardNumber(const QString &cardNo);

// A request or reply as the trace shows it: the card track (field 12) replaced by the masked card
// number, no expiry; the merchant key (field 5) only by its last four characters.
QString SmartroTraceText(const QByteArray &message);

}  // namespace drav
