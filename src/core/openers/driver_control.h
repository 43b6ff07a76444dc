#pragma once
// Opening the windows and frames of driver control, the dispatch boards and messaging. That
// subsystem registers them under these class names (src/drivercontrol/registration.cpp);
// everyone else opens them through these functions. Each returns the window or frame, or nullptr
// when none is registered; a frame through the interface of its kind, which the frame implements.
// A window comes through its WindowApi (core/ui/window_api.h), which the window implements.
#include "core/ui/window_api.h"

#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace drav {

class DbConnection;
class DriverMapWindowApi;  // core/lookups/driver_lookups.h
struct DriverMapRequest;

// The order handed to the direct/SMS dispatch frame from the board: its number and board row,
// where it comes from (1: the board), the intake company's telephone, the start and arrival labels,
// areas, customers and persons, and the start and arrival points in degrees x 10000 (0: none).
struct DirectDispatchOrder {
  int orderNo = 0;
  int boardRow = -1;
  int origin = 1;
  QString companyTel;
  QString startLabel, arrivalLabel;        // f_s_pos_drv, f_e_pos_drv
  QString startArea, arrivalArea;          // f_s_pos, f_e_pos
  QString startCustomer, startPerson;      // f_s_cust_nm, f_s_nm
  QString arrivalCustomer, arrivalPerson;  // f_e_cust_nm, f_e_nm
  int startLon = 0, startLat = 0;
  int arrivalLon = 0, arrivalLat = 0;
};

// Tframe_PerDrvSearch: the direct and SMS dispatch panel pan_DRV_Direct. The frame takes the order
// and does the dispatch itself.
class DirectDispatchFrameApi {
 public:
  virtual ~DirectDispatchFrameApi() = default;
  virtual QWidget *panel() = 0;  // pan_DRV_Direct
  // Back to direct mode, the vehicle filters, the SMS text and the address boxes cleared.
  virtual void ResetPanel(bool keepLayout) = 0;
  virtual void setOrder(const DirectDispatchOrder &order) = 0;
  // The radius choice FlatComboBox_Km and the area search FlatButton_ArSearch.
  virtual void setAreaSearchEnabled(bool on) = 0;
  // FlatEdit_drv emptied and focused.
  virtual void focusDriverEdit() = 0;
  // The area search: the drivers near the start point.
  virtual void FlatButton_ArSearchClick() = 0;
};

// Tframe_DrvOrderInfo: a driver's orders of the day.
class DriverOrdersFrameApi {
 public:
  virtual ~DriverOrdersFrameApi() = default;
  virtual QWidget *panel() = 0;  // the frame itself
  virtual void LoadDriverOrders(bool reload, const QString &drvNo, int flag, int orderNo, int gridRow) = 0;
  // The host's driver details panel (the main window's pan_DRV_Ext_info) where a load of all the
  // driver's orders writes his totals; none by default.
  virtual void setTotalsPanel(QWidget *panel) = 0;
};

// Tframe_Drv_Point: the evaluation of one order's driver, "+1" or "-1" with a reason, once per
// order (Panel_DrvPoint). The host sets the order and shows the panel; "등록" stores it.
struct DriverPointSubject {
  DbConnection *db = nullptr;  // where the evaluation is stored
  int orderNo = 0;             // EvalOrderNo
  int drvNo = 0;               // EvalDriverNo
  int tableKind = 0;           // EvalArchive: 0 the current orders, else the older ones
  bool anyDriver = false;      // EvalAnyDriver: marked whoever the order's driver is
  int alreadyEvaluated = 0;    // AlreadyEvaluated, as the host read it
  QString inDate;              // EvalOrderDate, as the host read it
};
class DriverPointFrameApi {
 public:
  virtual ~DriverPointFrameApi() = default;
  virtual QWidget *panel() = 0;  // Panel_DrvPoint
  virtual DriverPointSubject &subject() = 0;
  // "+1" allowed (a driver of the own or a member company only loses points).
  virtual void setPlusAllowed(bool on) = 0;
  virtual void setRegisterEnabled(bool on) = 0;
  // No point chosen, "등록" off, the reason empty; then shown or hidden.
  virtual void ResetEntry() = 0;
};

// Tframe_DrvSendMsg: the main window's driver message panel FlatPanel_PDA_Msg.
class DriverMessageFrameApi {
 public:
  virtual ~DriverMessageFrameApi() = default;
  virtual QWidget *panel() = 0;  // FlatPanel_PDA_Msg
  virtual void setDriverNo(int drvNo) = 0;
  virtual void ShowDriverInfo() = 0;
  virtual void OpenPanel(bool reset, bool singleDriver, bool sms, const QString &receiver, int companyIndex) = 0;
};

// Tframe_Driver_Search: a driver picked by ID or name into the host's edits (FlatPanel_DriverSearch).
// A pick writes only the edits named, enables the button named and hides the panel.
struct DriverSearchTargets {
  QLineEdit *drvNo = nullptr;    // the driver number
  QLineEdit *drvName = nullptr;  // his name
  QLineEdit *comName = nullptr;  // his company's name
  QAbstractButton *ok = nullptr;
};
class DriverSearchFrameApi {
 public:
  virtual ~DriverSearchFrameApi() = default;
  virtual QWidget *panel() = 0;  // FlatPanel_DriverSearch
  // The targets of the next pick; any others set before are dropped.
  virtual void setTargets(const DriverSearchTargets &targets) = 0;
  // The search edit focused, its text selected.
  virtual void focusSearch() = 0;
};

inline const QString kDispatchBoardClass = QStringLiteral("Tfrm_DRAV2_S4");  // "기사 배차 현황" (배차판)
inline const QString kControlBoardClass = QStringLiteral("Tfrm_DRAV2_S72");  // "관제"
inline const QString kDriverMapClass = QStringLiteral("Tfrm_DRAV2_DrvMap");  // the drivers' positions
inline const QString kNoticeViewerClass = QStringLiteral("Tfrm_DRAV2_S97");  // the notice viewer
inline const QString kDirectDispatchFrameClass = QStringLiteral("Tframe_PerDrvSearch");
inline const QString kDriverPointFrameClass = QStringLiteral("Tframe_Drv_Point");
inline const QString kDriverMessageFrameClass = QStringLiteral("Tframe_DrvSendMsg");
inline const QString kDriverOrdersFrameClass = QStringLiteral("Tframe_DrvOrderInfo");
inline const QString kDriverSearchFrameClass = QStringLiteral("Tframe_Driver_Search");  // "기사 검색"
inline const QString kNoticeRegistrationClass = QStringLiteral("Tfrm_DRAV2_m_N36");     // "공지사항 등록"
inline const QString kWaitingOrdersClass = QStringLiteral("Tfrm_DRAV2_S95a");           // "대기 오더 현황"
inline const QString kDelayedOrdersClass = QStringLiteral("Tfrm_DRAV2_N10");            // "지연오더 현황"

// The two boards: windows of their own, one at a time (brought to the front, restored when minimised).
WindowApi *OpenDispatchBoard(QWidget *owner);
WindowApi *OpenControlBoard(QWidget *owner);
// The driver map window with one driver's position.
DriverMapWindowApi *OpenDriverMap(QWidget *owner, const DriverMapRequest &request);
// The notice viewer, one at a time.
WindowApi *OpenNoticeViewer(QWidget *owner);
// The notice registration "공지사항 등록", one at a time.
WindowApi *OpenNoticeRegistration(QWidget *owner);
// The waiting-order board and the delayed orders, one at a time each.
WindowApi *OpenWaitingOrders(QWidget *owner);
WindowApi *OpenDelayedOrders(QWidget *owner);
// The partner platform's force dispatch to a picker for an order (its number as the argument), and
// the bad-picker register; windows of their own, one at a time.
inline const QString kPickerDispatchClass = QStringLiteral("TfmOpenOrderPerDrvSearch");
inline const QString kBadDriverRegisterClass = QStringLiteral("TfrmDRAV2_badDrvReg");
WindowApi *OpenPickerDispatch(QWidget *owner, int orderNo);
WindowApi *OpenBadDriverRegister(QWidget *owner);
// The frames the main window hosts, made for it: the direct and SMS dispatch panel, the driver
// evaluation, the driver message frame and a driver's orders of the day.
DirectDispatchFrameApi *CreateDirectDispatchFrame(QWidget *owner);
DriverPointFrameApi *CreateDriverPointFrame(QWidget *owner);
DriverMessageFrameApi *CreateDriverMessageFrame(QWidget *owner);
DriverOrdersFrameApi *CreateDriverOrdersFrame(QWidget *owner);
// The small driver search a host puts over its panel to pick a driver into its edits, searching on
// the main database.
DriverSearchFrameApi *CreateDriverSearchFrame(QWidget *owner);

}  // namespace drav
