/*
 * Turns the rows of an order list into not-dispatched orders of one company. SendExcelOrderRows
 * takes the rows in turn: CheckExcelOrderRow settles the start customer in custNo, and
 * InsertExcelOrder then reads that customer and stores the order. The insert relies on the custNo
 * the check left behind, where 0 means that the start is just a place name. The outcome stays in
 * the row itself, in save, result and orderNo.
 */
#include "partners/logic/excel_orders.h"

#include "core/clock.h"
#include "core/db/query.h"
#include "core/settings.h"
#include "core/text/text_helpers.h"
#include "partners/logic/order_insert.h"
#include "partners/logic/return_pickups.h"

namespace drav {

// The static is created on the first call and shared by the whole process. Callers get a
// reference, so the load has to be done before another thread reads it.
QString &StartCustomerBypassCompany() {
  static QString company = QStringLiteral("8157");
  return company;
}

// A text of blanks alone is trimmed to "", which CheckExcelOrderRow takes as no bypass company:
// rows of every company then need a known start customer.
void LoadStartCustomerBypass(const Settings &settings) {
  StartCustomerBypassCompany() = settings.text(kKeyStartCustomerBypass, QStringLiteral("8157")).trimmed();
}

// A row with fewer than seven cells is fine, as value(i) gives "" beyond the end. custNo, save and
// orderNo keep their 0 until the row is sent.
ExcelOrderRow ExcelOrderRowFromCells(const QStringList &cells, int seq) {
  const auto c = [&cells](int i) { return cells.value(i).trimmed(); };
  ExcelOrderRow r;
  r.result = QStringLiteral("대기");
  r.seq = seq;
  r.start = c(0);
  r.destName = c(1);
  r.destTel = c(2);
  r.destHp = c(3);
  r.destAddress = c(4);
  r.request = c(5);
  r.car = c(6);
  return r;
}

QString ExcelOrderQuestion(const QString &comNm) {
  return comNm + QStringLiteral(" 로 접수 됩니다. 진행하시겠습니까?");
}

// The start text is tried as the customer's name and then as the person in charge. An empty text
// returns at once, as it would otherwise be compared with customers whose name is blank.
int FindStartCustomer(DbConnection &db, const ExcelOrderCompany &company, const QString &start) {
  if (start.isEmpty()) return 0;
  // The company's customers whatever their work group: the code and branch name the company.
  return FindCompanyCustomer(db, -1, company.comNo, company.comsNo, start, start);
}

// save goes back to 0 first, so a row refused earlier can be checked again. With the bypass
// company "8157", a row of company 8157 starting at "역삼동" passes with custNo 0, while an empty
// start falls through to the refusal at the end.
bool CheckExcelOrderRow(DbConnection &db, const ExcelOrderCompany &company, const QString &bypassCompany,
                        ExcelOrderRow &row) {
  row.save = 0;
  // The bypass company names its start as a place: any start text passes, without a customer.
  if (!bypassCompany.isEmpty() && company.comNo == bypassCompany) {
    row.custNo = 0;
    if (!row.start.isEmpty()) return true;
  } else {
    row.custNo = FindStartCustomer(db, company, row.start);
    if (row.custNo > 0) return true;
  }
  row.save = -1;
  row.custNo = 0;
  row.result = QStringLiteral("출발지점을 알수없음");
  return false;
}

namespace {

// The vehicle code of a vehicle name (code table 03); motorcycle when the name is not known.
QString CarCodeOf(DbConnection &db, const QString &name) {
  // An empty name, an unknown name and a failed query end in the same "00", so a row is not
  // refused because of its vehicle.
  if (name.isEmpty()) return QStringLiteral("00");
  DbQuery q(db, QStringLiteral("InsertExcelOrder"));
  if (q.exec(QStringLiteral("SELECT f_sub_cd FROM q_common") + q.dialect().noLock() +
                 QStringLiteral(" WHERE f_cat_cd = '03' AND f_sub_notice = ?"),
             {name}) &&
      q.next())
    return q.str(QStringLiteral("f_sub_cd")).trimmed();
  return QStringLiteral("00");
}

}  // namespace

// Expects a row that CheckExcelOrderRow accepted. When the customer query or the insert fails,
// save stays 0, which sets the row apart from a refused one with -1.
bool InsertExcelOrder(DbConnection &db, const ExcelOrderCompany &company, ExcelOrderRow &row) {
  // The start customer.
  QVariantMap cust;
  if (row.custNo > 0) {
    DbQuery q(db, QStringLiteral("InsertExcelOrder"));
    // The list gives both the SELECT columns and the map keys, so position i of the result belongs
    // to names[i]. A further customer column has to be added just here.
    const QStringList names = {"f_cust_nm",     "f_cust_name",  "f_cust_tel",   "f_cust_hp",
                               "f_cust_part",   "f_cust_ID",    "f_address",    "f_addr_ext",
                               "f_s_point",     "f_s_point_cd", "f_pic_pos",    "f_group_cd",
                               "f_group_level", "f_groups_cd",  "f_group_code", "f_payment_cd"};
    if (!q.exec(QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) + QStringLiteral(" FROM q_customer") +
                    q.dialect().noLock() + QStringLiteral(" WHERE f_cust_no = ?"),
                {row.custNo}))
      return false;
    if (q.next())
      for (int i = 0; i < names.size(); ++i) cust.insert(names[i], q.value(i));
  }
  // A column that was not loaded reads as "" here and as 0 through n. A bypass row, whose map is
  // empty, needs no branch of its own for most columns because of this.
  const auto t = [&cust](const char *c) { return cust.value(QLatin1String(c)).toString().trimmed(); };
  const auto n = [&cust](const char *c) { return cust.value(QLatin1String(c)).toInt(); };
  const QString custNm = row.custNo > 0 ? t("f_cust_nm") : row.start;
  const QString payment = t("f_payment_cd");
  OrderColumns cols = ImportedOrderColumns(company.grpNo, company.comNo, company.comsNo,
                                           {.orderType = QStringLiteral("00"),
                                            .car = CarCodeOf(db, row.car),
                                            .box = QStringLiteral("00"),
                                            .payment = payment.isEmpty() ? QStringLiteral("00") : payment});
  // f_s_addr and f_e_addr take the values of f_cust_hp and destHp; the addresses go into
  // f_s_address and f_e_address. A bypass row puts its start text into the name columns whole and
  // into f_s_pos and f_s_pos_drv cut to 30 characters. f_e_pos uses the dong word alone, so a
  // destination written as a road address leaves it empty.
  cols += OrderColumns{
      {"f_cust_no", row.custNo},
      {"f_cust_nm", custNm},
      {"f_cust_name", t("f_cust_name")},
      {"f_cust_tel", t("f_cust_tel")},
      {"f_cust_hp", t("f_cust_hp")},
      {"f_cust_part", t("f_cust_part")},
      {"f_cust_ID", t("f_cust_ID")},
      {"f_address", t("f_address")},
      {"f_addr_x", t("f_addr_ext")},
      {"f_cust_group_cd", n("f_group_cd")},
      {"f_cust_group_level", n("f_group_level")},
      {"f_cust_groups_cd", n("f_groups_cd")},
      {"f_cust_group_code", t("f_group_code")},
      {"f_s_cust_nm", custNm},
      {"f_s_tel", t("f_cust_tel")},
      {"f_s_addr", t("f_cust_hp")},
      {"f_s_address", row.custNo > 0 ? t("f_address") : QString()},
      {"f_s_addr_x", t("f_addr_ext")},
      {"f_s_pos", row.custNo > 0 ? t("f_s_point") : row.start.left(30)},
      {"f_s_dong_cd", t("f_s_point_cd")},
      {"f_s_pos_drv", row.custNo > 0 ? t("f_pic_pos") : row.start.left(30)},
      {"f_e_cust_nm", row.destName},
      {"f_e_tel", row.destTel},
      {"f_e_addr", row.destHp},
      {"f_e_address", row.destAddress},
      {"f_e_pos", BaseDongWordsOf(row.destAddress).dong.left(30)},
      {"f_etc", row.request},
      {"f_ord_PDA", ""},
  };
  const NameSearchKeys keys = MakeNameSearchKeys(custNm);
  for (int i = 0; i < 9; ++i) cols.append({QStringLiteral("f_cust_nm_%1").arg(i + 1), keys[i]});
  // Has to come before the loop below: it adds f_s_no as 0, and the loop changes that entry in
  // place. Appending f_s_no again would name the column twice in the INSERT.
  AppendEmptyOrderColumns(cols);
  // f_s_no carries the start customer.
  for (auto &[name, value] : cols)
    if (name == QLatin1String("f_s_no")) value = row.custNo;
  row.orderNo = InsertNumberedOrder(db, QStringLiteral("InsertExcelOrder"), cols);
  if (row.orderNo > 0) row.save = 1;
  return row.orderNo > 0;
}

void SendExcelOrderRows(DbConnection &db, const ExcelOrderCompany &company, const QString &bypassCompany,
                        QVector<ExcelOrderRow> &rows, const std::atomic<bool> &cancel,
                        const std::function<void(int)> &progress) {
  for (int i = 0; i < rows.size(); ++i) {
    if (cancel.load()) return;
    // A row that is refused or not stored does not end the run; the next one is still tried.
    // Progress counts it as well, with the index starting at 0.
    if (CheckExcelOrderRow(db, company, bypassCompany, rows[i])) InsertExcelOrder(db, company, rows[i]);
    if (progress) progress(i);
  }
}

}  // namespace drav
