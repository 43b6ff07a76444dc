/*
 * Copies columns of a group manager's q_customer row, either into a RecordEditor or straight into
 * the rows of the other members. Both ways draw on the same caption lists and common columns and
 * look each name up in the customer table definition, so a name the definition lacks drops out of
 * the statement. The copy into a record changes only the editor and does no write of its own. The
 * copy to the members needs the ManagedGroup that FindManagedGroup fills, and issues its two
 * updates inside one write action.
 */
#include "people/logic/group_manager_copy.h"

#include "core/db/query.h"
#include "core/db/tables/customer_tables.h"
#include "core/db/write_action.h"
#include "people/logic/customer_record.h"

#include <cmath>

namespace drav {

namespace {

using C = QCustomer;
using G = QGroup;

// The count is the highest suffix, not the length of the list: a count of 2 gives the plain
// column, then _1 and _2, three names in all.
QStringList Numbered(const QString &column, int count) {
  QStringList names{column};
  for (int i = 1; i <= count; ++i) names << column + QLatin1Char('_') + QString::number(i);
  return names;
}

// Returns null when the table definition has no such column. Case is ignored, so F_lat and f_lat
// find the same definition.
const ColumnDef *CustomerColumn(const QString &name) {
  const TableDef &t = CustomerRecordTable();
  for (const ColumnDef &c : t.columns)
    if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

// An unknown column gives an invalid QVariant, which reads as 0 through toInt and as empty text
// through toString, so the key comparisons need no null check.
QVariant RecordValue(const RecordEditor &r, const QString &column) {
  const ColumnDef *c = CustomerColumn(column);
  return c ? r.value(kCustomerPart, *c) : QVariant();
}

// The copies walk this list and ask the set for each entry, because a QSet has no fixed order; the
// columns thus keep the same order in each statement. A caption left out here would not be copied
// even when selected.
const CopyCaptions kAllCaptions = {
    CopyCaption::CustNm, CopyCaption::CustName, CopyCaption::Tel,      CopyCaption::Hp,      CopyCaption::Part,
    CopyCaption::Fax,    CopyCaption::SPoint,   CopyCaption::PicPos,   CopyCaption::Address, CopyCaption::AddrExt,
    CopyCaption::Spec,   CopyCaption::Etc,      CopyCaption::OrderEtc, CopyCaption::HomePage};

// Rounds to four decimals: 37.566535 becomes 375665.35, then 375665, then 37.5665. Text that is
// empty, not a number or not finite gives 0, so a manager without a usable position writes 0 and
// not null.
double Coordinate(const QVariant &v) {
  bool ok = false;
  const double x = v.toString().trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(x)) return 0;
  return std::round(x * 10000.0) / 10000.0;
}

// "a = ?, b = ?" and the values of the columns in the manager's record; texts trimmed when asked.
void Assign(const RecordEditor &manager, const QStringList &columns, bool trim, QStringList &sets,
            QVariantList &values) {
  // Each pass appends one placeholder and one value together, so both lists stay in step and the
  // caller can append its WHERE values after them.
  for (const QString &c : columns) {
    const ColumnDef *def = CustomerColumn(c);
    if (!def) continue;
    QVariant v = manager.value(kCustomerPart, *def);
    // A null skips the trim, because toString would replace it with a text value.
    if (trim && def->type == ColumnType::Text && !v.isNull()) v = v.toString().trimmed();
    sets << def->name + QStringLiteral(" = ?");
    values << v;
  }
}

}  // namespace

// The switch has no default, which lets the compiler warn when a new caption gets no case; a value
// outside the enum ends in the empty list.
QStringList CopyCaptionColumns(CopyCaption caption) {
  switch (caption) {
    case CopyCaption::CustNm: return Numbered(C::f_cust_nm.name, 9);
    case CopyCaption::CustName: return {C::f_cust_name.name, C::f_cust_name_1.name};
    case CopyCaption::Tel: return Numbered(C::f_cust_tel.name, 2);
    case CopyCaption::Hp: return Numbered(C::f_cust_hp.name, 2);
    case CopyCaption::Part: return Numbered(C::f_cust_part.name, 4);
    case CopyCaption::Fax: return {C::f_cust_fax.name};
    case CopyCaption::SPoint: return {C::f_s_point.name, C::f_s_point_cd.name};
    case CopyCaption::PicPos: return {C::f_pic_pos.name};
    case CopyCaption::Address: return {C::f_address.name};
    case CopyCaption::AddrExt: return {C::f_addr_ext.name};
    case CopyCaption::Spec: return {C::f_spec.name};
    case CopyCaption::Etc: return {C::f_etc.name};
    case CopyCaption::OrderEtc: return {C::f_order_etc.name};
    case CopyCaption::HomePage: return {C::F_home_page.name};
  }
  return {};
}

// F_home_page is among these columns, so the home page is copied whether or not its caption is
// selected.
const QStringList &SingleCopyColumns() {
  static const QStringList columns = {
      C::f_cust_type.name,      C::F_payment_cd.name,     C::F_jangbu_cd.name,   C::F_pay_day1.name,
      C::F_pay_day2.name,       C::F_dc_rate.name,        C::F_IIway_rate.name,  C::F_car_rate.name,
      C::F_dc_min_amt.name,     C::F_dc_amt.name,         C::F_cust_grade.name,  C::F_upjong.name,
      C::F_home_page.name,      C::F_bank_acnt.name,      C::F_bank_nm.name,     C::F_bank_name.name,
      C::F_SMS_YN.name,         C::f_SMS_B_YN.name,       C::F_coupon_min.name,  C::F_coupon_cnt_limit.name,
      C::F_coupon_unit.name,    C::F_coupon_gubun.name,   C::F_coupon_pay.name,  C::f_const_DC.name,
      C::f_const_DC_limit.name, C::f_const_add_rate.name, C::f_DRV_add_rate.name};
  return columns;
}

const QStringList &BulkCopyColumns() {
  static const QStringList columns = [] {
    QStringList c = SingleCopyColumns();
    // Removing the one name from the single list means that a column added there reaches the bulk
    // copy as well.
    c.removeAll(C::f_SMS_B_YN.name);
    return c;
  }();
  return columns;
}

bool CopyFromGroupManager(DbConnection &db, RecordEditor &record, int managerNo, const CopyCaptions &captions) {
  // A record that has no number yet reads as 0 here, which cannot equal a positive managerNo, so
  // the copy goes ahead for it.
  if (managerNo <= 0 || managerNo == RecordValue(record, C::f_cust_no.name).toInt()) return false;
  QStringList columns;
  // HomePage is passed over because the common columns already bring F_home_page, which would
  // otherwise be selected twice.
  for (CopyCaption c : kAllCaptions)
    if (c != CopyCaption::HomePage && captions.contains(c)) columns += CopyCaptionColumns(c);
  columns += SingleCopyColumns();
  QStringList selected;
  for (const QString &c : columns) {
    const ColumnDef *def = CustomerColumn(c);
    if (def) selected << def->name;
  }
  DbQuery q(db, QStringLiteral("-------------"));
  const QString sql = QStringLiteral(
                          "SELECT %1 FROM q_customer%2 WHERE f_com_no = ? AND f_coms_no = ?"
                          " AND f_group_cd = ? AND f_group_level = ? AND f_groups_cd = ? AND f_cust_no = ?")
                          .arg(selected.join(QStringLiteral(", ")), q.dialect().noLock());
  // The key comes from the editor, so the group numbers it holds now decide where the manager is
  // looked for. A managerNo from another group finds no row and the record stays untouched.
  if (!q.exec(sql, {RecordValue(record, C::f_com_no.name).toString().trimmed(),
                    RecordValue(record, C::f_coms_no.name).toString().trimmed(),
                    RecordValue(record, C::f_group_cd.name).toInt(), RecordValue(record, C::f_group_level.name).toInt(),
                    RecordValue(record, C::f_groups_cd.name).toInt(), managerNo}) ||
      !q.next())
    return false;
  // Position i of the result belongs to selected[i]. The names were taken from the table
  // definition above, so this lookup cannot return null. The record is changed only from here on,
  // after the read has succeeded.
  for (int i = 0; i < selected.size(); ++i) record.setValue(kCustomerPart, *CustomerColumn(selected[i]), q.value(i));
  return true;
}

// The join needs both the group row and the manager's own customer row, so a group whose f_mst_no
// has no customer in the branch is not found. The output argument is assigned only on success.
bool FindManagedGroup(DbConnection &db, const QString &comNo, const QString &comsNo, int custNo, int groupCd, int level,
                      int groupsCd, ManagedGroup &found) {
  DbQuery q(db, QStringLiteral("-------------"));
  const Dialect &d = q.dialect();
  const QString sql = QStringLiteral(
                          "SELECT %1g.f_mst_no, c.f_s_point_cd FROM q_group g%2 JOIN q_customer c%2"
                          " ON c.f_com_no = g.f_com_no AND c.f_coms_no = g.f_coms_no AND c.f_cust_no = g.f_mst_no"
                          " WHERE g.f_com_no = ? AND g.f_coms_no = ? AND g.f_group_cd = ? AND g.f_group_level = ?"
                          " AND g.f_groups_cd = ? AND g.f_mst_no = ? AND COALESCE(g.f_mst_nm, '') <> ''%3")
                          .arg(d.top(1), d.noLock(), d.limit(1));
  if (!q.exec(sql, {comNo, comsNo, groupCd, level, groupsCd, custNo}) || !q.next()) return false;
  found = ManagedGroup{
      comNo, comsNo, groupCd, level, groupsCd, q.toInt(G::f_mst_no.name), q.str(C::f_s_point_cd.name).trimmed()};
  return true;
}

bool CopyManagerToMembers(DbConnection &db, const ManagedGroup &g, const RecordEditor &manager,
                          const CopyCaptions &captions, bool selected) {
  // The members: the other customers of the branch with the manager's three numbers, when a group
  // with those numbers exists.
  const QString members = QStringLiteral(
      " WHERE f_com_no = ? AND f_coms_no = ? AND f_group_cd = ? AND f_group_level = ? AND f_groups_cd = ?"
      " AND f_cust_no <> ? AND EXISTS (SELECT 1 FROM q_group g WHERE g.f_com_no = q_customer.f_com_no"
      " AND g.f_coms_no = q_customer.f_coms_no AND g.f_group_cd = q_customer.f_group_cd"
      " AND g.f_group_level = q_customer.f_group_level AND g.f_groups_cd = q_customer.f_groups_cd)");
  // Same order as the six placeholders in the text above; the EXISTS part compares columns with
  // each other and takes no values.
  const QVariantList memberValues{g.comNo, g.comsNo, g.groupCd, g.level, g.groupsCd, g.managerNo};

  QStringList commonSets;
  QVariantList commonValues;
  Assign(manager, BulkCopyColumns(), false, commonSets, commonValues);

  // The manager's position and the selected data go to the members of its base dong only, unless
  // the base dong itself is copied: a member elsewhere keeps its own place.
  const bool everyDong = selected && captions.contains(CopyCaption::SPoint);
  // The coordinates are set in either case, so the second update has a valid SET list even when no
  // caption is selected.
  QStringList placeSets{QStringLiteral("F_lat = ?"), QStringLiteral("F_lon = ?")};
  QVariantList placeValues{Coordinate(RecordValue(manager, C::f_lat.name)),
                           Coordinate(RecordValue(manager, C::f_lon.name))};
  // With the HomePage caption F_home_page is set by both updates; the second one runs later, so
  // its trimmed text is what remains in the rows it reaches.
  if (selected)
    for (CopyCaption c : kAllCaptions)
      if (captions.contains(c)) Assign(manager, CopyCaptionColumns(c), true, placeSets, placeValues);
  QString placeWhere = members;
  QVariantList placeWhereValues = memberValues;
  if (!everyDong) {
    // FindManagedGroup trimmed the manager's value, so the column is trimmed too; otherwise
    // padding would keep a member of the same dong out.
    placeWhere += QStringLiteral(" AND RTRIM(LTRIM(COALESCE(f_s_point_cd, ''))) = ?");
    placeWhereValues << g.managerDong;
  }
  const WriteResult r = RunWriteAction(
      db, QStringLiteral("-------------"),
      [&](WriteTransaction &t) {
        // The SET values come before the WHERE values, as their placeholders do. The common
        // columns include neither the group numbers nor f_s_point_cd, so the first update does not
        // change which rows the second one selects. If the first fails, the second is not run and
        // the action gets false.
        return t.exec(QStringLiteral("UPDATE q_customer SET ") + commonSets.join(QStringLiteral(", ")) + members,
                      commonValues + memberValues) &&
               t.exec(QStringLiteral("UPDATE q_customer SET ") + placeSets.join(QStringLiteral(", ")) + placeWhere,
                      placeValues + placeWhereValues);
      },
      {});
  return r.applied();
}

}  // namespace drav
