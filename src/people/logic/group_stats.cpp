/*
 * Works out the date ranges a payment day gives and folds the procedure's rows into a tree and a
 * flat list in one pass. The period texts are computed here from the month and each row's
 * f_acc_date, so BuildGroupStats must get the same month as GroupStatsStatement. The fields named
 * in the statement are the ones the builder reads back by name. Each row becomes one child and one
 * list row, and its figures are added to its group's sums.
 */
#include "people/logic/group_stats.h"

namespace drav {

namespace {
const QString kDay = QStringLiteral("yyyy-MM-dd");

QString range(const QDate &from, const QDate &to) { return from.toString(kDay) + QLatin1Char('~') + to.toString(kDay); }

QDate firstOf(const QDate &d) { return QDate(d.year(), d.month(), 1); }
QDate lastOf(const QDate &d) { return QDate(d.year(), d.month(), d.daysInMonth()); }

// Reads the figure as a double and rounds it, so 99.6 counts as 100; a value that is not a number
// counts as 0.
qint64 whole(const ListRows &rows, int row, const QString &field) {
  return qRound64(rows.value(row, field).toDouble());
}
}  // namespace

PaymentPeriods PaymentPeriodsOf(int day, const QDate &month) {
  const QDate m = firstOf(month);
  const QDate p = m.addMonths(-1);
  // An invalid month also makes firstOf invalid, and both texts stay empty.
  if (!m.isValid()) return {};
  if (day == 31) {
    // The whole month: its last day, whatever its length (never a 31st a month does not have).
    return {range(m, lastOf(m)), QStringLiteral("--")};
  }
  // For March 2024 this gives 2024-02-02~2024-03-01 and 2024-03-02~2024-03-31.
  if (day == 1) return {range(QDate(p.year(), p.month(), 2), m), range(QDate(m.year(), m.month(), 2), lastOf(m))};
  // Day 15 in March 2024 gives 2024-02-16~2024-03-15, then 2024-03-16~2024-03-31. Both ends must
  // exist: day 28 in March 2023 would start on 29 February 2023, so both texts stay empty.
  const QDate from(p.year(), p.month(), day + 1);
  const QDate cut(m.year(), m.month(), day);
  if (day < 1 || !from.isValid() || !cut.isValid()) return {};
  // When the cut is the last day of its month, the second range lies in the following one: day 30
  // in April 2024 gives 2024-05-01~2024-05-31.
  const QDate next = cut.addDays(1);
  return {range(from, cut), range(next, lastOf(next))};
}

// The labels and the day are written even when both periods are empty.
QString PaymentPeriodText(int day, const QDate &month) {
  const PaymentPeriods p = PaymentPeriodsOf(day, month);
  return QStringLiteral("결제일") + QString::number(day) + QStringLiteral("\r1: ") + p.first + QStringLiteral("\r2: ") +
         p.second;
}

GroupUsage &GroupUsage::operator+=(const GroupUsage &o) {
  crdtCnt += o.crdtCnt;
  crdtAmt += o.crdtAmt;
  cashCnt += o.cashCnt;
  cashAmt += o.cashAmt;
  crdtECnt += o.crdtECnt;
  crdtEAmt += o.crdtEAmt;
  cashECnt += o.cashECnt;
  cashEAmt += o.cashEAmt;
  return *this;
}

// The order must stay that of GroupUsageCaptions, since values and captions can be matched only by
// position.
QVector<qint64> GroupUsage::block() const {
  return {crdtCnt,
          crdtAmt,
          cashCnt,
          cashAmt,
          crdtCnt + cashCnt,
          crdtAmt + cashAmt,
          crdtECnt,
          crdtEAmt,
          cashECnt,
          cashEAmt,
          crdtECnt + cashECnt,
          crdtEAmt + cashEAmt,
          crdtCnt + crdtECnt,
          crdtAmt + crdtEAmt,
          cashCnt + cashECnt,
          cashAmt + cashEAmt,
          crdtCnt + crdtECnt + cashCnt + cashECnt,
          crdtAmt + crdtEAmt + cashAmt + cashEAmt};
}

// The innermost loop varies fastest: 3 periods by 3 kinds by 2 measures give the 18 captions,
// count before amount.
QStringList GroupUsageCaptions() {
  QStringList out;
  for (const QString &period : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("총계")})
    for (const QString &kind : {QStringLiteral("신용"), QStringLiteral("현금"), QStringLiteral("계")})
      for (const QString &what : {QStringLiteral("건수"), QStringLiteral("사용금액")})
        out << period + QLatin1Char(' ') + kind + QLatin1Char(' ') + what;
  return out;
}

ListStatement GroupStatsStatement(const QDate &month, const QString &comNo, const Dialect &dialect) {
  const QDate m = firstOf(month);
  ListStatement s;
  s.label = QStringLiteral("---");
  // The 3 is the number of procedure arguments and has to match the values in the next statement,
  // which are positional.
  s.sql = dialect.procedureCall(QStringLiteral("svr_custom_grp_order_stats"), 3);
  s.values = {m.addMonths(-1).toString(QStringLiteral("yyyy-MM")), m.toString(QStringLiteral("yyyy-MM")), comNo};
  s.fields = {QStringLiteral("f_group_cd"), QStringLiteral("f_group_code"), QStringLiteral("f_group_level"),
              QStringLiteral("f_group_nm"), QStringLiteral("f_group_txt"),  QStringLiteral("f_acc_date"),
              QStringLiteral("Crdt_Cnt"),   QStringLiteral("Crdt_Amt"),     QStringLiteral("Cash_Cnt"),
              QStringLiteral("Cash_Amt"),   QStringLiteral("Crdt_E_Cnt"),   QStringLiteral("Crdt_E_Amt"),
              QStringLiteral("Cash_E_Cnt"), QStringLiteral("Cash_E_Amt")};
  return s;
}

GroupStats BuildGroupStats(const ListRows &rows, const QDate &month) {
  GroupStats out;
  for (int i = 0; i < rows.size(); ++i) {
    const int groupCd = rows.value(i, QStringLiteral("f_group_cd")).toInt();
    const QString periodText = PaymentPeriodText(rows.value(i, QStringLiteral("f_acc_date")).toInt(), month);
    GroupUsage u;
    u.crdtCnt = whole(rows, i, QStringLiteral("Crdt_Cnt"));
    u.crdtAmt = whole(rows, i, QStringLiteral("Crdt_Amt"));
    u.cashCnt = whole(rows, i, QStringLiteral("Cash_Cnt"));
    u.cashAmt = whole(rows, i, QStringLiteral("Cash_Amt"));
    u.crdtECnt = whole(rows, i, QStringLiteral("Crdt_E_Cnt"));
    u.crdtEAmt = whole(rows, i, QStringLiteral("Crdt_E_Amt"));
    u.cashECnt = whole(rows, i, QStringLiteral("Cash_E_Cnt"));
    u.cashEAmt = whole(rows, i, QStringLiteral("Cash_E_Amt"));
    const QString code = rows.text(i, QStringLiteral("f_group_code"));
    const QString name = rows.text(i, QStringLiteral("f_group_nm"));
    const QString text = rows.text(i, QStringLiteral("f_group_txt"));
    // Only the last group is compared, so rows of one group that were not consecutive would open a
    // second group with the same number.
    if (out.groups.isEmpty() || out.groups.last().groupCd != groupCd) {
      GroupStatsGroup g;
      g.no = i;
      g.groupCd = groupCd;
      g.name = name;
      g.periodText = periodText;
      out.groups << g;
    }
    // Taken after the append, because appending may move the elements and leave an earlier
    // reference dangling.
    GroupStatsGroup &g = out.groups.last();
    // The size before this append is the child's number, so numbering starts at 0 in each group.
    g.children << GroupStatsChild{static_cast<int>(g.children.size()), code, text, u};
    g.usage += u;
    out.list << GroupStatsListRow{i, code, name, text, periodText, u};
  }
  return out;
}

QStringList GroupStatsMonths(const QDate &today) {
  const QDate m = firstOf(today);
  QStringList out;
  // Counting down puts the oldest month first: a day in February 2024 gives 2023-11, 2023-12,
  // 2024-01 and 2024-02.
  for (int back = 3; back >= 0; --back) out << m.addMonths(-back).toString(QStringLiteral("yyyy-MM"));
  return out;
}

QString GroupStatsNumber(qint64 value) { return ThousandsText(value); }

}  // namespace drav
