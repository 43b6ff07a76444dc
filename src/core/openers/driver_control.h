#pragma once
// Opening the windows and frames of driver control, the dispatch boards and messaging. That
// subsystem registers them under these class names (src/drivercontrol/registration.cpp);
// everyone else opens them through these functions. Each returns the window or frame, or nullptr
// when none is registered.
#include <QString>

class QObject;
class QWidget;

namespace drav {

struct DriverMapRequest;

inline const QString kDispatchBoardClass = QStringLiteral("Tfrm_DRAV2_S4");   // "기사 배차 현황" (배차판)
inline const QString kControlBoardClass = QStringLiteral("Tfrm_DRAV2_S72");   // "관제"
inline const QString kDriverMapClass = QStringLiteral("Tfrm_DRAV2_DrvMap");   // the drivers' positions
inline const QString kNoticeViewerClass = QStringLiteral("Tfrm_DRAV2_S97");   // the notice viewer
inline const QString kDirectDispatchFrameClass = QStringLiteral("Tframe_PerDrvSearch");
inline const QString kDriverPointFrameClass = QStringLiteral("Tframe_Drv_Point");
inline const QString kDriverMessageFrameClass = QStringLiteral("Tframe_DrvSendMsg");
inline const QString kDriverOrdersFrameClass = QStringLiteral("Tframe_DrvOrderInfo");
inline const QString kDriverSearchFrameClass = QStringLiteral("Tframe_Driver_Search");  // "기사 검색"
inline const QString kNoticeRegistrationClass = QStringLiteral("Tfrm_DRAV2_m_N36");  // "공지사항 등록"
inline const QString kWaitingOrdersClass = QStringLiteral("Tfrm_DRAV2_S95a");  // "대기 오더 현황"
inline const QString kDelayedOrdersClass = QStringLiteral("Tfrm_DRAV2_N10");   // "지연오더 현황"

// The two boards: windows of their own, one at a time (brought to the front, restored when minimised).
QObject *OpenDispatchBoard(QWidget *owner);
QObject *OpenControlBoard(QWidget *owner);
// The driver map window with one driver's position.
QObject *OpenDriverMap(QWidget *owner, const DriverMapRequest &request);
// The notice viewer, one at a time.
QObject *OpenNoticeViewer(QWidget *owner);
// The notice registration "공지사항 등록", one at a time.
QObject *OpenNoticeRegistration(QWidget *owner);
// The waiting-order board and the delayed orders, one at a time each.
QObject *OpenWaitingOrders(QWidget *owner);
QObject *OpenDelayedOrders(QWidget *owner);
// The partner platform's force dispatch to a picker for an order (its number as the argument), and
// the bad-picker register; windows of their own, one at a time.
inline const QString kPickerDispatchClass = QStringLiteral("TfmOpenOrderPerDrvSearch");
inline const QString kBadDriverRegisterClass = QStringLiteral("TfrmDRAV2_badDrvReg");
QObject *OpenPickerDispatch(QWidget *owner, int orderNo);
QObject *OpenBadDriverRegister(QWidget *owner);
// The frames the main window hosts, made for it: the direct and SMS dispatch panel, the driver
// evaluation, the driver message frame and a driver's orders of the day.
QObject *CreateDirectDispatchFrame(QWidget *owner);
QObject *CreateDriverPointFrame(QWidget *owner);
QObject *CreateDriverMessageFrame(QWidget *owner);
QObject *CreateDriverOrdersFrame(QWidget *owner);
// The small driver search a host puts over its panel to pick a driver into its edits, searching on
// the main database.
QObject *CreateDriverSearchFrame(QWidget *owner);

}  // namespace drav
