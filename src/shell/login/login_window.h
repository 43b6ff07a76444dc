#pragma once
// The login window: the workstation's company from the settings file, user ID and password, the
// remembered login; or, for a member company without an office user, its representative ID.
#include "core/db/connection.h"
#include "core/settings.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace drav {

class ClockSync;

class Tfrm_DRAV2_m_main;

class Tfrm_DRAV2_m_AUTH : public QDialog {
  Q_OBJECT
 public:
  Tfrm_DRAV2_m_AUTH(Tfrm_DRAV2_m_main &mainWindow, const Settings &settings, ClockSync *clockSync);
  ~Tfrm_DRAV2_m_AUTH() override;

  DbConnection DRAVDB{QStringLiteral("DRAVDB_AUTH")};

  QFrame *Panel4 = nullptr;  // login panel
  QLabel *Label_company = nullptr;
  QLabel *Label_tel = nullptr;
  QLineEdit *edt_ID = nullptr;
  QLineEdit *edt_PW = nullptr;
  QCheckBox *FlatCheckBox1 = nullptr;  // "ID 기억하기"
  QCheckBox *FlatCheckBox2 = nullptr;  // "PW 기억하기"
  QPushButton *btn_OK = nullptr;
  QPushButton *btn_CANCEL = nullptr;
  QPushButton *Button1 = nullptr;           // takes the focus after the password; logs in when pressed
  QPushButton *btnRemoteSupport = nullptr;  // "원격지원요청"
  QLabel *lblVersion = nullptr;
  QLabel *pnTest = nullptr;

  QFrame *XiPanel3 = nullptr;  // representative-ID panel
  QLineEdit *edtRepID = nullptr;
  QLineEdit *edtRepPW = nullptr;
  QLineEdit *edtRepPW2 = nullptr;
  QPushButton *FlatButton8 = nullptr;  // "확 인"
  QPushButton *FlatButton9 = nullptr;  // "취 소"

  void btn_OKClick();
  void FlatButton8Click();
  // The cancel buttons: close the main window and end the program.
  void CancelClick();
  // Opens the remote-support page (a setting) in the default browser.
  void RemoteSupportClick();

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  void FormCreate();
  void FormShow();
  void setButtonsEnabled(bool on);

  Tfrm_DRAV2_m_main &main_;
  const Settings settings_;  // a copy: callers may pass a temporary
  ClockSync *clockSync_;
  bool shown_ = false;
  bool done_ = false;
};

}  // namespace drav
