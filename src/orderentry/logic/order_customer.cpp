/*
 * Carries a customer's data into an order. ApplyCustomer makes the customer the orderer: it writes
 * the orderer columns, lets an empty start or arrival block take them over, and then works out the
 * distance. CopyCustomerToBlock instead fills one start or arrival block straight from the
 * customer and leaves the orderer columns alone. Both write into the order record and return a
 * result struct with what the window has to show or ask. The caller's rates and call data are
 * filled along the way, and StoreCallerNumber is the separate step that saves a phone number
 * ApplyCustomer has offered.
 */
#include "orderentry/logic/order_customer.h"

#include "core/address/address_helpers.h"
#include "core/company/balances.h"
#include "core/db/query.h"
#include "core/db/tables/customer_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/lookups/customer_lookups.h"
#include "core/text/text_helpers.h"

namespace drav {

namespace {

// Orderer columns filled from the customer columns of the same name.
const char *const kSameNameColumns[] = {"f_cust_nm", "f_cust_part", "f_cust_name", "f_cust_tel", "f_cust_xtel",
                                        "f_cust_hp", "f_pic_pos",   "f_cust_mail", "f_cust_ID",  "f_zip"};

// Order column := customer column.
const char *const kRenamedColumns[][2] = {
    {"f_address", "f_address"},    {"f_addr_x", "f_addr_ext"}, {"f_spec", "f_spec"},
    {"f_payment", "F_payment_cd"}, {"f_xxxxx", "f_s_point"},   {"f_xxxxx_cd", "f_s_point_cd"},
};

// The order column comes first and the customer column second, as in the table above; swapping a
// pair would read a name the customer does not have.
const char *const kGroupColumns[][2] = {
    {"f_cust_fax", "F_cust_fax"},        {"f_cust_group_cd", "F_group_cd"},     {"f_cust_group_level", "F_group_level"},
    {"f_cust_groups_cd", "F_groups_cd"}, {"f_cust_group_code", "F_group_code"},
};

QString S(const char *name) { return QString::fromLatin1(name); }

// A text read as a whole number; 0 when it is not one.
int intOf(const QString &text) {
  // Surrounding blanks are ignored, so " 05 " gives 5, but "2.5" and "5%" are no whole numbers and
  // give 0.
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  return ok ? v : 0;
}

// Serves a query row and a customer record alike, since both are read by column name. A column
// added here must also be added to the SELECT in LoadCustomerRates, or the query path will not
// have it.
template <typename Row>
void fillRates(const Row &row, CustomerRates &rates) {
  rates.F_car_rate = row.toInt(QCustomer::F_car_rate.name);
  rates.F_IIway_rate = row.toInt(QCustomer::F_IIway_rate.name);
  rates.F_dc_min_amt = row.toInt64(QCustomer::F_dc_min_amt.name);
  rates.f_DRV_add_rate = row.toInt(QCustomer::f_DRV_add_rate.name);
  rates.f_const_DC = row.toInt64(QCustomer::f_const_DC.name);
  rates.f_const_DC_limit = row.toInt64(QCustomer::f_const_DC_limit.name);
  rates.f_const_add_rate = row.toInt(QCustomer::f_const_add_rate.name);
  rates.F_dc_amt = row.toInt64(QCustomer::F_dc_amt.name);
  rates.CustEtc = row.str(QCustomer::f_etc.name).trimmed();
}

}  // namespace

// Two sources: a positive custNo reads the customer from the database, otherwise the given record
// is used. False means that no row could be read or no record was given, and the rates then keep
// their earlier values. The call's customer number is set on the record path alone.
bool LoadCustomerRates(DbConnection &db, const OrderRecord *customer, int custNo, CustomerRates &rates,
                       TCallData &call) {
  if (custNo > 0) {
    DbQuery q(db, QStringLiteral("LoadCustomerRates"));
    const QString sql = QStringLiteral(
                            "SELECT F_car_rate, F_IIway_rate, F_dc_min_amt, f_DRV_add_rate, f_etc, f_const_DC, "
                            "f_const_add_rate, F_dc_amt, f_const_DC_limit FROM q_customer") +
                        q.dialect().noLock() + QStringLiteral(" WHERE f_cust_no = ?");
    // A failed query and an unknown customer number end the same way, before any rate is touched.
    if (!q.exec(sql, {custNo}) || !q.next()) return false;
    fillRates(q, rates);
    return true;
  }
  if (!customer) return false;
  fillRates(*customer, rates);
  call.CustNo = customer->toInt(QCustomer::f_cust_no.name);
  return true;
}

// Reads entries of the form "left:right", both halves trimmed. An entry without a colon, with two
// or more, or with an empty left half is skipped. The right half may be empty: "A:" gives the pair
// A and blank, which in ApplyCustomer matches an order of company A whose customer has no group.
RequiredEntryGroupList LoadCompanyGroupPairs(const Settings &settings, const QString &key) {
  RequiredEntryGroupList out;
  for (const QString &pair : settings.list(key)) {
    const QStringList halves = pair.split(QLatin1Char(':'));
    if (halves.size() == 2 && !halves[0].trimmed().isEmpty()) out.append({halves[0].trimmed(), halves[1].trimmed()});
  }
  return out;
}

RequiredEntryGroupList LoadRequiredEntryGroups(const Settings &settings) {
  return LoadCompanyGroupPairs(settings, kKeyRequiredEntryGroups);
}

// The order must already hold its company, trip type and area texts, because the later steps
// decide by them. The order of the steps matters too: the orderer columns are complete before a
// block is copied from them, and the distance comes after the copy.
CustomerApplyResult ApplyCustomer(DbConnection &db, OrderRecord &order, const OrderRecord &customer,
                                  const QString &caption, TCallData &call, CustomerRates &rates,
                                  const RequiredEntryGroupList &requiredEntryGroups, const DistanceEnv &env) {
  CustomerApplyResult out;
  // Number 0 selects the record path, so the rates come from the customer at hand without a query.
  LoadCustomerRates(db, &customer, 0, rates, call);
  const int custNo = customer.toInt(QCustomer::f_cust_no.name);
  call.CustNo = custNo;
  out.customerNote = customer.str(QCustomer::f_etc.name);

  // Orderer block.
  order.setValue(QProcessH::f_cust_no.name, custNo);
  // Blank customer columns are copied as well, so nothing of a previous orderer stays behind in
  // these columns.
  for (const char *c : kSameNameColumns) order.setValue(S(c), customer.value(S(c)));
  for (const auto &c : kRenamedColumns) order.setValue(S(c[0]), customer.value(S(c[1])));
  order.setValue(QProcessH::f_j_type.name, customer.str(QCustomer::F_jangbu_cd.name).trimmed());
  order.setValue(QProcessH::f_lat.name, RoundCoordinate(customer.toDouble(QCustomer::f_lat.name)));
  order.setValue(QProcessH::f_lon.name, RoundCoordinate(customer.toDouble(QCustomer::f_lon.name)));

  // A never saved order takes the customer's default delivery note.
  if (order.str(QProcessH::f_today_no.name).trimmed().isEmpty())
    order.setValue(QProcessH::f_etc.name, customer.value(QCustomer::f_order_etc.name));

  // A base area without its code: find the code, or drop the area.
  const QString area = order.str(QProcessH::f_xxxxx.name).trimmed();
  // This looks at the area and code just copied from the customer, so it has to follow the renamed
  // columns.
  if (order.str(QProcessH::f_xxxxx_cd.name).trimmed().isEmpty() && !area.isEmpty()) {
    QString dong = area;
    QString lon;
    QString lat;
    QString code;
    // The area name goes in through dong and is read back from it afterwards, as the lookup may
    // change it. The coordinates are not used here; the order keeps those of the customer.
    FindDongAddress(db, dong, order.str(QProcessH::f_address.name).trimmed(), lon, lat, code);
    if (code.isEmpty()) {
      // Clearing the name keeps the rule that an area never stands in the order without its code.
      order.setValue(QProcessH::f_xxxxx.name, QString());
    } else {
      order.setValue(QProcessH::f_xxxxx.name, dong);
      order.setValue(QProcessH::f_xxxxx_cd.name, code);
    }
  }

  // Discount rate (kept in f_ext_amt) and its mark in the caption.
  const QString dcRate = customer.str(QCustomer::F_dc_rate.name);
  order.setValue(QProcessH::f_ext_amt.name, customer.value(QCustomer::F_dc_rate.name));
  out.caption = caption;
  // The caption passed in may still carry the mark of an earlier customer. Everything from the
  // mark on is cut first, so choosing customers one after another does not pile up rates. A rate
  // of "10" then appends the mark and "10%", while a blank or zero rate leaves the caption bare.
  const int mark = out.caption.indexOf(kDiscountCaptionMark);
  if (mark >= 0) out.caption.truncate(mark);
  if (intOf(dcRate) > 0) out.caption += kDiscountCaptionMark + dcRate + QLatin1Char('%');
  order.setValue(QProcessH::f_discount.name, customer.value(QCustomer::F_dc_amt.name));

  // The required-entry check further down reads f_cust_group_cd from the order, so the group
  // columns must be written before it.
  for (const auto &c : kGroupColumns) order.setValue(S(c[0]), customer.value(S(c[1])));

  // SMS flags: F_SMS_B_YN's first character asks for the pickup SMS, its second the dispatch SMS.
  const QString smsYn = customer.str(QCustomer::F_SMS_YN.name);
  const QString smsB = customer.str(QCustomer::f_SMS_B_YN.name);
  // The value "10" asks for the pickup SMS alone and "01" for the dispatch SMS alone. A text that
  // is too short yields an empty piece, which counts as no.
  const bool pickupSms = smsB.mid(0, 1) == QLatin1String("1");
  const bool dispatchSms = smsB.mid(1, 1) == QLatin1String("1");
  const QString arrivalSms = customer.str(QCustomer::f_e_cust_sms.name);
  order.setValue(QProcessH::F_SMS.name, smsYn);
  // Mind the crossing: F_SMS_B takes the second character (dispatch) and F_SMS_P the first
  // (pickup).
  order.setValue(QProcessH::F_SMS_B.name, dispatchSms ? QStringLiteral("01") : QStringLiteral("00"));
  order.setValue(QProcessH::F_SMS_P.name, pickupSms ? QStringLiteral("01") : QStringLiteral("00"));
  order.setValue(QProcessH::f_e_cust_sms.name, arrivalSms);

  // Fee type: 1 to 8 are the tables A to H.
  const QString feeType = customer.str(QCustomer::f_cust_fee_type.name);
  // A blank or unreadable type becomes 0 and is stored as "00", the plain base fee.
  const int feeKind = intOf(feeType);
  out.feeLabel = QStringLiteral("기본요금");
  if (feeKind == 0) {
    order.setValue(QProcessH::f_cust_fee_type.name, QStringLiteral("00"));
  } else {
    order.setValue(QProcessH::f_cust_fee_type.name, feeType);
    // Type "03" gives 'A' + 3 - 1, so the label ends in C. A type above 8 is stored as it is, but
    // its label gets no letter.
    if (feeKind >= 1 && feeKind <= 8) out.feeLabel += QLatin1Char(static_cast<char>('A' + feeKind - 1));
  }

  out.chkFinish = smsYn == QLatin1String("01");
  out.chkDispatch = dispatchSms;
  out.chkPickup = pickupSms;
  out.arrivalSms = arrivalSms == QLatin1String("01");

  // A fetch order ("03") fills an empty arrival block, every other trip type an empty start block.
  if (order.str(QProcessH::f_order_type.name) == QLatin1String("03")) {
    if (order.str(QProcessH::f_e_pos_drv.name).trimmed().isEmpty()) {
      // CopyOrdererToBlock counts 0 as start and 1 as arrival, unlike CopyCustomerToBlock below,
      // where 1 is the start. Passing a block number from one to the other unchanged would fill
      // the wrong side.
      out.copy = CopyOrdererToBlock(db, order, 1, env);
      out.blockCopied = true;
    }
  } else if (order.str(QProcessH::f_s_pos_drv.name).trimmed().isEmpty()) {
    out.copy = CopyOrdererToBlock(db, order, 0, env);
    out.blockCopied = true;
  }

  // Only a call without an order number is checked; for an existing order requiredEntry keeps its
  // default.
  if (call.OrderNo == 0) {
    // Both halves are trimmed because the configured pairs were trimmed on loading, and contains
    // needs an exact match.
    const QPair<QString, QString> key(order.str(QProcessH::f_icom_no.name).trimmed(),
                                      order.str(QProcessH::f_cust_group_cd.name).trimmed());
    out.requiredEntry = requiredEntryGroups.contains(key);
  }

  const QString comNo = customer.str(QCustomer::f_com_no.name);
  const QString comsNo = customer.str(QCustomer::f_coms_no.name);
  out.groupMaster = IsGroupMaster(db, comNo, comsNo, custNo, customer.str(QCustomer::f_group_code.name));

  // A caller number the customer does not know yet is offered as a further phone.
  const QString callerNo = call.CallerNo;
  // The text comparisons come first, so the phone history is queried only for a number that is
  // neither of the customer's own two. The text "Empty" is treated like a missing number.
  if (!callerNo.isEmpty() && callerNo != QLatin1String("Empty") &&
      callerNo != customer.str(QCustomer::f_cust_tel.name) && callerNo != customer.str(QCustomer::f_cust_hp.name) &&
      !HasTelHistory(db, comNo, comsNo, custNo, callerNo)) {
    // Nothing is saved at this point; the number goes into the table only through
    // StoreCallerNumber.
    out.offerCallerNumber = true;
    out.offerText = QStringLiteral("수신 전화번호와 현재 고객의 전화번호가 일치하지 않습니다.\r\r전화번호 [") +
                    callerNo + QStringLiteral("]을 현재 고객의 전화번호로 추가하시겠습니까?");
  }

  // Done after the block copy, which may just have given the order a new start or arrival.
  out.distance = UpdateDistance(order, env);
  // The payment was copied from the customer's F_payment_cd above, so the button follows the new
  // customer's payment kind.
  out.cashConfirmButton = order.str(QProcessH::f_payment.name) == QLatin1String("03");
  return out;
}

// Returns an empty text on success and the message to show when the insert reports a negative row
// count. The number is stored whole and also as the two search keys split from it.
QString StoreCallerNumber(DbConnection &db, const OrderRecord &customer, const QString &callerNo) {
  const PhoneSearchKeys keys = SplitPhoneSearchKeys(callerNo);
  const int rows = ExecSql(db, QStringLiteral("StoreCallerNumber"),
                           QStringLiteral("INSERT INTO q_tel_h (f_com_no, f_coms_no, f_GRP_NO, f_cust_no, f_cust_nm, "
                                          "f_tel, f_tel_1, f_tel_2) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                           {customer.str(QCustomer::f_com_no.name), customer.str(QCustomer::f_coms_no.name),
                            customer.toInt(QCustomer::f_grp_no.name), customer.toInt(QCustomer::f_cust_no.name),
                            customer.str(QCustomer::f_cust_nm.name), callerNo, keys.key1, keys.key2});
  return rows < 0 ? kTelExistsText : QString();
}

}  // namespace drav

namespace drav {

CustomerBlockCopy CopyCustomerToBlock(DbConnection &db, OrderRecord &order, const OrderRecord &customer, int block,
                                      const GeocodeAddress &geocode) {
  CustomerBlockCopy out;
  // Block 1 is the start; every other number is taken as the arrival.
  out.arrival = block != 1;
  const QString p = out.arrival ? QStringLiteral("f_e") : QStringLiteral("f_s");
  // Joins the block's prefix and a suffix, so "_tel" becomes f_s_tel or f_e_tel. The suffixes need
  // care: "_addr" receives the customer's f_cust_hp, while the address itself goes into
  // "_address".
  auto set = [&](const char *suffix, const QVariant &v) { order.setValue(p + QLatin1String(suffix), v); };
  auto trimmed = [&](const char *column) { return customer.str(QLatin1String(column)).trimmed(); };
  set("_no", customer.toInt(QCustomer::f_cust_no.name));
  out.areaText = customer.str(QCustomer::f_pic_pos.name);
  set("_pos_drv", out.areaText);
  set("_pos", customer.str(QCustomer::f_s_point.name));
  set("_dong_cd", customer.str(QCustomer::f_s_point_cd.name));
  // A place name without area code: the address tables give the code, or the name goes.
  const QString place = order.str(p + QStringLiteral("_pos")).trimmed();
  // Reads back what was just written to the order. The lookup is given the customer's address,
  // since the block's own address column is filled only further down and may still hold the
  // previous one.
  if (order.str(p + QStringLiteral("_dong_cd")).trimmed().isEmpty() && !place.isEmpty()) {
    QString dong = place, lon, lat, code;
    FindDongAddress(db, dong, trimmed("f_address"), lon, lat, code);
    set("_pos", code.isEmpty() ? QString() : dong);
    // Without a match the name has been blanked and the code stays blank, so the two agree.
    if (!code.isEmpty()) set("_dong_cd", code);
  }
  set("_cust_nm", customer.str(QCustomer::f_cust_nm.name));
  set("_nm", customer.str(QCustomer::f_cust_name.name));
  set("_tel", customer.str(QCustomer::f_cust_tel.name));
  set("_addr", customer.str(QCustomer::f_cust_hp.name));
  set("_part", trimmed("f_cust_part"));
  set("_xtel", trimmed("f_cust_xtel"));
  set("_address", trimmed("f_address"));
  set("_addr_x", trimmed("f_addr_ext"));
  set("_spec", trimmed("f_spec"));
  set("_etc", customer.str(QCustomer::f_etc.name));
  // The customer's stored position is written first and remains in place when there is no geocoder
  // or it finds no point.
  const double lat = customer.toDouble(QCustomer::f_lat.name);
  const double lon = customer.toDouble(QCustomer::f_lon.name);
  set("_lat", lat);
  set("_lon", lon);
  // The geocoder is optional. It is asked with the block's address as written above, so this step
  // must stay behind the address column.
  if (geocode) {
    if (const auto point = geocode(order.str(p + QStringLiteral("_address")))) {
      // The point holds latitude first, then longitude. The comparison is exact, so even a tiny
      // difference sets the distance to 0; it belonged to the old position. It is not worked out
      // again here, and distanceReset tells the caller so.
      if (point->first != lat || point->second != lon) {
        order.setValue(QProcessH::f_distans.name, 0.0);
        out.distanceReset = true;
      }
      set("_lat", point->first);
      set("_lon", point->second);
    }
  }
  return out;
}

}  // namespace drav
