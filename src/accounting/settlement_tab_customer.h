#pragma once
// " 고객정산 ": the customer settlement page. Its search bar (period, the customer or group text,
// vehicle, payment, close day, the merge and all-groups boxes, "조회"), the group list DBAdvGrid3
// of the last search, and the choice of the columns the Excel detail report prints ("출력설정",
// the check list panSelColumn00 over the page).
#include "accounting/logic/customer_settlement_search.h"
#include "accounting/logic/print_columns.h"
#include "accounting/settlement_page.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QListWidget;

namespace drav {

class ListGrid;
class ListModel;

class SettlementCustomerTab : public SettlementPage {
  Q_OBJECT
 public:
  explicit SettlementCustomerTab(QWidget *parent);

  // Fills the check list from the detail list's columns and the mask (LoadPrintColumns).
  void LoadPrintColumns(const QList<DetailColumn> &columns, const QString &mask);
  // The mask of the check list as it is ticked now (one character per entry).
  QString printMask() const;
  QWidget *printColumnsPanel() const;

  // The group list's filters as the bar shows them now.
  GroupListFilter groupFilter() const;
  // "차종" and "구분" items, for the order details.
  int carKind() const;
  int paymentKind() const;
  // "중간부서통합모드".
  bool mergeMiddleDepartments() const;
  // The hidden "전체보기" (all departments of the chosen group).
  bool showsAllDepartments() const;
  void setShowAllDepartments(bool on);

  // The group list of a search; an empty or failed one leaves the grid disabled.
  void setGroups(const ListRows &rows);
  const ListRows &groups() const;
  // The chosen group row (0 the first), -1 with none.
  int chosenGroup() const;
  void chooseGroup(int row);

  // Widths of the detail list's "거리(km)" and "요청사유", set by each search (0: not shown).
  void setDistanceColumns(bool shown);
  QPair<int, int> distanceColumnWidths() const { return distanceWidths_; }

 signals:
  // "X" of the check list: the mask to keep.
  void printColumnsClosed(const QString &mask);
  // "조회", or Enter in the text.
  void searchAsked();
  // "다시 읽기 (Refresh)" of the group list, or a double click on a group row.
  void refreshAsked();
  // A group row was chosen (by a click, or row 0 after a search with rows).
  void groupChosen(int row);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QLineEdit *edt_CustFind = nullptr;  // "고객명/그룹(코드,명)"
  QComboBox *cb_CarKind = nullptr;    // "차종"
  QComboBox *cb_PayKind = nullptr;    // "구분"
  QComboBox *cb_CloseDay = nullptr;   // "마감일"
  QCheckBox *chk_Merge = nullptr;     // "중간부서통합모드"
  QCheckBox *chk_AllRow = nullptr;    // "전체"
  QCheckBox *chk_AllDept = nullptr;   // "전체보기", hidden
  QPushButton *XiButton2 = nullptr;   // "조회"
  ListModel *groupModel_ = nullptr;
  ListGrid *DBAdvGrid3 = nullptr;
  QPair<int, int> distanceWidths_{0, 0};
  QPushButton *btnPrintSetting = nullptr;  // "출력설정"
  QFrame *panSelColumn00 = nullptr;
  QListWidget *cklbSelColumn00 = nullptr;
};

// The group list's columns: "결제" red for "신용", the discount rate as whole numbers.
QVector<ListColumn> CustomerGroupColumns();

}  // namespace drav
