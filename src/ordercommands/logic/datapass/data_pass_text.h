#pragma once
// The data pass of one order to the two sibling programs that run beside the client ("ordrelay",
// "ordrelay_kn"): the order as 35 text fields, and the frame the siblings read. The builder is a
// pure function over the order's row and the points the geocoder found for its two addresses.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace drav {

// The columns the data pass reads of the order (" select <DataPassColumns> from ...").
QString DataPassColumns();

// A point the geocoder found for an address, in degrees x 10000 (Geocoding::AddrSearchPos).
struct DataPassPoint {
  qint64 lon = 0;
  qint64 lat = 0;
};

struct DataPassPoints {
  std::optional<DataPassPoint> start;    // of f_s_address; none: the stored f_s_lon, f_s_lat
  std::optional<DataPassPoint> arrival;  // of f_e_address; none: the stored f_e_lon, f_e_lat
};

// The vehicle class and tonnage text (fields 27 and 28) of f_car and f_car_code; none when the
// siblings have no class for the vehicle (the order is then not passed).
std::optional<std::pair<QString, QString>> DataPassVehicle(const QString &car, const QString &carCode);

// The 35 fields of the order (column names as DataPassColumns, case-insensitive), each without
// TABs; an empty list when the vehicle has no class.
QStringList DataPassFields(const QVariantMap &order, const DataPassPoints &points);

// The text the siblings read: the fields joined by TAB in code page 949, with its closing NUL.
QByteArray DataPassText(const QStringList &fields);
// One frame on a sibling's local socket: the text's byte count (NUL included) as a 4-byte
// little-endian number, then the text.
QByteArray DataPassFrame(const QByteArray &text);

// The table the order is read from: q_process_h for a reservation or an order of today, else
// q_process_hx (0 or 1, as ProcessTableName takes them).
int DataPassTableKind(const QString &reserve, const QString &inDate, const QString &today);

}  // namespace drav
