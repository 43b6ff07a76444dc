#pragma once
// Installation settings and services of the order entry, read once at start: distance and
// pricing rules per company, the customer groups that need a required entry, and the route
// services of the address tools.
#include "core/settings.h"
#include "orderentry/logic/order_card.h"
#include "orderentry/logic/order_customer.h"
#include "orderentry/logic/order_deposits.h"
#include "orderentry/logic/order_distance.h"
#include "orderentry/logic/order_extra_amounts.h"
#include "orderentry/logic/order_fee.h"
#include "orderentry/logic/order_share.h"

#include <QHash>

#include <optional>

namespace drav {

// Per-company layout variant of the order window.
enum class OrderWindowVariant { Standard, TrackNumber, TrackMemo, TrackMemoFull, CompactFee };

struct OrderEntryEnv {
  DistanceSettings distance;
  FeeSettings fee;  // its distance part is `distance`
  RequiredEntryGroupList requiredEntryGroups;
  // Companies whose orders need a request reason, and the (company, customer group) pairs whose
  // new orders carry the file-number note.
  QStringList requestReasonCompanies;
  RequiredEntryGroupList fileNumberGroups;
  // Companies whose operators may not change the weighted fee of an order.
  QStringList weightedFeeDisabledCompanies;
  // Companies whose "주문취소" opens the delivery-failure panel instead of the cancel reasons.
  QStringList deliveryFailureCompanies;
  // Companies whose bars show the immediate cancel "취소", and the pseudo driver of the share.
  QStringList directCancelCompanies;
  SharePseudoDriver sharePseudoDriver;
  // The virtual accounts' bank and holder, and the companies' fixed accounts.
  QString depositSmsBank, depositSmsHolder;
  QHash<QString, FixedDepositAccount> fixedDepositAccounts;
  // Companies whose "오더메모" puts "M / " before the order memo.
  QStringList memoPrefixCompanies;
  // Companies whose orders keep the start address they were opened with when the start area is
  // chosen again (the company setting KeepOpenStartAddress).
  QStringList keepOpenStartAddressCompanies;
  // The order window's layout variant by company code, or by company and branch code ("1001100").
  QHash<QString, OrderWindowVariant> windowVariants;
  // Card payment: the approval ceilings, the companies without cancellation, the voucher host and
  // the support phone.
  CardSettings card;
  // Wiring, kept by a reset of the run: the route services of the address tools (filled from the
  // geocoder by InstallGeoServices) and the partner platform's price of a route (unset: the
  // answer of a missing library, 0).
  DistanceServices services;
  PartnerOrderPrice partnerOrderPrice;
  // Lists drop down after a choice (as the operator expects); off for scripted runs.
  bool dropDownLists = true;
};
OrderEntryEnv &EntryEnv();

// Settings keys: comma-separated company numbers, and "company:group" pairs.
inline const QString kKeyRequestReasonCompanies = QStringLiteral("OrderEntry/RequestReasonCompanies");
inline const QString kKeyFileNumberCustomerGroups = QStringLiteral("OrderEntry/FileNumberCustomerGroups");
inline const QString kKeyWeightedFeeDisabledCompanies = QStringLiteral("OrderEntry/WeightedFeeDisabledCompanies");
inline const QString kKeyDeliveryFailureCompanies = QStringLiteral("OrderEntry/DeliveryFailureCompanies");
inline const QString kKeyMemoPrefixCompanies = QStringLiteral("OrderEntry/MemoPrefixCompanies");
inline const QString kKeyKeepOpenStartAddressCompanies = QStringLiteral("OrderEntry/KeepOpenStartAddressCompanies");
// "company:variant" pairs of the order window's layout (variants by name: TrackNumber, TrackMemo,
// TrackMemoFull, CompactFee; Standard for the rest).
inline const QString kKeyOrderWindowVariants = QStringLiteral("OrderEntry/WindowVariants");
// "company:twin" pairs and the document service's twin company.
inline const QString kKeyTwinCompanies = QStringLiteral("OrderEntry/TwinCompanies");
inline const QString kKeyDocTwinCompany = QStringLiteral("OrderEntry/DocTwinCompany");

// The variant named (case-insensitive); nothing for a name that is none.
std::optional<OrderWindowVariant> OrderWindowVariantNamed(const QString &name);

// Reads the settings into EntryEnv() and the twin companies; the services stay as wired.
void LoadOrderEntryEnv(const Settings &settings);

// The file name of the geocoding library in the program's folder (a bare name).
inline const QString kKeyGeoLibrary = QStringLiteral("Libraries/NaverGeo");
inline const QString kDefaultGeoLibrary = QStringLiteral("NaverGeo.so");

// Loads the geocoding library from the program's folder (once, at start); its load error, empty
// when it loaded.
QString LoadGeoLibrary(const Settings &settings, const QString &programFolder);
// Fills the distance services of EntryEnv() from the program's geocoder (NaverGeoLib()), the dong
// points of the address table and the straight-line formula.
void InstallGeoServices();
// The program's web geocoders (the map panel's address search), made at start from the settings
// and living with the application object; replaced by a later install (tests point them at their
// double). nullptr before the first install.
class WebGeocoders;
struct WebGeocoderSettings;
void InstallWebGeocoders(const WebGeocoderSettings &settings);
WebGeocoders *ProgramGeocoders();
// The point of an address (latitude, longitude) by the program's geocoder; nothing when it finds
// none.
std::optional<std::pair<double, double>> FindAddressPoint(const QString &address);

}  // namespace drav
