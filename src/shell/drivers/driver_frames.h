#pragma once
// What the main window asks of the driver frames it hosts, which the driver-control subsystem builds
// (Tframe_PerDrvSearch, Tframe_DrvOrderInfo, Tframe_DrvSendMsg) and registers under their class
// names (core/openers/driver_control.h). A frame implements the interface of its kind; the main
// window keeps the frame it made and reaches it through the interface, so that a command finds out
// whether the frame is there (DirectDispatchFrameOf, ...) and does nothing while it is not.
#include "shell/logic/drivers/direct_dispatch_order.h"

#include <QString>

class QAbstractButton;
class QLineEdit;
class QObject;
class QWidget;

namespace drav {

class DbConnection;
class Tfrm_DRAV2_m_main;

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
  virtual void LoadDriverOrders(bool reload, const QString &drvNo, int flag, int orderNo, int gridRow) = 0;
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

// The main window's frames through their interfaces; nullptr while the frame is not there.
DirectDispatchFrameApi *DirectDispatchFrameOf(Tfrm_DRAV2_m_main &window);
DriverOrdersFrameApi *DriverOrdersFrameOf(Tfrm_DRAV2_m_main &window);
DriverPointFrameApi *DriverPointFrameOf(Tfrm_DRAV2_m_main &window);
DriverMessageFrameApi *DriverMessageFrameOf(Tfrm_DRAV2_m_main &window);

// The driver's orders in the main window's driver-orders frame (reload off, no order); nothing
// while the frame is not there.
void ShowSelectedDriverOrders(Tfrm_DRAV2_m_main &window, const QString &drvNo);

}  // namespace drav
