/*
 * Builds the statements, grid columns and totals of three customer reports, and carries out the
 * one write that brings completed orders to a customer's current rate. The searches that count
 * orders first select the period's orders with CompletedOrders, and WithTemporaryRows joins that
 * selection to a query on q_customer which counts from it. Placeholders are positional, so the
 * value list must grow in the order the question marks stand in the final text: the order
 * selection first, then the customer terms, then the typed name. The rows that come back are read
 * by field name, both by the totals functions and by the display functions held in the columns, so
 * an alias in the SQL, its entry in the field list and its use in a column have to change
 * together.
 */
#include "people/logic/customer_reports.h"

#include "core/db/tables/customer_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/temp_rows.h"
#include "core/db/write_action.h"

#include <QColor>

namespace drav {

namespace {
using C = QCustomer;
using O = QProcessHx;

// Dates are bound as text in this form, whose text order is also date order, so BETWEEN covers the
// period with both end days included.
const QString kDay = QStringLiteral("yyyy-MM-dd");
// The name of the temporary rows. It goes into the outer queries as well as to WithTemporaryRows,
// and the two must agree.
const QString kRows = QStringLiteral("hx_rows");

// The completed orders of the scope's company in its period (`hint`: the table's read hint).
QString CompletedOrders(const QString &columns, const ReportScope &s, QVariantList &values, const QString &more = {},
                        const QString &hint = {}) {
  // These four values belong to the four question marks below. A caller whose extra terms in
  // `more` hold placeholders must append their values after this call, because `more` lands behind
  // the period.
  values << s.comNo << s.comsNo << s.from.toString(kDay) << s.to.toString(kDay);
  // The three-argument form of arg() fills the places in one pass, so a percent sign inside the
  // columns or the extra terms is not taken for another place. The hint follows the alias directly
  // and must bring its own leading space.
  return QStringLiteral(
             "SELECT %1 FROM q_process_hx o%3 WHERE o.f_icom_no = ? AND o.f_icoms_no = ? AND o.f_status = '03'"
             " AND o.f_in_date BETWEEN ? AND ?%2")
      .arg(columns, more, hint);
}

// " AND (c.f_cust_nm LIKE ? ... OR c.f_cust_name LIKE ?)" for a typed name; nothing otherwise.
QString NameTerm(const ReportScope &s, const Dialect &d, QVariantList &values) {
  // A name of blanks counts as no name: the term is empty and no value is added, which keeps
  // placeholders and values in step.
  const QString name = s.name.trimmed();
  if (name.isEmpty()) return {};
  QStringList columns{C::f_cust_nm.name};
  // Together with f_cust_nm and f_cust_name this makes eleven columns, f_cust_nm_1 to f_cust_nm_9
  // being the nine in between.
  for (int i = 1; i <= 9; ++i) columns << QStringLiteral("f_cust_nm_%1").arg(i);
  columns << C::f_cust_name.name;
  QStringList ors;
  // Only the typed part is escaped; the percent sign added afterwards stays a wildcard. Typing
  // "Kim " searches for "Kim%", a match at the start of the column.
  const QString pattern = Dialect::likeLiteral(name) + QLatin1Char('%');
  for (const QString &c : columns) {
    // Each column adds one LIKE and one value in the same turn, so a typed name binds the same
    // pattern eleven times.
    ors << d.like(QStringLiteral("c.") + c);
    values << pattern;
  }
  // The brackets keep the ORs together; without them a name match would get round the company and
  // branch terms before it. The leading AND means that a term must already stand in front.
  return QStringLiteral(" AND (") + ors.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// A customer needs at least one term above zero to be listed. NULL counts as zero through
// coalesce, so a record whose five fields were never filled is left out.
const QString kHasTerms = QStringLiteral(
    " AND (coalesce(c.F_dc_rate, 0) > 0 OR coalesce(c.F_dc_min_amt, 0) > 0 OR coalesce(c.F_dc_amt, 0) > 0"
    " OR coalesce(c.F_coupon_min, 0) > 0 OR coalesce(c.f_coupon_unit, 0) > 0)");

ListColumn Col(const QString &field, const QString &caption, int width,
               Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  ListColumn c;
  c.field = field;
  c.caption = caption;
  c.width = width;
  c.align = align;
  return c;
}
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The field name is captured by value because the function outlives this call. A value that does
// not convert to a number becomes 0 and is shown as such.
std::function<QString(const ListRowView &)> Money(const QString &field) {
  return [field](const ListRowView &r) { return ThousandsText(qRound64(r.value(field).toDouble())); };
}
// The function keeps its own copy of the code table, so the columns stay usable after the caller's
// table is gone. Trimming lets a code padded with blanks be looked up like the bare one.
std::function<QString(const ListRowView &)> CodeOf(const CodeTable &codes, int category, const QString &field) {
  return [codes, category, field](const ListRowView &r) { return CodeName(codes, category, r.text(field).trimmed()); };
}
// The colours are fixed for the column and ignore the row. Callers pass a default QColor(), which
// is not a valid colour, for the side they do not set.
std::function<CellColours(const ListRowView &)> Paint(QColor background, QColor text = QColor()) {
  return [background, text](const ListRowView &) { return CellColours{background, text}; };
}
}  // namespace

// ---- " 할인고객 "

ListStatement DiscountReportStatement(const DiscountReportRequest &r, const Dialect &d) {
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV_S6.XiButton30Click");
  QString payment;
  // Everything except "01" counts as cash, blank and NULL included. Without coalesce a NULL
  // payment would compare as unknown and the order would be missing from both the cash and the
  // credit view.
  if (r.payment == DiscountPayment::Cash) payment = QStringLiteral(" AND coalesce(o.f_payment, '') <> '01'");
  if (r.payment == DiscountPayment::Credit) payment = QStringLiteral(" AND o.f_payment = '01'");
  // In the group view orders are keyed by group code instead of customer number, so a manager's
  // row gathers the orders of the whole group and not just the manager's own.
  const QString key = r.groups ? O::f_cust_group_code.name : O::f_cust_no.name;
  QVariantList values;
  // The extra terms here are literals without placeholders, so the selection binds exactly the
  // four scope values. Orders without a group code are dropped in the group view, where a blank
  // key would otherwise tie them to customers whose own code is blank.
  const QString fill = CompletedOrders(
      QStringLiteral("o.%1 AS rkey, o.F_tot_amt AS amt").arg(key), r.scope, values,
      payment + (r.groups ? QStringLiteral(" AND coalesce(o.f_cust_group_code, '') <> ''") : QString()));
  // The outer side of the key chosen above. The two choices must stay paired, or the subqueries
  // would compare a customer number with a group code.
  const QString own = r.groups ? QStringLiteral("c.f_group_code") : QStringLiteral("c.f_cust_no");
  // The subqueries keep customers without orders in the list with a count and sum of 0, which an
  // inner join would drop. f_03 counts the orders that reach the customer's minimum: with a
  // minimum of 10,000 and orders of 8,000, 10,000 and 15,000, f_01 is 3, f_02 is 33,000 and f_03
  // is 2. A NULL minimum acts as 0.
  QString query =
      QStringLiteral(
          "SELECT c.f_cust_no, c.f_group_code, c.f_cust_nm, c.f_cust_part, c.f_cust_name, c.f_cust_tel,"
          " (SELECT count(*) FROM %1 r WHERE r.rkey = %2) AS f_01,"
          " (SELECT coalesce(sum(r.amt), 0) FROM %1 r WHERE r.rkey = %2) AS f_02,"
          " (SELECT count(*) FROM %1 r WHERE r.rkey = %2 AND r.amt >= coalesce(c.F_dc_min_amt, 0)) AS f_03,"
          " c.F_dc_rate AS f_dc_rate, c.F_dc_min_amt AS f_dc_min_amt, c.F_dc_amt AS f_dc_amt,"
          " c.F_coupon_min AS f_coupon_min, c.f_coupon_unit, c.f_coupon_cnt_limit, c.F_coupon_amt AS f_coupon_amt,"
          " c.F_jangbu_cd AS f_jangbu_cd"
          " FROM q_customer c%3 WHERE c.f_com_no = ? AND c.f_coms_no = ?")
          .arg(kRows, own, d.noLock());
  values << r.scope.comNo << r.scope.comsNo;
  // The evaluation order matters little here, as kHasTerms binds nothing; NameTerm adds its values
  // behind the company and branch, where its text also goes.
  query += kHasTerms + NameTerm(r.scope, d, values);
  // The group view lists just the customers that q_group names as manager, and a manager number of
  // 0 or NULL does not count as one. Its order follows the group structure, and the requested sort
  // is not used.
  if (r.groups) {
    query += QStringLiteral(
        " AND EXISTS (SELECT 1 FROM q_group g WHERE g.f_com_no = c.f_com_no AND g.f_coms_no = c.f_coms_no"
        " AND g.f_mst_no = c.f_cust_no AND coalesce(g.f_mst_no, 0) <> 0)"
        " ORDER BY c.f_group_cd, c.f_group_level, c.f_groups_cd");
  } else {
    // The plain view takes live customers that have no group, or whose group has no manager.
    // Members of a managed group are left out because the group view already counts their orders
    // under the manager.
    query += QStringLiteral(
        " AND c.f_live = '1' AND (coalesce(c.f_group_cd, 0) = 0 OR EXISTS (SELECT 1 FROM q_group g"
        " WHERE g.f_com_no = c.f_com_no AND g.f_coms_no = c.f_coms_no AND g.f_group_code = c.f_group_code"
        " AND coalesce(g.f_mst_no, 0) = 0))");
    // A chosen figure goes in front of the name order, which then settles ties. Name leaves this
    // empty, so the name order stands alone.
    QString first;
    switch (r.sort) {
      case DiscountSort::Name: break;
      case DiscountSort::Count: first = QStringLiteral("f_01 DESC, "); break;
      case DiscountSort::Amount: first = QStringLiteral("f_02 DESC, "); break;
      case DiscountSort::Rate: first = QStringLiteral("c.F_dc_rate DESC, "); break;
      case DiscountSort::MinAmount: first = QStringLiteral("c.F_dc_min_amt DESC, "); break;
      case DiscountSort::DcAmount: first = QStringLiteral("c.F_dc_amt DESC, "); break;
      case DiscountSort::CouponAmount: first = QStringLiteral("c.F_coupon_amt DESC, "); break;
    }
    query += QStringLiteral(" ORDER BY ") + first +
             QStringLiteral("c.f_cust_nm, c.f_group_code, c.f_cust_part, c.f_cust_name");
  }
  s.sql = WithTemporaryRows(d, kRows, fill, query);
  s.values = values;
  // The same seventeen names in the order of the SELECT list. A column added to one has to be
  // added at the same place in the other.
  s.fields = {C::f_cust_no.name,
              C::f_group_code.name,
              C::f_cust_nm.name,
              C::f_cust_part.name,
              C::f_cust_name.name,
              C::f_cust_tel.name,
              QStringLiteral("f_01"),
              QStringLiteral("f_02"),
              QStringLiteral("f_03"),
              QStringLiteral("f_dc_rate"),
              QStringLiteral("f_dc_min_amt"),
              QStringLiteral("f_dc_amt"),
              QStringLiteral("f_coupon_min"),
              C::f_coupon_unit.name,
              C::f_coupon_cnt_limit.name,
              QStringLiteral("f_coupon_amt"),
              QStringLiteral("f_jangbu_cd")};
  return s;
}

DiscountFigures DiscountFiguresOf(double used, int rate, qint64 qualifyingOrders, qint64 perOrderAmount) {
  DiscountFigures f;
  // With 200,000 used and a rate of 10 the amount is 20,000 and dcTotal 180,000; five qualifying
  // orders at 500 add 2,500, so discount is 22,500. A rate of 500 would take 500 once from the
  // whole sum, not from each order. ReapplyCurrentDiscount splits at the same 300, so the two must
  // change together.
  f.dcAmount = rate < 300 ? used * rate / 100.0 : rate;
  // The per-order discount is not taken off here; it enters only the combined figure below.
  f.dcTotal = used - f.dcAmount;
  // Both factors become double before the product, so large values lose precision at worst instead
  // of overflowing an integer.
  f.perOrder = double(qualifyingOrders) * double(perOrderAmount);
  f.discount = f.dcAmount + f.perOrder;
  return f;
}

DiscountFigures DiscountFiguresOf(const ListRows &rows, int row) {
  // f_03, the count of orders at or above the minimum, is passed and not f_01, so orders below the
  // minimum earn no per-order amount.
  return DiscountFiguresOf(
      rows.value(row, QStringLiteral("f_02")).toDouble(), rows.value(row, QStringLiteral("f_dc_rate")).toInt(),
      rows.value(row, QStringLiteral("f_03")).toLongLong(), rows.value(row, QStringLiteral("f_dc_amt")).toLongLong());
}

DiscountTotals DiscountRowTotals(const ListRows &rows, int row, qint64 shownRows) {
  DiscountTotals t;
  t.rows = shownRows;
  // With no valid row, such as -1 for no selection, the boxes show zeros while the given row count
  // stays.
  if (row < 0 || row >= rows.size()) return t;
  t.orders = rows.value(row, QStringLiteral("f_01")).toDouble();
  t.used = rows.value(row, QStringLiteral("f_02")).toDouble();
  t.figures = DiscountFiguresOf(rows, row);
  t.couponCount = rows.value(row, C::f_coupon_cnt_limit.name).toDouble();
  t.couponAmount = rows.value(row, QStringLiteral("f_coupon_amt")).toDouble();
  return t;
}

// Adds up the figures row by row, since each row has its own rate and the percentage or fixed-sum
// choice is made per row; applying a rate to the summed use would give another result. The amounts
// are added unrounded, whereas the grid rounds each cell.
DiscountTotals DiscountTotalsOf(const ListRows &rows) {
  DiscountTotals t;
  t.rows = rows.size();
  for (int i = 0; i < rows.size(); ++i) {
    // The 0 is a row count that is not used: t.rows has already been set from the whole list.
    const DiscountTotals one = DiscountRowTotals(rows, i, 0);
    t.orders += one.orders;
    t.used += one.used;
    t.figures.dcAmount += one.figures.dcAmount;
    t.figures.dcTotal += one.figures.dcTotal;
    t.figures.perOrder += one.figures.perOrder;
    t.figures.discount += one.figures.discount;
    t.couponCount += one.couponCount;
    t.couponAmount += one.couponAmount;
  }
  return t;
}

QVector<ListColumn> DiscountReportColumns(const CodeTable &codes) {
  const QColor yellow(255, 255, 181), cyan(223, 255, 255), grey(240, 240, 240);
  const QColor blue(Qt::blue), maroon(128, 0, 0);
  // Turns a member of DiscountFigures into a display function. Each cell works its figures out
  // again from the row, so nothing computed is stored, and the grid uses the same formula as the
  // totals.
  const auto figure = [](double DiscountFigures::*member) {
    return [member](const ListRowView &r) { return ThousandsText(qRound64(DiscountFiguresOf(r.rows, r.row).*member)); };
  };
  QVector<ListColumn> c;
  // The disp fields are not in the statement; their text comes from the display function alone.
  ListColumn no = Col(QStringLiteral("disp00"), QStringLiteral("No."), 40, kRight);
  no.display = [](const ListRowView &r) { return QString::number(r.row + 1); };
  c << no << Col(C::f_cust_no.name, QStringLiteral("고객번호"), 70, kRight)
    << Col(C::f_group_code.name, QStringLiteral("그룹"), 70);
  ListColumn name = Col(C::f_cust_nm.name, QStringLiteral("회사명"), 130);
  name.colours = Paint(QColor(), blue);
  c << name << Col(C::f_cust_part.name, QStringLiteral("부서명"), 80)
    << Col(C::f_cust_name.name, QStringLiteral("사용자"), 70) << Col(C::f_cust_tel.name, QStringLiteral("전화"), 100)
    << Col(QStringLiteral("f_01"), QStringLiteral("총사용건수"), 70, kRight);
  ListColumn used = Col(QStringLiteral("f_02"), QStringLiteral("총사용금액"), 90, kRight);
  used.display = Money(QStringLiteral("f_02"));
  used.colours = Paint(yellow);
  ListColumn rate = Col(QStringLiteral("f_dc_rate"), QStringLiteral("D/C(%/원)"), 70, kRight);
  rate.colours = Paint(yellow);
  ListColumn d1 = Col(QStringLiteral("disp01"), QStringLiteral("D/C 금액"), 80, kRight);
  d1.display = figure(&DiscountFigures::dcAmount);
  d1.colours = Paint(yellow);
  ListColumn d2 = Col(QStringLiteral("disp02"), QStringLiteral("D/C 총금액"), 90, kRight);
  d2.display = figure(&DiscountFigures::dcTotal);
  d2.colours = Paint(QColor(), blue);
  ListColumn minAmt = Col(QStringLiteral("f_dc_min_amt"), QStringLiteral("할인기준"), 70, kRight);
  minAmt.display = Money(QStringLiteral("f_dc_min_amt"));
  minAmt.colours = Paint(cyan);
  ListColumn dcAmt = Col(QStringLiteral("f_dc_amt"), QStringLiteral("할인적용"), 70, kRight);
  dcAmt.display = Money(QStringLiteral("f_dc_amt"));
  dcAmt.colours = Paint(cyan);
  ListColumn d3 = Col(QStringLiteral("disp03"), QStringLiteral("할인총액"), 80, kRight);
  d3.display = figure(&DiscountFigures::perOrder);
  d3.colours = Paint(cyan, blue);
  ListColumn d4 = Col(QStringLiteral("disp04"), QStringLiteral("총할인금액"), 90, kRight);
  d4.display = figure(&DiscountFigures::discount);
  d4.colours = Paint(QColor(), maroon);
  c << used << rate << d1 << d2 << minAmt << dcAmt << d3 << d4;
  // The four coupon columns differ only in field and caption. Captions go through fromUtf8 because
  // they hold Korean text, which fromLatin1 would garble; the field names are plain ASCII.
  for (const auto &[field, caption] :
       {std::pair{"f_coupon_min", "쿠폰기준"}, std::pair{"f_coupon_unit", "쿠폰적용"},
        std::pair{"f_coupon_cnt_limit", "쿠폰건수"}, std::pair{"f_coupon_amt", "쿠폰잔액"}}) {
    ListColumn k = Col(QString::fromLatin1(field), QString::fromUtf8(caption), 70, kRight);
    k.display = Money(QString::fromLatin1(field));
    k.colours = Paint(grey);
    c << k;
  }
  ListColumn ledger = Col(QStringLiteral("f_08"), QStringLiteral("거래장부"), 70);
  // The column is called f_08 but reads f_jangbu_cd from the row and shows its name from code
  // category 8.
  ledger.display = CodeOf(codes, 8, QStringLiteral("f_jangbu_cd"));
  c << ledger;
  return c;
}

// ---- " 신규고객 "

namespace {
// The branch's customers registered in the period with the filters and the name (alias c).
QString NewCustomerTerms(const NewCustomerRequest &r, const Dialect &d, QVariantList &values) {
  // The text starts without AND, as it follows directly on the WHERE of NewCustomerStatement. The
  // period applies to the registration date here and to the order date in the order selection, so
  // both use the same days.
  QString t = QStringLiteral(" c.f_com_no = ? AND c.f_coms_no = ? AND c.f_in_date BETWEEN ? AND ?");
  values << r.scope.comNo << r.scope.comsNo << r.scope.from.toString(kDay) << r.scope.to.toString(kDay);
  if (r.kind != OrderKindFilter::All) {
    t += QStringLiteral(" AND c.F_int_YN = ?");
    // The value is appended in the same branch as its term, so a filter set to All adds neither.
    values << (r.kind == OrderKindFilter::Phone ? QStringLiteral("00") : QStringLiteral("01"));
  }
  if (r.payment != PaymentFilter::All) {
    t += QStringLiteral(" AND c.F_payment_cd = ?");
    values << (r.payment == PaymentFilter::Cash ? QStringLiteral("00") : QStringLiteral("01"));
  }
  return t + NameTerm(r.scope, d, values);
}
}  // namespace

ListStatement NewCustomerStatement(const NewCustomerRequest &r, const Dialect &d) {
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV_S6.XiButton32Click");
  QVariantList values;
  // The amount summed here is F_cust_tot_amt, while the discount report sums F_tot_amt, so the two
  // reports can show different money for the same orders.
  const QString fill = CompletedOrders(QStringLiteral("o.f_cust_no AS rkey, o.F_cust_tot_amt AS amt"), r.scope, values);
  // Customers registered in the period but without completed orders stay in the list with 0 and 0,
  // as count and sum come from subqueries and not from a join.
  QString query = QStringLiteral(
                      "SELECT c.f_in_date, c.f_group_code, c.f_cust_no, c.f_cust_nm, c.f_cust_part, c.f_cust_name,"
                      " c.f_cust_tel, c.f_cust_xtel, c.f_cust_hp, c.F_payment_cd AS f_payment_cd,"
                      " (SELECT count(*) FROM %1 r WHERE r.rkey = c.f_cust_no) AS f_01, c.f_s_point, c.f_address,"
                      " c.f_addr_ext, c.F_int_YN AS f_int_yn, c.F_dc_rate AS f_dc_rate, c.f_coupon_pay,"
                      " c.F_dc_amt AS f_dc_amt,"
                      " (SELECT coalesce(sum(r.amt), 0) FROM %1 r WHERE r.rkey = c.f_cust_no) AS f_01_amt"
                      " FROM q_customer c%2 WHERE")
                      .arg(kRows, d.noLock());
  // Appended after arg() has run, so nothing in these terms can be taken for a numbered place.
  // With both filters and a name the statement binds 21 values: four for the orders, four for
  // scope and dates, two for the filters and eleven for the name.
  query += NewCustomerTerms(r, d, values);
  const QString then = QStringLiteral("c.f_cust_nm, c.f_group_code, c.f_cust_part, c.f_cust_name");
  QString order;
  // Every case sets an order, because ORDER BY is added regardless and would be left without a
  // column otherwise. All but User end in the common name order.
  switch (r.sort) {
    case NewCustomerSort::Name: order = then; break;
    case NewCustomerSort::User:
      order = QStringLiteral("c.f_cust_name, c.f_cust_nm, c.f_group_code, c.f_cust_part");
      break;
    case NewCustomerSort::BaseDong: order = QStringLiteral("c.f_s_point, ") + then; break;
    case NewCustomerSort::Count: order = QStringLiteral("f_01 DESC, ") + then; break;
    case NewCustomerSort::Rate: order = QStringLiteral("c.F_dc_rate DESC, ") + then; break;
    // "쿠폰" orders by the coupon kind's code (its name follows the code's order in the code table).
    case NewCustomerSort::Coupon: order = QStringLiteral("c.f_coupon_pay, ") + then; break;
    case NewCustomerSort::DcAmount: order = QStringLiteral("c.F_dc_amt DESC, ") + then; break;
  }
  query += QStringLiteral(" ORDER BY ") + order;
  s.sql = WithTemporaryRows(d, kRows, fill, query);
  s.values = values;
  // f_01_amt has no column in the grid but must stay in the list, as NewCustomerTotalsOf reads it
  // from the rows.
  s.fields = {C::f_in_date.name,          C::f_group_code.name,
              C::f_cust_no.name,          C::f_cust_nm.name,
              C::f_cust_part.name,        C::f_cust_name.name,
              C::f_cust_tel.name,         C::f_cust_xtel.name,
              C::f_cust_hp.name,          QStringLiteral("f_payment_cd"),
              QStringLiteral("f_01"),     C::f_s_point.name,
              C::f_address.name,          C::f_addr_ext.name,
              QStringLiteral("f_int_yn"), QStringLiteral("f_dc_rate"),
              C::f_coupon_pay.name,       QStringLiteral("f_dc_amt"),
              QStringLiteral("f_01_amt")};
  return s;
}

NewCustomerTotals NewCustomerTotalsOf(const ListRows &rows) {
  NewCustomerTotals t;
  for (int i = 0; i < rows.size(); ++i) {
    const QString payment = rows.text(i, QStringLiteral("f_payment_cd")).trimmed();
    const qint64 count = rows.value(i, QStringLiteral("f_01")).toLongLong();
    // Rounded per row to whole won before adding, so the sums stay integers.
    const qint64 amount = qRound64(rows.value(i, QStringLiteral("f_01_amt")).toDouble());
    t.count += count;
    t.amount += amount;
    // A row with any other payment code enters only the overall sums. With a "00" row of 3 orders,
    // a "01" row of 2 and a blank one of 1, count is 6, cashCount 3 and creditCount 2.
    if (payment == QLatin1String("00")) {
      t.cashCount += count;
      t.cashAmount += amount;
    } else if (payment == QLatin1String("01")) {
      t.creditCount += count;
      t.creditAmount += amount;
    }
  }
  return t;
}

QString CountText(qint64 count) { return ThousandsText(count) + QStringLiteral(" 건"); }
QString WonText(qint64 amount) { return ThousandsText(amount) + QStringLiteral(" 원"); }

QVector<ListColumn> NewCustomerColumns(const CodeTable &codes) {
  QVector<ListColumn> c;
  c << Col(C::f_in_date.name, QStringLiteral("등록일자"), 80)
    << Col(C::f_group_code.name, QStringLiteral("그룹코드"), 70)
    << Col(C::f_cust_no.name, QStringLiteral("고객번호"), 70, kRight)
    << Col(C::f_cust_nm.name, QStringLiteral("상호"), 130) << Col(C::f_cust_part.name, QStringLiteral("부서"), 80)
    << Col(C::f_cust_name.name, QStringLiteral("담당자"), 70)
    << Col(C::f_cust_tel.name, QStringLiteral("전화번호"), 100) << Col(C::f_cust_xtel.name, QStringLiteral("내선"), 50)
    << Col(C::f_cust_hp.name, QStringLiteral("휴대전화"), 100);
  // f_25, like f_24 and f_36 below, is a column name without a field in the statement. Its number
  // matches the code category, and the code itself is read from the field passed to CodeOf.
  ListColumn pay = Col(QStringLiteral("f_25"), QStringLiteral("결제구분"), 60);
  pay.display = CodeOf(codes, 25, QStringLiteral("f_payment_cd"));
  c << pay << Col(QStringLiteral("f_01"), QStringLiteral("총사용건수"), 70, kRight)
    << Col(C::f_s_point.name, QStringLiteral("기준동"), 80) << Col(C::f_address.name, QStringLiteral("주소"), 160)
    << Col(C::f_addr_ext.name, QStringLiteral("약도"), 120);
  ListColumn kind = Col(QStringLiteral("f_24"), QStringLiteral("주문방법"), 60);
  kind.display = CodeOf(codes, 24, QStringLiteral("f_int_yn"));
  c << kind << Col(QStringLiteral("f_dc_rate"), QStringLiteral("D/C"), 50, kRight);
  ListColumn coupon = Col(QStringLiteral("f_36"), QStringLiteral("쿠폰"), 60);
  coupon.display = CodeOf(codes, 36, C::f_coupon_pay.name);
  ListColumn dc = Col(QStringLiteral("f_dc_amt"), QStringLiteral("할인금액"), 70, kRight);
  dc.display = Money(QStringLiteral("f_dc_amt"));
  c << coupon << dc;
  return c;
}

// ---- " DC 누락오더 "

ListStatement MissedDiscountCustomersStatement(const ReportScope &scope, const Dialect &d) {
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV_S6.XiButton34Click");
  QVariantList values;
  const QString fill =
      CompletedOrders(QStringLiteral("o.f_no AS order_no, o.f_cust_no AS rkey, o.f_ext_amt AS ext_amt"), scope, values);
  const QString query =
      QStringLiteral(
          "SELECT c.f_cust_no, c.f_cust_nm, c.f_cust_name, c.f_cust_part, count(*) AS cnt01,"
          " c.F_dc_rate AS f_dc_rate, c.f_group_code"
          " FROM q_customer c%2 JOIN %1 r ON r.rkey = c.f_cust_no"
          " WHERE c.f_com_no = ? AND c.f_coms_no = ? AND coalesce(r.ext_amt, 0) <> coalesce(c.F_dc_rate, 0)"
          " GROUP BY c.f_cust_no, c.f_cust_nm, c.f_cust_name, c.f_cust_part, c.f_group_code, c.F_dc_rate"
          " ORDER BY c.f_group_code, c.f_cust_name")
          .arg(kRows, d.noLock());
  values << scope.comNo << scope.comsNo;
  s.sql = WithTemporaryRows(d, kRows, fill, query);
  s.values = values;
  s.fields = {C::f_cust_no.name,       C::f_cust_nm.name,           C::f_cust_name.name, C::f_cust_part.name,
              QStringLiteral("cnt01"), QStringLiteral("f_dc_rate"), C::f_group_code.name};
  return s;
}

QVector<ListColumn> MissedDiscountCustomerColumns() {
  return {Col(C::f_cust_no.name, QStringLiteral("고객번호"), 70, kRight),
          Col(C::f_cust_nm.name, QStringLiteral("회사명"), 130),
          Col(C::f_cust_name.name, QStringLiteral("이름"), 70),
          Col(C::f_cust_part.name, QStringLiteral("부서명"), 80),
          Col(QStringLiteral("cnt01"), QStringLiteral("건수"), 50, kRight),
          Col(QStringLiteral("f_dc_rate"), QStringLiteral("할인율"), 50, kRight),
          Col(C::f_group_code.name, QStringLiteral("그룹코드"), 70)};
}

// Lists the orders behind one customer's count. It reads q_process_hx directly, without temporary
// rows, as each order is needed just once. The comparison is the same as in the customer list, so
// the number of rows equals cnt01 as long as currentRate is that customer's rate and the data has
// not changed in between.
ListStatement MissedDiscountOrdersStatement(const ReportScope &scope, int custNo, int currentRate, const Dialect &d) {
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV_S6.DBAdvGrid13ClickCell");
  QVariantList values;
  // The extra terms end with the ORDER BY, which works because CompletedOrders puts them at the
  // very end of the statement.
  s.sql = CompletedOrders(QStringLiteral("o.f_in_date, o.f_e_time, o.f_cust_group_code, o.f_cust_no, o.f_cust_name,"
                                         " o.f_payment, o.f_ext_amt, o.f_tot_amt, o.f_cust_part, o.f_no"),
                          scope, values,
                          QStringLiteral(" AND o.f_cust_no = ? AND coalesce(o.f_ext_amt, 0) <> ?"
                                         " ORDER BY o.f_in_date, o.f_e_time, o.f_cust_nm"),
                          d.noLock());
  // Must come after the call above, which has already added the four scope values that stand first
  // in the text.
  values << custNo << currentRate;
  s.values = values;
  s.fields = {O::f_in_date.name, O::f_e_time.name,  O::f_cust_group_code.name, O::f_cust_no.name,   O::f_cust_name.name,
              O::f_payment.name, O::f_ext_amt.name, O::f_tot_amt.name,         O::f_cust_part.name, O::f_no.name};
  return s;
}

QVector<ListColumn> MissedDiscountOrderColumns(const CodeTable &codes) {
  QVector<ListColumn> c;
  c << Col(O::f_in_date.name, QStringLiteral("등록일자"), 80) << Col(O::f_e_time.name, QStringLiteral("완료시간"), 70)
    << Col(O::f_cust_group_code.name, QStringLiteral("그룹코드"), 70)
    << Col(O::f_cust_no.name, QStringLiteral("고객번호"), 70, kRight)
    << Col(O::f_cust_name.name, QStringLiteral("담당자명"), 70);
  ListColumn pay = Col(QStringLiteral("f_25"), QStringLiteral("결제"), 50);
  // An order's f_payment is looked up in category 5, unlike the customer's f_payment_cd, which the
  // new-customer list looks up in category 25.
  pay.display = CodeOf(codes, 5, O::f_payment.name);
  ListColumn rate = Col(O::f_ext_amt.name, QStringLiteral("할인율"), 50, kRight);
  rate.colours = Paint(QColor(), QColor(Qt::red));
  ListColumn amount = Col(O::f_tot_amt.name, QStringLiteral("금액"), 80, kRight);
  amount.display = Money(O::f_tot_amt.name);
  // Hidden and of width 0, so the order number travels with the row without being shown.
  ListColumn no = Col(O::f_no.name, QStringLiteral("오더번호"), 0);
  no.hidden = true;
  c << pay << rate << amount << Col(O::f_cust_part.name, QStringLiteral("부서명"), 80) << no;
  return c;
}

QString ReapplyDiscountQuestion(int selected) {
  return QStringLiteral("총 ") + QString::number(selected) + QStringLiteral("건의 자료를 ") + QStringLiteral("\r\r") +
         QStringLiteral("현재 할인율로 전환하시겠습니까?") + QStringLiteral("\r\r");
}

// Reads the customer's rate and updates the orders inside one write action, so the rate stored is
// the one in the database at that moment and not the one the list was read with. It covers every
// completed order of the customer in the scope, including those that already carry the rate.
// Afterwards those orders no longer differ from the customer's rate, and
// MissedDiscountCustomersStatement would not count them.
bool ReapplyCurrentDiscount(DbConnection &db, const ReportScope &scope, int custNo) {
  // A number below 1 cannot mean a customer here, so it is turned away before the database is
  // touched.
  if (custNo < 1) return false;
  // Setting the same rate twice does no harm: no read-back needed.
  return RunWriteAction(
             db, QStringLiteral("frm_DRAV_S6.N_DcReapply"),
             [&scope, custNo](WriteTransaction &t) {
               const QVariant rate = t.scalar(
                   QStringLiteral("SELECT coalesce(F_dc_rate, 0) FROM q_customer WHERE f_cust_no = ?"), {custNo});
               // An invalid result means there is no rate to apply, and the orders are left as
               // they are. A NULL rate is different: coalesce makes it 0, and the orders get rate
               // 0 and discount 0.
               if (!rate.isValid()) return false;
               const int r = rate.toInt();
               // Both forms hold exactly one placeholder, so the same bind list serves either. A
               // total of 12,345 at rate 7 gives 864.15, stored as 864; rate 500 stores 500 for
               // each order. Writing 100.0 keeps an integer division from cutting the fraction
               // before ROUND sees it.
               const QString discount =
                   r >= 300 ? QStringLiteral("?") : QStringLiteral("ROUND(f_tot_amt * ? / 100.0, 0)");
               return t.exec(
                   QStringLiteral("UPDATE q_process_hx SET f_ext_amt = ?, f_halin_amt = ") + discount +
                       QStringLiteral(" WHERE f_cust_no = ? AND f_icom_no = ? AND f_icoms_no = ?"
                                      " AND f_status = '03' AND f_in_date BETWEEN ? AND ?"),
                   {r, r, custNo, scope.comNo, scope.comsNo, scope.from.toString(kDay), scope.to.toString(kDay)});
             },
             {})
      .applied();
}

}  // namespace drav
