#pragma once
// The customer list's pop-up menu: "선택고객 휴면 고객으로 전환", "선택고객 정상 고객으로 전환" and
// "선택고객 삭제" on the selected range of rows. The rows run on a worker connection behind the
// progress panel, whose "취소" stops after the row being done; the window answers meanwhile and
// its customer tab is disabled. The list is not searched again.
#include "core/db/db_worker.h"
#include "people/logic/customer_bulk.h"

#include <QObject>

#include <atomic>
#include <memory>

class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;

namespace drav {

class ListGrid;
class Tfrm_DRAV2_Customer;

class CustomerBulkActions : public QObject {
  Q_OBJECT
 public:
  // `list`: the window's customer list; `tab`: its customer tab.
  CustomerBulkActions(Tfrm_DRAV2_Customer &window, ListGrid *list, QWidget *tab);
  ~CustomerBulkActions() override;

  QMenu *PopupMenu = nullptr;
  QFrame *pan_Progress = nullptr;
  QLabel *lbl_Progress = nullptr;
  QProgressBar *ProgressBar = nullptr;
  QPushButton *btn_ProgressCancel = nullptr;  // "취소"

  void N19Click();  // to dormant
  void N20Click();  // to normal
  void N22Click();  // delete
  bool busy() const { return running_; }

 signals:
  void finished();

 private:
  void run(BulkCustomerAction action);

  Tfrm_DRAV2_Customer &window_;
  ListGrid *list_;
  QWidget *tab_;
  std::unique_ptr<DbWorker> worker_;
  std::shared_ptr<std::atomic<bool>> stop_;
  bool running_ = false;
};

}  // namespace drav
