/*
 * Builds the two button bars at the bottom of the order frame. Each constructor creates its
 * widgets, puts them into nested layouts and stores them in public members, since no signal is
 * connected here and the frame has to reach the buttons itself. Buttons that depend on the order's
 * state start hidden and stay so until shown explicitly.
 */
#include "orderentry/order_action_bars.h"
#include "orderentry/frame_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {

using frame::button;
using frame::make;

}  // namespace

OrderActionBar::OrderActionBar(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FlatPanel30"));
  auto *b30 = new QHBoxLayout(this);
  b30->setContentsMargins(0, 0, 0, 0);
  Panel1 = make<QWidget>("Panel1", this);
  auto *p1 = new QHBoxLayout(Panel1);
  p1->setContentsMargins(0, 0, 0, 0);
  // Pairs each member with its object name and caption, so one loop can create the buttons. The
  // rows are handed to the layout in table order; a new button needs a member in the class and a
  // row here.
  const struct {
    QPushButton *OrderActionBar::*member;
    const char *name, *caption;
  } bar1[] = {
      {&OrderActionBar::XiButton_Save, "XiButton_Save", "접수"},
      {&OrderActionBar::XiButton_WJasa, "XiButton_WJasa", "자사대기"},
      {&OrderActionBar::XiButton_WGrp, "XiButton_WGrp", "그룹대기"},
      {&OrderActionBar::XiButton_WAll, "XiButton_WAll", "공유대기"},
      {&OrderActionBar::XiButton_WSGrp, "XiButton_WSGrp", "자동업차징"},
      {&OrderActionBar::XiButton_WAllNone, "XiButton_WAllNone", "픽커공유"},
      {&OrderActionBar::XiButton_OPass, "XiButton_OPass", "오더패스"},
      {&OrderActionBar::XiButton_OTrans, "XiButton_OTrans", "연계"},
      {&OrderActionBar::XiButton_New, "XiButton_New", "신규전환"},
  };
  // The captions are narrow literals decoded as UTF-8, so the source has to be compiled with that
  // encoding for them.
  for (const auto &b : bar1) this->*b.member = button(b.name, QString::fromUtf8(b.caption), Panel1, p1);
  // The button is still created, so code that uses the member finds a valid pointer. It is
  // disabled as well as hidden, so showing it alone would not make it usable.
  XiButton_WGrp->hide();
  XiButton_WGrp->setEnabled(false);
  b30->addWidget(Panel1);
  btnInsungSync = button("btnInsungSync", QStringLiteral("인성해제"), this, b30);
  XiButton_Cancel = button("XiButton_Cancel", QStringLiteral("취소"), this, b30);
  XiButton_Close = button("XiButton_Close", QStringLiteral("닫기"), this, b30);
  // Hidden widgets take no room in a Qt layout, so the bar closes up around them until they are
  // shown.
  btnInsungSync->hide();
  XiButton_Cancel->hide();
}

// Same scheme as the other bar, but written out button by button because the driver's display sits
// inside the inner panel and the last two buttons share a column.
DriverActionBar::DriverActionBar(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FlatPanel6"));
  auto *b6 = new QHBoxLayout(this);
  b6->setContentsMargins(0, 0, 0, 0);
  Panel2 = make<QWidget>("Panel2", this);
  auto *p2 = new QHBoxLayout(Panel2);
  p2->setContentsMargins(0, 0, 0, 0);
  XiButton_NewD = button("XiButton_NewD", QStringLiteral("신규전환"), Panel2, p2);
  XiButton_OCancel = button("XiButton_OCancel", QStringLiteral("주문취소"), Panel2, p2);
  XiButton_SaveD = button("XiButton_SaveD", QStringLiteral("확인"), Panel2, p2);
  FlatButton24 = button("FlatButton24", QStringLiteral("기사번호 지움"), Panel2, p2);
  // Groups the driver's phone label and call button. The group itself stays visible while both
  // children are hidden, so each child has to be shown on its own; showing the group doesn't
  // reveal them.
  pan_DRV_name_disp = make<QWidget>("pan_DRV_name_disp", Panel2);
  auto *dl = new QHBoxLayout(pan_DRV_name_disp);
  dl->setContentsMargins(0, 0, 0, 0);
  lbDrv_Tel = make<QLabel>("lbDrv_Tel", pan_DRV_name_disp);
  dl->addWidget(lbDrv_Tel);
  lbDrv_Tel->hide();
  btnCall_DrvTel = button("btnCall_DrvTel", QStringLiteral("전화"), pan_DRV_name_disp, dl);
  btnCall_DrvTel->hide();
  p2->addWidget(pan_DRV_name_disp);
  b6->addWidget(Panel2);
  btnInsungSync2 = button("btnInsungSync2", QStringLiteral("해제"), this, b6);
  btnInsungSync2->hide();
  // "취소" over "닫기"; without "취소" the column is "닫기" alone.
  auto *ends = new QWidget(this);
  // With no margins and no spacing the two buttons touch, and while the upper one is hidden the
  // lower one has the column to itself.
  auto *endsLayout = new QVBoxLayout(ends);
  endsLayout->setContentsMargins(0, 0, 0, 0);
  endsLayout->setSpacing(0);
  XiButton_CancelD = button("XiButton_CancelD", QStringLiteral("취소"), ends, endsLayout);
  XiButton_CancelD->hide();
  XiButton_CloseD = button("XiButton_CloseD", QStringLiteral("닫기"), ends, endsLayout);
  b6->addWidget(ends);
}

}  // namespace drav
