#pragma once
// The order window's driver panel (Tframe_S2A3, pan_DRV_order_info), shown beside the order frame
// when a driver calls: who is calling, his register data, his orders of a period with their times
// and elapsed minutes, and the period's totals. From it the operator opens one of those orders in
// the window, changes an order's state, shows its signatures and history, shows the driver on the
// map, calls him back, restricts him for the company and scores him for the window's order.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/db/list_query.h"
#include "orderpanels/logic/driver_panel_rules.h"

#include <QFrame>

#include <array>
#include <memory>

class QAction;
class QDateEdit;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QThread;
class QTimer;

namespace drav {

class DatePresetFrameApi;
struct ColumnDef;
class DriverPointFrameApi;
class Tframe_DisplaySign;
class Tfrm_DRAV2_S2A;

// The driver's register data (read-only), in the order the panel shows them.
struct DriverInfoLabels {
  QLabel *company = nullptr;  // "소속사"
  QLabel *office = nullptr;   // "상황실"
  QLabel *name = nullptr;     // "기사명" with the driver number
  QLabel *id = nullptr;       // "번호"
  QLabel *age = nullptr;      // "연령"
  QLabel *mobile = nullptr;   // "휴대전화"
  QLabel *kind = nullptr;     // "구분"
  QLabel *pda = nullptr;      // "PDA인증"
  QLabel *carKind = nullptr;  // "차종"
  QLabel *area = nullptr;     // "출근지역"
  QLabel *grade = nullptr;    // "숙련도"
  QLabel *score = nullptr;    // "점수"
  QLabel *address = nullptr;  // "주소"
  QLabel *memo = nullptr;     // "기사특징"
  QLabel *group = nullptr;    // "기사그룹"
  QLabel *range = nullptr;    // "오더범위"
};

// The totals bar (FlatPanel234): the counts and amounts, the period and its buttons.
struct DriverTotalsBar {
  // lbl_cnt1a, lbl_amt1a (자사), lbl_cnt2a, lbl_amt2a (타사), lbl_cnt3a, lbl_amt3a (현금),
  // lbl_cnt4a, lbl_amt4a (신용), lbl_cnt_tota, lbl_amt_tota (합계)
  std::array<QLabel *, 10> labels{};
  QDateEdit *PlannerDatePicker1 = nullptr;  // start date
  QDateEdit *PlannerDatePicker2 = nullptr;  // end date
  QPushButton *FlatButton38 = nullptr;      // the date presets
  QPushButton *FlatButton39 = nullptr;      // "조회 "
  QPushButton *btnAllSearch = nullptr;      // "A"
  QPushButton *FlatButton37 = nullptr;      // "기사위치"
};

class Tframe_S2A3 : public QFrame {
  Q_OBJECT

 public:
  explicit Tframe_S2A3(Tfrm_DRAV2_S2A &window);
  ~Tframe_S2A3() override;

  DbConnection DRAVDB_1{QStringLiteral("DRAVDB_1")};

  DriverPointFrameApi *Panel_DrvPoint = nullptr;  // the evaluation frame; nullptr when not installed

  const ListModel &orders() const { return *model_; }
  const DriverRecord &driver() const { return record_; }
  // The row of the list that is current; -1 when none.
  int currentRow() const;
  void setCurrentRow(int row);
  // A read of the list or of the totals is running.
  bool busy() const;

  // The first load (Timer9): the period of the window's order, the header and the list, then the
  // totals 300 ms later.
  void FirstLoad();
  // The latest 20 orders of the period (all of them after "A", read on a worker).
  void LoadDriverOrders();
  void ShowDriverHeader();
  // The totals of the period: today's from the dispatch server, any other period's from the
  // database on a worker.
  void LoadDriverTotals();
  void LocateWindowOrder();
  // Enables the menu's items for the current row.
  void PopupMenu3Popup();
  // A state item (by its tag), "싸인(Sign)보기", "오더이력보기".
  void N28Click(int tag);
  void MN3Click();
  void N2Click();
  // The row opened in the window.
  void OpenRow(int row);
  // "조회 ", "A", the date presets, "기사위치", the dial button.
  void FlatButton39Click();
  void btnAllSearchClick();
  void FlatButton38Click();
  void FlatButton37Click();
  void FlatButton35Click();
  // "배차제한기사등록" and its "확인"; "기사평가".
  void XiButton26Click();
  void FlatButton41Click();
  void XiButton_DrvEvalClick();

 signals:
  // A read of the list or the totals finished (for the tests and the first load's steps).
  void ordersLoaded(bool ok);
  void totalsLoaded();

 protected:
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // Header (FlatPanel231): ID, name with the vehicle kind, mobile, area.
  QLabel *lbl1 = nullptr, *lbl2 = nullptr, *lbl3 = nullptr, *lbl4 = nullptr;
  DriverInfoLabels info;
  QPushButton *FlatButton35 = nullptr;      // dials the driver's mobile
  QPushButton *XiButton23 = nullptr;        // "불량기사등록"
  QPushButton *XiButton26 = nullptr;        // "배차제한기사등록"
  QPushButton *XiButton_DrvEval = nullptr;  // "기사평가"
  QPushButton *FlatButton40 = nullptr;      // "기사등록정보"
  QTableView *cxGrid4 = nullptr;
  DriverTotalsBar totals;
  // The restriction's reason (pan_deny_memo).
  QFrame *pan_deny_memo = nullptr;
  QPlainTextEdit *FlatMemo3 = nullptr;
  QPushButton *FlatButton41 = nullptr;  // "확인"
  // The context menu of the list (PopupMenu3) and its items by tag.
  QMenu *PopupMenu3 = nullptr;
  std::array<QAction *, 11> menuItems{};  // tags 0..10; tag 1 has no item

  void build();
  QVector<ListColumn> columns() const;
  void applyRows(const ListRows &rows);
  void afterFirstList();
  void applyTotals(const DriverTotals &totals);
  void updateBusy();
  int drvNo() const;
  QString windowOrder(const ColumnDef &column) const;

  Tfrm_DRAV2_S2A &window_;
  // The calling driver: the panel stays his when an order of his list replaces the window's.
  const int drvNo_;
  ListModel *model_ = nullptr;
  std::unique_ptr<ListReader> reader_;  // the list with every row
  std::unique_ptr<DbWorker> totalsWorker_;
  QThread *countsThread_ = nullptr;  // today's totals from the dispatch server
  bool totalsBusy_ = false;
  bool allRows_ = false;
  bool firstListPending_ = false;
  bool firstLoaded_ = false;
  DriverRecord record_;
  QTimer *Timer9 = nullptr, *Timer10 = nullptr, *Timer8 = nullptr;
  Tframe_DisplaySign *signFrame_ = nullptr;
  DatePresetFrameApi *datePresets_ = nullptr;
};

// The window's driver panel, made by the order window for a driver's call.
void InstallDriverPanel();

}  // namespace drav
