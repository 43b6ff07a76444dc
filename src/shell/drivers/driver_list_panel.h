#pragma once
// The main window's left panel (pan_LEFT): the driver list as the dispatch server knows it now,
// with its filters, the vehicle-kind counters, the hide/show and width buttons, and the button of
// the list's extras. The list is requested off the main thread; the board is kept from refreshing
// meanwhile (BoardBusy), as it keeps the list from loading during its own refresh.
#include "shell/drivers/driver_counts_panel.h"
#include "shell/logic/board/board_counters.h"
#include "shell/logic/dispatch/line_client.h"
#include "shell/logic/drivers/driver_list.h"

#include <QFrame>
#include <QPointer>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QTableView;
class QThread;
class QTimer;

namespace drav {

// The filter row above the list.
struct DriverListFilterRow {
  QLineEdit *Edit_DrvLst_Search = nullptr;       // "번호/기사명"
  QComboBox *AdvComboBox_DrvLst_Now = nullptr;   // driver state, starts on 출근
  QComboBox *AdvComboBox_DrvLst_DGrp = nullptr;  // driver group: 전체 and the group names
  QCheckBox *CheckBox16 = nullptr;               // "자사"
  QCheckBox *CheckBox_DrvAuto = nullptr;         // "자동": the list refreshes with the board
  QPushButton *FlatButton_DrvSearch = nullptr;   // "조회"
  QTimer *Timer_SearchReset = nullptr;           // "조회" back after a second
};

// The vehicle-kind counters above the list.
struct DriverKindCounters {
  std::array<QLabel *, 5> FlatPanel_Car{};  // 오토, 차량, 지하철, 당일, 자전거 (FlatPanel_Car1..5)
  QLabel *FlatPanel_CarS = nullptr;         // "계 n"
};

class DriverListPanel : public QFrame {
  Q_OBJECT
 public:
  // showHost: where "기사목록 보이기" sits while the panel is hidden.
  DriverListPanel(QWidget *parent, QWidget *showHost);
  ~DriverListPanel() override;

  QPushButton *FlatButton6 = nullptr;      // "기사목록 감추기"
  QPushButton *FlatButton6Show = nullptr;  // "기사목록 보이기", in the show host
  QPushButton *FlatButton57 = nullptr;     // the panel's width
  QPushButton *FlatButton54 = nullptr;     // the list's extras (pan_DRV_ORDER)
  QTableView *cxGrid_Drv0TableView1 = nullptr;
  // Over the empty grid after a request that did not reach the dispatch server.
  QLabel *lbl_DrvNoServer = nullptr;
  DriverCountsPanel *pan_DISP_Drv = nullptr;  // "전체", "출근", "퇴근" under the list

  DriverListModel &model() { return model_; }
  int SelectedDriverRow = -1;  // the row clicked last
  // Company codes whose same-day counter reads "문서" ([Layout] DocCarListCompanies).
  QStringList docLabelCompanies;
  // Steps of the window; an empty one is skipped.
  std::function<void()> hidePopupPanels;
  // The time-outs of the request (the read one shorter in tests).
  int connectTimeoutMs = 500;
  int readTimeoutMs = LineTimeouts::Read;

  // Requests the list; the rows arrive when the request ends (listLoaded).
  void LoadDriverList();
  bool loading() const { return thread_ != nullptr; }
  // The filters and scope the next request is built from; "자동" ticked (the list refreshes with the
  // board).
  DriverListFilter filter() const;
  bool autoRefresh() const;
  DriverListScope scope() const;
  // The driver-group box: 전체 and the driver groups of the code tables (after login).
  void FillDriverGroupFilter();

  // Header click: ascending, then descending, then the default order.
  void cxGrid_Drv0TableView1ColumnHeaderClick(int column);
  int sortColumn() const { return sortColumn_; }
  Qt::SortOrder sortOrder() const { return sortOrder_; }
  // "기사목록 감추기" / "기사목록 보이기".
  void FlatButton6Click();
  void FlatButton6ShowClick();
  // 196 pixels wide when it is 197 to 433 or exactly 477 wide, else 477.
  void FlatButton57Click();
  int panelWidth() const;
  void setPanelWidth(int width);

  // The selected company's key and the driver-grid colours of the settings file.
  void setView(const QString &viewComKey, const std::array<QColor, 3> &colours);
  // The widths of the grid's first sixteen columns as the settings file keeps them
  // ([Drv_Grid_option] Width00 .. Width15); 0 keeps a column's default width. From then on a
  // column the operator resizes stores its width in the same list (Shell().IniOpts.DrvGridWidths),
  // which the settings file is written from at the end.
  void applyColumnWidths(const std::array<int, 16> &widths);

 signals:
  void busyChanged(bool busy);  // Panel_Timer shown while the list loads
  void listLoaded();
  // A click on a cell of the grid: row, button and the cell's rectangle in the grid's viewport.
  void driverCellClicked(int row, Qt::MouseButton button, const QRect &cell);
  void extrasClicked();                 // FlatButton54
  void searchClicked();                 // "조회", after the list was requested
  void driverDoubleClicked(int drvNo);  // a double click on a driver's row: his orders on the board
  // A board order dropped on a driver who takes it (DriverTakesBoardOrder): number, ID, name.
  void boardOrderDropped(int drvNo, const QString &drvId, const QString &drvName);
  void visibilityToggled(bool shown);  // the recent-calls panel follows the width

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  DriverListFilterRow filters;
  DriverKindCounters carCounts;

  void setKinds(const VehicleKinds &kinds);
  // The driver-group box: 전체 and the names given.
  void setDriverGroups(const QStringList &names);
  // The row under a drag's position that takes a board order; -1 when none does.
  int dropRowAt(const QPoint &pos, const QMimeData *mime) const;
  void placeNoServerNote();
  void showKinds();
  void finish(const LineReply &reply);
  void storeColumnWidth(int column, int width);

  QWidget *showHost_ = nullptr;
  DriverListModel model_;
  VehicleKinds kinds_{};
  std::array<QString, 6> captions_;
  QThread *thread_ = nullptr;
  bool waitingForBoard_ = false;
  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
  int rememberedWidth_ = 196;
  bool applyingWidths_ = false;
};

}  // namespace drav
