/*
 * Turns a history request into one bound SELECT over q_process_h and q_process_hx, and judges a
 * single row for its cell colours, its menu items and the driver to show. CustomerHistoryStatement
 * takes text and values from CustomerHistoryQuery and derives the field names from the same column
 * list, so the three stay in step. The menu works from status, date and the companies that
 * received the order or had it passed to them, and a separate function maps a state item's tag to
 * status codes. No query is run here and no state is kept between calls.
 */
#include "orderpanels/logic/customer_history.h"

#include "core/codes/code_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/text/text_helpers.h"

#include <algorithm>
#include <initializer_list>

namespace drav {

namespace {

// The columns the list reads, the same from both tables.
const QString kColumns = QStringLiteral(
    "f_no, f_in_date, f_in_time, f_ord_PDA, f_s_pos_drv, f_e_pos_drv, f_tot_amt, f_cust_name, f_drv_nm, f_drv_no,"
    " f_drv_ID, f_xxxxx, f_accepter, f_cancel_user, f_today_no, f_cust_nm, f_s_time, f_p_time, f_e_time, f_per_no,"
    " f_status, f_wait_text, f_icom_no, f_icoms_no, f_xcom_no, f_xcoms_no, f_cNc_time, f_cancel_cd, f_cancel_txt,"
    " f_reserve, f_last_time, f_list_order, f_wait_cd, f_DRV_add_amt, f_s_dong_cd, f_e_dong_cd, f_car, %1 AS f_DBKnd,"
    " f_icom_nm, f_s_pos, f_e_pos, f_calc_YN1, f_k_cd, f_kcom_no, f_kcoms_no, f_iGRP_NO, f_cust_no, f_cust_add_amt,"
    " f_xgrp_no, f_kgrp_no, f_last_date");

}  // namespace

// Placeholders are answered by position, so each condition must append its values in the order in
// which its question marks stand in the text.
CustomerHistorySql CustomerHistoryQuery(const CustomerHistoryRequest &r, const Dialect &d) {
  CustomerHistorySql out;
  // The conditions both parts share, with their values.
  QString where = QStringLiteral(" WHERE f_icom_no = ? AND f_icoms_no = ?");
  QVariantList values{r.comNo, r.comsNo};
  // A group number below 10 falls back to the single customer even when the group search is on:
  // group 9 lists only custNo, group 10 lists every customer of that group in the company.
  if (r.groupSearch && r.custGroup >= 10) {
    where += QStringLiteral(
                 " AND f_cust_no IN (SELECT c.f_cust_no FROM q_customer c%1 WHERE c.f_group_cd = ?"
                 " AND c.f_com_no = ? AND c.f_coms_no = ?)")
                 .arg(d.noLock());
    values << r.custGroup << r.comNo << r.comsNo;
  } else {
    where += QStringLiteral(" AND f_cust_no = ?");
    values << r.custNo;
  }
  if (r.completedOnly) where += QStringLiteral(" AND f_status = '03'");
  if (r.strict) {
    where += QStringLiteral(" AND f_ord_PDA = ? AND f_box = ?");
    values << r.ordPda << r.box;
  }
  // A column name cannot be bound and goes into the SQL text itself, so only these two names may
  // get there; any other column leaves the search out.
  if ((r.column == QProcessH::f_s_pos_drv.name || r.column == QProcessH::f_e_pos_drv.name) && !r.columnText.isEmpty()) {
    where += QStringLiteral(" AND ") + d.position(QStringLiteral("?"), r.column) + QStringLiteral(" > 0");
    values << r.columnText;
  }
  // The inner ORDER BY decides which 200 older orders survive the limit, so it has to stay inside
  // this part. The dialect gives the limit through top() in front and limit() at the end, hence
  // both calls.
  const QString older = QStringLiteral("SELECT %1").arg(d.top(200)) + kColumns.arg(1) +
                        QStringLiteral(" FROM q_process_hx") + d.noLock() + where +
                        QStringLiteral(" AND f_in_date BETWEEN ? AND ? ORDER BY f_no DESC") + d.limit(200);
  out.sql = QStringLiteral("SELECT * FROM (SELECT ") + kColumns.arg(0) + QStringLiteral(" FROM q_process_h") +
            d.noLock() + where + QStringLiteral(" UNION ALL SELECT * FROM (") + older +
            QStringLiteral(") older_orders) history") + QStringLiteral(" ORDER BY f_no DESC");
  // The shared conditions stand in both parts, so their values are given twice, and the two dates
  // come last because only the older part has a period. A plain request for one customer thus
  // binds eight values: company, branch, customer, the same three again, from and to.
  out.values = values;
  out.values << values;
  out.values << r.from.toString(QStringLiteral("yyyy-MM-dd")) << r.to.toString(QStringLiteral("yyyy-MM-dd"));
  return out;
}

ListStatement CustomerHistoryStatement(const CustomerHistoryRequest &request, const Dialect &dialect) {
  const CustomerHistorySql q = CustomerHistoryQuery(request, dialect);
  ListStatement st;
  st.label = QStringLiteral("set_cust_history");
  st.sql = q.sql;
  st.values = q.values;
  // The last word of each entry is the field name, so "%1 AS f_DBKnd" yields f_DBKnd. An
  // expression containing a comma would be torn apart here.
  for (const QString &column : kColumns.split(QLatin1Char(',')))
    st.fields << column.trimmed().split(QLatin1Char(' ')).last();
  return st;
}

// Later assignments override earlier ones: first the row's status, then the state column or the
// cancelled mark, and last the surcharge on the amount cell.
CellColours CustomerHistoryCellColours(const ListRowView &row, const QString &field,
                                       const std::array<QString, 5> &board) {
  // A board text that is no valid colour gives white.
  const auto colour = [](const QString &text) {
    const std::optional<QColor> c = HexToColor(text);
    return c ? *c : QColor(Qt::white);
  };
  const QString status = row.text(QProcessH::f_status.name).trimmed();
  const QString state = row.text(QProcessH::f_wait_text.name).trimmed();
  CellColours c;
  if (status == QLatin1String("01"))
    c.background = colour(board[0]);
  else if (status == QLatin1String("04"))
    c.background = colour(board[3]);
  if (status == QLatin1String("09")) c.text = Qt::red;
  // The state column replaces the row's background in most cases: a "01" row has board[0] in its
  // other cells but white here. Only the two text marks leave the background as it was.
  if (field == QProcessH::f_wait_text.name) {
    if (status == QLatin1String("00") && state == QStringLiteral("직권대기"))
      c.text = Qt::red;
    else if (status == QLatin1String("04") && state == QStringLiteral("배차SMS"))
      c.text = Qt::blue;
    else if (status == QLatin1String("02"))
      c.background = colour(board[1]);
    else if (status == QLatin1String("03"))
      c.background = colour(board[2]);
    else if (status == QLatin1String("06"))
      c.background = colour(board[4]);
    else
      c.background = Qt::white;
  } else if (state == QStringLiteral("취소")) {
    c.background = QColor(255, 203, 179);
  }
  // Being last, the surcharge colour shows on the amount cell even in a cancelled row.
  if (field == QProcessH::f_tot_amt.name && row.value(QProcessH::f_cust_add_amt.name).toDouble() != 0)
    c.background = QColor(255, 202, 255);
  return c;
}

CustomerHistoryMenu CustomerHistoryMenuFor(const CustomerHistoryRowState &row, const CompanyScope &companies,
                                           const QVector<TCom_Init_Val> &settings, const QDate &today,
                                           HistoryMenuList list) {
  CustomerHistoryMenu m;
  bool numeric = false;
  // A failed conversion returns 0, which would pass for the waiting status "00"; -1 matches none
  // of the states tested below.
  int s = row.status.trimmed().toInt(&numeric);
  if (!numeric) s = -1;
  const bool waitingDirect = s == 0 && row.waitCd.trimmed() == QLatin1String("00");
  m.position = s == 1 || s == 2 || s == 3 || s == 6 || s == 7 || (waitingDirect && (row.drvNo > 99 || row.perNo > 99));
  m.history = true;

  const bool currentToday = row.dbKind == 0 && row.inDate.trimmed() == today.toString(QStringLiteral("yyyy-MM-dd"));
  const bool passed = row.kCd.trimmed() != QLatin1String("00");
  const int receiving = companies.indexOf(row.icomNo.trimmed(), row.icomsNo.trimmed());
  const int passedTo = companies.indexOf(row.kcomNo.trimmed(), row.kcomsNo.trimmed());
  // An order received by a listed company but passed on is neither own nor received, so it keeps
  // at most position, history and signatures.
  const bool own = receiving >= 0 && !passed;
  const bool received = receiving < 0 && passed && passedTo >= 0;
  if (list == HistoryMenuList::Driver) {
    m.position = false;  // the driver's list has its own "기사위치" button
    // Returns a fresh menu, so even the history item set above is dropped.
    if (!((row.dbKind == 0 && receiving >= 0) || received)) return CustomerHistoryMenu{};
  }
  if (receiving < 0 && !received) return m;  // another company's order: only its history

  // The company whose permissions count is the receiver of an own order or the one a received
  // order was passed to; -1 means neither.
  const int deciding = own ? receiving : received ? passedTo : -1;
  const TCom_Info *company = companies.entry(deciding);
  const bool mine = own || received;
  const auto in = [s](std::initializer_list<int> set) { return std::find(set.begin(), set.end(), s) != set.end(); };
  m.undispatched = in({0, 1, 2, 4, 9}) && currentToday && mine;
  const bool mayWait = list == HistoryMenuList::Driver ? in({0, 1, 2, 4, 5, 9}) : in({0, 5});
  m.ownWait = mayWait && currentToday && mine && company && company->JasaYN;
  m.smallGroupWait = mayWait && currentToday && mine && company && company->f_sGROUP_NO > 0;
  // settings is read with the index found in companies, so both lists must keep the same order;
  // the range test covers a settings list that is shorter.
  m.shareWait = mayWait && currentToday && mine && deciding >= 0 && deciding < settings.size() &&
                settings[deciding].Loaded && settings[deciding].SharePermitYN;
  m.dispatched = waitingDirect && mine;
  // Cancelling needs an own order, while the other state changes also accept one passed to a
  // listed company.
  m.cancel = in({0, 1, 2, 5, 6, 9}) && own;
  m.pickedUp = s == 1 && mine;
  m.completed = in({1, 2, 7}) && mine;
  m.signatures = in({2, 3, 7});
  return m;
}

// waitCd is cleared for every tag, but status keeps its old value when the tag is unknown, so the
// result must be checked before status is used.
bool CustomerHistoryStateOfTag(int tag, QString &status, QString &waitCd) {
  waitCd.clear();
  switch (tag) {
    case 1: status = QStringLiteral("05"); return true;
    case 3:
      status = QStringLiteral("00");
      waitCd = QStringLiteral("02");
      return true;
    case 4:
      status = QStringLiteral("00");
      waitCd = QStringLiteral("03");
      return true;
    case 5:
      status = QStringLiteral("00");
      waitCd = QStringLiteral("05");
      return true;
    case 6: status = QStringLiteral("04"); return true;
    case 7: status = QStringLiteral("01"); return true;
    case 8: status = QStringLiteral("02"); return true;
    case 9: status = QStringLiteral("03"); return true;
    default: return false;
  }
}

// For status "00" with perNo 150 and drvNo 120 the result is 150; with perNo 99, or with status
// "01", it is 120.
int CustomerHistoryDriverToShow(const CustomerHistoryRowState &row) {
  if (row.status.trimmed() == QLatin1String("00") && row.perNo > 99) return row.perNo;
  return row.drvNo > 99 ? row.drvNo : 0;
}

}  // namespace drav
