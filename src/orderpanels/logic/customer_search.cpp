/*
 * Finds customers by a caller's number, by two typed boxes or by customer number, and decides
 * whether a typed search may start and where the focus goes afterwards. SearchCustomers has
 * CustomerSearchSql build the statement, which classifies the first box as ID, phone or name and
 * adds the second box as a further condition. Both query functions pass their executed query to
 * readCustomerRows, which sets ok only once the rows are read, so a failed query differs from an
 * empty list.
 */
#include "orderpanels/logic/customer_search.h"

#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/db/tables/customer_tables.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"

namespace drav {

namespace {

// f_payment_cd must stay in this list, since readCustomerRows looks up the payment name from it.
const QString kListColumns = QStringLiteral(
    "f_com_no, f_coms_no, f_cust_no, f_group_code, f_cust_nm, f_cust_part, f_cust_name, f_s_point, f_cust_tel, "
    "f_cust_xtel, f_cust_hp, f_status, f_last_ord_date, f_payment_cd, f_lat, f_lon, f_addr_ext");

// The user or department condition of the second box.
void addSecondBox(const QString &t2, QString &where, QVariantList &values) {
  if (t2.isEmpty()) return;
  where += QStringLiteral(" AND (f_cust_name LIKE ? OR f_cust_name_1 LIKE ? OR (f_cust_part LIKE ?))");
  // User names match from their beginning, the department anywhere: "ab" binds "ab%", "ab%" and
  // "%ab%".
  values << t2 + QLatin1Char('%') << t2 + QLatin1Char('%') << QLatin1Char('%') + t2 + QLatin1Char('%');
}

}  // namespace

// The leading hyphen is tested before the digits, so "-123" is an ID and not a phone. A text
// counts as a phone only when StripSearchChars leaves as many characters as there are digits; one
// remaining letter makes it a name.
CustomerSearchKind ClassifySearchText(const QString &text1) {
  const QString t1 = text1.trimmed();
  if (t1.isEmpty()) return CustomerSearchKind::All;
  if (t1.startsWith(QLatin1Char('-'))) return CustomerSearchKind::Id;
  const QString digits = OnlyDigits(t1);
  if (!digits.isEmpty() && StripSearchChars(t1).size() == digits.size()) return CustomerSearchKind::Phone;
  return CustomerSearchKind::Name;
}

SqlStatement CustomerSearchSql(const CustomerSearchRequest &r, const Dialect &dialect) {
  const QString t1 = r.text1.trimmed();
  const QString t2 = r.text2.trimmed();
  const QString noLock = dialect.noLock();
  SqlStatement s;
  QString where;
  if (r.callerSearch) {
    // The caller's number exactly as delivered: the customer's phones or one of the extra phones
    // of the same company and branch. No group condition. Each kind of number is looked up on its
    // own index and the customers are then read by their numbers (each once): as one condition
    // joined by OR, the extra phones' subquery kept the database off the phone indexes and every
    // customer of the company was read while the operator waited.
    where =
        QStringLiteral(" WHERE f_com_no = ? AND f_coms_no = ? AND f_cust_no IN (SELECT c.f_cust_no FROM q_customer c") +
        noLock + QStringLiteral(" WHERE c.f_com_no = ? AND c.f_coms_no = ? AND c.f_cust_tel = ?") +
        QStringLiteral(" UNION ALL SELECT c.f_cust_no FROM q_customer c") + noLock +
        QStringLiteral(" WHERE c.f_com_no = ? AND c.f_coms_no = ? AND c.f_cust_hp = ?") +
        QStringLiteral(" UNION ALL SELECT t.f_cust_no FROM q_tel_h t") + noLock +
        QStringLiteral(" WHERE t.f_com_no = ? AND t.f_coms_no = ? AND t.f_tel = ?)");
    s.values << r.comNo << r.comsNo;
    // Each of the three UNION branches takes company, branch and number again, so with the outer
    // pair eleven values are bound.
    for (int i = 0; i < 3; ++i) s.values << r.comNo << r.comsNo << r.callerNo;
  } else {
    where = QStringLiteral(" WHERE f_grp_no = ? AND f_com_no = ? AND f_coms_no = ?");
    s.values << r.grpNo << r.comNo << r.comsNo;
    switch (ClassifySearchText(t1)) {
      case CustomerSearchKind::All: break;
      case CustomerSearchKind::Id:
        where += QStringLiteral(" AND f_cust_id LIKE ?");
        // The hyphen only marks the kind and is cut off: "-ab" searches "ab%", and a lone "-"
        // becomes "%", which matches any ID that is not null.
        s.values << t1.mid(1) + QLatin1Char('%');
        break;
      case CustomerSearchKind::Phone: {
        const QString digits = OnlyDigits(t1);
        // Saved phones are formatted, so the typed digits are formatted too before they are
        // compared as a part of the stored text.
        const QString contains = QLatin1Char('%') + FormatPhoneNo(digits) + QLatin1Char('%');
        // A number too long for a customer number matches none.
        bool fits = false;
        // Nine digits always fit a 32-bit number, ten may not. A longer text such as "0212345678"
        // binds -1 instead, which keeps the number of values right while the phone comparisons
        // still apply.
        const qint64 number = digits.size() <= 9 ? digits.toLongLong(&fits) : -1;
        where += QStringLiteral(
            " AND ((f_cust_tel LIKE ?) OR (f_cust_hp LIKE ?) OR f_cust_no = ? OR f_cust_no IN"
            " (SELECT t.f_cust_no FROM q_tel_h t WHERE (t.f_tel LIKE ?)))");
        s.values << contains << contains << (fits ? number : qint64(-1)) << contains;
        break;
      }
      case CustomerSearchKind::Name:
        where += QStringLiteral(" AND (f_cust_nm LIKE ?)");
        s.values << QLatin1Char('%') + t1 + QLatin1Char('%');
        break;
    }
  }
  // Has to follow the first box's conditions because its values are appended behind theirs. It
  // also narrows a caller search when the second box is filled.
  addSecondBox(t2, where, s.values);
  s.sql = QStringLiteral("SELECT ") + kListColumns + QStringLiteral(" FROM q_customer") + noLock + where +
          QStringLiteral(" ORDER BY f_cust_nm, f_cust_part, f_cust_name");
  return s;
}

namespace {

// The customer rows of an executed query, with the payment kind's name (f_25) beside them.
CustomerSearchResult readCustomerRows(DbQuery &q) {
  CustomerSearchResult result;
  while (q.next()) {
    OrderRecord row = OrderRecord::fromSqlRecord(q.record());
    for (int i = 0; i < q.fieldCount(); ++i) row.setValue(q.record().fieldName(i), q.value(i));
    // The payment name is no column of the query; it is stored as f_25, the field in which a
    // loaded customer card has it too.
    row.setValue(QStringLiteral("f_25"), GetCodeName(25, q.str(QCustomer::F_payment_cd.name)));
    result.rows.append(row);
  }
  result.ok = true;
  return result;
}

}  // namespace

CustomerSearchResult SearchCustomers(DbConnection &db, const CustomerSearchRequest &request) {
  CustomerSearchResult result;
  DbQuery q(db, QStringLiteral("ADOQuery_SUB"));
  const SqlStatement s = CustomerSearchSql(request, q.dialect());
  if (!q.exec(s.sql, s.values)) return result;
  return readCustomerRows(q);
}

// The length is counted in CP949 bytes over both boxes together: one Hangul syllable takes two and
// may run, a single Latin letter is too short, and one letter in each box is enough.
SearchStart CheckSearchStart(const QString &text1, const QString &text2) {
  const QString joined = text1.trimmed() + text2.trimmed();
  const bool blank = (text1 + text2).trimmed().isEmpty();
  if (blank) return SearchStart::Empty;
  if (Cp949Length(joined) < 2) return SearchStart::TooShort;
  return SearchStart::Run;
}

// One to five rows put the focus on the list; six or more put it on the second box, where the
// search can be narrowed.
SearchFocus FocusAfterCallSearch(int rows) {
  if (rows <= 0) return SearchFocus::Search1;
  return rows <= 5 ? SearchFocus::List : SearchFocus::Search2;
}

// A failed query is sorted out first, so the new customer prompt appears only when a search
// succeeded, found nothing, had an empty second box and target is 0 or 1.
SearchFocus FocusAfterManualSearch(bool ok, int rows, bool text2Filled, int target) {
  if (!ok) return SearchFocus::Search1;
  if (rows > 0) return rows <= 5 ? SearchFocus::List : SearchFocus::Search2;
  if (text2Filled) return SearchFocus::Search2;
  return target == 0 || target == 1 ? SearchFocus::NewCustomerPrompt : SearchFocus::Search1;
}

// Looks up by company, branch and number without the group condition of the typed search, and
// reads all columns instead of the short list.
CustomerSearchResult ListOneCustomer(DbConnection &db, const QString &comNo, const QString &comsNo, int custNo) {
  CustomerSearchResult result;
  DbQuery q(db, QStringLiteral("ADOQuery_SUB"));
  if (!q.exec(QStringLiteral("SELECT aa.* FROM q_customer aa") + q.dialect().noLock() +
                  QStringLiteral(" WHERE aa.f_com_no = ? AND aa.f_coms_no = ? AND aa.f_cust_no = ?"
                                 " ORDER BY f_cust_nm, f_cust_part, f_cust_name"),
              {comNo, comsNo, custNo}))
    return result;
  return readCustomerRows(q);
}

}  // namespace drav
