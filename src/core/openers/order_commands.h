#pragma once
// Opening the windows and frames of the order commands, order history and order passing that the
// layers below them open. That subsystem registers them under these class names
// (src/ordercommands/registration.cpp); everyone else opens them through these functions. Each
// returns the window or frame, or nullptr when none is registered.
#include <QString>

class QObject;
class QWidget;

namespace drav {

inline const QString kRegularDeliveryClass = QStringLiteral("Tfrm_DRAV2_S01");  // "정기배송 오더 관리"
inline const QString kOrderPassFrameClass = QStringLiteral("Tframe_OrderPass");
inline const QString kCallLogClass = QStringLiteral("Tfrm_DRAV2_TEL");  // "전화 수신내역"

// "정기배송 오더 관리", maximised in the main window's work area (one at a time).
QObject *OpenRegularDelivery(QWidget *owner);
// The order-pass frame the main window hosts, made for it.
QObject *CreateOrderPassFrame(QWidget *owner);
// The received-call log, one at a time, for the company selected in the main window (owner: the
// main window, which reopens the calls).
QObject *OpenCallLog(QWidget *owner);

}  // namespace drav
