/*
 * Applies percentage surcharges to orders and builds the fare-support copy of an order. For a
 * surcharge, the menu item's tag selects a kind, whose rate goes into the UPDATE and whose suffix
 * goes onto the start label; one row is updated through the focused record, several are each
 * looked up in the database first. For the copy, the source order's columns are loaded into a map,
 * overwritten with the fare-support fields and, with several orders selected, given their summed
 * fares and joined places before the map goes to the order window. That path reads the shared
 * FareSupport() settings, which LoadFareSupportSettings must have filled beforehand.
 */
#include "ordercommands/logic/board/surcharges.h"

#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/settings.h"
#include "ordercommands/logic/board/command_views.h"
#include "ordercommands/logic/board/popup_rules.h"

namespace drav {

namespace {

// Index of the board record field that holds the table kind; it has to follow the record's column
// order.
constexpr int kBoardFieldTableKind = 31;

const QString kCopyFailed = QStringLiteral("복제 중 문제발생!!");

QString rowText(DbQuery &q, const char *column) { return q.str(QLatin1String(column)).trimmed(); }

}  // namespace

// The tags double as menu numbering: SurchargeItem::item subtracts 100 from them, so a new kind
// needs a tag that continues this scheme.
const QList<SurchargeKind> &BoardSurchargeKinds() {
  static const QList<SurchargeKind> kinds = {
      {101, QStringLiteral("휴일요금"), QStringLiteral("/휴일"), QStringLiteral("0.3")},
      {102, QStringLiteral("조조요금"), QStringLiteral("/조조"), QStringLiteral("0.5")},
      {103, QStringLiteral("야간요금"), QStringLiteral("/야간"), QStringLiteral("0.3")},
      {104, QStringLiteral("심야요금"), QStringLiteral("/심야"), QStringLiteral("0.5")},
  };
  return kinds;
}

std::optional<SurchargeKind> SurchargeKindOf(int tag) {
  for (const SurchargeKind &k : BoardSurchargeKinds())
    if (k.tag == tag) return k;
  return std::nullopt;
}

// The literal in `tbl` tells which half of the UNION matched. If both tables held the number, only
// the first row returned would count, and the statement sets no order between them.
int FindOrderTable(DbConnection &db, int orderNo) {
  DbQuery q(db, QStringLiteral("FindOrderTable"));
  const QString sql = QStringLiteral(
                          "SELECT f_no, 'H' AS tbl FROM q_process_h%1 WHERE f_no = ?"
                          " UNION ALL SELECT f_no, 'HX' AS tbl FROM q_process_hx%1 WHERE f_no = ?")
                          .arg(q.dialect().noLock());
  if (!q.exec(sql, {orderNo, orderNo})) return -1;
  if (!q.next()) return 0;
  const QString table = q.str(QStringLiteral("tbl")).trimmed();
  if (table == QLatin1String("H")) return 1;
  if (table == QLatin1String("HX")) return 2;
  return 0;
}

// The table name and the rate become part of the statement text, so both must come from fixed
// program values; label, date, time and order number are bound. For a charge of 12,000 at "0.3"
// the share is 3,600, rounded to 4,000, which makes the charge 16,000. Running it again takes
// 4,800, rounded to 5,000, from the raised charge and gives 21,000.
bool ApplySurcharge(DbConnection &db, const QString &table, int orderNo, const QString &label,
                    const SurchargeKind &kind, const QDateTime &now) {
  DbQuery q(db, QStringLiteral("mnAmtAdd1_1Click"));
  // Every term reads the charge as it was before the statement.
  const QString share = q.dialect().roundTo(QStringLiteral("f_cust_tot_amt * ") + kind.rate, -3);
  const QString sql =
      QStringLiteral("UPDATE ") + table.trimmed() + QStringLiteral(" SET f_cust_tot_amt = f_cust_tot_amt + ") + share +
      QStringLiteral(", f_cust_add_amt = f_cust_add_amt + ") + share + QStringLiteral(", f_add_amt = f_add_amt + ") +
      share + QStringLiteral(", f_s_pos_drv = ?, f_last_date = ?, f_last_time = ? WHERE f_no = ?");
  return q.exec(sql,
                {label, now.toString(QStringLiteral("yyyy-MM-dd")), now.toString(QStringLiteral("hh:mm:ss")), orderNo});
}

// The tag, the database and the rows are checked before anything is written. `now` is taken once,
// so all orders of one run carry the same change stamp.
CommandOutcome mnAmtAdd1_1Click(const CommandEnv &env, const CommandSubject &s, int tag) {
  const std::optional<SurchargeKind> kind = SurchargeKindOf(tag);
  if (!kind || !env.db || s.rows.isEmpty()) return {CommandOutcome::Refused, {}, false, false};
  const QDateTime now = env.now ? env.now() : QDateTime::currentDateTime();

  if (s.rows.size() < 2) {
    // The order of the focused row, in the table that row came from.
    const int orderNo = FocusedOrderNo(s);
    if (orderNo <= 0) return {CommandOutcome::Refused, {}, false, false};
    // A record too short to have the field gives 0 here, which is the current orders' kind.
    const BoardRecord &row = FocusedRecordOf(s.rows, s.focusedOrder);
    const QString table = ProcessTableName(row.value(kBoardFieldTableKind).toInt(), false, env.db->dialect());
    // The suffix is appended to whatever the label already holds, so a second holiday surcharge
    // leaves "/휴일/휴일" at its end.
    if (!ApplySurcharge(*env.db, table, orderNo, FocusedText(s, "f_s_pos_drv") + kind->suffix, *kind, now)) {
      const QString text = ErrorMessage(9, false);
      Tell(env, text);
      // The third value asks for the row to be read again, on failure as on success; the fourth,
      // used for several rows below, refreshes the whole board.
      return {CommandOutcome::Failed, text, true, false};
    }
    return {CommandOutcome::Done, {}, true, false};
  }

  // Each selected order where it is, with its label as it is now; a row that fails is left as it is.
  for (const BoardRecord &row : s.rows) {
    const int orderNo = row.value(0).toInt();
    const int where = FindOrderTable(*env.db, orderNo);
    // Skips an order found in neither table (0) as well as a failed look-up (-1); only 1 and 2
    // have a table name below.
    if (where != 1 && where != 2) continue;
    const QString table = where == 1 ? QStringLiteral("q_process_h") : QStringLiteral("q_process_hx");
    // The label is read from the order itself because FocusedText covers the focused order only.
    // The inner block ends this query before ApplySurcharge runs its own on the same connection.
    QString label;
    {
      DbQuery q(*env.db, QStringLiteral("mnAmtAdd1_1Click"));
      if (!q.exec(QStringLiteral("SELECT f_s_pos_drv FROM ") + table + q.dialect().noLock() +
                      QStringLiteral(" WHERE f_no = ?"),
                  {orderNo}) ||
          !q.next())
        continue;
      label = rowText(q, "f_s_pos_drv");
    }
    ApplySurcharge(*env.db, table, orderNo, label + kind->suffix, *kind, now);
  }
  return {CommandOutcome::Done, {}, false, true};
}

// Tag 101 gives n = 1 and so the names "mnAmtAdd1_1" and "mnAmtAdd2_1". A tag without a kind gets
// an empty caption.
BoardMenuItem SurchargeItem::item() const {
  const std::optional<SurchargeKind> kind = SurchargeKindOf(tag_);
  const int n = tag_ - 100;
  return {QStringLiteral("mnAmtAdd1_%1").arg(n),
          kind ? kind->caption : QString(),
          false,
          tag_,
          QStringLiteral("mnAmtAdd2_%1").arg(n),
          QStringLiteral("mnPelmoraAmt1"),
          QStringLiteral("할증요금적용")};
}

// Two or more rows need no focused order, since that path takes each number from its own row.
bool SurchargeItem::enabledFor(const CommandSubject &s) const {
  return s.rows.size() >= 2 || (!s.rows.isEmpty() && FocusedOrderNo(s) > 0);
}

// ---------------------------------------------------------------- fare-support copy

FareSupportSettings FareSupportSettings::fromSettings(const Settings &s) {
  FareSupportSettings f;
  f.customerNo = s.text(QStringLiteral("FareSupport/CustomerNo")).trimmed();
  f.contact = s.text(QStringLiteral("FareSupport/Contact"));
  f.phone = s.text(QStringLiteral("FareSupport/Phone"));
  f.address = s.text(QStringLiteral("FareSupport/Address"));
  f.addressDetail = s.text(QStringLiteral("FareSupport/AddressDetail"));
  f.userNo = s.text(QStringLiteral("FareSupport/UserNo")).trimmed();
  return f;
}

// One instance for the whole program: the command's built() and N15Click both read it. Until it is
// loaded the customer number is empty and the command counts as not built.
FareSupportSettings &FareSupport() {
  static FareSupportSettings settings;
  return settings;
}

void LoadFareSupportSettings(const Settings &settings) { FareSupport() = FareSupportSettings::fromSettings(settings); }

FareSupportCopy BuildFareSupportCopy(DbConnection &db, int sourceNo, const QList<int> &selected,
                                     const FareSupportSettings &f, const TUser_Info &user, const QDateTime &now) {
  FareSupportCopy copy;
  QVariantMap &v = copy.values;
  // Returns -1 when the query fails, 0 when there is no such row and 1 when the columns were
  // copied; the gathering loop treats the first two differently.
  const auto read = [&db](int orderNo, QVariantMap &into) {
    DbQuery q(db, QStringLiteral("N15Click"));
    if (!q.exec(QStringLiteral("SELECT * FROM q_process_h") + q.dialect().noLock() + QStringLiteral(" WHERE f_no = ?"),
                {orderNo}))
      return -1;
    if (!q.next()) return 0;
    const QStringList names = q.fieldNames();
    for (int i = 0; i < names.size(); ++i) into.insert(names[i], q.value(i));
    return 1;
  };
  // Map keys are case-sensitive while the column names come from the database in its own spelling,
  // hence the comparison without case. A missing column reads as empty text.
  const auto text = [&v](const char *column) {
    for (auto it = v.cbegin(); it != v.cend(); ++it)
      if (it.key().compare(QLatin1String(column), Qt::CaseInsensitive) == 0) return it.value().toString().trimmed();
    return QString();
  };
  // Overwrites a column under the spelling it already has, so the map never gets a second key for
  // it that differs only in case, such as "f_cust_id" beside "f_cust_ID".
  const auto set = [&v](const char *column, const QVariant &value) {
    for (auto it = v.begin(); it != v.end(); ++it)
      if (it.key().compare(QLatin1String(column), Qt::CaseInsensitive) == 0) {
        it.value() = value;
        return;
      }
    v.insert(QLatin1String(column), value);
  };

  // Must come before the set calls: they replace single fields of the loaded order, and columns
  // they do not name carry over from the source.
  read(sourceNo, v);
  const QString empty = QStringLiteral("");
  set("f_no", -1);
  set("f_cust_group_cd", 11);
  set("f_cust_group_code", QStringLiteral("11"));
  set("f_cust_no", f.customerNo.toInt());
  set("f_cust_ID", f.customerNo);
  set("f_cust_nm", QStringLiteral("운임지원"));
  set("f_cust_name", f.contact);
  set("f_cust_tel", f.phone);
  set("f_address", f.address);
  set("f_addr_x", f.addressDetail);
  set("f_cust_hp", empty);
  set("f_cust_part", empty);
  set("f_acpt_user_no", f.userNo);
  set("f_wait_text", QStringLiteral("미배차"));
  set("f_wait_cd", QStringLiteral("00"));
  set("f_status", QStringLiteral("05"));
  set("f_in_date", now.toString(QStringLiteral("yyyy-MM-dd")));
  set("f_in_time", now.toString(QStringLiteral("hh:mm")));
  set("f_w_time", now.toString(QStringLiteral("hh:mm:ss")));
  for (const char *c : {"f_last_time", "f_s_time", "f_p_time", "f_e_time", "f_cNc_time", "f_cancel_cd", "f_cancel_txt",
                        "f_xcom_no", "f_xcoms_no", "f_xcom_nm", "f_per_ID", "f_drv_nm"})
    set(c, empty);
  // The driver waited for is a number: none is NULL, not an empty text.
  set("f_per_no", QVariant(QMetaType::fromType<int>()));
  set("f_accepter", user.f_user_nm);
  set("f_ex_pay", 0);
  set("f_add_amt", 0);
  set("f_cust_add_amt", 0);
  set("f_payment", QStringLiteral("01"));
  set("f_order_type", QStringLiteral("02"));

  // Taken before f_e_pos_drv is overwritten below. Places and sum start with the source order,
  // which is why the loop skips it.
  QString places = text("f_e_pos_drv");
  qint64 sum = text("f_tot_amt").toLongLong();
  copy.queue << sourceNo;
  const int n = static_cast<int>(selected.size());
  // With fewer than two selected orders the copy keeps the source's own fares and places, and the
  // queue holds the source alone.
  if (n < 2) return copy;

  set("f_e_pos_drv", text("f_e_pos") + QStringLiteral("외") + QString::number(n - 1) + QStringLiteral("곳"));
  const QString arrival = text("f_e_address") + QStringLiteral(" / 총 ") + QString::number(n) + QStringLiteral("건");
  // With orders 10, 11 and 12 selected, 10 as source and fares of 5,000, 7,000 and 9,000, the sum
  // is 21,000, the queue 10, 11, 12, the label ends in "외2곳" and the address in "총 3건".
  for (int orderNo : selected) {
    if (orderNo == sourceNo) continue;
    // Queued before it is read, so an order without a row in q_process_h stays in the queue
    // although it adds neither fare nor place.
    copy.queue << orderNo;
    QVariantMap other;
    const int found = read(orderNo, other);
    // Leaves before the gathered sum and places are written, so the amounts are still those of the
    // source, while f_e_pos_drv already has its new label.
    if (found < 0) {
      copy.error = kCopyFailed;
      return copy;
    }
    if (found == 0) continue;
    for (auto it = other.cbegin(); it != other.cend(); ++it) {
      if (it.key().compare(QLatin1String("f_tot_amt"), Qt::CaseInsensitive) == 0) sum += it.value().toLongLong();
      if (it.key().compare(QLatin1String("f_e_pos_drv"), Qt::CaseInsensitive) == 0)
        places += QLatin1Char('/') + it.value().toString().trimmed();
    }
  }
  set("f_aply_amt", sum);
  set("f_tot_amt", sum);
  set("f_cust_tot_amt", sum);
  set("f_etc", places);
  set("f_e_address", arrival);
  return copy;
}

// The source is the anchor row, not the focused one; the selected rows only supply the further
// orders.
CommandOutcome N15Click(const CommandEnv &env, const CommandSubject &s) {
  const int sourceNo = s.anchor.value(0).toInt();
  if (sourceNo <= 0 || !env.db) return {CommandOutcome::Refused, {}, false, false};
  QList<int> selected;
  for (const BoardRecord &r : s.rows) selected << r.value(0).toInt();
  const FareSupportCopy copy = BuildFareSupportCopy(*env.db, sourceNo, selected, FareSupport(), s.user,
                                                    env.now ? env.now() : QDateTime::currentDateTime());
  // The window opens even when the gathering broke off, so the partial copy is handed over before
  // the error is told.
  if (BoardCommandViews *views = CommandViews()) views->OpenFareSupportOrder(env, s, copy);
  if (!copy.error.isEmpty()) {
    Tell(env, copy.error);
    return {CommandOutcome::Failed, copy.error, false, false};
  }
  return {CommandOutcome::Done, {}, false, false};
}

BoardMenuItem FareSupportCopyCommand::item() const {
  return {QStringLiteral("N15"), QStringLiteral("오더복제 (운임지원)")};
}

// The same condition under which N15Click accepts the anchor; an empty anchor record gives 0 and
// disables the item.
bool FareSupportCopyCommand::enabledFor(const CommandSubject &s) const { return s.anchor.value(0).toInt() > 0; }

}  // namespace drav
