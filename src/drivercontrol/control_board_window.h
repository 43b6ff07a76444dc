#pragma once
// "기사관제" (Tfrm_DRAV2_S72): the dispatcher's live view of the drivers. A grid lists the drivers
// the dispatch server's driver service reports ("@5;") for the chosen company, scope, vehicle kind,
// driver groups and areas; the map page beside it shows them as markers. From the grid or the map
// the dispatcher picks a driver: his orders appear in the board's own driver-orders frame, his
// details in the strip under the map, and "메세지보내기" opens the board's own message frame.
// The map also shows the open orders ("오더표시설정"); a clicked order's details allow its forced
// dispatch to the focused driver, and a board order dropped on a driver is dispatched to him. Between
// refreshes the markers move ("실시간이동"), the tracking panel follows the selected driver, and two
// aids above the map give the weather and a route's distance.
//
// The list request runs on a short-lived thread; the map page answers its calls and the poll of
// its inputs asynchronously. Nothing waits on the main thread but the short wait for the order
// board (WaitBoardIdle) and the database reads of an area the dispatcher picks; the lists the board
// opens with and the forced dispatch run on the board's worker (the dispatch while the board waits
// for it without holding the program).
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/ui/window_api.h"
#include "drivercontrol/board_rows_model.h"
#include "drivercontrol/logic/control_board.h"
#include "drivercontrol/logic/control_map.h"

#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTableView;
class QThread;
class QTimer;

namespace drav {

class ControlAddressSearch;
class ControlFilters;
class ControlMovement;
class ControlOrderDetailPanel;
class ControlOrderDisplayPanel;
class ControlRoutePanel;
class ControlTrackingPanel;
class ControlWeatherPanel;
class MapTools;
class MapView;
class Settings;
class Tframe_DrvOrderInfo;
class Tframe_DrvSendMsg;
struct LineReply;

// The driver grid's rows with the board's colours; the focused row is drawn selected by the model.
class ControlDriverModel : public BoardRowsModel<QStringList> {
  Q_OBJECT
 public:
  using BoardRowsModel::BoardRowsModel;
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kCtlColumnCount; }
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void setRows(QVector<QStringList> rows);
  void setFocusedRow(int row);
  int focusedRow() const { return focused_; }
  void setCell(int row, int column, const QString &value);

 private:
  int focused_ = -1;
};

// The driver the tracking follows (its panel and requests come with the live positions).
struct TrackedDriver {
  QString drvNo;
  QString drvId;
  QString name;
  QString label;  // name, " / ", location
  int posKey = 0;
  int iconCode = 1;
};

class Tfrm_DRAV2_S72 : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  explicit Tfrm_DRAV2_S72(QWidget *owner);
  ~Tfrm_DRAV2_S72() override;

  // "조회": the list refresh at once.
  void FlatButton2Click();
  // The sort panel shown or hidden (hidden, the chosen sort takes effect).
  void ToggleSortPanel();
  // The address search and a pick in its result list.
  void SearchAddress(const QString &text);
  void ListBox1Click(int row);
  // The order display panel shown or hidden.
  void FlatButton20Click();
  // The forced-dispatch button: the shown order to the focused driver, after the question.
  void FlatButton21Click();
  void ConfirmForcedDispatch(const QString &drvNo, const QString &drvName, int orderNo);
  // The real-time movement goes on after the dispatch board has loaded, when it is ticked.
  void ResumeMovement();
  // The driver the board has selected (its 기사번호; empty when none).
  const QString &selectedDriverNo() const { return SelectedDriverNo; }
  // No wait for the order board is under way.
  bool boardIdle() const { return BoardIdle; }
  // A request under way.
  bool busy() const { return thread_ != nullptr; }

 signals:
  // A list refresh has ended (its rows are in the grid).
  void listRefreshed();
  // A poll of the map page has been handled.
  void mapPolled();
  // The details of a clicked order are shown.
  void orderDetailsShown();

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // The board's own parts work on its widgets and state.
  friend class ControlMovement;
  friend class ControlTrackingPanel;
  // Tests reach the state no widget shows.
  friend struct ControlBoardTestAccess;

  // ---- the left side: the filters over the driver grid ----
  QWidget *pan_Left = nullptr;
  ControlFilters *filters_ = nullptr;
  QTableView *GridDrv = nullptr;
  ControlDriverModel *model = nullptr;
  QMenu *PopupMenu1 = nullptr;
  QAction *MenuItem1 = nullptr;  // "메세지보내기"

  // ---- map side ----
  QWidget *pan_MapTools = nullptr;
  // "상세지도", zoom in and out, the levels (Tags 1 to 10), "3D 보기", "건물입체", "지도회전", then the
  // board's own tools.
  MapTools *mapTools_ = nullptr;
  QPushButton *FlatButton4 = nullptr;   // "상세지도"
  QPushButton *FlatButton22 = nullptr;  // the subway-line page
  QPushButton *FlatButton26 = nullptr;  // hint "사용자 등록지점을 표시합니다."
  QPushButton *FlatButton20 = nullptr;  // hint "오더 위치/경로 확인": the order display panel
  QPushButton *FlatButton3 = nullptr;   // hint "Index Map": the tracking panel
  QWidget *pan_Aids = nullptr;          // under the toolbar: real-time movement, weather, route
  QCheckBox *FlatCheckBox3 = nullptr;   // "실시간이동"
  ControlWeatherPanel *pan_Weather = nullptr;
  ControlRoutePanel *pan_Route = nullptr;
  ControlOrderDisplayPanel *pan_OrderDisplay = nullptr;
  ControlOrderDetailPanel *pan_Order = nullptr;  // under the map, beside the driver's details
  ControlTrackingPanel *pan_Tracking = nullptr;
  ControlMovement *movement = nullptr;
  ControlAddressSearch *addressSearch_ = nullptr;  // at the end of the toolbar
  MapView *WebBrowser1 = nullptr;
  QSplitter *split_Map = nullptr;  // the map over the lower area
  QWidget *pan_Lower = nullptr;
  // The detail strip: one line per caption.
  QFrame *pan_Detail = nullptr;
  QLabel *lbl_DrvName = nullptr, *lbl_Company = nullptr, *lbl_Car = nullptr, *lbl_Hp = nullptr, *lbl_Pda = nullptr,
         *lbl_Score = nullptr;
  QString DetailDriverNo;  // the hidden field of the strip
  QStatusBar *StatusBar1 = nullptr;
  std::array<QLabel *, 3> StatusPanels{};

  Tframe_DrvOrderInfo *orders = nullptr;  // its grid fills the lower map area
  Tframe_DrvSendMsg *message = nullptr;   // floats over the board

  QTimer *Timer1 = nullptr;  // the list refresh
  QTimer *Timer4 = nullptr;  // "조회" back
  QTimer *Timer5 = nullptr;  // the map page's inputs

  // ---- board state ----
  QVector<TCarInfo> CarInfos;
  QString SelectedDriverNo;
  TrackedDriver Tracking;
  bool BoardIdle = true;
  bool ListRefreshing = false;
  bool FirstFillDone = false;
  bool PoiVisible = false;
  bool IndexMapShown = false;
  QString ClickedPlace, ClickedLat, ClickedLon, RouteLat, RouteLon;  // the page's last click
  QVector<GradeDistanceRow> GradeDistances;
  MapUserPoints UserPoints;

  // The list refresh (Timer1's tick; "조회" runs it at once).
  void Timer1Timer();
  // A driver's orders in the board's own frame.
  void ShowDriverOrders(const QString &drvNo);
  // The grid: double click (selects the driver, moves the map), the right button's menu.
  void GridDrvTableView1CellDblClick(int row, Qt::MouseButton button);
  void MenuItem1Click();
  // Enter in the search edit.
  void SearchDriver();
  // The poll of the map page's inputs (Timer5's tick).
  void Timer5Timer();
  void HandleMapClick(const MapClick &click);
  // The map toolbar.
  void FlatButton4Click();
  void FlatButton22Click();
  void FlatButton26Click();
  // The order markers of a list refresh.
  void drawOrderMarkers();
  // An order marker was clicked: its details, and whether it may be dispatched by force.
  void ShowOrderDetails(int orderNo);
  // A board order dropped on a grid row: the main window's dispatch to that driver.
  void GridDrvTableView1DragDrop(int row);

  void buildLeft();
  void buildMapSide(QWidget *side);
  void buildAids(QWidget *side);
  // False when the window went away while the save ran: nothing of it may be touched then.
  bool saveForcedDispatch(const QString &drvNo, int orderNo);
  void filterChanged();
  void autoToggled(bool on);
  void listArrived(const LineReply &reply, bool allSelected);
  void endRefresh();
  void drawDriverMarkers();
  void drawUserPoints();
  void selectDriver(TCarInfo &car, const QString &location);
  void fillDetail(int row);
  void focusRow(int row);
  int focusedRow() const;
  void hideMessagePanel();
  void runPage(const QString &script);
  void readUserPoints();
  void readOpeningLists();

  DbConnection db_{QStringLiteral("DRAVDB")};
  DbConnection db2_{QStringLiteral("DRAVDB2")};
  // The forced dispatch's database work, with a connection pointed where db_ points.
  DbWorker worker_{QStringLiteral("Tfrm_DRAV2_S72 dispatch")};
  QThread *thread_ = nullptr;
  bool waitingForBoard_ = false;
  bool markersDrawn_ = false;
  bool shownOnce_ = false;
  QString rememberedDriver_;
  // Cleared first when the window goes: the page's and the geocoders' answers that arrive later are
  // dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Registers the board: one at a time, opened by the toolbar's "관제".
void RegisterControlBoard();
// The installation's settings of the board, read before it is registered.
void LoadControlBoardSettings(const Settings &settings);
const ControlBoardSettings &ControlBoardSettingsNow();

}  // namespace drav
