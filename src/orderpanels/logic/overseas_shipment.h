#pragma once
// The overseas shipment of an order ("해외발송"): its row of q_process_h_global with the item lines
// of q_process_h_item, both keyed by the order number and made outside the client; the window reads
// them with the order's parties and writes the shipment row back.
#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace drav {

class DbConnection;

// The carriers, stored 1 to 5 in both directions; 0 none.
inline const QStringList kShipmentCarriers = {QStringLiteral("ADC"), QStringLiteral("Fedex"), QStringLiteral("DHL"),
                                              QStringLiteral("EMS"), QStringLiteral("UPS")};
inline const QStringList kShipmentPackages = {QStringLiteral("봉투"), QStringLiteral("박스"),
                                              QStringLiteral("나무상자")};
inline const QStringList kShipmentCurrencies = {
    QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP"), QStringLiteral("CNY"), QStringLiteral("JPY"),
    QStringLiteral("SGD"), QStringLiteral("HKD"), QStringLiteral("THB"), QStringLiteral("PHP"), QStringLiteral("기타")};

// A party of the order (company, contact, phone, fax, address).
struct ShipmentParty {
  QString company, contact, tel, fax, address;
  // Company, contact, phone and address, one per line.
  QString lines() const;
};

struct ShipmentItem {
  int seq = 0;
  QString pkNum, desc;
  double qty = 0;
  QString unit;
  double unitPrice = 0, amount = 0;
  // "3 EA": the quantity, a blank, the unit.
  QString qtyUnit() const;
};

struct Shipment {
  QString country, custNum;
  int goodsType = 0;  // 1 서류, 2 견본품, 0 none
  QString remark;
  QString pkgType;
  int pkgQty = 0;
  QString netWeight, grossWeight, volumeWeight;
  double totAmount = 0;
  QString currency;
  QString invoiceDate;  // "yyyy-MM-dd"
  int carrier = 0;      // 1 ADC .. 5 UPS, 0 none
  QString blCode;
  int feeType = 0, vatType = 0;  // 1 선불, 2 착불, 0 none
};

struct ShipmentData {
  ShipmentParty start;       // the shipper on the invoice
  ShipmentParty arrival;     // the consignee
  bool hasShipment = false;  // the order has its shipment row
  Shipment shipment;
  QVector<ShipmentItem> items;  // in line order
};

// Reads what the window shows; read errors leave the parts not read empty.
ShipmentData LoadShipment(DbConnection &db, int orderNo);
// Writes the shipment row of the order. False on a database error or when the order has no
// shipment row (nothing was stored).
bool SaveShipment(DbConnection &db, int orderNo, const Shipment &shipment);

// The carrier's caption, empty for none.
QString ShipmentCarrierName(int carrier);

}  // namespace drav
