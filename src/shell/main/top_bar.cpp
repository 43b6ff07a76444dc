/*
 * Lays out the bar and turns raw mouse and key events on its widgets into signals, lamp switches
 * and a typed company search. One event filter serves the company box, the lamps, the clock and
 * the "접수" label. A lamp keeps its state in two properties, Tag for the switch and LampColor for
 * the background, and its style is rebuilt from both. Text typed into the company box gathers in
 * `CompanyTyped` until Enter hands it over through `companyEnterPressed`; looking up the company
 * is left to the receiver.
 */
#include "shell/main/top_bar.h"

#include "core/db/profiles.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"
#include "shell/messenger/chat_link.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

namespace drav {

MainTopBar::MainTopBar(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("pan_Top"));
  setFrameShape(QFrame::StyledPanel);
  auto *topLay = new QHBoxLayout(this);
  topLay->setContentsMargins(4, 2, 4, 2);
  AdvComboBox_Company = new QComboBox(this);
  AdvComboBox_Company->setObjectName(QStringLiteral("AdvComboBox_Company"));
  AdvComboBox_Company->setMinimumWidth(170);
  FlatPanel_Alm_NewO = new QLabel(QStringLiteral("신규오더"), this);
  FlatPanel_Alm_NewO->setObjectName(QStringLiteral("FlatPanel_Alm_NewO"));
  FlatPanel_Alm_PassC = new QLabel(QStringLiteral("오더패스취소"), this);
  FlatPanel_Alm_PassC->setObjectName(QStringLiteral("FlatPanel_Alm_PassC"));
  // No Tag is set on the lamps here, and a missing property reads as 0, so both count as on until
  // `SetAlertPanel` is called.
  for (QLabel *l : {FlatPanel_Alm_NewO, FlatPanel_Alm_PassC}) {
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    l->setMargin(4);
    l->installEventFilter(this);
  }
  FlatPanel_CIDStatus = new QLabel(QStringLiteral("CID Off"), this);
  FlatPanel_CIDStatus->setObjectName(QStringLiteral("FlatPanel_CIDStatus"));
  FlatPanel_CIDStatus->setFrameShape(QFrame::Panel);
  FlatPanel_CIDStatus->setMargin(4);
  FlatButton_MSG_Status = new QPushButton(QStringLiteral("Off"), this);
  FlatButton_MSG_Status->setObjectName(QStringLiteral("FlatButton_MSG_Status"));
  // Here 0 means off, the reverse of the lamps, where Tag 0 means on.
  FlatButton_MSG_Status->setProperty("Tag", 0);
  // Opens the messenger's contact window or brings it to the front.
  connect(FlatButton_MSG_Status, &QPushButton::clicked, this, [] {
    // The link is null until the messenger is started and again once the link is destroyed; a
    // click then does nothing.
    if (MessengerLink) MessengerLink->OpenContactWindow();
  });
  pnCallCnt = new QLabel(QStringLiteral("0"), this);
  pnCallCnt->setObjectName(QStringLiteral("pnCallCnt"));
  pnCallCnt->setFrameShape(QFrame::Panel);
  pnCallCnt->setMinimumWidth(40);
  pnCallCnt->setAlignment(Qt::AlignCenter);
  pnTest = new QLabel(kTestBuildCaption, this);
  pnTest->setObjectName(QStringLiteral("pnTest"));
  pnTest->setStyleSheet(QStringLiteral("QLabel { background: #ff4040; color: white; padding: 2px 8px; }"));
  pnTest->setVisible(false);
  AdvPanel_CLOCK = new QFrame(this);
  AdvPanel_CLOCK->setObjectName(QStringLiteral("AdvPanel_CLOCK"));
  AdvPanel_CLOCK->setFrameShape(QFrame::StyledPanel);
  auto *clockLay = new QHBoxLayout(AdvPanel_CLOCK);
  clockLay->setContentsMargins(6, 0, 6, 0);
  lbl_DAY = new QLabel(AdvPanel_CLOCK);
  lbl_DAY->setObjectName(QStringLiteral("lbl_DAY"));
  VrClock1 = new QLabel(AdvPanel_CLOCK);
  VrClock1->setObjectName(QStringLiteral("VrClock1"));
  VrClock1->setStyleSheet(
      QStringLiteral("QLabel { color: #00c000; background: black; padding: 1px 6px;"
                     " font-weight: bold; }"));
  clockLay->addWidget(lbl_DAY);
  clockLay->addWidget(VrClock1);
  // The frame and both labels are watched, so a double click on the margin, the date or the time
  // gives the same signal.
  for (QWidget *w :
       {static_cast<QWidget *>(AdvPanel_CLOCK), static_cast<QWidget *>(lbl_DAY), static_cast<QWidget *>(VrClock1)})
    w->installEventFilter(this);
  topLay->addWidget(new QLabel(QStringLiteral("회원사"), this));
  topLay->addWidget(AdvComboBox_Company);
  AdvComboBox_Company->setToolTip(QStringLiteral("마우스 우측 버튼 클릭 : [전체]보기상태로 변경됩니다."));
  // With this policy Qt reports a right click as customContextMenuRequested instead of opening a
  // menu.
  AdvComboBox_Company->setContextMenuPolicy(Qt::CustomContextMenu);
  AdvComboBox_Company->installEventFilter(this);
  // The company quick search: a double click on "접수" opens it.
  Edit17 = new QLineEdit(this);
  Edit17->setObjectName(QStringLiteral("Edit17"));
  Edit17->setMaximumWidth(90);
  // A hidden widget takes no room in the layout, so the bar closes up until the search is opened.
  Edit17->hide();
  topLay->addWidget(Edit17);
  topLay->addSpacing(12);
  topLay->addWidget(FlatPanel_Alm_NewO);
  topLay->addWidget(FlatPanel_Alm_PassC);
  topLay->addWidget(FlatPanel_CIDStatus);
  CheckBox_CallStartCIDEnable = new QCheckBox(QStringLiteral("자동 전화 접수"), this);
  CheckBox_CallStartCIDEnable->setObjectName(QStringLiteral("CheckBox_CallStartCIDEnable"));
  CheckBox_CallStartCIDEnable->setChecked(true);
  topLay->addWidget(CheckBox_CallStartCIDEnable);
  topLay->addWidget(FlatButton_MSG_Status);
  topLay->addWidget(pnTest);
  topLay->addStretch(1);
  FlatPanel78 = new QLabel(QStringLiteral("접수"), this);
  FlatPanel78->setObjectName(QStringLiteral("FlatPanel78"));
  FlatPanel78->installEventFilter(this);
  topLay->addWidget(FlatPanel78);
  topLay->addWidget(pnCallCnt);
  topLay->addWidget(AdvPanel_CLOCK);
}

// Changes only the lamp, not the stored option, so it can be used to show a setting that was just
// loaded. The Tag has to be written before the style is rebuilt, because the style reads it.
void MainTopBar::SetAlertPanel(QLabel *p, bool on, bool enabled) {
  p->setProperty("Tag", on ? 0 : 1);
  ApplyLampStyle(p);
  p->setEnabled(enabled);
}

// Replaces the whole style sheet from the two properties, so a blink step and a switch do not wipe
// out each other's part. Tag 1 with LampColor #ff0000 gives silver text on #ff0000; without a
// LampColor no background is written and the label keeps its default one.
void MainTopBar::ApplyLampStyle(QLabel *p) {
  const bool on = p->property("Tag").toInt() == 0;
  const QColor bg = p->property("LampColor").value<QColor>();
  QString css = QStringLiteral("QLabel { color: %1;").arg(on ? QStringLiteral("black") : QStringLiteral("silver"));
  if (bg.isValid()) css += QStringLiteral(" background: %1;").arg(bg.name());
  p->setStyleSheet(css + QStringLiteral(" }"));
}

bool MainTopBar::NewOrderAlertOn() const { return FlatPanel_Alm_NewO->property("Tag").toInt() == 0; }
bool MainTopBar::PassCancelAlertOn() const { return FlatPanel_Alm_PassC->property("Tag").toInt() == 0; }

// The enabled state is checked here because presses arrive through the event filter and not
// through the label's own handling. The option in memory and the stored one are changed together,
// so they agree after a restart.
void MainTopBar::ToggleAlertPanel(QLabel *p) {
  if (!p->isEnabled()) return;
  const bool on = p->property("Tag").toInt() != 0;  // off becomes on, on becomes off
  SetAlertPanel(p, on, true);
  if (p == FlatPanel_Alm_NewO) {
    Shell().IniOpts.AlarmNew = on;
    SaveAlarmSwitch(AlarmSwitch::New, on);
  } else {
    Shell().IniOpts.AlarmNewCancel = on;
    SaveAlarmSwitch(AlarmSwitch::NewCancel, on);
  }
}

void MainTopBar::FlatPanel78DblClick() {
  // With one company or none there is nothing to choose between, so the search stays as it is.
  if (AdvComboBox_Company->count() < 2) return;
  Edit17->setVisible(!Edit17->isVisible());
  if (Edit17->isVisible()) {
    Edit17->raise();
    Edit17->setFocus();
  }
}

// Returning true keeps an event from the widget; whatever is not handled goes on to it as usual.
// Focus and pointer events only update the typed text's state and are deliberately let through, so
// the box still reacts to them itself.
bool MainTopBar::eventFilter(QObject *watched, QEvent *event) {
  if (watched == AdvComboBox_Company && event->type() == QEvent::FocusOut) CompanyTyped.clear();
  // The pointer entering the box selects all of its text: the next letter starts a new search.
  if (watched == AdvComboBox_Company && event->type() == QEvent::Enter) CompanyTypedSelected = !CompanyTyped.isEmpty();
  if (watched == AdvComboBox_Company && event->type() == QEvent::KeyPress &&
      !AdvComboBox_Company->view()->isVisible()) {
    // Typed text is kept for the Enter search rather than jumping from company to company with
    // each letter.
    auto *key = static_cast<QKeyEvent *>(event);
    // The tip is placed at the lower left corner of the box, so it does not cover the company
    // shown.
    const QPoint tipAt = AdvComboBox_Company->mapToGlobal(QPoint(0, AdvComboBox_Company->height()));
    // The text is copied and the state cleared before the signal goes out, so the receiver finds
    // the box ready for a new search. Enter with nothing typed is left to the box.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !CompanyTyped.isEmpty()) {
      const QString typed = CompanyTyped;
      CompanyTyped.clear();
      CompanyTypedSelected = false;
      QToolTip::hideText();
      emit companyEnterPressed(typed);
      return true;
    }
    if (key->key() == Qt::Key_Escape && !CompanyTyped.isEmpty()) {
      CompanyTyped.clear();
      CompanyTypedSelected = false;
      QToolTip::hideText();
      return true;
    }
    // Backspace on "abc" leaves "ab", but clears it all if the pointer has entered the box since
    // the last key. An empty text makes showText hide the tip.
    if (key->key() == Qt::Key_Backspace && !CompanyTyped.isEmpty()) {
      if (CompanyTypedSelected)
        CompanyTyped.clear();
      else
        CompanyTyped.chop(1);
      CompanyTypedSelected = false;
      QToolTip::showText(tipAt, CompanyTyped, AdvComboBox_Company);
      return true;
    }
    const QString text = key->text();
    // Keys without printable text, such as the arrows, and combinations with Ctrl or Alt stay with
    // the box and the shortcuts. After "ab", typing "c" gives "abc", or just "c" if the pointer
    // entered the box in between.
    if (!text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      if (CompanyTypedSelected) CompanyTyped.clear();
      CompanyTypedSelected = false;
      CompanyTyped += text;
      QToolTip::showText(tipAt, CompanyTyped, AdvComboBox_Company);
      return true;
    }
  }
  if (event->type() == QEvent::MouseButtonDblClick &&
      (watched == AdvPanel_CLOCK || watched == lbl_DAY || watched == VrClock1)) {
    emit clockDoubleClicked();
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick && watched == FlatPanel78) {
    FlatPanel78DblClick();
    return true;
  }
  // Reacts to the press with any mouse button. Qt reports the second press of a double click as a
  // different event, so a quick double click switches the lamp once, not twice.
  if (event->type() == QEvent::MouseButtonPress && (watched == FlatPanel_Alm_NewO || watched == FlatPanel_Alm_PassC)) {
    ToggleAlertPanel(static_cast<QLabel *>(watched));
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace drav
