#pragma once
// The driver control board's rules without widgets: the driver list request ("@5;") from the
// board's filters, the grid rows of the reply, their sort and search, the marker of each driver
// (CarInfos), the grade-distance limit of the detail strip and the grid's colours.
#include "core/codes/code_tables.h"
#include "drivercontrol/logic/control_live.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace drav {

class DbConnection;
class Settings;

// Installation settings of the board: the subway-line web page its map toolbar opens
// ([ControlBoard] SubwayPage; none by default), the work groups that see not-dispatched orders on
// the map from the start, the tracking panel's page and the weather service.
struct ControlBoardSettings {
  QString subwayPage;
  QList<int> notDispatchedGroups;
  TrackingPageSettings tracking;
  WeatherSettings weather;
};
inline const QString kKeySubwayPage = QStringLiteral("ControlBoard/SubwayPage");
ControlBoardSettings ControlBoardSettingsFrom(const Settings &settings);

// Columns of the driver grid (GridDrvTableView1).
enum ControlColumn {
  kCtlDrvNo,      // "DrvNo" (hidden): driver number
  kCtlDrvId,      // "기사번호"
  kCtlName,       // "기사명"
  kCtlRun,        // "RUN"
  kCtlCount,      // "건"
  kCtlPlace,      // "현재위치"
  kCtlPhone,      // "핸드폰"
  kCtlAmount,     // "금액"
  kCtlCharge,     // "충전금"
  kCtlGrade,      // "등급"
  kCtlPda,        // "PDA번호"
  kCtlCarKind,    // "차종"
  kCtlLon,        // "GPSLon"
  kCtlLat,        // "GPSLat"
  kCtlComName,    // "소속사명" (hidden)
  kCtlComKey,     // "ComCd" (hidden)
  kCtlCarCode,    // "CarCd" (hidden)
  kCtlGradeCode,  // "Grade_CD" (hidden)
  kCtlPosKey,     // "FNo" (hidden): the driver's position key
  kCtlCarSub,     // "car_sub" (hidden, never filled)
  kCtlScore,      // "점수"
  kCtlColumnCount
};
extern const std::array<QString, kCtlColumnCount> kControlHeaders;
bool ControlColumnHidden(int column);

// ---- the request -------------------------------------------------------------------------------

enum class ControlVehicle { All, Car, Moto, Other };       // "전체", "차량", "오토", "기타"
enum class ControlScope { Group, OwnDrivers, OwnOrders };  // "그룹기사", "자사기사", "자사오더"
inline constexpr int kControlGroupCount = 11;              // "일반", "A 그룹" … "J 그룹"

struct ControlListFilter {
  ControlVehicle vehicle = ControlVehicle::All;
  std::array<bool, kControlGroupCount> groups{true, true, true, true, true, true, true, true, true, true, true};
  ControlScope scope = ControlScope::OwnDrivers;
  bool allSelected = false;  // the company box shows "--전체--"
  QString chosenKey;         // key (company and branch code) of the chosen company
  int ownRole = 4;           // role of the own company (0 the system company, 1 a work-group master)
  int ownGroupNo = 0;        // its work group
  QStringList allComKeys;    // the own company and every member
  QString startArea;         // ControlAreaField of the start and the destination area
  QString destArea;
};

// An area's field: empty unless ticked; else the district code, followed by the neighbourhood's
// code unless "전체" (code "00000000", or none) is chosen.
QString ControlAreaField(bool ticked, const QString &districtCode, const QString &dongCode);
// The groups' field: the codes of the selected groups ("00" … "10") joined by commas; empty when
// none or all are selected.
QString ControlGroupsField(const std::array<bool, kControlGroupCount> &groups);
// "@5;01;;" + vehicle + ";00;;;" + groups + ";" + order company + ";;" + driver company + ";" +
// group + ";" + start area + ";" + destination area + ";", every field cleaned.
QString ControlListRequest(const ControlListFilter &filter);

// The area boxes: provinces (the first two characters of the district codes), the districts of a
// province, the neighbourhoods of a district after "전체" (code "00000000"). A database error gives
// what was read before it.
struct AreaChoice {
  QString code;
  QString name;
};
using AreaChoices = QVector<AreaChoice>;
AreaChoices ReadProvinces(DbConnection &db);
AreaChoices ReadDistricts(DbConnection &db, const QString &provinceCode);
AreaChoices ReadNeighbourhoods(DbConnection &db, const QString &districtCode);
// The province chosen at first: "서울" (or a name beginning with it), else the first.
int DefaultProvince(const AreaChoices &provinces);

// ---- the rows ----------------------------------------------------------------------------------

// One grid row of a reply line (fields ended by ";t"); the fields a short line lacks leave their
// columns empty. Vehicle and grade names from `codes`.
QStringList ControlRowOf(const QString &line, const CodeTable &codes);
QVector<QStringList> ControlRowsOf(const QStringList &lines, const CodeTable &codes);

// The sort choices in the order of their radio buttons.
enum class ControlSort { Basic, Name, Run, Amount, Place, Charge, CarKind };
int ControlSortColumn(ControlSort sort);
// Sorts by the choice's column (numbers as numbers): ascending when "내림차순" is ticked, descending
// when it is not. Equal keys keep their order.
void SortControlRows(QVector<QStringList> &rows, ControlSort sort, bool ticked);
// "내림차순" when the sort panel is shown: disabled under "--기본", else enabled and its tick inverted.
struct SortTick {
  bool enabled = false;
  bool ticked = true;
};
SortTick SortTickOnShow(ControlSort sort, bool ticked);

// The row the search text finds: the first whose 기사번호 begins with the trimmed text, else whose
// name does, else (a positive number) whose driver number does; -1 when none.
int FindControlRow(const QVector<QStringList> &rows, const QString &text);
// The row of a driver number (column 0); -1 when none.
int ControlRowOfDriver(const QVector<QStringList> &rows, const QString &drvNo);

// ---- markers -----------------------------------------------------------------------------------

struct DriverIcon {
  int code = 1;
  QString file = QStringLiteral("truck.png");
};
// The marker of a vehicle code and its vehicle kind text.
DriverIcon DriverIconOf(const QString &carCode, const QString &carKind);

// Where a driver without a position is drawn.
inline const QString kDefaultDriverLat = QStringLiteral("37.6587978");
inline const QString kDefaultDriverLon = QStringLiteral("126.9782936");

// One listed driver as the map knows him.
struct TCarInfo {
  bool Selected = false;
  QString DriverNo;
  QString DrvId;
  QString DrvName;
  int IconCode = 1;
  QString IconFile;
  int RunCount = 0;
  QString Lat, Lon;                // degrees as text; the default position when either was "0"
  int LonUnits = 0, LatUnits = 0;  // degrees x 360000, truncated (from the values as read)
  int PosKey = 0;
};
QVector<TCarInfo> CarInfosOf(const QVector<QStringList> &rows, const QString &selectedDriverNo);

// ---- detail strip ------------------------------------------------------------------------------

// One company's distance limits of the seven driver grades (q_init_val.f_drv_g1_km …).
struct GradeDistanceRow {
  QString comNo;  // company and branch code
  std::array<QString, 7> km;
};
QVector<GradeDistanceRow> ReadGradeDistances(DbConnection &db);
// The limit of a driver's grade followed by "Km": the first row whose company key begins with
// `comKey`, its field numbered by the grade code from 0; empty when none matches.
QString GradeDistanceText(const QVector<GradeDistanceRow> &rows, const QString &comKey, const QString &gradeCode);

// ---- opening -----------------------------------------------------------------------------------

// What the board reads once when it first shows, on its worker: the grades' distance limits and the
// area boxes' first lists (the provinces with the one chosen at first, its districts, the first
// district's neighbourhoods; both area filters start from the same lists).
struct ControlOpeningLists {
  QVector<GradeDistanceRow> grades;
  AreaChoices provinces, districts, neighbourhoods;
  int province = -1;  // DefaultProvince of the provinces
};
ControlOpeningLists ReadControlOpeningLists(DbConnection &db);

// ---- colours -----------------------------------------------------------------------------------

// Background of a cell; invalid for the grid's own.
QColor ControlCellBackground(const QStringList &row, int column, bool selected);
// Text colour of a cell; invalid for the grid's own.
QColor ControlCellText(const QStringList &row, int column, bool selected);
// The score is good: 100 or more, or not a number.
bool ControlScoreGood(const QString &score);

// ---- timers ------------------------------------------------------------------------------------

namespace ControlTimers {
inline constexpr int First = 100;            // after the window is shown
inline constexpr int AutoFirst = 7000;       // "자동 조회" ticked
inline constexpr int AutoEvery = 30000;      // then
inline constexpr int FilterChange = 500;     // a filter changed while the timer runs
inline constexpr int BoardBusyRetry = 1000;  // a tick while the board handles something
inline constexpr int SearchBack = 1500;      // "조회" enabled again
inline constexpr int Poll = 1000;            // the map page's inputs
inline constexpr int Connect = 500;
inline constexpr int Reply = 2000;
}  // namespace ControlTimers

}  // namespace drav
