#pragma once
// TfmJusoSearch "주소검색": a modal window that looks an address up in the address tables of the
// second database. A dong text lists dongs; when no dong matches, road-name addresses are listed by
// legal dong, road name with building number, or building name. A pick (double click or Enter)
// fills the result and accepts; Esc cancels.
#include "core/address/addr_search.h"
#include "core/db/connection.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace drav {

class TfmJusoSearch : public QDialog {
  Q_OBJECT

 public:
  explicit TfmJusoSearch(QWidget *owner);

  QLabel *FlatPanel19 = nullptr;
  QLabel *lbl1 = nullptr;
  QPushButton *FlatButton76 = nullptr;
  QTableView *cxGrid1 = nullptr;
  QStandardItemModel *dongView = nullptr;  // cxGrid1DBTableView1
  QStandardItemModel *roadView = nullptr;  // cxGrid1DBTableView2

  // Runs the search before the window is shown.
  void FindAddr(const QString &text);
  // 1 while the dong view is shown, else 2.
  int GetAddrGB() const { return dongShown_ ? 1 : 2; }
  // Takes the row of the view shown and accepts.
  void pick(int row);

  // The result of a pick.
  int AddrGB() const { return GetAddrGB(); }
  QString Dong, Sido, Gugun, AddrCode, RoadAddr, JibunAddr;

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showView(bool dong);

  DbConnection DRAVDB_2{QStringLiteral("DRAVDB_2_Juso")};
  bool dongShown_ = false;
  JusoResult result_;
};

}  // namespace drav
