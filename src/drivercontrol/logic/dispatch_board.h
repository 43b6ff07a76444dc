#pragma once
// The driver dispatch board ("배차판"): the drivers of a company as a wall of cards, each with the
// orders the dispatch server's order service reports for him. The rules here take their inputs and
// touch nothing else: the driver list statement from the board's filters, the cards' titles,
// colours and places, the order service's reply, and the driver pane's texts.
#include "core/db/dialect.h"
#include "core/db/table_def.h"

#include <QColor>
#include <QDateTime>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <array>
#include <optional>

namespace drav {

class ResultRow;

// ---- the driver list ---------------------------------------------------------------------------

inline constexpr int kDispatchGroupCount = 11;  // "일반", "A" … "J": driver groups "00" … "10"

// What the board's filters ask of the driver list.
struct DispatchBoardFilter {
  int rowLimit = 100;                              // 100, 200 or 300 drivers; no limit in location mode
  std::array<bool, kDispatchGroupCount> groups{};  // the group buttons that are on
  int attendance = 1;   // "전체", "출근", "미출근", "퇴근", "조퇴", "강제퇴근"
  bool autos = true;    // "오토"
  bool cars = false;    // "차량"
  bool others = false;  // "기타"
  QString name;         // "이름/기사번호", as typed
  bool allCompanies = false;
  QStringList allComKeys;      // every company of the session (7-character keys), for all companies
  QString comNo, comsNo;       // the chosen company otherwise
  bool byOrders = false;       // "오더순위" (else "기사순위")
  QString startDong, endDong;  // dong codes of "출발지" and "도착지": location mode when either is set
  bool locationMode() const { return !startDong.isEmpty() || !endDong.isEmpty(); }
};

// The vehicle codes of the vehicle panels that are on; empty for all three (no condition). With
// all three off the caller switches "오토" on first.
QStringList DispatchVehicleCodes(bool autos, bool cars, bool others);

// The driver list statement, traced as "DRV_LIST_Box": drivers (duty "03", working) of the chosen
// company or of all the session's companies, by group, attendance (not in location mode), vehicle
// and name or number. In location mode only drivers at work with a dispatched or picked-up order
// that starts or ends at the chosen dongs, ranked: exact matches first, then the dongs beginning
// with the same five characters; the last column is the rank.
BoundSql BuildDriverListSql(const DispatchBoardFilter &filter, const Dialect &dialect);

// One card's driver, as read.
struct TDriverInfo {
  QString DriverNo;
  QString UserId;
  QString UserName;
  QString CarCd;
  QString CarName;  // f_car_name
  QString CarCode;  // f_car_code
  QString Hp;
  QString Pda;
  QString CurrPos;
  QString GradeCd;
  QString GpsYN;
  qint64 Account = 0;
  bool Loaded = false;  // the card's orders have been loaded since the list was read
  QString NowCd;
  int ExtNo = 0;  // the driver's key on the driver service
  QString PosText;
};

// The record of one row of the statement above.
TDriverInfo DriverInfoOfRow(const ResultRow &row);
// The rows of the list as cards: one card per driver (in location mode a driver whose orders match
// in several ways is listed once, at his best rank, which the statement's order puts first).
QVector<TDriverInfo> DriverCardsOf(QVector<TDriverInfo> rows);

// ---- cards -----------------------------------------------------------------------------------------

// A truck's word from its two-character sub-kind: "지게차", "사다리차", or tonnage and body.
QString TruckWord(const QString &carCode);
// The vehicle word in a card's title, and the title's colour.
QString CardVehicleWord(const TDriverInfo &d);
QColor CardTitleColour(const QString &carCd);
// " <id>-<name>(<word>) "
QString CardTitleText(const TDriverInfo &d);

inline constexpr int kCardWidth = 164;
// The places of count cards of the given height in a box of the given width, scrolled down by
// scrollY: rows from the left, a new row when the next card would not fit.
QVector<QPoint> LayoutDriverCards(int count, int boxWidth, int cardHeight, int scrollY);

// ---- a card's orders -----------------------------------------------------------------------------

// Which orders the order request asks for ("전체오더", "자사오더", "타사오더").
enum class OrderScope { All, Own, Others };
// "@1;" + driver + the scope's fields: all companies or all orders ";;;", own ";key;;", others ";;key;".
QString CardOrdersRequest(const QString &drvNo, bool allCompanies, OrderScope scope, const QString &comKey);
// "@1;" + the driver's key on the driver service + ";".
QString CardPositionRequest(int extNo);

struct CardOrderLine {
  int icon = 0;        // 0-6 the status, 7 any other, 8 dispatched less than 2 minutes ago
  QString time;        // "hh:mm" of completion, pickup, dispatch or entry, the first that is set
  QString start, end;  // cut to 8 bytes
  QString orderNo;
  QString extra;
};
struct CardOrders {
  QVector<CardOrderLine> lines;
  int count = 0;      // orders dispatched, picked up, completed or "06"
  qint64 amount = 0;  // of every order but the cancelled ones
};
// The order data line of the order service (records ";n", fields ";t"); completed orders are listed
// only with "완료포함" but always counted.
CardOrders ParseCardOrders(const QString &data, const QDateTime &now, bool includeCompleted);
// The position text of the driver service's reply ("@NODATA": none).
QString CardPositionText(const QString &reply);
// "<count>건 <amount>원"
QString CardLabelText(int count, qint64 amount);

// ---- the driver pane -----------------------------------------------------------------------------

// "<name> ( <kind> )" by the vehicle code; other codes: the name alone.
QString PaneDriverNameText(const QString &name, const QString &carCd);
struct PaneCounts {
  std::array<QString, 4> counts;    // "자사오더", "타사오더", "현금", "신용": "n 건"
  std::array<QString, 4> amounts;   // "#,"
  QString totalCount, totalAmount;  // cash and credit
};
// The eight values of the count request (not numbers count as 0).
PaneCounts PaneCountsOf(const std::array<QString, 8> &values);

// The pane's top: below the card, or above it when it would not fit in the window.
int PaneTop(int cardTop, int boxTop, int windowHeight, int paneHeight);

// The driver pane's orders of the day: the procedure's call through the dialect with today and the
// driver, traced as "frm_DRAV_S4.set_Qry_drv_info".
BoundSql PaneOrdersSql(const Dialect &dialect, const QString &today, int drvNo);

// ---- dong look-up ------------------------------------------------------------------------------------

// Whether an area code (its first two characters) is in a star list ("09*02*").
bool AreaInStarList(const QString &areaCode, const QString &starList);

}  // namespace drav
