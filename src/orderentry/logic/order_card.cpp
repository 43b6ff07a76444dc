/*
 * Holds the rules for paying an order by card: which company may take cards, how much is due, what
 * an entered payment must satisfy and how stored payments are listed and named. Ceilings come from
 * the settings as text, are parsed into entries, and the one matching the company is handed to the
 * approval check. Stored payments are read through one statement builder that finds them by order
 * number or, before the order is saved, by temporary key. Failed reads are reported apart from
 * empty results.
 */
#include "orderentry/logic/order_card.h"

#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/order_record_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/settings.h"

#include <QUrl>

#include <cmath>
#include <limits>

namespace drav {

// Returns either exactly 20 digits or an empty text. Everything but the ASCII digits is dropped
// first, so separators in the note do not matter; fewer than 19, exactly 21 or more than 100
// digits give nothing.
QString CardRefFromNote(const QString &note) {
  QString d;
  for (const QChar c : note)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) d += c;
  const int n = int(d.size());
  // Pads the last group to two digits: 18 digits followed by 7 end in 07.
  if (n == 19) return d.left(18) + QLatin1Char('0') + d.mid(18, 1);
  if (n == 20) return d;
  // Skips the 17th and 18th digits and keeps the last four, which again makes 20.
  if (n == 22) return d.left(16) + d.mid(18, 2) + d.mid(20, 2);
  if (n >= 23 && n <= 100) return d.left(20);
  return {};
}

// Entries are separated by ";" and read as side:companies:ceiling:message. For example,
// "call:A1+A2:500,000:Note: x" gives companies A1 and A2, ceiling 500000 and message "Note: x". An
// entry that does not parse is skipped and the others still count.
QVector<CardCeilingEntry> ParseCardCeilings(const QString &text) {
  QVector<CardCeilingEntry> out;
  for (const QString &raw : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QStringList f = raw.trimmed().split(QLatin1Char(':'));
    if (f.size() < 4) continue;
    CardCeilingEntry e;
    const QString against = f[0].trimmed().toLower();
    if (against != QLatin1String("call") && against != QLatin1String("own")) continue;
    e.ownCompany = against == QLatin1String("own");
    for (const QString &c : f[1].split(QLatin1Char('+'), Qt::SkipEmptyParts))
      if (!c.trimmed().isEmpty()) e.companies << c.trimmed();
    bool ok = false;
    // The commas are removed because toLongLong does not accept thousands separators.
    e.ceiling = QString(f[2]).remove(QLatin1Char(',')).trimmed().toLongLong(&ok);
    // The message may itself contain ":", so everything from the fourth part on is joined again.
    e.message = f.mid(3).join(QLatin1Char(':')).trimmed();
    if (!ok || e.companies.isEmpty()) continue;
    out << e;
  }
  return out;
}

CardSettings LoadCardSettings(const Settings &settings) {
  CardSettings s;
  // An unquoted value with commas arrives in parts; joined again it is the text as written.
  s.ceilings = ParseCardCeilings(settings.list(kKeyCardApprovalCeiling).join(QLatin1Char(',')));
  s.noCancelCompanies = settings.list(kKeyNoCardCancelCompanies);
  s.receiptBaseUrl = settings.text(kKeyCardReceiptUrl).trimmed();
  s.supportPhone = settings.text(kKeyCardSupportPhone).trimmed();
  return s;
}

// The first matching entry wins, so the order in the settings matters when a company appears
// twice. Each entry says whether it is matched against the own company or the call's company;
// without a match the default ceiling and text apply.
CardCeilingEntry CardCeilingFor(const QVector<CardCeilingEntry> &entries, const QString &callComNo,
                                const QString &ownComNo) {
  for (const CardCeilingEntry &e : entries)
    if (e.companies.contains((e.ownCompany ? ownComNo : callComNo).trimmed())) return e;
  CardCeilingEntry fallback;
  fallback.ceiling = kDefaultCardCeiling;
  fallback.message = kDefaultCardCeilingText;
  return fallback;
}

namespace {

// A whole number typed, or `fallback` when the text is none.
qint64 wholeNumber(const QString &text, qint64 fallback) {
  // The fallback lets callers choose a value that fails their own range check, so text that is no
  // number needs no separate test.
  bool ok = false;
  const qint64 v = text.trimmed().toLongLong(&ok);
  return ok ? v : fallback;
}

}  // namespace

// Stops at the first failure and returns its message with the field concerned. cardNo is set in
// every case, amount once it is within the ceiling, and year and month only when all checks have
// passed.
CardApprovalCheck CheckCardApproval(const CardApprovalInput &in, const CardCeilingEntry &ceiling) {
  CardApprovalCheck c;
  for (const QString &part : in.number) c.cardNo += part.trimmed();
  if (c.cardNo.size() != 15 && c.cardNo.size() != 16) {
    c.message = QStringLiteral("카드번호를 정확히 입력해 주십시요.");
    c.field = CardEntryField::CardNumber;
    return c;
  }
  const qint64 amount = wholeNumber(in.amount, 0);
  // The upper bound keeps the later conversion to int from overflowing.
  if (amount < 1 || amount > std::numeric_limits<int>::max()) {
    c.message = QStringLiteral("금액 정확히 입력해 주십시요.");
    c.field = CardEntryField::Amount;
    return c;
  }
  // An amount equal to the ceiling passes.
  if (amount > ceiling.ceiling) {
    c.message = ceiling.message;
    c.field = CardEntryField::Amount;
    return c;
  }
  c.amount = int(amount);
  const qint64 month = wholeNumber(in.month, -1);
  if (month < 1 || month > 12) {
    c.message = QStringLiteral("카드유효기간을 정확히 입력해 주십시요.");
    c.field = CardEntryField::Month;
    return c;
  }
  const qint64 year = wholeNumber(in.year, -1);
  // The year is entered with two digits: 27 passes, 2027 does not.
  if (year < 12 || year > 50) {
    c.message = QStringLiteral("카드유효기간을 정확히 입력해 주십시요.");
    c.field = CardEntryField::Year;
    return c;
  }
  if (in.receiptSms && in.phone.trimmed().isEmpty()) {
    c.message = QStringLiteral("SMS으로 영수증을 보내시려면 전화번호를 입력하세요");
    c.field = CardEntryField::Phone;
    return c;
  }
  // Both parts are padded to two digits, so month 7 becomes "07".
  c.year = QStringLiteral("%1").arg(year, 2, 10, QLatin1Char('0'));
  c.month = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
  return c;
}

// Adds a tenth, rounded down by the integer division: 15,005 gives 15,005 + 1,500 = 16,505.
qint64 ProposedCardAmount(qint64 customerTotal) { return customerTotal + customerTotal / 10; }

// The flag decides whether f_cust_add_amt stays in the amount. With a total of 30,000, 5,000 of it
// added and 10,000 paid, the result is 20,000 when set and 15,000 when not. It goes negative if
// more was paid than is due.
qint64 CardAmountDue(const OrderRecord &order, bool newCustAddAmt) {
  const qint64 total = order.toInt64(QProcessH::f_tot_amt.name);
  const qint64 paid = order.toInt64(QProcessH::f_credit_amt.name);
  return newCustAddAmt ? total - paid : total - order.toInt64(QProcessH::f_cust_add_amt.name) - paid;
}

// In the default rounding mode halves go to the even number: 100 at 2.5 percent gives 2, and 100
// at 3.5 percent gives 4.
int CardAgencyFee(int amount, double feeRate) { return int(std::nearbyint(double(amount) * feeRate / 100.0)); }

// A positive share class settles the matter without a database read. Otherwise the approval
// company's balance decides, and exactly 50,000 is enough.
CardOffer CardPaymentOffer(DbConnection &db, int shareClass, const QString &orderComNo) {
  if (shareClass > 0) return CardOffer::Offered;
  DbQuery q(db, QStringLiteral("IsCardPaymentAllowed"));
  // Every settings row of the order's company, with its card-approval company when that is on file.
  const QString sql = QStringLiteral("SELECT qc.f_com_no AS card_com_no, qc.f_com_amount FROM q_init_val qi") +
                      q.dialect().noLock() + QStringLiteral(" LEFT JOIN q_company qc") + q.dialect().noLock() +
                      QStringLiteral(
                          " ON qc.f_com_no = qi.f_card_app_com_no AND qc.f_coms_no = qi.f_card_app_coms_no"
                          " WHERE qi.f_com_no = ?");
  // A failed read marks the connection closed; the next statement reconnects.
  if (!q.exec(sql, {orderComNo.trimmed()})) return CardOffer::Unread;
  // The first row that names a company on file decides.
  while (q.next())
    if (!q.isNull(QStringLiteral("card_com_no")))
      return q.toInt64(QCompany::f_com_amount.name) >= 50000 ? CardOffer::Offered : CardOffer::LowBalance;
  // Reached when the company has no settings row, and also when none of its rows joins to a
  // company on file.
  return CardOffer::NoApprovalCompany;
}

// Offered gives an empty text, so an empty result means there is nothing to refuse.
QString CardRefusalText(CardOffer offer) {
  switch (offer) {
    case CardOffer::Offered: break;
    case CardOffer::NoApprovalCompany:
      return QStringLiteral("카드결제 승인대행사가 지정되지 않은 회원사입니다. 카드결제를 할 수 없습니다");
    case CardOffer::LowBalance: return QStringLiteral("충전금이 5만원 미만으로 카드결제를 할 수 없습니다");
    case CardOffer::Unread:
      return QStringLiteral("카드결제 가능 여부를 확인하지 못했습니다. 잠시 후 다시 시도해 주십시요.");
  }
  return {};
}

// A positive order number takes precedence over the key. Rows still waiting for their order carry
// f_order_no -1 and are narrowed by key and entering company, so one window does not list
// another's payments.
CardListStatement CardRowsStatement(DbConnection &db, int orderNo, const QString &cardKey, const QString &comNo,
                                    const QString &comsNo) {
  const Dialect dialect = db.dialect();
  const QString from = QStringLiteral("SELECT * FROM q_credit_history_new") + dialect.noLock();
  if (orderNo > 0) return {from + QStringLiteral(" WHERE f_order_no = ? ORDER BY f_no"), {orderNo}};
  if (!cardKey.trimmed().isEmpty())
    return {from + QStringLiteral(" WHERE f_order_no = -1 AND f_tmp_key = ? AND f_in_com_no = ? AND f_in_coms_no = ? "
                                  "ORDER BY f_no"),
            {cardKey.trimmed(), comNo, comsNo}};
  // An unsaved order without a key has no rows.
  return {from + QStringLiteral(" WHERE f_order_no = -2 ORDER BY f_no"), {}};
}

// Every kind other than the three named ones is shown as a cancelled receipt.
QString CardKindText(const QString &kind) {
  const QString k = kind.trimmed();
  if (k == QLatin1String("00")) return QStringLiteral("승인");
  if (k == QLatin1String("01")) return QStringLiteral("영수증");
  if (k == QLatin1String("02")) return QStringLiteral("취소");
  return QStringLiteral("영수증취소");
}

// Defined by exclusion, which agrees with CardKindText: whatever is neither approval nor
// cancellation is shown there as a receipt or its cancellation.
bool IsCardReceiptRow(const QString &kind) {
  const QString k = kind.trimmed();
  return k != QLatin1String("00") && k != QLatin1String("02");
}

// Needs an approval row with an approval number and a balance of exactly 0.
bool CanCancelCardRow(const CardRow &row) {
  return row.balance == 0 && row.kind.trimmed() == QLatin1String("00") && !row.apprNo.trimmed().isEmpty();
}

QString PaymentKindText(const QString &payment) {
  const QString p = payment.trimmed();
  if (p == QLatin1String("00")) return QStringLiteral("현금");
  if (p == QLatin1String("01")) return QStringLiteral("신용");
  if (p == QLatin1String("02")) return QStringLiteral("착불");
  if (p == QLatin1String("03")) return QStringLiteral("송금");
  if (p == QLatin1String("04")) return QStringLiteral("카드");
  return QStringLiteral("기타");
}

// Gives an empty text when the base is empty, has no host or uses another scheme, so no message
// with a broken link is built.
QString CardVoucherText(const QString &baseUrl, const QString &tranKey) {
  const QUrl base(baseUrl.trimmed());
  const QString scheme = base.scheme().toLower();
  if (!base.isValid() || base.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    return {};
  QUrl page(base);
  // Replaces any path of the configured base, and the next call replaces its query; only scheme,
  // host, port and the like are kept.
  page.setPath(QStringLiteral("/api/receipt/card.html"));
  // The key is encoded so that characters such as "&" or "#" in it stay part of the value.
  page.setQuery(QStringLiteral("tran_seq=") + QString::fromLatin1(QUrl::toPercentEncoding(tranKey.trimmed())));
  return kCardVoucherSubject + QLatin1Char(' ') + page.toString(QUrl::FullyEncoded);
}

// No result means the read failed, while an empty list means there are no payments; callers must
// keep the two apart.
std::optional<QVector<CardRow>> ReadCardRows(DbConnection &db, int orderNo, const QString &cardKey,
                                             const QString &comNo, const QString &comsNo) {
  const CardListStatement st = CardRowsStatement(db, orderNo, cardKey, comNo, comsNo);
  DbQuery q(db, QStringLiteral("frame_S2b1.q_credit_history_new"));
  if (!q.exec(st.sql, st.values)) return std::nullopt;
  QVector<CardRow> rows;
  while (q.next()) {
    CardRow r;
    r.inDate = q.str(QCreditHistoryNew::f_in_date.name);
    r.inTime = q.str(QCreditHistoryNew::f_in_time.name);
    // Kept untrimmed, like the approval number; the functions that test them trim for themselves.
    r.kind = q.str(QCreditHistoryNew::f_service_gubun.name);
    r.apprNo = q.str(QCreditHistoryNew::f_appr_no.name);
    r.vender = q.str(QCreditHistoryNew::f_vender.name).trimmed();
    r.tid = q.str(QCreditHistoryNew::f_tid.name);
    r.seqNo = q.str(QCreditHistoryNew::f_seq_no.name);
    r.mkey = q.str(QCreditHistoryNew::f_mkey.name).trimmed();
    r.userId = q.str(QCreditHistoryNew::f_drv_ID.name);
    r.userName = q.str(QCreditHistoryNew::f_user_name.name);
    r.inAmt = q.toInt(QCreditHistoryNew::f_in_amt.name);
    r.outAmt = q.toInt(QCreditHistoryNew::f_out_amt.name);
    r.cardFee = q.toInt(QCreditHistoryNew::f_card_fee.name);
    r.balance = q.toInt(QCreditHistoryNew::f_balance.name);
    r.orgInAmt = q.toInt(QCreditHistoryNew::f_org_in_amt.name);
    r.discount = q.toInt(QCreditHistoryNew::f_discount.name);
    r.appGrpNo = q.toInt(QCreditHistoryNew::f_app_grp_no.name);
    r.appComNo = q.str(QCreditHistoryNew::f_app_com_no.name).trimmed();
    r.appComsNo = q.str(QCreditHistoryNew::f_app_coms_no.name).trimmed();
    rows << r;
  }
  // The loop also ends when fetching fails, so this check keeps a partial list from passing as
  // complete.
  if (!q.ok()) return std::nullopt;
  return rows;
}

}  // namespace drav
