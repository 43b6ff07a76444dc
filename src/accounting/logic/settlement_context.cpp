/*
 * Builds the values the settlement window works from: its settings, the company context and the
 * SQL condition for the reach of its queries. MakeSettlementContext sets the level flags once and
 * leaves the rest to TakeOverCompany, which can be called again for another company.
 */
#include "accounting/logic/settlement_context.h"

#include <QStringList>

namespace drav {

CustomerSettlementSettings CustomerSettlementSettings::fromSettings(const Settings &settings) {
  CustomerSettlementSettings s;
  // Set but empty: no company.
  if (settings.value(kKeyDetailAddressCompanies).isValid())
    s.detailAddressCompanies = settings.list(kKeyDetailAddressCompanies);
  // The member's initial value is handed in as the fallback for a setting that is not there.
  s.distanceColumnsCompany = settings.text(kKeyDistanceColumnsCompany, s.distanceColumnsCompany).trimmed();
  s.settleRangeExemptUser = settings.text(kKeySettleRangeExemptUser).trimmed();
  return s;
}

SettlementSettings SettlementSettings::fromSettings(const Settings &settings) {
  SettlementSettings s;
  s.customer = CustomerSettlementSettings::fromSettings(settings);
  s.taxInvoiceTabCompany = settings.text(kKeyTaxInvoiceTabCompany, s.taxInvoiceTabCompany).trimmed();
  return s;
}

SettlementContext MakeSettlementContext(const SettlementCompany &company, const CompanyScope &scope) {
  SettlementContext c;
  // The levels come from the session's own role, not from the company handed in, so a change of
  // company need not touch them.
  const int role = scope.ownRole();
  c.AssociationLevel = role == kRoleSystem;
  c.GroupManagerLevel = role == kRoleGroupMaster;
  TakeOverCompany(c, company, scope);
  return c;
}

void TakeOverCompany(SettlementContext &c, const SettlementCompany &company, const CompanyScope &scope) {
  const TCom_Info &info = company.company;
  c.ComKey = info.f_com_no.str() + info.f_coms_no.str();
  c.GrpNoText = QString::number(info.f_grp_no);
  c.ComLabel = info.ComLabel;
  c.ComTel = info.f_tel;
  c.ComSettings = company.initVals;
  // The reach comes from the session scope, not from the company argument.
  c.scope = scope.extent(TransferredMembers::Left);
}

BoundCondition SettlementScopeCondition(const ScopeExtent &scope, const QString &alias) {
  const QString p = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
  switch (scope.reach) {
    // Empty SQL: the caller must then leave out the joining AND or WHERE.
    case ScopeReach::Everything: return {};
    case ScopeReach::WorkGroup: return {p + QStringLiteral("f_grp_no = ?"), {scope.groupNo}};
    case ScopeReach::Keys: break;
  }
  // Without this, an empty key list would give "()", which is not valid SQL; "1 = 0" matches no
  // row.
  if (scope.keys.isEmpty()) return {QStringLiteral("1 = 0"), {}};
  QStringList ors;
  QVariantList values;
  for (const QString &k : scope.keys) {
    ors << QStringLiteral("(%1f_com_no = ? AND %1f_coms_no = ?)").arg(p);
    // Two values per key, in the order of the two placeholders above: "1234567" adds "1234", then
    // "567".
    values << k.left(4) << k.mid(4, 3);
  }
  // The outer parentheses hold the ORs together when the caller joins the condition to others with
  // AND.
  return {QLatin1Char('(') + ors.join(QStringLiteral(" OR ")) + QLatin1Char(')'), values};
}

}  // namespace drav
