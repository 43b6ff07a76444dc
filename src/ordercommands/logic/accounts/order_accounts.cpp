/*
 * Collects the accounts of one order, meaning its facts, its driver and the movements in the
 * company and driver ledgers, and turns them into sums and display texts. OrderAccountsScope works
 * out how far the own company may see, and ReadOrderAccounts turns the scope in its request into a
 * condition on both ledger queries. SummariseOrderAccounts then groups the movements by company
 * key, and the text functions format the sums and facts. A failed read does not stop the ones
 * after it; the result keeps the first error. Nothing is held between calls.
 */
#include "ordercommands/logic/accounts/order_accounts.h"

#include "core/company/company_env.h"
#include "core/db/column_list.h"
#include "core/db/connection.h"
#include "core/db/list_query.h"
#include "core/db/result_rows.h"
#include "core/db/tables/account_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/tables/user_tables.h"
#include "core/lookups/driver_lookups.h"

namespace drav {

namespace {

// A result row read by the columns its statement selected (`columns`, in the order of its select
// list): a column's place in the list is its field in the row.
class SelectedRow {
 public:
  // Keeps references only, so the row and the column list must outlive it. Here each one lives
  // within a single row callback.
  SelectedRow(const ResultRow &row, const QVector<ColumnDef> &columns) : row_(row), columns_(columns) {}
  // The text without the blanks a fixed width pads it with.
  QString text(const ColumnDef &column) const { return QString::fromUtf8(row_.text(at(column))).trimmed(); }
  qint64 toInt64(const ColumnDef &column) const { return row_.toInt64(at(column)); }

 private:
  // Compares names only and takes the first match, so a joined select list must not carry the same
  // column name twice.
  int at(const ColumnDef &column) const {
    for (int i = 0; i < columns_.size(); ++i)
      if (columns_[i].name == column.name) return i;
    Q_ASSERT_X(false, "SelectedRow", "a column the statement did not select");
    return -1;
  }
  const ResultRow &row_;
  const QVector<ColumnDef> &columns_;
};

// What a movement of either ledger holds, in columns both ledgers name alike: its number, when, the
// amounts in and out, the balance before it and its text; the balance after it is the ledger's own
// column.
template <typename Move>
void readMove(const SelectedRow &row, const ColumnDef &balance, Move &m) {
  // The QComAccH definitions also serve for driver rows, because SelectedRow looks at a column's
  // name and not its table. Renaming one of these columns in just one ledger would break the
  // other's reading.
  m.no = row.toInt64(QComAccH::f_no);
  m.actDate = row.text(QComAccH::f_act_date);
  m.actTime = row.text(QComAccH::f_act_time);
  m.in = row.toInt64(QComAccH::f_in_amount);
  m.out = row.toInt64(QComAccH::f_out_amount);
  m.balance = row.toInt64(balance);
  m.before = row.toInt64(QComAccH::f_old_amt);
  m.etc = row.text(QComAccH::f_etc);
}

// The dash keeps the parts distinct: 1 and 23 give 1-23, while 12 and 3 give 12-3. The scope keys
// are compared with both numbers joined without a dash, so the two forms cannot be exchanged.
QString keyOf(const QString &comNo, const QString &comsNo) { return comNo + QLatin1Char('-') + comsNo; }

// The company condition of a movement read (" AND ..." with its values appended to `values`), over
// the company key columns and the work-group column of the table read.
QString scopeCondition(const ScopeExtent &scope, const QString &comNo, const QString &comsNo, const QString &grpNo,
                       QVariantList &values) {
  // Each value is appended in the order of its question mark. The caller must therefore have put
  // the values of all earlier marks into the list, and must not run the query before this has been
  // called.
  switch (scope.reach) {
    case ScopeReach::Everything: return {};
    case ScopeReach::WorkGroup: {
      values << scope.groupNo;
      return QStringLiteral(" AND %1 = ?").arg(grpNo);
    }
    // Leaves the switch for the key handling below, which treats an empty list first because IN
    // needs at least one value.
    case ScopeReach::Keys: break;
  }
  // No key at all sees nothing.
  if (scope.keys.isEmpty()) return QStringLiteral(" AND 1 = 0");
  // Two keys append two values, and the list built below has room for the same number.
  for (const QString &k : scope.keys) values << k;
  return QStringLiteral(" AND CONCAT(%1, %2) IN %3").arg(comNo, comsNo, Dialect::inList(int(scope.keys.size())));
}

}  // namespace

ScopeExtent OrderAccountsScope(const CompanyScope &companies) {
  const TCom_Info *own = companies.own();
  // No own company yields the key reach without keys, which scopeCondition turns into a condition
  // that is never true.
  if (!own) return {ScopeReach::Keys, 0, {}};
  switch (own->ComRole) {
    case kRoleSystem: return {ScopeReach::Everything, 0, {}};
    case kRoleGroupMaster: return {ScopeReach::WorkGroup, own->f_grp_no, {}};
    case kRoleCallCentre: return {ScopeReach::Keys, 0, companies.allComKeys};
    // Any role not named above gets the narrowest reach, its own key alone.
    default: return {ScopeReach::Keys, 0, {own->ComKey.str()}};
  }
}

// Runs up to four reads one after another on the caller's connection. Check error as well as the
// lists: an empty list can mean no movements or a failed read.
OrderAccountsRead ReadOrderAccounts(DbConnection &db, const OrderAccountsRequest &r) {
  OrderAccountsRead out;
  const Dialect d = db.dialect();
  // Keeps the first error only, so a later failure does not cover its cause. An empty text is
  // replaced, because an empty error in the result stands for success.
  const auto fail = [&out](const QString &error) {
    if (out.error.isEmpty()) out.error = error.isEmpty() ? QStringLiteral("read failed") : error;
  };
  QString error;

  // The order's facts.
  using H = QProcessH;
  // The same list builds the SELECT and finds the fields in the callback. A new fact has to be
  // added here before the callback can read it.
  const QVector<ColumnDef> factColumns = {H::f_in_date, H::f_in_time, H::f_e_time,      H::f_icom_no,   H::f_icoms_no,
                                          H::f_icom_nm, H::f_kcom_nm, H::f_xcom_nm,     H::f_s_pos_drv, H::f_e_pos_drv,
                                          H::f_ord_PDA, H::f_tot_amt, H::f_DRV_add_amt, H::f_ex_pay,    H::f_status,
                                          H::f_drv_no,  H::f_payment};
  // The template has no blanks around the table's place, so the text from ProcessTableName must
  // bring them.
  const QString factsSql = QStringLiteral("SELECT %1 FROM%2WHERE %3 = ?")
                               .arg(ColumnList(factColumns), ProcessTableName(r.tableKind, true, d), H::f_no.name);
  const int n = ReadResultRows(
      db, QStringLiteral("Tframe_OrderAcc.LoadOrderDetails"), factsSql, {r.orderNo},
      [&out, &factColumns](const ResultRow &result) {
        const SelectedRow row(result, factColumns);
        OrderAccountFacts &f = out.facts;
        f.inDate = row.text(H::f_in_date);
        f.inTime = row.text(H::f_in_time);
        f.eTime = row.text(H::f_e_time);
        f.icomNo = row.text(H::f_icom_no);
        f.icomsNo = row.text(H::f_icoms_no);
        f.icomNm = row.text(H::f_icom_nm);
        f.kcomNm = row.text(H::f_kcom_nm);
        f.xcomNm = row.text(H::f_xcom_nm);
        f.startPlace = row.text(H::f_s_pos_drv);
        f.arrivalPlace = row.text(H::f_e_pos_drv);
        f.ordPda = row.text(H::f_ord_PDA);
        f.totAmt = row.toInt64(H::f_tot_amt);
        f.drvAddAmt = row.toInt64(H::f_DRV_add_amt);
        f.exPay = row.toInt64(H::f_ex_pay);
        f.status = row.text(H::f_status);
        f.drvNo = int(row.toInt64(H::f_drv_no));
        f.payment = row.text(H::f_payment);
        out.factsFound = true;
        // One row is enough for the facts, unlike the ledger callbacks, which return true to go
        // on.
        return false;
      },
      &error);
  // Only a negative count is a failure. An order that is not found leaves factsFound false and the
  // facts at their defaults.
  if (n < 0) fail(error);
  // Driver numbers below 100 are not looked up. If the lookup fails, the facts stay and the
  // ledgers are still read.
  if (out.factsFound && out.facts.drvNo >= 100) {
    if (!LoadDriverInfo(db, out.facts.drvNo, out.driver)) fail(QStringLiteral("driver"));
  }

  // The companies' movements of the order, newest first.
  using C = QComAccH;
  // The order number comes first because its mark stands first in the WHERE clause. scopeCondition
  // appends the rest while the statement is being put together.
  QVariantList values{r.orderNo};
  const QVector<ColumnDef> companyColumns = {C::f_no,         C::f_act_date, C::f_act_time,  C::f_grp_no,
                                             C::f_com_no,     C::f_coms_no,  C::f_in_amount, C::f_out_amount,
                                             C::f_com_amount, C::f_old_amt,  C::f_etc};
  const QString companySql =
      QStringLiteral("SELECT %1 FROM %2%3 WHERE %4 = ?%5 ORDER BY %6 DESC")
          .arg(ColumnList(companyColumns), C::def().table, d.noLock(), C::f_ord_no.name,
               scopeCondition(r.scope, C::f_com_no.name, C::f_coms_no.name, C::f_grp_no.name, values), C::f_no.name);
  if (ReadResultRows(
          db, QStringLiteral("Tframe_OrderAcc.LoadAccountMoves"), companySql, values,
          [&out, &companyColumns](const ResultRow &result) {
            const SelectedRow row(result, companyColumns);
            CompanyAccountMove m;
            readMove(row, C::f_com_amount, m);
            m.grpNo = int(row.toInt64(C::f_grp_no));
            m.comNo = row.text(C::f_com_no);
            m.comsNo = row.text(C::f_coms_no);
            m.key = keyOf(m.comNo, m.comsNo);
            out.companyMoves << m;
            return true;
          },
          &error) < 0) {
    // Rows gathered before the failure are dropped, so that no sum is made from part of a ledger.
    out.companyMoves.clear();
    fail(error);
  }

  // The drivers' movements of the order, in the same scope as the companies' (the movement's
  // company, the driver's work group), so that no company sees other companies' drivers.
  using A = QUserAccH;
  using U = QUser;
  // Started afresh; otherwise the scope values of the company query would remain and outnumber the
  // marks of this one.
  values = {r.orderNo};
  const QVector<ColumnDef> moveHead = {A::f_no, A::f_act_date, A::f_act_time, A::f_drv_no};
  const QVector<ColumnDef> driverColumns = {U::f_user_ID, U::f_user_nm, U::f_grp_no};
  const QVector<ColumnDef> moveTail = {A::f_com_no,     A::f_coms_no, A::f_in_amount, A::f_out_amount,
                                       A::f_drv_amount, A::f_old_amt, A::f_etc,       A::f_comision};
  // The aliases are also written out in the statement below, so the names and the text must change
  // together.
  const QString moves = QStringLiteral("aa");
  const QString drivers = QStringLiteral("bb");
  // An inner join: a movement appears only if its driver number matches a user whose duty code is
  // 03. The lock text fills both places marked %5, and the WHERE part is a separate template whose
  // numbering starts again at %1.
  const QString driverSql =
      QStringLiteral("SELECT %1, %2, %3 FROM %4 aa%5 JOIN %6 bb%5 ON bb.%7 = aa.%8 AND bb.%9 = '03'")
          .arg(ColumnList(moveHead, moves), ColumnList(driverColumns, drivers), ColumnList(moveTail, moves),
               A::def().table, d.noLock(), U::def().table, U::f_drv_no.name, A::f_drv_no.name, U::f_duty_cd.name) +
      QStringLiteral(" WHERE aa.%1 = ?%2 ORDER BY aa.%3 DESC")
          .arg(A::f_ord_no.name,
               scopeCondition(r.scope, moves + QLatin1Char('.') + A::f_com_no.name,
                              moves + QLatin1Char('.') + A::f_coms_no.name,
                              drivers + QLatin1Char('.') + U::f_grp_no.name, values),
               A::f_no.name);
  // Must follow the order of the three lists in the SELECT, since a column's position here is its
  // field in the row. With four columns in moveHead, f_user_ID is field 4 and the driver's
  // f_grp_no field 6, counted from 0.
  const QVector<ColumnDef> driverRow = moveHead + driverColumns + moveTail;
  if (ReadResultRows(
          db, QStringLiteral("Tframe_OrderAcc.LoadAccountMoves"), driverSql, values,
          [&out, &driverRow](const ResultRow &result) {
            const SelectedRow row(result, driverRow);
            DriverAccountMove m;
            readMove(row, A::f_drv_amount, m);
            m.drvNo = int(row.toInt64(A::f_drv_no));
            m.userId = row.text(U::f_user_ID);
            m.userNm = row.text(U::f_user_nm);
            m.grpNo = int(row.toInt64(U::f_grp_no));
            // Built from the movement's company and not the driver's, so that it meets the keys of
            // the company movements when they are summed.
            m.key = keyOf(row.text(A::f_com_no), row.text(A::f_coms_no));
            m.commission = row.toInt64(A::f_comision);
            out.driverMoves << m;
            return true;
          },
          &error) < 0) {
    out.driverMoves.clear();
    fail(error);
  }
  return out;
}

// Entries appear in the order their company is first met; with movements read newest first, the
// company with the latest movement leads.
OrderAccountsSummary SummariseOrderAccounts(const QVector<CompanyAccountMove> &companyMoves,
                                            const QVector<DriverAccountMove> &driverMoves,
                                            const QVector<TAllComInfo> &allCompanies) {
  OrderAccountsSummary s;
  s.entries << OrderAccountCompany{QString(), QString(), QStringLiteral("-전체-"), {}};
  const auto find = [&s](const QString &key) {
    // Starts at 1 to pass over the entry for all companies, which has an empty key.
    for (int i = 1; i < s.entries.size(); ++i)
      if (s.entries[i].key == key) return i;
    return -1;
  };
  for (const CompanyAccountMove &m : companyMoves) {
    int i = find(m.key);
    if (i < 0) {
      QString name;
      GetCompanyName(allCompanies, m.comNo, m.comsNo, name);
      s.entries << OrderAccountCompany{m.key, name, m.key + QLatin1Char(' ') + name, {}};
      i = int(s.entries.size()) - 1;
    }
    // Two movements of one company with 5000 and 2000 in add up to a companyIn of 7000 in one
    // entry.
    s.entries[i].sums.companyIn += m.in;
    s.entries[i].sums.companyOut += m.out;
  }
  for (const DriverAccountMove &m : driverMoves) {
    const int i = find(m.key);
    // Driver movements open no entry of their own; one whose company has no company movement is
    // not counted.
    if (i < 0) continue;
    s.entries[i].sums.driverIn += m.in;
    s.entries[i].sums.driverOut += m.out;
  }
  // Two entries mean the overall one and a single company, which is then chosen. With no company
  // or several, the overall entry at 0 is.
  s.preselected = s.entries.size() == 2 ? 1 : 0;
  return s;
}

// The driver part is a difference: 500 in and 2000 out show as minus 1500. For the receiving
// company the net figure is repeated at the end as its order income.
QString OrderAccountsFilterText(const OrderAccountSums &sums, bool receivingCompany) {
  const qint64 net = sums.net();
  QString t = ThousandsText(net) + QStringLiteral("원 ->  입금계 ") + ThousandsText(sums.companyIn) +
              QStringLiteral("원 - 출금계 ") + ThousandsText(sums.companyOut) + QStringLiteral("원 - 기사가지급 ") +
              ThousandsText(sums.driverIn - sums.driverOut);
  if (receivingCompany) t += QStringLiteral(", 오더수입 : ") + ThousandsText(net) + QStringLiteral("원");
  return t;
}

// Formats only what it is given and reads no database, so the facts and the driver must come from
// the same order.
OrderAccountFactsText OrderAccountFactsTexts(const OrderAccountFacts &f, const TDriver_Info &driver,
                                             const CodeTable &codes) {
  OrderAccountFactsText t;
  t.orderDate = f.inDate + QLatin1Char(' ') + f.inTime;
  t.status = CodeName(codes, kCatStatusNames, f.status);
  t.completed = f.eTime;
  t.receiving = f.icomNm;
  // An order without a taking company shows a dash instead of an empty field.
  t.taking = f.kcomNm.isEmpty() ? QStringLiteral("-") : f.kcomNm;
  t.running = f.xcomNm;
  t.start = f.startPlace;
  t.arrival = f.arrivalPlace;
  t.amount = ThousandsText(f.totAmt);
  t.exPay = ThousandsText(f.exPay);
  t.driverFee = ThousandsText(f.drvAddAmt);
  t.payment = CodeName(codes, 5, f.payment);
  t.method = f.ordPda;
  // The limit of 100 matches the one for loading the driver in ReadOrderAccounts, and the second
  // test passes over a driver record that was not filled. In either case the three driver lines
  // are not set.
  if (f.drvNo >= 100 && driver.DrvNo > 0) {
    // User ID 1234 with driver number 150 gives 1234(150) followed by the name.
    t.driverLine1 = driver.f_user_ID + QStringLiteral("(") + QString::number(driver.DrvNo) + QStringLiteral(") ") +
                    driver.f_user_nm;
    t.driverLine2 = CarTypeName(codes, driver.f_car_cd, driver.f_car_code) + QStringLiteral(" / ") + driver.ComName +
                    QLatin1Char('-') + driver.ComsName + QLatin1Char('(') + driver.f_com_no + QLatin1Char('-') +
                    driver.f_coms_no + QLatin1Char(')');
    // Put in front once the line is complete, so the mark comes before the car type.
    if (driver.DrvVAcntYN) t.driverLine2.prepend(QStringLiteral("가지급기사/"));
    // Only the exact code 01 counts as automatic settlement; any other value, an empty one
    // included, gives the exception text.
    t.driverLine3 =
        driver.f_settle_YN == QLatin1String("01") ? QStringLiteral("자동정산기사") : QStringLiteral("정산예외기사");
  }
  return t;
}

}  // namespace drav
