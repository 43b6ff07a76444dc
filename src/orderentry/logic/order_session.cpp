/*
 * Gives the open order's number, drops the leftover tag and via texts, and prepares the post input
 * from the call record and the opened snapshot.
 */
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

PostInput OrderSession::stampedPost() const {
  PostInput post;
  post.comNo = CallData.ComNo.str();
  post.comsNo = CallData.ComsNo.str();
  post.tableKind = TableKind;
  // Taken from the snapshot because StampOrderNow can overwrite these columns in an edited row.
  post.loadedDate = openedOrder.str(QProcessH::f_last_date.name).trimmed();
  post.loadedTime = openedOrder.str(QProcessH::f_last_time.name).trimmed();
  return post;
}

}  // namespace drav
