/*
 * Builds the SQL statements and grid columns for a searchable customer list; it runs no query
 * itself. A request is turned into WHERE terms with bound values, the company scope first and the
 * filters after it, and these are joined to a fixed field list and sort order. The column set then
 * reads the resulting rows by field name, turning codes into names and choosing cell colours. The
 * field list is what links the two halves: a column can show or test only what the statement
 * selected. A total count and a coupon receiver lookup are separate statements that ignore the
 * list's filters.
 */
#include "people/logic/customer_list.h"
#include "core/codes/code_tables.h"

#include "core/db/tables/customer_tables.h"
#include "people/logic/driver_search.h"

namespace drav {

namespace {

using C = QCustomer;

// The code categories of the list's names.
constexpr int kCatLedger = 8;
constexpr int kCatGrades = 15;

const QString kNormalCustomer = QStringLiteral("00");
const QString kDormant = QStringLiteral("01");

// The fields the list reads, in order. The password is never read: its column shows a mask.
const QStringList &ListFields() {
  // This order drives both the SELECT list and the statement's field names, so the two cannot
  // drift apart. A field that a display or colour function reads must be listed here even when no
  // visible column shows it.
  static const QStringList fields = {
      C::f_cust_no.name,   C::f_group_code.name, C::F_payment_cd.name, C::f_cust_nm.name,      C::f_cust_part.name,
      C::f_cust_name.name, C::f_cust_tel.name,   C::f_cust_xtel.name,  C::f_cust_hp.name,      C::f_cust_ID.name,
      C::f_s_point.name,   C::f_pic_pos.name,    C::f_address.name,    C::f_addr_ext.name,     C::f_spec.name,
      C::F_jangbu_cd.name, C::F_int_YN.name,     C::F_cust_grade.name, C::f_status.name,       C::f_last_ord_date.name,
      C::f_lat.name,       C::f_lon.name,        C::f_c_cust_no.name,  C::f_DRV_add_rate.name, C::F_home_page.name,
      C::f_com_no.name,    C::f_coms_no.name,    C::f_group_cd.name};
  return fields;
}

// The typed text passes through likeLiteral before the percent signs are added, so the wildcards
// added here stay wildcards.
QString ContainsPattern(const QString &s) { return QLatin1Char('%') + Dialect::likeLiteral(s) + QLatin1Char('%'); }
QString BeginsPattern(const QString &s) { return Dialect::likeLiteral(s) + QLatin1Char('%'); }

// "(c.a LIKE ? OR c.b LIKE ? ...)" with the same pattern for each column.
void AddAnyLike(SqlTerms &t, const Dialect &d, const QStringList &columns, const QString &pattern) {
  // The alternatives are wrapped in one pair of brackets because AND binds tighter than OR:
  // without them a match in a later column would bypass the scope and the other filters. The
  // pattern is bound once per column to keep values and placeholders equal in number.
  QStringList ors;
  QVariantList values;
  for (const QString &c : columns) {
    ors << d.like(QStringLiteral("c.") + c);
    values << pattern;
  }
  t.add(QLatin1Char('(') + ors.join(QStringLiteral(" OR ")) + QLatin1Char(')'), values);
}

// Returns count + 1 names, the plain column first: for f_cust_tel and 2 these are f_cust_tel,
// f_cust_tel_1 and f_cust_tel_2.
QStringList NumberedCopies(const QString &column, int count) {
  QStringList names{column};
  for (int i = 1; i <= count; ++i) names << column + QLatin1Char('_') + QString::number(i);
  return names;
}

// Blank texts add no term, but the customer class always adds a status condition, so even an empty
// request is narrowed. Each term's values are added together with its SQL, which keeps the
// placeholders in step.
SqlTerms FilterTerms(const CustomerListRequest &r, const Dialect &d) {
  SqlTerms t;
  const QString text = r.text.trimmed();
  if (!text.isEmpty()) {
    switch (r.kind) {
      case CustomerListKind::Name: AddAnyLike(t, d, NumberedCopies(C::f_cust_nm.name, 9), ContainsPattern(text)); break;
      case CustomerListKind::Part:
        AddAnyLike(t, d, NumberedCopies(C::f_cust_part.name, 4), ContainsPattern(text));
        break;
      case CustomerListKind::Tel: AddAnyLike(t, d, NumberedCopies(C::f_cust_tel.name, 2), BeginsPattern(text)); break;
      case CustomerListKind::Hp: AddAnyLike(t, d, NumberedCopies(C::f_cust_hp.name, 2), BeginsPattern(text)); break;
      case CustomerListKind::Number:
        // The number is compared as text so that it matches by its leading digits: 12 finds 12,
        // 120 and 1234.
        t.add(d.like(QStringLiteral("CAST(c.f_cust_no AS VARCHAR(12))")), {BeginsPattern(text)});
        break;
      case CustomerListKind::GroupCode: t.add(d.like(QStringLiteral("c.f_group_code")), {BeginsPattern(text)}); break;
      // The one search kind that needs an exact value; a partial date finds nothing by prefix
      // here.
      case CustomerListKind::InDate: t.add(QStringLiteral("c.f_in_date = ?"), {text}); break;
      case CustomerListKind::Id: t.add(d.like(QStringLiteral("c.f_cust_ID")), {BeginsPattern(text)}); break;
    }
  }
  const QString user = r.user.trimmed();
  if (!user.isEmpty()) t.add(d.like(QStringLiteral("c.f_cust_name")), {ContainsPattern(user)});
  const QString part = r.part.trimmed();
  if (!part.isEmpty()) AddAnyLike(t, d, NumberedCopies(C::f_cust_part.name, 4), ContainsPattern(part));
  const QString address = r.address.trimmed();
  if (!address.isEmpty()) t.add(d.like(QStringLiteral("c.f_address")), {ContainsPattern(address)});
  switch (r.customerClass) {
    // All means every payment and order kind, still limited to status 00; dormant customers appear
    // only through their own class.
    case CustomerClass::All: t.add(QStringLiteral("c.f_status = ?"), {kNormalCustomer}); break;
    case CustomerClass::Credit:
      t.add(QStringLiteral("c.F_payment_cd = ? AND c.f_status = ?"), {QStringLiteral("01"), kNormalCustomer});
      break;
    case CustomerClass::Cash:
      t.add(QStringLiteral("c.F_payment_cd = ? AND c.f_status = ?"), {QStringLiteral("00"), kNormalCustomer});
      break;
    case CustomerClass::Phone:
      t.add(QStringLiteral("c.F_int_YN = ? AND c.f_status = ?"), {QStringLiteral("00"), kNormalCustomer});
      break;
    case CustomerClass::Internet:
      t.add(QStringLiteral("c.F_int_YN = ? AND c.f_status = ?"), {QStringLiteral("01"), kNormalCustomer});
      break;
    case CustomerClass::Dormant: t.add(QStringLiteral("c.f_status = ?"), {kDormant}); break;
  }
  // Selects customers who have never ordered, not those who stopped ordering. The comparison is
  // strict because the cut-off is already the day after the last day that counts.
  if (r.idle)
    t.add(QStringLiteral("c.f_in_date < ? AND c.f_last_ord_date = ?"),
          {IdleCutOff(r.today, r.months).toString(QStringLiteral("yyyy-MM-dd")), customer_list::kNeverOrdered});
  return t;
}

// NULL or unreadable values become 0, which HasCoordinates then treats as no position.
double Number(const ListRowView &row, const QString &field) {
  bool ok = false;
  const double v = row.value(field).toDouble(&ok);
  return ok ? v : 0.0;
}

}  // namespace

// An address or a customer class alone does not start a search; the idle option does, even with
// all texts blank.
bool CustomerListSearchAllowed(const CustomerListRequest &r) {
  return !r.text.trimmed().isEmpty() || !r.part.trimmed().isEmpty() || !r.user.trimmed().isEmpty() || r.idle;
}

// Gives the day after the same day the given number of months back, to be used with a strict
// less-than. With one month, 15 March 2024 gives 16 February, so 15 February is still included. An
// invalid date gives an invalid result.
QDate IdleCutOff(const QDate &today, int months) {
  if (!today.isValid()) return {};
  // Counting back from the first of the month avoids the day clamping of addMonths and carries
  // over year ends.
  const QDate firstOfBack = QDate(today.year(), today.month(), 1).addMonths(-months);
  const QDate afterBack = firstOfBack.addMonths(1);
  // A month end maps to a month end: 29 February 2024 less one month gives 1 February, so all of
  // January is included.
  if (today.day() == today.daysInMonth()) return afterBack;
  if (today.day() < firstOfBack.daysInMonth()) return QDate(firstOfBack.year(), firstOfBack.month(), today.day() + 1);
  // The earlier month has no day after this one: 30 March 2024 less one month gives 1 March.
  return afterBack;
}

ListStatement CustomerListStatement(const CustomerListRequest &r, const Dialect &d) {
  // The scope values must come before the filter values, since they are bound by position in the
  // order of the SQL text.
  SqlTerms where = DriverScopeTerms(r.companies, QStringLiteral("c"));
  const SqlTerms filter = FilterTerms(r, d);
  where.sql += filter.sql;
  where.values += filter.values;
  QStringList select;
  for (const QString &f : ListFields()) select << QStringLiteral("c.") + f;
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV_S6.set_QRY4");
  s.fields = ListFields();
  s.values = where.values;
  // The condition 1 = 1 gives the appended terms something to follow, also when there are none.
  s.sql = QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM q_customer c") +
          d.noLock() + QStringLiteral(" WHERE 1 = 1") + where.sql +
          QStringLiteral(" ORDER BY c.f_group_cd, c.f_group_level, c.f_groups_cd, c.f_cust_part, c.f_cust_nm");
  return s;
}

// Uses the same company scope as the list but no status condition, so dormant customers are
// counted too.
ListStatement CustomerCountStatement(const CompanyScope &companies) {
  const SqlTerms where = DriverScopeTerms(companies, QStringLiteral("c"));
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV_S6.CustCount");
  s.fields = {QStringLiteral("n")};
  s.values = where.values;
  // No lock hint: the count is one aggregate read, and PostgreSQL takes none anyway.
  s.sql = QStringLiteral("SELECT COUNT(*) AS n FROM q_customer c WHERE 1 = 1") + where.sql;
  return s;
}

// Looks up by number when the trimmed text is a positive integer, otherwise by exact user name,
// which may return several rows.
ListStatement CouponReceiverStatement(const QString &comNo, const QString &comsNo, const QString &text) {
  const QString t = text.trimmed();
  bool isNumber = !t.isEmpty();
  // Checked digit by digit because toInt would also accept a sign, as in +5.
  for (const QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) isNumber = false;
  bool ok = false;
  const int number = t.toInt(&ok);
  // Zero and numbers too large for an int, such as 99999999999, are searched as names; 0123 is
  // searched as 123.
  isNumber = isNumber && ok && number > 0;
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV_S6.CouponReceiver");
  s.fields = {C::f_cust_no.name, C::f_cust_name.name, C::f_cust_nm.name, C::f_group_code.name};
  s.sql = QStringLiteral(
              "SELECT f_cust_no, f_cust_name, f_cust_nm, f_group_code FROM q_customer"
              " WHERE f_com_no = ? AND f_coms_no = ? AND ") +
          (isNumber ? QStringLiteral("f_cust_no = ?") : QStringLiteral("f_cust_name = ?")) +
          QStringLiteral(" ORDER BY f_cust_no");
  s.values = {comNo, comsNo, isNumber ? QVariant(number) : QVariant(t)};
  return s;
}

bool HasCoordinates(double lat, double lon) { return lat >= 1 && lon >= 1; }

QVector<ListColumn> CustomerListColumns(const CodeTable &codes) {
  // The code table is captured by value, here and in the colour functions, because the columns
  // keep these functions after the caller's reference may be gone.
  const auto name = [codes](int category, const QString &field) {
    return [codes, category, field](const ListRowView &row) {
      return CodeName(codes, category, row.text(field).trimmed());
    };
  };
  QVector<ListColumn> cols;
  // Returns the index of the new column rather than a reference, which the next append could
  // invalidate.
  const auto add = [&cols](const QString &field, const QString &caption, int width, bool hidden = false) {
    ListColumn c;
    c.field = field;
    c.caption = caption;
    c.width = width;
    c.hidden = hidden;
    cols << c;
    return static_cast<int>(cols.size()) - 1;
  };
  add(QStringLiteral("f_row"), QString(), 0, true);  // 0: the row indicator (the grid's own)
  add(C::f_cust_no.name, QStringLiteral("고객번호"), 62);
  add(C::f_group_code.name, QStringLiteral("그룹코드"), 70);
  // f_25, like f_08, f_24 and f_15 below, is not a selected field; the cell text comes from the
  // display function, which reads the real code field.
  cols[add(QStringLiteral("f_25"), QStringLiteral("결제"), 40)].display =
      name(kCatCustomerPayments, C::F_payment_cd.name);
  add(C::f_cust_nm.name, QStringLiteral("회사명"), 130);
  add(C::f_cust_part.name, QStringLiteral("부서"), 90);
  add(C::f_cust_name.name, QStringLiteral("사용자"), 70);
  add(C::f_cust_tel.name, QStringLiteral("전화"), 96);
  add(C::f_cust_xtel.name, QStringLiteral("내선"), 40);
  add(C::f_cust_hp.name, QStringLiteral("휴대전화"), 96);
  add(C::f_cust_ID.name, QStringLiteral("ID"), 60);
  cols[add(C::f_cust_PW.name, QStringLiteral("PW"), 60)].display = [](const ListRowView &) {
    return QStringLiteral("********");
  };
  add(C::f_s_point.name, QStringLiteral("기준동"), 70);
  add(C::f_pic_pos.name, QStringLiteral("픽업지"), 70);
  add(C::f_address.name, QStringLiteral("주소"), 180);
  add(C::f_addr_ext.name, QStringLiteral("약도설명"), 120);
  add(C::f_spec.name, QStringLiteral("업체특징"), 120);
  cols[add(QStringLiteral("f_08"), QStringLiteral("장부구분"), 60)].display = name(kCatLedger, C::F_jangbu_cd.name);
  cols[add(QStringLiteral("f_24"), QStringLiteral("주문형태"), 60)].display = name(kCatOrderMethods, C::F_int_YN.name);
  cols[add(QStringLiteral("f_15"), QStringLiteral("고객등급"), 60)].display = name(kCatGrades, C::F_cust_grade.name);
  add(C::f_status.name, QStringLiteral("고객상태"), 56);
  add(C::f_last_ord_date.name, QString(), 0, true);
  add(C::f_lat.name, QString(), 0, true);
  add(C::f_lon.name, QString(), 0, true);
  add(C::f_c_cust_no.name, QString(), 0, true);
  add(C::f_DRV_add_rate.name, QStringLiteral("기사 가중률"), 70);
  add(C::F_home_page.name, QStringLiteral("홈페이지"), 120);
  add(C::f_com_no.name, QString(), 0, true);
  add(C::f_coms_no.name, QString(), 0, true);

  // The colours depend on column positions: 1 is the customer number, 3 the payment, 4 the company
  // name and 6 the user. Inserting or moving a column before these means changing the numbers
  // below.
  for (int i = 0; i < cols.size(); ++i) {
    cols[i].colours = [i, codes](const ListRowView &row) {
      CellColours c;
      if (row.text(C::f_status.name).trimmed() != kNormalCustomer && !row.value(C::f_cust_no.name).isNull())
        c.background = Qt::yellow;
      // Payment returns early, so its red or black is kept even for a customer who never ordered;
      // the yellow background still applies.
      if (i == 3) {
        const bool credit =
            CodeName(codes, kCatCustomerPayments, row.text(C::F_payment_cd.name).trimmed()) == QStringLiteral("신용");
        c.text = credit ? QColor(Qt::red) : QColor(Qt::black);
        return c;
      }
      // Tested before the per-column colours, so it wins over them: a never-ordered customer
      // without coordinates shows this colour in the number cell, not blue.
      if (row.text(C::f_last_ord_date.name).trimmed() == customer_list::kNeverOrdered) {
        c.text = QColor(0xDD, 0x00, 0x6F);
      } else if (i == 4) {
        c.text = Qt::blue;
      } else if (i == 6) {
        c.text = QColor(0x00, 0x00, 0x80);
      } else if (i == 1 && !HasCoordinates(Number(row, customer_list::kLat), Number(row, customer_list::kLon))) {
        c.text = Qt::blue;
      }
      return c;
    };
  }
  return cols;
}

}  // namespace drav
