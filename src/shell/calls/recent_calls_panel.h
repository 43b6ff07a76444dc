#pragma once
// The recent-calls panel pan_TEL ("전화수신내역 (최근 60통화)") of the main window: today's last 60
// received calls of the companies in view, from the received-call log (Q_in_tel_hT; the older list
// "구버젼" reads Q_in_tel_h). A click on a row opens the call again in an order window.
#include "core/db/connection.h"
#include "core/types/records.h"

#include <QFrame>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace drav {

class CallHost;

// Which calls the list shows.
struct RecentCallsScope {
  bool allCompanies = false;          // "--전체--" selected: the companies in view (keys)
  QStringList keys;                   // 7-character company keys
  QString comNo, comsNo;              // otherwise this company
  QString label;                      // and its label
  QString today;                      // "yyyy-mm-dd"
  QVector<TAllComInfo> companyNames;  // every company of the association (AllCompanies), for the labels
};

// The scope of the company selected in the main window (CurComIndex) for today.
RecentCallsScope CurrentRecentCallsScope();

// Columns of the list, in order: 수신일자, 수신시각, 채널, 내선, 전화번호, 고객명, 접수자, 기사번호,
// 기사명, 접수사, 고객번호, then the hidden f_no, com_no, coms_no, f_grp_no, f_ord_no, f_drv_no.
inline constexpr int kRecentCallColumns = 17;
enum RecentCallColumn : int {
  kRcTelNo = 4,
  kRcComName = 9,
  kRcCustNo = 10,
  kRcCallNo = 11,
  kRcComNo = 12,
  kRcComsNo = 13,
  kRcDrvNo = 16,
};

// Today's top 60 calls of the scope from Q_in_tel_hT, newest first, each row its 17 values trimmed;
// the company-name column holds the company's label (with "--전체--": the label of its entry of
// all companies). nullopt on a database error.
std::optional<QVector<QStringList>> ReadRecentCalls(DbConnection &db, const RecentCallsScope &scope);
// The same from the older table Q_in_tel_h, with the calling driver's user ID and the company label
// from the database.
std::optional<QVector<QStringList>> ReadOlderRecentCalls(DbConnection &db, const RecentCallsScope &scope);

class RecentCallsPanel : public QFrame {
  Q_OBJECT
 public:
  // db: the main window's connection; host: opens the calls again.
  RecentCallsPanel(DbConnection &db, CallHost &host, QWidget *parent = nullptr);

  // The title bar "전화수신내역 (최근 60통화)": dragging it up or down resizes the panel from its top.
  QLabel *FlatPanel46 = nullptr;
  QPushButton *btnQuery = nullptr;            // "조회"
  QCheckBox *CheckBox_CallLstAuto = nullptr;  // "자동조회"
  QCheckBox *CheckBox_CallLstOld = nullptr;   // "구버젼"
  QPushButton *btnMore = nullptr;             // "더 보기"
  QTableView *cxGrid_CallList = nullptr;
  QTableView *cxGrid5 = nullptr;  // the older list
  QStandardItemModel *callModel = nullptr;
  QStandardItemModel *olderModel = nullptr;

  // The automatic refresh by the main window's timer, which reloads the list every few ticks while
  // "자동조회" is ticked and the panel is shown (a load resets the count through the host).
  // setAutoRefresh: the count reset to 0, its period set to 2 and the timer switched on or off.
  std::function<void(bool on)> setAutoRefresh;
  std::function<bool()> mainTimerActive;
  // "더 보기": the received-call log window.
  std::function<void()> openCallLog;
  // The height of the board grid, which bounds the panel's height (its height less 100).
  std::function<int()> boardGridHeight;

  // The toolbar button "전화수신내역": hides the panel when shown, otherwise shows it at the bottom of
  // its parent and loads it.
  void Toggle();
  // Loads the list shown ("조회") and resets the refresh count; skipped while the board stays busy.
  void LoadCalls();
  // A click on a row of a list: the call opens again.
  void OpenRow(const QStandardItemModel *model, int row);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showOlderList(bool older);
  int dragY_ = 0;  // the cursor's screen y while the title bar is dragged
  bool splitCursor_ = false;

  DbConnection &db_;
  CallHost &host_;
};

}  // namespace drav
