#pragma once
// "기사 이력 보기": the history memos of the driver chosen in the list, over the driver tab. Anybody
// adds a memo; the representative's role edits the typed memos and deletes any memo; the system's
// memos are red and read-only. Reads and writes run on the panel's worker.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/db/list_query.h"
#include "people/logic/driver_memos.h"

#include <QFrame>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace drav {

class ListGrid;

class DriverHistoryPanel : public QFrame {
  Q_OBJECT
 public:
  DriverHistoryPanel(QWidget *parent, const DbConnection &db);
  ~DriverHistoryPanel() override;

  QLabel *lbl_MemoDriver = nullptr;  // the driver's number and name
  ListGrid *DBAdvGrid7 = nullptr;
  QPushButton *XiButton_EDIT = nullptr, *XiButton_Ins = nullptr, *XiButton_Del = nullptr;
  QPushButton *FlatSpeedButton2 = nullptr;  // close
  // The editor "기사 이력 메모 수정/등록".
  QFrame *pan_MemoEdit = nullptr;
  QLineEdit *ed_MemoDate = nullptr, *ed_MemoTime = nullptr;  // "입력일자", "입력시간"
  QPlainTextEdit *mm_Memo = nullptr;                         // "이력메모"
  QPushButton *XiButton_SAVE = nullptr, *XiButton_cancel = nullptr;

  // Shows the panel for a driver of the list and reads his memos.
  void showFor(const MemoDriver &driver, const QString &driverName);
  void LoadDriverMemos();
  void XiButton_EDITClick();
  void XiButton_InsClick();
  void XiButton_DelClick();
  void XiButton_SAVEClick();
  void XiButton_cancelClick();
  ListModel &memos() { return *model_; }
  bool busy() const { return jobs_.busy() || reader_->busy(); }

 signals:
  void closed();
  void done();  // a read or a write finished

 private:
  void memosRead(bool ok);
  void openEditor(bool adding);

  const DbConnection &db_;
  DbJobs jobs_;  // saves and reads of single rows
  ListReader *reader_ = nullptr;
  ListModel *model_ = nullptr;
  MemoDriver driver_;
  int editingNo_ = 0;  // the memo in the editor; 0 for a new one
  bool adding_ = false;
};

}  // namespace drav
