#pragma once
// The customer's order history under the contact book of the order window (pan_Grid3): the
// customer's current orders of any date and its older orders of a period, read on a worker
// connection, filtered, searched by the start or arrival column, coloured by state. From the list
// an order opens in the window, changes its state, shows its signatures, its driver's position
// and its history.
#include "core/db/connection.h"
#include "core/db/list_query.h"
#include "orderpanels/logic/customer_history.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

namespace drav {

class DatePresetFrameApi;
class ListGrid;
class Tframe_DisplaySign;
class Tfrm_DRAV2_S2A;

// "그룹내 검색" as last set, for every history panel of the run.
bool &ContactPanelCheck();

// A state command of a side panel's order row (the customer's history, the calling driver's
// orders): the order changed to the status and waiting code through SetOrderState, refused when
// the row's change time is no longer the order's; its message shown unless the operator declined.
void ChangeRowOrderState(DbConnection &db, int orderNo, int tableKind, const QString &lastTime, const QString &status,
                         const QString &waitCd, QWidget *parent);

// The state items of the list's menu with their tags; the other items are reached by name.
struct HistoryMenu {
  QMenu *PopupMenu3 = nullptr;
  QAction *N4 = nullptr;   // 기사위치보기
  QAction *state[8] = {};  // 미배차 .. 오더완료, tags 1 and 3-9
  QAction *MN3 = nullptr;  // 싸인(Sign)보기
  QAction *N5 = nullptr;   // 오더이력보기
};

// The column search over the list (pan_Find).
struct HistoryColumnSearch {
  QWidget *pan_Find = nullptr;
  QLabel *pan_find_title = nullptr;
  QLineEdit *FlatEdit2 = nullptr;
  QLineEdit *FlatEdit3 = nullptr;           // the column searched (hidden)
  QPushButton *FlatSpeedButton5 = nullptr;  // 닫기
};

class CustomerHistoryPanel : public QWidget {
  Q_OBJECT

 public:
  CustomerHistoryPanel(Tfrm_DRAV2_S2A &window, DbConnection &db, QWidget *parent);
  ~CustomerHistoryPanel() override;

  // The filter bar (FlatPanel42).
  QCheckBox *CheckBox3 = nullptr;   // 완료오더만 검색
  QCheckBox *CheckBox2 = nullptr;   // 그룹내 검색
  QCheckBox *CheckBox4 = nullptr;   // 엄격 조건
  QCheckBox *CheckBox12 = nullptr;  // 유지
  // The period bar (FlatPanel41).
  QWidget *FlatPanel41 = nullptr;
  QDateEdit *PlannerDatePicker3 = nullptr, *PlannerDatePicker4 = nullptr;
  QPushButton *FlatButton9 = nullptr;  // the date presets
  QPushButton *XiButton7 = nullptr;    // 지난오더
  QPushButton *XiButton23 = nullptr;   // 오늘오더
  QPushButton *XiButton15 = nullptr;   // 조회
  ListGrid *cxGrid1 = nullptr;
  HistoryColumnSearch find;
  HistoryMenu menu;
  QTimer *Timer_CustHostory = nullptr;

  // The list read again (nothing for an order without customer); finished() follows a read.
  void LoadCustomerHistory();
  // The column condition in force ("" when none).
  QString columnCondition() const { return findText_; }
  // The menu as it would open on a row. False when the row changed since it was read: the list is
  // read again, and the menu opens on the fresh row once it is there.
  bool preparePopup(int row, const QPoint &at = QPoint());
  // A state item of the menu by its tag.
  void N26Click(int tag);

 signals:
  void finished(bool ok);

 private:
  void build();
  QVector<ListColumn> columns() const;
  CustomerHistoryRowState rowState(int row) const;
  void startQuery(QPushButton *sender);
  void readFinished(bool ok);
  void setPeriodEnabled(bool enabled);
  void openColumnSearch(const QString &column, const QString &title);
  void FlatEdit2Enter();
  void FlatButton9Click();
  void rowDoubleClicked(int row);
  void MN3Click();
  void N4Click();
  void N5Click();
  bool eventFilter(QObject *watched, QEvent *event) override;

  Tfrm_DRAV2_S2A &window_;
  DbConnection &db_;
  ListModel *model_ = nullptr;
  ListReader *reader_ = nullptr;
  QPushButton *sender_ = nullptr;  // the button whose query runs
  QString findColumn_, findText_;
  DatePresetFrameApi *presets_ = nullptr;
  Tframe_DisplaySign *sign_ = nullptr;
  // The menu waiting for the list read again: the order and where it opens.
  int pendingOrder_ = 0;
  QPoint pendingAt_;
};

}  // namespace drav
