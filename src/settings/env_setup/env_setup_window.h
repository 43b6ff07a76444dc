#pragma once
// "환경설정" (Tfrm_DRAV2_EnvSetup): the member-company administration, maximised in the main
// window's work area. On the left the edit panel of the selected company and the two command bars
// (made from the command table, settings/logic/member_companies.h), on the right the list with its
// filters and count bar; "기타 추가 정보" lies over it. Every read and write runs on the window's
// worker (the list on its ListReader); the window reads its widgets, calls the logic and shows the
// outcome through the prompt service.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/db/list_query.h"
#include "core/db/record_editor.h"
#include "core/ui/window_api.h"
#include "settings/logic/member_companies.h"

#include <QHash>
#include <QWidget>

#include <functional>

class QPushButton;

namespace drav {

class MemberEditPanel;
class MemberExtraPanel;
class MemberListPanel;

class Tfrm_DRAV2_EnvSetup : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  Tfrm_DRAV2_EnvSetup(QWidget *owner, const MemberCompanySettings &settings,
                      CompanyCodeDraw draw = DefaultCompanyCodeDraw());
  ~Tfrm_DRAV2_EnvSetup() override;
  QWidget *asWidget() override { return this; }

  bool busy() const;
  const EnvSetupUser &user() const { return user_; }
  const RecordEditor &record() const { return record_; }
  // The list's rows as last read.
  const ListRows &rows() const;

  // The list query with the filters as they stand; the company current before stays current.
  void Search();
  // The commands of the table, by button name (also reached by the tests).
  void runCommand(const QString &name);
  bool commandEnabled(const QString &name) const;

 signals:
  // A read or a write of the window came back.
  void workDone();

 private:
  void buildCommands(QWidget *editBar, QWidget *moneyBar);
  void selectRow(int row);
  void applyState();
  void newClick();
  void editClick();
  void cancelClick();
  void saveClick();
  void deleteClick();
  void extraClick();
  void initSetClick();
  void exportClick();
  void reloadCompanyList();

  MemberCompanySettings settings_;
  CompanyCodeDraw draw_;
  EnvSetupUser user_;
  EnvSetupView view_;
  DbConnection db_;
  DbJobs jobs_;
  ListReader *reader_ = nullptr;
  RecordEditor record_;
  MemberSelection selection_;
  QString keepKey_;  // the company to make current again after a search
  QWidget *pan_Left = nullptr;
  MemberEditPanel *editPanel_ = nullptr;
  MemberListPanel *listPanel_ = nullptr;
  MemberExtraPanel *extraPanel_ = nullptr;
  QPushButton *btn_HideLeft = nullptr;
  QHash<QString, QPushButton *> commands_;
  QHash<QString, std::function<void()>> handlers_;
};

}  // namespace drav
