#pragma once
// Tframe_PerDrvSearch: the direct and SMS dispatch panel pan_DRV_Direct of the main window. For the
// order focused on the board the dispatcher finds drivers by number or name, or around the order's
// start within a radius ("출발지주변기사"), looks at them on the map page and at a driver's running
// orders, and gives the order to a driver as a direct wait ("직권배차(대기)") or by SMS ("SMS 배차").
// The board's commands "직권/SMS 배차" and "주변기사 보기" open it through DirectDispatchFrameApi.
//
// The rules are in drivercontrol/logic/direct_dispatch.h. The name search is one short bound read
// on the frame's own connection; the nearby search and a driver's orders ask the dispatch server on
// short-lived threads; the map page answers its calls and the poll of its input asynchronously.
#include "drivercontrol/board_rows_model.h"
#include "drivercontrol/logic/direct_dispatch.h"
#include "shell/drivers/driver_frames.h"

#include <QFrame>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QThread;
class QTimer;
class QVBoxLayout;

namespace drav {

class DbConnection;
class DriverOrdersModel;
class MapTools;
class MapView;
class Settings;
struct DriverOrders;
struct LineReply;

// The driver grid's rows; the focused row is drawn lime by the model.
class DirectDriverModel : public BoardRowsModel<QStringList> {
  Q_OBJECT
 public:
  using BoardRowsModel::BoardRowsModel;
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kDirectDriverColumns; }
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void setRows(QList<QStringList> rows);
  void setFocusedRow(int row);
  int focusedRow() const { return focused_; }

 private:
  int focused_ = -1;
};

class Tframe_PerDrvSearch : public QFrame, public DirectDispatchFrameApi {
  Q_OBJECT
 public:
  explicit Tframe_PerDrvSearch(QWidget *owner);
  ~Tframe_PerDrvSearch() override;

  // DirectDispatchFrameApi
  QWidget *panel() override { return this; }
  void ResetPanel(bool keepLayout) override;
  void setOrder(const DirectDispatchOrder &order) override;
  void setAreaSearchEnabled(bool on) override;
  void focusDriverEdit() override;
  void FlatButton_ArSearchClick() override;

  // The grid: a left click, a double click or Enter.
  void RowClicked(int row);
  void RowActivated(int row);
  // A server request under way.
  bool busy() const { return nearby_ || orders_; }

 signals:
  void nearbyShown();        // the nearby search's rows are in the grid
  void driverOrdersShown();  // the driver's orders are in the order list
  void mapPolled();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // ---- title bar ----
  QFrame *pan_Title = nullptr;         // drags the panel
  QPushButton *btn_Direct = nullptr;   // "직권배차(대기)"
  QPushButton *btn_Sms = nullptr;      // "SMS 배차"
  QPushButton *btn_MapView = nullptr;  // "지도 보기"
  QLabel *pan_drv_cnt = nullptr;
  QPushButton *btn_Close = nullptr;  // hint "닫기"
  // ---- bottom bar ----
  QPushButton *pan_Own = nullptr;              // "자사"
  QPushButton *pan_Other = nullptr;            // "타사"
  std::array<QPushButton *, 4> pan_Car{};      // "오토", "차량", "지철", "기타"
  QCheckBox *chk_Work = nullptr;               // "출근"
  QLineEdit *FlatEdit_drv = nullptr;           // "번호/성명"
  QComboBox *FlatComboBox_Km = nullptr;        // the radius
  QPushButton *FlatButton_ArSearch = nullptr;  // "출발지주변기사"
  QPushButton *FlatButton_Search = nullptr;    // "찾기"
  // ---- the driver grid, the map, the SMS panel ----
  QTableView *cxGrid_DrvList = nullptr;
  DirectDriverModel *model = nullptr;  // cxGrid_DrvListTableView1
  QFrame *pan_Map = nullptr;
  MapView *WebBrowser1 = nullptr;  // made on the first "지도 보기"
  QWidget *pan_MapTools = nullptr;
  MapTools *mapTools_ = nullptr;  // "+", "-", "회전", "3D", "건물", then the panel's own
  QPushButton *btn_OrderPos = nullptr, *btn_MapClose = nullptr, *btn_MapExpand = nullptr;
  QFrame *pan_SMS = nullptr;       // "메시지 미리보기"
  QPushButton *btn_Hp = nullptr;   // "HP:"
  QPushButton *btn_Pda = nullptr;  // "PDA:"
  QPlainTextEdit *Memo_Sms = nullptr;
  QLabel *lbl_Bytes = nullptr, *lbl_Pages = nullptr;
  QPushButton *btn_SmsSend = nullptr;                                       // "SMS전송"
  QCheckBox *chk_Cust = nullptr, *chk_Start = nullptr, *chk_End = nullptr;  // "의뢰지", "출발지", "도착지"
  // ---- the driver's orders ----
  QFrame *pan_Order_List = nullptr;  // "운행목록"
  QTableView *cxGrid_Orders = nullptr;
  DriverOrdersModel *orderModel = nullptr;  // cxGridTableView1
  QPushButton *btn_OrderClose = nullptr;
  QTimer *Timer1 = nullptr;  // the map page's "DrvNo"

  // ---- the order context ----
  int CurOrderNo = 0;
  int BoardRowIndex = -1;
  int UpdateBoard = 0;
  QString ReceiverComTel;
  DispatchMapOrder MapOrder;  // places, names and points of the order
  // ---- panel state ----
  bool SmsToPda = false;
  QString SmsBaseText;
  ReceiverButtons Receivers;

  // The name search ("찾기", Enter in the search box).
  void FlatButton_SearchClick();
  void DirectModeClick();
  void SmsModeClick();
  bool smsMode() const;
  // "지도 보기": the drivers and the order on the map page.
  void MapViewClick();
  void MapCloseClick();
  void MapExpandClick();
  // Hides the panel (close button, Esc, a dispatch that went through).
  void ClosePanel();
  // The grid: a right click (the driver's orders).
  void RowRightClicked(int row);
  void SmsSendClick();
  // An address box ticked: the memo from the base text and the ticked labels.
  void LabelBoxClicked();
  // The poll of the map page (Timer1's tick).
  void Timer1Timer();

  void buildTitle(QVBoxLayout *lay);
  void buildMiddle(QVBoxLayout *lay);
  void buildBottom(QVBoxLayout *lay);
  void buildOrderList();
  void paintMode();
  void paintCompanyFilter();
  void paintVehicles();
  void paintReceivers();
  void chooseCompanies(bool other);
  VehiclePanels vehicles() const;
  void setVehicles(const VehiclePanels &panels);
  void updateCounters();
  void showSearchColumns(bool nearby);
  void gridFills();
  void focusRow(int row);
  int focusedRow() const;
  void openOrderList(int row);
  void nearbyArrived(const LineReply &reply, int radiusKm);
  void runPage(const QString &script);
  void directDispatch(int row);
  void smsDispatch(int row);
  void dispatched(const QString &status);
  DbConnection &db();

  std::unique_ptr<DbConnection> db_;  // DRAVDB_Frame
  VehiclePanels vehicles_{true, true, true, true};
  bool otherCompanies_ = false;
  bool smsMode_ = false;
  QThread *nearby_ = nullptr;
  QThread *orders_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Registers the frame the main window makes at start.
void RegisterDirectDispatchFrame();
// The installation's settings of the panel, read before it is registered.
void LoadDirectDispatchSettings(const Settings &settings);

}  // namespace drav
