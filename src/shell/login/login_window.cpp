/*
 * Builds a dialog with two panels and lets the database decide which one the user sees. The
 * constructor creates the widgets and calls FormCreate, which sets up the connection and loads the
 * settings and company; the first show event runs FormShow, which picks the panel and fills in the
 * remembered login. btn_OKClick hands the input to RunLogin, FlatButton8Click to
 * CreateRepresentativeId. The flag done_ links the ways out: it is set before the window closes,
 * so that closeEvent can tell a finished login or cancel from a window that was simply closed.
 */
#include "shell/login/login_window.h"
#include "shell/update/self_updater.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/company/company_env.h"
#include "core/data/dm.h"
#include "core/db/profiles.h"
#include "core/services/services.h"
#include "core/settings.h"
#include "core/system/system_info.h"
#include "core/text/text_helpers.h"
#include "core/text/web_address.h"
#include "core/ui/prompt.h"
#include "shell/logic/clock/clock_sync.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/login/login_flow.h"
#include "shell/logic/login/login_service.h"
#include "shell/main/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace drav {

namespace {
// Prefers the data module's function connection; while no data module exists, the caller's own
// connection stands in for it.
DbConnection &funcDb(DbConnection &fallback) { return App().DRAV2_m_DM ? App().DRAV2_m_DM->DRAVDB_Func : fallback; }
}  // namespace

Tfrm_DRAV2_m_AUTH::Tfrm_DRAV2_m_AUTH(Tfrm_DRAV2_m_main &mainWindow, const Settings &settings, ClockSync *clockSync)
    : QDialog(nullptr), main_(mainWindow), settings_(settings), clockSync_(clockSync) {
  setObjectName(QStringLiteral("frm_DRAV2_m_AUTH"));
  // Closing the window also deletes it, so it has to be created with new. Qt defers that deletion
  // to the event loop, which is why CancelClick may still use main_ after close().
  setAttribute(Qt::WA_DeleteOnClose);
  auto *root = new QVBoxLayout(this);

  pnTest = new QLabel(kTestBuildCaption, this);
  pnTest->setObjectName(QStringLiteral("pnTest"));
  pnTest->setAlignment(Qt::AlignCenter);
  pnTest->setStyleSheet(QStringLiteral("QLabel { background: #ff4040; color: white; padding: 2px; }"));
  root->addWidget(pnTest);

  // Login panel.
  Panel4 = new QFrame(this);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  Panel4->setMinimumSize(411, 276);
  auto *lp = new QVBoxLayout(Panel4);
  Label_company = new QLabel(Panel4);
  Label_company->setObjectName(QStringLiteral("Label_company"));
  Label_company->setStyleSheet(QStringLiteral("QLabel { font-size: 15pt; font-weight: bold; color: #203080; }"));
  Label_tel = new QLabel(Panel4);
  Label_tel->setObjectName(QStringLiteral("Label_tel"));
  lp->addWidget(Label_company);
  lp->addWidget(Label_tel);
  auto *form = new QFormLayout();
  edt_ID = new QLineEdit(Panel4);
  edt_ID->setObjectName(QStringLiteral("edt_ID"));
  edt_PW = new QLineEdit(Panel4);
  edt_PW->setObjectName(QStringLiteral("edt_PW"));
  edt_PW->setEchoMode(QLineEdit::Password);
  form->addRow(QStringLiteral("User ID"), edt_ID);
  form->addRow(QStringLiteral("PassWord"), edt_PW);
  lp->addLayout(form);
  auto *boxes = new QHBoxLayout();
  FlatCheckBox1 = new QCheckBox(QStringLiteral("ID 기억하기"), Panel4);
  FlatCheckBox1->setObjectName(QStringLiteral("FlatCheckBox1"));
  FlatCheckBox2 = new QCheckBox(QStringLiteral("PW 기억하기"), Panel4);
  FlatCheckBox2->setObjectName(QStringLiteral("FlatCheckBox2"));
  boxes->addWidget(FlatCheckBox1);
  boxes->addWidget(FlatCheckBox2);
  boxes->addStretch(1);
  lp->addLayout(boxes);
  auto *buttons = new QHBoxLayout();
  btn_OK = new QPushButton(QStringLiteral("확인"), Panel4);
  btn_OK->setObjectName(QStringLiteral("btn_OK"));
  btn_CANCEL = new QPushButton(QStringLiteral("취소"), Panel4);
  btn_CANCEL->setObjectName(QStringLiteral("btn_CANCEL"));
  btnRemoteSupport = new QPushButton(QStringLiteral("원격지원요청"), Panel4);
  btnRemoteSupport->setObjectName(QStringLiteral("btnRemoteSupport"));
  buttons->addWidget(btnRemoteSupport);
  buttons->addStretch(1);
  buttons->addWidget(btn_OK);
  buttons->addWidget(btn_CANCEL);
  lp->addLayout(buttons);
  lblVersion = new QLabel(Panel4);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  lblVersion->setAlignment(Qt::AlignRight);
  lp->addWidget(lblVersion);
  Button1 = new QPushButton(Panel4);  // out of sight: takes the focus after the password
  Button1->setObjectName(QStringLiteral("Button1"));
  // It stays outside the layouts and is placed far down instead of being hidden, because Qt gives
  // no keyboard focus to a hidden widget.
  Button1->setGeometry(0, 900, 1, 1);
  root->addWidget(Panel4);

  // Representative-ID panel.
  XiPanel3 = new QFrame(this);
  XiPanel3->setObjectName(QStringLiteral("XiPanel3"));
  auto *rp = new QVBoxLayout(XiPanel3);
  for (const QString &t :
       {QStringLiteral("신규 회원사 입니다. 아래 내용을 입력하여"), QStringLiteral("대표 아이디를 생성해 주십시요."),
        QStringLiteral("대표 아이디를 생성후 다시 실행하여 정상적으로"), QStringLiteral("로그인 가능합니다.")})
    rp->addWidget(new QLabel(t, XiPanel3));
  auto *rform = new QFormLayout();
  edtRepID = new QLineEdit(XiPanel3);
  edtRepID->setObjectName(QStringLiteral("edtRepID"));
  // For display: this text is not passed on when the ID is created.
  auto *role = new QLineEdit(QStringLiteral("대표"), XiPanel3);
  role->setReadOnly(true);
  edtRepPW = new QLineEdit(XiPanel3);
  edtRepPW->setObjectName(QStringLiteral("edtRepPW"));
  edtRepPW->setEchoMode(QLineEdit::Password);
  edtRepPW2 = new QLineEdit(XiPanel3);
  edtRepPW2->setObjectName(QStringLiteral("edtRepPW2"));
  edtRepPW2->setEchoMode(QLineEdit::Password);
  rform->addRow(QStringLiteral("User ID"), edtRepID);
  rform->addRow(QStringLiteral("업무타입"), role);
  rform->addRow(QStringLiteral("Password"), edtRepPW);
  rform->addRow(QStringLiteral("Password(재입력)"), edtRepPW2);
  rp->addLayout(rform);
  auto *rbuttons = new QHBoxLayout();
  FlatButton8 = new QPushButton(QStringLiteral("확 인"), XiPanel3);
  FlatButton8->setObjectName(QStringLiteral("FlatButton8"));
  FlatButton9 = new QPushButton(QStringLiteral("취 소"), XiPanel3);
  FlatButton9->setObjectName(QStringLiteral("FlatButton9"));
  rbuttons->addStretch(1);
  rbuttons->addWidget(FlatButton8);
  rbuttons->addWidget(FlatButton9);
  rp->addLayout(rbuttons);
  root->addWidget(XiPanel3);
  // Both panels exist from the start; FormShow swaps them when the company has no user yet.
  XiPanel3->hide();

  connect(btn_OK, &QPushButton::clicked, this, &Tfrm_DRAV2_m_AUTH::btn_OKClick);
  connect(Button1, &QPushButton::clicked, this, &Tfrm_DRAV2_m_AUTH::btn_OKClick);
  connect(btn_CANCEL, &QPushButton::clicked, this, &Tfrm_DRAV2_m_AUTH::CancelClick);
  connect(btnRemoteSupport, &QPushButton::clicked, this, &Tfrm_DRAV2_m_AUTH::RemoteSupportClick);
  connect(FlatButton8, &QPushButton::clicked, this, &Tfrm_DRAV2_m_AUTH::FlatButton8Click);
  connect(FlatButton9, &QPushButton::clicked, this, &Tfrm_DRAV2_m_AUTH::CancelClick);
  // Keeps QDialog from picking either of these as the default button that Enter presses. Logging
  // in with Enter from the password field goes through keyPressEvent.
  btn_OK->setAutoDefault(false);
  Button1->setAutoDefault(false);
  // Has to come after the widgets are made, since it writes to pnTest and lblVersion.
  FormCreate();
}

Tfrm_DRAV2_m_AUTH::~Tfrm_DRAV2_m_AUTH() = default;

void Tfrm_DRAV2_m_AUTH::FormCreate() {
  pnTest->setVisible(TestBuild == 1);
  const QString version = GetExeVersion();
  lblVersion->setText(QStringLiteral("Last Update ") + version);
  // Comes before the company is loaded, because funcDb may fall back to this very connection.
  SetDBConnection(0, DRAVDB);

  const QString ini = IniFilePath();
  if (App().ComInfoList.isEmpty()) App().ComInfoList.resize(1);
  // Leaves exactly one entry, the workstation's own company at index 0. FormShow and the group
  // number below read that entry without a check, so it must exist even when nothing could be
  // loaded.
  App().ComInfoList.resize(1);
  App().ComInitVals.resize(1);
  QStringList damaged;
  if (QFile::exists(ini)) {
    if (LoadIniInfo(ini, &damaged)) {
      TCom_Info own;
      // The numbers come from CurUser, so LoadIniInfo has to run first. The record is filled in a
      // local variable and replaces entry 0 as a whole.
      LoadCompanyEnv(funcDb(DRAVDB), App().CurUser.ComNo, App().CurUser.ComsNo, own, App().FixedCompanyNumbers);
      App().ComInfoList[0] = own;
    }
  } else {
    // Without a settings file there is no company to look up: the result is not used and entry 0
    // stays as the resize left it.
    LoadIniInfo(ini);
  }
  // A damaged value reads as missing; say which one, so that the file can be mended.
  if (!damaged.isEmpty()) {
    QStringList lines;
    for (const QString &key : damaged)
      lines << QStringLiteral("%1: %2 값이 손상되었습니다").arg(QDir::toNativeSeparators(ini), key);
    ShowWarning(lines.join(u'\r'));
  }
  // The company record's group number takes precedence once it is loaded; otherwise the value
  // already in CurUser stays.
  App().CurUser.GrpNo = App().ComInfoList[0].Loaded ? App().ComInfoList[0].f_grp_no : App().CurUser.GrpNo;
  App().ExportDir = GetMyDocumentsDir();
  setWindowTitle(QStringLiteral("인증 ") + version);
}

void Tfrm_DRAV2_m_AUTH::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // Qt sends a show event again whenever a hidden window is shown, but the panel choice and the
  // filling of the fields must happen once, or they would overwrite what the user has typed.
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
}

void Tfrm_DRAV2_m_AUTH::FormShow() {
  // The host service and the clock are both optional. A failed address lookup is not reported here
  // and does not hold up the login.
  if (HostInfo *hostInfo = Services().host) {
    QString host, error;
    hostInfo->GetHostNameAndIp(host, App().LocalIp, error);
  }
  if (clockSync_) clockSync_->timeServerStep();

  const TCom_Info &c0 = App().ComInfoList[0];
  const bool companyKnown = !App().CurUser.ComNo.isEmpty();
  // The test for a company number comes first, so the database is not asked about an empty one. An
  // unknown company gets the ordinary login panel.
  if (companyKnown && CompanyHasNoUser(DRAVDB, App().CurUser.ComNo, App().CurUser.ComsNo)) {
    Panel4->hide();
    XiPanel3->show();
    edtRepID->setFocus();
  } else {
    Label_company->setText(c0.ComLabel);
    Label_tel->setText(c0.f_tel);
    const bool haveId = !App().CurUser.f_user_ID.isEmpty();
    const bool havePw = !App().CurUser.f_user_PW.isEmpty();
    FlatCheckBox1->setChecked(haveId);
    FlatCheckBox2->setChecked(havePw);
    if (haveId) edt_ID->setText(App().CurUser.f_user_ID);
    // A remembered password is filled in only together with its ID. The focus then goes to the
    // first field the user still has to deal with: the password when the ID is known, else the ID.
    if (haveId && havePw) edt_PW->setText(App().CurUser.f_user_PW);
    (haveId ? edt_PW : edt_ID)->setFocus();
  }
  adjustSize();
  // The copy a restart into a new version left beside the program has done its part.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // The event pass before this lets the window paint first. It leaves user input waiting, so that
  // no click can start a login while FormShow is still running.
  RemoveRestartCopy(settings_, App().ExeDir);
}

void Tfrm_DRAV2_m_AUTH::setButtonsEnabled(bool on) {
  btn_OK->setEnabled(on);
  btn_CANCEL->setEnabled(on);
}

// Runs the whole login synchronously. Any outcome but LoggedIn gives the buttons back and returns
// to the ID field with the window still open; success closes the window and leaves the main window
// running.
void Tfrm_DRAV2_m_AUTH::btn_OKClick() {
  if (done_) return;
  setButtonsEnabled(false);
  LoginEnvironment env;
  env.loginDb = &DRAVDB;
  env.funcDb = &funcDb(DRAVDB);
  env.iniPath = IniFilePath();
  // Without a primary screen the empty rectangle reports 0 by 0.
  const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
  env.screenWidth = screen.width();
  env.screenHeight = screen.height();
  // Both callbacks reach the main window through this dialog, so they may be called only while it
  // exists. RunLogin gets them here because the dialog, not the login code, knows the main window.
  env.postLoginInit = [this] { main_.PostLoginInit(); };
  env.setMainCaption = [this](const QString &caption) { main_.setWindowTitle(caption); };

  QApplication::setOverrideCursor(Qt::WaitCursor);
  const LoginOutcome outcome =
      RunLogin(env, edt_ID->text(), edt_PW->text(), FlatCheckBox1->isChecked(), FlatCheckBox2->isChecked());
  // Qt stacks override cursors, so this one is taken off before the outcome is examined; that way
  // both paths below are covered.
  QApplication::restoreOverrideCursor();
  if (outcome != LoginOutcome::LoggedIn) {
    setButtonsEnabled(true);
    edt_ID->setFocus();
    return;
  }
  // Must precede close(): otherwise closeEvent would take the successful login for an abandoned
  // one and end the program.
  done_ = true;
  close();
}

// A mismatch, an existing ID or a database error leaves the panel and its fields as they are, so
// the user can correct the input and press again.
void Tfrm_DRAV2_m_AUTH::FlatButton8Click() {
  const RepIdResult r = CreateRepresentativeId(DRAVDB, App().CurUser.GrpNo, App().CurUser.ComNo, App().CurUser.ComsNo,
                                               edtRepID->text(), edtRepPW->text(), edtRepPW2->text());
  switch (r) {
    case RepIdResult::PasswordMismatch: ShowInfo(kRepPasswordMismatch); return;
    case RepIdResult::AlreadyCreated: ShowInfo(kRepAlreadyCreated); return;
    case RepIdResult::DatabaseError: ErrorMessage(9, true); return;
    case RepIdResult::Created:
      ShowInfo(kRepCreated);
      // The new ID is used after a restart, as the panel's text announces, so success ends the
      // program the same way cancelling does.
      CancelClick();
      return;
  }
}

void Tfrm_DRAV2_m_AUTH::CancelClick() {
  // Set first, so that the close event triggered by the next line is merely accepted and does not
  // go through the shutdown a second time.
  done_ = true;
  close();
  main_.close();
  QApplication::quit();
}

void Tfrm_DRAV2_m_AUTH::RemoteSupportClick() {
  const auto url = WebAddress(settings_.text(kKeyRemoteSupportUrl));
  // The same message covers a missing or unusable address and a browser that could not be opened;
  // openUrl is not tried without a valid address.
  if (!url || !QDesktopServices::openUrl(*url)) ShowInfo(QStringLiteral("웹 페이지 정보가 없거나 변경되었습니다."));
}

// Makes Enter walk through the fields instead of pressing a button: from the ID to the next field,
// from the password into the login. Keys not handled here go on to QDialog.
void Tfrm_DRAV2_m_AUTH::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    QWidget *f = focusWidget();
    if (f == edt_PW) {
      // The focus moves before the login runs, because a failed login puts it on edt_ID; in the
      // opposite order Button1 would take it away again.
      Button1->setFocus();
      btn_OKClick();
      return;
    }
    if (f == edt_ID || f == edtRepID || f == edtRepPW) {
      focusNextChild();
      return;
    }
    if (f == edtRepPW2) {
      // The last field only moves on to the button, so creating the ID needs a further, deliberate
      // key press.
      FlatButton8->setFocus();
      return;
    }
  }
  if (event->key() == Qt::Key_Escape) return;  // only the cancel buttons end the program
  QDialog::keyPressEvent(event);
}

// Handles the title bar's close button as well as the close() calls of this class. Once done_ is
// set, further close events are simply accepted, including one that arrives during the shutdown
// started here.
void Tfrm_DRAV2_m_AUTH::closeEvent(QCloseEvent *event) {
  if (!done_) {
    // Closing the login window without logging in ends the program, as its cancel buttons do.
    done_ = true;
    event->accept();
    main_.close();
    QApplication::quit();
    return;
  }
  event->accept();
}

}  // namespace drav
