#pragma once
// Opening the windows of the payments, partner links and order imports. That subsystem registers
// them under these class names (src/partners/registration.cpp); everyone else opens them through
// these functions. Each returns the window, or nullptr when none is registered.
#include <QString>

class QObject;
class QWidget;

namespace drav {

// The return-pickup list import ("롯데택배 반품 Excel 가져오기").
inline const QString kReturnPickupImportClass = QStringLiteral("TfmDRAV2_LotteImport");

// The return-pickup list import, a window of its own (one at a time).
QObject *OpenReturnPickupImport(QWidget *owner);

}  // namespace drav
