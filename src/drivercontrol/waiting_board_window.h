#pragma once
// "대기 오더 현황" (Tfrm_DRAV2_S95a): the orders that wait for a driver in the pools the user's
// company sees, from the dispatch server's waiting-order feed over one connection kept open
// (WaitingFeedClient). A take-over partner takes a partner's waiting order by a double click; the
// companies of the database view list the waiting orders from the database, hold one for the
// installation's pseudo driver (right click) and give it to a driver from the hold panel.
//
// The feed never waits on the main thread; the database reads and writes are short bound
// statements on the window's own connection.
#include "core/db/connection.h"
#include "core/ui/window_api.h"
#include "drivercontrol/board_rows_model.h"
#include "drivercontrol/logic/waiting_board.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QTimer;

namespace drav {

class Settings;
class WaitingFeedClient;
class WaitingHoldPanel;

// The feed grid's rows (14 cells each) with the board's colours.
class WaitingFeedModel : public BoardRowsModel<QStringList> {
  Q_OBJECT
 public:
  using BoardRowsModel::BoardRowsModel;
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kFeedColumnCount; }
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void setRows(QVector<QStringList> rows);
  QString scopeKey;
  int scopeGrpNo = 0;
};

// The database grid's rows.
class WaitingDbModel : public BoardRowsModel<DbViewRow> {
  Q_OBJECT
 public:
  using BoardRowsModel::BoardRowsModel;
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kDbColumnCount; }
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void setRows(QVector<DbViewRow> rows);
  int scopeGrpNo = 0;
};

class Tfrm_DRAV2_S95a : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  explicit Tfrm_DRAV2_S95a(QWidget *owner);
  ~Tfrm_DRAV2_S95a() override;

  // A double click on a feed row.
  void TakeOver(int row);
  // A right click on a row of the database view.
  void HoldRow(int row);
  void CloseHoldPanel();
  // The held order back to the waiting it had.
  void ReturnHeldOrderToShare();
  WaitingFeedClient *feed() const { return feed_; }
  // The database view is shown (not the feed).
  bool dbMode() const { return DbMode; }
  // A refresh is under way.
  bool boardBusy() const { return BoardBusy; }

 signals:
  // A refresh (feed or database) has ended.
  void refreshed();
  // The status counts have arrived.
  void countsShown();

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // ---- top bar ----
  QWidget *pan_Top = nullptr;
  QCheckBox *chk_Own = nullptr;           // "자사"
  QCheckBox *chk_Group = nullptr;         // "그룹"
  QCheckBox *chk_SGroup = nullptr;        // "小그룹"
  QCheckBox *chk_Shared = nullptr;        // "공유"
  QPushButton *btn_OwnWait = nullptr;     // "자사대기" (database view)
  QPushButton *btn_SharedWait = nullptr;  // "공유대기" (database view)
  QRadioButton *rb_ByTime = nullptr;      // "경과시간순"
  QRadioButton *rb_ByAmount = nullptr;    // "금액순"
  QComboBox *cb_Car = nullptr;
  QPushButton *btn_Search = nullptr;   // "확장검색"
  QPushButton *btn_Refresh = nullptr;  // "조회"
  QCheckBox *chk_Auto = nullptr;       // "5초 자동"
  // ---- search panel "  검색조건" ----
  QFrame *pan_Search = nullptr;
  QLineEdit *Edit_Com = nullptr;    // "회사명"
  QLineEdit *Edit_Start = nullptr;  // "출발지"
  QLineEdit *Edit_End = nullptr;    // "도착지"
  QPushButton *btn_SearchClose = nullptr;
  // ---- grids ----
  QTableView *GridMx = nullptr;
  WaitingFeedModel *feedModel = nullptr;
  QTableView *cxGrid1 = nullptr;
  WaitingDbModel *dbModel = nullptr;
  // ---- bottom bar ----
  QWidget *pan_Bottom = nullptr;
  QLabel *lbl_Wait = nullptr, *lbl_Disp = nullptr, *lbl_Pick = nullptr, *lbl_Done = nullptr;
  QPushButton *btn_Total = nullptr;      // "합계 * 건": the database view
  QPushButton *btn_Counts = nullptr;     // "조회": the status counts
  WaitingHoldPanel *pan_Hold = nullptr;  // the order held for a driver
  QLabel *pan_Notice = nullptr;          // the timed notice

  QTimer *Timer1 = nullptr;  // the auto refresh
  QTimer *Timer2 = nullptr;  // the notice

  // ---- state ----
  int ScopeIndex = 0;
  int TakeOverIndex = 0;
  bool DbMode = false;
  bool BoardBusy = false;

  // "조회", the auto refresh.
  void RefreshBoard();
  void FeedRefresh();
  void DbRefresh();
  // The bottom "조회".
  void StatusCounts();
  void Timer1Timer();
  // "합계 * 건": switches between the feed and the database view.
  void ToggleDbView();
  void ShowNotice(const QString &text);
  FeedFilter feedFilter() const;

  void buildTop();
  void buildBottom();
  void buildHoldPanel();
  void beginRefresh();
  void endRefresh();
  void feedListed(const QStringList &lines, bool subscribed, bool ok);
  void setBarsEnabled(bool on);
  void paintToggle(QPushButton *b);
  const TCom_Info &scopeCompany() const;

  DbConnection db_{QStringLiteral("DRAVDB")};
  WaitingFeedClient *feed_ = nullptr;
  bool shownOnce_ = false;
  bool waitingForBoard_ = false;
  bool closeAfterRefresh_ = false;
  bool countsOut_ = false;
};

// Registers the board (one at a time) and fills the main window's slots of its held order.
void RegisterWaitingBoard();
void LoadWaitingBoardSettings(const Settings &settings);
const WaitingBoardSettings &WaitingBoardConfig();

}  // namespace drav
