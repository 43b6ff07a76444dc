/*
 * Lets the user give the driver of one order a plus or minus point with a typed reason, and stores
 * it on request. The two point buttons set EvalPoints, which the register handler reads together
 * with subject_, the order and driver that the host fills in through subject(). ResetEntry returns
 * the entry to no choice, an empty reason and a disabled register button. Closing the frame does
 * not call it, so the last choice and reason remain until it is called again.
 */
#include "drivercontrol/driver_point_frame.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/openers/driver_control.h"
#include "core/orders/driver_evaluation.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "ui/widget_build.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace drav {

using ui::make;

Tframe_Drv_Point::Tframe_Drv_Point(QWidget *owner) : QFrame(owner) {
  setObjectName(QStringLiteral("Panel_DrvPoint"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *lay = new QHBoxLayout(this);
  lay->setContentsMargins(4, 2, 4, 2);
  FlatButton37 = make<QPushButton>(QStringLiteral("FlatButton37"), this, QStringLiteral("+1"));
  FlatButton38 = make<QPushButton>(QStringLiteral("FlatButton38"), this, QStringLiteral("-1"));
  Edit_Point = make<QLineEdit>(QStringLiteral("Edit_Point"), this);
  Edit_Point->setPlaceholderText(QStringLiteral("평가사유"));
  Edit_Point->setMaxLength(100);
  Edit_Point->installEventFilter(this);
  // The frame shown takes the focus into its reason.
  setFocusProxy(Edit_Point);
  FlatButton_Reg = make<QPushButton>(QStringLiteral("FlatButton_Reg"), this, QStringLiteral("등록"));
  FlatButton_Close = make<QPushButton>(QStringLiteral("FlatButton_Close"), this, QStringLiteral("X"));
  FlatButton_Close->setToolTip(QStringLiteral("닫기"));
  lay->addWidget(new QLabel(QStringLiteral("기사평가등록"), this));
  lay->addWidget(FlatButton37);
  lay->addWidget(FlatButton38);
  lay->addWidget(Edit_Point, 1);
  lay->addWidget(FlatButton_Reg);
  lay->addWidget(FlatButton_Close);
  connect(FlatButton37, &QPushButton::clicked, this, [this] { ChoosePoints(1); });
  connect(FlatButton38, &QPushButton::clicked, this, [this] { ChoosePoints(-1); });
  connect(FlatButton_Reg, &QPushButton::clicked, this, &Tframe_Drv_Point::FlatButton_RegClick);
  connect(FlatButton_Close, &QPushButton::clicked, this, &QWidget::hide);
  // Runs after the buttons and the edit exist, because ResetEntry uses them without a null test.
  // The explicit hide that follows keeps the frame hidden when its parent is shown.
  ResetEntry();
  hide();
}

void Tframe_Drv_Point::setPlusAllowed(bool on) { FlatButton37->setEnabled(on); }

// Can switch the button on while EvalPoints is still 0; a click then stores nothing and just
// closes the frame.
void Tframe_Drv_Point::setRegisterEnabled(bool on) { FlatButton_Reg->setEnabled(on); }

// Leaves subject_ and the enabled state of "+1" alone; those belong to the host.
void Tframe_Drv_Point::ResetEntry() {
  for (QPushButton *b : {FlatButton37, FlatButton38}) {
    QFont f = b->font();
    f.setBold(false);
    b->setFont(f);
    b->setStyleSheet(QStringLiteral("QPushButton { color: #808080; }"));
  }
  EvalPoints = 0;
  FlatButton_Reg->setEnabled(false);
  Edit_Point->clear();
}

void Tframe_Drv_Point::ChoosePoints(int points) {
  for (QPushButton *b : {FlatButton37, FlatButton38}) {
    // Both comparisons must agree for a button to count as chosen. With points = -1 the right side
    // is false, so FlatButton37 gives true == false and turns grey, while FlatButton38 gives false
    // == false and turns black.
    const bool chosen = (b == FlatButton37) == (points > 0);
    QFont f = b->font();
    f.setBold(chosen);
    b->setFont(f);
    b->setStyleSheet(chosen ? QStringLiteral("QPushButton { color: black; }")
                            : QStringLiteral("QPushButton { color: #808080; }"));
  }
  EvalPoints = points;
  FlatButton_Reg->setEnabled(true);
}

void Tframe_Drv_Point::FlatButton_RegClick() {
  // Without a connection, a positive order number and a chosen point, the whole block is skipped
  // and the frame closes with nothing written.
  if (subject_.db && subject_.orderNo > 0 && EvalPoints != 0) {
    DriverEvaluation e;
    e.orderNo = subject_.orderNo;
    e.drvNo = subject_.drvNo;
    e.tableKind = subject_.tableKind;
    e.anyDriver = subject_.anyDriver;
    e.points = EvalPoints;
    e.reason = Edit_Point->text();
    e.user = App().CurUser;
    e.now = Clock::now();
    // A break leaves only the switch and goes on to close the frame; the failure case returns
    // before that, with the register button still on.
    switch (RegisterDriverEvaluation(*subject_.db, e)) {
      case DriverEvaluationOutcome::Registered: break;
      case DriverEvaluationOutcome::AlreadyEvaluated: ShowInfo(kDriverEvaluatedElsewhere, QString(), this); break;
      case DriverEvaluationOutcome::Failed:
        // Nothing was stored: the entry stays as typed for another try.
        ShowInfo(ErrorMessage(7, false), QString(), this);
        return;
    }
  }
  hide();
  // EvalPoints and the reason keep their values, so the disabled button is what holds back a
  // second registration until a point is chosen or the host enables it.
  FlatButton_Reg->setEnabled(false);
}

bool Tframe_Drv_Point::eventFilter(QObject *watched, QEvent *event) {
  // In the reason: Enter goes on to "등록", a double click empties it.
  if (watched == Edit_Point) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        FlatButton_Reg->setFocus();
        // Returning true ends the handling here, so the line edit does not see the key.
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      Edit_Point->clear();
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

void RegisterDriverPointFrame() {
  RegisterWindowFactory({kDriverPointFrameClass, QString(), WindowUse::Frame,
                         [](QWidget *owner, const WindowArgs &) -> QObject * { return new Tframe_Drv_Point(owner); }});
}

}  // namespace drav
