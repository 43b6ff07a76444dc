#pragma once
// "추가 전화번호": the extra phone numbers of the customer shown in the record panel, by which
// caller identification finds it too. Lists them, adds one ("추가", then "확인(OK)" or Enter in
// the new-number row) and deletes the current one; the customer record itself is never changed.
// A customer without a number (a new one not saved yet) can add none. Reads and writes run on a
// worker connection that follows the window's.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/db/record_editor.h"
#include "orderpanels/logic/customer_card.h"  // kDeletePhoneQuestion, the order window's question too

#include <QFrame>

#include <functional>
#include <memory>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace drav {

class CustomerPhonesPanel : public QFrame {
  Q_OBJECT
 public:
  CustomerPhonesPanel(RecordEditor &customer, const DbConnection &source, QWidget *parent);
  ~CustomerPhonesPanel() override;

  QListWidget *list_Tel = nullptr;          // "전화번호"
  QPushButton *btn_TelAdd = nullptr;        // "추가"
  QPushButton *btn_TelDelete = nullptr;     // "삭제"
  QPushButton *btn_TelClose = nullptr;      // "닫기"
  QWidget *pan_NewTel = nullptr;            // the new-number row
  QLineEdit *Edit_NewTel = nullptr;         // "새 전화번호"
  QPushButton *btn_NewTelOk = nullptr;      // "확인(OK)"
  QPushButton *btn_NewTelCancel = nullptr;  // "취소"

  // Shows the panel at `at` and lists the shown customer's numbers.
  void LoadExtraPhones(const QPoint &at);
  void addClick();
  void okClick();
  void deleteClick();
  bool busy() const { return jobs_.busy(); }

 signals:
  void closed();
  void workDone();

 private:
  void reload();

  RecordEditor &customer_;
  const DbConnection &source_;
  DbJobs jobs_;  // saves and reads of single rows
};

inline const QString kDeletePhoneFailedText = QStringLiteral("다른 사용자에 의해 데이터가 이미 변경되었습니다.");

}  // namespace drav
