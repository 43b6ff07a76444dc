/*
 * Takes an order that already has a driver from the operator's confirmation to the stored row.
 * SaveDispatchedOrder works in place on the session's order and uses the row as opened as its
 * fixed reference for the change check, the driver's notice and the stamp passed to the post. The
 * checks that can stop the save come first, then the driver rule, then the comparison with the
 * opened row, which has to see what the driver rule changed. The post and the finishing work come
 * last. Edits made before a stop stay in the session's order, though nothing has been posted yet.
 */
#include "orderentry/logic/dispatched_save.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/outage.h"
#include "core/db/tables/order_tables.h"
#include "core/messages/sms_notices.h"
#include "core/orders/order_changed.h"
#include "core/ui/prompt.h"
#include "orderentry/logic/order_record.h"
#include "orderentry/logic/order_session.h"

namespace drav {

// Both ends are included: 0 and 9990000 pass, -1 and 9990001 do not.
bool DispatchedTotalAllowed(qint64 total) { return total >= 0 && total <= kMaxDispatchedTotal; }

// Numbers below 100 count as no driver. A directly assigned driver is looked at first, so he takes
// over whatever the status: f_per_no 250 with f_drv_no 120 makes 250 the driver, even on a
// completed order. With both at 120 nothing is written and the driver is Kept.
DispatchedDriverStep ApplyDispatchedDriver(OrderRecord &order) {
  DispatchedDriverStep step;
  const int per = order.toInt(QProcessH::f_per_no.name);
  const int drv = order.toInt(QProcessH::f_drv_no.name);
  if (per >= 100 && per != drv) {
    order.setValue(QProcessH::f_drv_no.name, per);
    order.setValue(QProcessH::f_drv_ID.name, order.str(QProcessH::f_per_ID.name));
    step.what = DispatchedDriver::TookDirect;
    return step;
  }
  if (drv >= 100) return step;
  // Tested before anything is written, so a refused order keeps its driver columns as they were.
  if (order.str(QProcessH::f_status.name) == QLatin1String("03")) {
    step.what = DispatchedDriver::Refused;
    step.message = QStringLiteral("이미 완료된 오더의 기사정보는\r\r삭제 하실수 없습니다.");
    return step;
  }
  step.what = DispatchedDriver::Undispatched;
  step.message =
      QStringLiteral("이미 배차(픽업)된 오더의 기사 정보가 삭제됐으므로\r\r오더는 미배차 상태로 전환됩니다.");
  order.setValue(QProcessH::f_status.name, QStringLiteral("05"));
  order.setValue(QProcessH::f_wait_text.name, QStringLiteral("미배차"));
  // Number columns go to null and text columns to the empty string. f_per_no needs no clearing: it
  // is below 100 here, since a higher one has either taken over or equalled a driver number that
  // returned above.
  for (const char *integer : {"f_drv_no", "f_e_per_no"}) order.setValue(QLatin1String(integer), QVariant());
  for (const char *text : {"f_drv_nm", "f_drv_ID", "f_per_ID", "f_xcom_no", "f_xcoms_no", "f_cNc_time", "f_cancel_cd",
                           "f_cancel_txt", "f_e_time", "f_p_time", "f_s_time", "f_resv_date", "f_resv_time"})
    order.setValue(QLatin1String(text), QStringLiteral(""));
  order.setValue(QProcessH::f_e_per_no_charge.name, 0);
  order.setValue(QProcessH::f_reserve.name, QStringLiteral("00"));
  return step;
}

bool DriverCaresAboutChange(const OrderRecord &order, const OrderRecord &opened) {
  // Compared as numbers, so only a different value counts, not a different way of writing it.
  for (const char *number :
       {"f_drv_no", "f_tot_amt", "f_money_trans", "f_ex_pay", "f_ex_pay_before", "f_drv_coupone_amt"})
    if (order.toInt64(QLatin1String(number)) != opened.toInt64(QLatin1String(number))) return true;
  for (const char *text : {"f_payment", "f_calc_type", "f_car"})
    if (order.str(QLatin1String(text)).trimmed() != opened.str(QLatin1String(text)).trimmed()) return true;
  // An empty sub-code reads as "00" (the frame shows it so when it opens a freight order).
  auto subCode = [](const OrderRecord &r) {
    const QString s = r.str(QProcessH::f_car_code.name).trimmed();
    return s.isEmpty() ? QStringLiteral("00") : s;
  };
  // Only the vehicle kind of the order as it is now is asked, because a changed f_car has already
  // returned true. On kind "02" an empty sub-code against "00" is no change, while "01" against an
  // empty one is.
  const QString car = order.str(QProcessH::f_car.name).trimmed();
  return (car == QLatin1String("02") || car == QLatin1String("06")) && subCode(order) != subCode(opened);
}

QString DriverChangeNoticeText(const OrderRecord &opened, const OrderRecord &order) {
  auto t = [&opened](const char *c) { return opened.str(QLatin1String(c)).trimmed(); };
  auto o = [&order](const char *c) { return order.str(QLatin1String(c)).trimmed(); };
  return QStringLiteral("오더정보변경안내 >> ") + t("f_cust_nm") + QStringLiteral(":") + t("f_cust_name") +
         QStringLiteral("[") + t("f_s_pos") + QStringLiteral("<->") + t("f_e_pos") +
         QStringLiteral("] 오더의 오더정보가 변경됐습니다. (상황실전화:") + o("f_icom_tel") +
         QStringLiteral(") from ") + o("f_icom_nm");
}

// The return value tells the caller what to show and which buttons to lock; the only message shown
// from here is that of a removed driver.
DispatchedSaveOutcome SaveDispatchedOrder(OrderSession &s, PostInput in, const AfterSaveLinks &links,
                                          bool keepCancelText) {
  DispatchedSaveOutcome out;
  OrderRecord &r = s.order;
  const OrderRecord &opened = s.openedOrder;
  BuildCustomerSearchKeys(r);
  if (r.value(QProcessH::f_add_amt.name).isNull()) r.setValue(QProcessH::f_add_amt.name, 0);
  const int orderNo = r.toInt(QProcessH::f_no.name);
  // An order without a number has no stored row to compare with, so the check is left out.
  if (orderNo > 0) {
    // Status and stamp come from the opened row, because the session's order may already carry the
    // operator's edits.
    const OrderChange change =
        IsOrderChanged(links.db, orderNo, opened.str(QProcessH::f_status.name), opened.str(QProcessH::f_last_time.name),
                       opened.str(QProcessH::f_last_date.name), false, s.TableKind);
    if (change == OrderChange::Changed) {
      out.message = kDispatchedChangedText;
      out.lockButtons = true;
      return out;
    }
    // Not read: nothing is known of a change, and the buttons stay usable for another try.
    if (change == OrderChange::Unknown) {
      out.unreachable = DatabaseUnreachable();
      if (!out.unreachable) out.message = ErrorMessage(7, false);
      return out;
    }
  }
  // Comes before the driver rule, so a refused total leaves the driver columns untouched.
  if (!DispatchedTotalAllowed(r.toInt64(QProcessH::f_tot_amt.name))) {
    out.message = kDispatchedTotalText;
    out.focusTotal = true;
    return out;
  }
  const DispatchedDriverStep step = ApplyDispatchedDriver(r);
  out.driver = step.what;
  if (step.what == DispatchedDriver::Refused) {
    out.message = step.message;
    return out;
  }
  if (step.what == DispatchedDriver::Undispatched) ShowInfo(step.message);

  QuoteFormulaTexts(r);
  SetListOrder(r);
  // Must follow the driver rule: a driver who was replaced or removed then shows up as a changed
  // f_drv_no. Opened with 120 and now empty, the order counts as changed for him.
  const bool cares = DriverCaresAboutChange(r, opened);
  const QString notice = cares ? DriverChangeNoticeText(opened, r) : QString();
  if (cares) r.setValue(QProcessH::f_calc_YN1.name, QStringLiteral("00"));
  // The driver as opened is told of a change that matters to him by a notice stored with the row,
  // under a number taken before the first try.
  const int openedDriver = opened.toInt(QProcessH::f_drv_no.name);
  // The notice goes to the driver the order was opened with, not to a new one: if 250 replaces
  // 120, it is 120 who is told. Below 100 there was nobody to tell.
  const bool tellDriver = cares && openedDriver >= 100;
  if (tellDriver) {
    // Starts as Unreachable, so a missing number is taken for a silent database unless the call
    // reports something else.
    WriteOutcome numbered = WriteOutcome::Unreachable;
    const int noticeNo = TakeNoticeNumber(links.db, &numbered);
    if (noticeNo > 0) {
      const BoundSql insert = DriverNoticeInsert(
          NoticeToDriver(openedDriver, QStringLiteral("오더정보변경공지->기사"), notice, links.user, links.ownCompany),
          noticeNo);
      // The finished insert is captured by value, so each attempt carries the same number and
      // text. That this function is set also records that a number was obtained, which is read
      // again after the post.
      in.alongside = [insert](const OrderRecord &) { return QList<BoundSql>{insert}; };
    } else if (numbered == WriteOutcome::Unreachable) {
      out.unreachable = true;  // nothing saved
      return out;
    }
  }
  r.setValue(QProcessH::f_cancel_cd.name, QStringLiteral(""));
  if (!keepCancelText) r.setValue(QProcessH::f_cancel_txt.name, QStringLiteral(""));

  // The new stamp goes into the row while the stamp to match is taken from the opened row. Reading
  // that one from the order here would give the new stamp, which the stored row does not carry
  // yet.
  r.setValue(QProcessH::f_last_time.name, Clock::time().toString(QStringLiteral("hh:mm:ss")));
  r.setValue(QProcessH::f_last_date.name, Clock::todayText());
  in.attempts = kDispatchedPostAttempts;
  in.loadedDate = opened.str(QProcessH::f_last_date.name).trimmed();
  in.loadedTime = opened.str(QProcessH::f_last_time.name).trimmed();
  QString refusal;
  // A post function in the links replaces the direct PostOrder call. Only that function can come
  // back without a value; PostOrder's result is wrapped and so is always present.
  const std::optional<PostResult> post =
      links.post ? links.post(r, in, &refusal) : std::optional(PostOrder(links.db, r, in, &refusal));
  // Returns before the session is used again, so neither the finishing work nor a message follows.
  if (!post) {
    out.gone = true;
    return out;
  }
  const PostResult posted = *post;
  if (posted != PostResult::Posted) {
    // Every post failing is the database failing: a change by someone else ends the posts at once.
    out.unreachable = posted == PostResult::Unreachable || posted == PostResult::Exhausted;
    if (posted == PostResult::Changed) out.message = kDispatchedChangedText;
    if (posted == PostResult::Refused) out.message = refusal.isEmpty() ? ErrorMessage(7, false) : refusal;
    // Only a refusal leaves the buttons usable, since the operator can correct the order and try
    // again.
    out.lockButtons = posted != PostResult::Refused;
    return out;
  }
  out.saved = true;
  // Takes the status from the saved row, which is "05" when the driver was removed above.
  out.report = FinishOrderSave(s, r.str(QProcessH::f_status.name), links);
  if (tellDriver) {
    // Set only when a number was obtained, so here it means that the notice went along with the
    // row just posted.
    out.driverNotified = static_cast<bool>(in.alongside);
    if (!out.driverNotified) {
      out.noticeFailed = true;  // no notice number: the order is saved without it
      out.message = kChangeNoticeFailedText;
    }
  }
  return out;
}

}  // namespace drav
