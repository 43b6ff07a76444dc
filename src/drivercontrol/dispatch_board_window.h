#pragma once
// "배차판" (Tfrm_DRAV2_S4, "기사 배차 현황"): the drivers of a company as a wall of cards, each
// listing the orders the dispatch server's order service reports for him, with their count and
// amount and the driver's position text from the driver service. The dispatcher narrows the wall
// by company, attendance, vehicle, driver group, name or number and by where the drivers' current
// orders start or end; drops a board order on a card to dispatch it to that driver; double-clicks
// an order line to open the order; right-clicks a card's title for the driver pane.
//
// The list is read on a worker connection. The cards are then loaded one after the other through
// the job slot the driver boards share (BoardIdleSlot): each card's two requests run on a
// short-lived thread; while the wall loads (App().DispatchBoardRefreshing) the control board
// sends no position request, and after the last card its real-time movement goes on.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/ui/window_api.h"
#include "drivercontrol/logic/dispatch_board.h"

#include <QFrame>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QScrollArea;
class QSlider;
class QThread;
class QTimer;
class QToolButton;
class QTreeWidget;

namespace drav {

class DispatchBoardPane;
class DispatchDongLookup;
struct LineReply;

// One driver's card: title (with its refresh button), the order list and the status line with the
// count and amount on the left and the position text on the right. Cards are made once and reused
// when the list is read again.
class DriverCard : public QFrame {
  Q_OBJECT
 public:
  DriverCard(QWidget *parent, int index);

  int index = 0;
  QLabel *title = nullptr;
  QToolButton *refresh = nullptr;  // "새로고침"
  QFrame *statusLine = nullptr;
  QLabel *label = nullptr;     // "n: " until loaded, then "<count>건 <amount>원"
  QLabel *position = nullptr;  // the position text
  QTreeWidget *list = nullptr;

  // Back to an unloaded card at this index: its number, no lines, white list, plain title.
  void reset(int index);
  void setDriver(const TDriverInfo &driver);
  // "@YES": red title border and a pink list until the list is read again.
  void mark();
  bool marked() const { return marked_; }
  void setTitleTextColour(const QColor &colour);
  QColor titleTextColour() const { return titleText_; }
  void setLines(const QVector<CardOrderLine> &lines);
  // Whether a drag over the list may be dropped: a board order on a driver at work.
  bool acceptsDrop(const QMimeData *mime) const;

 signals:
  void titleRightClicked(int index);
  void titleLeftClicked(int index);
  void refreshClicked(int index);
  void orderDoubleClicked(int index, const QString &orderNo);
  void orderDropped(int index);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void paintTitle();

  QColor titleColour_;
  QColor titleText_;
  bool marked_ = false;
  bool canDrop_ = false;

  friend class Tfrm_DRAV2_S4;
};

class Tfrm_DRAV2_S4 : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  explicit Tfrm_DRAV2_S4(QWidget *owner);
  ~Tfrm_DRAV2_S4() override;

  // A board order dropped on a driver: the main window's ConfirmDispatch by default.
  std::function<void(int drvNo, const QString &drvId, const QString &drvName)> confirmDispatch;

  // "조회" (also Enter in the name and the first load): back to manual refresh, then the list.
  void BtnSearchClick();
  void ComboBox2Change(int index);
  // The drivers listed and their cards, in the wall's order.
  const QVector<TDriverInfo> &driverList() const { return drivers; }
  const QVector<DriverCard *> &driverCards() const { return cards; }
  int loadCursor() const { return cursor_; }
  bool rebuilding() const { return rebuilding_; }
  bool listEmpty() const { return empty_; }

 signals:
  // The list was read and the cards rebuilt (or the wall emptied).
  void listRebuilt();
  // A card's orders were loaded (by the loader or its refresh button).
  void cardLoaded(int index);
  // The loader has passed the last card.
  void loadingFinished();
  void dongsSearched();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // ---- filters (FlatPanel43) ----
  QFrame *FlatPanel43 = nullptr;
  QLineEdit *Edit2 = nullptr;                                         // "이름/기사번호"
  QLineEdit *Edit3 = nullptr;                                         // "출발지"
  QLineEdit *Edit6 = nullptr;                                         // "도착지"
  QComboBox *ComboBox4 = nullptr;                                     // attendance
  std::array<QPushButton *, kDispatchGroupCount> FlatButton_Group{};  // "일반", "A" … "J"
  std::array<QPushButton *, 3> FlatPanel_Car{};                       // "오토", "차량", "기타"
  QComboBox *FlatComboBox1 = nullptr;                                 // "전체오더", "자사오더", "타사오더"
  QComboBox *FlatComboBox_Company = nullptr;
  QComboBox *ComboBox1 = nullptr;    // "100명 제한" …
  QComboBox *ComboBox3 = nullptr;    // "기사순위", "오더순위"
  QComboBox *ComboBox2 = nullptr;    // "수동", "30초", "1분", "5분"
  QCheckBox *CheckBox8 = nullptr;    // "완료포함"
  QSlider *VrTrackBar1 = nullptr;    // card height
  QPushButton *BtnSearch = nullptr;  // "조회"

  // ---- the wall ----
  QWidget *Panel1 = nullptr;
  QScrollArea *ScrollBox1 = nullptr;
  QWidget *cardHost = nullptr;
  QLabel *Image1 = nullptr;
  QLabel *lbl_Empty = nullptr;  // "조회된 기사가 없습니다."
  QVector<DriverCard *> cards;
  QVector<TDriverInfo> drivers;

  DispatchDongLookup *dongs_ = nullptr;  // for the start and destination edits

  DispatchBoardPane *pan_DRV_info = nullptr;

  QTimer *Timer1 = nullptr;  // restores "조회"
  QTimer *Timer2 = nullptr;  // automatic refresh
  QTimer *Timer4 = nullptr;  // the first list
  QTimer *Timer5 = nullptr;  // re-layout after a height change
  QTimer *TimerResize = nullptr;

  void RebuildDriverList();
  // The loader's step: one card's requests.
  void LoadNextDriverCard();
  // A card's refresh button.
  void FlatSpeedButton2Click(int card);
  void LayoutCards();
  void Timer2Timer();
  DispatchBoardFilter filter() const;

  DbConnection &database() { return db_; }

  struct CardFetch;
  void buildFilters();
  void applyRows(bool ok, QVector<TDriverInfo> rows);
  void showEmptyWall();
  void installLoader();
  void stopLoading();
  void startFetch(int card, bool refresh);
  void applyFetch(int card, bool refresh, const CardFetch &fetch);
  void resumeControlBoard();
  void toggleGroup(int i);
  void toggleCar(int i);
  void paintToggles();
  void openOrder(int card, const QString &orderNo);
  void dropOn(int card);
  void showPane(int card);
  void hidePane();
  void restoreSearchButton();

  DbConnection db_{QStringLiteral("DRAVDB")};
  DbWorker worker_;
  std::array<bool, kDispatchGroupCount> groupOn_{};
  std::array<bool, 3> carOn_{};
  bool rebuilding_ = false;
  bool empty_ = true;
  int cursor_ = 0;
  int generation_ = 0;  // a read or request of an older list is not applied
  QThread *loaderThread_ = nullptr;
  QList<QThread *> threads_;  // every request out, the loader's and the refreshes'
  QSize lastSize_;
};

// Registers the board under its class name: a window of its own, one at a time.
void RegisterDispatchBoard();

}  // namespace drav
