#pragma once
// The driver tab's account actions on the shown driver: the virtual account, the charge-balance
// adjustment, retirement and re-hire, the release of a taken PDA number. Each runs its database
// work through the register window (on its worker, the sub-bar disabled meanwhile) and has the
// window read the driver again when it is done. The floating panels of the charge, the retirement
// and the holder of a taken PDA number are the actions' own.
#include "core/db/connection.h"
#include "core/db/record_editor.h"
#include "people/logic/driver_accounts.h"
#include "people/logic/driver_save.h"

#include <QObject>

#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace drav {

// What the account actions ask of the register window.
class DriverAccountHost {
 public:
  virtual ~DriverAccountHost() = default;
  // The shown driver's record, his number and the selector entry of his company.
  virtual RecordEditor &accountRecord() = 0;
  virtual int accountDriverNo() const = 0;
  virtual int accountCompanyIndex() const = 0;
  // The charge may be adjusted (the system company, or the right to).
  virtual bool chargeAllowed() const = 0;
  // Runs `job` on the window's worker with its connection, then `done` here.
  virtual void runAccountJob(std::function<void(DbConnection &)> job, std::function<void()> done) = 0;
  // The record panel's pop-ups hidden; the record's buttons shown again; the driver read again;
  // the list searched again; the focus on the list, on the PDA number.
  virtual void hideAccountPopups() = 0;
  virtual void showAccountButtons() = 0;
  virtual void reloadAccountDriver() = 0;
  virtual void searchAccountList() = 0;
  virtual void focusAccountList() = 0;
  virtual void focusAccountPda() = 0;
};

class DriverAccountActions : public QObject {
  Q_OBJECT
 public:
  // The panels over `tab`; the prompts over `window`. `lessorName`, `lessorTel`: the phone lessor
  // whose drivers do not retire here.
  DriverAccountActions(DriverAccountHost &host, QWidget *window, QWidget *tab, const QString &lessorName,
                       const QString &lessorTel);

  void XiButton1Click();    // "가상계좌생성"
  void XiButton2Click();    // "가상계좌삭제"
  void btn_DrvAccClick();   // "충전금입금": the charge panel
  void XiButton6Click();    // its "OK"
  void btn_UserOutClick();  // "퇴사처리": the retirement panel
  void XiButton18Click();   // its "확인"
  void btn_RECClick();      // "재입사처리"
  void XiButton20Click();   // "중복해제"
  // "중복 확인": the driver who holds a PDA number the save or the re-hire found taken.
  void showDuplicate(const PdaHolder &holder);
  void hidePanels();

 private:
  void buildDuplicatePanel(QWidget *tab);
  void buildAccountPanels(QWidget *tab);

  DriverAccountHost &host_;
  QWidget *window_;
  QString lessorName_, lessorTel_;
  // "중복 확인".
  QFrame *pan_DUP = nullptr;
  QLabel *lbl_DupCompany = nullptr, *lbl_DupPhone = nullptr, *lbl_DupName = nullptr, *lbl_DupMobile = nullptr,
         *lbl_DupPda = nullptr;
  QPushButton *btn_DupClose = nullptr;
  QPushButton *btn_DupRelease = nullptr;  // "중복해제"
  // "기사 충전금 조정(입금/공제)".
  QFrame *pan_DRV_ACC = nullptr;
  QLabel *lbl_AccDriver = nullptr;
  QLineEdit *ed_AccAmount = nullptr;  // "지급액"
  QLineEdit *ed_AccMemo = nullptr;    // "메모"
  QPushButton *btn_AccOk = nullptr, *btn_AccCancel = nullptr;
  // "기사 퇴사처리".
  QFrame *pan_DRV_out = nullptr;
  QLabel *lbl_OutDrvNo = nullptr, *lbl_OutName = nullptr, *lbl_OutHp = nullptr, *lbl_OutPda = nullptr;
  QLineEdit *ed_OutReason = nullptr;   // "사유"
  QCheckBox *chk_OutForbid = nullptr;  // "타회사 입사 금지"
  QPushButton *btn_OutOk = nullptr, *btn_OutCancel = nullptr;
};

}  // namespace drav
