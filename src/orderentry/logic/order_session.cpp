#include "orderentry/logic/order_session.h"

namespace drav {

int OrderSession::openOrderNo() const { return RowOpen ? order.toInt(QStringLiteral("f_no")) : 0; }

void OrderSession::clearTexts() {
  CarTagText1.clear();
  CarTagText2.clear();
  ViaStartText.clear();
  ViaEndText.clear();
}

PostInput OrderSession::stampedPost() const {
  PostInput post;
  post.comNo = CallData.ComNo.str();
  post.comsNo = CallData.ComsNo.str();
  post.tableKind = TableKind;
  post.loadedDate = openedOrder.str(QStringLiteral("f_last_date")).trimmed();
  post.loadedTime = openedOrder.str(QStringLiteral("f_last_time")).trimmed();
  return post;
}

}  // namespace drav
