/*
 * Loads an order's overseas shipment into one ShipmentData and writes its q_process_h_global row
 * back. LoadShipment runs three separate queries by order number, for the parties, the shipment
 * row and the item lines, so one that fails leaves its own part at the defaults and the others are
 * still read. SaveShipment updates the shipment row alone; the parties and item lines are
 * read-only here.
 */
#include "orderpanels/logic/overseas_shipment.h"

#include "core/db/query.h"
#include "core/db/tables/order_tables.h"

namespace drav {

// An empty field keeps its line, so the address stays fourth; the fax is left out.
QString ShipmentParty::lines() const { return QStringList{company, contact, tel, address}.join(QLatin1Char('\n')); }

// A quantity of 3.0 prints as 3 and 2.5 as 2.5; an empty unit leaves the blank at the end.
QString ShipmentItem::qtyUnit() const { return QString::number(qty) + QLatin1Char(' ') + unit; }

// The stored number is one above the list index: 3 reads index 2, DHL. Numbers outside 1 to 5 give
// an empty string.
QString ShipmentCarrierName(int carrier) {
  return carrier >= 1 && carrier <= kShipmentCarriers.size() ? kShipmentCarriers[carrier - 1] : QString();
}

ShipmentData LoadShipment(DbConnection &db, int orderNo) {
  ShipmentData d;
  {
    DbQuery q(db, QStringLiteral("LoadShipment"));
    if (q.exec(QStringLiteral("SELECT f_s_cust_nm, f_s_nm, f_s_tel, f_s_xtel, f_s_address, f_e_cust_nm, f_e_nm,"
                              " f_e_tel, f_e_xtel, f_e_address FROM q_process_h WHERE f_no = ?"),
               {orderNo}) &&
        q.next()) {
      using H = QProcessH;
      const auto t = [&q](const ColumnDef &c) { return q.str(c.name).trimmed(); };
      // Filled by position in ShipmentParty's field order, so f_s_xtel lands in fax; reordering
      // that struct would shift the values.
      d.start = {t(H::f_s_cust_nm), t(H::f_s_nm), t(H::f_s_tel), t(H::f_s_xtel), t(H::f_s_address)};
      d.arrival = {t(H::f_e_cust_nm), t(H::f_e_nm), t(H::f_e_tel), t(H::f_e_xtel), t(H::f_e_address)};
    }
  }
  {
    DbQuery q(db, QStringLiteral("LoadShipment"));
    // The join finds the shipment row only while the order itself is still in q_process_h.
    if (q.exec(QStringLiteral("SELECT g.* FROM q_process_h_global g JOIN q_process_h o ON o.f_no = g.f_no"
                              " WHERE g.f_no = ?"),
               {orderNo}) &&
        q.next()) {
      const auto t = [&q](const char *c) { return q.str(QLatin1String(c)).trimmed(); };
      Shipment &s = d.shipment;
      // Set only once a row was read, so a failed query and a missing row look the same to the
      // caller.
      d.hasShipment = true;
      s.country = t("f_country");
      s.custNum = t("f_cust_num");
      s.goodsType = q.toInt(QStringLiteral("f_goods_type"));
      // The one text of this row taken untrimmed, so its outer blanks and line breaks stay as
      // stored.
      s.remark = q.str(QStringLiteral("f_remark"));
      s.pkgType = t("f_pkg_type");
      s.pkgQty = q.toInt(QStringLiteral("f_pkg_qty"));
      s.netWeight = t("f_net_wet");
      s.grossWeight = t("f_gross_wet");
      s.volumeWeight = t("f_LBS");
      s.totAmount = q.toDouble(QStringLiteral("f_TotAmount"));
      s.currency = t("f_currency");
      s.invoiceDate = t("f_invoice_date");
      s.carrier = q.toInt(QStringLiteral("f_delivery_type"));
      s.blCode = t("f_BLCODE");
      s.feeType = q.toInt(QStringLiteral("f_fee_type"));
      s.vatType = q.toInt(QStringLiteral("f_vat_type"));
    }
  }
  DbQuery q(db, QStringLiteral("LoadShipment"));
  if (q.exec(QStringLiteral("SELECT f_seq, f_pk_num, f_desc, f_qty, f_unit, f_unitprice, f_amount FROM q_process_h_item"
                            " WHERE f_no = ? ORDER BY f_seq"),
             {orderNo}))
    while (q.next())
      d.items << ShipmentItem{q.toInt(QStringLiteral("f_seq")),          q.str(QStringLiteral("f_pk_num")).trimmed(),
                              q.str(QStringLiteral("f_desc")).trimmed(), q.toDouble(QStringLiteral("f_qty")),
                              q.str(QStringLiteral("f_unit")).trimmed(), q.toDouble(QStringLiteral("f_unitprice")),
                              q.toDouble(QStringLiteral("f_amount"))};
  return d;
}

bool SaveShipment(DbConnection &db, int orderNo, const Shipment &s) {
  DbQuery q(db, QStringLiteral("SaveShipment"));
  // The values are bound by position: their order must match the SET list, with orderNo last for
  // the WHERE.
  if (!q.exec(QStringLiteral("UPDATE q_process_h_global SET f_country = ?, f_cust_num = ?, f_remark = ?, f_net_wet = ?,"
                             " f_gross_wet = ?, f_LBS = ?, f_goods_type = ?, f_pkg_type = ?, f_currency = ?,"
                             " f_pkg_qty = ?, f_TotAmount = ?, f_invoice_date = ?, f_BLCODE = ?, f_delivery_type = ?,"
                             " f_fee_type = ?, f_vat_type = ? WHERE f_no = ?"),
              {s.country, s.custNum, s.remark, s.netWeight, s.grossWeight, s.volumeWeight, s.goodsType, s.pkgType,
               s.currency, s.pkgQty, s.totAmount, s.invoiceDate, s.blCode, s.carrier, s.feeType, s.vatType, orderNo}))
    return false;
  // Without the order's shipment row nothing was stored: that is no success.
  return q.numRowsAffected() > 0;
}

}  // namespace drav
