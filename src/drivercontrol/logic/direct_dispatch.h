#pragma once
// The rules of the direct and SMS dispatch panel (Tframe_PerDrvSearch) without its widgets: the
// driver grid's 21 columns, the name search (one short bound statement), the nearby search of the
// driver service ("@9;") and its rows, the receiver buttons and the SMS counters, the page calls of
// the panel's map, and the dispatch of the board's order to the chosen driver.
#include "core/codes/code_tables.h"
#include "core/db/table_def.h"
#include "core/orders/order_state.h"
#include "core/session/company_scope.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace drav {

class DbConnection;
class Dialect;
class Settings;
class TMsgSender;

// The driver grid's columns by position.
enum DirectDriverColumn {
  kDdUserId = 0,    // "번호"
  kDdName = 1,      // "기사명"
  kDdCar = 2,       // "차종"
  kDdDistance = 3,  // "거리" (nearby search only)
  kDdRunning = 4,   // "진행"
  kDdToday = 5,     // "건"
  kDdHp = 6,        // "핸드폰"
  kDdPoints = 7,    // "점수"
  kDdAccount = 8,   // "충전금"
  kDdCompany = 9,   // "소속사"
  kDdGrp = 10,      // "Grp" (hidden)
  kDdComNo = 11,    // "ComNo" (hidden)
  kDdComsNo = 12,   // "ComsNo" (hidden)
  kDdDrvNo = 13,    // "DrvNo" (hidden)
  kDdNowCd = 14,    // "NowCd" (hidden)
  kDdCarCd = 15,    // "CarCd" (hidden)
  kDdCarSub = 16,   // "CarSub" (hidden)
  kDdLon = 17,      // "lon" (hidden), degrees
  kDdLat = 18,      // "lat" (hidden), degrees
  kDdPda = 19,      // "PDA"
  kDdAddress = 20,  // "현재위치" (name search only)
};
inline constexpr int kDirectDriverColumns = 21;
QStringList DirectDriverCaptions();
// Hidden whatever the search: the columns 10 to 18.
bool DirectDriverColumnAlwaysHidden(int column);

// ---- filters -------------------------------------------------------------------------------------

// The vehicle panels "오토", "차량", "지철", "기타" in this order.
using VehiclePanels = std::array<bool, 4>;
// All four off switches "오토" on again; true when it did.
bool KeepOneVehiclePanel(VehiclePanels &panels);
// The codes of the panels that are on; empty when all four are on (no condition).
QStringList VehicleCodesOf(const VehiclePanels &panels);

// ---- name search ---------------------------------------------------------------------------------

struct DirectDriverSearch {
  QString text;                 // as typed
  bool otherCompanies = false;  // "타사" chosen (else "자사")
  bool clockedInOnly = true;    // "출근"
  VehiclePanels vehicles{true, true, true, true};
  QStringList allComKeys;  // the own company and every member
  QString transferKey;     // the own company's call-transfer company, empty when none
  QString ownComNo, ownComsNo;
  int ownRole = kRoleMember;
};
// The search from the session's companies (the own company's role, keys and transfer company).
DirectDriverSearch DirectDriverSearchOf(const CompanyScope &companies);

// "타사" with nothing to search is refused with this text.
inline const QString kNoSearchText = QStringLiteral("검색할 기사 번호 또는 성명을 입력하십시오");
// At most 100 active drivers of active companies with a charge balance whose direct dispatch is not
// forbidden, by the company clause, the text and the vehicle panels; ordered by vehicle, company,
// driver number. Typed text is bound.
BoundSql DirectDriverSearchStatement(const DirectDriverSearch &search, const Dialect &dialect);
struct DirectDriverRows {
  bool ok = false;  // false: the read failed (the grid keeps what it showed)
  QList<QStringList> rows;
};
DirectDriverRows SearchDirectDrivers(DbConnection &db, const DirectDriverSearch &search, const CodeTable &codes);

// ---- nearby search -------------------------------------------------------------------------------

// "@9;" + company flag ("0" 자사, "1" 타사) + ";" + scope + ";" + text + ";" + vehicle codes + ";",
// every argument cleaned. The scope of a call centre is every member key, else the own key.
QString NearbyRequestLine(bool otherCompanies, const CompanyScope &companies, const QString &text,
                          const QStringList &vehicleCodes);
// The rows of the reply lines (20 fields each, every field ended by ";t") listed around the start
// point (degrees x 10000): both coordinates above 2 degrees and the distance below the radius;
// column 3 the distance truncated to one decimal; sorted by distance.
QList<QStringList> NearbyDriverRowsOf(const QStringList &lines, qint64 startLon, qint64 startLat, int radiusKm,
                                      const CodeTable &codes);
// The radius of the combo's items "반경1Km" ... "반경10Km" by index; 2 when out of range.
int RadiusKmOfIndex(int index);

// Installation settings of the panel: how long the driver service may take to answer the nearby
// search once the request has left ([DirectDispatch] NearbyReplyTimeoutMs, default 10000).
struct DirectDispatchSettings {
  int nearbyReplyMs = 10000;
};
inline const QString kKeyNearbyReplyTimeoutMs = QStringLiteral("DirectDispatch/NearbyReplyTimeoutMs");
DirectDispatchSettings DirectDispatchSettingsFrom(const Settings &settings);
inline constexpr int kNearbyConnectMs = 3000;

// ---- receivers and the SMS text ------------------------------------------------------------------

struct ReceiverButtons {
  QString hpCaption, pdaCaption;
  bool hpEnabled = false, pdaEnabled = false;
  bool hpChosen = false, pdaChosen = false;  // drawn green
  bool sendEnabled = false;                  // "SMS전송"
};
ReceiverButtons ReceiverButtonsOf(const QString &hp, const QString &pda, bool smsToPda);
// The receiver of an SMS dispatch: the mobile number when its button is on, else the PDA number.
QString SmsReceiverOf(const ReceiverButtons &buttons, const QString &hp, const QString &pda);

// The memo's text: the base text and the ticked labels "의뢰지", "출발지", "도착지" in this order,
// joined by ":".
QString SmsTextWithLabels(const QString &base, const QString &customer, bool withCustomer, const QString &start,
                          bool withStart, const QString &arrival, bool withArrival);
// "n Bytes" of the trimmed text (code page 949), and "n Page": the pieces the sender makes of it,
// at least one.
QString SmsByteCounter(const QString &text);
QString SmsPageCounter(const QString &text);

// ---- the map page --------------------------------------------------------------------------------

// The order as the map shows it (degrees x 10000; 0: none).
struct DispatchMapOrder {
  int orderNo = 0;
  qint64 startLon = 0, startLat = 0, endLon = 0, endLat = 0;
  QString startPos, endPos;
  QString startCustomer, startContact, endCustomer, endContact;
};
// The calls of "지도 보기": a marker per driver with a position, the start (kind 2), the arrival
// (kind 3, only with its longitude above 0), the map moved to the start and the radius drawn.
QStringList DispatchMapCalls(const QList<QStringList> &rows, const DispatchMapOrder &order, int radiusKm);
// The driver's marker focused (a row with a position); empty otherwise.
QString FocusDriverRowCall(const QStringList &row);
// "오더위치": the map moved to the start.
QString OrderPlaceCall(const DispatchMapOrder &order);
// The row whose driver number begins with the number the page wrote (whole numbers only); -1 none.
int RowOfPageDriver(const QList<QStringList> &rows, const QString &pageValue);

// ---- colours -------------------------------------------------------------------------------------

// Background of a row by its vehicle code; invalid for the grid's own.
QColor DirectRowBackground(const QStringList &row);
// Text colour of a cell; invalid for the grid's own.
QColor DirectCellText(const QStringList &row, int column);

// ---- dispatch ------------------------------------------------------------------------------------

struct PanelDispatch {
  int orderNo = 0;
  int drvNo = 0;
  TCom_Init_Val own;  // the own company's settings: driver limits and restricted companies
  TUser_Info user;
  CompanyScope companies;
  // An SMS dispatch when the receiver is not empty.
  QString smsReceiver, smsText, smsSender;
};
// The order given to the driver as a direct wait, or by SMS: DirectDispatch with the driver checks,
// the own company's limits and the question about an order that already waits for a driver. The
// message is the text to show: empty when the dispatch went through, the user declined a question
// or the database did not answer.
struct PanelDispatchOutcome {
  bool ok = false;
  QString message;
  bool smsSent = false;  // an SMS dispatch: the message went out
};
PanelDispatchOutcome DispatchFromPanel(DbConnection &db, TMsgSender &sms, const PanelDispatch &dispatch);

}  // namespace drav
