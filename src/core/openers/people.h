#pragma once
// Opening the windows of the customer, driver and staff registers. The register subsystem
// registers them under these class names (src/people/registration.cpp); everyone else opens them
// through these functions. Each returns the window, or nullptr when none is registered.
// A window comes through its WindowApi (core/ui/window_api.h), which the window implements.
#include "core/ui/window_api.h"

#include <QDate>
#include <QString>

class QWidget;

namespace drav {

inline const QString kDriverRegisterClass = QStringLiteral("Tfrm_DRAV2_User");        // "기사/직원 관리"
inline const QString kCustomerRegisterClass = QStringLiteral("Tfrm_DRAV2_Customer");  // the customer register
inline const QString kStatisticsClass = QStringLiteral("Tfrm_DRAV2_Static");          // statistics
inline const QString kCampCostClass = QStringLiteral("TfmDRAV2_CampCost");            // "캠프간 요금"
inline const QString kDriverInOutClass = QStringLiteral("TfmDRAV2_DrvInOutHis");      // "기사출퇴근 기록"

// What the clock-in/out window shows: one driver's events of one day.
struct DriverInOutDay {
  QDate baseDate;
  int drvNo = 0;
};

// Each is one window at a time, maximised in the main window's work area.
WindowApi *OpenDriverRegister(QWidget *owner);
WindowApi *OpenCustomerRegister(QWidget *owner);
WindowApi *OpenStatistics(QWidget *owner);
// A new window for each use: the driver's clock-in and clock-out events of the day.
WindowApi *OpenDriverInOutHistory(QWidget *owner, const DriverInOutDay &day);
// A new window for each use: the fees between camps.
WindowApi *OpenCampCosts(QWidget *owner);

}  // namespace drav
