#pragma once
// The control board's filters, on the left above its driver grid: the company and scope, the
// vehicle kind, the driver groups (a floating panel under "기사그룹"), the start and destination
// areas, "자동 조회" and "기사추적", the search with "조회", and the sort (a floating panel under
// "정렬"). The board reads the request's filter and the sort from it and hears when they change;
// the area boxes read the board's database.
#include "drivercontrol/logic/control_board.h"

#include <QList>
#include <QObject>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace drav {

class DbConnection;

class ControlFilters : public QObject {
  Q_OBJECT
 public:
  // Builds the filter frames into `lay` of the board's left side `left`; the floating panels float
  // over `board`.
  ControlFilters(QWidget *board, QWidget *left, QVBoxLayout *lay, DbConnection &db);

  // The filters as the list request takes them; "--전체--" chosen among the companies.
  ControlListFilter filter() const;
  bool allCompaniesSelected() const;
  ControlSort sort() const;
  bool ascending() const;  // "내림차순" ticked
  bool autoRefresh() const;
  void stopAutoRefresh();
  bool following() const;  // "기사추적"
  QString searchText() const;
  void setRefreshEnabled(bool on);
  // "정렬": the sort panel shown under its button, or hidden.
  void toggleSortPanel();
  void hideGroups();
  // The first opening: the area boxes filled from the lists read for it, every vehicle kind.
  void fillAreas(const ControlOpeningLists &lists);

 signals:
  // A vehicle kind, the scope or the company was chosen.
  void changed();
  void autoToggled(bool on);
  void refreshClicked();  // "조회"
  void searchEntered();   // Enter in the search

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  using AreaBoxes = std::array<QComboBox *, 3>;  // province, district, neighbourhood
  void buildGroupsPanel();
  void buildSortPanel();
  void showGroupButton(int i, bool on);
  void toggleAllGroups();
  void fillAreas(AreaBoxes &boxes, const ControlOpeningLists &lists);
  void provinceChosen(AreaBoxes &boxes);
  void districtChosen(AreaBoxes &boxes);
  QString areaField(const QCheckBox *ticked, const AreaBoxes &boxes) const;

  QWidget *board_;
  QWidget *left_;
  DbConnection &db_;
  QComboBox *cb_Company = nullptr;  // the main window's companies
  QComboBox *cb_Scope = nullptr;    // "그룹기사", "자사기사", "자사오더"
  QRadioButton *rb_CarAll = nullptr, *rb_Car = nullptr, *rb_Moto = nullptr, *rb_CarEtc = nullptr;
  QPushButton *btn_Groups = nullptr;  // "기사그룹": shows and hides the group panel
  QFrame *pan_Groups = nullptr;
  std::array<QPushButton *, kControlGroupCount> btn_Group{};  // "일반", "A 그룹" … "J 그룹"
  QPushButton *btn_GroupAll = nullptr;                        // "전체 Off" / "전체 On"
  QList<bool> groupOn_;
  QCheckBox *chk_Start = nullptr;  // "출발지설정"
  QCheckBox *chk_Dest = nullptr;   // "도착지설정"
  AreaBoxes cb_Start{};
  AreaBoxes cb_Dest{};
  QCheckBox *chk_Auto = nullptr;       // "자동 조회"
  QCheckBox *chk_Follow = nullptr;     // "기사추적"
  QLineEdit *Edit1 = nullptr;          // the search
  QPushButton *FlatButton2 = nullptr;  // "조회"
  QPushButton *btn_Sort = nullptr;     // hint "정렬방식 선택"
  QFrame *pan_Sort = nullptr;
  std::array<QRadioButton *, 7> rb_Sort{};  // "--기본", "기사명", "RUN", "금액", "현재위치", "충전금", "차종"
  QCheckBox *chk_Ascending = nullptr;  // "내림차순" (ticked: ascending)
};

}  // namespace drav
