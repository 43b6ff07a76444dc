#pragma once
// "기사 그룹 설정" (pan_DRV_Grp): the five driver groups of the shown driver as lookups of category
// 39, each with a pick button that opens the picker "기사그룹 검색" and, from the second on, a clear
// button. A pick or a clear changes the record only while it is new or edited (it is saved with
// it); the record panel's group summary follows every change and the panel's close.
#include "core/db/connection.h"
#include "core/db/list_query.h"
#include "core/db/record_editor.h"

#include <QFrame>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace drav {

class ListGrid;

class DriverGroupPanel : public QFrame {
  Q_OBJECT
 public:
  DriverGroupPanel(QWidget *parent, RecordEditor &record, const DbConnection &db);

  QComboBox *cb_Groups[5] = {};              // "그룹1".."그룹5"
  QPushButton *FlatButton24[5] = {};         // pick, tags 0..4
  QPushButton *FlatButton27[5] = {};         // clear, tags 1..4 (none for group 1)
  QPushButton *FlatSpeedButton11 = nullptr;  // close
  // The picker.
  QFrame *pan_GrpPicker = nullptr;
  QLineEdit *FlatEdit26 = nullptr;
  ListGrid *DBAdvGrid12 = nullptr;
  QPushButton *FlatSpeedButton10 = nullptr;  // the picker's close

  // "입력": shown over `host` with the record's groups.
  void showOver(QWidget *host);
  void FlatButton24Click(int tag);
  void FlatButton27Click(int tag);
  void FlatEdit26Search();
  void DBAdvGrid12DblClickCell(int row);
  void hidePopups();
  ListModel &picks() { return *model_; }
  bool busy() const { return reader_->busy(); }

 signals:
  void groupsChanged();  // a pick, a clear or the close: the summary is to be refreshed
  void done();           // a picker search finished

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showGroups();

  RecordEditor &record_;
  const DbConnection &db_;
  ListReader *reader_ = nullptr;
  ListModel *model_ = nullptr;
  int tag_ = 0;
  bool searched_ = false;
};

}  // namespace drav
