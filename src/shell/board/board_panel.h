#pragma once
// The order board as the main window shows it: the status buttons with their counts and the
// query button above the grid GridMx, the totals bar under it. The window builds the request
// from its condition bar; this panel runs the refresh and shows the result.
#include "core/services/services.h"
#include "shell/logic/board/board_changes.h"
#include "shell/logic/board/board_counters.h"
#include "shell/logic/board/board_model.h"

#include <QPointer>
#include <QThread>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class QThread;
class QTimer;

namespace drav {

class BoardAppearance;
class BoardColumnKeeper;
class BoardInteraction;
class BoardRefreshWorker;
class BoardWaitPanel;
struct BoardRefreshResult;
class DbConnection;
class Tfrm_DRAV2_m_main;

// The totals bar under the grid (pan_DISP_Main).
struct BoardTotalsBar {
  QWidget *pan_DISP_Main = nullptr;
  QLabel *lbl_HandedOver = nullptr;  // the caption "넘긴오더"
  QLabel *ord1 = nullptr;            // 넘긴오더
  QLabel *ord2 = nullptr;            // 받은오더
  QLabel *tot_CASH = nullptr;
  QLabel *tot_CASH_s = nullptr;
  QLabel *tot_CREDIT = nullptr;
  QLabel *tot_CREDIT_s = nullptr;
  QLabel *tot_SUM = nullptr;
  QLabel *tot_SUM_s = nullptr;
  QPushButton *FlatButton1 = nullptr;  // " 조회" of the totals
  // The customer totals: "고객요금", the count and the charges of the board's orders, " 조회".
  QLabel *FlatPanel84 = nullptr;
  QLabel *tot_CustSUM = nullptr;
  QLabel *tot_CustSUM_s = nullptr;
  QPushButton *FlatButton35 = nullptr;
};

class BoardPanel : public QWidget, public OrderBoardSink {
  Q_OBJECT
 public:
  BoardPanel(DbConnection &mainDb, DbConnection &archiveDb, QWidget *parent = nullptr);
  ~BoardPanel() override;

  BoardModel &model() { return model_; }
  const BoardButtonState &buttons() const { return buttons_; }
  const BoardCaptions &captions() const { return captions_; }
  // The order window saved an order: its row is read again in place, or put on top with the
  // counters grown (UpsertBoardRow).
  void OrderSaved(const QString &orderNo, const QString &status, int kind, bool isNew) override;
  // A row of the board was read again and its order's status changed (a board command, another
  // operator): its count moves between the status buttons at once, the 전체 count stays.
  void RowStatusChanged(const QString &fromStatus, const QString &fromReserve, const QString &toStatus,
                        const QString &toReserve);
  // Row refresh: a share released by the order window (shareReleased).
  void ShareReleased(int orderNo) override { emit shareReleased(orderNo); }
  // Builds the grid's columns from the layout and the own company; the amount panels of the
  // totals bar are hidden with the amount columns.
  void BuildBoardColumns(const QVector<int> &columns, const QVector<int> &widths, const BoardColumnSettings &settings,
                         const BoardViewer &viewer);
  // The board colours (board settings) for the cells and the status buttons.
  void setColours(const BoardColours &colours);
  // Starts a refresh with the request (the status buttons' state is taken from the panel): the
  // orders are read and their records built on the board's worker thread, and the board shows
  // them when they arrive (refreshed). Returns at once with the message of a request refused or of
  // searches dropped. A refresh asked for while one runs follows it, once, with the latest
  // request. The counts of today's plain board come from the dispatch server on a worker thread;
  // the buttons show them when the reply arrives (countsArrived). "조회" is disabled while it runs
  // and a second after it is shown.
  QString RefreshOrderBoard(BoardRequest request, const BoardTotalsScope &totalsScope);
  // True from the start of a refresh until the board shows it.
  bool refreshing() const { return refreshing_; }
  // Reads the bottom totals under the WHERE of the last refresh (" 조회" of the totals bar).
  void LoadBoardTotals();
  // " 조회" of the customer totals: ShowCustomerTotals unless the own company is excepted.
  void FlatButton35Click();
  // Reads the customer totals under the WHERE of the last refresh on the board's worker and shows
  // them when they arrive; before the first refresh, and on a database error, the panels keep
  // their texts.
  void ShowCustomerTotals();
  // Companies whose customer totals are not computed ([Board] CustomerTotalsExceptCompanies).
  void setCustomerTotalsExcept(const QStringList &companies) { customerTotalsExcept_ = companies; }
  void setOwnGroupNo(int grpNo) { ownGroupNo_ = grpNo; }
  // How often a refresh reads the board whole instead of merging what changed since the last one.
  void setFullReadPolicy(const BoardFullReadPolicy &policy) { fullReads_ = policy; }
  // True while a count request of the dispatch server is out.
  bool countsPending() const { return countThread_ != nullptr; }
  // Clicks, ticks and the column search of the grid.
  BoardInteraction &interaction() { return *interaction_; }
  // A board row dragged with the left button starts a drag of its order onto the drivers of
  // window (BoardDragSource).
  void enableRowDrags(Tfrm_DRAV2_m_main &window);
  // The driver list loads (busy) or is done: the waiting panel is shown over the grid meanwhile; a
  // refresh still running keeps it up.
  void setListBusy(bool busy);
  // The widgets whose colour follows the board's colour choice (the date boxes of the window).
  void setColourWidgets(const QList<QWidget *> &widgets);
  // The board's own options ("최종선택오더 추적", "소리 알림 사용", the row size and font, the column
  // chooser's button), for the window's options panel to hold.
  QList<QWidget *> optionWidgets() const;
  int gridHeight() const;
  void setGridEnabled(bool on);
  void selectAllRows();

 signals:
  void queryClicked();
  void columnChooserClicked();     // "그리드표시항목설정"
  void delayedOrdersClicked();     // "픽업/배송지연"
  void handedOverDoubleClicked();  // the caption "넘긴오더"
  // A refresh showed a cancel request on a current order while "소리 알림 사용" is ticked.
  void cancelRequestSound();
  void countsArrived();
  // A refresh is on the board.
  void refreshed();
  // The order window released the share of an order: its row is read again.
  void shareReleased(int orderNo);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showButtons();
  struct QueuedRefresh {
    BoardRequest request;
    BoardTotalsScope totalsScope;
  };
  void startRefresh(const QueuedRefresh &refresh);
  void finishRefresh(const std::shared_ptr<BoardRefreshResult> &result, const QueuedRefresh &refresh);
  void requestServerCounts(const BoardScope &scope, const BoardRefresh &refresh);
  void applyCounts(const BoardRefresh &refresh, const std::optional<BoardServerCounts> &server);

  DbConnection &main_;
  DbConnection &archive_;
  BoardModel model_;
  QTableView *GridMx = nullptr;
  std::array<QPushButton *, 8> cbtn{};
  QPushButton *btn_Query = nullptr;     // "조회"
  QCheckBox *CheckBox_ORD = nullptr;    // "최종선택오더 추적": keep the selected order and the scroll position
  QCheckBox *CheckBox_Sound = nullptr;  // "소리 알림 사용"
  QPushButton *FlatButton16 = nullptr;  // "그리드표시항목설정": the column chooser
  QPushButton *XiButton19 = nullptr;    // "픽업/배송지연": the delayed-orders window (main window's)
  BoardColumnKeeper *columnKeeper = nullptr;  // the operator's column moves and widths into the layout
  BoardAppearance *appearance = nullptr;      // row size, font and colour of the board
  BoardTotalsBar totals;
  // The waiting shares of the dispatch server's counts (직권, SMS, 자사, 소그룹, 그룹, 공유).
  QLabel *FlatPanel49 = nullptr;
  // Shown over the grid while a refresh that reads many rows or older days runs.
  BoardWaitPanel *Panel_Timer = nullptr;
  // After a refresh "조회" is given back a second later (Timer_SearchReset).
  QTimer *Timer_SearchReset = nullptr;
  QStringList customerTotalsExcept_;
  BoardFullReadPolicy fullReads_;
  std::array<QLabel *, 3> amountTitles_{};  // "| 현금", "| 신용", "| 합계", hidden with the amount columns
  BoardInteraction *interaction_ = nullptr;
  BoardButtonState buttons_;
  BoardCaptions captions_;
  int ownGroupNo_ = 0;
  SqlFragment lastWhere_;
  BoardTotalsScope lastTotalsScope_;
  std::unique_ptr<BoardRefreshWorker> worker_;
  bool refreshing_ = false;
  std::optional<QueuedRefresh> queued_;  // the refresh asked for while one runs
  QPointer<QThread> countThread_;
  QList<QPointer<QThread>> countThreads_;
  int countGeneration_ = 0;
};

}  // namespace drav
