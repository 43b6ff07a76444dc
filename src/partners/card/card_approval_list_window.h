#pragma once
// "카드승인관리" (Tfrm_DRAV2_N25): the card history of the user's companies for a period, with the
// payment's order in a detail panel; from a row the order opens, its card total is recomputed, an
// approval is cancelled at its vendor, and an ONOFF receipt goes out again by SMS or e-mail. The
// list and the order are read on worker connections; the vendor, the SMS and the e-mail are asked
// on a worker while the panel waits. Rules without widgets in card_list.h.
#include "core/db/connection.h"
#include "core/db/list_query.h"
#include "core/ui/window_api.h"
#include "partners/card/card_list.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace drav {

class DatePresetFrameApi;
class DbJobs;

class Tfrm_DRAV2_N25 : public QWidget, public WindowApi {
  Q_OBJECT

 public:
  Tfrm_DRAV2_N25(QWidget *owner, const DbConnection &db);
  ~Tfrm_DRAV2_N25() override;
  QWidget *asWidget() override { return this; }

  // The filters.
  void setPeriod(const QDate &from, const QDate &to);
  void setFilters(int kind, int side, int companyItem, const QString &apprNo);
  // "검색": reads the list (on a worker); searchDone follows.
  void search();
  const ListModel &list() const { return *model_; }
  QDate periodStart() const;
  // The detail of a row (a double-click): reads its order; detailShown follows.
  void openDetail(int row);
  bool detailOpen() const;
  // The detail's value of a label ("승인번호", "주문자회사명", ...); the first field of that label.
  QString detailText(const QString &label) const;
  bool canViewOrder() const;
  bool canRecompute() const;
  bool canCancel() const;
  void viewOrder();            // "오더보기"
  void recompute();            // "카드결제액재계산"
  void closeDetail();          // "닫기"
  void openCancellation();     // "승인취소" of the detail
  void confirmCancellation();  // "승인취소" of the cancellation panel ("닫기" once done)
  QString cancelButtonText() const;
  QString cancelMessage() const;
  void openReceipt();  // "영수증 보내기"
  bool receiptOpen() const;
  QString receiptPhone() const;
  void setReceiptAddress(const QString &phone, const QString &email);
  void sendReceiptSms();   // "문자전송"
  void sendReceiptMail();  // "이메일전송"
  bool exportCsv();        // "엑셀"
  bool busy() const;

 signals:
  void searchDone();
  void detailShown();
  void workDone();

 private:
  void buildFilters(QWidget *bar);
  QFrame *buildDetail();
  QFrame *buildCancellation();
  QFrame *buildReceipt();
  void showPanel(QFrame *panel);
  void hidePanel(QFrame *panel);
  void orderRead(bool ok);
  QSqlRecord currentRow() const;
  CardListFilter filter() const;

  const DbConnection &db_;
  ListModel *model_ = nullptr;
  ListReader *reader_ = nullptr;
  ListReader *orderReader_ = nullptr;
  std::unique_ptr<DbJobs> jobs_;
  DatePresetFrameApi *presets_ = nullptr;
  int detailRow_ = -1;
  int orderTable_ = 0;  // the table the detail's order came from
  bool foreignOrder_ = false;
  QString customerMobile_;

  QDateEdit *dtpFrom_ = nullptr;
  QDateEdit *dtpTo_ = nullptr;
  QPushButton *btnPreset_ = nullptr;
  QComboBox *cbKind_ = nullptr;
  QComboBox *cbSide_ = nullptr;
  QComboBox *cbCompany_ = nullptr;
  QLineEdit *edApprNo_ = nullptr;
  QPushButton *btnSearch_ = nullptr;
  QPushButton *btnReceipt_ = nullptr;
  QPushButton *btnExcel_ = nullptr;
  QPushButton *btnClose_ = nullptr;
  QTableView *grid_ = nullptr;

  QFrame *detail_ = nullptr;
  QList<QPair<QString, QLineEdit *>> detailFields_;
  QPushButton *btnViewOrder_ = nullptr;
  QPushButton *btnRecompute_ = nullptr;
  QPushButton *btnCancel_ = nullptr;
  QPushButton *btnDetailClose_ = nullptr;

  QFrame *cancel_ = nullptr;
  QLineEdit *cancelFields_[4] = {};
  QPlainTextEdit *cancelMemo_ = nullptr;
  QLabel *cancelWait_ = nullptr;
  QPushButton *btnCancelGo_ = nullptr;
  QPushButton *btnCancelBack_ = nullptr;

  QFrame *receipt_ = nullptr;
  QLineEdit *edPhone_ = nullptr;
  QLineEdit *edEmail_ = nullptr;
  QLabel *receiptWait_ = nullptr;
  QPushButton *btnSms_ = nullptr;
  QPushButton *btnMail_ = nullptr;
};

}  // namespace drav
