#pragma once
// The late-order board's rules without widgets ("지연오더 현황", Tfrm_DRAV2_N10): today's
// dispatched orders not picked up ("출발지 픽업 지연") and picked-up orders not delivered
// ("도착지 배송 지연") for a chosen span of minutes, the delay shading, the driver panel's reads and
// texts, and the rows a bulk notice goes to. Every statement is bound.
#include "core/db/table_def.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>

namespace drav {

class DbConnection;
class Dialect;

enum class LateList { Pickup, Delivery };

// "hh:mm" of now minus the minutes, within the day (it does not wrap to the day before: shortly
// after midnight it is a text that sorts before every time of the day).
QString TimeMinusMinutes(int minutes, const QTime &now);

// The bound of a bucket button: the reference time at most `upper` and, when `lower` is not empty,
// at least `lower` (both inclusive, compared as text); the spin edit's value with it.
struct LateBound {
  QString upper;
  QString lower;
  int spin = 0;
};
// Pickup kinds 0-3 ("15분~", "15~30분", "30~60분", "60분~"), delivery kinds 0-4 ("30분~", "30~60분",
// "60~90분", "90~120분", "120분~").
LateBound LateBucketBound(LateList list, int kind, const QTime &now);
QStringList LateBucketCaptions(LateList list);

// Whose orders: all companies of the user (their keys) or one company.
struct LateScope {
  bool all = true;
  QStringList keys;
  QString comNo, comsNo;
};
// The conditions the vehicle combo ("전체", "오토바이", "차량") and the driver-company combo ("전체",
// "자사", "타사") give, taken when the filters are built.
struct LateFilters {
  int vehicle = 0;
  int driverCompany = 0;
};
struct LateRequest {
  LateList list = LateList::Pickup;
  QString today;  // "yyyy-mm-dd"
  LateScope scope;
  LateBound bound;
  LateFilters filters;
};
BoundSql LateOrdersStatement(const LateRequest &request, const Dialect &dialect);

struct LateRow {
  int todayNo = 0;
  QString inTime, sTime, pTime, eTime;
  int drvNo = 0;
  QString drvId, drvName, custName, start, arrival;
  QString kind, car, status;  // f_02, f_03, f_23
  QString comName, xcomName, xcomTel;
  QString pda;  // the driver's handset number
};
struct LateRows {
  bool ok = false;
  QVector<LateRow> rows;
};
LateRows ReadLateOrders(DbConnection &db, const LateRequest &request);

// Minutes from the reference time ("hh:mm") to now within the day; negative for a later time.
int LateGapMinutes(const QString &time, const QTime &now);
// The shade of a delay: the table's entry min(g div 16 + 1, 15) with g = min(gap, 255); a delay
// below the table's first entry takes entry 0.
int LateShadeIndex(int gap);
QColor LateShade(int gap);

// The rows a bulk button sends a notice to: a delay of at least `minutes` and a handset number of
// 8 bytes or more.
QVector<int> BulkNoticeRows(const QVector<LateRow> &rows, LateList list, int minutes, const QTime &now);
// A handset number a notice may go to (8 bytes or more).
bool HandsetNumberUsable(const QString &pda);

// The driver panel's look-up.
struct PanelDriver {
  bool found = false;
  QString hp, pda, position;
};
PanelDriver LoadPanelDriver(DbConnection &db, int drvNo);
// The panel's texts of a row.
QString LatePanelDriverText(const LateRow &row, LateList list);
QString LatePanelTitle(const LateRow &row);
QString LatePanelMessage(const LateRow &row, LateList list, const QTime &now);

// The driver's orders of the day (the panel's grid).
struct DriverDayOrder {
  QString todayNo, status, method, waitKind, inTime, sTime, pTime, eTime, area, start, arrival, comName;
  qint64 amount = 0;
  int orderNo = 0;
};
struct DriverDayOrders {
  bool ok = false;
  QVector<DriverDayOrder> rows;
};
DriverDayOrders LoadDriverDayOrders(DbConnection &db, int drvNo, const QString &today);

}  // namespace drav
