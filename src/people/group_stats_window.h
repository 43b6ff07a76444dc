#pragma once
// "통계" (Tfrm_DRAV2_Static): the customer groups' usage of one month for one company, as a tree
// (a row per group with its sub-groups) or as a list (a row per sub-group), and the list's export.
// The window keeps the company chosen in the main window when it was created. The figures are
// read on a worker connection pointed where the window's connection points; a failed read leaves
// both views empty without a message.
#include "core/db/list_query.h"
#include "core/ui/window_api.h"
#include "people/logic/group_stats.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTabWidget;
class QTreeView;

namespace drav {

class DbConnection;

class Tfrm_DRAV2_Static : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  // comKey: the company's 7-character key; its first four characters are the company number.
  Tfrm_DRAV2_Static(QWidget *owner, const DbConnection &db, const QString &comKey);

  QTabWidget *PageControl1 = nullptr;
  QComboBox *FlatComboBox4 = nullptr;       // "기간"
  QPushButton *XiButton4 = nullptr;         // "조회"
  QPushButton *XiButton3 = nullptr;         // "엑셀"
  QPushButton *FlatButton2 = nullptr;       // "리스트 보기" / "트리구조 보기"
  QPushButton *FlatSpeedButton1 = nullptr;  // expand all
  QPushButton *FlatSpeedButton3 = nullptr;  // collapse all
  QTreeView *cxGrid5 = nullptr;
  QTableView *cxGrid6 = nullptr;
  QLabel *pan_Wait = nullptr;

  QString comKey() const { return comKey_; }
  QStandardItemModel *treeModel() const { return tree_; }
  QStandardItemModel *listModel() const { return list_; }
  bool busy() const { return reader_->busy(); }

  void XiButton4Click();
  void XiButton3Click();
  void FlatButton2Click();

 signals:
  void searched();

 private:
  void showStats(const GroupStats &stats);

  const DbConnection &db_;
  QString comKey_;
  ListReader *reader_ = nullptr;
  QStandardItemModel *tree_ = nullptr;
  QStandardItemModel *list_ = nullptr;
  QDate month_;
};

// Registers the window in place of its stand-in: one at a time in the main window's work area.
void RegisterStatisticsWindow();

}  // namespace drav
