#pragma once
// The register's tab "  배차제한기사관리  ": the restrictions of every company in a list (search by
// field, row limit, newest first), the reason of the current row, the release by the registering
// company, and the registration panel "배차제한기사 등록" (FlatPanel218) whose driver is picked with
// the driver search frame. Reads and writes run on the tab's worker, on the window's connection.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/db/list_query.h"
#include "core/session/company_scope.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace drav {

class DriverSearchFrameApi;
class ListGrid;

class DenyTab : public QWidget {
  Q_OBJECT
 public:
  struct Context {
    const DbConnection *db = nullptr;     // the window's connection, which the tab follows
    std::function<CompanyScope()> scope;  // the company selector's scope
  };
  DenyTab(QWidget *parent, Context context);
  ~DenyTab() override;

  QComboBox *cb_DenyField = nullptr;  // "기사번호", "기사명", "소속사", "등록사"
  QLineEdit *FlatEdit4 = nullptr;     // the search text
  QComboBox *cb_DenyLimit = nullptr;  // "100명 제한", "300명 제한", "500명 제한"
  QPushButton *XiButton7 = nullptr;   // "검색"
  QLabel *lbl_DenyCount = nullptr;
  QPushButton *XiButton8 = nullptr;  // "엑셀"
  ListGrid *DBAdvGrid4 = nullptr;
  QPlainTextEdit *mm_DenyReason = nullptr;  // the current row's reason
  QPushButton *FlatButton14 = nullptr;      // "배차제한 등록"
  QPushButton *XiButton9 = nullptr;         // "배차제한 해제"
  // The registration panel.
  QFrame *FlatPanel218 = nullptr;
  QLineEdit *ed_DenyCompany = nullptr;  // "등록사"
  QLineEdit *Edit2 = nullptr;           // "기사번호" (the driver's ID)
  QLineEdit *ed_DenyDrvName = nullptr;
  QLineEdit *ed_DenyDrvCom = nullptr;  // "소속사"
  QLineEdit *ed_DenyDrvNo = nullptr;   // the driver number, hidden
  QLineEdit *ed_DenyReason = nullptr;  // "제한사유"
  QPushButton *XiButton21 = nullptr;   // "저장"
  QPushButton *XiButton22 = nullptr;   // "취소"

  void XiButton7Click();
  void DBAdvGrid4ClickCell(int row);
  // Double click on a row and "배차제한 해제" (the current row).
  void releaseRow(int row);
  void FlatButton14Click();
  void XiButton21Click();
  void XiButton22Click();
  void XiButton8Click();
  // The driver search frame and the registration panel hidden.
  void hidePopups();
  ListModel &listModel() { return *model_; }
  DriverSearchFrameApi *driverSearch() const { return search_; }
  bool busy() const { return jobs_.busy() || reader_->busy(); }

 signals:
  void done();  // a read or a write finished

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void listRead(bool ok);
  void openDriverSearch();

  Context context_;
  DbJobs jobs_;  // saves and reads of single rows
  ListReader *reader_ = nullptr;
  ListModel *model_ = nullptr;
  DriverSearchFrameApi *search_ = nullptr;
  // The company the panel registers for.
  int grpNo_ = 0;
  QString comNo_, comsNo_, comLabel_;
};

}  // namespace drav
