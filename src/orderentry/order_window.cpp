#include "orderentry/order_window.h"

#include "core/codes/code_tables.h"
#include "core/data/dm.h"
#include "core/db/query.h"
#include "core/globals.h"
#include "core/orders/order_lock.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {

QLabel *valueLabel(const char *name, QWidget *parent) {
  auto *label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setMinimumWidth(220);
  return label;
}

QString yesNo(bool yes) { return yes ? QStringLiteral("예") : QStringLiteral("아니오"); }

}  // namespace

Tfrm_DRAV2_S2A::Tfrm_DRAV2_S2A(QWidget *owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("frm_DRAV2_S2A"));
  setAttribute(Qt::WA_DeleteOnClose);
  SetDBConnection(0, DRAVDB_Sub1);

  auto *callBox = new QGroupBox(QStringLiteral("전화"), this);
  auto *callForm = new QFormLayout(callBox);
  lb_company = valueLabel("lb_company", callBox);
  lb_caller_no = valueLabel("lb_caller_no", callBox);
  lb_order_no = valueLabel("lb_order_no", callBox);
  lb_cust_no = valueLabel("lb_cust_no", callBox);
  lb_driver_call = valueLabel("lb_driver_call", callBox);
  lb_ask_first = valueLabel("lb_ask_first", callBox);
  callForm->addRow(QStringLiteral("회사"), lb_company);
  callForm->addRow(QStringLiteral("발신번호"), lb_caller_no);
  callForm->addRow(QStringLiteral("오더번호"), lb_order_no);
  callForm->addRow(QStringLiteral("고객번호"), lb_cust_no);
  callForm->addRow(QStringLiteral("기사 호출"), lb_driver_call);
  callForm->addRow(QStringLiteral("먼저 묻기"), lb_ask_first);

  auto *orderBox = new QGroupBox(QStringLiteral("오더"), this);
  auto *orderForm = new QFormLayout(orderBox);
  lb_status = valueLabel("lb_status", orderBox);
  lb_in_time = valueLabel("lb_in_time", orderBox);
  lb_route = valueLabel("lb_route", orderBox);
  lb_amount = valueLabel("lb_amount", orderBox);
  lb_driver = valueLabel("lb_driver", orderBox);
  orderForm->addRow(QStringLiteral("진행상태"), lb_status);
  orderForm->addRow(QStringLiteral("접수시간"), lb_in_time);
  orderForm->addRow(QStringLiteral("출발지 → 도착지"), lb_route);
  orderForm->addRow(QStringLiteral("요금"), lb_amount);
  orderForm->addRow(QStringLiteral("기사"), lb_driver);

  lb_message = new QLabel(this);
  lb_message->setObjectName(QStringLiteral("lb_message"));
  lb_message->setWordWrap(true);

  btn_close = new QPushButton(QStringLiteral("닫기"), this);
  btn_close->setObjectName(QStringLiteral("btn_close"));
  connect(btn_close, &QPushButton::clicked, this, &QWidget::close);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btn_close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(callBox);
  lay->addWidget(orderBox);
  lay->addWidget(lb_message);
  lay->addStretch(1);
  lay->addLayout(buttons);
  resize(460, 420);
}

DbConnection &Tfrm_DRAV2_S2A::lockConnection() { return DRAV2_m_DM ? DRAV2_m_DM->DRAVDB_Func : DRAVDB_Sub1; }

void Tfrm_DRAV2_S2A::setRequest(const OrderWindowRequest &request) {
  CallData = request.call;
  ordCopy_ = request.copyRow;
  TableKind = CallData.TableKind;
  loadOrder(CallData.OrderNo, CallData.TableKind);
}

void Tfrm_DRAV2_S2A::releaseHeldLock() {
  if (loadedOrderNo_ > 0 && !LockReleased)
    UnlockOrderOpen(lockConnection(), loadedOrderNo_, CurUser.ComNo.str(), CurUser.ComsNo.str(), CurUser.f_user_ID);
  LockHeld = false;
  LockReleased = true;
}

bool Tfrm_DRAV2_S2A::loadOrder(int orderNo, int tableKind) {
  TableKind = tableKind;
  // The order the window held gives up its lock before another one takes its place.
  if (loadedOrderNo_ > 0) releaseHeldLock();
  loadedOrderNo_ = 0;
  CallData.OrderNo = orderNo;
  clearOrder();

  if (orderNo < 1) {
    NewOrder = true;
    Editable = true;
    setWindowTitle(QStringLiteral("[신규접수]"));
    showCall();
    return true;
  }

  NewOrder = false;
  setWindowTitle(QStringLiteral("[오더정보]"));
  DbQuery q(DRAVDB_Sub1, QStringLiteral("Tfrm_DRAV2_S2A.loadOrder"));
  const QString sql = QStringLiteral("SELECT f_no, f_status, f_calc_YN1, f_in_date, f_in_time, f_s_pos, f_e_pos,"
                                     " f_tot_amt, f_drv_no, f_drv_nm, f_cust_no FROM") +
                      ProcessTableName(tableKind, true, q.dialect()) + QStringLiteral("WHERE f_no = ?");
  if (!q.exec(sql, {orderNo}) || !q.next()) {
    lb_message->setText(ErrorMessage(6, false));
    showCall();
    return false;
  }

  loadedOrderNo_ = orderNo;
  // The lock of this order is now the window's: its close releases it.
  LockHeld = LockOrderOpen(lockConnection(), orderNo, CurUser.ComNo.str(), CurUser.ComsNo.str(), CurUser.f_user_no,
                           CurUser.f_user_ID, CurUser.f_user_nm);
  LockReleased = false;

  CallData.CustNo = q.toInt(QStringLiteral("f_cust_no"));
  const QString status = q.str(QStringLiteral("f_status")).trimmed();
  Editable = !(status == QLatin1String("04") && q.str(QStringLiteral("f_calc_YN1")).trimmed() != QLatin1String("01"));

  const QString statusName = GetCodeName(kCatStatusNames, status).trimmed();
  lb_status->setText(statusName.isEmpty() ? status : QStringLiteral("%1 (%2)").arg(statusName, status));
  lb_in_time->setText(
      QStringLiteral("%1 %2").arg(q.str(QStringLiteral("f_in_date")).trimmed(), q.str(QStringLiteral("f_in_time")).trimmed()));
  lb_route->setText(QStringLiteral("%1 → %2").arg(q.str(QStringLiteral("f_s_pos")).trimmed(),
                                                  q.str(QStringLiteral("f_e_pos")).trimmed()));
  lb_amount->setText(QLocale(QLocale::Korean).toString(q.toInt64(QStringLiteral("f_tot_amt"))) + QStringLiteral("원"));
  const QString driverName = q.str(QStringLiteral("f_drv_nm")).trimmed();
  const int driverNo = q.toInt(QStringLiteral("f_drv_no"));
  lb_driver->setText(driverNo > 0 ? QStringLiteral("%1 %2").arg(driverNo).arg(driverName) : driverName);
  showCall();
  return true;
}

void Tfrm_DRAV2_S2A::clearOrder() {
  for (QLabel *l : {lb_status, lb_in_time, lb_route, lb_amount, lb_driver, lb_message}) l->clear();
}

void Tfrm_DRAV2_S2A::showCall() {
  lb_company->setText(CallData.ComLabel);
  lb_caller_no->setText(CallData.CallerNo);
  lb_order_no->setText(CallData.OrderNo > 0 ? QString::number(CallData.OrderNo) : QStringLiteral("신규"));
  lb_cust_no->setText(CallData.CustNo > 0 ? QString::number(CallData.CustNo) : QString());
  lb_driver_call->setText(yesNo(CallData.IsDriverCall));
  lb_ask_first->setText(yesNo(CallData.AskFirst != 0));
}

void Tfrm_DRAV2_S2A::closeEvent(QCloseEvent *event) {
  releaseHeldLock();
  event->accept();
}

QWidget *CreateOrderWindow(QWidget *owner, const OrderWindowRequest &request) {
  auto *window = new Tfrm_DRAV2_S2A(owner);
  window->setRequest(request);
  window->show();
  return window;
}

}  // namespace drav
