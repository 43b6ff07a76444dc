#pragma once
// What the dispatch server answers about drivers: a driver's orders and order counts (the 2537
// service) and the drivers near a point (2536). Each request is one exchange on the calling thread
// through RequestDispatchService (the nearby drivers: RunLineRequest, see there); a failure switches
// the service to its other host and leaves the caller's values as they were.
#include "core/codes/code_tables.h"
#include "shell/logic/dispatch/line_client.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace drav {

// Eight values: four pairs of an order count and an amount.
using DriverOrderCounts = std::array<QString, 8>;

// The counters of a header line: "@S;" followed by values gives the first eight (at most ten are
// kept); any other header gives eight "0".
DriverOrderCounts ParseDriverCountsHeader(const QString &header);

// A driver's orders as grid rows of 23 columns: fields 0-6 to columns 0-6, fields 7-21 to columns
// 8-22, the amount (field 9, column 10) as "#,", and column 7 the elapsed minutes of columns 3 to 6.
QList<QStringList> ParseDriverOrderRows(const QString &dataLine);

struct DriverOrders {
  bool answered = false;     // false: the request failed, nothing to change
  bool noData = false;       // "@NODATA": the grid is empty and the counters stay
  DriverOrderCounts counts;  // when answered with data
  QList<QStringList> rows;
};
// "@7;0;<driver>;": a header line and a data line.
DriverOrders QueryDriverOrders(const QString &drvNo);
// The same in two halves, for a caller that runs the request on a thread of its own (as
// DriverOrderCountsRequest below); a failed request moves the service to its other host.
LineRequest DriverOrdersLineRequest(const QString &drvNo);
DriverOrders DriverOrdersOf(const LineReply &reply);
// The orders of a reply, without a host switch.
DriverOrders DriverOrdersOfReply(const LineReply &reply);

// "@4;<driver>;": the eight values, or nothing when the request failed.
std::optional<DriverOrderCounts> QueryDriverOrderCounts(const QString &drvNo);
// The same in two halves, for a caller that runs the request on a thread of its own: the request to
// the service's current host (made on the main thread), and back on the main thread the values of
// its reply (nothing for a failed request, after which the service moves to its other host).
LineRequest DriverOrderCountsRequest(const QString &drvNo);
std::optional<DriverOrderCounts> DriverOrderCountsOf(const LineReply &reply);

// Rows of the nearby drivers (15 columns) from the reply lines: a driver is listed when both its
// coordinates (fields 9 and 10) are above 2 and its distance from the origin (CalcDistanceHaversine)
// is below the radius.
// Column k holds field k, except field 7 as an amount "#,", column 3 the distance to one decimal,
// column 14 the vehicle code (field 3), and column 2 the vehicle's name for vehicle "02" (from the
// code tables `codes`).
QList<QStringList> NearbyDriverRows(const QStringList &lines, double originLat, double originLon, double radiusKm,
                                    const CodeTable &codes);

struct NearbyDrivers {
  bool failed = false;  // the host was switched; the rows read so far are in rows
  QList<QStringList> rows;
};
// "@6;<group>;<keys>;<search>;" to the driver service at `endpoint`: the drivers near the origin,
// their vehicles named from the code tables `codes`.
// Runs on any thread (a panel runs it on a short-lived one): the endpoint is chosen on the main
// thread (ServiceEndpoint(DispatchPort::Drivers)), and after a failure the caller moves the service
// to its other host there (SwitchHostAfterFailure).
NearbyDrivers FillNearbyDrivers(const Endpoint &endpoint, const QString &grpNo, const QString &comKeys,
                                const QString &search, double originLat, double originLon, double radiusKm,
                                const CodeTable &codes);

}  // namespace drav
