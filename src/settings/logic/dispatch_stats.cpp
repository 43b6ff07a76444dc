/*
 * Turns a period and a company scope into order counts per waiting kind, then into display rows
 * with shares and gauges. The period check and the scope feed the request, the statement is built
 * from it, and the rows it yields pass through the counting step to the formatting step. No query
 * is run here. The position of a kind in the fixed table is its index in the counts and in the
 * display rows.
 */
#include "settings/logic/dispatch_stats.h"

#include "core/codes/code_tables.h"
#include "core/db/tables/order_tables.h"

namespace drav {

namespace {

QString day(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

// numerator / denominator rounded to the nearest integer, a half to the even one (both positive).
qint64 roundHalfEven(qint64 numerator, qint64 denominator) {
  // Twice the remainder is compared with the denominator, so no floating point is needed: 300 / 8
  // is 37 remainder 4, a half, and the odd 37 becomes 38, while 100 / 8 stays at the even 12.
  const qint64 q = numerator / denominator;
  const qint64 twice = 2 * (numerator % denominator);
  if (twice > denominator || (twice == denominator && q % 2 == 1)) return q + 1;
  return q;
}

const QString kNoOrders = QStringLiteral("0 건");
const QString kNoShare = QStringLiteral("0 %");

QString countText(qint64 count) { return ThousandsText(count) + QStringLiteral(" 건"); }

// The company condition on the taking company of an order, with its values.
QString scopeCondition(const ScopeExtent &scope, QVariantList &values) {
  using H = QProcessH;
  switch (scope.reach) {
    case ScopeReach::Everything: return {};
    case ScopeReach::WorkGroup: values << scope.groupNo; return QStringLiteral(" AND %1 = ?").arg(H::f_igrp_no.name);
    case ScopeReach::Keys: break;
  }
  if (scope.keys.isEmpty()) return QStringLiteral(" AND 1 = 0");  // no company, no orders
  QStringList ors;
  for (const QString &key : scope.keys) {
    ors << QStringLiteral("(%1 = ? AND %2 = ?)").arg(H::f_icom_no.name, H::f_icoms_no.name);
    // "1234567" binds "1234" and "567", in the order of the two placeholders.
    values << key.left(4) << key.mid(4, 3);
  }
  return QStringLiteral(" AND (") + ors.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

}  // namespace

const std::array<DispatchKind, kDispatchKindCount> &DispatchKinds() {
  static const std::array<DispatchKind, kDispatchKindCount> kinds = {{
      {QStringLiteral("직권배차"), QStringLiteral("00")},
      {QStringLiteral("그룹대기"), QStringLiteral("01")},
      {QStringLiteral("자사대기"), QStringLiteral("02")},
      {QStringLiteral("공유대기"), QStringLiteral("03")},
      {QStringLiteral("SMS배차"), QStringLiteral("04")},
      {QStringLiteral("小그룹대기"), QStringLiteral("05")},
  }};
  return kinds;
}

DispatchPeriodCheck CheckDispatchPeriod(const QDate &from, const QDate &to, const QDate &today) {
  DispatchPeriodCheck c;
  c.from = from;
  if (from.daysTo(today) >= 32) {
    c.from = today.addDays(-1);
    c.startMoved = true;
  }
  // Tested after the correction, so both flags can be set: a period from 40 to 35 days ago gets
  // yesterday as its start, which is past its end.
  c.refused = c.from > to;
  return c;
}

ScopeExtent DispatchStatsScope(const CompanyScope &companies) {
  ScopeExtent e = companies.extent(TransferredMembers::Left);
  // Left as a key, "0000000" would match only orders taken by that one company.
  if (e.reach == ScopeReach::Keys && e.keys == QStringList{QStringLiteral("0000000")}) {
    e.reach = ScopeReach::Everything;
    e.keys.clear();
  }
  return e;
}

ListStatement DispatchCountsStatement(const DispatchStatsRequest &r, const Dialect &d) {
  using H = QProcessH;
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV2_N11.LoadDispatchCounts");
  s.fields = {H::f_wait_cd.name, QStringLiteral("cnt")};
  const PeriodTables tables = ProcessTablesOfPeriod(r.from, r.to, r.today);
  QStringList parts;
  const auto part = [&](const QString &table) {
    // Values are bound by position: the two dates stand before the scope's values in each part,
    // and a second part repeats the whole set.
    s.values << day(r.from) << day(r.to);
    const QString scope = scopeCondition(r.scope, s.values);
    parts << QStringLiteral(
                 "SELECT %1, COUNT(*) AS cnt FROM %2%3 WHERE %4 BETWEEN ? AND ?"
                 " AND %5 IN ('00', '01', '02', '03') AND %6 > 999%7 GROUP BY %1")
                 .arg(H::f_wait_cd.name, table, d.noLock(), H::f_in_date.name, H::f_status.name, H::f_tot_amt.name,
                      scope);
  };
  if (tables.older) part(QProcessHx::def().table);
  if (tables.current) part(QProcessH::def().table);
  // With neither table in the period, the SQL stays empty while label and fields are set.
  if (parts.isEmpty()) return s;
  // A code found in both tables comes as two rows, say 5 and 3, and the outer sum makes them 8.
  s.sql = QStringLiteral("SELECT %1, CAST(SUM(cnt) AS BIGINT) AS cnt FROM (%2) dispatch_counts GROUP BY %1")
              .arg(H::f_wait_cd.name, parts.join(QStringLiteral(" UNION ALL ")));
  return s;
}

std::array<qint64, kDispatchKindCount> DispatchCountsOf(const ListRows &rows) {
  std::array<qint64, kDispatchKindCount> counts{};
  const auto &kinds = DispatchKinds();
  for (int i = 0; i < rows.size(); ++i) {
    const QString code = rows.text(i, QProcessH::f_wait_cd.name).trimmed();
    for (int k = 0; k < kDispatchKindCount; ++k)
      if (kinds[k].waitCd == code) counts[k] += rows.value(i, QStringLiteral("cnt")).toLongLong();
  }
  return counts;
}

DispatchStats DispatchStatsOf(const std::array<qint64, kDispatchKindCount> &counts) {
  DispatchStats out;
  qint64 total = 0;
  for (qint64 c : counts) total += std::max<qint64>(c, 0);
  const auto &kinds = DispatchKinds();
  for (int k = 0; k < kDispatchKindCount; ++k) {
    DispatchStatRow &row = out[k];
    row.caption = kinds[k].caption;
    row.count = std::max<qint64>(counts[k], 0);
    // This also guards the divisions below: a total of 0 means that every count is 0.
    if (row.count == 0) {
      row.countText = kNoOrders;
      row.shareText = kNoShare;
      continue;
    }
    const qint64 hundredths = roundHalfEven(row.count * 10000, total);
    row.countText = countText(row.count);
    // 1 of 3 orders gives 3333 hundredths, "33.33 %"; the padding turns 5 hundredths into "0.05
    // %".
    row.shareText = QStringLiteral("%1.%2 %").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    row.gauge = int(roundHalfEven(row.count * 100, total));
    if (kinds[k].waitCd == QLatin1String("04")) row.gauge = std::max(row.gauge, 1);
  }
  DispatchStatRow &sum = out[kDispatchKindCount];
  sum.caption = kDispatchTotalCaption;
  sum.count = total;
  sum.countText = total > 0 ? countText(total) : kNoOrders;
  // Set outright, since rounded shares need not add up: three equal kinds give 99.99.
  sum.shareText = total > 0 ? QStringLiteral("100 %") : kNoShare;
  sum.gauge = total > 0 ? 100 : 0;
  return out;
}

}  // namespace drav
