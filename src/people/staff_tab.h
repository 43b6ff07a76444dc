#pragma once
// The register's staff tab "  접수자등록관리  ": the users of the companies who are not drivers,
// searched and listed with their counts, one shown in the editor with his eight right flags, and
// "신규", "수정", "삭제", "저장", "취소", "재입사처리". The list, the counts and the user are read,
// and the writes run, on the tab's worker; the tab follows the window's connection and company
// selector.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/db/list_query.h"
#include "core/db/record_editor.h"
#include "core/session/company_scope.h"
#include "people/logic/driver_record.h"
#include "people/logic/staff_register.h"

#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace drav {

class ListGrid;
class RecordBinding;

class StaffTab : public QWidget {
  Q_OBJECT
 public:
  struct Context {
    const DbConnection *db = nullptr;     // the window's connection, which the tab follows
    std::function<CompanyScope()> scope;  // the company selector's scope
    std::function<bool()> driverEditing;  // a driver record is being edited or added
    QString defaultPassword;              // a new user's password (a setting)
  };
  StaffTab(QWidget *parent, Context context);
  ~StaffTab() override;

  void XiButton10Click();  // "검색"
  void DBAdvGrid2ClickCell(int row);
  void btn_APP2Click();
  void btn_Edit2Click();
  void btn_SV2Click();
  void btn_CA2Click();
  void btn_DEL2Click();
  void btn_REC2Click();

  RecordEditor &record() { return record_; }
  ListModel &listModel() { return *model_; }
  bool busy() const;
  // The row the list's focus is on (-1 without one).
  int focusedRow() const;
  // "접속현황", the login history, is offered to the system company and the configured companies.
  void setLoginStatusShown(bool shown);

 signals:
  // A read or a write finished; tests wait for it.
  void done();
  // "접속현황" clicked.
  void loginStatusClicked();
  // A search, a row click or an editing button, after the tab handled it.
  void userActed();

 private:
  // The search bar.
  QLineEdit *FlatEdit8 = nullptr;     // "사원번호/성명"
  QComboBox *cb_State = nullptr;      // "근무상태"
  QComboBox *cb_Role = nullptr;       // "업무타입"
  QPushButton *XiButton10 = nullptr;  // "검색"
  QLabel *lbl_Count = nullptr;
  QPushButton *XiButton14 = nullptr;  // "접속현황": the login history (shown by the window's switches)
  ListGrid *DBAdvGrid2 = nullptr;
  QLabel *lbl_All = nullptr, *lbl_New = nullptr, *lbl_Out = nullptr;  // "n 명"
  // The editor.
  QWidget *pan_Editor = nullptr;
  QLineEdit *ed_user_no = nullptr, *ed_user_ID = nullptr, *ed_user_PW = nullptr, *ed_user_nm = nullptr,
            *ed_ssno = nullptr, *ed_hp = nullptr, *ed_tel = nullptr, *ed_mail = nullptr, *ed_address = nullptr,
            *ed_in_date = nullptr, *ed_out_date = nullptr, *ed_etc = nullptr, *ed_bank = nullptr, *ed_bank_no = nullptr,
            *ed_bank_name = nullptr, *ed_com_nm = nullptr;
  QDateEdit *dtp_in_date = nullptr, *dtp_out_date = nullptr;
  QComboBox *cb_duty = nullptr, *cb_stat_cd = nullptr, *cb_now_cd = nullptr, *cb_marige_YN = nullptr;
  QComboBox *cb_rights[8] =
      {};  // " 권한설정 ": 접수, 통계/환경, 정산, 직원등록, 직권배차, 충전금조정, 기본요금, 엑셀출력
  QPushButton *btn_APP2 = nullptr, *btn_Edit2 = nullptr, *btn_DEL2 = nullptr, *btn_SV2 = nullptr, *btn_CA2 = nullptr,
              *btn_REC2 = nullptr;

  void buildSearchBar(QLayout *into);
  void buildEditor(QLayout *into);
  void listRead(bool ok);
  void loadDetail(int row);
  void showDetail();
  void setEditing(bool editing);
  void setBrowseButtons();
  void paintRights();
  void applyRights(const RightFlags &flags);
  RightFlags shownRights() const;
  void roleChanged();
  StaffSearchRequest request() const;

  Context context_;
  DbJobs jobs_;  // saves and reads of single rows
  ListReader *listReader_ = nullptr;
  ListReader *countReader_ = nullptr;
  ListModel *model_ = nullptr;
  RecordEditor record_;
  RecordBinding *binding_ = nullptr;
  int shownRow_ = -1;
};

}  // namespace drav
