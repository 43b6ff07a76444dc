#pragma once
// The company the settlement window works for, as values: taken when the window opens and again
// each time the launcher finds it open (the company selected in the main window then), and the
// reach of its queries, which every tab turns into a bound condition.
#include "core/openers/accounting.h"
#include "core/session/company_scope.h"
#include "core/settings.h"
#include "core/types/records.h"

#include <QString>
#include <QVariantList>

namespace drav {

struct SettlementContext {
  QString ComKey;                  // company code (4) + branch code (3) of the settlement company
  QString GrpNoText;               // its work group as decimal text
  QString ComLabel;                // its name-and-branch label
  QString ComTel;                  // its telephone
  TCom_Init_Val ComSettings;       // the own company's settings row
  bool AssociationLevel = false;   // the own company is the association (level 0)
  bool GroupManagerLevel = false;  // the own company manages a work group (level 1)
  // What the queries reach: one company, or for "--전체--" everything, the own work group or the
  // bound keys (members whose calls are only transferred for a while left out).
  ScopeExtent scope;

  QString comNo() const { return ComKey.left(4); }
  QString comsNo() const { return ComKey.mid(4, 3); }
};

// The installation's settings of the customer settlement, with the codes the program always had
// as their defaults.
struct CustomerSettlementSettings {
  // [Accounting] DetailAddressCompanies: companies whose order copy carries the times moved with
  // the settlement date and the address parts.
  QStringList detailAddressCompanies{QStringLiteral("3601"), QStringLiteral("8503"), QStringLiteral("6534")};
  // [Accounting] DistanceColumnsCompany: the company whose detail list shows distance and reason.
  QString distanceColumnsCompany = QStringLiteral("6744");
  // [Accounting] SettleRangeExemptUser: the user ID the 92-day limit does not bind (none: empty).
  QString settleRangeExemptUser;

  static CustomerSettlementSettings fromSettings(const Settings &settings);
  // On the company code of the settlement company's key.
  bool detailAddress(const QString &comKey) const { return detailAddressCompanies.contains(comKey.left(4)); }
  bool distanceColumns(const QString &comNo) const {
    return !distanceColumnsCompany.isEmpty() && comNo.left(4) == distanceColumnsCompany;
  }
};
inline const QString kKeyDetailAddressCompanies = QStringLiteral("Accounting/DetailAddressCompanies");
inline const QString kKeyDistanceColumnsCompany = QStringLiteral("Accounting/DistanceColumnsCompany");
inline const QString kKeySettleRangeExemptUser = QStringLiteral("Accounting/SettleRangeExemptUser");

// The installation's settings of the settlement window.
struct SettlementSettings {
  CustomerSettlementSettings customer;
  // [Accounting] TaxInvoiceTabCompany: the company code that sees the tax-invoice page.
  QString taxInvoiceTabCompany = QStringLiteral("6141");
  static SettlementSettings fromSettings(const Settings &settings);
  // Whether the own company `ownComNo` sees the tax-invoice page.
  bool showsTaxInvoices(const QString &ownComNo) const { return ownComNo.trimmed() == taxInvoiceTabCompany; }
};
inline const QString kKeyTaxInvoiceTabCompany = QStringLiteral("Accounting/TaxInvoiceTabCompany");

// The context for the handed company, the own company's level taken from the session's companies
// (`scope`, as App().companyScope() gives it).
SettlementContext MakeSettlementContext(const SettlementCompany &company, const CompanyScope &scope);

// Takes the handed company over (its key, group, label, telephone, the settings row and the reach),
// leaving the level flags as they were.
void TakeOverCompany(SettlementContext &context, const SettlementCompany &company, const CompanyScope &scope);

// A condition with its bound values ("" and none: no condition).
struct BoundCondition {
  QString sql;
  QVariantList values;
};

// The condition of the reach over the columns `alias`.f_grp_no, f_com_no and f_coms_no
// (alias empty: the bare columns); no key at all reaches nothing.
BoundCondition SettlementScopeCondition(const ScopeExtent &scope, const QString &alias = {});

}  // namespace drav
