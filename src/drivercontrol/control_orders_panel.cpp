/*
 * Builds two small frames of the control board and converts between their widgets and plain data.
 * The first turns its radio buttons into an OrderMarkSettings when settings() is called, so the
 * caller fetches the choice and is not told of a change. The second goes the other way:
 * showDetails() keeps the OrderDetails it is given and spreads its fields over the labels.
 */
#include "drivercontrol/control_orders_panel.h"

#include "ui/widget_build.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace drav {

ControlOrderDisplayPanel::ControlOrderDisplayPanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("pan_OrderDisplay"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(3, 3, 3, 3);
  lay->setSpacing(2);
  btn_Close = ui::panelTitle(this, QStringLiteral("오더표시설정"), "btn_OrderDisplayClose", lay);
  // All five radio buttons have the same parent, and Qt would treat them as one exclusive set. The
  // two groups let a mode and an order set be checked at the same time.
  auto *modes = new QButtonGroup(this);
  FlatRadioButton16 = ui::make<QRadioButton>("FlatRadioButton16", this, QStringLiteral("표시안함"));
  FlatRadioButton17 = ui::make<QRadioButton>("FlatRadioButton17", this, QStringLiteral("오더표시"));
  FlatRadioButton18 = ui::make<QRadioButton>("FlatRadioButton18", this, QStringLiteral("출/목적지 라인표시"));
  for (QRadioButton *b : {FlatRadioButton16, FlatRadioButton17, FlatRadioButton18}) {
    modes->addButton(b);
    lay->addWidget(b);
    // clicked is not emitted by setChecked(), which is why the constructor calls modeChosen()
    // itself once the defaults are set.
    connect(b, &QRadioButton::clicked, this, &ControlOrderDisplayPanel::modeChosen);
  }
  FlatRadioButton16->setChecked(true);
  auto *line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  lay->addWidget(line);
  auto *sets = new QButtonGroup(this);
  FlatRadioButton19 = ui::make<QRadioButton>("FlatRadioButton19", this, QStringLiteral("대기된 오더만 표시"));
  FlatRadioButton20 = ui::make<QRadioButton>("FlatRadioButton20", this, QStringLiteral("미배차/대기오더표시"));
  for (QRadioButton *b : {FlatRadioButton19, FlatRadioButton20}) {
    sets->addButton(b);
    lay->addWidget(b);
  }
  FlatRadioButton19->setChecked(true);
  connect(btn_Close, &QPushButton::clicked, this, &ControlOrderDisplayPanel::closeClicked);
  modeChosen();
  adjustSize();
  hide();
}

OrderMarkSettings ControlOrderDisplayPanel::settings() const {
  OrderMarkSettings s;
  // With FlatRadioButton16 checked neither test matches and the mode keeps the default of
  // OrderMarkSettings. The set is read even while its two buttons are disabled.
  if (FlatRadioButton17->isChecked()) s.mode = OrderMarkMode::Markers;
  if (FlatRadioButton18->isChecked()) s.mode = OrderMarkMode::Lines;
  s.set = FlatRadioButton20->isChecked() ? OrderMarkSet::NotDispatchedToo : OrderMarkSet::WaitingOnly;
  return s;
}

void ControlOrderDisplayPanel::modeChosen() {
  const bool shown = !FlatRadioButton16->isChecked();
  FlatRadioButton19->setEnabled(shown);
  FlatRadioButton20->setEnabled(shown);
}

ControlOrderDetailPanel::ControlOrderDetailPanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("pan_OrderDetail"));
  setFrameShape(QFrame::StyledPanel);
  auto *grid = new QGridLayout(this);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setVerticalSpacing(1);
  const auto line = [this, grid](int r, const QString &caption, const char *name) {
    grid->addWidget(new QLabel(caption, this), r, 0);
    QLabel *value = ui::make<QLabel>(name, this);
    value->setMinimumWidth(40);
    // Row 0 leaves column 2 free for FlatButton21; the other values span columns 1 and 2.
    grid->addWidget(value, r, 1, 1, r == 0 ? 1 : 2);
    return value;
  };
  lbl_TimeWay = line(0, QStringLiteral("시간/방법"), "lbl_TimeWay");
  lbl_PayBox = line(1, QStringLiteral("결제/부피"), "lbl_PayBox");
  lbl_Company = line(2, QStringLiteral("회사/부서"), "lbl_OrderCompany");
  lbl_TelCharge = line(3, QStringLiteral("Tel./요금"), "lbl_TelCharge");
  lbl_Start = line(4, QStringLiteral("출발지정보"), "lbl_StartInfo");
  lbl_Arrival = line(5, QStringLiteral("도착지정보"), "lbl_ArrivalInfo");
  FlatButton21 = ui::make<QPushButton>("FlatButton21", this);
  FlatButton21->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  FlatButton21->setToolTip(QStringLiteral("직권대기"));
  FlatButton21->setFixedWidth(30);
  // Starts disabled and nothing in this class enables it, so the owner has to do so when an order
  // can be dispatched.
  FlatButton21->setEnabled(false);
  grid->addWidget(FlatButton21, 0, 2);
  grid->setColumnStretch(1, 1);
}

void ControlOrderDetailPanel::showDetails(const OrderDetails &d) {
  // The whole record is kept, since the labels show joined texts from which single fields could
  // not be read back.
  Details = d;
  lbl_TimeWay->setText(d.inTime + QLatin1Char(' ') + d.ordPda);
  lbl_PayBox->setText(d.payment + QLatin1Char(' ') + d.box);
  lbl_Company->setText(d.custNm);
  lbl_TelCharge->setText(d.custTel + QLatin1Char(' ') + OrderChargeText(d.custTotAmt));
  lbl_Start->setText(d.startText);
  lbl_Arrival->setText(d.arrivalText);
  // These texts can be longer than the labels are wide, so the tooltip repeats them in full.
  for (QLabel *l : {lbl_Company, lbl_Start, lbl_Arrival}) l->setToolTip(l->text());
}

}  // namespace drav
