#pragma once
// The smaller controls of the order frame's fee area: the surcharge amount typed on its panel, the
// kinds of the two extra amounts, the row's defaults just before it is posted, the address check
// before a save of a partner-sharing company, the partner platform's price of the route and the
// fee proposed by distance ("추천"). Plain logic over the order record; the frame shows what comes
// back.
#include "core/db/connection.h"
#include "orderentry/logic/order_fee.h"
#include "orderentry/logic/order_record.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace drav {

class Geocoding;

// The typed surcharge amount ("할증요금 조정"): commas dropped, a whole number; nothing for any
// other text.
std::optional<qint64> ExtraAmountOfText(const QString &text);
// The message for a text that is no whole number (the same as the weighted-fee list's).
QString NotAWholeNumberText(const QString &text);

// Kinds of the two extra amounts: the button captions by tag, and the captions of the panels'
// choices. Tags start at 1; an unknown tag reads as 1.
QString RealCostKindName(int tag);     // 1 "탁송료", 2 "주차료", 3 "물품료"
QString NotCostKindName(int tag);      // 1 "상하차", 2 "대기료", 3 "과적", 4 "기타"
const QStringList &RealCostChoices();  // "탁송료", "주차료", "물품대금"
const QStringList &NotCostChoices();   // "상하차", "대기료", "제한규격초과", "기타"

// What the row takes from the frame just before it is posted.
struct BeforePostInput {
  bool arrivalSms = false;  // cb_e_cust_Sms
  QString surchargeText;    // FC_101's text
  int boxIndex = 0;         // FC_103's item index
};
// f_e_cust_sms, f_addcost_txt and f_box_count from the frame; an order paid by card ("04") with a
// card amount above 0 is marked approved (f_card_app "01").
void ApplyBeforePostDefaults(OrderRecord &r, const BeforePostInput &in);

// The lines of the order data check: the start and arrival addresses the geocoder finds
// incomplete. None when the geocoder cannot check addresses (no library): an unchecked address is
// not a wrong one.
QStringList OrderDataProblems(const OrderRecord &r, Geocoding &geo);
inline const QString kStartAddressProblem = QStringLiteral("출발지 주소의 지번(건물번호) 오류");
inline const QString kArrivalAddressProblem = QStringLiteral("도착지 주소의 지번(건물번호) 오류");

// The partner platform's price of a route: (price, express price, start lat, start lon, arrival
// lat, arrival lon) -> 1 on success; anything else (0 without the library) is a failure.
using PartnerOrderPrice =
    std::function<int(int &price, int &expressPrice, double startLat, double startLon, double endLat, double endLon)>;

// The route, vehicle and express flag of the last successful price query.
struct PartnerPriceCache {
  bool valid = false;
  QString rapid, car;
  double sLat = 0, sLon = 0, eLat = 0, eLon = 0;
  QString shown;  // the price text shown for it
};

// The text edKmPrice shows: "0" when no price applies (no share class, vehicle "02" or "06", a
// coordinate missing; the cache is cleared) or the query fails (the cache stays); the cached text
// for an unchanged route, vehicle and express flag (nothing asked); else the express or the normal
// price, "#,##0".
QString PartnerPriceText(const OrderRecord &r, int shareClass, PartnerPriceCache &cache,
                         const PartnerOrderPrice &getOrderPrice);

// What "추천" needs besides the order.
struct RecommendFeeInput {
  QString selectedComNo;          // the company selected in the main window
  QString callComNo, callComsNo;  // the company of the call
  FeeSettings settings;           // company lists, band raise, start date, exempt customers
  QDate today;
  Geocoding *geo = nullptr;  // the geocoder (none: nothing is found)
  // Asks whether a regional order with a stored distance is measured again.
  std::function<bool()> confirmRemeasure;
};

enum class RecommendOutcome {
  Declined,  // the operator kept the stored distance; nothing changed
  NoRoute,   // no route found: nothing changed (error text 7 shown by the frame)
  Distance,  // only f_distans changed
  Fee,       // f_distans and the applied fee changed: run the totals
};

// The route distance of the order and, where the company prices by distance, its fee. func: the
// function connection (distance bands). A route of 0 changes nothing at all.
RecommendOutcome RecommendFee(DbConnection &func, OrderRecord &r, const RecommendFeeInput &in);

// Metres to tenths of a km, halves away from zero.
int MetresToTenths(int metres);
// A distance in tenths raised in the bands just above 14 km and 19 km (14.0 < d <= 14.9,
// 19.0 < d <= 19.9) by raiseKm.
int RaisedTenths(int tenths, int raiseKm);

inline const QString kRemeasureQuestion = QStringLiteral("거리가 계산 된 오더입니다.\n\r무시하고 진행하시겠습니까?");

}  // namespace drav
