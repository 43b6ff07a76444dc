/*
 * Builds the dispatch server's driver requests and turns the replies into grid rows and counters.
 * Orders and counts can be asked for in one blocking call or in two halves, a request builder and
 * a reply reader, so the exchange can run on another thread while the choice and the switch of the
 * host stay outside it. The nearby-driver path receives its endpoint from the caller and reports a
 * failure only by a flag.
 */
#include "shell/logic/dispatch/driver_requests.h"

#include "core/codes/code_tables.h"
#include "core/db/sql_trace.h"
#include "core/geo/geo_formulas.h"
#include "core/text/text_helpers.h"
#include "shell/logic/dispatch/line_client.h"

#include <QLocale>

#include <cmath>

namespace drav {

namespace {

constexpr int kDriverConnectMs = 500;

// Groups the digits in the English manner, 1234567 as 1,234,567; text that is no whole number is
// returned as received.
QString amountText(const QString &field) {
  bool ok = false;
  const qint64 n = field.trimmed().toLongLong(&ok);
  return ok ? QLocale(QLocale::English).toString(n) : field;
}

}  // namespace

DriverOrderCounts ParseDriverCountsHeader(const QString &header) {
  DriverOrderCounts counts;
  if (!header.startsWith(QLatin1String("@S;"))) {
    counts.fill(QStringLiteral("0"));
    return counts;
  }
  const QStringList values = header.mid(3).split(QLatin1Char(';')).mid(0, 10);
  // A short header leaves the remaining counters empty, whereas a header with another prefix gives
  // "0" in all eight.
  for (int i = 0; i < 8; ++i) counts[i] = i < values.size() ? values[i] : QString();
  return counts;
}

QList<QStringList> ParseDriverOrderRows(const QString &dataLine) {
  QList<QStringList> rows;
  for (const QString &record : dataLine.split(QStringLiteral(";n"), Qt::SkipEmptyParts)) {
    // Records are cut or padded to exactly 22 fields, so the fixed indexes below exist for a short
    // record too.
    QStringList fields = record.split(QStringLiteral(";t")).mid(0, 22);
    while (fields.size() < 22) fields << QString();
    QStringList row(23);
    for (int f = 0; f <= 6; ++f) row[f] = fields[f];
    // Column 7 is inserted, which moves the later fields one column to the right: field 9, the
    // amount, lands in column 10.
    for (int f = 7; f <= 21; ++f) row[f + 1] = fields[f];
    row[10] = amountText(fields[9]);
    // Needs columns 3 to 6, so it comes after the copying.
    row[7] = ElapsedMinutesText(row[3], row[4], row[5], row[6]);
    rows << row;
  }
  return rows;
}

DriverOrders QueryDriverOrders(const QString &drvNo) {
  const LineReply reply = RequestDispatchService(DispatchPort::DriverOrders,
                                                 BuildRequestLine(QStringLiteral("7"), {QStringLiteral("0"), drvNo}),
                                                 ReplyRead::TwoLines, kDriverConnectMs);
  // RequestDispatchService has already switched the host after a failure; going through
  // DriverOrdersOf here would switch it a second time.
  return DriverOrdersOfReply(reply);
}

LineRequest DriverOrdersLineRequest(const QString &drvNo) {
  return MakeLineRequest(ServiceEndpoint(DispatchPort::DriverOrders),
                         BuildRequestLine(QStringLiteral("7"), {QStringLiteral("0"), drvNo}), ReplyRead::TwoLines,
                         kDriverConnectMs);
}

DriverOrders DriverOrdersOf(const LineReply &reply) {
  if (reply.failed()) SwitchHostAfterFailure(DispatchPort::DriverOrders);
  return DriverOrdersOfReply(reply);
}

DriverOrders DriverOrdersOfReply(const LineReply &reply) {
  DriverOrders out;
  // A reply of fewer than two lines counts as unanswered, so the caller leaves its grid and
  // counters alone.
  if (!reply.ok() || reply.lines.size() < 2) return out;
  out.answered = true;
  // The marker is looked for in the second line, and the header is then not parsed: counts holds
  // eight empty texts that are not meant for display.
  if (reply.lines[1].trimmed() == QLatin1String("@NODATA")) {
    out.noData = true;
    return out;
  }
  out.counts = ParseDriverCountsHeader(reply.lines[0].trimmed());
  out.rows = ParseDriverOrderRows(reply.lines[1]);
  return out;
}

std::optional<DriverOrderCounts> QueryDriverOrderCounts(const QString &drvNo) {
  return DriverOrderCountsOf(RunLineRequest(DriverOrderCountsRequest(drvNo)));
}

LineRequest DriverOrderCountsRequest(const QString &drvNo) {
  return MakeLineRequest(ServiceEndpoint(DispatchPort::DriverOrders), BuildRequestLine(QStringLiteral("4"), {drvNo}),
                         ReplyRead::OneLine, kDriverConnectMs);
}

std::optional<DriverOrderCounts> DriverOrderCountsOf(const LineReply &reply) {
  if (reply.failed()) SwitchHostAfterFailure(DispatchPort::DriverOrders);
  // An empty result tells the caller to keep its values, unlike an unknown header, which yields
  // eight "0".
  if (!reply.ok()) return std::nullopt;
  return ParseDriverCountsHeader(reply.text.trimmed());
}

namespace {

// Brings coordinates and radius to the same fixed-point type as the computed distance, so the two
// can be compared directly.
Currency degrees(double d) { return Currency::fromRaw(std::llround(d * Currency::Scale)); }

}  // namespace

QList<QStringList> NearbyDriverRows(const QStringList &lines, double originLat, double originLon, double radiusKm,
                                    const CodeTable &codes) {
  QList<QStringList> rows;
  for (const QString &line : lines) {
    QStringList fields;
    SplitReplyFields(line, 14, fields);
    // Fields 9 and 10 carry the position; which is which does not change the rule "both above 2".
    const double lon = fields[9].trimmed().toDouble(), lat = fields[10].trimmed().toDouble();
    // Text that is no number parses as 0 and is dropped here; the negated form also drops a NaN,
    // for which both comparisons are false.
    if (!(lon > 2 && lat > 2)) continue;
    const Currency dist = CalcDistanceHaversine(degrees(originLon), degrees(originLat), degrees(lon), degrees(lat));
    // The limit is strict: a driver exactly at the radius is left out.
    if (!(dist < degrees(radiusKm))) continue;
    const double km = double(dist.raw()) / Currency::Scale;
    QStringList row = fields;
    row.resize(15);
    row[7] = amountText(fields[7]);
    // The code is taken from fields, which stays unchanged, because column 3 of row is overwritten
    // with the distance on the next step.
    row[14] = fields[3];
    // Rounds half away from zero before formatting, so 2.25 km shows as 2.3.
    row[3] = QString::number(std::round(km * 10) / 10, 'f', 1);
    if (fields[3].trimmed() == QLatin1String("02")) row[2] = CodeName(codes, 3, fields[3].trimmed());
    rows << row;
  }
  return rows;
}

NearbyDrivers FillNearbyDrivers(const Endpoint &endpoint, const QString &grpNo, const QString &comKeys,
                                const QString &search, double originLat, double originLon, double radiusKm,
                                const CodeTable &codes) {
  // The key list is one argument with its commas; only ";" and line ends are taken out of it.
  const LineReply reply = RunLineRequest(MakeLineRequest(
      endpoint, BuildRequestLine(QStringLiteral("6"), {grpNo, comKeys, search}), ReplyRead::Lines, kDriverConnectMs));
  for (const QString &line : reply.lines) SqlTrace(QStringLiteral("Result "), line);
  NearbyDrivers out;
  // Lines that arrived before a failure still become rows, so a non-empty list does not mean
  // success.
  out.failed = !reply.ok();
  out.rows = NearbyDriverRows(reply.lines, originLat, originLon, radiusKm, codes);
  return out;
}

}  // namespace drav
