#pragma once
// "사용자 접속 기록": the login history of the staff, opened with "접속현황" from the staff tab. The
// scope refers to the staff list's current row or names a work group; the dates come from two
// pickers with the date presets beside them. The list is read on a worker connection.
#include "core/db/connection.h"
#include "core/db/list_query.h"
#include "people/logic/login_history.h"

#include <QFrame>

#include <functional>

class QComboBox;
class QDateEdit;
class QPushButton;

namespace drav {

class DatePresetFrameApi;
class ListGrid;

class LoginHistoryPanel : public QFrame {
  Q_OBJECT
 public:
  // `currentRow` gives the staff list's current row as a request's scope fields.
  LoginHistoryPanel(QWidget *parent, const DbConnection &db, std::function<LoginHistoryRequest()> currentRow);

  QComboBox *cb_LogScope = nullptr;
  QDateEdit *dtp_LogFrom = nullptr, *dtp_LogTo = nullptr;
  QPushButton *FlatButton9 = nullptr;  // the date presets
  QPushButton *XiButton16 = nullptr;   // "조회"
  QPushButton *btn_LogClose = nullptr;
  ListGrid *DBAdvGrid_UserLog = nullptr;

  // "접속현황": today in both pickers, the scope "현재사용자", shown over `host`, then "조회".
  void XiButton14Click(QWidget *host);
  void XiButton16Click();
  void FlatButton9Click();
  // The date presets hidden (a staff search, row click or editing button).
  void hideDatePresets();
  ListModel &logins() { return *model_; }
  bool busy() const { return reader_->busy(); }

 signals:
  void done();

 private:
  const DbConnection &db_;
  std::function<LoginHistoryRequest()> currentRow_;
  ListReader *reader_ = nullptr;
  ListModel *model_ = nullptr;
  DatePresetFrameApi *presets_ = nullptr;
};

}  // namespace drav
