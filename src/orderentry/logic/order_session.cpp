#include "orderentry/logic/order_session.h"

namespace drav {

int OrderSession::openOrderNo() const { return RowOpen ? order.toInt(QStringLiteral("f_no")) : 0; }

void OrderSession::clearTexts() {
  CarTagText1.clear();
  CarTagText2.clear();
  ViaStartText.clear();
  ViaEndText.clear();
}

}  // namespace drav
