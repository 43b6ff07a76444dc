#pragma once
// Rules over the order row that the order frame applies: the customer cards a block or the
// orderer is stored from, emptying a block, the memo's call-count tag and the surcharge kind list.
#include "orderentry/logic/order_record.h"

#include <QString>
#include <QStringList>

namespace drav {

// The customer card of the start (1) or arrival (2) block: the block's own customer number
// (f_cust_no, 0 for a new one) and its columns; a new one also the register's defaults of a
// customer taken from an order (today as f_in_date).
OrderRecord BlockCustomerCard(const OrderRecord &order, int block, const QString &today);
// The customer card of the orderer, its texts cut to the register's byte lengths.
OrderRecord OrdererCustomerCard(const OrderRecord &order, const QString &today);

// Empties the start block (arrival false) or the arrival block of the order.
void ClearBlockColumns(OrderRecord &r, bool arrival);

// Removes a leading call-count tag ("[n]" or "[nn]") from an order memo; what stands before the
// tag is kept.
QString StripCountTag(const QString &text);

// The surcharge kinds of the list FC_101, in order (12 entries).
const QStringList &AddCostKinds();
// Index in FC_101 for an order row: the entry of f_addcost_txt, overridden by the first rule
// that holds on f_rapid_YN, f_night_YN and the marks of f_s_pos_drv.
int SurchargeKindIndex(const OrderRecord &row);

}  // namespace drav
