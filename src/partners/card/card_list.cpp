/*
 * Turns the chosen filters into one parameterised search over q_credit_history_new, and turns a
 * row of its result into display texts, a vendor kind, a cancellation request or a receipt SMS.
 * Nothing here runs a query or calls a vendor: the statement and the request are handed back to
 * the caller. CardListStatement leans on CardListStart for the period and on one shared column
 * list for both the SQL and the field names. The codes in f_service_gubun and the names in
 * f_vender drive the row functions, and both are trimmed before they are compared.
 */
#include "partners/card/card_list.h"

#include "core/db/tables/order_record_tables.h"

#include <QUrl>
#include <QUrlQuery>

namespace drav {

namespace {

// The history's columns the list reads, then the two company names.
const QStringList &HistoryFields() {
  // Filled once, on the first call. CardListStatement uses it for the select list and again for
  // s.fields, so a column added here reaches both in the same order.
  static const QStringList fields = [] {
    QStringList out;
    for (const ColumnDef *c : {&QCreditHistoryNew::f_no,
                               &QCreditHistoryNew::f_order_no,
                               &QCreditHistoryNew::f_in_date,
                               &QCreditHistoryNew::f_in_time,
                               &QCreditHistoryNew::f_vender,
                               &QCreditHistoryNew::f_mkey,
                               &QCreditHistoryNew::f_process_date,
                               &QCreditHistoryNew::f_appr_no,
                               &QCreditHistoryNew::f_tmp_key,
                               &QCreditHistoryNew::f_org_appr_no,
                               &QCreditHistoryNew::f_tid,
                               &QCreditHistoryNew::f_seq_no,
                               &QCreditHistoryNew::f_service_gubun,
                               &QCreditHistoryNew::f_balance,
                               &QCreditHistoryNew::f_in_amt,
                               &QCreditHistoryNew::f_out_amt,
                               &QCreditHistoryNew::f_org_in_amt,
                               &QCreditHistoryNew::f_org_out_amt,
                               &QCreditHistoryNew::f_card_fee,
                               &QCreditHistoryNew::f_without_fee,
                               &QCreditHistoryNew::f_app_gubun,
                               &QCreditHistoryNew::f_drv_no,
                               &QCreditHistoryNew::f_drv_ID,
                               &QCreditHistoryNew::f_user_no,
                               &QCreditHistoryNew::f_user_name,
                               &QCreditHistoryNew::f_grp_no,
                               &QCreditHistoryNew::f_com_no,
                               &QCreditHistoryNew::f_coms_no,
                               &QCreditHistoryNew::f_discount,
                               &QCreditHistoryNew::f_card_com_id,
                               &QCreditHistoryNew::f_card_com_nm,
                               &QCreditHistoryNew::f_in_grp_no,
                               &QCreditHistoryNew::f_in_com_no,
                               &QCreditHistoryNew::f_in_coms_no,
                               &QCreditHistoryNew::f_app_grp_no,
                               &QCreditHistoryNew::f_app_com_no,
                               &QCreditHistoryNew::f_app_coms_no,
                               &QCreditHistoryNew::f_etc})
      out << c->name;
    return out;
  }();
  return fields;
}

// Gives SQL text, not a value: code and branch are glued together to compare with a shown key, so
// code "001" and branch "02" match the key "00102".
QString keyed(const QString &com, const QString &coms) { return QStringLiteral("CONCAT(%1, %2)").arg(com, coms); }

}  // namespace

// The end date stays and the start moves: 1 January to 31 December becomes 4 July to 31 December.
// A start later than the end gives a negative distance and is returned as it came.
QDate CardListStart(const QDate &from, const QDate &to) {
  return from.daysTo(to) > kCardListMaxDays ? to.addDays(-kCardListMaxDays) : from;
}

// The placeholders are positional, so each condition must add its values in the same order as its
// question marks. The steps below append to where and values side by side; moving one without the
// other binds values to the wrong columns.
ListStatement CardListStatement(const CardListFilter &f, const Dialect &d) {
  ListStatement s;
  s.label = QStringLiteral("frame_S2b1.set_Card_History");
  QStringList where;
  QVariantList values;
  const QString own = QStringLiteral("(h.f_com_no = ? AND h.f_coms_no = ?)");
  const QString app = QStringLiteral("(h.f_app_com_no = ? AND h.f_app_coms_no = ?)");
  if (!f.allCompanies) {
    // Side 0 accepts the company in either role, so its code and branch are bound twice, four
    // values in all; sides 1 and 2 test one role and bind two.
    if (f.side == 0) {
      where << QLatin1Char('(') + own + QStringLiteral(" OR ") + app + QLatin1Char(')');
      values << f.comNo << f.comsNo << f.comNo << f.comsNo;
    } else {
      where << (f.side == 1 ? own : app);
      values << f.comNo << f.comsNo;
    }
  } else if (f.ownRole == 1) {
    // A work-group master who picks all companies is matched by group number, not by a list of
    // company keys.
    if (f.side == 0) {
      where << QStringLiteral("(h.f_grp_no = ? OR h.f_app_grp_no = ?)");
      values << f.grpNo << f.grpNo;
    } else {
      where << (f.side == 1 ? QStringLiteral("h.f_grp_no = ?") : QStringLiteral("h.f_app_grp_no = ?"));
      values << f.grpNo;
    }
  } else if (f.ownRole != 0) {
    // Bound keys: an empty list matches nothing.
    const QStringList keys = f.keys.isEmpty() ? QStringList{QString()} : f.keys;
    // One placeholder per key. The same list text serves both roles, so the keys have to be bound
    // once for each role that appears in the condition.
    const QString in = Dialect::inList(int(keys.size()));
    const QString ownIn =
        keyed(QStringLiteral("h.f_com_no"), QStringLiteral("h.f_coms_no")) + QStringLiteral(" IN ") + in;
    const QString appIn =
        keyed(QStringLiteral("h.f_app_com_no"), QStringLiteral("h.f_app_coms_no")) + QStringLiteral(" IN ") + in;
    if (f.side == 0) {
      where << QLatin1Char('(') + ownIn + QStringLiteral(" OR ") + appIn + QLatin1Char(')');
      // Values for the first IN list; the loop after the branch adds those for the second. Three
      // keys with side 0 make six values, with side 1 or 2 three.
      for (const QString &k : keys) values << k;
    } else {
      where << (f.side == 1 ? ownIn : appIn);
    }
    for (const QString &k : keys) values << k;
  }
  // With all companies chosen, role 0 has added no company condition by this point, so the period
  // is the one condition that is present for every search.
  const QDate from = CardListStart(f.from, f.to);
  // A single day is matched by equality. A start after the end falls to BETWEEN, which then
  // matches no row.
  if (from == f.to) {
    where << QStringLiteral("h.f_in_date = ?");
    values << from.toString(QStringLiteral("yyyy-MM-dd"));
  } else {
    where << QStringLiteral("h.f_in_date BETWEEN ? AND ?");
    values << from.toString(QStringLiteral("yyyy-MM-dd")) << f.to.toString(QStringLiteral("yyyy-MM-dd"));
  }
  // The side also narrows by f_balance: 0 goes with the company's own approvals, 1 with those made
  // on behalf of another. Side 0 leaves both in.
  if (f.side == 1) where << QStringLiteral("h.f_balance = 0");
  if (f.side == 2) where << QStringLiteral("h.f_balance = 1");
  // An order number below 1 marks a payment that is not tied to a saved order.
  if (f.kind == 1) where << QStringLiteral("h.f_order_no < 1");
  // Leaves out card approvals and card cancellations, so cash receipts "01" and "03" appear here
  // along with other codes.
  if (f.kind == 2) where << QStringLiteral("h.f_service_gubun NOT IN ('00', '02')");
  if (!f.apprNo.trimmed().isEmpty()) {
    where << d.like(QStringLiteral("h.f_appr_no"));
    // The wildcard stands at the end alone: "1234" finds approval numbers that begin with 1234,
    // not those that contain it.
    values << Dialect::likeLiteral(f.apprNo.trimmed()) + QLatin1Char('%');
  }
  const QString noLock = d.noLock();
  QStringList selected;
  // Inside this loop f is a column name and hides the filter parameter of the same name.
  for (const QString &f : HistoryFields()) selected << QStringLiteral("h.") + f;
  // The left joins keep a history row whose company is not in q_company. The first name is looked
  // up by the f_in_ company, the second by the f_app_ company.
  s.sql = QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) +
          QStringLiteral(
              ", CONCAT(RTRIM(c.f_com_nm), '-', RTRIM(c.f_coms_nm)) AS f_comnm, "
              "CONCAT(RTRIM(a.f_com_nm), '-', RTRIM(a.f_coms_nm)) AS f_app_comnm FROM q_credit_history_new h") +
          noLock + QStringLiteral(" LEFT JOIN q_company c") + noLock +
          QStringLiteral(" ON c.f_com_no = h.f_in_com_no AND c.f_coms_no = h.f_in_coms_no LEFT JOIN q_company a") +
          noLock + QStringLiteral(" ON a.f_com_no = h.f_app_com_no AND a.f_coms_no = h.f_app_coms_no WHERE ") +
          where.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY h.f_no");
  s.values = values;
  s.fields = HistoryFields();
  s.fields << QStringLiteral("f_comnm") << QStringLiteral("f_app_comnm");
  return s;
}

// An empty or unknown code falls through to "기타", so the list cell is never blank.
QString CardListKindText(const QString &g) {
  const QString k = g.trimmed();
  if (k == QLatin1String("00")) return QStringLiteral("승인");
  if (k == QLatin1String("01")) return QStringLiteral("현금영수증");
  if (k == QLatin1String("02")) return QStringLiteral("취소");
  if (k == QLatin1String("03")) return QStringLiteral("영수증취소");
  return QStringLiteral("기타");
}

// Unlike CardListKindText, an unknown code gives an empty text here.
QString CardApprovalKindText(const QString &g) {
  const QString k = g.trimmed();
  if (k == QLatin1String("00")) return QStringLiteral("카드승인");
  if (k == QLatin1String("01")) return QStringLiteral("현금영수증");
  if (k == QLatin1String("02")) return QStringLiteral("카드취소");
  if (k == QLatin1String("03")) return QStringLiteral("현금영수증취소");
  return {};
}

// The numbers are the ones CardPayment branches on. With 0 it enters neither vendor's branch and
// returns Failed.
int CardVendorKindOf(const QString &vender) {
  const QString v = vender.trimmed();
  if (v == QLatin1String("SMARTRO")) return 3;
  if (v == QLatin1String("ONOFF")) return 4;
  return 0;
}

// Three parties go into the request: the order's company and the card's company come from the row,
// the own company and user from the operator who cancels.
CardRequest CardCancelRequest(const QSqlRecord &row, const CardOperator &op) {
  // A column that is absent or NULL reads as an empty text, and through number below as 0, so a
  // gap in the row does not stop the request being built.
  auto text = [&row](const char *f) { return row.value(QLatin1String(f)).toString().trimmed(); };
  auto number = [&row](const char *f) { return row.value(QLatin1String(f)).toInt(); };
  CardRequest r;
  r.merchantId = text("f_mkey");
  // The order the cancellation belongs to, so that its card total drops by the amount.
  r.orderNo = number("f_order_no");
  r.orderNoText = QString::number(r.orderNo);
  r.orderGrpNo = number("f_in_grp_no");
  r.orderComNo = text("f_in_com_no");
  r.orderComsNo = text("f_in_coms_no");
  r.cardGrpNo = number("f_app_grp_no");
  r.cardComNo = text("f_app_com_no");
  r.cardComsNo = text("f_app_coms_no");
  r.agencyFee = number("f_card_fee");
  r.ownGrpNo = op.grpNo;
  r.ownComNo = op.comNo;
  r.ownComsNo = op.comsNo;
  r.userId = op.userId;
  r.userNo = op.userNo;
  r.userName = op.userName;
  r.cancel = 1;
  r.instalment = QStringLiteral("00");
  // The cancellation is for the whole approved amount of the row, not a part of it.
  r.amount = number("f_in_amt");
  r.approvalNo = text("f_appr_no");
  r.terminalId = text("f_tid");
  // The ONOFF cancel call takes the sequence and the approval's date as well. The date goes
  // without dashes: "2024-03-05" becomes "20240305".
  if (CardVendorKindOf(text("f_vender")) == 4) {
    r.seqNo = text("f_seq_no");
    r.cancelDate = text("f_in_date").remove(QLatin1Char('-'));
  }
  return r;
}

// The configured page supplies the scheme and host; its own path and query are replaced by the
// receipt path and the tran_seq item.
QString CardReceiptSmsText(const QString &page, const QString &seqNo) {
  QUrl url(page.trimmed());
  if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
      url.host().isEmpty())
    return {};
  url.setPath(kCardReceiptPath);
  QUrlQuery q;
  q.addQueryItem(QStringLiteral("tran_seq"), seqNo.trimmed());
  url.setQuery(q);
  return QStringLiteral("신용카드전표 ") + url.toString();
}

}  // namespace drav
