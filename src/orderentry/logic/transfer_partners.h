#pragma once
// The regional transfer ("연계") of the order frame: the partner companies of a region
// (q_transfer_map), the region of the order's start, and the consignment a chosen partner gives
// the order, with the association's hand-over commission by payment. The panel shows the list; the
// ordinary save hands the order over.
#include "orderentry/logic/order_save.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace drav {

class DbConnection;
class MemTable;

// The sixteen regions of the region list, "01 강원" to "16 충북".
const QStringList &TransferRegions();
// The list index of the region of an area code (its first two characters); -1 when they are no
// region.
int TransferRegionIndex(const QString &areaCode);

struct TransferPartner {
  int no = 0;
  QString cityCd, city, comNo, comsNo, comName, comTel, useYN, addCode;
  int grpNo = 0;
};

// The partners of the region (the first two characters of the region text), by company name;
// nothing on a database error (the panel keeps what it showed).
std::optional<QVector<TransferPartner>> LoadTransferPartners(DbConnection &db, const QString &regionText);

// The hand-over commission of the association's settings row: f_tr_rate_credit for credit,
// remittance and card ("01", "03", "04"), f_tr_rate_cash otherwise.
int TransferCommission(const MemTable &initVal0000, const QString &payment);

// The consignment of a transfer to the partner; nothing without a partner row, so that "OK" on an
// empty list hands the order to nobody.
std::optional<ConsignFields> TransferConsign(const TransferPartner *partner, int commission);

// The consignment of an order pass to a receiving company (what the order-pass frame's "OK" writes
// into the frame's snapshot): hand-over "03", no commission, the pass fee of the order's vehicle
// for the driver, the fee not transferred. Nothing without a receiving company.
std::optional<ConsignFields> OrderPassConsign(int grpNo, const QString &comNo, const QString &comsNo,
                                              const QString &comName, int passFee);

}  // namespace drav
