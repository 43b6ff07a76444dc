#pragma once
// Opening the windows and frames of the order-entry panels and address tools that the layers
// below them open. The panels subsystem registers them under these class names
// (src/orderpanels/registration.cpp); everyone else opens them through these functions. Each
// returns the window or frame, or nullptr when none is registered.
#include <QString>

class QObject;
class QWidget;

namespace drav {

inline const QString kCustConfirmClass = QStringLiteral("Tfrm_DRAV2_CustConfirm");  // "회원사 정보등록"
inline const QString kDatePresetFrameClass = QStringLiteral("Tframe_Date_Opt");

// The member-company check for the company at `companyIndex` of the company list.
QObject *OpenCustConfirm(QWidget *owner, int companyIndex);
// The date-range preset frame, made for its owner.
QObject *CreateDatePresetFrame(QWidget *owner);

}  // namespace drav
