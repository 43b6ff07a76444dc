/*
 * Builds customer cards out of an order row and applies a few small rules to the row or its texts.
 * Both card builders take the same path: they copy order columns into a fresh record, stop there
 * when the order already names a customer, and otherwise add the starting values from one shared
 * helper. The surcharge list and the index function belong together, as the index is a position in
 * that list. Nothing here reads or writes the database, and the constant list is the only thing
 * kept between calls.
 */
#include "orderentry/logic/order_row_rules.h"

#include "core/db/tables/customer_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/text/text_helpers.h"

namespace drav {

namespace {

// What a customer stored from an order starts with: today as its first day, no order yet
// (2008-01-01), in use, cash, ordinary grade, in the order's intake group and company.
void SetNewCustomerDefaults(OrderRecord &card, const OrderRecord &order, const QString &today) {
  // Reached only for a card whose customer number is 0; both builders return before this call for
  // an existing customer, so that card never carries these starting values.
  card.setValue(QCustomer::f_in_date.name, today);
  card.setValue(QCustomer::f_last_ord_date.name, QStringLiteral("2008-01-01"));
  card.setValue(QCustomer::f_status.name, QStringLiteral("00"));
  card.setValue(QCustomer::F_payment_cd.name, QStringLiteral("00"));
  card.setValue(QCustomer::F_cust_grade.name, QStringLiteral("02"));
  card.setValue(QCustomer::f_grp_no.name, order.toInt(QProcessH::f_igrp_no.name));
  card.setValue(QCustomer::f_com_no.name, order.str(QProcessH::f_icom_no.name).trimmed());
  card.setValue(QCustomer::f_coms_no.name, order.str(QProcessH::f_icoms_no.name).trimmed());
}

}  // namespace

// PostOrderOnce strips the old tag here before it puts the current count in front, so repeated
// saves or attempts don't pile up tags.
QString StripCountTag(const QString &text) {
  const int open = text.indexOf(QLatin1Char('['));
  const int close = text.indexOf(QLatin1Char(']'));
  if (open < 0 || close < 0) return text;
  const int gap = close - open;
  // The gap counts the closing bracket, so 2 means one character inside and 3 means two: "a[12]b"
  // has gap 3 and gives "ab", while "[123]b" has gap 4 and stays whole. A "]" ahead of the "["
  // gives a negative gap and also leaves the text alone. The characters inside are not checked to
  // be digits.
  if (gap != 2 && gap != 3) return text;
  // What stood before the tag stays in front of what follows it.
  return text.left(open) + text.mid(close + 1);
}

const QStringList &AddCostKinds() {
  // The order is fixed by SurchargeKindIndex, which returns bare positions; moving or inserting an
  // entry means changing its numbers too.
  static const QStringList kinds = {QStringLiteral("-"),    QStringLiteral("급송"), QStringLiteral("할증"),
                                    QStringLiteral("과적"), QStringLiteral("야간"), QStringLiteral("조조"),
                                    QStringLiteral("심야"), QStringLiteral("휴일"), QStringLiteral("택배"),
                                    QStringLiteral("야상"), QStringLiteral("우천"), QStringLiteral("강설")};
  return kinds;
}

int SurchargeKindIndex(const OrderRecord &row) {
  // Gives -1 for a text outside the list, which ends as 0, the "-" entry, unless a rule below
  // matches. Positions 10 and 11 have no rule and come only from this text.
  int index = AddCostKinds().indexOf(row.str(QProcessH::f_addcost_txt.name).trimmed());
  const QString pos = row.str(QProcessH::f_s_pos_drv.name);
  const QString rapid = row.str(QProcessH::f_rapid_YN.name).trimmed();
  const QString night = row.str(QProcessH::f_night_YN.name).trimmed();
  auto has = [&](const char *mark) { return pos.contains(QString::fromUtf8(mark)); };
  // The first match wins, so the order of the tests is the priority: f_rapid_YN "01" gives 1 even
  // when the text says "야간" (4) or the marks contain "/과적" (3).
  if (rapid == QLatin1String("01") || has("/급송"))
    index = 1;
  else if (night == QLatin1String("01") || has("/야간"))
    index = 4;
  else if (night == QLatin1String("02") || has("/할증"))
    index = 2;
  else if (has("/과적"))
    index = 3;
  else if (has("/조조"))
    index = 5;
  else if (has("/심야"))
    index = 6;
  else if (has("/휴일"))
    index = 7;
  else if (has("/택배"))
    index = 8;
  else if (has("/야상"))
    index = 9;
  return index < 0 ? 0 : index;
}

OrderRecord BlockCustomerCard(const OrderRecord &order, int block, const QString &today) {
  // The block's columns, named by the start block's (f_s_...); the arrival block's are f_e_....
  const QString p = block == 1 ? QStringLiteral("f_s_") : QStringLiteral("f_e_");
  // Drops the four characters "f_s_" and puts the block's prefix in front: for block 2, "f_s_pos"
  // becomes "pos" and then "f_e_pos".
  const auto col = [&](const char *startColumn) { return order.str(p + QLatin1String(startColumn).mid(4)).trimmed(); };
  OrderRecord card;
  const int own = order.toInt(p + QStringLiteral("no"));
  card.setValue(QCustomer::f_cust_no.name, own >= 1 ? own : 0);
  card.setValue(QCustomer::f_s_point.name, col("f_s_pos"));
  card.setValue(QCustomer::f_s_point_cd.name, col("f_s_dong_cd"));
  card.setValue(QCustomer::f_cust_nm.name, col("f_s_cust_nm"));
  card.setValue(QCustomer::f_cust_name.name, col("f_s_nm"));
  card.setValue(QCustomer::f_cust_part.name, col("f_s_part"));
  card.setValue(QCustomer::f_cust_tel.name, col("f_s_tel"));
  card.setValue(QCustomer::f_cust_hp.name, col("f_s_addr"));
  card.setValue(QCustomer::f_cust_xtel.name, col("f_s_xtel"));
  card.setValue(QCustomer::f_address.name, col("f_s_address"));
  card.setValue(QCustomer::f_addr_ext.name, col("f_s_addr_x"));
  card.setValue(QCustomer::f_spec.name, col("f_s_spec"));
  card.setValue(QCustomer::f_lon.name, order.toDouble(p + QStringLiteral("lon")));
  card.setValue(QCustomer::f_lat.name, order.toDouble(p + QStringLiteral("lat")));
  // An existing customer's card ends here, with coordinates already set; OrdererCustomerCard sets
  // them only for a new customer.
  if (own >= 1) return card;
  card.setValue(QCustomer::f_pic_pos.name, col("f_s_pos"));
  card.setValue(QCustomer::F_jangbu_cd.name, QStringLiteral("02"));
  card.setValue(QCustomer::F_int_YN.name, QStringLiteral("01"));
  SetNewCustomerDefaults(card, order, today);
  return card;
}

OrderRecord OrdererCustomerCard(const OrderRecord &order, const QString &today) {
  // The limits count bytes, not characters, so Korean text reaches them sooner than Latin text.
  const auto cut = [&order](const char *c, int bytes) { return TruncateMbcs(order.str(QLatin1String(c)), bytes); };
  OrderRecord card;
  const int own = order.toInt(QProcessH::f_cust_no.name);
  card.setValue(QCustomer::f_cust_no.name, own >= 1 ? own : 0);
  card.setValue(QCustomer::f_s_point.name, cut("f_xxxxx", 30));
  card.setValue(QCustomer::f_s_point_cd.name, order.str(QProcessH::f_xxxxx_cd.name).trimmed());
  card.setValue(QCustomer::f_cust_nm.name, cut("f_cust_nm", 50));
  card.setValue(QCustomer::f_cust_name.name, cut("f_cust_name", 20));
  card.setValue(QCustomer::f_cust_part.name, cut("f_cust_part", 30));
  card.setValue(QCustomer::f_cust_tel.name, cut("f_cust_tel", 30));
  card.setValue(QCustomer::f_cust_hp.name, cut("f_cust_hp", 30));
  card.setValue(QCustomer::f_cust_fax.name, cut("f_cust_fax", 30));
  card.setValue(QCustomer::f_cust_xtel.name, cut("f_cust_xtel", 10));
  card.setValue(QCustomer::f_address.name, cut("f_address", 100));
  card.setValue(QCustomer::f_addr_ext.name, cut("f_addr_x", 255));
  card.setValue(QCustomer::f_spec.name, cut("f_spec", 100));
  if (own >= 1) return card;
  card.setValue(QCustomer::f_pic_pos.name, cut("f_pic_pos", 30));
  card.setValue(QCustomer::f_lon.name, order.toDouble(QProcessH::f_lon.name));
  card.setValue(QCustomer::f_lat.name, order.toDouble(QProcessH::f_lat.name));
  card.setValue(QCustomer::F_jangbu_cd.name, order.str(QProcessH::f_j_type.name).trimmed());
  card.setValue(QCustomer::F_int_YN.name, order.str(QProcessH::F_int_YN.name).trimmed());
  SetNewCustomerDefaults(card, order, today);
  return card;
}

void ClearBlockColumns(OrderRecord &r, bool arrival) {
  // No trailing underscore here, unlike the prefix in BlockCustomerCard, because each suffix below
  // brings its own.
  const QString p = arrival ? QStringLiteral("f_e") : QStringLiteral("f_s");
  // With the number at 0, BlockCustomerCard treats the block as a new customer.
  r.setValue(p + QStringLiteral("_no"), 0);
  for (const char *c : {"_cust_nm", "_nm", "_tel", "_addr", "_pos_drv", "_pos", "_dong_cd", "_part", "_xtel",
                        "_address", "_addr_x", "_spec", "_etc"})
    r.setValue(p + QLatin1String(c), QStringLiteral(""));  // stored empty, not NULL
  r.setValue(p + QStringLiteral("_lat"), 0);
  r.setValue(p + QStringLiteral("_lon"), 0);
}

}  // namespace drav
