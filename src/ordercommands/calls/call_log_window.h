#pragma once
// "전화 수신내역" (Tfrm_DRAV2_TEL): the calls received by the company in view over a date range,
// searched by number or name, exported to a CSV file for the spreadsheet, and reopened in an
// order window by a double click or Enter. One at a time; the main window opens it.
//
// The search runs on a short-lived thread with a connection of its own (a range may reach into
// the archive); the window only takes the finished rows. A search asked for while one runs
// follows it once, with the latest conditions.
#include "core/db/connection.h"
#include "core/ui/window_api.h"
#include "ordercommands/logic/calls/call_log.h"

#include <QAbstractTableModel>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QThread;
class QTimer;

namespace drav {

class CallHost;

// The rows of the log, one column per field of the grid.
class CallLogModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column {
    kSn,
    kInDate,
    kInTime,
    kTelNo,
    kComNo,
    kComsNo,
    kComName,
    kCustNo,
    kCustName,
    kDrvNo,
    kDrvId,
    kDrvName,
    kExtension,
    kUserNo,
    kUserName,
    kCid,
    kChannel,
    kColumnCount
  };
  using QAbstractTableModel::QAbstractTableModel;
  int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kColumnCount; }
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void setRows(QVector<CallLogRow> rows);
  const QVector<CallLogRow> &rows() const { return rows_; }

 private:
  QVector<CallLogRow> rows_;
};

class Tfrm_DRAV2_TEL : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  // owner: the main window; host: reopens the calls (none: a call is not reopened).
  Tfrm_DRAV2_TEL(QWidget *owner, CallHost *host);
  ~Tfrm_DRAV2_TEL() override;

  QLineEdit *edt_Search = nullptr;       // 전화번호/고객번호/고객명/기사번호/기사명/접수자명
  QComboBox *cb_Kind = nullptr;          // "전체"
  QDateEdit *DateTimePicker1 = nullptr;  // from
  QDateEdit *DateTimePicker2 = nullptr;  // to
  QPushButton *btn_DateOpt = nullptr;    // the date presets
  QFrame *pan_DATE_opt = nullptr;
  QList<QPushButton *> btn_Preset;     // 오늘, 어제, 최근일주일, 지난달, 이번달 (Tags 0..4)
  QFrame *pan_Buttons = nullptr;       // orange while searching, green after
  QPushButton *btn_Search = nullptr;   // "검색"
  QPushButton *btn_Excel = nullptr;    // "엑셀"
  QPushButton *btn_Close = nullptr;    // "닫기"
  QCheckBox *CheckBox_Auto = nullptr;  // "10초 자동", the system company only
  QTimer *Timer_Auto = nullptr;
  QLabel *lbl_Total = nullptr;    // "Total / n"
  QProgressBar *Gauge = nullptr;  // the export's progress
  QTableView *cxGrid = nullptr;
  CallLogModel *model = nullptr;

  // "검색": the range checked, then the search started (the rows arrive with searchFinished).
  void Search();
  bool searching() const { return thread_ != nullptr; }
  // A preset button: the range set, the panel hidden (the operator searches).
  void PresetClick(int tag);
  // Double click or Enter on a row: its call opens again in an order window.
  void OpenRow(int row);
  // Right click on a row: its telephone number formatted with dashes, the list searched again and
  // the row selected again.
  void ReformatRow(int row);
  // "엑셀": the CSV file written to the export folder and opened. True when it was written.
  bool ExportCsv();
  // The company the window lists for, as taken at creation.
  const CallLogRequest &scope() const { return scope_; }

 signals:
  void searchFinished(bool ok);

 protected:
  void showEvent(QShowEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void startSearch();
  void finishSearch(std::optional<QVector<CallLogRow>> rows);
  void setSearchColour(bool busy);

  CallHost *host_ = nullptr;
  DbConnection db_{QStringLiteral("Tfrm_DRAV2_TEL")};
  CallLogRequest scope_;
  QThread *thread_ = nullptr;
  bool pending_ = false;
  bool shownOnce_ = false;
  int reselectNo_ = -1;  // the call to select again after the next search
};

}  // namespace drav
