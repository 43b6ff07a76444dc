#pragma once
// The process-wide order link and message sender, loaded on first use from the program's folder
// (App().ExeDir) under the file names of the configuration file:
//   [Libraries] OpenOrder=libopenorder.so, MsgSender=libmsgsender.so
// A library that is missing is not an error: its wrapper answers as on failure. The instances go
// with App().reset(), so that the next use loads again (from the folder of that run).
#include "platform/msg_sender.h"
#include "platform/open_order.h"

#include <QString>

namespace drav {

class Settings;

inline const QString kKeyOpenOrderLibrary = QStringLiteral("Libraries/OpenOrder");
inline const QString kKeyMsgSenderLibrary = QStringLiteral("Libraries/MsgSender");
inline const QString kDefaultOpenOrderLibrary = QStringLiteral("libopenorder.so");
inline const QString kDefaultMsgSenderLibrary = QStringLiteral("libmsgsender.so");

// Reads the file names (at start, before the first use).
void LoadRunTimeLibraryNames(const Settings &settings);
void SetRunTimeLibraryNames(const QString &openOrder, const QString &msgSender);

TOpenOrder &OpenOrderLib();
TMsgSender &MsgSenderLib();

// The text a price query shows: the express price when the order is an express one (f_rapid_YN
// "01"), else the normal price, as "#,##0"; "0" when the query failed.
QString OrderPriceText(int result, int price, int expressPrice, const QString &rapidYN);

// What the operator is told after a forced dispatch onto a picker that did not go through
// (empty for a success).
QString PickerPerOrderMessage(int result, const QString &errorCode, const QString &errorMessage);

// Whether a cancellation (OrderCancel, OrderAbort) went through: everything but the refusal.
inline bool OpenOrderCancelAccepted(int result) { return result != kOpenOrderRefused; }

}  // namespace drav
