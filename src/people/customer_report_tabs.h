#pragma once
// The customer window's report tabs " 할인고객 ", " 신규고객 " and " DC 누락오더 ": read-only lists
// of the company and branch chosen in the window's selector over a period. Each search refuses the
// all-companies entry, closes the window's pop-up panels, reads on the tab's worker connection
// behind the busy panel, and gives "검색" back 2000 ms after it ended. Only the missed-discount
// list's pop-up menu writes: the selected customers' orders take their current rate.
#include "core/db/db_worker.h"
#include "core/db/list_query.h"
#include "people/logic/customer_reports.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;

namespace drav {

class DatePresetFrameApi;
class ListGrid;
struct TCom_Info;

// What the tabs take from their window.
class CustomerReportHost {
 public:
  virtual ~CustomerReportHost() = default;
  // The connection the tabs read on (their readers' workers point where it points).
  virtual const DbConnection &reportConnection() const = 0;
  // The company of the window's selector; nullptr when none is chosen.
  virtual const TCom_Info *selectedCompany() const = 0;
  // The window's pop-up panels close before a search.
  virtual void hideReportPopups() = 0;
  // The window's one date-preset frame.
  virtual DatePresetFrameApi *reportDatePresets() = 0;
};

// The period, the busy panel, the search button and its timer of one tab.
class CustomerReportTab : public QWidget {
  Q_OBJECT
 public:
  CustomerReportTab(CustomerReportHost &host, const QString &name, QWidget *parent);

  QDateEdit *date_From = nullptr;
  QDateEdit *date_To = nullptr;
  QPushButton *btn_DatePreset = nullptr;
  QPushButton *btn_Search = nullptr;  // "검색"
  QLabel *pan_Busy = nullptr;         // "데이터를 읽어오는 중입니다..."
  QTimer *searchTimer = nullptr;      // 2000 ms, one shot: "검색" comes back

 signals:
  // A read ended and was shown; tests wait for it.
  void workDone();

 protected:
  // The period row (pickers and preset button) added to `bar`.
  void addPeriod(class QHBoxLayout *bar);
  // The scope of a search, or no value (after the refusal) for the all-companies entry or none.
  std::optional<ReportScope> startScope(const QString &name);
  void beginSearch();
  void endSearch();
  void setBusy(bool on);
  CustomerReportHost &host_;
};

class CustomerDiscountTab : public CustomerReportTab {
  Q_OBJECT
 public:
  CustomerDiscountTab(CustomerReportHost &host, QWidget *parent);

  QComboBox *cmb_Payment = nullptr;   // "전체", "현금오더", "신용오더"
  QComboBox *cmb_Mode = nullptr;      // "일반", "그룹"
  QComboBox *cmb_Sort = nullptr;      // "회사명 순" ...
  QLineEdit *Edit_Name = nullptr;     // "고객검색"
  QPushButton *btn_Totals = nullptr;  // "전체금액 보기"
  QPushButton *btn_Excel = nullptr;   // "엑셀"
  ListGrid *grid = nullptr;
  // The boxes: "등록고객 :", "사용건수", "총사용액", "D/C 금액", "D/C총금액", "할인총액", "총할인금액",
  // "쿠폰건수", "쿠폰잔액".
  QVector<QLineEdit *> boxes;
  ListModel &model() { return *model_; }

  void SearchDiscountCustomers();
  void ShowDiscountTotals();
  void ShowDiscountRow(int row);
  // The company changed: the list closes.
  void closeList();

 private:
  void showTotals(const DiscountTotals &t);
  ListReader *reader_ = nullptr;
  ListModel *model_ = nullptr;
  DiscountTotals totals_;
};

class CustomerNewTab : public CustomerReportTab {
  Q_OBJECT
 public:
  CustomerNewTab(CustomerReportHost &host, QWidget *parent);

  QComboBox *cmb_Kind = nullptr;     // "전체", "전화", "인터넷"
  QComboBox *cmb_Payment = nullptr;  // "전체", "현금", "신용"
  QComboBox *cmb_Sort = nullptr;
  QLineEdit *Edit_Name = nullptr;    // "고객검색"
  QPushButton *btn_Excel = nullptr;  // "엑셀"
  ListGrid *grid = nullptr;
  // "신용고객", "현금고객", "합 계": count and amount each.
  QLineEdit *Edit_CreditCount = nullptr, *Edit_CreditAmount = nullptr;
  QLineEdit *Edit_CashCount = nullptr, *Edit_CashAmount = nullptr;
  QLineEdit *Edit_SumCount = nullptr, *Edit_SumAmount = nullptr;
  ListModel &model() { return *model_; }

  void SearchNewCustomers();

 private:
  ListReader *reader_ = nullptr;
  ListModel *model_ = nullptr;
};

class CustomerMissedDcTab : public CustomerReportTab {
  Q_OBJECT
 public:
  CustomerMissedDcTab(CustomerReportHost &host, QWidget *parent);

  ListGrid *grid_Customers = nullptr;
  ListGrid *grid_Orders = nullptr;
  ListModel &customers() { return *customers_; }
  ListModel &orders() { return *orders_; }

  void SearchMissedDiscounts();
  void ShowMissedDiscountOrders(int row);

  // The customer list's pop-up menu "선택고객 할인율 재적용(현재상태)": the selected customers'
  // orders of the listed period take their current rate, behind the progress panel; the list is
  // read again after.
  QMenu *PopupMenu_Dc = nullptr;
  QFrame *pan_DcProgress = nullptr;  // "현재 할인율로 전환중..."
  QProgressBar *ProgressBar_Dc = nullptr;
  void ReapplyCurrentRates();
  bool busy() const { return reapplying_ || reader_->busy() || ordersReader_->busy(); }

 private:
  ListReader *reader_ = nullptr;
  ListReader *ordersReader_ = nullptr;
  ListModel *customers_ = nullptr;
  ListModel *orders_ = nullptr;
  ReportScope lastScope_;
  std::unique_ptr<DbWorker> worker_;
  bool reapplying_ = false;
};

}  // namespace drav
