/*
 * Builds the panel that sets up click-to-call and caller ID, and writes the operator's choices to
 * the shared settings in Shell(). Opening it loads the stored kinds and, for caller-ID kind 1,
 * starts a server search whose results fill servers_ and the list box in the same order. Apply
 * checks and stores the click-to-call half first, then the caller-ID half, reading the chosen
 * server from servers_ by row. Only when both halves pass are the settings saved, the panel closed
 * through Cancel and applied emitted.
 */
#include "shell/calls/cid_setup_panel.h"

#include "core/app_context.h"
#include "core/text/cp949.h"
#include "core/ui/prompt.h"
#include "shell/logic/calls/cid_discovery.h"
#include "shell/logic/shell_context.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace drav {

namespace {
// Click-to-call kind 3 talks to a program on this same computer.
const QString kLoopback = QStringLiteral("127.0.0.1");

using ui::button;
}  // namespace

CidSetupPanel::CidSetupPanel(const CidSettings &cidSettings, QWidget *parent) : QFrame(parent), settings(cidSettings) {
  setObjectName(QStringLiteral("pan_CID_Find"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  auto *root = new QVBoxLayout(this);
  auto *title = new QLabel(QStringLiteral("CID / CIT 설정"), this);
  title->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
  root->addWidget(title);

  auto *grpCti = new QGroupBox(QStringLiteral("CTI"), this);
  grpCti->setObjectName(QStringLiteral("grpCTI"));
  auto *ctiLay = new QGridLayout(grpCti);
  cbCTISel = new QComboBox(grpCti);
  cbCTISel->setObjectName(QStringLiteral("cbCTISel"));
  // An item's position is the stored kind: "LGU" at index 1 becomes CtiServer.Type 1. The same
  // holds for cbCIDSel and CidServer.TYPE, so reordering either list changes the meaning of saved
  // settings.
  cbCTISel->addItems(
      {QStringLiteral("사용안함"), QStringLiteral("LGU"), QStringLiteral("콜마너"), QStringLiteral("마술피리")});
  lblCTIVal1 = new QLabel(QStringLiteral("사용자ID"), grpCti);
  lblCTIVal1->setObjectName(QStringLiteral("lblCTIVal1"));
  lblCTIVal2 = new QLabel(QStringLiteral("사용자PW"), grpCti);
  lblCTIVal2->setObjectName(QStringLiteral("lblCTIVal2"));
  edCTIVal1 = new QLineEdit(grpCti);
  edCTIVal1->setObjectName(QStringLiteral("edCTIVal1"));
  edCTIVal2 = new QLineEdit(grpCti);
  edCTIVal2->setObjectName(QStringLiteral("edCTIVal2"));
  cbCIDwithCTI = new QCheckBox(QStringLiteral("CID연동"), grpCti);
  cbCIDwithCTI->setObjectName(QStringLiteral("cbCIDwithCTI"));
  ctiLay->addWidget(cbCTISel, 0, 0, 1, 2);
  ctiLay->addWidget(cbCIDwithCTI, 0, 2);
  ctiLay->addWidget(lblCTIVal1, 1, 0);
  ctiLay->addWidget(edCTIVal1, 1, 1, 1, 2);
  ctiLay->addWidget(lblCTIVal2, 2, 0);
  ctiLay->addWidget(edCTIVal2, 2, 1, 1, 2);
  root->addWidget(grpCti);

  grpCid = new QGroupBox(QStringLiteral("CID"), this);
  grpCid->setObjectName(QStringLiteral("grpCID"));
  auto *cidLay = new QGridLayout(grpCid);
  cbCIDSel = new QComboBox(grpCid);
  cbCIDSel->setObjectName(QStringLiteral("cbCIDSel"));
  cbCIDSel->addItems({QStringLiteral("사용안함"), QStringLiteral("내부망 CID"), QStringLiteral("외부망 CID"),
                      QStringLiteral("마술피리")});
  edCidServerIP = new QLineEdit(grpCid);
  edCidServerIP->setObjectName(QStringLiteral("edCidServerIP"));
  btnCidFind = button(QStringLiteral("btnCidFind"), QStringLiteral("IP 검색"), grpCid);
  ListBox_CID_Server_List = new QListWidget(grpCid);
  ListBox_CID_Server_List->setObjectName(QStringLiteral("ListBox_CID_Server_List"));
  ListBox_CID_Server_List->setMinimumHeight(80);
  edCidComNo = new QLineEdit(grpCid);
  edCidComNo->setObjectName(QStringLiteral("edCidComNo"));
  btnDnis = button(QStringLiteral("btnDnis"), QStringLiteral("DNIS설정"), grpCid);
  cidLay->addWidget(cbCIDSel, 0, 0, 1, 3);
  cidLay->addWidget(new QLabel(QStringLiteral("서버 IP"), grpCid), 1, 0);
  cidLay->addWidget(edCidServerIP, 1, 1);
  cidLay->addWidget(btnCidFind, 1, 2);
  cidLay->addWidget(ListBox_CID_Server_List, 2, 0, 1, 3);
  cidLay->addWidget(new QLabel(QStringLiteral("주선사코드"), grpCid), 3, 0);
  cidLay->addWidget(edCidComNo, 3, 1);
  cidLay->addWidget(btnDnis, 3, 2);
  // The busy notice lies over the group's top while a search runs.
  lblCidSearching = new QLabel(QStringLiteral("CID 서버 찾는중..."), grpCid);
  lblCidSearching->setObjectName(QStringLiteral("lblCidSearching"));
  lblCidSearching->setStyleSheet(QStringLiteral("QLabel { background: #ffffc0; border: 1px solid #c0c000; }"));
  // No layout manages this label, so it takes its size here and its place in SearchServers.
  lblCidSearching->adjustSize();
  lblCidSearching->hide();
  root->addWidget(grpCid);

  auto *buttons = new QHBoxLayout();
  btnApply = button(QStringLiteral("btnCidApply"), QStringLiteral("적용"), this);
  btnCancel = button(QStringLiteral("btnCidCancel"), QStringLiteral("취소"), this);
  buttons->addStretch(1);
  buttons->addWidget(btnApply);
  buttons->addWidget(btnCancel);
  root->addLayout(buttons);

  // Connected after the items are added, because adding the first item already changes the current
  // index and would run the handlers during construction.
  connect(cbCTISel, &QComboBox::currentIndexChanged, this, &CidSetupPanel::ctiKindChanged);
  connect(cbCIDSel, &QComboBox::currentIndexChanged, this, &CidSetupPanel::cidKindChanged);
  connect(btnCidFind, &QPushButton::clicked, this, &CidSetupPanel::SearchServers);
  connect(btnApply, &QPushButton::clicked, this, [this] { Apply(); });
  connect(btnCancel, &QPushButton::clicked, this, &CidSetupPanel::Cancel);
  connect(btnDnis, &QPushButton::clicked, this, [this] {
    // Looked up at the click, so the owner may set the callback after construction.
    if (openDnis) openDnis();
  });
  adjustSize();
  hide();
}

// The two edits serve different values by kind, and each change of kind reloads them from the
// stored settings, dropping unsaved typing. Kind 0 only disables them and leaves their last text.
void CidSetupPanel::ctiKindChanged(int kind) {
  cbCIDwithCTI->setVisible(kind == 1);
  const bool used = kind >= 1 && kind <= 3;
  edCTIVal1->setEnabled(used);
  edCTIVal2->setEnabled(used);
  if (kind == 1) {
    lblCTIVal1->setText(QStringLiteral("사용자ID"));
    lblCTIVal2->setText(QStringLiteral("사용자PW"));
    edCTIVal1->setText(Shell().CtiServer.UserId);
    edCTIVal2->setEchoMode(QLineEdit::Password);
    edCTIVal2->setText(Shell().CtiServer.UserPw);
    cbCIDwithCTI->setChecked(Shell().CtiServer.WithCid);
  } else if (used) {
    lblCTIVal1->setText(QStringLiteral("내선번호"));
    lblCTIVal2->setText(QStringLiteral("발신번호"));
    edCTIVal1->setText(Shell().CtiServer.ExtNum);
    edCTIVal2->setEchoMode(QLineEdit::Normal);
    edCTIVal2->setText(Shell().CtiServer.OuterNum);
  }
}

// Kind 2 needs a typed address and kind 1 a server picked from the list; the other kinds need
// neither.
void CidSetupPanel::cidKindChanged(int kind) {
  edCidServerIP->setEnabled(kind == 2);
  btnCidFind->setEnabled(kind == 1);
  ListBox_CID_Server_List->setEnabled(kind == 1);
}

void CidSetupPanel::showPanel() {
  // Signals are blocked and the handler called by hand so that it runs exactly once: setting an
  // index that is already current emits nothing, and the fields would then keep old values.
  cbCTISel->blockSignals(true);
  // A stored kind outside the list is shown as the nearest item, for example 7 as 3.
  cbCTISel->setCurrentIndex(std::clamp(Shell().CtiServer.Type, 0, 3));
  cbCTISel->blockSignals(false);
  ctiKindChanged(cbCTISel->currentIndex());
  cbCIDSel->blockSignals(true);
  cbCIDSel->setCurrentIndex(std::clamp(Shell().CidServer.TYPE, 0, 3));
  cbCIDSel->blockSignals(false);
  cidKindChanged(cbCIDSel->currentIndex());
  if (Shell().CidServer.TYPE == 2) edCidServerIP->setText(Shell().CidServer.SERVER_IP);
  edCidComNo->setText(Shell().CidServer.COM);
  if (QWidget *p = parentWidget()) {
    adjustSize();
    // Centred across, with the bottom edge 100 pixels below the parent's middle. In a parent 700
    // high, a panel 300 high goes to y 150; one 500 high would get -50 and is held at 0.
    move(std::max(0, (p->width() - width()) / 2), std::max(0, p->height() / 2 - height() + 100));
  }
  // Stays off while the panel is shown; Cancel turns it on again, also after a successful Apply.
  if (setToolbarEnabled) setToolbarEnabled(false);
  raise();
  show();
}

void CidSetupPanel::Open() {
  showPanel();
  if (Shell().CidServer.TYPE == 1) SearchServers();
}

void CidSetupPanel::OfferServers(const QVector<TCID_Server> &servers) {
  // Must come before fillList: showPanel disables the list unless the kind is 1, and fillList then
  // enables it by its contents.
  showPanel();
  fillList(servers);
}

// The rows and servers_ are emptied together, since Apply uses the row number as an index into
// servers_.
void CidSetupPanel::clearList() {
  ListBox_CID_Server_List->clear();
  servers_.clear();
}

// The argument must not be servers_ itself, which clearList empties before the copy is made.
void CidSetupPanel::fillList(const QVector<TCID_Server> &servers) {
  clearList();
  servers_ = servers;
  for (const TCID_Server &s : servers_)
    ListBox_CID_Server_List->addItem(s.COM + QLatin1Char(' ') + s.Host + QStringLiteral(" , ") + s.CidNo);
  // With no row current, Apply refuses kind 1 until one is picked.
  ListBox_CID_Server_List->setCurrentRow(-1);  // the operator chooses
  ListBox_CID_Server_List->setEnabled(!servers_.isEmpty());
}

void CidSetupPanel::SearchServers() {
  // One search at a time. The kind box stays usable during a search, and choosing kind 1 there
  // enables the search button again.
  if (search_) return;
  lblCidSearching->move(47, 5);
  lblCidSearching->raise();
  lblCidSearching->show();
  clearList();
  for (QWidget *w : {static_cast<QWidget *>(ListBox_CID_Server_List), static_cast<QWidget *>(btnCidFind),
                     static_cast<QWidget *>(btnApply), static_cast<QWidget *>(btnCancel)})
    w->setEnabled(false);
  search_ = StartSearchCidServers(App().CurUser.f_user_ID, settings, this, [this](const QVector<TCID_Server> &found) {
    // Reset first, so that Cancel no longer sees a running search and a new one can start.
    search_ = nullptr;
    endSearch();
    fillList(found);
  });
}

void CidSetupPanel::endSearch() {
  lblCidSearching->hide();
  // Follows the kind selected now, which may have changed during the search. The list is left to
  // fillList.
  btnCidFind->setEnabled(cbCIDSel->currentIndex() == 1);
  btnApply->setEnabled(true);
  btnCancel->setEnabled(true);
}

// Also the closing step of Apply. It restores no settings, because the panel changes them only in
// Apply.
void CidSetupPanel::Cancel() {
  if (search_) {
    delete search_;
    endSearch();
  }
  if (setToolbarEnabled) setToolbarEnabled(true);
  hide();
}

bool CidSetupPanel::Apply() {
  // Click-to-call: nothing is applied when its values are refused.
  const int ctiKind = cbCTISel->currentIndex();
  const QString v1 = edCTIVal1->text();
  const QString v2 = edCTIVal2->text();
  // Only the check trims: " 123 " is refused, " 1234 " passes and is stored with its blanks.
  const bool valuesOk = Cp949Length(v1.trimmed()) > 3 && Cp949Length(v2.trimmed()) > 3;
  // Works on a copy, so a refusal below leaves the stored settings untouched. Clearing the fields
  // first keeps values of the former kind from lingering, such as a user ID after a switch to kind
  // 2.
  TCTI_Server cti = Shell().CtiServer;
  cti.Type = ctiKind;
  cti.ServerIp.clear();
  cti.ServerPort = 0;
  cti.UserId.clear();
  cti.UserPw.clear();
  cti.ExtNum.clear();
  cti.OuterNum.clear();
  cti.WithCid = false;
  switch (ctiKind) {
    case 1:
      if (!valuesOk) {
        ShowInfo(kCtiUserMessage);
        return false;
      }
      cti.UserId = v1;
      cti.UserPw = v2;
      cti.WithCid = cbCIDwithCTI->isChecked();
      break;
    case 2:
    case 3:
      if (!valuesOk) {
        ShowInfo(kCtiNumberMessage);
        return false;
      }
      cti.ServerIp = ctiKind == 2 ? settings.ctiVendorServer : kLoopback;
      cti.ServerPort = ctiKind == 2 ? settings.ctiVendorPort : settings.telephonyCallPort;
      cti.ExtNum = v1;
      cti.OuterNum = v2;
      break;
    default: break;
  }
  Shell().CtiServer = cti;

  // Caller ID: a refused value leaves the panel open (the click-to-call part stays applied).
  const int cidKind = cbCIDSel->currentIndex();
  switch (cidKind) {
    case 1: {
      const int row = ListBox_CID_Server_List->currentRow();
      // Covers both an empty list and a list with nothing chosen.
      if (row < 0 || row >= servers_.size()) {
        ShowInfo(kCidInternalMessage);
        return false;
      }
      const TCID_Server s = servers_[row];
      // SERVER_IP is not touched, so an external address entered earlier survives a switch to kind
      // 1.
      Shell().CidServer.Host = s.Host;
      Shell().CidServer.Port = s.Port;
      Shell().CidServer.ReplyPort = s.ReplyPort;
      Shell().CidServer.CidNo = s.CidNo;
      Shell().CidServer.COM = s.COM;
      Shell().CidServer.StateFlag1 = true;
      Shell().CidServer.StateFlag2 = false;
      edCidComNo->setText(s.COM);
      SetCidOn(true);
      clearList();
      break;
    }
    case 2: {
      const QString address = edCidServerIP->text().trimmed();
      if (address.isEmpty()) {
        ShowInfo(kCidExternalMessage);
        return false;
      }
      SetCidOn(true);
      Shell().CidServer.SERVER_IP = address;
      Shell().CidServer.Host = address;
      // Keeps the first four characters: "AB123" becomes "AB12". Kind 1 takes the code from the
      // chosen server instead.
      Shell().CidServer.COM = edCidComNo->text().left(4);
      break;
    }
    // The CID-on flag is left alone here; CidControl::ConnectCid sets it by whether the receiver
    // is listening.
    case 3: Shell().CidServer.COM = edCidComNo->text().left(4); break;
    default: SetCidOn(false); break;
  }
  // Written only after the checks above, so a refused value keeps the former kind.
  Shell().CidServer.TYPE = cidKind;

  SaveCidCtiIni(iniPath);
  Cancel();
  // Emitted last, so receivers find the new settings stored and the panel already closed.
  emit applied();
  return true;
}

}  // namespace drav
