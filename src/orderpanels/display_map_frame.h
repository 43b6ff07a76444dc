#pragma once
// Tframe_Display_Map, the map panel "위치 보기" of the order window: the map page with the order's
// places and route, an address search on the map (the program's web geocoders, answered through a
// callback), the hits to pick from, the apply buttons that write the picked point (and address) into
// the record the panel was opened for, and the drivers near the shown point.
//
// One frame per order window, made with the window; its panel Panel_Map lies in the window, hidden
// until a host opens it. The browser is made when the panel is first shown. A search writes nothing
// into any record: only an apply button does, with the hit the operator picked; the map's fixed
// point (shown for an empty or a failed search) is never written. The widgets are reached through
// the panel's parts: the title bar, the search bar under the map, the hit list and the driver view.
#include "orderentry/logic/order_side_panels.h"
#include "orderpanels/logic/map_panel_rules.h"
#include "orderpanels/map_point_host.h"

#include <QAbstractTableModel>
#include <QObject>
#include <QPoint>
#include <QPointF>

#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;
class QStackedLayout;
class QTableView;
class QThread;

namespace drav {

class MapView;
class Tfrm_DRAV2_S2A;
class Tframe_S2A2;

// The map panel's settings, read at start (RegisterOrderPanels).
MapPanelSettings &MapPanelEnv();

// The drivers near the point (cxGridTableView1): 15 columns as FillNearbyDrivers gives them, with
// the grid's colours.
class NearbyDriverModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  void setRows(QList<QStringList> rows);
  const QList<QStringList> &rows() const { return rows_; }
  int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 15; }
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QList<QStringList> rows_;
};

// The title bar (Panel_Title): the caption, the switch between the map and the drivers near it, and
// 닫기 of the panel.
struct MapTitleBar {
  QFrame *Panel_Title = nullptr;
  QLabel *Panel_TitleCaption = nullptr;
  QPushButton *FlatButton8 = nullptr;       // "주변기사찾기" / "오더위치보기"
  QPushButton *FlatSpeedButton7 = nullptr;  // 닫기
};

// The bar under the map (FlatPanel1): the address to search with its buttons, then the picked
// hit's address and the apply buttons.
struct MapSearchBar {
  QFrame *FlatPanel1 = nullptr;
  QFrame *FlatPanel8 = nullptr;
  QLineEdit *edtAddr = nullptr;
  QPushButton *FlatButton7 = nullptr;  // "검색", Enter in either address edit
  QPushButton *FlatButton3 = nullptr;  // "현위치로이동"
  QPushButton *FlatButton6 = nullptr;  // "현위치주소"
  QLineEdit *FlatEdit2 = nullptr;
  QPushButton *FlatButton2 = nullptr;  // "좌표만 적용" (Tag 1)
  QPushButton *FlatButton1 = nullptr;  // "주소,좌표적용" (Tag 0)
};

// The hits of a search that found several (FlatPanel2), over the map's lower part.
struct MapHitList {
  QFrame *FlatPanel2 = nullptr;
  QListWidget *ListBox1 = nullptr;
  QPushButton *FlatSpeedButton1 = nullptr;  // 닫기 of the list
};

// The drivers near the shown point (FlatPanel4): the request bar over the grid. The request goes
// to the dispatch server off the main thread, one at a time; `point` gives the point to search
// around when it starts.
class NearbyDriverView : public QObject {
  Q_OBJECT

 public:
  NearbyDriverView(QWidget *parent, std::function<QPointF()> point);
  ~NearbyDriverView() override;

  QFrame *FlatPanel4 = nullptr;
  QFrame *FlatPanel6 = nullptr;
  QComboBox *FlatComboBox1 = nullptr;  // 자사, 그룹, 전체
  QComboBox *FlatComboBox2 = nullptr;  // the radius
  QLabel *Label1 = nullptr;
  QLineEdit *FlatEdit1 = nullptr;      // 기사명/번호; a double click empties it
  QPushButton *FlatButton4 = nullptr;  // "검색"
  QSplitter *AdvSplitter1 = nullptr;
  QTableView *cxGrid6 = nullptr;
  NearbyDriverModel cxGridTableView1;
  QLabel *cxGridEmpty = nullptr;  // "검색된 데이터가 없습니다."

  // Requests the drivers near the point; nothing while a request is out.
  void FlatButton4Click();

 signals:
  // The drivers have been listed (or the request failed).
  void loaded();

 private:
  std::function<QPointF()> point_;
  QThread *thread_ = nullptr;
};

class Tframe_Display_Map : public QObject, public MapFrameApi {
  Q_OBJECT

 public:
  // The frame of `window`, whose panel lies in the window.
  explicit Tframe_Display_Map(QWidget *window);
  ~Tframe_Display_Map() override;

  // The order frame's "지도좌표" of a block (and "출발지주변기사찾기"): the order's places, the
  // block as host.
  void ShowOrderMap(const OrderMapView &view, const QPoint &at) override;
  // Opening by a host: its kind, the address and places, where the panel goes (the window's
  // coordinates, kept inside the window); then ShowMap. With `driverButton` false the panel hides
  // "주변기사찾기" (the customer card).
  void Open(std::unique_ptr<MapPointHost> host, const MapPlaces &places, const QPoint &at, bool driverButton = true);
  // Lays the panel out on first use, shows the page, searches the address, marks the places, draws
  // the route and centres the map.
  void ShowMap();
  // The window closes: the panel goes away, a search still out is forgotten.
  void CloseMap();
  // Searches edtAddr's text (the fixed point for an empty text); the answer arrives later and
  // `done` runs after it has been shown. `move` centres the map on the first hit, `listHits` lists
  // several hits.
  void SearchOnMap(bool move, bool listHits, std::function<void()> done = {});
  // The hits of an address (the fallback when none is found); answered through `done`, later.
  void GeocodeAddress(const QString &address, std::function<void(const MapSearchHits &)> done);
  void DrawRoute();
  // A page call; kept until the page has loaded.
  void RunScript(const QString &script);
  // Picks a hit of the list (a click on ListBox1): the point shown and the one applied.
  void ListBox1Click(int row);

  // Panel_Map: the title bar, the map view (the browser over the search bar) or the driver view,
  // and the hit list.
  QFrame *Panel_Map = nullptr;
  MapTitleBar title;
  QFrame *FlatPanel5 = nullptr;
  QFrame *FlatPanel7 = nullptr;
  MapView *WebBrowser1 = nullptr;  // made on first use
  MapSearchBar search;
  NearbyDriverView *drivers = nullptr;
  MapHitList hitList;

  // What the host set and what the last search found.
  int FHostKind() const { return places_.hostKind; }
  const MapPlaces &places() const { return places_; }
  const TGeoList &FGeoList() const { return hits_.hits; }
  bool FoundPlace() const { return hits_.found; }
  int pickedHit() const { return picked_; }
  bool searching() const { return searchSeq_ != answeredSeq_; }

 signals:
  // A search's answer has been shown (the buttons are enabled again).
  void searchDone();
  // The nearby drivers have been listed (or the request failed).
  void driversLoaded();

 private:
  QString FLatText, FLonText;  // the point shown: the picked hit, or the fixed point
  bool FInitialized = false;   // laid out on first use

  void build();
  void buildSearchBar();
  void buildHitList();
  void firstLayout();
  void place(const QPoint &at);
  void setButtonsEnabled(bool on);
  void searchWithButtonsOff();
  void showHits(const MapSearchHits &hits, bool move, bool listHits);
  void pick(int row);
  void showDriverView(bool driverView);

  // Handlers.
  void FlatButton8Click();         // "주변기사찾기" / "오더위치보기"
  void FlatButton6Click();         // "현위치주소"
  void edtAddrDblClick();          // either address edit: the search address emptied
  void FlatButton7Click();         // "검색", Enter in either address edit
  void FlatButton2Click(int tag);  // "좌표만 적용" (1), "주소,좌표적용" (0)
  void FlatButton3Click();         // "현위치로이동"

  QWidget *window_;
  QStackedLayout *views_ = nullptr;  // the map view or the driver view
  std::unique_ptr<MapPointHost> host_;
  MapPlaces places_;
  MapSearchHits hits_;
  int picked_ = 0;
  int searchSeq_ = 0;
  int answeredSeq_ = 0;
};

// The order window's map frame (nullptr when the window has none).
Tframe_Display_Map *MapFrameOf(Tfrm_DRAV2_S2A &window);

// "지도" of the customer card: the map over the card's address (the address memo's text), the card
// as host, without "주변기사찾기". (The point the map shows is the search's: the card's stored point
// would be replaced by it before anything reads it.)
void ShowCustomerCardMap(Tfrm_DRAV2_S2A &window, Tframe_S2A2 &panel, const QString &address);

// Installs the map frame of every order window (WindowPanels().mapFrame, closeMap).
void InstallMapFrame();

}  // namespace drav
