#pragma once
// Tfrm_DRAV2_DrvMap "관제": where one driver is. An own driver's position comes from the driver
// service (on a short-lived thread), an outside driver's from the order's hand-over rows. Beside the
// map: the recently shown drivers, the driver's details, his orders in the driver-orders frame and,
// on request, their points and the lines to them; tracking re-reads the position every 10 s; "PDA공지"
// opens the driver message frame for him. Opened only through ShowDriverMap.
#include "core/lookups/driver_lookups.h"
#include "drivercontrol/logic/driver_map.h"

#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QThread;
class QTimer;

namespace drav {

class MapTools;
class MapView;
class Tframe_DrvOrderInfo;
class Tframe_DrvSendMsg;
struct LineReply;

class Tfrm_DRAV2_DrvMap : public QWidget, public DriverMapWindowApi {
  Q_OBJECT
 public:
  explicit Tfrm_DRAV2_DrvMap(QWidget *owner);
  ~Tfrm_DRAV2_DrvMap() override;

  // DriverMapWindowApi: restored, on top as asked, in front, then the driver with list index -1,
  // the message panel hidden and the request's order.
  void ShowDriverPosition(const DriverMapRequest &request) override;
  // Shows a driver; listIndex -1 looks him up in (or adds him to) the recent list. An update asked
  // for while one runs follows it.
  void ShowDriverPosition(int drvNo, int listIndex, bool hideMsgPanel, const QString &orderNo);
  // A click on the recent drivers' list: that driver shown.
  void ListBox1Click(int row);
  // The driver shown (his number), whether an outside driver is shown and his platform order.
  int currentDriverNo() const { return CurDriverNo; }
  bool partnerShown() const { return PartnerShown; }
  const QString &platformOrderId() const { return PlatformOrderId; }
  // A display update is under way.
  bool positionBusy() const { return PositionBusy; }

 signals:
  // A display update has finished (its position drawn or given up).
  void positionShown();

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  MapView *WebBrowser1 = nullptr;
  QWidget *pan_Map = nullptr;
  MapTools *mapTools_ = nullptr;      // "3D", "입체", "회전", "+", "-", then the window's own
  QPushButton *btn_Points = nullptr;  // the orders' points and lines on or off
  QPushButton *btn_Side = nullptr;    // hint "기타 선택": the right panel
  QWidget *pan_Right = nullptr;
  QListWidget *ListBox1 = nullptr;    // the recent drivers, mirroring App().DrvMapDrivers
  QPushButton *btn_PdaMsg = nullptr;  // "PDA공지"
  QCheckBox *cbDrv_Live = nullptr;    // "추적" of own drivers
  QWidget *pan_Bottom = nullptr;
  QLabel *lbl_DrvId = nullptr, *lbl_DrvName = nullptr, *lbl_Company = nullptr, *lbl_Car = nullptr, *lbl_Hp = nullptr,
         *lbl_Pda = nullptr, *lbl_Score = nullptr, *lbl_ScoreCaption = nullptr;
  QCheckBox *cbInsung_Drv_Live = nullptr;  // "추적" of outside drivers
  QPushButton *btn_Refresh = nullptr;      // "Refresh"
  QLabel *StatusPanels[2] = {nullptr, nullptr};
  Tframe_DrvOrderInfo *orders = nullptr;
  Tframe_DrvSendMsg *message = nullptr;  // made on the first "PDA공지"
  QTimer *Timer1 = nullptr;              // tracking, 10 s
  QTimer *Timer2 = nullptr;              // the place name from the page, 1 s
  QTimer *TmKmcPicker = nullptr;         // the platform's picker, 2 s

  QString ShownOrderNo;
  bool PartnerShown = false;
  QString PlatformOrderId;
  PartnerDriver Partner;
  QString PosLatText, PosLonText;
  int CurDriverNo = 0, CurListIndex = -1, PrevDriverNo = 0, PrevListIndex = -1;
  bool PositionBusy = false;

  void btn_PdaMsgClick();
  void TrackingClick(bool ticked);
  void Timer1Timer();
  void Timer2Timer();
  void TmKmcPickerTimer();
  void DrawDriverOrders();

  struct Request {
    int drvNo = 0;
    int listIndex = -1;
    bool hideMsgPanel = false;
    QString orderNo;
  };
  void showPartner();
  void showOwn(const TDriver_Info &driver);
  void ownPositionArrived(const LineReply &reply, const TDriver_Info &driver);
  void finishUpdate();
  void fillList();
  void loadPage();
  void runPage(const QString &script);
  void paintPoints();

  std::unique_ptr<DbConnection> db_;  // DRAVDB
  QThread *thread_ = nullptr;
  std::optional<Request> pending_;
  bool drawOnOrders_ = false;  // the driver's orders are drawn once the frame lists them
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

void RegisterDriverMap();

}  // namespace drav
