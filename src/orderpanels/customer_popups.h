#pragma once
// Two small pop-ups that other panels host: the customer search Tframe_SelectCustomer (the pick
// is reported through OnPicked) and the customer-group list TFframe_GetUserGroup, which hands the
// picked group (or "no group") to its host for the host's customer row. Group passwords stay in
// the database: the list only learns whether a group has one.
#include "core/db/connection.h"
#include "core/db/dialect.h"
#include "orderentry/logic/order_record.h"
#include "orderpanels/logic/customer_search.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace drav {

// ---- customer groups

// The four group columns of a customer row.
struct GroupPick {
  QString groupCode;   // f_group_code
  int groupCd = 0;     // f_group_cd
  int groupLevel = 0;  // f_group_level
  int groupsCd = 0;    // f_groups_cd
};
// "그룹 삭제": the customer leaves its group.
inline GroupPick NoGroup() { return {}; }
void ApplyGroupPick(OrderRecord &customer, const GroupPick &pick);

// The group list of a company and branch: text (trimmed) filters descriptions and manager names
// beginning with it; with no text a group number above 0 lists that group alone.
SqlStatement GroupSearchSql(const QString &comNo, const QString &comsNo, const QString &text, int groupCd,
                            const Dialect &dialect);
// The masked text of the "비밀번호" column.
inline const QString kPasswordMask = QStringLiteral("****");
struct GroupSearchResult {
  bool ok = false;
  QVector<OrderRecord> rows;
};
GroupSearchResult SearchGroups(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &text,
                               int groupCd);

class TFframe_GetUserGroup : public QWidget {
  Q_OBJECT

 public:
  explicit TFframe_GetUserGroup(QWidget *parent);

  DbConnection DRAVDB{QStringLiteral("DRAVDB")};
  QString FComNo, FComsNo;
  int FTargetKind = 0;  // 0 the order window's customer card, 1 the customer register
  int FGroupCd = 0;

  QWidget *pan_GRP_src = nullptr;  // the pop-up itself
  QLineEdit *Edit5 = nullptr;
  QPushButton *FlatSpeedButton2 = nullptr;  // 닫기
  QPushButton *FlatButton30 = nullptr;      // 그룹 삭제
  QTableWidget *DBAdvGrid7 = nullptr;
  QVector<OrderRecord> groups;

  // Shown over its host; with no group number the list is closed and the box focused, else the
  // box is cleared and the groups are listed.
  void OpenPopup();
  void SearchGroups();
  void PickRow(int row);
  void FlatButton30Click();
  void ClosePopup();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 signals:
  // For target kinds 0 and 1: the host writes the pick into its customer row.
  void groupPicked(const GroupPick &pick);
};

// ---- customer search

// The customer search of the pop-up: name (a prefix of the name or of its search keys, so the
// text is found within the first ten characters; a trailing "*" searches the whole name), a
// number (the phones by the customer panel's rule), and user or department.
SqlStatement SelectCustomerSql(const QString &comNo, const QString &comsNo, const QString &name, const QString &user,
                               const Dialect &dialect);
struct SelectCustomerResult {
  bool ok = false;
  QVector<OrderRecord> rows;
};
SelectCustomerResult FindCustomers(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &name,
                                   const QString &user);

class Tframe_SelectCustomer : public QWidget {
  Q_OBJECT

 public:
  explicit Tframe_SelectCustomer(QWidget *parent);

  QString FGrpNo, FComNo, FComsNo;
  // 0 a customer was picked (the pop-up stays; the host hides it), 9 closed with Esc.
  std::function<void(int)> OnPicked;

  QWidget *FlatPanel1 = nullptr;  // the pop-up itself
  QLineEdit *Edit4 = nullptr;     // 고객(사명,번호)
  QLineEdit *Edit3 = nullptr;     // 부서/사용자
  QPushButton *FlatButton_CustSearch = nullptr;
  QPushButton *FlatSpeedButton7 = nullptr;
  QTableWidget *cxGrid4 = nullptr;
  QVector<OrderRecord> rows;

  void Search();
  // The picked customer (the list's current row); empty when none.
  OrderRecord current() const;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace drav
