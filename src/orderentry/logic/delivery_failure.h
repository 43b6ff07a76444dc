#pragma once
// The delivery-failure outcomes of the order window's "주문취소" for the companies listed for them:
// a failed delivery either charged (customer absent 9900, orderer cancelled 9902) or cancelled
// without charge (dispatch failed 9901, another reason 9903). What each choice shows, and what
// "확인" writes into the order row. Plain rules over the order record.
#include "orderentry/logic/order_record.h"

#include <QString>

namespace drav {

enum class FailureChoice { CustomerAbsent, OrdererCancel, DispatchFailed, OtherCancel };

// The failure code written to f_wds_cancel: "9900", "9902", "9901", "9903".
QString FailureCode(FailureChoice choice);

// What a choice sets on the panel, whatever it showed before.
struct FailureChoiceView {
  qint64 amount = 0;         // edAmt
  bool roundTicked = false;  // "왕복"
  bool roundEnabled = false;
  bool phrasesEnabled = false;
  QString phrase1, phrase2;  // captions of the phrase buttons
};
FailureChoiceView DeliveryFailureChoiceView(FailureChoice choice, qint64 customerTotal);
// "왕복" ticked or unticked by the operator: the amount it proposes.
qint64 RoundTripAmount(bool ticked, qint64 customerTotal);

inline const QString kFailureReasonMissingText = QStringLiteral("실패사유를 입력해 주세요");
// The question before a charged cancel of the orderer (caption "금액확인").
QString FailureAmountQuestion(qint64 amount);

struct FailureConfirm {
  FailureChoice choice = FailureChoice::CustomerAbsent;
  QString memo;  // the failure reason (mmWonCancel)
  qint64 amount = 0;
  bool roundTrip = false;  // "왕복" ticked
};
// 9902 and 9903 need a reason.
bool FailureReasonMissing(const FailureConfirm &in);

enum class FailureStep {
  Charged,  // the order stays and is charged: totals again, then the dispatched order's save
  Cancel,   // the order is cancelled without charge: the panel's cancel follows
};
// Writes the outcome's columns into the order (the reason checked before).
FailureStep ApplyDeliveryFailure(OrderRecord &r, const FailureConfirm &in);

}  // namespace drav
