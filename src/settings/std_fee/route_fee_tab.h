#pragma once
// The tabs of one amount per route: "기준/적용요금 관리" (standard and applied fees by customer group
// and vehicle, q_std_fee_1) and "탁송요금 등록" (consignment fees, q_std_fee). The edit row's fields
// are enabled only while a row is inserted or edited; "저장" checks for a stored duplicate first,
// "삭제" takes every row of the last search, the list's context menu "삭제" the focused row, and
// "EXCEL" exports the list. The standard tab picks its group code from the company's groups.
#include "settings/logic/std_fee_rows.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace drav {

class DbConnection;
class DbWorker;
class FeeAreaPicker;
class ListModel;
class ListReader;

class RouteFeeTab : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Standard, Consignment };
  // `db` holds the tab's table; `groupsDb` the customer groups; writes run on `writer`.
  RouteFeeTab(QWidget *parent, Kind kind, const FeeCompany &company, const DbConnection &db,
              const DbConnection &groupsDb, DbWorker &writer, FeeAreaPicker *picker);

  void search();
  void add();
  void save();
  void deleteAll();
  void deleteFocusedRow();
  void clickRow(int row);
  void exportList();
  void openGroups();
  void searchGroups();
  void pickGroup(int row);
  // The start of the tab: a fresh edit row in insert state, the list empty.
  void reset();
  bool busy() const;
  int rowCount() const;

 signals:
  void guardRequested();
  void searched();
  void groupsSearched();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void setEditing(bool on);
  void listRead(bool ok);
  StdFeeRow editRow() const;
  StdFeeFilter filter() const;
  void afterSave(const FeeSaveOutcome &o);

  Kind kind_;
  FeeCompany company_;
  const DbConnection &db_;
  const DbConnection &groupsDb_;
  DbWorker &writer_;
  FeeAreaPicker *picker_;
  ListReader *reader_ = nullptr;
  ListReader *groupReader_ = nullptr;
  ListModel *model_ = nullptr;
  ListModel *groups_ = nullptr;
  QWidget *editPanel_ = nullptr;
  QLineEdit *from_ = nullptr, *to_ = nullptr, *amount_ = nullptr, *group_ = nullptr;
  QComboBox *car_ = nullptr;
  QPushButton *save_ = nullptr, *search_ = nullptr, *excel_ = nullptr, *add_ = nullptr, *delete_ = nullptr;
  QLabel *count_ = nullptr;
  QTableView *list_ = nullptr;
  QFrame *groupPanel_ = nullptr;
  QLineEdit *groupText_ = nullptr;
  QTableView *groupList_ = nullptr;
  bool editing_ = false;
  bool inserting_ = false;
  bool chosen_ = false;
  StdFeeRow original_;
  FeeArea fromArea_, toArea_;
  StdFeeFilter lastFilter_;
};

}  // namespace drav
