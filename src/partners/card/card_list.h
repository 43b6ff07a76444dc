#pragma once
// The card approval list's rules without widgets: the search statement over q_credit_history_new
// with the company names, the period's cut to 180 days, the kind texts, the vendor kind of a row,
// the cancellation request a row makes, and the receipt texts.
#include "core/db/dialect.h"
#include "core/db/list_query.h"
#include "core/services/card_types.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

namespace drav {

inline constexpr int kCardListMaxDays = 180;
inline const QString kCardReceiptPath = QStringLiteral("/api/receipt/card.html");

// The search: period, "구분" (0 "전체", 1 "미확인", 2 "기타"), side (0 "전체", 1 "승인",
// 2 "승인대행"), the company item chosen, the approval-number text.
struct CardListFilter {
  QDate from, to;
  int kind = 0;
  int side = 0;
  bool allCompanies = false;  // the "--전체--" item
  int grpNo = 0;              // the work group of the chosen item
  QString comNo, comsNo;      // the chosen company
  int ownRole = 0;            // the logged-in company's role (0 association, 1 work-group master, ...)
  QStringList keys;           // the shown company keys (code + branch)
  QString apprNo;
};

// The start of the period searched: at most 180 days before its end.
QDate CardListStart(const QDate &from, const QDate &to);
ListStatement CardListStatement(const CardListFilter &filter, const Dialect &dialect);

// "승인" "00", "현금영수증" "01", "취소" "02", "영수증취소" "03", else "기타".
QString CardListKindText(const QString &serviceGubun);
// The detail's "승인구분": "카드승인", "현금영수증", "카드취소", "현금영수증취소".
QString CardApprovalKindText(const QString &serviceGubun);
// 3 for "SMARTRO", 4 for "ONOFF", 0 for anything else.
int CardVendorKindOf(const QString &vender);

// The cancellation of a list row by the logged-in user of the operator company: the row's merchant
// key, companies, fee, amount and order number, the approval it cancels.
struct CardOperator {
  int grpNo = 0;
  QString comNo, comsNo, userId, userNo, userName;
};
CardRequest CardCancelRequest(const QSqlRecord &row, const CardOperator &op);

// The receipt SMS's text: "신용카드전표 " and the receipt page with the row's sequence; empty when
// the page is not an http or https address.
QString CardReceiptSmsText(const QString &page, const QString &seqNo);

}  // namespace drav
