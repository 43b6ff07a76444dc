#pragma once
// Connects the main window's driver list and driver panels to the board and to each other: the
// board's driver-column click opens "접수점/운행점 정보", a right click on the driver list the
// driver's details, the list's extras and export, the map commands, and the list's refresh with
// the board.
#include <QString>
#include <QStringList>

class QWidget;

namespace drav {

class Tfrm_DRAV2_m_main;

// driverCountScaleKey: the company key whose driver counts are scaled for "--전체--".
void WireDriverPanels(Tfrm_DRAV2_m_main &window, const QStringList &docLabelCompanies,
                      const QString &driverCountScaleKey);

}  // namespace drav
