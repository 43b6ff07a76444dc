#pragma once
// "지연오더 현황" (Tfrm_DRAV2_N10): today's late orders of the company in view: dispatched and not
// picked up (upper list) and picked up and not delivered (lower list), by the span of minutes a
// bucket button chooses, the delay shaded light to dark red. From a row the dispatcher opens the
// driver panel ("기사 관제") and sends the driver a handset notice, sends a free text from the top
// bar, sends the late drivers of a list a notice each, or shows the driver on the map.
//
// The two lists load with one bound statement each on a worker with its own connection; the panel's
// reads and the notices are short statements on the window's connection.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/ui/window_api.h"
#include "drivercontrol/board_rows_model.h"
#include "drivercontrol/logic/late_orders.h"

#include <QWidget>

#include <array>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTableView;
class QTimer;

namespace drav {

// A late list's rows with the delay shade.
class LateOrdersModel : public BoardRowsModel<LateRow> {
  Q_OBJECT
 public:
  LateOrdersModel(LateList list, QObject *parent);
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void setRows(QVector<LateRow> rows, const QTime &at);
  int gapColumn() const;
  int gapOf(int row) const;

 private:
  LateList list_;
  QTime at_;
};

// The driver's orders of the day in the panel.
class DriverDayOrdersModel : public BoardRowsModel<DriverDayOrder> {
  Q_OBJECT
 public:
  using BoardRowsModel::BoardRowsModel;
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 14; }
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void setRows(QVector<DriverDayOrder> rows);
};

class Tfrm_DRAV2_N10 : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  explicit Tfrm_DRAV2_N10(QWidget *owner);
  ~Tfrm_DRAV2_N10() override;

  // A double click on a row of a list: the driver panel with his orders of the day.
  void OpenDriverPanel(LateList list, int row);
  // The top bar's "메시지 전송": the memo to the chosen driver.
  void FlatButton6Click();

 signals:
  // A list has loaded (0 the pickup list, 1 the delivery list).
  void loaded(int list);

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // ---- top bar FlatPanel29 ----
  QWidget *FlatPanel29 = nullptr;
  QComboBox *FlatComboBox1 = nullptr;  // vehicle
  QComboBox *FlatComboBox2 = nullptr;  // driver company
  QComboBox *FlatComboBox3 = nullptr;  // refresh
  QPushButton *FlatButton5 = nullptr;  // "조회"
  QPlainTextEdit *Memo1 = nullptr;
  QLabel *FlatPanel31 = nullptr;       // the chosen driver
  QPushButton *FlatButton6 = nullptr;  // "메시지 전송"
  // ---- the two lists ----
  QSplitter *Splitter1 = nullptr;
  QWidget *XiPanel2 = nullptr, *XiPanel1 = nullptr;  // headers: pickup, delivery
  QLabel *LCNT1 = nullptr, *LCNT2 = nullptr;
  std::array<QPushButton *, 4> pickupButtons{};
  std::array<QPushButton *, 5> deliveryButtons{};
  QSpinBox *FlatSpinEditInteger1 = nullptr, *FlatSpinEditInteger2 = nullptr;
  QPushButton *FlatButton2 = nullptr, *FlatButton3 = nullptr;  // "분 이상 메시지 일괄 전송"
  QTableView *DBAdvGrid1 = nullptr, *DBAdvGrid2 = nullptr;
  LateOrdersModel *pickupModel = nullptr, *deliveryModel = nullptr;
  // ---- driver panel ----
  QFrame *pan_DRV_control = nullptr;
  QPushButton *FlatButton4 = nullptr;  // "Refresh"
  QLabel *pan_cnt = nullptr;
  QPushButton *FlatButton17 = nullptr;  // "닫기"
  QLabel *p_drv_nm_cd = nullptr, *p_hp = nullptr, *p_pda = nullptr, *pan_drv_pos = nullptr, *p_disp = nullptr,
         *p_disp_time = nullptr;
  QLineEdit *Edit_title = nullptr;
  QPlainTextEdit *Memo_PDA = nullptr;
  QPushButton *FlatButton1 = nullptr;  // "메시지 전송"
  QTableView *DBAdvGrid3 = nullptr;
  DriverDayOrdersModel *dayModel = nullptr;
  QMenu *PopupMenu1 = nullptr;
  QAction *N1 = nullptr;  // "기사위치보기"
  QTimer *ThreadedTimer1 = nullptr;

  // ---- state ----
  LateBound PickupBound, DeliveryBound;
  LateFilters Filters;
  int ChosenDriverNo = 0;  // the top bar's
  int PanelDriverNo = 0;
  int RightClickedDriverNo = 0;

  void BuildDelayFilters();
  void SetPickupBucket(int kind);
  void SetDeliveryBucket(int kind);
  void LoadPickupDelays();
  void LoadDeliveryDelays();
  void LoadDriverDayOrdersOf(int drvNo);
  void ChooseDriver(LateList list, int row);
  void FlatButton1Click();
  void BulkNotices(LateList list);
  void FlatComboBox3Change(int index);

  QWidget *buildSection(LateList list);
  void load(LateList list);
  void paintBuckets(LateList list, int kind);
  LateRequest request(LateList list) const;
  LateOrdersModel *modelOf(LateList list) const { return list == LateList::Pickup ? pickupModel : deliveryModel; }
  QTableView *gridOf(LateList list) const { return list == LateList::Pickup ? DBAdvGrid1 : DBAdvGrid2; }
  bool sendNotice(int drvNo, const QString &title, const QString &text);

  DbConnection db_{QStringLiteral("DRAVDB")};
  DbWorker worker_{QStringLiteral("LateOrders")};
  bool shownOnce_ = false;
  LateList panelList_ = LateList::Pickup;
};

void RegisterLateOrders();

}  // namespace drav
