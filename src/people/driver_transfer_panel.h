#pragma once
// "기사 소속사 변경": the system company moves the chosen driver, or every driver of the company last
// listed, to a company picked under a work group. Each driver moves in one transaction on the
// panel's worker; a whole company's drivers are read once and moved one after the other with the
// counter shown. The company being listed cannot be the target.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/db/list_query.h"
#include "people/logic/driver_transfer.h"

#include <QFrame>
#include <QVector>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace drav {

class ListGrid;

class DriverTransferPanel : public QFrame {
  Q_OBJECT
 public:
  struct Driver {
    int drvNo = 0;
    QString name;
  };
  DriverTransferPanel(QWidget *parent, const DbConnection &db);
  ~DriverTransferPanel() override;

  ListGrid *DBAdvGrid8 = nullptr;         // "Work Group"
  ListGrid *DBAdvGrid9 = nullptr;         // "새 소속사 선택"
  QComboBox *cb_TransferState = nullptr;  // "근무상태": "전체", "정상근무", "사고(휴직)", "퇴사"
  QLabel *lbl_TransferCount = nullptr;
  QPushButton *XiButton17 = nullptr;        // "확인"
  QPushButton *XiButton15 = nullptr;        // "전체기사변경"
  QPushButton *XiButton13 = nullptr;        // "취소"
  QPushButton *FlatSpeedButton4 = nullptr;  // close

  // Shows the panel over `host` for the chosen driver; the whole-company part only when a
  // company is chosen in the selector and `sourceKey` (the company last listed) is known.
  void showFor(QWidget *host, const Driver &driver, const QString &sourceKey, bool wholeCompany);
  void LoadWorkGroups();
  void DBAdvGrid8ClickCell(int row);
  void XiButton17Click();
  void XiButton15Click();
  void XiButton13Click();  // "취소" and the close button
  ListModel &groups() { return *groupModel_; }
  ListModel &companies() { return *companyModel_; }
  bool busy() const { return jobs_.busy() || groupReader_->busy() || companyReader_->busy(); }

 signals:
  // The panel closed; `moved`: drivers were moved and the list is to be searched again.
  void finished(bool moved);
  void done();  // a read or a move finished

 private:
  TransferTarget chosenTarget() const;
  void updateButtons();
  void moveNext(std::shared_ptr<QVector<int>> drivers, int next, TransferTarget target);

  const DbConnection &db_;
  DbJobs jobs_;  // saves and reads of single rows
  ListReader *groupReader_ = nullptr;
  ListReader *companyReader_ = nullptr;
  ListModel *groupModel_ = nullptr;
  ListModel *companyModel_ = nullptr;
  Driver driver_;
  QString sourceKey_;
  bool wholeCompany_ = false;
  bool moving_ = false;
  int moved_ = 0;
};

}  // namespace drav
