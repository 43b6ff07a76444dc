#include "ordercommands/logic/accounts/order_accounts.h"

#include "core/company/company_env.h"
#include "core/db/connection.h"
#include "core/db/list_query.h"
#include "core/db/result_rows.h"
#include "core/lookups/driver_lookups.h"

namespace drav {

namespace {

QString text(const ResultRow &row, int i) { return QString::fromUtf8(row.text(i)).trimmed(); }

QString keyOf(const QString &comNo, const QString &comsNo) { return comNo + QLatin1Char('-') + comsNo; }

// The company condition of a movement read (" AND ..." with its values appended to `values`), over
// the company key columns and the work-group column of the table read.
QString scopeCondition(const ScopeExtent &scope, const QString &comNo, const QString &comsNo, const QString &grpNo,
                       QVariantList &values) {
  switch (scope.reach) {
    case ScopeReach::Everything: return {};
    case ScopeReach::WorkGroup: {
      values << scope.groupNo;
      return QStringLiteral(" AND %1 = ?").arg(grpNo);
    }
    case ScopeReach::Keys: break;
  }
  // No key at all sees nothing.
  if (scope.keys.isEmpty()) return QStringLiteral(" AND 1 = 0");
  for (const QString &k : scope.keys) values << k;
  return QStringLiteral(" AND CONCAT(%1, %2) IN %3").arg(comNo, comsNo, Dialect::inList(int(scope.keys.size())));
}

}  // namespace

ScopeExtent OrderAccountsScope(const CompanyScope &companies) {
  const TCom_Info *own = companies.own();
  if (!own) return {ScopeReach::Keys, 0, {}};
  switch (own->ComRole) {
    case kRoleSystem: return {ScopeReach::Everything, 0, {}};
    case kRoleGroupMaster: return {ScopeReach::WorkGroup, own->f_grp_no, {}};
    case kRoleCallCentre: return {ScopeReach::Keys, 0, companies.allComKeys};
    default: return {ScopeReach::Keys, 0, {own->ComKey.str()}};
  }
}

OrderAccountsRead ReadOrderAccounts(DbConnection &db, const OrderAccountsRequest &r) {
  OrderAccountsRead out;
  const Dialect d = db.dialect();
  const auto fail = [&out](const QString &error) {
    if (out.error.isEmpty()) out.error = error.isEmpty() ? QStringLiteral("read failed") : error;
  };
  QString error;

  // The order's facts.
  const QString factsSql =
      QStringLiteral(
          "SELECT f_in_date, f_in_time, f_e_time, f_icom_no, f_icoms_no, f_icom_nm, f_kcom_nm, f_xcom_nm,"
          " f_s_pos_drv, f_e_pos_drv, f_ord_PDA, f_tot_amt, f_DRV_add_amt, f_ex_pay, f_status, f_drv_no, f_payment"
          " FROM%1WHERE f_no = ?")
          .arg(ProcessTableName(r.tableKind, true, d));
  const int n = ReadResultRows(
      db, QStringLiteral("Tframe_OrderAcc.LoadOrderDetails"), factsSql, {r.orderNo},
      [&out](const ResultRow &row) {
        OrderAccountFacts &f = out.facts;
        f.inDate = text(row, 0);
        f.inTime = text(row, 1);
        f.eTime = text(row, 2);
        f.icomNo = text(row, 3);
        f.icomsNo = text(row, 4);
        f.icomNm = text(row, 5);
        f.kcomNm = text(row, 6);
        f.xcomNm = text(row, 7);
        f.startPlace = text(row, 8);
        f.arrivalPlace = text(row, 9);
        f.ordPda = text(row, 10);
        f.totAmt = row.toInt64(11);
        f.drvAddAmt = row.toInt64(12);
        f.exPay = row.toInt64(13);
        f.status = text(row, 14);
        f.drvNo = int(row.toInt64(15));
        f.payment = text(row, 16);
        out.factsFound = true;
        return false;
      },
      &error);
  if (n < 0) fail(error);
  if (out.factsFound && out.facts.drvNo >= 100) {
    if (!LoadDriverInfo(db, out.facts.drvNo, out.driver)) fail(QStringLiteral("driver"));
  }

  // The companies' movements of the order, newest first.
  QVariantList values{r.orderNo};
  const QString companySql =
      QStringLiteral(
          "SELECT f_no, f_act_date, f_act_time, f_grp_no, f_com_no, f_coms_no, f_in_amount, f_out_amount,"
          " f_com_amount, f_old_amt, f_etc FROM q_com_acc_h%1 WHERE f_ord_no = ?%2 ORDER BY f_no DESC")
          .arg(d.noLock(), scopeCondition(r.scope, QStringLiteral("f_com_no"), QStringLiteral("f_coms_no"),
                                          QStringLiteral("f_grp_no"), values));
  if (ReadResultRows(
          db, QStringLiteral("Tframe_OrderAcc.LoadAccountMoves"), companySql, values,
          [&out](const ResultRow &row) {
            CompanyAccountMove m;
            m.no = row.toInt64(0);
            m.actDate = text(row, 1);
            m.actTime = text(row, 2);
            m.grpNo = int(row.toInt64(3));
            m.comNo = text(row, 4);
            m.comsNo = text(row, 5);
            m.key = keyOf(m.comNo, m.comsNo);
            m.in = row.toInt64(6);
            m.out = row.toInt64(7);
            m.balance = row.toInt64(8);
            m.before = row.toInt64(9);
            m.etc = text(row, 10);
            out.companyMoves << m;
            return true;
          },
          &error) < 0) {
    out.companyMoves.clear();
    fail(error);
  }

  // The drivers' movements of the order, in the same scope as the companies' (the movement's
  // company, the driver's work group), so that no company sees other companies' drivers.
  values = {r.orderNo};
  const QString driverSql =
      QStringLiteral(
          "SELECT aa.f_no, aa.f_act_date, aa.f_act_time, aa.f_drv_no, bb.f_user_ID, bb.f_user_nm, bb.f_grp_no,"
          " aa.f_com_no, aa.f_coms_no, aa.f_in_amount, aa.f_out_amount, aa.f_drv_amount, aa.f_old_amt, aa.f_etc,"
          " aa.f_comision FROM q_user_acc_h aa%1 JOIN q_user bb%1 ON bb.f_drv_no = aa.f_drv_no AND bb.f_duty_cd = '03'"
          " WHERE aa.f_ord_no = ?%2 ORDER BY aa.f_no DESC")
          .arg(d.noLock(), scopeCondition(r.scope, QStringLiteral("aa.f_com_no"), QStringLiteral("aa.f_coms_no"),
                                          QStringLiteral("bb.f_grp_no"), values));
  if (ReadResultRows(
          db, QStringLiteral("Tframe_OrderAcc.LoadAccountMoves"), driverSql, values,
          [&out](const ResultRow &row) {
            DriverAccountMove m;
            m.no = row.toInt64(0);
            m.actDate = text(row, 1);
            m.actTime = text(row, 2);
            m.drvNo = int(row.toInt64(3));
            m.userId = text(row, 4);
            m.userNm = text(row, 5);
            m.grpNo = int(row.toInt64(6));
            m.key = keyOf(text(row, 7), text(row, 8));
            m.in = row.toInt64(9);
            m.out = row.toInt64(10);
            m.balance = row.toInt64(11);
            m.before = row.toInt64(12);
            m.etc = text(row, 13);
            m.commission = row.toInt64(14);
            out.driverMoves << m;
            return true;
          },
          &error) < 0) {
    out.driverMoves.clear();
    fail(error);
  }
  return out;
}

OrderAccountsSummary SummariseOrderAccounts(const QVector<CompanyAccountMove> &companyMoves,
                                            const QVector<DriverAccountMove> &driverMoves,
                                            const QVector<TAllComInfo> &allCompanies) {
  OrderAccountsSummary s;
  s.entries << OrderAccountCompany{QString(), QString(), QStringLiteral("-전체-"), {}};
  const auto find = [&s](const QString &key) {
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
    s.entries[i].sums.companyIn += m.in;
    s.entries[i].sums.companyOut += m.out;
  }
  for (const DriverAccountMove &m : driverMoves) {
    const int i = find(m.key);
    if (i < 0) continue;
    s.entries[i].sums.driverIn += m.in;
    s.entries[i].sums.driverOut += m.out;
  }
  s.preselected = s.entries.size() == 2 ? 1 : 0;
  return s;
}

QString OrderAccountsFilterText(const OrderAccountSums &sums, bool receivingCompany) {
  const qint64 net = sums.net();
  QString t = ThousandsText(net) + QStringLiteral("원 ->  입금계 ") + ThousandsText(sums.companyIn) +
              QStringLiteral("원 - 출금계 ") + ThousandsText(sums.companyOut) + QStringLiteral("원 - 기사가지급 ") +
              ThousandsText(sums.driverIn - sums.driverOut);
  if (receivingCompany) t += QStringLiteral(", 오더수입 : ") + ThousandsText(net) + QStringLiteral("원");
  return t;
}

OrderAccountFactsText OrderAccountFactsTexts(const OrderAccountFacts &f, const TDriver_Info &driver,
                                             const CodeTable &codes) {
  OrderAccountFactsText t;
  t.orderDate = f.inDate + QLatin1Char(' ') + f.inTime;
  t.status = CodeName(codes, kCatStatusNames, f.status);
  t.completed = f.eTime;
  t.receiving = f.icomNm;
  t.taking = f.kcomNm.isEmpty() ? QStringLiteral("-") : f.kcomNm;
  t.running = f.xcomNm;
  t.start = f.startPlace;
  t.arrival = f.arrivalPlace;
  t.amount = ThousandsText(f.totAmt);
  t.exPay = ThousandsText(f.exPay);
  t.driverFee = ThousandsText(f.drvAddAmt);
  t.payment = CodeName(codes, 5, f.payment);
  t.method = f.ordPda;
  if (f.drvNo >= 100 && driver.DrvNo > 0) {
    t.driverLine1 = driver.f_user_ID + QStringLiteral("(") + QString::number(driver.DrvNo) + QStringLiteral(") ") +
                    driver.f_user_nm;
    t.driverLine2 = CarTypeName(codes, driver.f_car_cd, driver.f_car_code) + QStringLiteral(" / ") + driver.ComName +
                    QLatin1Char('-') + driver.ComsName + QLatin1Char('(') + driver.f_com_no + QLatin1Char('-') +
                    driver.f_coms_no + QLatin1Char(')');
    if (driver.DrvVAcntYN) t.driverLine2.prepend(QStringLiteral("가지급기사/"));
    t.driverLine3 =
        driver.f_settle_YN == QLatin1String("01") ? QStringLiteral("자동정산기사") : QStringLiteral("정산예외기사");
  }
  return t;
}

}  // namespace drav
