#pragma once
// Taking a customer into the order: the customer's register row becomes the orderer block, the
// customer's fee rates go to the order window, an empty start block (arrival block for a fetch
// order) is filled from the orderer, and a caller number the customer does not know yet is
// offered for storing. Plain logic over the order record; the frame shows what comes back.
#include "core/db/connection.h"
#include "core/settings.h"
#include "core/types/records.h"
#include "orderentry/logic/order_distance.h"
#include "orderentry/logic/order_record.h"

#include <QColor>
#include <QPair>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace drav {

// The customer's fee rates kept by the order window for the totals and the fee calculation.
struct CustomerRates {
  int F_car_rate = 0;           // vehicle rate
  int F_IIway_rate = 0;         // round-trip rate
  qint64 F_dc_min_amt = 0;      // minimum amount for the discount
  int f_DRV_add_rate = 0;       // driver surcharge rate
  qint64 f_const_DC = 0;        // constant discount
  qint64 f_const_DC_limit = 0;  // constant discount limit
  int f_const_add_rate = 0;     // constant surcharge rate
  qint64 F_dc_amt = 0;          // discount amount
  QString CustEtc;              // the customer's note
};

// Fills the rates. With custNo above 0 they are read from q_customer on db (the frame's
// connection); without a row, or on a database error, they keep their values and the result is
// false. Otherwise they come from the given customer row (nothing when it is null) and the call
// record's CustNo takes its f_cust_no. True when the rates were filled: the window then derives
// its card reference and its note label from CustEtc.
bool LoadCustomerRates(DbConnection &db, const OrderRecord *customer, int custNo, CustomerRates &rates,
                       TCallData &call);

// (company number, customer group code f_cust_group_cd) pairs whose new orders show the
// required-entry marker "필수".
using RequiredEntryGroupList = QVector<QPair<QString, QString>>;
// Settings key: comma-separated "company:group" pairs, e.g. "1001:3,2001:7".
inline const QString kKeyRequiredEntryGroups = QStringLiteral("OrderEntry/RequiredEntryGroups");
RequiredEntryGroupList LoadRequiredEntryGroups(const Settings &settings);
// Any setting of "company:group" pairs.
RequiredEntryGroupList LoadCompanyGroupPairs(const Settings &settings, const QString &key);

// Person edits of the orderer (DBEdit_A2, DBEdit_A2C) for a customer-group master, else white.
inline const QColor kGroupMasterColor(128, 255, 255);

// Texts of the customer application.
inline const QString kDiscountCaptionMark = QStringLiteral("DC : ");
inline const QString kTelExistsText = QStringLiteral("이미 존재하는 전화번호입니다.");

// What the window does after ApplyCustomer.
struct CustomerApplyResult {
  QString caption;       // the window caption, with "DC : <rate>%" for a discount customer
  QString customerNote;  // the window's customer note (f_etc as it stands)
  QString feeLabel;      // FlatPanel1: "기본요금" and the fee-type letter
  // Ticks: "완료" chk_FiNiSH, "배차" chk_BAECHA, "픽업" chk_PICK, the arrival "SMS" cb_e_cust_Sms.
  bool chkFinish = false;
  bool chkDispatch = false;
  bool chkPickup = false;
  bool arrivalSms = false;
  // The orderer was copied into a block; the window stores copy.areaText as its arrival-area
  // text (copy.arrival) or its start-area text.
  bool blockCopied = false;
  BlockCopyResult copy;
  bool requiredEntry = false;  // FlatPanel283 to the front, tag 1, shown; else hidden
  bool groupMaster = false;    // kGroupMasterColor on the person edits, else white
  // The caller number is unknown to the customer: ask offerText (Yes/Cancel) and on Yes call
  // StoreCallerNumber.
  bool offerCallerNumber = false;
  QString offerText;
  bool cashConfirmButton = false;  // btnConfirmCash: remittance orders
  DistanceDisplay distance;        // the display after the final UpdateDistance
};

// Copies the customer row into the orderer block and what follows from it (rates, caption,
// flags, block copy, distance). db: the frame's connection. The window then runs its placeholder
// refresh and shows the result.
CustomerApplyResult ApplyCustomer(DbConnection &db, OrderRecord &order, const OrderRecord &customer,
                                  const QString &caption, TCallData &call, CustomerRates &rates,
                                  const RequiredEntryGroupList &requiredEntryGroups, const DistanceEnv &env);

// Stores the caller number as a further phone of the customer (q_tel_h, with its two search
// keys). Empty on success, else kTelExistsText for the window to show (the application of the
// customer goes on either way).
QString StoreCallerNumber(DbConnection &db, const OrderRecord &customer, const QString &callerNo);

}  // namespace drav

namespace drav {

// Result of CopyCustomerToBlock: the window remembers areaText (the customer's base area) as its
// start-area or arrival-area text.
struct CustomerBlockCopy {
  bool arrival = false;
  QString areaText;
  bool distanceReset = false;  // the geocoded point differed from the stored one
};
// A point of an address (latitude, longitude); nothing when not found.
using GeocodeAddress = std::function<std::optional<std::pair<double, double>>(const QString &)>;

// Copies a customer row (q_customer columns) into the start block (block 1) or the arrival block
// (any other value). A block left without area code but with a place name looks the place up in
// the address tables (db) and drops a name they do not know. The block's address is geocoded
// (when geocode is set); a point that differs from the customer's stored one resets the route
// distance so it is measured again.
CustomerBlockCopy CopyCustomerToBlock(DbConnection &db, OrderRecord &order, const OrderRecord &customer, int block,
                                      const GeocodeAddress &geocode);

}  // namespace drav
