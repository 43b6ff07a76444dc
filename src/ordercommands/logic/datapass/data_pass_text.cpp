/*
 * Turns an order row into the bytes handed to the siblings. DataPassFields places the columns
 * named by DataPassColumns into 35 numbered positions, DataPassText joins them with TABs in CP949,
 * and DataPassFrame puts the length in front. The position is all that identifies a field, so none
 * may be dropped or moved. An empty list means that the vehicle has no class and there is nothing
 * to send.
 */
#include "ordercommands/logic/datapass/data_pass_text.h"

#include "core/text/cp949.h"
#include "core/text/text_helpers.h"

#include <QtEndian>

#include <cmath>

namespace drav {

namespace {

// Tries the exact key first, then ignores case, as the row's keys may be spelled differently. A
// column that is absent reads as empty text, without an error.
QString col(const QVariantMap &order, const char *name) {
  const QString key = QLatin1String(name);
  auto it = order.constFind(key);
  if (it == order.constEnd()) {
    for (auto i = order.constBegin(); i != order.constEnd(); ++i)
      if (i.key().compare(key, Qt::CaseInsensitive) == 0) return i.value().toString();
    return QString();
  }
  return it.value().toString();
}

QString noDashes(const QString &text) { return QString(text).remove(QLatin1Char('-')).trimmed(); }

// A phone and its second number: the second moves up when the first is empty.
void phonePair(QString &first, QString &second) {
  // With "" and "0212345678" the first becomes 0212345678 and the second empty; a filled first
  // leaves both as they are.
  if (first.isEmpty()) {
    first = second;
    second.clear();
  }
}

// Degrees x 360000, cut to a whole number.
QString coordinate(const std::optional<DataPassPoint> &found, bool lat, const QString &stored) {
  // Both branches give the same unit: a found 1275000 times 36 and a stored "127.5" times 360000
  // are both 45900000. Stored text that is not a number gives 0.
  if (found) return QString::number((lat ? found->lat : found->lon) * 36);
  return QString::number(static_cast<qint64>(std::trunc(stored.toDouble() * 360000.0)));
}

}  // namespace

// A column read in DataPassFields has to be listed here too, otherwise its field silently stays
// empty.
QString DataPassColumns() {
  return QStringLiteral(
      "f_no, f_cust_nm, f_cust_name, f_cust_tel, f_cust_hp, f_etc, f_s_cust_nm, f_s_nm, f_s_tel, f_s_addr, f_s_pos,"
      " f_s_addr_x, f_s_lon, f_s_lat, f_s_address, f_e_cust_nm, f_e_nm, f_e_tel, f_e_addr, f_e_pos, f_e_addr_x,"
      " f_e_lon, f_e_lat, f_e_address, f_2way_YN, f_order_type, f_car, f_car_code, f_box, f_rapid_YN,"
      " f_s_pos_drv, f_e_pos_drv, f_payment, f_tot_amt, f_add_amt, f_ex_pay");
}

std::optional<std::pair<QString, QString>> DataPassVehicle(const QString &carText, const QString &codeText) {
  const QString car = carText.trimmed();
  const QString code = codeText.trimmed();
  using P = std::pair<QString, QString>;
  if (car == QLatin1String("00") || car == QLatin1String("01")) return P{QStringLiteral("1"), {}};
  if (car == QLatin1String("03") || car == QLatin1String("04")) return P{QStringLiteral("6"), {}};
  // Car "02" always gets a class: a code not listed, even an empty one, ends as "3" with 8t.
  if (car == QLatin1String("02")) {
    if (code == QLatin1String("00")) return P{QStringLiteral("2"), {}};
    if (code == QLatin1String("01")) return P{QStringLiteral("5"), {}};
    if (code == QLatin1String("02")) return P{QStringLiteral("3"), QStringLiteral("1t")};
    if (code == QLatin1String("03")) return P{QStringLiteral("3"), QStringLiteral("1.4t화물")};
    if (code == QLatin1String("04")) return P{QStringLiteral("3"), QStringLiteral("2.5t")};
    if (code == QLatin1String("05")) return P{QStringLiteral("3"), QStringLiteral("5t")};
    if (code == QLatin1String("06")) return P{QStringLiteral("4"), {}};
    if (code == QLatin1String("07")) return P{QStringLiteral("3"), QStringLiteral("3.5t")};
    return P{QStringLiteral("3"), QStringLiteral("8t")};
  }
  // Here only the first character of the code counts, so "3" and "35" both give 3.5t. An unlisted
  // character falls through to nullopt, which stops the whole hand-over.
  if (car == QLatin1String("06") && !code.isEmpty()) {
    static const QHash<QChar, QString> tons = {
        {QLatin1Char('0'), QStringLiteral("1t")},   {QLatin1Char('1'), QStringLiteral("1.4t")},
        {QLatin1Char('2'), QStringLiteral("2.5t")}, {QLatin1Char('3'), QStringLiteral("3.5t")},
        {QLatin1Char('4'), QStringLiteral("5t")},   {QLatin1Char('5'), QStringLiteral("5t플러스")},
        {QLatin1Char('6'), QStringLiteral("5t축")}, {QLatin1Char('7'), QStringLiteral("5t축")},
        {QLatin1Char('8'), QStringLiteral("8t")},   {QLatin1Char('9'), QStringLiteral("11t")},
        {QLatin1Char('A'), QStringLiteral("25t")}};
    const auto it = tons.constFind(code.at(0));
    if (it != tons.constEnd()) return P{QStringLiteral("3"), it.value()};
  }
  return std::nullopt;
}

QStringList DataPassFields(const QVariantMap &o, const DataPassPoints &points) {
  const auto vehicle = DataPassVehicle(col(o, "f_car"), col(o, "f_car_code"));
  if (!vehicle) return {};
  // All positions start empty. 8, 10, 19, 21 and 29 are never filled, but still hold their place
  // between the TABs.
  QStringList f(35);
  f[0] = (col(o, "f_cust_nm").trimmed() + QLatin1Char(' ') + col(o, "f_cust_name").trimmed()).trimmed();
  f[1] = noDashes(col(o, "f_cust_tel"));
  f[2] = noDashes(col(o, "f_cust_hp"));
  // Comes after the dashes and spaces are removed, so a number made only of those counts as empty.
  phonePair(f[1], f[2]);
  f[3] = col(o, "f_s_cust_nm");
  f[4] = col(o, "f_s_nm");
  f[5] = noDashes(col(o, "f_s_tel"));
  f[6] = noDashes(col(o, "f_s_addr"));
  phonePair(f[5], f[6]);
  f[7] = col(o, "f_s_pos_drv");
  f[9] = SplitAtSpaces4(col(o, "f_s_address")).second;
  f[11] = col(o, "f_s_address").trimmed() + QLatin1Char(' ') + col(o, "f_s_addr_x");
  f[12] = coordinate(points.start, false, col(o, "f_s_lon"));
  f[13] = coordinate(points.start, true, col(o, "f_s_lat"));
  f[14] = col(o, "f_e_cust_nm");
  f[15] = col(o, "f_e_nm");
  f[16] = noDashes(col(o, "f_e_tel"));
  f[17] = noDashes(col(o, "f_e_addr"));
  phonePair(f[16], f[17]);
  // Must follow phonePair: a "0" set earlier would keep the second number from moving up.
  if (f[16].isEmpty()) f[16] = QStringLiteral("0");
  f[18] = col(o, "f_e_pos_drv");
  f[20] = SplitAtSpaces4(col(o, "f_e_address")).second;
  f[22] = col(o, "f_e_address") + QLatin1Char(' ') + col(o, "f_e_addr_x");
  f[23] = coordinate(points.arrival, false, col(o, "f_e_lon"));
  f[24] = coordinate(points.arrival, true, col(o, "f_e_lat"));
  // Order 1234567 puts "[4567] " before the remark; a shorter number is taken whole.
  f[25] = QLatin1Char('[') + col(o, "f_no").trimmed().right(4) + QStringLiteral("] ") + col(o, "f_etc");
  // The two-way mark is tested first and wins over the order type when both are set.
  if (col(o, "f_2way_YN").trimmed() == QLatin1String("01"))
    f[26] = QStringLiteral("3");
  else if (col(o, "f_order_type").trimmed() == QLatin1String("02"))
    f[26] = QStringLiteral("5");
  else
    f[26] = QStringLiteral("1");
  f[27] = vehicle->first;
  f[28] = vehicle->second;
  if (col(o, "f_rapid_YN").trimmed() == QLatin1String("01")) f[30] = QStringLiteral("3");
  const QString pay = col(o, "f_payment").trimmed();
  // Any other payment code, an empty one included, becomes "1".
  if (pay == QLatin1String("02"))
    f[31] = QStringLiteral("2");
  else if (pay == QLatin1String("01") || pay == QLatin1String("03") || pay == QLatin1String("04"))
    f[31] = QStringLiteral("3");
  else
    f[31] = QStringLiteral("1");
  f[32] = col(o, "f_tot_amt");
  f[33] = QStringLiteral("0");
  f[34] = col(o, "f_ex_pay");
  // A TAB inside a value would shift every field after it.
  for (QString &v : f) v.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return f;
}

QByteArray DataPassText(const QStringList &fields) {
  // The zero byte is part of the text, so the length in the frame counts it.
  QByteArray text = ToCp949(fields.join(QLatin1Char('\t')));
  text.append('\0');
  return text;
}

QByteArray DataPassFrame(const QByteArray &text) {
  // Four bytes of length, lowest first, not counting themselves: a text of 300 bytes starts with
  // 2C 01 00 00.
  QByteArray frame(4, '\0');
  qToLittleEndian<quint32>(static_cast<quint32>(text.size()), frame.data());
  return frame + text;
}

int DataPassTableKind(const QString &reserve, const QString &inDate, const QString &today) {
  // The dates are compared as text, so today must have the same format as the order's date; only
  // the latter is trimmed. A reservation gives 0 whatever its date.
  return reserve.trimmed() == QLatin1String("01") || inDate.trimmed() == today ? 0 : 1;
}

}  // namespace drav
