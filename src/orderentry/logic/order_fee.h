#pragma once
// The order's fee: the base amounts of the open order from the customer's previous order on the
// route, from distance pricing or from the standard fee tables; the association's reference fee
// and the campaign cost shown beside it; and storing a typed basic fee as the standard fee of the
// route. Plain logic over the order record; the frame passes its connections, the company's
// switches and the settings, and shows what comes back.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/db/connection.h"
#include "core/session/company_scope.h"
#include "core/settings.h"
#include "core/types/records.h"
#include "orderentry/logic/order_distance.h"
#include "orderentry/logic/order_record.h"

namespace drav {

// Per-installation rules of the fee besides those of the distance.
struct FeeSettings {
  // DistancePricingCompanies, RegionalPricingCompanies and the band raise.
  DistanceSettings distance;
  // Distance pricing applies from this date on; a null date: from any date.
  QDate DistancePricingStartDate;
  // Customers (f_cust_no) never priced by distance.
  QList<int> DistancePricingExemptCustomers;
  // Companies (4-character numbers) that show no campaign cost of a route (NoCampCostCompanies).
  QStringList NoCampCostCompanies;
  // The older key CampaignCostCompanies, read while a configuration holds it and not the key
  // above: then only these companies show the campaign cost.
  std::optional<QStringList> CampaignCostCompanies;
};
// Whether the selected company and the order's company show the campaign cost under the settings.
bool CampaignCostApplies(const FeeSettings &settings, const QString &selectedComNo, const QString &orderComNo);

// Settings keys: a date "yyyy-MM-dd", comma-separated customer numbers, comma-separated company
// numbers.
inline const QString kKeyDistancePricingStartDate = QStringLiteral("OrderEntry/DistancePricingStartDate");
inline const QString kKeyDistancePricingExemptCustomers = QStringLiteral("OrderEntry/DistancePricingExemptCustomers");
inline const QString kKeyNoCampCostCompanies = QStringLiteral("OrderEntry/NoCampCostCompanies");
inline const QString kKeyCampaignCostCompanies = QStringLiteral("OrderEntry/CampaignCostCompanies");

// Reads the distance settings (LoadDistanceSettings) and the three keys above; a missing or
// unreadable key leaves its value empty (no start date, nobody exempt, no campaign companies).
FeeSettings LoadFeeSettings(const Settings &settings);

// Caption and tag of the first vehicle button FB201 for a motorcycle with cargo rack.
inline const QString kCargoRackCaption = QStringLiteral("짐받이");
constexpr int kCargoRackTag = 1;

// Everything the fee calculation needs besides the order and the call record.
struct OrderFeeInput {
  QString selectedComNo;  // company number of the company selected in the main window
  // The switches of the call's company (ComInitVals at the call's ComIndex); off for a company
  // outside the operator's list.
  bool defaultFee = false;     // f_dflt_amt_use_YN: the standard fee becomes the applied fee
  bool callCenterFee = false;  // f_callcenter_fee_useYN
  QString callCenterComNo;     // company number of the ComInfoList entry at the call's ComIndex
  int carRate = 0;             // the customer's F_car_rate
  FeeSettings settings;
  DistanceServices services;  // routeByAddress and routeByPoints; unset services find no route
  QDate today;
};

// The company part of the input for a call record: the switches and the company number at its
// ComIndex in the company list and its settings rows (the session's ComInfoList and ComInitVals),
// the company selected in the list (its viewIndex) and today (the program's clock). The caller sets
// the car rate, the settings and the services.
OrderFeeInput OrderFeeInputOfCall(const TCallData &call, const CompanyScope &companies,
                                  const QVector<TCom_Init_Val> &settings);

// What the frame does after CalcOrderFee. The display refresh that follows every calculation
// (drivers' position texts with the totals, distance display, automatic driver group, partner
// price) is always the frame's.
struct OrderFeeResult {
  bool priced = false;  // both area codes were set and the sources were consulted
  // The motorcycle became a motorcycle with cargo rack (f_car "01"): FB201 takes
  // kCargoRackCaption and kCargoRackTag, and the vehicle tag text is rebuilt.
  bool cargoRack = false;
  bool previousOrder = false;     // the amounts were copied from a previous order
  bool distanceFee = false;       // f_aply_amt came from distance or regional pricing
  int standardFee = 0;            // the table fee put into f_amount (0 when none)
  bool showReferenceFee = false;  // refresh the reference fee panel (ReferenceFeeText)
  bool showCreditLimit = false;   // the customer belongs to a group: show its credit limit
};

// Prices the order: zeroes the amounts, then takes the previous order of the customer on the same
// route, vehicle and goods (current orders, then older ones), distance or regional pricing, and
// the standard tables as the company's switches allow.
//   func:  the function connection (distance fees)
//   frame: the frame's connection (previous orders)
//   fee:   the second database's connection (standard fee tables)
// A failed query counts as nothing found; nothing is shown.
OrderFeeResult CalcOrderFee(DbConnection &func, DbConnection &frame, DbConnection &fee, OrderRecord &order,
                            const TCallData &call, const OrderFeeInput &in);

// The campaign key found in a text (TDRAV2_m_DM::FindCampaignKey); empty when none.
using CampaignKeyFinder = std::function<QString(const QString &text)>;

// Campaign cost of a route between two block company names: 0 unless the selected company or the
// order's f_icom_no is one of the campaign companies and both trimmed names are set; then
// f_camp_cost of q_camp_cost for the two names' campaign keys (db: the main connection), 0 when
// a key is missing, there is no row or the query fails.
int GetCampaignCost(DbConnection &db, const CampaignKeyFinder &findKey, const OrderRecord &order,
                    const QString &selectedComNo, const FeeSettings &settings, const QString &startName,
                    const QString &arrivalName);

// Text of the reference fee panel: the association's standard fee (company "0000", branch "000",
// grade 0) of the route on fee (the second database's connection), "0" without both area codes
// or without a fee; for a distance-pricing company a "0" gives way to the campaign cost of the
// block company names f_s_cust_nm and f_e_cust_nm (db: the main connection). Amounts with
// thousands separators.
QString ReferenceFeeText(DbConnection &db, DbConnection &fee, const CampaignKeyFinder &findKey,
                         const OrderRecord &order, const QString &selectedComNo, const FeeSettings &settings);

// Keys of the standard fee row a typed basic fee is stored under.
struct StdFeeKeys {
  int grpNo = 0;
  QString comNo;
  QString comsNo;
};

// The keys for a call record: for a company with the call-centre fee (its settings row) the work
// group and company number of its entry of the company list, else the call record's; the branch is
// always the call record's. A company index outside the lists gives the call record's keys.
StdFeeKeys StdFeeKeysOfCall(const TCallData &call, const CompanyScope &companies,
                            const QVector<TCom_Init_Val> &settings);

// Texts of the standard fee save.
inline const QString kStdFeeSavedNewText = QStringLiteral("기본요금을 신규 저장했습니다.");
inline const QString kStdFeeSavedChangedText = QStringLiteral("기본요금을 변경, 저장했습니다.");
inline const QString kStdFeeRefusedText = QStringLiteral("중복 또는 기타 사유로 저장이 취소됐습니다.");

enum class StdFeeSaveOutcome {
  // The rest of the basic-fee exit ends silently (no fee typed):
  Ended,
  FocusStartArea,    // no start area code: focus the start block's area edit, end silently
  FocusArrivalArea,  // no arrival area code: focus the arrival block's area edit, end silently
  // The exit goes on; the focus goes to the total edit DBEdit8:
  SavedNew,      // a new row was stored (kStdFeeSavedNewText shown)
  SavedChanged,  // the route's row was changed (kStdFeeSavedChangedText shown)
  Refused,       // storing failed and nothing changed (kStdFeeRefusedText shown)
  Failed,        // the route's row could not be read; nothing shown
};

// Stores the typed basic fee (commas allowed) as the standard fee of the order's route and
// vehicle in q_std_fee_2, in the column StdFee2Column gives for the order's vehicle and fee grade
// (so the fee is what GetStdFee2 reads back). db: the main connection (province names of the
// area codes); fee: the second database's connection. Messages through the prompt service.
StdFeeSaveOutcome SaveStdFee(DbConnection &db, DbConnection &fee, const OrderRecord &order, const QString &feeText,
                             const StdFeeKeys &keys);

}  // namespace drav
