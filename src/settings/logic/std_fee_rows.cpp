/*
 * Builds the list queries of the fee settings and inserts, updates and deletes fee rows through
 * shared helpers. A filter becomes a Where, whose terms and bound values grow side by side; for
 * base and standard fees the list and the bulk delete share one such condition. The list functions
 * only describe a query, while SaveStdFee and SaveConsignmentFee also run one to look for a stored
 * fee before they insert. Writes pass through RunWriteAction, and inserts and updates add a
 * read-back for a lost reply. An edit needs the row as it was loaded, because its old key locates
 * the stored row.
 */
#include "settings/logic/std_fee_rows.h"

#include "core/db/column_list.h"
#include "core/db/dialect.h"
#include "core/db/query.h"
#include "core/db/tables/customer_tables.h"
#include "core/db/tables/fee_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/tables/reference_tables.h"
#include "core/pricing/std_fee.h"
#include "core/system/clock_server.h"
#include "core/text/cp949.h"

namespace drav {

namespace {

// The names of a base-fee row's columns, keys and names first, then the amounts.
QStringList baseFeeFields() {
  QStringList f = {QStdFee2::f_grp_no.name,      QStdFee2::f_com_no.name,    QStdFee2::f_coms_no.name,
                   QStdFee2::f_add_cd_from.name, QStdFee2::f_add_cd_to.name, QStdFee2::f_add_from_1.name,
                   QStdFee2::f_add_from_2.name,  QStdFee2::f_add_to_1.name,  QStdFee2::f_add_to_2.name,
                   QStdFee2::f_etc.name};
  // The amount columns come from StdFee2AmountColumns, the list that BaseFeeRowOf and
  // baseFeeValues also walk, so a column added there is selected, read and written together.
  return f + StdFee2AmountColumns();
}

QStringList stdFeeFields() {
  return {QStdFee1::f_grp_no.name,      QStdFee1::f_com_no.name,    QStdFee1::f_coms_no.name,
          QStdFee1::f_add_cd_from.name, QStdFee1::f_add_cd_to.name, QStdFee1::f_add_from_1.name,
          QStdFee1::f_add_from_2.name,  QStdFee1::f_add_to_1.name,  QStdFee1::f_add_to_2.name,
          QStdFee1::f_amt.name,         QStdFee1::f_etc.name,       QStdFee1::f_gubun.name,
          QStdFee1::f_group_code.name,  QStdFee1::f_car_cd.name};
}

// Has no f_grp_no, unlike stdFeeFields. StdFeeRowOf takes that absence as the sign of a
// consignment list, so adding the column here would make it look for a group code and a vehicle
// code too.
QStringList consignmentFields() {
  return {QStdFee::f_com_no.name,    QStdFee::f_coms_no.name,    QStdFee::f_add_cd_from.name,
          QStdFee::f_add_cd_to.name, QStdFee::f_add_from_1.name, QStdFee::f_add_from_2.name,
          QStdFee::f_add_to_1.name,  QStdFee::f_add_to_2.name,   QStdFee::f_amt.name,
          QStdFee::f_etc.name,       QStdFee::f_gubun.name};
}

// The two gubun values keep standard and consignment fees apart: each kind's lists, saves and
// deletes match on its own value, so a row with the other value is left alone.
const QString kStdGubun = QStringLiteral("00");
const QString kConsignmentGubun = QStringLiteral("01");
const QString kListLabel = QStringLiteral("-------------");

// A text as a key holds it: a null text is the empty text (the key columns are NOT NULL, and
// "= NULL" matches nothing).
QVariant keyText(const QVariant &value) {
  // Only a null QString is replaced; numbers and invalid variants pass through unchanged.
  if (value.typeId() == QMetaType::QString && value.toString().isNull()) return QStringLiteral("");
  return value;
}

// "a = ? AND b = ?" of the columns, with their values appended to `values`.
void addEquals(QStringList &where, QVariantList &values, const QString &column, const QVariant &value) {
  where << column + QStringLiteral(" = ?");
  values << keyText(value);
}

// A condition under construction. The placeholders are bound by position, so the n-th "?" in
// `terms` must belong to the n-th entry of `values`; code that appends to the two lists directly
// has to keep that order. Without a term sql() is empty and the statement around it would end in a
// bare WHERE.
struct Where {
  QStringList terms;
  QVariantList values;
  void eq(const QString &column, const QVariant &value) { addEquals(terms, values, column, value); }
  QString sql() const { return terms.join(QStringLiteral(" AND ")); }
};

// The condition for both listing and bulk-deleting base fees, so a change here also changes which
// rows DeleteBaseFees removes.
Where baseFeeWhere(const BaseFeeFilter &f, const Dialect &d) {
  Where w;
  w.eq(QStdFee2::f_com_no.name, f.company.comNo);
  w.eq(QStdFee2::f_coms_no.name, f.company.comsNo);
  // Prefix mode: both codes become "starts with" patterns, and an empty code gives just "%", which
  // puts no limit on that side. From "11" with an empty destination binds "11%" and "%".
  if (f.prefixes) {
    w.terms << d.like(QStdFee2::f_add_cd_from.name) << d.like(QStdFee2::f_add_cd_to.name);
    // likeLiteral gets the code alone; the "%" is added afterwards so that it stays a wildcard.
    w.values << Dialect::likeLiteral(f.fromCode) + QLatin1Char('%')
             << Dialect::likeLiteral(f.toCode) + QLatin1Char('%');
    return w;
  }
  // Exact mode: the origin is compared even when empty, while an empty destination drops its term
  // and lets every destination of that origin through.
  w.eq(QStdFee2::f_add_cd_from.name, f.fromCode);
  if (!f.toCode.isEmpty()) w.eq(QStdFee2::f_add_cd_to.name, f.toCode);
  return w;
}

// The condition for listing and bulk-deleting standard fees, and for the duplicate lookup in
// SaveStdFee. Empty place codes leave their term out and so widen the result.
Where stdFeeWhere(const StdFeeFilter &f) {
  Where w;
  w.eq(QStdFee1::f_com_no.name, f.company.comNo);
  w.eq(QStdFee1::f_coms_no.name, f.company.comsNo);
  w.eq(QStdFee1::f_gubun.name, kStdGubun);
  if (!f.fromCode.isEmpty()) w.eq(QStdFee1::f_add_cd_from.name, f.fromCode);
  if (!f.toCode.isEmpty()) w.eq(QStdFee1::f_add_cd_to.name, f.toCode);
  // The group is compared even when empty: an empty group code means the rows stored without a
  // group, not the rows of all groups.
  w.eq(QStdFee1::f_group_code.name, f.groupCode);
  // Choice 0 means all vehicles and adds no term. Choice 11 also has the code "", but does add the
  // term and so finds only rows stored without a vehicle code.
  if (f.vehicleChoice != 0) w.eq(QStdFee1::f_car_cd.name, FeeVehicleCodeOf(f.vehicleChoice));
  return w;
}

// One field list supplies both the SELECT columns and s.fields, which keeps them in the same
// order. The multi-argument arg() fills all markers in one pass, so a "%" inside an inserted text
// is not taken for a marker.
ListStatement select(const QString &table, const QStringList &fields, const Where &w, const QString &order,
                     const Dialect &d) {
  ListStatement s;
  s.label = kListLabel;
  s.fields = fields;
  s.sql = QStringLiteral("SELECT %1 FROM %2%3 WHERE %4 ORDER BY %5")
              .arg(fields.join(QStringLiteral(", ")), table, d.noLock(), w.sql(), order);
  s.values = w.values;
  return s;
}

// Deletes the rows of a condition as one action; a repeat finds nothing left and does no harm.
WriteResult deleteWhere(DbConnection &db, const QString &table, const Where &w, int *deleted) {
  // The count is filled inside the transaction but handed out only when the delete was applied;
  // any other outcome reports 0. Callers that don't need it pass nullptr.
  int count = 0;
  const WriteResult r =
      RunWriteAction(db, QStringLiteral("요금 삭제"),
                     [&](WriteTransaction &t) {
                       return t.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, w.sql()), w.values, &count);
                     },
                     {});
  if (deleted) *deleted = r.applied() ? count : 0;
  return r;
}

// Inserts the row once: a row of the same key found after a lost reply counts as stored when it
// holds what was written.
WriteResult insertRow(DbConnection &db, const TableDef &def, const QVariantMap &values, const QString &label) {
  // A row that cannot be turned into an INSERT is refused before the database is touched. The
  // lambdas further down borrow these locals by reference, so they are valid only while
  // RunWriteAction is running.
  const Dialect d = db.dialect();
  const BoundSql insert = InsertRowSql(def, d, {}, values);
  if (!insert.ok()) return {WriteOutcome::Refused, insert.error};
  // The key is picked out of the values themselves, so `values` must contain every key column of
  // the table; a missing one would enter the read-back as an invalid QVariant.
  QVariantMap key;
  for (const QString &k : def.keys) key.insert(k, values.value(k));
  const BoundSql holding = RowHoldingSql(def, d, {}, key, values);
  return RunWriteAction(
      db, label, [&](WriteTransaction &t) { return t.exec(insert.sql, insert.values); },
      [&](DbConnection &c) {
        DbQuery q(c, label);
        // A failed read-back proves nothing about the write, so it is Unknown and not NotApplied.
        if (!q.exec(holding.sql, holding.values)) return ReadBack::Unknown;
        return q.next() ? ReadBack::Applied : ReadBack::NotApplied;
      });
}

// Sets the values on the row of `key`; NotApplied when the row is gone.
WriteResult updateRow(DbConnection &db, const TableDef &def, const QVariantMap &key, const QVariantMap &values,
                      const QString &label) {
  const Dialect d = db.dialect();
  const BoundSql update = UpdateRowSql(def, d, {}, key, values);
  if (!update.ok()) return {WriteOutcome::Refused, update.error};
  // The update may change key columns, so the read-back has to look under the key the row has
  // afterwards. If a row moves from destination A to B, the UPDATE searches for A but the check
  // searches for B; looking for A would miss a write that went through.
  QVariantMap newKey = key;
  for (auto it = values.begin(); it != values.end(); ++it)
    if (newKey.contains(it.key())) newKey[it.key()] = it.value();
  const BoundSql holding = RowHoldingSql(def, d, {}, newKey, values);
  return RunWriteAction(
      db, label,
      [&](WriteTransaction &t) {
        // An UPDATE that matches no row is still valid SQL, so the count of changed rows is what
        // reveals that the row has gone.
        int changed = 0;
        return t.exec(update.sql, update.values, &changed) && changed > 0;
      },
      [&](DbConnection &c) {
        DbQuery q(c, label);
        if (!q.exec(holding.sql, holding.values)) return ReadBack::Unknown;
        return q.next() ? ReadBack::Applied : ReadBack::NotApplied;
      });
}

// Turns an amount, typed or loaded, into an int or a typed NULL. "12,000" becomes 12000; an empty
// text, letters or a number beyond the int range become NULL, not 0, so a blank amount stays
// distinct from a fee of zero.
QVariant amountValue(const QVariant &v) {
  if (!v.isValid() || v.isNull()) return QVariant(QMetaType::fromType<int>());
  bool ok = false;
  const int n = v.toString().remove(QLatin1Char(',')).trimmed().toInt(&ok);
  return ok ? QVariant(n) : QVariant(QMetaType::fromType<int>());
}

// The full key of a standard-fee row, used to write, to find and to delete it. Group and vehicle
// code go through keyText because a row without them is stored with empty texts. The vehicle comes
// from r.carCode, so that must be set before the call.
QVariantMap keyOf(const StdFeeRow &r, const QString &gubun) {
  return {{QStdFee1::f_com_no.name, r.company.comNo},
          {QStdFee1::f_coms_no.name, r.company.comsNo},
          {QStdFee1::f_gubun.name, gubun},
          {QStdFee1::f_add_cd_from.name, r.from.code},
          {QStdFee1::f_add_cd_to.name, r.to.code},
          {QStdFee1::f_group_code.name, keyText(r.groupCode)},
          {QStdFee1::f_car_cd.name, keyText(r.carCode)}};
}

// Reduces the write result to what the user is told. KeyTaken, Refused and NotApplied all become
// Cancelled; Unreachable becomes Failed, whose text is the one that warns against repeating.
FeeSaveOutcome outcomeOf(const WriteResult &r, bool consignment) {
  FeeSaveOutcome o;
  o.consignment = consignment;
  switch (r.outcome) {
    case WriteOutcome::Applied: o.result = FeeSave::Saved; break;
    case WriteOutcome::KeyTaken:
    case WriteOutcome::Refused:
    case WriteOutcome::NotApplied: o.result = FeeSave::Cancelled; break;
    case WriteOutcome::Unreachable: o.result = FeeSave::Failed; break;
  }
  return o;
}

}  // namespace

QString FeeDeleteAllQuestion(int rows) {
  return QStringLiteral(
             "현재 검색된 목록의 모든(%1개) 데이터를 삭제하시겠습니까?\r\r(!) 주의 / 삭제된 기준(or 적용)요금 "
             "데이터는 복구할 수 없습니다.")
      .arg(rows);
}

QString FeeCountText(int rows) { return QStringLiteral("cnt:%1").arg(rows); }

// The length is taken in CP949, where a Hangul syllable needs two bytes: two syllables or four
// ASCII letters are enough.
bool FeeSearchTextLongEnough(const QString &text) { return Cp949Length(text) >= 4; }

// ---- base fees ----------------------------------------------------------------------------------------

ListStatement BaseFeeListStatement(const BaseFeeFilter &filter, const Dialect &dialect) {
  return select(QStdFee2::def().table, baseFeeFields(), baseFeeWhere(filter, dialect),
                QStringLiteral("%1, %2").arg(QStdFee2::f_add_cd_from.name, QStdFee2::f_add_cd_to.name), dialect);
}

// Reads the columns by name and trims the codes and company numbers, which later serve as keys;
// place names and the remark stay as stored.
BaseFeeRow BaseFeeRowOf(const ListRows &rows, int row) {
  BaseFeeRow r;
  r.company.grpNo = rows.value(row, QStdFee2::f_grp_no.name).toInt();
  r.company.comNo = rows.text(row, QStdFee2::f_com_no.name).trimmed();
  r.company.comsNo = rows.text(row, QStdFee2::f_coms_no.name).trimmed();
  r.from = {rows.text(row, QStdFee2::f_add_cd_from.name).trimmed(), rows.text(row, QStdFee2::f_add_from_1.name),
            rows.text(row, QStdFee2::f_add_from_2.name)};
  r.to = {rows.text(row, QStdFee2::f_add_cd_to.name).trimmed(), rows.text(row, QStdFee2::f_add_to_1.name),
          rows.text(row, QStdFee2::f_add_to_2.name)};
  r.etc = rows.text(row, QStdFee2::f_etc.name);
  const QStringList &columns = StdFee2AmountColumns();
  // Amount i belongs to column i of StdFee2AmountColumns, here and in baseFeeValues. A NULL
  // becomes an invalid QVariant, which amountValue turns back into NULL on saving, so loading and
  // saving a row does not turn blanks into zeros.
  for (int i = 0; i < columns.size(); ++i) {
    const QVariant v = rows.value(row, columns[i]);
    r.amounts[i] = v.isNull() ? QVariant() : QVariant(v.toInt());
  }
  return r;
}

namespace {
// With the key, the values make a complete row for an insert. Without it only the remark and the
// amounts are written, so an update cannot move a base fee to other places or rename them.
QVariantMap baseFeeValues(const BaseFeeRow &row, bool withKey) {
  QVariantMap v;
  if (withKey) {
    v.insert(QStdFee2::f_grp_no.name, row.company.grpNo);
    v.insert(QStdFee2::f_com_no.name, row.company.comNo);
    v.insert(QStdFee2::f_coms_no.name, row.company.comsNo);
    v.insert(QStdFee2::f_add_cd_from.name, row.from.code);
    v.insert(QStdFee2::f_add_cd_to.name, row.to.code);
    v.insert(QStdFee2::f_add_from_1.name, row.from.area);
    v.insert(QStdFee2::f_add_from_2.name, row.from.dong);
    v.insert(QStdFee2::f_add_to_1.name, row.to.area);
    v.insert(QStdFee2::f_add_to_2.name, row.to.dong);
  }
  v.insert(QStdFee2::f_etc.name, row.etc);
  const QStringList &columns = StdFee2AmountColumns();
  for (int i = 0; i < columns.size(); ++i) v.insert(columns[i], amountValue(row.amounts.value(i)));
  return v;
}
}  // namespace

WriteResult InsertBaseFee(DbConnection &db, const BaseFeeRow &row) {
  return insertRow(db, QStdFee2::def(), baseFeeValues(row, true), QStringLiteral("기본요금 저장"));
}

// The row is found by company and place codes. The group number is not part of the condition, and
// since no key column is among the values, the key is the same before and after the update.
WriteResult UpdateBaseFee(DbConnection &db, const BaseFeeRow &row) {
  const QVariantMap key = {{QStdFee2::f_com_no.name, row.company.comNo},
                           {QStdFee2::f_coms_no.name, row.company.comsNo},
                           {QStdFee2::f_add_cd_from.name, row.from.code},
                           {QStdFee2::f_add_cd_to.name, row.to.code}};
  return updateRow(db, QStdFee2::def(), key, baseFeeValues(row, false), QStringLiteral("기본요금 저장"));
}

// Builds its condition with the same function as BaseFeeListStatement, so the same filter selects
// the same rows; rows added since the list was read are deleted too if they match.
WriteResult DeleteBaseFees(DbConnection &db, const BaseFeeFilter &filter, int *deleted) {
  return deleteWhere(db, QStdFee2::def().table, baseFeeWhere(filter, db.dialect()), deleted);
}

// One true condition is enough: level 2 with duty "05" shows the switch, level 2 with duty "01"
// does so only on a developer workstation.
bool ShowsOrderPassSwitch(bool developerWorkstation, int companyLevel, const QString &dutyCd) {
  return developerWorkstation || companyLevel == 0 || companyLevel == 1 || dutyCd == QLatin1String("00") ||
         dutyCd == QLatin1String("05");
}

bool MayGenerateFees(const QString &dutyCd) { return dutyCd == QLatin1String("00") || dutyCd == QLatin1String("01"); }

// ---- standard and applied fees --------------------------------------------------------------------------

QStringList FeeVehicleChoices() {
  return {QStringLiteral("전체"),    QStringLiteral("0:오토바이"), QStringLiteral("1:다마스"),
          QStringLiteral("2:라보"),  QStringLiteral("3:1톤"),      QStringLiteral("4:1.5톤"),
          QStringLiteral("5:2.5톤"), QStringLiteral("6:5톤"),      QStringLiteral("7:승합밴"),
          QStringLiteral("8:5톤탑"), QStringLiteral("9:덤프"),     QStringLiteral("-없음-")};
}

// The code is one less than the choice, so choice 3 gives "2". Both 0 and 11 give an empty text,
// so a caller that must tell "all" from "none" has to look at the choice itself.
QString FeeVehicleCodeOf(int choice) {
  return choice >= 1 && choice <= 10 ? QString::number(choice - 1) : QStringLiteral("");
}

// The way back from a stored code: "2" gives 3, while an empty, longer or non-digit code gives 11.
// It never returns 0, since a stored row has no code for "all".
int FeeVehicleChoiceOf(const QString &code) {
  const QString c = code.trimmed();
  return c.size() == 1 && c[0].isDigit() ? c[0].digitValue() + 1 : 11;
}

ListStatement StdFeeListStatement(const StdFeeFilter &filter, const Dialect &dialect) {
  return select(QStdFee1::def().table, stdFeeFields(), stdFeeWhere(filter),
                QStringLiteral("%1, %2, %3, %4")
                    .arg(QStdFee1::f_add_cd_from.name, QStdFee1::f_add_cd_to.name, QStdFee1::f_car_cd.name,
                         QStdFee1::f_group_code.name),
                dialect);
}

// Reads rows of both the standard and the consignment list. The QStdFee1 names serve for both, so
// the shared columns must be named alike in QStdFee.
StdFeeRow StdFeeRowOf(const ListRows &rows, int row) {
  StdFeeRow r;
  // Only the standard list selects the group number. For a consignment row it stays 0, and the
  // group and vehicle codes are not read.
  const bool std = rows.field(QStdFee1::f_grp_no.name) >= 0;
  r.company.grpNo = std ? rows.value(row, QStdFee1::f_grp_no.name).toInt() : 0;
  r.company.comNo = rows.text(row, QStdFee1::f_com_no.name).trimmed();
  r.company.comsNo = rows.text(row, QStdFee1::f_coms_no.name).trimmed();
  r.from = {rows.text(row, QStdFee1::f_add_cd_from.name).trimmed(), rows.text(row, QStdFee1::f_add_from_1.name),
            rows.text(row, QStdFee1::f_add_from_2.name)};
  r.to = {rows.text(row, QStdFee1::f_add_cd_to.name).trimmed(), rows.text(row, QStdFee1::f_add_to_1.name),
          rows.text(row, QStdFee1::f_add_to_2.name)};
  // A NULL amount reads as 0 here, unlike in base fees, where it stays blank.
  r.amount = rows.value(row, QStdFee1::f_amt.name).toLongLong();
  r.etc = rows.text(row, QStdFee1::f_etc.name);
  if (std) {
    r.groupCode = rows.text(row, QStdFee1::f_group_code.name);
    r.carCode = rows.text(row, QStdFee1::f_car_cd.name).trimmed();
  }
  return r;
}

// The consignment flag changes only the text for a saved fee; the other results read the same for
// both kinds.
QString FeeSaveOutcome::text() const {
  switch (result) {
    case FeeSave::Saved: return consignment ? kConsignmentSavedText : kFeeSavedText;
    case FeeSave::AlreadyStored: return kFeeAlreadyStoredText;
    case FeeSave::Missing: return kFeeNeedThreeText;
    case FeeSave::Cancelled: return kFeeSaveCancelledText;
    case FeeSave::Failed: return kFeeDontRepeatText;
  }
  return {};
}

// Inserts when `original` is null, otherwise changes the row that `original` describes. The
// vehicle is taken from `vehicleChoice`, whatever row.carCode holds.
FeeSaveOutcome SaveStdFee(DbConnection &db, const StdFeeRow &row, int vehicleChoice, const StdFeeRow *original) {
  FeeSaveOutcome o;
  StdFeeRow r = row;
  r.carCode = FeeVehicleCodeOf(vehicleChoice);
  // Only a new fee is looked up. This comes before the completeness check, so a place pair that
  // already has one fee shows the stored amount even if the user has typed none yet. If the lookup
  // cannot be read, nothing is written.
  if (!original) {
    StdFeeFilter f{r.company, r.from.code, r.to.code, r.groupCode, vehicleChoice};
    const ListStatement s = StdFeeListStatement(f, db.dialect());
    ListRows found;
    if (!ReadListRows(db, s, found)) return o;  // Failed
    if (found.size() == 1) {
      o.result = FeeSave::AlreadyStored;
      o.storedAmount = found.value(0, QStdFee1::f_amt.name).toLongLong();
      return o;
    }
  }
  // Holds for inserts and edits alike: both places need a code and a dong name, and the amount
  // must be at least 1000, so 999 is reported as Missing.
  if (!r.from.isSet() || !r.to.isSet() || r.from.dong.trimmed().isEmpty() || r.to.dong.trimmed().isEmpty() ||
      r.amount < 1000) {
    o.result = FeeSave::Missing;
    return o;
  }
  QVariantMap values = {{QStdFee1::f_grp_no.name, r.company.grpNo},
                        {QStdFee1::f_add_from_1.name, r.from.area},
                        {QStdFee1::f_add_from_2.name, r.from.dong},
                        {QStdFee1::f_add_to_1.name, r.to.area},
                        {QStdFee1::f_add_to_2.name, r.to.dong},
                        {QStdFee1::f_amt.name, r.amount},
                        {QStdFee1::f_etc.name, r.etc}};
  const QVariantMap key = keyOf(r, kStdGubun);
  // The new key is among the values while the old one forms the condition, so an edit can change
  // the places, group or vehicle. A switch from choice 2 to 3 finds the row by "1" and stores "2".
  if (original) {
    for (auto it = key.begin(); it != key.end(); ++it) values.insert(it.key(), it.value());
    return outcomeOf(updateRow(db, QStdFee1::def(), keyOf(*original, kStdGubun), values, QStringLiteral("요금 저장")),
                     false);
  }
  for (auto it = key.begin(); it != key.end(); ++it) values.insert(it.key(), it.value());
  return outcomeOf(insertRow(db, QStdFee1::def(), values, QStringLiteral("요금 저장")), false);
}

WriteResult DeleteStdFees(DbConnection &db, const StdFeeFilter &filter, int *deleted) {
  return deleteWhere(db, QStdFee1::def().table, stdFeeWhere(filter), deleted);
}

WriteResult DeleteStdFeeRow(DbConnection &db, const StdFeeRow &row) {
  Where w;
  // Walks the table's own key list, so the condition covers the whole key and hits a single row.
  // keyOf must supply each of those columns, or an invalid value would be bound for the missing
  // one.
  const QVariantMap key = keyOf(row, kStdGubun);
  for (const QString &k : QStdFee1::def().keys) w.eq(k, key.value(k));
  return deleteWhere(db, QStdFee1::def().table, w, nullptr);
}

// ---- applied fees of past orders -----------------------------------------------------------------------------

ListStatement AppliedFeeListStatement(const AppliedFeeFilter &filter, const Dialect &dialect) {
  const QString sCode = QProcessH::f_s_dong_cd.name, sPos = QProcessH::f_s_pos.name;
  const QString eCode = QProcessH::f_e_dong_cd.name, ePos = QProcessH::f_e_pos.name;
  const QString amt = QProcessH::f_aply_amt.name;
  ListStatement s;
  s.label = kListLabel;
  s.fields = {sCode, sPos, eCode, ePos, amt};
  // The status is written into the SQL and takes no placeholder; the first three values therefore
  // belong to the two company numbers and the customer prefix. The optional codes below append a
  // term and a value together to keep that order.
  QStringList where = {QProcessH::f_icom_no.name + QStringLiteral(" = ?"),
                       QProcessH::f_icoms_no.name + QStringLiteral(" = ?"),
                       QProcessH::f_status.name + QStringLiteral(" = '03'"), dialect.like(QProcessH::f_cust_nm.name)};
  s.values = {filter.company.comNo, filter.company.comsNo, Dialect::likeLiteral(filter.customer) + QLatin1Char('%')};
  if (!filter.startCode.isEmpty()) {
    where << sCode + QStringLiteral(" = ?");
    s.values << filter.startCode;
  }
  if (!filter.endCode.isEmpty()) {
    where << eCode + QStringLiteral(" = ?");
    s.values << filter.endCode;
  }
  const QString group = QStringList{sCode, sPos, eCode, ePos}.join(QStringLiteral(", "));
  // Grouping by all five columns shows each route and amount once: two orders from A to B at 10000
  // and one at 12000 give two rows. Sorting covers the route only, so amounts within a route come
  // in no fixed order.
  s.sql = QStringLiteral("SELECT %1, %2 FROM %3%4 WHERE %5 GROUP BY %1, %2 ORDER BY %1")
              .arg(group, amt, QProcessHx::def().table, dialect.noLock(), where.join(QStringLiteral(" AND ")));
  return s;
}

// ---- consignment fees --------------------------------------------------------------------------------------------

ListStatement ConsignmentListStatement(const ConsignmentFilter &filter, const Dialect &dialect) {
  Where w;
  w.eq(QStdFee::f_com_no.name, filter.company.comNo);
  w.eq(QStdFee::f_coms_no.name, filter.company.comsNo);
  w.eq(QStdFee::f_gubun.name, kConsignmentGubun);
  // The origin is compared even when empty, unlike in stdFeeWhere; only the destination is
  // optional.
  w.eq(QStdFee::f_add_cd_from.name, filter.fromCode);
  if (!filter.toCode.isEmpty()) w.eq(QStdFee::f_add_cd_to.name, filter.toCode);
  return select(QStdFee::def().table, consignmentFields(), w,
                QStringLiteral("%1, %2").arg(QStdFee::f_add_cd_from.name, QStdFee::f_add_cd_to.name), dialect);
}

FeeSaveOutcome SaveConsignmentFee(DbConnection &db, const StdFeeRow &row, const StdFeeRow *original) {
  FeeSaveOutcome o;
  o.consignment = true;
  // The lookup for a new fee goes by the dong names, whereas updates and deletes find their row by
  // the place codes. A fee stored under the same two names is thus reported even if its codes
  // differ.
  if (!original) {
    Where w;
    w.eq(QStdFee::f_com_no.name, row.company.comNo);
    w.eq(QStdFee::f_coms_no.name, row.company.comsNo);
    w.eq(QStdFee::f_gubun.name, kConsignmentGubun);
    w.eq(QStdFee::f_add_from_2.name, row.from.dong);
    w.eq(QStdFee::f_add_to_2.name, row.to.dong);
    ListRows found;
    if (!ReadListRows(
            db, select(QStdFee::def().table, consignmentFields(), w, QStdFee::f_add_cd_from.name, db.dialect()), found))
      return o;
    if (found.size() == 1) {
      o.result = FeeSave::AlreadyStored;
      o.storedAmount = found.value(0, QStdFee::f_amt.name).toLongLong();
      return o;
    }
  }
  // Looser than SaveStdFee: the places must be set and the amount must reach 1000, but the dong
  // names may be blank.
  if (!row.from.isSet() || !row.to.isSet() || row.amount < 1000) {
    o.result = FeeSave::Missing;
    return o;
  }
  const QVariantMap values = {{QStdFee::f_com_no.name, row.company.comNo},
                              {QStdFee::f_coms_no.name, row.company.comsNo},
                              {QStdFee::f_gubun.name, kConsignmentGubun},
                              {QStdFee::f_add_cd_from.name, row.from.code},
                              {QStdFee::f_add_cd_to.name, row.to.code},
                              {QStdFee::f_add_from_1.name, row.from.area},
                              {QStdFee::f_add_from_2.name, row.from.dong},
                              {QStdFee::f_add_to_1.name, row.to.area},
                              {QStdFee::f_add_to_2.name, row.to.dong},
                              {QStdFee::f_amt.name, row.amount},
                              {QStdFee::f_etc.name, row.etc}};
  // The old codes form the condition and the new ones are among the values, so an edit may change
  // either place.
  if (original) {
    const QVariantMap key = {{QStdFee::f_com_no.name, original->company.comNo},
                             {QStdFee::f_coms_no.name, original->company.comsNo},
                             {QStdFee::f_gubun.name, kConsignmentGubun},
                             {QStdFee::f_add_cd_from.name, original->from.code},
                             {QStdFee::f_add_cd_to.name, original->to.code}};
    return outcomeOf(updateRow(db, QStdFee::def(), key, values, QStringLiteral("탁송요금 저장")), true);
  }
  return outcomeOf(insertRow(db, QStdFee::def(), values, QStringLiteral("탁송요금 저장")), true);
}

WriteResult DeleteConsignmentRow(DbConnection &db, const StdFeeRow &row) {
  Where w;
  w.eq(QStdFee::f_com_no.name, row.company.comNo);
  w.eq(QStdFee::f_coms_no.name, row.company.comsNo);
  w.eq(QStdFee::f_gubun.name, kConsignmentGubun);
  w.eq(QStdFee::f_add_cd_from.name, row.from.code);
  w.eq(QStdFee::f_add_cd_to.name, row.to.code);
  return deleteWhere(db, QStdFee::def().table, w, nullptr);
}

// ---- terminal tariff
// --------------------------------------------------------------------------------------------------

QStringList TariffProvinces() {
  return {QStringLiteral("서울"), QStringLiteral("경기"), QStringLiteral("강원"), QStringLiteral("충남"),
          QStringLiteral("충북"), QStringLiteral("경남"), QStringLiteral("경북"), QStringLiteral("전남"),
          QStringLiteral("전북"), QStringLiteral("제주")};
}

// A departure terminal has a row for each destination, as TariffListStatement reads them, so
// DISTINCT is needed to name it once.
ListStatement TerminalListStatement(const QString &province, const Dialect &dialect) {
  ListStatement s;
  s.label = kListLabel;
  s.fields = {QExFee::f_terminal_from.name};
  s.sql = QStringLiteral("SELECT DISTINCT %1 FROM %2%3 WHERE %4 = ? ORDER BY %1")
              .arg(QExFee::f_terminal_from.name, QExFee::def().table, dialect.noLock(), QExFee::f_state_from.name);
  s.values = {province};
  return s;
}

ListStatement TariffListStatement(const QString &province, const QString &terminal, const Dialect &dialect) {
  ListStatement s;
  s.label = kListLabel;
  s.fields = {QExFee::f_terminal_to.name, QExFee::f_amt.name};
  s.sql = QStringLiteral("SELECT %1, %2 FROM %3%4 WHERE %5 = ? AND %6 = ? ORDER BY %1")
              .arg(QExFee::f_terminal_to.name, QExFee::f_amt.name, QExFee::def().table, dialect.noLock(),
                   QExFee::f_state_from.name, QExFee::f_terminal_from.name);
  s.values = {province, terminal};
  return s;
}

// ---- customer groups
// --------------------------------------------------------------------------------------------------

ListStatement FeeGroupListStatement(const FeeCompany &company, const QString &text, const Dialect &dialect) {
  ListStatement s;
  s.label = kListLabel;
  const QString g = QStringLiteral("g.");
  // The last two names are aliases set in the SQL below, not table columns; the spelling must
  // match in both places.
  s.fields = {QGroup::f_group_nm.name,  QGroup::f_group_code.name, QGroup::f_mst_nm.name,
              QGroup::f_group_txt.name, QStringLiteral("f_users"), QStringLiteral("f_payment_nm")};
  // The markers are filled by two arg() calls: the first takes %1 to %9, the second the remaining
  // %10 to %14 in order. A new marker has to respect that split. MAX makes the payment subquery
  // return one value, or NULL when no q_common row matches, and the user count is 0 for a group
  // without customers.
  s.sql = QStringLiteral(
              "SELECT g.%1, g.%2, g.%3, g.%4,"
              " (SELECT COUNT(*) FROM %5 c%6 WHERE c.%7 = g.%7 AND c.%8 = g.%8 AND c.%9 = g.%9) AS f_users,"
              " (SELECT MAX(m.f_sub_notice) FROM q_common m%6 WHERE m.f_cat_cd = '25' AND m.f_sub_cd = g.%10)"
              " AS f_payment_nm"
              " FROM %11 g%6 WHERE g.%7 = ? AND g.%8 = ? AND (%12 OR g.%3 = ? OR g.%2 = ?)"
              " ORDER BY g.%9, g.%13, g.%14")
              .arg(QGroup::f_group_nm.name, QGroup::f_group_code.name, QGroup::f_mst_nm.name, QGroup::f_group_txt.name,
                   QCustomer::def().table, dialect.noLock(), QGroup::f_com_no.name, QGroup::f_coms_no.name,
                   QGroup::f_group_cd.name)
              .arg(QGroup::f_payment_cd.name, QGroup::def().table, dialect.like(g + QGroup::f_group_nm.name),
                   QGroup::f_group_level.name, QGroup::f_groups_cd.name);
  // The search text is bound three times: as a prefix of the group name, then as the exact master
  // name and the exact group code, in the order of the OR terms.
  s.values = {company.comNo, company.comsNo, Dialect::likeLiteral(text) + QLatin1Char('%'), text, text};
  return s;
}

// ---- office-hours guard
// -----------------------------------------------------------------------------------------------

bool FeeExcelInputRefused(const QDateTime &serverTime) {
  if (!serverTime.isValid()) return false;
  const int day = serverTime.date().dayOfWeek();
  if (day > 5) return false;
  const QTime t = serverTime.time();
  const int hhmm = t.hour() * 100 + t.minute();
  return hhmm >= 900 && hhmm <= 1800;
}

// The Korean locale is set explicitly so that the weekday name comes out in Korean whatever the
// system language; without an AM/PM mark "hh" counts 24 hours.
QString FeeExcelInputRefusalText(const QDateTime &serverTime) {
  return QStringLiteral(
             "원활한 접수 및 관제 업무의 진행을 위해\r\r매일 09시 00분 부터 18시 00분 까지는\r\r엑셀을 이용한 대량 "
             "데이터 "
             "입력이 금지되어 있습니다.\r\r[현재 시각 : "
             "%1]\r\r--------------------------------------------------\r\r** "
             "PS / 토, 일요일은 시간제한이 없습니다.")
      .arg(QLocale(QLocale::Korean).toString(serverTime, QStringLiteral("dddd, hh:mm:ss")));
}

}  // namespace drav
