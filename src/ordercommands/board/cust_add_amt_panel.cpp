/*
 * Lets the user change the extra amount of one order next to its read-only customer fare.
 * mnCustAddAmtClick loads the order and has to run before OK can do anything useful. OK or Enter
 * passes the typed text to UpdateCustAddAmt, whose result decides whether the panel closes and
 * whether the board row is read again.
 */
#include "ordercommands/board/cust_add_amt_panel.h"

#include "ordercommands/logic/board/cust_add_amt.h"
#include "ui/desktop_keys.h"
#include "ui/widget_build.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

CustAddAmtPanel::CustAddAmtPanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("pan_Cust_Add_Amt"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(6, 4, 6, 6);
  btnClose = ui::panelTitle(this, QStringLiteral("신용차액 조정"), "btnClose", root);
  auto *g = new QGridLayout;
  g->addWidget(new QLabel(QStringLiteral("고객요금"), this), 0, 0);
  edCust_Add_Amt = new QLineEdit(this);
  edCust_Add_Amt->setObjectName(QStringLiteral("edCust_Add_Amt"));
  edCust_Add_Amt->setReadOnly(true);
  ClearOnDoubleClick(edCust_Add_Amt);
  edCust_Add_Amt->setAlignment(Qt::AlignRight);
  g->addWidget(edCust_Add_Amt, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("가중요금"), this), 1, 0);
  ComboBox3 = new QComboBox(this);
  ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
  ComboBox3->setEditable(true);
  // Without this, Enter in the editable box would add the typed text to the list of choices.
  ComboBox3->setInsertPolicy(QComboBox::NoInsert);
  ComboBox3->addItems(CustAddAmtChoices());
  ComboBox3->installEventFilter(this);
  // Typed keys go to the inner line edit, so watching the combo box alone would miss Enter there.
  ComboBox3->lineEdit()->installEventFilter(this);
  g->addWidget(ComboBox3, 1, 1);
  root->addLayout(g);
  btnCustAddAmtUpdate = ui::button("btnCustAddAmtUpdate", QStringLiteral("OK"), this, root);
  connect(btnClose, &QPushButton::clicked, this, &QWidget::hide);
  connect(btnCustAddAmtUpdate, &QPushButton::clicked, this, &CustAddAmtPanel::btnCustAddAmtUpdateClick);
  resize(220, 130);
  hide();
}

void CustAddAmtPanel::mnCustAddAmtClick(const CommandEnv &env, const CommandSubject &subject,
                                        std::function<void()> done) {
  // The order is kept as it was when the panel opened, and OK later works from this copy and not
  // from the row then in focus.
  env_ = env;
  subject_ = subject;
  done_ = std::move(done);
  ComboBox3->setCurrentText(CustAddAmtText(subject));
  edCust_Add_Amt->setText(CustTotAmtText(subject));
}

void CustAddAmtPanel::btnCustAddAmtUpdateClick() {
  // An unchanged amount closes the panel without re-reading the row. A bad value or a failed
  // update leaves it open with the typed text, ready for another try.
  switch (UpdateCustAddAmt(env_, subject_, ComboBox3->currentText())) {
    case CustAddAmtResult::Unchanged: hide(); break;
    // A change made meanwhile by someone else is shown on the re-read row; the panel's amounts are
    // stale, so it closes as after a change.
    case CustAddAmtResult::Applied:
    case CustAddAmtResult::Stale:
      hide();
      // The callback is optional and runs after the panel is hidden.
      if (done_) done_();
      break;
    case CustAddAmtResult::BadValue:
    case CustAddAmtResult::Failed: ComboBox3->setFocus(); break;
  }
}

bool CustAddAmtPanel::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == ComboBox3 || watched == ComboBox3->lineEdit()) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      btnCustAddAmtUpdateClick();
      // Returning true ends the key press here, so neither the combo box nor its line edit acts on
      // Enter as well.
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace drav
