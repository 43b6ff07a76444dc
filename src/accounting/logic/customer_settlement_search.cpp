/*
 * Builds the SQL text and bound values of a customer settlement search without running any of it.
 * The customer copy and the order copy are each filled by their own list of statements, and the
 * group list then reads the customer copy, joined with the groups. The settlement context's scope
 * decides which rows come in: the scope functions turn its reach into a condition for a given
 * alias, and the statement builders splice in the text and append the values. Placeholders are
 * positional, so values have to be added in the order the question marks appear. The period check
 * is a separate step that the statement builders do not repeat.
 */
#include "accounting/logic/customer_settlement_search.h"

#include "core/codes/code_tables.h"
#include "core/db/tables/customer_tables.h"
#include "core/db/tables/reference_tables.h"

namespace drav {

namespace {

// The order copy binds these two as the accepted f_status values, so an order in another status
// never reaches the temporary table.
const QString kCompleted = QStringLiteral("03");
const QString kAwaitingSettlement = QStringLiteral("07");
// Spliced between single quotes in the select list instead of being bound, so this text must not
// contain a quote.
const QString kCargoRack = QStringLiteral("짐받이");
// Months before this one live in the archive too.
const QString kArchiveMonth = QStringLiteral("201603");

// "c" gives "c." and an empty alias gives nothing, so the same condition text also works in a
// query that uses no alias.
QString prefix(const QString &alias) { return alias.isEmpty() ? QString() : alias + QLatin1Char('.'); }

// `a` and `b` joined by AND, either may be empty.
BoundCondition both(const BoundCondition &a, const BoundCondition &b) {
  // With one side empty the other comes back unchanged. Two empty sides give an empty condition,
  // which the statement builders replace with 1 = 1 where the WHERE needs text.
  if (a.sql.isEmpty()) return b;
  if (b.sql.isEmpty()) return a;
  // The parentheses keep an OR inside one side from escaping the AND: "x OR y" joined with "z" has
  // to read (x OR y) AND (z). The values follow the same left-to-right order as the text.
  return {QStringLiteral("(%1) AND (%2)").arg(a.sql, b.sql), a.values + b.values};
}

// Received or run by one of the keys.
BoundCondition receivedOrRunBy(const QStringList &keys, const QString &alias) {
  // An empty key list has to select nothing. An empty condition means "no restriction" elsewhere
  // in this code, so the refusal is spelled out as a false comparison.
  if (keys.isEmpty()) return {QStringLiteral("1 = 0"), {}};
  const QString p = prefix(alias);
  QStringList ors;
  QVariantList values;
  for (const QString &k : keys) {
    ors << QStringLiteral("(%1f_icom_no = ? AND %1f_icoms_no = ?)").arg(p)
        << QStringLiteral("(%1f_xcom_no = ? AND %1f_xcoms_no = ?)").arg(p);
    // A key is one string, four characters for the company columns and three for the sub-company
    // columns: "1234567" gives "1234" and "567". Each key adds two alternatives, receiving and
    // running, so the pair is bound twice, four values per key.
    values << k.left(4) << k.mid(4, 3) << k.left(4) << k.mid(4, 3);
  }
  // The outer parentheses let a caller put AND beside this text without regrouping the
  // alternatives.
  return {QLatin1Char('(') + ors.join(QStringLiteral(" OR ")) + QLatin1Char(')'), values};
}

}  // namespace

QString CheckSettlementPeriod(const QDate &start, const QDate &end, const QString &userId, const QString &exemptUser) {
  // The order is tested before the exemption, so the exempt user is refused a reversed period too.
  if (start > end) return kPeriodReversedText;
  // An empty exemptUser exempts nobody; without that test a blank user id would equal it. Only
  // userId is trimmed, so exemptUser has to arrive without surrounding spaces to match.
  const bool exempt = !exemptUser.isEmpty() && userId.trimmed() == exemptUser;
  // daysTo counts the steps between the dates, not the calendar days covered. In a year of 365
  // days, 1 January to 3 April is 92 and passes although it touches 93 days, while 4 April gives
  // 93 and is refused.
  if (!exempt && qAbs(start.daysTo(end)) > kSettlementMaxDays) return kPeriodTooLongText;
  return {};
}

bool SettlementReadsArchive(const QDate &start, const QDate &end) {
  const QString fmt = QStringLiteral("yyyyMM");
  // Year and month as six digits sort as text in calendar order, so a string comparison is enough.
  // 29 February 2016 gives "201602" and reads the archive, 1 March 2016 gives "201603" and does
  // not.
  return start.toString(fmt) < kArchiveMonth || end.toString(fmt) < kArchiveMonth;
}

QList<int> SettlementOrderTables(const QDate &start, const QDate &end) {
  // The archive is added to the other two tables, not put in their place, so a period lying wholly
  // before the archive month still reads all three.
  if (SettlementReadsArchive(start, end)) return {kArchivedOrders, kOlderOrders, kCurrentOrders};
  return {kOlderOrders, kCurrentOrders};
}

// The group codes are as wide as the customers' and orders' own (50): a code the registers accept
// always fits.
const QStringList &TmpCustomerColumns() {
  // Each entry is a name, one space and a type: the CREATE gets the whole entry, the INSERT the
  // text before the first space. TmpCustomerStatements writes its select list by hand in this same
  // order, so a column added, removed or moved here needs the same change there.
  static const QStringList columns{
      QStringLiteral("f_GRP_NO smallint"),        QStringLiteral("f_com_no char(4)"),
      QStringLiteral("f_coms_no char(3)"),        QStringLiteral("f_cust_no int"),
      QStringLiteral("f_cust_nm varchar(50)"),    QStringLiteral("f_cust_part varchar(30)"),
      QStringLiteral("f_cust_name varchar(20)"),  QStringLiteral("f_cust_tel varchar(30)"),
      QStringLiteral("f_cust_xtel char(10)"),     QStringLiteral("f_cust_hp varchar(30)"),
      QStringLiteral("f_group_cd int"),           QStringLiteral("f_group_level int"),
      QStringLiteral("f_groups_cd int"),          QStringLiteral("f_group_code varchar(50)"),
      QStringLiteral("f_payment_cd char(2)"),     QStringLiteral("f_DC_rate smallint"),
      QStringLiteral("f_cust_ID char(10)"),       QStringLiteral("f_status char(2)"),
      QStringLiteral("f_last_ord_Date char(10)"), QStringLiteral("f_cust_mail varchar(50)"),
      QStringLiteral("f_cust_etc varchar(255)")};
  return columns;
}

const QStringList &TmpOrderColumns() {
  // This list drives the CREATE, the INSERT's column names and, through OrderSelectList, the
  // select list, which keeps the three aligned. A new name is read from the order table's column
  // of the same name unless OrderSelectList has a rule for it, and its rules for the endings
  // _sido, _gugun and _dong would catch new names too.
  static const QStringList columns{QStringLiteral("f_no int"),
                                   QStringLiteral("f_today_no smallint"),
                                   QStringLiteral("f_iGRP_NO smallint"),
                                   QStringLiteral("f_xGRP_NO smallint"),
                                   QStringLiteral("f_icom_no char(4)"),
                                   QStringLiteral("f_icoms_no char(3)"),
                                   QStringLiteral("f_xcom_no char(4)"),
                                   QStringLiteral("f_xcoms_no char(3)"),
                                   QStringLiteral("f_cust_no int"),
                                   QStringLiteral("f_cust_nm varchar(50)"),
                                   QStringLiteral("f_cust_ID char(10)"),
                                   QStringLiteral("f_cust_part varchar(50)"),
                                   QStringLiteral("f_cust_name varchar(20)"),
                                   QStringLiteral("f_cust_tel varchar(30)"),
                                   QStringLiteral("f_cust_xtel char(10)"),
                                   QStringLiteral("f_cust_hp varchar(30)"),
                                   QStringLiteral("f_cust_group_cd int"),
                                   QStringLiteral("f_cust_group_level tinyint"),
                                   QStringLiteral("f_cust_groups_cd int"),
                                   QStringLiteral("f_cust_group_code varchar(50)"),
                                   QStringLiteral("f_status char(2)"),
                                   QStringLiteral("f_in_date varchar(20)"),
                                   QStringLiteral("f_in_time varchar(10)"),
                                   QStringLiteral("f_s_time varchar(16)"),
                                   QStringLiteral("f_p_time varchar(16)"),
                                   QStringLiteral("f_e_time varchar(16)"),
                                   QStringLiteral("f_s_pos varchar(30)"),
                                   QStringLiteral("f_s_pos_drv varchar(30)"),
                                   QStringLiteral("f_e_pos varchar(30)"),
                                   QStringLiteral("f_e_pos_drv varchar(30)"),
                                   QStringLiteral("f_drv_no int"),
                                   QStringLiteral("f_drv_id char(10)"),
                                   QStringLiteral("f_drv_nm varchar(20)"),
                                   QStringLiteral("f_coupone smallint"),
                                   QStringLiteral("f_s_no int"),
                                   QStringLiteral("f_s_nm varchar(50)"),
                                   QStringLiteral("f_s_cust_nm varchar(50)"),
                                   QStringLiteral("f_e_no int"),
                                   QStringLiteral("f_e_nm varchar(50)"),
                                   QStringLiteral("f_e_cust_nm varchar(50)"),
                                   QStringLiteral("f_ord_PDA char(10)"),
                                   QStringLiteral("f_amount money"),
                                   QStringLiteral("f_discount money"),
                                   QStringLiteral("f_ex_pay money"),
                                   QStringLiteral("f_ex_pay_before money"),
                                   QStringLiteral("f_tot_amt money"),
                                   QStringLiteral("f_drv_add_amt money"),
                                   QStringLiteral("f_cust_add_amt int"),
                                   QStringLiteral("f_cust_tot_amt int"),
                                   QStringLiteral("f_halin_amt money"),
                                   QStringLiteral("f_ext_amt money"),
                                   QStringLiteral("f_add_amt money"),
                                   QStringLiteral("f_car char(2)"),
                                   QStringLiteral("f_car_name varchar(20)"),
                                   QStringLiteral("f_payment char(2)"),
                                   QStringLiteral("f_int_YN char(2)"),
                                   QStringLiteral("f_etc varchar(255)"),
                                   QStringLiteral("f_j_type char(2)"),
                                   QStringLiteral("f_wait_cd char(2)"),
                                   QStringLiteral("f_accepter char(20)"),
                                   QStringLiteral("f_sales_no int"),
                                   QStringLiteral("f_reserve char(2)"),
                                   QStringLiteral("f_xxxxx_cd varchar(20)"),
                                   QStringLiteral("f_xxxxx varchar(50)"),
                                   QStringLiteral("f_aply_amt money"),
                                   QStringLiteral("f_s_tel varchar(30)"),
                                   QStringLiteral("f_e_tel varchar(30)"),
                                   QStringLiteral("f_s_part varchar(50)"),
                                   QStringLiteral("f_e_part varchar(50)"),
                                   QStringLiteral("f_s_addr varchar(30)"),
                                   QStringLiteral("f_e_addr varchar(30)"),
                                   QStringLiteral("f_icom_nm varchar(80)"),
                                   QStringLiteral("f_xcom_nm varchar(80)"),
                                   QStringLiteral("f_custom_callno varchar(30)"),
                                   QStringLiteral("f_track_no varchar(20)"),
                                   QStringLiteral("f_mallName varchar(30)"),
                                   QStringLiteral("f_mallOrdNo varchar(30)"),
                                   QStringLiteral("f_track_memo varchar(240)"),
                                   QStringLiteral("f_e_rev_nm varchar(50)"),
                                   QStringLiteral("f_spec varchar(100)"),
                                   QStringLiteral("f_distans numeric(5,1)"),
                                   QStringLiteral("f_reason varchar(50)"),
                                   QStringLiteral("f_s_sido varchar(20)"),
                                   QStringLiteral("f_e_sido varchar(20)"),
                                   QStringLiteral("f_s_gugun varchar(20)"),
                                   QStringLiteral("f_e_gugun varchar(20)"),
                                   QStringLiteral("f_s_dong varchar(20)"),
                                   QStringLiteral("f_e_dong varchar(20)"),
                                   QStringLiteral("f_memo_ext varchar(255)"),
                                   QStringLiteral("f_s_address varchar(100)"),
                                   QStringLiteral("f_e_address varchar(100)"),
                                   QStringLiteral("f_order_memo varchar(255)")};
  return columns;
}

BoundCondition SettlementCustomerScope(const SettlementContext &context, const QString &alias) {
  const QString p = prefix(alias);
  const BoundCondition reach = SettlementScopeCondition(context.scope, alias);
  // Listed keys already name their companies, so the test for a set company code is added only for
  // the wider reaches.
  if (context.scope.reach == ScopeReach::Keys) return reach;
  return both({p + QStringLiteral("f_com_no IS NOT NULL"), {}}, reach);
}

// Tests the receiving columns alone. OrderCopyScope can also admit an order through its running
// company, so an order that company 1234567 ran for another may be in the copy and still fail this
// condition.
BoundCondition SettledOrderScope(const SettlementContext &context, const QString &alias) {
  const QString p = prefix(alias);
  const ScopeExtent &s = context.scope;
  switch (s.reach) {
    case ScopeReach::Everything: return {p + QStringLiteral("f_icom_no IS NOT NULL"), {}};
    case ScopeReach::WorkGroup:
      // toInt turns text that is not a number into 0, so the condition then looks for group 0
      // instead of failing.
      return {QStringLiteral("%1f_icom_no IS NOT NULL AND %1f_iGRP_NO = ?").arg(p), {context.GrpNoText.toInt()}};
    case ScopeReach::Keys: break;
  }
  // Without keys the joined list would be empty and the SQL would read "()", so the false
  // condition is returned before the loop.
  if (s.keys.isEmpty()) return {QStringLiteral("1 = 0"), {}};
  QStringList ors;
  QVariantList values;
  for (const QString &k : s.keys) {
    ors << QStringLiteral("(%1f_icom_no = ? AND %1f_icoms_no = ?)").arg(p);
    values << k.left(4) << k.mid(4, 3);
  }
  return {QLatin1Char('(') + ors.join(QStringLiteral(" OR ")) + QLatin1Char(')'), values};
}

BoundCondition OrderCopyScope(const SettlementContext &context, OrderCopy copy, const QString &alias) {
  const QString p = prefix(alias);
  const ScopeExtent &s = context.scope;
  const BoundCondition anyReceiver{p + QStringLiteral("f_icom_no IS NOT NULL"), {}};
  // This stands before the switch because it overrides the reach: a group manager's AsWritten copy
  // holds orders beyond the chosen company or group, and the reads after it have to narrow it.
  // With Narrowed, or without that level, the reach decides.
  if (context.GroupManagerLevel && copy == OrderCopy::AsWritten) return anyReceiver;
  switch (s.reach) {
    case ScopeReach::Everything: return anyReceiver;
    case ScopeReach::WorkGroup: {
      const int grp = context.GrpNoText.toInt();
      // The number is bound twice, for the receiving and the running group. AND binds tighter than
      // OR, so without the inner parentheses the test for a receiving company would cover the
      // first alternative alone.
      return {QStringLiteral("%1f_icom_no IS NOT NULL AND (%1f_iGRP_NO = ? OR %1f_xGRP_NO = ?)").arg(p), {grp, grp}};
    }
    case ScopeReach::Keys: break;
  }
  return receivedOrRunBy(s.keys, alias);
}

QList<SettlementStatement> TmpCustomerStatements(const Dialect &d, const SettlementContext &context) {
  const QString table = d.temporaryTable(kTmpCustomer);
  const BoundCondition scope = SettlementCustomerScope(context, QStringLiteral("c"));
  QStringList names;
  for (const QString &c : TmpCustomerColumns()) names << c.section(QLatin1Char(' '), 0, 0);
  const QString label = QStringLiteral("고객temp 테이블 업데이트");
  // Source and target columns are matched by position, not by name, which is how f_etc lands in
  // f_cust_etc. The noLock text follows the alias directly, so it has to bring its own leading
  // space.
  const QString insert =
      QStringLiteral(
          "INSERT INTO %1 (%2) SELECT c.f_GRP_NO, c.f_com_no, c.f_coms_no, c.f_cust_no, c.f_cust_nm, c.f_cust_part, "
          "c.f_cust_name, c.f_cust_tel, c.f_cust_xtel, c.f_cust_hp, c.f_group_cd, c.f_group_level, c.f_groups_cd, "
          "c.f_group_code, c.f_payment_cd, c.f_DC_rate, c.f_cust_ID, c.f_status, c.f_last_ord_Date, c.f_cust_mail, "
          "c.f_etc FROM %3 c%4 WHERE %5")
          .arg(table, names.join(QStringLiteral(", ")), QCustomer::def().table, d.noLock(),
               scope.sql.isEmpty() ? QStringLiteral("1 = 1") : scope.sql);
  // The order matters: the drop clears a table left on this connection by an earlier search,
  // without which the CREATE would meet a name already in use.
  return {{label, d.dropTemporaryTableIfExists(kTmpCustomer), {}},
          {label, d.createTemporaryTable(kTmpCustomer, TmpCustomerColumns()), {}},
          {label, insert, scope.values}};
}

namespace {

// The select list of one order table `o` into the order copy, column for column.
QString OrderSelectList(const Dialect &d, bool detailAddress) {
  const QString carTable = QCarCodeInfo::def().table;
  // NULLIF turns '' into NULL and COALESCE turns NULL into '00', so an order with a missing or
  // empty car code is looked up under sub-code '00'.
  const QString subCode = QStringLiteral("COALESCE(NULLIF(o.f_car_code, ''), '00')");
  // MAX makes the subquery give one value, NULL when no row matches; several matching rows would
  // otherwise be an error. With detailAddress the name is f_car_name alone, without it
  // f_car_sub_name is appended.
  const QString carName =
      detailAddress ? QStringLiteral(
                          "(SELECT MAX(LTRIM(RTRIM(cc.f_car_name))) FROM %1 cc%2 WHERE cc.f_car_cd = o.f_car AND "
                          "cc.f_car_sub_cd = %3)")
                          .arg(carTable, d.noLock(), subCode)
                    : QStringLiteral(
                          "(SELECT MAX(LTRIM(RTRIM(CONCAT(cc.f_car_name, cc.f_car_sub_name)))) FROM %1 cc%2 WHERE "
                          "cc.f_car_cd = o.f_car AND cc.f_car_sub_cd = %3)")
                          .arg(carTable, d.noLock(), subCode);
  // The replacement needs the whole looked-up name to equal kCargoRack. Without detailAddress that
  // includes the appended sub-name, so a rack row with the sub-name "A" keeps its full name.
  const QString rackName = detailAddress ? QStringLiteral("오토") : QStringLiteral("오토(짐)");
  auto moved = [](const QString &column) {
    return QStringLiteral("dbo.fnDateAdd(o.f_cust_no, CONCAT(o.f_in_date, ' ', o.f_in_time), o.%1)").arg(column);
  };
  // MAX again holds the lookup to one value for each code, and a code without a row gives NULL.
  auto part = [&d](const QString &field, const QString &code) {
    return QStringLiteral("(SELECT MAX(g.%1) FROM q_add_gugun g%2 WHERE g.f_add_code = o.%3)")
        .arg(field, d.noLock(), code);
  };
  QStringList out;
  // Walks the same list that names the INSERT's columns. Each pass has to append exactly one
  // expression, the early continue included, or all later values would move to the wrong column.
  for (const QString &c : TmpOrderColumns()) {
    const QString n = c.section(QLatin1Char(' '), 0, 0);
    // The copy stores this function's result, while the period filter in TmpOrderStatements tests
    // the order table's own f_in_date.
    if (n == QLatin1String("f_in_date"))
      out << QStringLiteral("dbo.fn_f_in_Date(o.f_cust_no, o.f_in_date, o.f_in_time)");
    else if (n == QLatin1String("f_s_pos_drv"))
      out << QStringLiteral("dbo.fn_f_s_pos_drv(o.f_s_pos_drv, o.f_addcost_txt)");
    else if (n == QLatin1String("f_spec"))
      out << QStringLiteral("dbo.fn_f_spec(o.f_icom_no, o.f_spec)");
    else if (n == QLatin1String("f_car_name"))
      out << QStringLiteral("CASE WHEN %1 = '%2' THEN '%3' ELSE %1 END").arg(carName, kCargoRack, rackName);
    else if (n == QLatin1String("f_s_time") || n == QLatin1String("f_p_time") || n == QLatin1String("f_e_time"))
      out << (detailAddress ? moved(n) : QStringLiteral("o.") + n);
    else if (n.endsWith(QLatin1String("_sido")) || n.endsWith(QLatin1String("_gugun")) ||
             n.endsWith(QLatin1String("_dong"))) {
      if (!detailAddress) {
        // The column still needs an entry when the lookup is left out, so an empty string holds
        // its place.
        out << QStringLiteral("''");
        continue;
      }
      // For example, f_s_gugun looks up o.f_s_dong_cd and takes f_gugun, while f_e_dong looks up
      // o.f_e_dong_cd and takes f_upmyun.
      const QString code =
          n.startsWith(QLatin1String("f_s_")) ? QStringLiteral("f_s_dong_cd") : QStringLiteral("f_e_dong_cd");
      const QString field = n.endsWith(QLatin1String("_sido"))    ? QStringLiteral("f_sido")
                            : n.endsWith(QLatin1String("_gugun")) ? QStringLiteral("f_gugun")
                                                                  : QStringLiteral("f_upmyun");
      out << part(field, code);
    } else
      out << QStringLiteral("o.") + n;
  }
  return out.join(QStringLiteral(", "));
}

}  // namespace

QList<SettlementStatement> TmpOrderStatements(const Dialect &d, const SettlementContext &context, const QDate &start,
                                              const QDate &end, bool detailAddress, OrderCopy copy) {
  const QString table = d.temporaryTable(kTmpOrder);
  const QString label = QStringLiteral("오더temp 테이블 업데이트");
  QStringList names;
  for (const QString &c : TmpOrderColumns()) names << c.section(QLatin1Char(' '), 0, 0);
  const QString select = OrderSelectList(d, detailAddress);
  // Each path through OrderCopyScope returns some text, so the INSERT's "(%6)" needs no 1 = 1
  // fallback.
  const BoundCondition scope = OrderCopyScope(context, copy, QStringLiteral("o"));
  QList<SettlementStatement> out{{label, d.dropTemporaryTableIfExists(kTmpOrder), {}},
                                 {label, d.createTemporaryTable(kTmpOrder, TmpOrderColumns()), {}}};
  const QString fmt = QStringLiteral("yyyy-MM-dd");
  // A period from 20 February to 10 March 2016 gives three INSERTs after the drop and the create,
  // five statements in all; one that starts in March 2016 or later gives four.
  for (int kind : SettlementOrderTables(start, end)) {
    QVariantList values{start.toString(fmt), end.toString(fmt)};
    // The values follow the INSERT's placeholders: two dates, the scope's values, two statuses.
    // The select list has no placeholder of its own, so nothing comes before the dates.
    values << scope.values << kCompleted << kAwaitingSettlement;
    // BETWEEN takes in both end dates. An order whose f_cust_tot_amt is zero, negative or NULL is
    // not copied. The template has no spaces around %4, so the table name has to come padded.
    out << SettlementStatement{
        label,
        QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM%4o%5 WHERE o.f_in_date BETWEEN ? AND ? AND (%6) AND "
                       "o.f_status IN (?, ?) AND o.f_cust_tot_amt > 0")
            .arg(table, names.join(QStringLiteral(", ")), select, ProcessTableName(kind, false, d), d.noLock(),
                 scope.sql),
        values};
  }
  return out;
}

QString CloseDayCode(int item) {
  // Item 3 gives "03". Item 0 and numbers outside 1 to 6 give an empty text, which
  // GroupListStatement reads as no filter on the close day.
  if (item < 1 || item > 6) return {};
  return QStringLiteral("0%1").arg(item);
}

BoundCondition GroupTextFilterWithManager(const Dialect &d, const QString &text, const QString &group,
                                          const QString &customer) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return {};
  const QString contains = QLatin1Char('%') + Dialect::likeLiteral(t) + QLatin1Char('%');
  // The patterns stand in the order of the three tests: typing " 12 " binds %12%, %12% and 12%. A
  // group code 120 then matches and a code 312 does not, although a name containing 312 does.
  return {QStringLiteral("(%1 OR %2 OR %3)")
              .arg(d.like(customer + QStringLiteral(".f_cust_nm")), d.like(group + QStringLiteral(".f_group_nm")),
                   d.like(group + QStringLiteral(".f_group_code"))),
          {contains, contains, Dialect::likeLiteral(t) + QLatin1Char('%')}};
}

BoundCondition GroupTextFilterCustomer(const Dialect &d, const QString &text, const QString &customer) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return {};
  // One test and so one value, built from the trimmed text like the name pattern of the manager
  // filter.
  return {d.like(customer + QStringLiteral(".f_cust_nm")),
          {QLatin1Char('%') + Dialect::likeLiteral(t) + QLatin1Char('%')}};
}

// The names stand in the order of the select lists in GroupListStatement, so a column changed
// there has to change in each part of the UNION and here. The header's extern declaration gives
// this const external linkage.
const QStringList kGroupListFields{
    QStringLiteral("f_group_code"),     QStringLiteral("f_group_cd"),  QStringLiteral("f_groups_cd"),
    QStringLiteral("f_group_level"),    QStringLiteral("cust_no"),     QStringLiteral("f_cust_nm"),
    QStringLiteral("f_cust_part"),      QStringLiteral("f_cust_tel"),  QStringLiteral("f_DC_rate"),
    QStringLiteral("f_mst_nm"),         QStringLiteral("f_group_txt"), QStringLiteral("f_25"),
    QStringLiteral("f_discount_ratio"), QStringLiteral("f_close_cd")};

ListStatement GroupListStatement(const Dialect &d, const SettlementContext &context, const GroupListFilter &filter) {
  const QString customers = d.temporaryTable(kTmpCustomer);
  const QString groups = QGroup::def().table;
  const QString common = QCommon::def().table;
  const QString nl = d.noLock();
  QVariantList values;
  // Each part appends its text and its values together, which keeps the values in the order of the
  // joined SQL: the all-groups row, part A, part B, then the close day.
  QStringList parts;
  // Parts A and B share this subquery, so both have to call the customer copy bb. Its placeholder
  // sits in the select list, ahead of the WHERE, which is why each part binds paymentCategory
  // before its other values.
  const QString payment = QStringLiteral(
                              "(SELECT MAX(k.f_sub_notice) FROM %1 k%2 WHERE k.f_cat_cd = ? AND "
                              "k.f_sub_cd = bb.f_payment_cd) AS f_25")
                              .arg(common, nl);
  const QString paymentCategory = QStringLiteral("25");
  if (filter.allRow) {
    const QString all = QStringLiteral("전체");
    // A bare placeholder in a select list has no type of its own, so the CASTs give the text
    // columns a type and width for the UNION.
    parts << QStringLiteral(
        "SELECT CAST(? AS varchar(30)) AS f_group_code, 0 AS f_group_cd, 0 AS f_groups_cd, 0 AS f_group_level, "
        "0 AS cust_no, CAST(? AS varchar(50)) AS f_cust_nm, CAST(? AS varchar(50)) AS f_cust_part, "
        "CAST(? AS varchar(30)) AS f_cust_tel, 0 AS f_DC_rate, CAST(? AS varchar(50)) AS f_mst_nm, "
        "CAST(? AS varchar(100)) AS f_group_txt, CAST(? AS varchar(30)) AS f_25, 0 AS f_discount_ratio, "
        "CAST(? AS varchar(2)) AS f_close_cd");
    // Eight values for eight placeholders. CloseDayCode never returns "00", so this row drops out
    // when a close day is chosen. Its f_group_cd of 0 sorts it ahead of positive group numbers.
    values << QStringLiteral("00") << all << all << all << all << all << all << QStringLiteral("00");
  }
  // Part A: groups whose manager is one of the search's customers.
  {
    // The scope tests the group's own company columns. The inner join below then drops a group
    // whose f_mst_no has no customer in the copy under the same company and sub-company.
    const BoundCondition where =
        both(SettlementCustomerScope(context, QStringLiteral("aa")),
             GroupTextFilterWithManager(d, filter.text, QStringLiteral("aa"), QStringLiteral("bb")));
    parts << QStringLiteral(
                 "SELECT aa.f_group_code, aa.f_group_cd, aa.f_groups_cd, aa.f_group_level, aa.f_mst_no AS cust_no, "
                 "bb.f_cust_nm, bb.f_cust_part, bb.f_cust_tel, bb.f_DC_rate, aa.f_mst_nm, aa.f_group_txt, %1, "
                 "aa.f_discount_ratio, aa.f_close_cd FROM %2 aa%3 JOIN %4 bb ON bb.f_com_no = aa.f_com_no AND "
                 "bb.f_coms_no = aa.f_coms_no AND bb.f_cust_no = aa.f_mst_no WHERE %5")
                 .arg(payment, groups, nl, customers, where.sql.isEmpty() ? QStringLiteral("1 = 1") : where.sql);
    values << paymentCategory << where.values;
  }
  // Part B: the customers of groups without a manager, each its own row.
  {
    // A second scope for the EXISTS below: the group without a manager has to lie within the reach
    // itself, not just the customer.
    const BoundCondition inGroup = SettlementCustomerScope(context, QStringLiteral("g0"));
    const BoundCondition where = both(SettlementCustomerScope(context, QStringLiteral("bb")),
                                      GroupTextFilterCustomer(d, filter.text, QStringLiteral("bb")));
    // The LEFT JOIN keeps a customer who manages no group of that code, with NULL in the four gm
    // columns. EXISTS asks whether a group row with f_mst_no = 0 carries the customer's group
    // code; unlike a join, it does not repeat the customer when several such rows exist.
    parts << QStringLiteral(
                 "SELECT bb.f_group_code, bb.f_group_cd, bb.f_groups_cd, bb.f_group_level, bb.f_cust_no AS cust_no, "
                 "bb.f_cust_nm, bb.f_cust_part, bb.f_cust_tel, bb.f_DC_rate, gm.f_mst_nm, gm.f_group_txt, %1, "
                 "gm.f_discount_ratio, gm.f_close_cd FROM %2 bb LEFT JOIN %3 gm%4 ON gm.f_mst_no = bb.f_cust_no AND "
                 "gm.f_group_code = bb.f_group_code WHERE %5 AND EXISTS (SELECT 1 FROM %3 g0%4 WHERE %6 "
                 "g0.f_mst_no = 0 AND g0.f_group_code = bb.f_group_code)")
                 .arg(payment, customers, groups, nl, where.sql.isEmpty() ? QStringLiteral("1 = 1") : where.sql,
                      inGroup.sql.isEmpty() ? QString() : QStringLiteral("(%1) AND").arg(inGroup.sql));
    // The values of inGroup come last because its text stands inside the EXISTS, after the outer
    // conditions.
    values << paymentCategory << where.values << inGroup.values;
  }
  // UNION without ALL merges identical rows. Wrapping the parts as u lets one close-day filter and
  // one ORDER BY apply to the whole list.
  QString sql = QStringLiteral("SELECT * FROM (%1) u").arg(parts.join(QStringLiteral(" UNION ")));
  const QString closeDay = CloseDayCode(filter.closeDay);
  if (!closeDay.isEmpty()) {
    // A NULL f_close_cd does not pass this comparison, so a part B customer without a gm match is
    // listed only when no close day is chosen.
    sql += QStringLiteral(" WHERE u.f_close_cd = ?");
    values << closeDay;
  }
  sql += QStringLiteral(" ORDER BY u.f_group_cd, u.f_group_level, u.f_groups_cd");
  return {QStringLiteral("고객정산"), sql, values, kGroupListFields};
}

}  // namespace drav
