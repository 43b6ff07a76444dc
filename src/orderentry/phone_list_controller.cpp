/*
 * Lets the operator view, add and delete the phone numbers of the customer on the order being
 * edited. build() makes the button and the hidden panel and must run before the other methods,
 * which use those widgets unchecked. Opening the panel, adding and deleting all end in or begin
 * with LoadCustomerPhones, so the list is refilled from the database and not patched in place. The
 * order comes from the session shared through ctx_, and its RowOpen flag gates the loading and
 * both changes.
 */
#include "orderentry/phone_list_controller.h"

#include "core/db/tables/order_tables.h"
#include "core/ui/prompt.h"
#include "orderentry/frame_widgets.h"
#include "orderentry/logic/order_side_panels.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {

using frame::button;
using frame::make;

}  // namespace

PhoneListController::PhoneListController(const OrderFrameContext &ctx, QObject *parent)
    : OrderFrameController(ctx, parent) {}

void PhoneListController::build() {
  QWidget *area = ctx_.area;
  FlatButton10 = button("FlatButton10", QStringLiteral("전화번호"), area);
  FlatButton10->setToolTip(QStringLiteral("전화번호 추가/삭제"));
  pan_new_tel = make<QFrame>("pan_new_tel", area);
  pan_new_tel->setFrameShape(QFrame::Box);
  pan_new_tel->setAutoFillBackground(true);
  pan_new_tel->hide();
  auto *tel = new QVBoxLayout(pan_new_tel);
  tel->setContentsMargins(4, 4, 4, 4);
  auto *head = new QHBoxLayout;
  head->addWidget(new QLabel(QStringLiteral("새 전화번호 등록"), pan_new_tel), 1);
  Panel6 = make<QLabel>("Panel6", pan_new_tel);
  Panel6->setText(QStringLiteral("0"));
  head->addWidget(Panel6);
  FlatSpeedButton3 = button("FlatSpeedButton3", QStringLiteral("닫기"), pan_new_tel, head);
  FlatSpeedButton3->setToolTip(QStringLiteral("닫기"));
  tel->addLayout(head);
  Edit_new_tel = make<QLineEdit>("Edit_new_tel", pan_new_tel);
  tel->addWidget(Edit_new_tel);
  DBAdvGrid1 = make<QListWidget>("DBAdvGrid1", pan_new_tel);
  DBAdvGrid1->setEnabled(false);
  tel->addWidget(DBAdvGrid1);
  auto *buttons = new QHBoxLayout;
  XiButton22 = button("XiButton22", QStringLiteral("확인"), pan_new_tel, buttons);
  XiButton34 = button("XiButton34", QStringLiteral("삭제"), pan_new_tel, buttons);
  XiButton2 = button("XiButton2", QStringLiteral("취소"), pan_new_tel, buttons);
  tel->addLayout(buttons);
  // No layout places this panel, so its size is set here; FlatButton10Click reads it to keep the
  // panel inside the area.
  pan_new_tel->resize(240, 220);
  connect(FlatButton10, &QPushButton::clicked, this, &PhoneListController::FlatButton10Click);
  connect(XiButton22, &QPushButton::clicked, this, &PhoneListController::XiButton22Click);
  connect(Edit_new_tel, &QLineEdit::returnPressed, this, &PhoneListController::XiButton22Click);
  connect(XiButton34, &QPushButton::clicked, this, &PhoneListController::XiButton34Click);
  connect(XiButton2, &QPushButton::clicked, this, &PhoneListController::XiButton2Click);
  // "닫기" passes the request on as a signal, whereas "취소" hides the panel directly.
  connect(FlatSpeedButton3, &QPushButton::clicked, this, &PhoneListController::panelsHideRequested);
}

void PhoneListController::LoadCustomerPhones() {
  // Emptied before the checks below, so an early return cannot leave another customer's numbers on
  // display.
  DBAdvGrid1->clear();
  DBAdvGrid1->setEnabled(false);
  Panel6->setText(QStringLiteral("0"));
  const OrderSession &s = ctx_.session;
  if (!s.RowOpen) return;
  const OrderRecord &r = s.order;
  QStringList phones;
  // Both codes are trimmed before joining, so padding stays out of the key: "A001 " and "02 " give
  // "A00102".
  const QString comKey = r.str(QProcessH::f_icom_no.name).trimmed() + r.str(QProcessH::f_icoms_no.name).trimmed();
  // A database error leaves the list empty, without a message.
  if (!drav::LoadCustomerPhones(ctx_.db, comKey, r.toInt(QProcessH::f_cust_no.name), phones) || phones.isEmpty())
    return;
  DBAdvGrid1->addItems(phones);
  DBAdvGrid1->setCurrentRow(0);
  DBAdvGrid1->setEnabled(true);
  Panel6->setText(MoneyText(phones.size()));
}

void PhoneListController::FlatButton10Click() {
  LoadCustomerPhones();
  // At its place in the frame, moved left and up as far as needed to stay inside it.
  const QWidget *area = ctx_.area;
  // In an area 500 wide and 300 high, the 240 by 220 panel lands at 260, 80; in one 200 wide, x
  // would be -40 and becomes 0.
  pan_new_tel->move(qMax(0, qMin(369, area->width() - pan_new_tel->width())),
                    qMax(0, qMin(119, area->height() - pan_new_tel->height())));
  pan_new_tel->raise();
  pan_new_tel->show();
  Edit_new_tel->clear();
  Edit_new_tel->setFocus();
}

void PhoneListController::XiButton22Click() {
  OrderSession &s = ctx_.session;
  if (!s.RowOpen) return;
  // A number belongs to a customer: without one there is nobody for caller identification to find.
  if (s.order.toInt(QProcessH::f_cust_no.name) < 1) {
    Edit_new_tel->setFocus();
    return;
  }
  QString formatted;
  // Only a number that is too short keeps the panel open for correction; every other result goes
  // on to close it.
  if (AddCustomerPhone(ctx_.db, s.order, Edit_new_tel->text(), &formatted) == PhoneAddResult::TooShort) {
    Edit_new_tel->setFocus();
    return;
  }
  // A failed insert is not reported; the list shows what is stored.
  Edit_new_tel->setText(formatted);
  pan_new_tel->hide();
  LoadCustomerPhones();
}

void PhoneListController::XiButton34Click() {
  OrderSession &s = ctx_.session;
  if (!s.RowOpen || DBAdvGrid1->count() == 0 || !DBAdvGrid1->currentItem()) return;
  // The text is copied before the question, so the deletion does not depend on the list item still
  // existing afterwards.
  const QString tel = DBAdvGrid1->currentItem()->text();
  if (AskYesCancel(
          QStringLiteral("현재 선택된 전화번호를 삭제하시겠습니까?\r\r삭제후에도 고객정보는 변경되지 않습니다."))) {
    if (!DeleteCustomerPhone(ctx_.db, s.order, tel))
      ShowInfo(QStringLiteral("다른 사용자에 의해 데이터가 이미 변경되었습니다."));
  }
  // Runs after a cancelled or failed deletion too, so numbers changed by another user show up; the
  // selection returns to the first row.
  LoadCustomerPhones();
}

void PhoneListController::XiButton2Click() { pan_new_tel->hide(); }

void PhoneListController::hidePanels() { pan_new_tel->hide(); }

}  // namespace drav
