#include "orderentry/logic/order_session.h"

#include "core/db/tables/order_tables.h"
namespace drav {

int OrderSession::openOrderNo() const { return RowOpen ? order.toInt(QProcessH::f_no.name) : 0; }

void OrderSession::clearTexts() {
  CarTagText1.clear();
  CarTagText2.clear();
  ViaStartText.clear();
  ViaEndText.clear();
}

}  // namespace drav
