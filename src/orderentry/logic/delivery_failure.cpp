/*
 * Turns the operator's reason for a failed delivery into a code, a proposed charge and changes to
 * the order record. The choice first decides the amount and phrases offered, and the confirmed
 * input is then written by ApplyDeliveryFailure. Two of the choices charge the customer and two
 * cancel the order, which the returned step tells the caller. Only the record in memory is changed
 * here.
 */
#include "orderentry/logic/delivery_failure.h"

#include "core/db/tables/order_tables.h"

#include <QLocale>

namespace drav {

QString FailureCode(FailureChoice choice) {
  switch (choice) {
    case FailureChoice::CustomerAbsent: return QStringLiteral("9900");
    case FailureChoice::OrdererCancel: return QStringLiteral("9902");
    case FailureChoice::DispatchFailed: return QStringLiteral("9901");
    case FailureChoice::OtherCancel: return QStringLiteral("9903");
  }
  return {};
}

// Proposes double the customer total for the two charged choices: a total of 10000 gives 20000.
// Fields a case does not set keep the defaults of FailureChoiceView.
FailureChoiceView DeliveryFailureChoiceView(FailureChoice choice, qint64 customerTotal) {
  FailureChoiceView v;
  switch (choice) {
    case FailureChoice::CustomerAbsent: v.amount = customerTotal * 2; break;
    case FailureChoice::OrdererCancel:
      v.amount = customerTotal * 2;
      v.roundTicked = v.roundEnabled = true;
      v.phrasesEnabled = true;
      v.phrase1 = QStringLiteral("기사 출발 후 취소");
      v.phrase2 = QStringLiteral("고객 수취거부");
      break;
    case FailureChoice::DispatchFailed: break;
    case FailureChoice::OtherCancel:
      v.phrasesEnabled = true;
      v.phrase1 = QStringLiteral("기사 배차 전 취소");
      v.phrase2 = QStringLiteral("접수 전 취소");
      break;
  }
  return v;
}

qint64 RoundTripAmount(bool ticked, qint64 customerTotal) { return ticked ? customerTotal * 2 : customerTotal; }

QString FailureAmountQuestion(qint64 amount) {
  // The English locale groups the thousands whatever the system's setting, so 20000 reads 20,000.
  return QStringLiteral("청구금액이 ") + QLocale(QLocale::English).toString(amount) + QStringLiteral("이 맞습니까?");
}

// A memo of blanks alone counts as missing. ApplyDeliveryFailure does not repeat this test, so it
// has to be asked beforehand.
bool FailureReasonMissing(const FailureConfirm &in) {
  return (in.choice == FailureChoice::OrdererCancel || in.choice == FailureChoice::OtherCancel) &&
         in.memo.trimmed().isEmpty();
}

FailureStep ApplyDeliveryFailure(OrderRecord &r, const FailureConfirm &in) {
  const QString code = FailureCode(in.choice);
  // Writes the confirmed amount as given, without recomputing it, and zeroes the additional amount
  // so that an earlier extra does not stay beside it.
  auto charge = [&r, &in] {
    r.setValue(QProcessH::f_aply_amt.name, in.amount);
    r.setValue(QProcessH::f_add_amt.name, 0);
  };
  switch (in.choice) {
    case FailureChoice::CustomerAbsent:
      r.setValue(QProcessH::f_2way_YN.name, QStringLiteral("01"));
      r.setValue(QProcessH::f_order_type.name, QStringLiteral("01"));
      r.setValue(QProcessH::f_cancel_txt.name, QStringLiteral("고객부재"));
      r.setValue(QProcessH::f_wds_cancel.name, code);
      charge();
      return FailureStep::Charged;
    case FailureChoice::OrdererCancel:
      // Without the round trip both fields keep what the record already held; they are not reset.
      if (in.roundTrip) {
        r.setValue(QProcessH::f_2way_YN.name, QStringLiteral("01"));
        r.setValue(QProcessH::f_order_type.name, QStringLiteral("01"));
      }
      r.setValue(QProcessH::f_cancel_txt.name, in.memo);
      r.setValue(QProcessH::f_wds_cancel.name, code);
      charge();
      return FailureStep::Charged;
    // The cancelling choices leave the amounts in the record untouched and ignore in.amount.
    case FailureChoice::DispatchFailed:
      r.setValue(QProcessH::f_cancel_cd.name, QStringLiteral("00"));
      r.setValue(QProcessH::f_cancel_txt.name, QStringLiteral("배차가 안되어 취소"));
      r.setValue(QProcessH::f_wds_cancel.name, code);
      return FailureStep::Cancel;
    case FailureChoice::OtherCancel:
      r.setValue(QProcessH::f_cancel_cd.name, QStringLiteral("00"));
      r.setValue(QProcessH::f_cancel_txt.name, in.memo);
      r.setValue(QProcessH::f_wds_cancel.name, code);
      return FailureStep::Cancel;
  }
  // Reached only by a value outside the four choices; the record is then unchanged.
  return FailureStep::Cancel;
}

}  // namespace drav
