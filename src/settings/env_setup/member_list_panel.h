#pragma once
// The member-company list of the administration window: its filter bar (search box, state,
// work-group or union filter, "검색", "엑셀", "기사목록 보이기"), the grid, the count bar with the
// balance line, and the footer sum of "충전금". It builds the list's request from its widgets and
// shows the rows the window's reader hands it.
#include "core/db/list_query.h"
#include "settings/logic/member_companies.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace drav {

class ListGrid;

class MemberListPanel : public QWidget {
  Q_OBJECT
 public:
  MemberListPanel(const EnvSetupUser &user, const EnvSetupView &view, const MemberCompanySettings &settings,
                  QWidget *parent);

  MemberListRequest request() const;
  void setWorkGroupFilter(const QStringList &items);
  // The rows of a read: the count, the balance line and the footer.
  void showRows(const ListRows &rows);
  ListGrid *grid() const { return grid_; }
  ListModel *model() const { return model_; }
  // The row shown selected (-1 none) and its view.
  int selectedRow() const { return selected_; }
  void selectRow(int row);
  // The filter's group (-1 "--전체--" or no filter).
  int filterGroup() const;
  void setSearching(bool searching);
  // Offers "기사목록 보이기" once the list on the left is hidden.
  void offerShowLeft();

 signals:
  void searchRequested();
  void rowSelected(int row);
  void rightClicked(int row);
  void exportRequested();
  void showLeftRequested();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  EnvSetupUser user_;
  MemberCompanySettings settings_;
  ListModel *model_ = nullptr;
  ListGrid *grid_ = nullptr;
  int selected_ = -1;
  QLineEdit *Edit_Search = nullptr;
  QComboBox *cb_State = nullptr;
  QComboBox *cb_WorkGroup = nullptr;
  QComboBox *cb_Union = nullptr;
  QPushButton *btn_Search = nullptr;
  QPushButton *btn_Excel = nullptr;
  QPushButton *btn_ShowLeft = nullptr;
  QLabel *lb_Count = nullptr;
  QLabel *lb_Balance = nullptr;
  QLabel *lb_Sum = nullptr;
};

}  // namespace drav
