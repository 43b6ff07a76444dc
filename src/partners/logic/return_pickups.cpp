/*
 * Checks rows of the return list against the order, customer and address tables, stores them as
 * orders, and prepares and saves the call sheet's texts. SendReturnPickupRows shows the path of a
 * row: CheckImportRow refuses it or fills in custNo, baseDong and addCode, and InsertReturnOrder
 * builds the order from these, so the check has to come first. The outcome stays in the row's
 * save, result and orderNo. Waybill numbers are brought into one dashed form before they are
 * stored, and the duplicate search depends on that form.
 */
#include "partners/logic/return_pickups.h"

#include "core/address/address_helpers.h"
#include "core/clock.h"
#include "core/db/query.h"
#include "core/db/write_action.h"
#include "core/settings.h"
#include "core/text/text_helpers.h"
#include "partners/logic/order_insert.h"

#include <QRegularExpression>

#include <utility>

namespace drav {

// Each text is passed as its own fallback, so a missing setting keeps the default that the struct
// was created with.
ReturnPickupSettings ReturnPickupSettings::fromSettings(const Settings &settings) {
  ReturnPickupSettings s;
  s.company = ReturnPickupCompany::fromSettings(settings);
  s.customerPrefix = settings.text(QStringLiteral("Board/ReturnPickupCustomerPrefix"), s.customerPrefix);
  s.driverNote = settings.text(QStringLiteral("Board/ReturnPickupDriverNote"), s.driverNote);
  s.lmsGreeting = settings.text(QStringLiteral("Board/ReturnPickupLmsGreeting"), s.lmsGreeting);
  return s;
}

// One instance for the whole process. It holds the struct's defaults until a caller assigns other
// settings through the reference.
ReturnPickupSettings &ReturnPickupConfig() {
  static ReturnPickupSettings settings;
  return settings;
}

// ---- waybill numbers ---------------------------------------------------------------------------

QStringList SplitWaybillNumbers(const QString &text) {
  // Blanks and punctuation go first, so the grouping in the sheet does not matter:
  // "1234-5678-9012, 1111 2222 3333" becomes 24 characters and gives two numbers. Characters not
  // listed here, letters included, stay and count towards the twelve.
  static const QString removed = QStringLiteral(" \t\r\n@/-+!#$%&^*()=,:;|.");
  QString clean;
  for (const QChar c : text)
    if (!removed.contains(c)) clean += c;
  QStringList out;
  // Takes whole groups of twelve. A shorter rest is dropped, so 26 characters give two numbers and
  // fewer than twelve give an empty list.
  for (qsizetype at = 0; at + 12 <= clean.size(); at += 12) {
    const QString piece = clean.mid(at, 12);
    out << piece.left(4) + QLatin1Char('-') + piece.mid(4, 4) + QLatin1Char('-') + piece.mid(8, 4);
  }
  return out;
}

// The comma without a blank is what SummarizeWaybillList splits at, so the two have to change
// together.
QString FormatWaybillList(const QStringList &numbers) { return numbers.join(QLatin1Char(',')); }

// Names the first number and counts the others: three numbers starting with 1234-5678-9012 give
// "1234-5678-9012외2건". An empty list gives "".
QString SummarizeWaybillList(const QString &list) {
  const QStringList numbers = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
  if (numbers.isEmpty()) return {};
  if (numbers.size() == 1) return numbers[0];
  return numbers[0] + QStringLiteral("외") + QString::number(numbers.size() - 1) + QStringLiteral("건");
}

// ---- the pickup dong ----------------------------------------------------------------------------

BaseDongWords BaseDongWordsOf(const QString &address) {
  const QStringList w = address.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // Indexes w without a range check, so it may be called only after the word count is known to be
  // large enough.
  const auto endsWith = [&w](int i, const QString &ends) { return !w[i].isEmpty() && ends.contains(w[i].back()); };
  BaseDongWords out;
  // Five words are required because the branches below read up to w[4]. A shorter address, or one
  // whose second word does not end in 시, 군 or 구, gives neither a dong nor a road.
  if (w.size() < 5 || !endsWith(1, QStringLiteral("시군구"))) return out;
  QString word;
  // "서울특별시 강남구 역삼동 12 3층" is settled here with 역삼동.
  if (endsWith(2, QStringLiteral("동"))) {
    word = w[2];
  } else if (endsWith(2, QStringLiteral("읍면"))) {
    // Below an 읍 or 면 the 리 is the closer place: "경기도 양평군 양서면 양수리 1" gives 양수리. Without a 리 in the
    // fourth word the 읍 or 면 itself is taken.
    word = endsWith(3, QStringLiteral("리")) ? w[3] : w[2];
  } else if (endsWith(2, QStringLiteral("구"))) {
    // Here a 구 follows the city, which moves the rest one word on: "경기도 성남시 분당구 정자동 1" gives 정자동,
    // and "경기도 성남시 분당구 정자로 12" gives the road text 정자로12.
    if (endsWith(3, QStringLiteral("동")))
      word = w[3];
    else
      out.road = w[3] + w[4];
  } else {
    // The third word is taken as the road and the fourth as the building: "서울특별시 강남구 테헤란로 152
    // 1234호" gives 테헤란로152.
    out.road = w[2] + w[3];
  }
  // Brings the road text into the form that is compared with road name plus building number:
  // "테헤란로152(역삼동)" is cut to 테헤란로152, and commas go too. dong stays empty on this path, which is
  // how ResolveBaseDong tells the two kinds of address apart.
  if (!out.road.isEmpty()) {
    out.road.remove(QLatin1Char(','));
    const qsizetype paren = out.road.indexOf(QLatin1Char('('));
    if (paren >= 0) out.road.truncate(paren);
    out.road.remove(QLatin1Char(' '));
    return out;
  }
  out.dong = word.remove(QLatin1Char(','));
  return out;
}

BaseDong ResolveBaseDong(DbConnection &db2, const QString &address) {
  const BaseDongWords words = BaseDongWordsOf(address);
  // An address that names its dong needs no query. The code stays empty, and InsertReturnOrder
  // looks it up by the dong's name later.
  if (words.road.isEmpty()) return {{}, words.dong};
  // The road text stands in for the dong until the table gives a better one. When the lookup finds
  // nothing, the caller therefore gets a filled dong with an empty code.
  BaseDong out{{}, words.road};
  // For 테헤란로152 the first pattern is 테% on the road name, and the second is 테헤란로152% on name and
  // building together. The second also matches longer building numbers such as 1520, so the sort
  // order decides which single row is taken.
  DbQuery q(db2, QStringLiteral("ResolveBaseDong"));
  const Dialect d = q.dialect();
  // The road name begins with the text's first character: that part goes through the index.
  if (q.exec(QStringLiteral("SELECT ") + d.top(1) + QStringLiteral("f_add_code, f_add3 FROM q_AddrCd_NewB") +
                 d.noLockIndex(QStringLiteral("IX_q_AddrCD_NewB_f_road_name")) + QStringLiteral(" WHERE ") +
                 d.like(QStringLiteral("f_road_name")) + QStringLiteral(" AND ") +
                 d.like(QStringLiteral("CONCAT(f_road_name, f_bldg_no)")) +
                 QStringLiteral(" ORDER BY f_road_name, f_bldg_no") + d.limit(1),
             {Dialect::likeLiteral(words.road.left(1)) + QLatin1Char('%'),
              Dialect::likeLiteral(words.road) + QLatin1Char('%')}) &&
      q.next()) {
    out.code = q.str(QStringLiteral("f_add_code")).trimmed();
    const QString dong = q.str(QStringLiteral("f_add3")).trimmed();
    // A row without f_add3 still supplies its code, while the road text remains as the dong.
    if (!dong.isEmpty()) out.dong = dong;
  }
  return out;
}

// ---- the shopper's phones -------------------------------------------------------------------

PickupPhones ChoosePickupPhones(const QString &first, const QString &second) {
  // The stripped forms serve for comparing and measuring; the numbers are returned as they were
  // written.
  const auto digits = [](QString t) { return t.remove(QLatin1Char('-')).remove(QLatin1Char(' ')); };
  const QString a = digits(first), b = digits(second);
  // "010-0000-0000" and "01000000000" are the same number, so the second place stays empty. Two
  // empty phones end here as well.
  if (a == b) return {first, {}};
  // With "" as the first and nine digits as the second, the second moves up to the first place.
  if (a.size() < 5 && b.size() > 5) return {second, {}};
  // After the swap above, a number with fewer than six digits on either side leaves just the
  // first. Both are kept when each has at least six.
  if (a.size() < 6 || b.size() < 6) return {first, {}};
  return {first, second};
}

// ---- the list's rows ----------------------------------------------------------------------------

ReturnPickupRow ReturnPickupRowFromCells(const QStringList &cells, const QString &today) {
  // These are the sheet's columns, not the grid's: the sheet starts with the sequence number,
  // while returnCells puts baseDong and result in front of it. A short row gives "" for the cells
  // it lacks.
  const auto c = [&cells](int i) { return cells.value(i).trimmed(); };
  ReturnPickupRow r;
  r.seq = c(0);
  r.requester = c(1);
  r.mall = c(2);
  r.waybill = c(3);
  r.mallOrderNo = c(4);
  r.custNm = c(5);
  r.tel1 = c(6);
  r.tel2 = c(7);
  r.address = c(8);
  r.goods = c(9);
  r.arrival = c(10);
  r.branch = c(11);
  r.note = c(12);
  // The length alone decides: "2026-12-31" has ten characters and is kept as it is, while an empty
  // or shorter text is replaced by today.
  r.firstDate = c(13).size() == 10 ? c(13) : today;
  return r;
}

// Looks for one number at a time and stops at the first that is found or whose query fails. A text
// without a complete twelve-character number runs no query and comes out as Clear.
WaybillCheck CheckWaybillDuplicates(DbConnection &db, const ReturnPickupCompany &company, const QString &waybills) {
  for (const QString &number : SplitWaybillNumbers(waybills)) {
    DbQuery q(db, QStringLiteral("CheckWaybillDuplicates"));
    const Dialect d = q.dialect();
    const QString where = QStringLiteral(" WHERE f_icom_no = ? AND f_icoms_no = ? AND ") + d.like("f_track_memo");
    // The number is searched anywhere in f_track_memo, because an order may hold several, joined
    // by commas. It matches because InsertReturnOrder stores the same dashed form.
    const QString pattern = QLatin1Char('%') + Dialect::likeLiteral(number) + QLatin1Char('%');
    // The counts of both order tables are added up, so an order found in either one is enough. The
    // condition appears twice, which is why its three values are bound twice.
    if (!q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM q_process_h") + d.noLock() + where +
                    QStringLiteral(") + (SELECT COUNT(*) FROM q_process_hx") + d.noLock() + where +
                    QStringLiteral(") AS n"),
                {company.comNo, company.comsNo, pattern, company.comNo, company.comsNo, pattern}) ||
        !q.next())
      return WaybillCheck::Failed;
    if (q.toInt(QStringLiteral("n")) > 0) return WaybillCheck::Duplicate;
  }
  return WaybillCheck::Clear;
}

// A grpNo below 0 leaves the group out of the search, as FindStartCustomer does with -1; 0 and
// above restrict it to that group.
int FindCompanyCustomer(DbConnection &db, int grpNo, const QString &comNo, const QString &comsNo, const QString &name,
                        const QString &personInCharge) {
  // The customer when exactly one row has the value; 0 for none, several or an error.
  const auto single = [&](const char *column, const QString &value) {
    DbQuery q(db, QStringLiteral("FindCompanyCustomer"));
    const Dialect d = q.dialect();
    QVariantList values{comNo, comsNo, value};
    // The group's placeholder comes first in the WHERE clause, so its value has to go in front of
    // the others.
    if (grpNo >= 0) values.prepend(grpNo);
    // Two rows are enough to tell a unique customer from an ambiguous one, so no more are fetched.
    if (!q.exec(QStringLiteral("SELECT ") + d.top(2) + QStringLiteral("f_cust_no FROM q_customer") + d.noLock() +
                    QStringLiteral(" WHERE ") + (grpNo >= 0 ? QStringLiteral("f_grp_no = ? AND ") : QString()) +
                    QStringLiteral("f_com_no = ? AND f_coms_no = ? AND ") + QLatin1String(column) +
                    QStringLiteral(" = ?") + d.limit(2),
                values) ||
        !q.next())
      return 0;
    // The number has to be read before next() moves on to look for a second row.
    const int custNo = q.toInt(QStringLiteral("f_cust_no"));
    return q.next() ? 0 : custNo;
  };
  // An ambiguous name counts as not found and also leads on to the person in charge. That step is
  // skipped for an empty text, which would be compared with blank names.
  if (const int byName = single("f_cust_nm", name)) return byName;
  if (personInCharge.isEmpty()) return 0;
  return single("f_cust_name", personInCharge);
}

// Blanks inside the arrival and the requester are removed before the search, so "강남 지점" is looked
// up as the prefix followed by 강남지점. The prefix itself is used as configured, blanks included.
int FindArrivalCustomer(DbConnection &db, const ReturnPickupSettings &settings, const QString &requester,
                        const QString &arrival) {
  const auto noBlanks = [](QString t) { return t.remove(QLatin1Char(' ')); };
  const ReturnPickupCompany &c = settings.company;
  return FindCompanyCustomer(db, c.grpNo, c.comNo, c.comsNo, settings.customerPrefix + noBlanks(arrival),
                             noBlanks(requester));
}

// The two checks that can refuse a row come before the address lookup, so a refused row costs no
// query on db2. save is reset first, which lets a refused row be sent again.
bool CheckImportRow(DbConnection &db, DbConnection &db2, const ReturnPickupSettings &settings, ReturnPickupRow &row) {
  row.save = 0;
  const WaybillCheck waybills = CheckWaybillDuplicates(db, settings.company, row.waybill);
  // A failed query refuses the row just as a duplicate does, because it leaves open whether the
  // waybill is already stored. The two cases differ in the text shown.
  if (waybills != WaybillCheck::Clear) {
    row.save = -1;
    row.result = waybills == WaybillCheck::Duplicate ? QStringLiteral("운송장번호 중복")
                                                     : QStringLiteral("운송장번호 조회 오류");
    return false;
  }
  row.custNo = FindArrivalCustomer(db, settings, row.requester, row.arrival);
  if (row.custNo == 0) {
    row.save = -1;
    row.result = QStringLiteral("도착지점을 알수없음");
    return false;
  }
  const BaseDong dong = ResolveBaseDong(db2, row.address);
  // An unknown dong is no refusal: the note goes into result, the function still returns true and
  // the order is stored without a pickup dong. Clearing the two fields keeps values of an earlier
  // attempt out of the order.
  if (dong.dong.isEmpty()) {
    row.baseDong.clear();
    row.addCode.clear();
    row.result = QStringLiteral("기준동을 알수없음");
  } else {
    row.baseDong = dong.dong;
    row.addCode = dong.code;
  }
  return true;
}

namespace {

// The arrival customer's columns the order copies.
struct ArrivalCustomer {
  // Tells a customer who was not found, or whose query failed, from one whose columns are merely
  // empty, as both read as "" and 0.
  bool loaded = false;
  QVariantMap v;
  QString text(const char *column) const { return v.value(QLatin1String(column)).toString().trimmed(); }
  // NULL and a column that was not loaded both become 0, so the order's number columns get a
  // number and not NULL.
  QVariant num(const char *column) const {
    const QVariant x = v.value(QLatin1String(column));
    return x.isNull() ? QVariant(0) : x;
  }
};

// The customer has to belong to the given group, company and branch as well as have the number.
// Otherwise the result comes back with loaded false and an empty map.
ArrivalCustomer LoadArrivalCustomer(DbConnection &db, const ReturnPickupCompany &company, int custNo) {
  ArrivalCustomer c;
  DbQuery q(db, QStringLiteral("LoadArrivalCustomer"));
  static const char *columns[] = {
      "f_cust_nm",   "f_cust_name", "f_cust_tel",   "f_cust_hp",  "f_cust_xtel",   "f_cust_fax",  "f_cust_mail",
      "f_cust_ID",   "f_zip",       "f_cust_part",  "f_address",  "f_addr_ext",    "f_spec",      "f_order_etc",
      "f_jangbu_cd", "f_dc_amt",    "f_dc_rate",    "f_group_cd", "f_group_level", "f_groups_cd", "f_group_code",
      "f_pic_pos",   "f_s_point",   "f_s_point_cd", "f_lat",      "f_lon",         "f_payment_cd"};
  QStringList names;
  for (const char *c0 : columns) names << QLatin1String(c0);
  if (!q.exec(QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) + QStringLiteral(" FROM q_customer") +
                  q.dialect().noLock() +
                  QStringLiteral(" WHERE f_grp_no = ? AND f_com_no = ? AND f_coms_no = ? AND f_cust_no = ?"),
              {company.grpNo, company.comNo, company.comsNo, custNo}) ||
      !q.next())
    return c;
  c.loaded = true;
  // The values are matched to the names by position, which holds because the SELECT was built from
  // the same list.
  for (int i = 0; i < names.size(); ++i) c.v.insert(names[i], q.value(i));
  return c;
}

}  // namespace

// Needs the custNo, baseDong and addCode that CheckImportRow left in the row. When the order is
// not stored, save stays 0 and the row is not marked as refused.
bool InsertReturnOrder(DbConnection &db, const ReturnPickupSettings &settings, ReturnPickupRow &row) {
  const ReturnPickupCompany &company = settings.company;
  const PickupPhones phones = ChoosePickupPhones(row.tel1, row.tel2);
  const ArrivalCustomer cust = LoadArrivalCustomer(db, company, row.custNo);
  // The customer's pickup point, looked up by name when it has no code.
  QString point = cust.text("f_s_point"), pointCode = cust.text("f_s_point_cd");
  // Just a name without a code is looked up. If that brings no code either, the name is dropped,
  // so f_e_pos does not name a place while f_e_dong_cd is empty. lon and lat are needed for the
  // call alone.
  if (pointCode.isEmpty() && !point.isEmpty()) {
    QString lon, lat;
    FindDongAddress(db, point, cust.text("f_address"), lon, lat, pointCode);
    if (pointCode.isEmpty()) point.clear();
  }
  // The pickup dong, looked up by name when the address gave no code.
  QString pickupDong = row.baseDong, pickupCode = row.addCode;
  // This is the usual path for addresses that name their dong, since ResolveBaseDong gives those
  // no code. Clearing pickupDong leaves row.baseDong as it is, so f_s_pos_drv still shows the text
  // when f_s_pos is empty.
  if (!pickupDong.isEmpty() && pickupCode.isEmpty()) {
    QString lon, lat;
    FindDongAddress(db, pickupDong, row.address, lon, lat, pickupCode);
    if (pickupCode.isEmpty()) pickupDong.clear();
  }
  // Rebuilds the sheet's text in the dashed form with commas. f_track_memo has to hold this form,
  // or CheckWaybillDuplicates would not find the order next time.
  const QString waybills = FormatWaybillList(SplitWaybillNumbers(row.waybill));
  const QString custNm = cust.text("f_cust_nm");
  // The payment "01" applies when the customer could not be loaded; a loaded customer's code is
  // taken over as it is.
  OrderColumns cols = ImportedOrderColumns(company.grpNo, company.comNo, company.comsNo,
                                           {.orderType = QStringLiteral("03"),
                                            .car = QStringLiteral("00"),
                                            .box = QStringLiteral("01"),
                                            .payment = cust.loaded ? cust.text("f_payment_cd") : QStringLiteral("01")});
  // The arrival customer is written twice, as the order's customer in the f_cust_ columns and as
  // the destination in the f_e_ columns, while the shopper is the start. f_s_addr carries the
  // second phone and f_s_addr_x the goods. f_cust_part is an exception to the pairs: it takes the
  // row's branch, and the customer's own part goes into f_e_part. If the customer was not loaded,
  // these columns are "" or 0, but f_cust_no and f_e_no still hold the number.
  cols += OrderColumns{
      {"f_ord_PDA", QStringLiteral("오찾")},
      {"f_cust_no", row.custNo},
      {"f_e_no", row.custNo},
      {"f_cust_nm", custNm},
      {"f_e_cust_nm", custNm},
      {"f_cust_name", cust.text("f_cust_name")},
      {"f_e_nm", cust.text("f_cust_name")},
      {"f_cust_tel", cust.text("f_cust_tel")},
      {"f_e_tel", cust.text("f_cust_tel")},
      {"f_cust_hp", cust.text("f_cust_hp")},
      {"f_e_addr", cust.text("f_cust_hp")},
      {"f_cust_xtel", cust.text("f_cust_xtel")},
      {"f_e_xtel", cust.text("f_cust_xtel")},
      {"f_cust_fax", cust.text("f_cust_fax")},
      {"f_cust_mail", cust.text("f_cust_mail")},
      {"f_cust_ID", cust.text("f_cust_ID")},
      {"f_zip", cust.text("f_zip")},
      {"f_cust_part", row.branch},
      {"f_e_part", cust.text("f_cust_part")},
      {"f_address", cust.text("f_address")},
      {"f_e_address", cust.text("f_address")},
      {"f_addr_x", cust.text("f_addr_ext")},
      {"f_e_addr_x", cust.text("f_addr_ext")},
      {"f_spec", row.requester + QLatin1Char(' ') + cust.text("f_spec")},
      {"f_e_spec", cust.text("f_spec")},
      {"f_e_etc", cust.text("f_order_etc")},
      {"f_j_type", cust.text("f_jangbu_cd")},
      {"f_discount", cust.num("f_dc_amt").toLongLong()},
      {"f_ext_amt", cust.num("f_dc_rate").toLongLong()},
      {"f_cust_group_cd", cust.num("f_group_cd").toInt()},
      {"f_cust_group_level", cust.num("f_group_level").toInt()},
      {"f_cust_groups_cd", cust.num("f_groups_cd").toInt()},
      {"f_cust_group_code", cust.text("f_group_code")},
      {"f_pic_pos", cust.text("f_pic_pos")},
      {"f_e_pos_drv", cust.text("f_pic_pos")},
      {"f_xxxxx", point},
      {"f_e_pos", point},
      {"f_xxxxx_cd", pointCode},
      {"f_e_dong_cd", pointCode},
      // The customer's point, in degrees as the customers keep it (the order entry copies it so).
      {"f_lat", cust.num("f_lat").toDouble()},
      {"f_lon", cust.num("f_lon").toDouble()},
      {"f_e_lat", cust.num("f_lat").toDouble()},
      {"f_e_lon", cust.num("f_lon").toDouble()},
      {"f_s_cust_nm", row.custNm},
      {"f_s_tel", phones.first},
      {"f_s_addr", phones.second},
      {"f_s_address", row.address},
      {"f_s_addr_x", row.goods},
      {"f_s_pos_drv", row.baseDong},
      {"f_s_pos", pickupDong},
      {"f_s_dong_cd", pickupCode},
      {"f_etc", row.mall + QLatin1Char(' ') + row.note + QStringLiteral("(송장번호 ") + SummarizeWaybillList(waybills) +
                    QLatin1Char(')') + settings.driverNote},
      {"f_order_memo", row.requester + QLatin1Char(' ') + row.note},
      {"f_track_memo", waybills},
      {"f_mallName", row.mall},
      {"f_mallOrdNo", row.mallOrderNo},
      {"f_rtnOrdDate", row.firstDate},
  };
  const NameSearchKeys keys = MakeNameSearchKeys(custNm);
  // keys[0] to keys[8] go into f_cust_nm_1 to f_cust_nm_9.
  for (int i = 0; i < 9; ++i) cols.append({QStringLiteral("f_cust_nm_%1").arg(i + 1), keys[i]});
  // Adds f_s_no as 0, and here it stays so, unlike in InsertExcelOrder: the start is the shopper,
  // who has no customer number.
  AppendEmptyOrderColumns(cols);
  row.orderNo = InsertNumberedOrder(db, QStringLiteral("InsertReturnOrder"), cols);
  if (row.orderNo > 0) row.save = 1;
  return row.orderNo > 0;
}

// Each row is checked right before its own insert, not all rows beforehand. A waybill that occurs
// twice in the list is therefore found as a duplicate at its second row, once the first has been
// stored.
void SendReturnPickupRows(DbConnection &db, DbConnection &db2, const ReturnPickupSettings &settings,
                          QVector<ReturnPickupRow> &rows, const std::atomic<bool> &cancel,
                          const std::function<void(int)> &progress) {
  for (int i = 0; i < rows.size(); ++i) {
    // A cancel leaves this row and the ones after it untouched, while orders already stored
    // remain.
    if (cancel.load()) return;
    if (CheckImportRow(db, db2, settings, rows[i])) InsertReturnOrder(db, settings, rows[i]);
    if (progress) progress(i);
  }
}

// ---- the call sheet -----------------------------------------------------------------------------

QString StripCallCountPrefix(const QString &memo) {
  // Takes off one count at the very start: "[3]부재" becomes "부재" and "[1][2]부재" becomes "[2]부재".
  // Four digits, or a bracket further on in the text, are left alone.
  static const QRegularExpression prefix(QStringLiteral("^\\[\\d{1,3}\\]"));
  const QRegularExpressionMatch m = prefix.match(memo);
  return m.hasMatch() ? memo.mid(m.capturedLength()) : memo;
}

QString StripOutcomePrefixes(const QString &text) {
  QString out = text;
  // remove() takes out each occurrence wherever it stands, not just at the start, so the same
  // words typed in the middle of a note go as well.
  for (const QString &p : {kOutcomeCarrierCollected, kOutcomeReturnCancelled, kOutcomeTrying}) out.remove(p);
  return out;
}

// The old outcome is removed before the new one is put in front, so setting outcomes repeatedly
// does not pile them up.
QString WithOutcome(const QString &outcome, const QString &text) { return outcome + StripOutcomePrefixes(text); }

// Count 2 and "부재" give "[2]부재". A count already in the memo is not replaced, so the caller strips
// it with StripCallCountPrefix first.
QString CallCountMemo(int count, const QString &memo) {
  return QLatin1Char('[') + QString::number(count) + QLatin1Char(']') + memo;
}

// " 3 " gives 3; an empty text or one that is not a whole number gives 0.
int CallCountOf(const QString &text) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  return ok ? n : 0;
}

ReturnCallMessage CallSheetMessage(const ReturnOrder &o, const QString &greeting, const QString &callback) {
  // For "1234-5678-9012" this is 9012. If the order holds several numbers, the end of the last one
  // is used.
  const QString lastFour = o.tracking.right(4);
  ReturnCallMessage m;
  // The number is compared from its first character as stored, so 010 and 011 numbers get the long
  // message, and others the short text without a subject or greeting.
  m.lms = o.tel.startsWith(QLatin1String("010")) || o.tel.startsWith(QLatin1String("011"));
  if (m.lms) {
    const QString nl = QStringLiteral("\r\n");
    m.subject = o.shop + QStringLiteral(" 반품(교환)상품 회수");
    m.body = QStringLiteral("롯데택배 반품집하 안내") + nl + nl + greeting + nl +
             QStringLiteral("예약하신 반품택배 수거를 위해 방문예정입니다.") + nl + nl +
             QStringLiteral("운송장번호 : ") + lastFour + nl + QStringLiteral("거래처명 : ") + o.shop + nl +
             QStringLiteral("상품명 : ") + o.goods + nl + nl + callback +
             QStringLiteral(" 로 연락주시면, 바로 회수하겠습니다.") + nl + QStringLiteral("감사합니다.") + nl;
  } else {
    m.body = o.shop + QStringLiteral("에서 구입하신[") + o.goods + QStringLiteral("]상품 반품(교환) 수거 안내.") +
             callback + QStringLiteral(" 으로 연락주시면 바로 수거하겠습니다.") + QLatin1Char('[') + lastFour +
             QLatin1Char(']');
  }
  return m;
}

// The memo is passed without its count, because the count is put in front here. The company is
// part of both conditions, so an order number of another company changes nothing.
bool SaveCallSheet(DbConnection &db, const QString &company, int orderNo, const QString &driverText,
                   const QString &memo, int count) {
  // Built once, so that the update and the comparison in the read-back use exactly the same text.
  const QString orderMemo = CallCountMemo(count, memo);
  const WriteResult w = RunWriteAction(
      db, QStringLiteral("SaveCallSheet"),
      [&](WriteTransaction &tx) {
        int changed = 0;
        // An UPDATE that matches no order still runs without an error. Asking for a changed row
        // makes the action fail then, instead of reporting a save that did not happen.
        return tx.exec(QStringLiteral("UPDATE q_process_h SET f_etc = ?, f_order_memo = ?, f_call_cnt = ?"
                                      " WHERE f_no = ? AND f_icom_no = ?"),
                       {driverText, orderMemo, count, orderNo, company}, &changed) &&
               changed > 0;
      },
      // Stored when the row holds what was written.
      [&](DbConnection &rdb) {
        DbQuery q(rdb, QStringLiteral("SaveCallSheet"));
        if (!q.exec(QStringLiteral("SELECT f_etc, f_order_memo, f_call_cnt FROM q_process_h"
                                   " WHERE f_no = ? AND f_icom_no = ?"),
                    {orderNo, company}))
          return ReadBack::Unknown;
        // No such order means that nothing can have been written, which differs from a failed
        // query, where the answer stays open.
        if (!q.next()) return ReadBack::NotApplied;
        // All three columns have to agree. One that differs shows that the row does not hold this
        // save, even if the others happen to match.
        const bool same = q.str(QStringLiteral("f_etc")) == driverText &&
                          q.str(QStringLiteral("f_order_memo")) == orderMemo &&
                          q.toInt(QStringLiteral("f_call_cnt")) == count;
        return same ? ReadBack::Applied : ReadBack::NotApplied;
      });
  return w.applied();
}

}  // namespace drav
