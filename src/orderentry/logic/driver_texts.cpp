#include "orderentry/logic/driver_texts.h"

#include "core/db/tables/order_tables.h"
#include "core/text/text_helpers.h"

#include <QRegularExpression>

namespace drav {

namespace {

// Writes a text column only when it changes, so that an unchanged order stays unmodified.
void Set(OrderRecord &r, const char *column, const QString &value) {
  const QLatin1String name(column);
  if (!r.has(name) || r.str(name) != value) r.setValue(name, value);
}

QChar CharAt(const QString &s, int i) { return i < s.size() ? s.at(i) : QChar(); }

// Bodies of a freight tag, by the second character of the sub-code "0".."5", then any other.
const QStringList kBodies = {QStringLiteral("카"), QStringLiteral("탑"), QStringLiteral("윙"), QStringLiteral("냉"),
                             QStringLiteral("리"), QStringLiteral("노"), QStringLiteral("추")};

QStringList BuildDriverTextTags() {
  QStringList tags = {QStringLiteral(":우편"), QStringLiteral(":사내"), QStringLiteral(":택배"),
                      QStringLiteral(":퀵"),   QStringLiteral(":행낭"), QStringLiteral(":해외"),
                      QStringLiteral(":세탁"), QStringLiteral(":구두"), QStringLiteral(":화물"),
                      QStringLiteral(":대리")};
  const QStringList tonnages = {QStringLiteral("11톤"),  QStringLiteral("1톤"),   QStringLiteral("1.4톤"),
                                QStringLiteral("2.5톤"), QStringLiteral("3.5톤"), QStringLiteral("25톤"),
                                QStringLiteral("5톤"),   QStringLiteral("5톤플"), QStringLiteral("5톤축"),
                                QStringLiteral("5톤장")};
  for (const QString &t : tonnages)
    for (const QString &b : kBodies) tags << t + b + QLatin1Char(':');
  tags << QStringLiteral("특차치:") << QStringLiteral("특차사:");
  for (const QString &b : kBodies) tags << QStringLiteral("8톤") + b + QLatin1Char(':');
  tags << QStringLiteral("다:") << QStringLiteral("다마스:") << QStringLiteral("라:") << QStringLiteral("라보:")
       << QStringLiteral("25톤:") << QStringLiteral("11톤:") << QStringLiteral("1톤:") << QStringLiteral("1.4톤:")
       << QStringLiteral("2.5톤:") << QStringLiteral("밴:") << QStringLiteral("5톤플:") << QStringLiteral("5톤축:")
       << QStringLiteral("5톤:") << QStringLiteral("특차:") << QStringLiteral("8톤:") << QStringLiteral("대리:")
       << QStringLiteral("오:") << QStringLiteral("짐:") << QStringLiteral("심:") << QStringLiteral("지:");
  tags << QStringLiteral(":왕복") << QStringLiteral("/왕복") << QStringLiteral("/급송") << QStringLiteral("/할증")
       << QStringLiteral("/과적") << QStringLiteral("/야간") << QStringLiteral("/조조") << QStringLiteral("/심야")
       << QStringLiteral("/휴일") << QStringLiteral("/택배") << QStringLiteral("/대리:") << QStringLiteral("무/");
  return tags;
}

QString RemoveAll(QString text, const QStringList &marks) {
  for (const QString &m : marks) text.remove(m);
  return text;
}

// Vehicle tags that CarTagText gives but DriverTextTags does not hold. "3.5톤:" must go before the
// table's "5톤:" would leave "3." behind; the "사" tags after the table's "특차사:".
const QStringList kTagsBeforeTable = {QStringLiteral("3.5톤:")};
const QStringList kTagsAfterTable = {QStringLiteral("자:"),   QStringLiteral("사카:"), QStringLiteral("사탑:"),
                                     QStringLiteral("사윙:"), QStringLiteral("사냉:"), QStringLiteral("사리:"),
                                     QStringLiteral("사노:"), QStringLiteral("사추:"), QStringLiteral("사:")};

// The arrival text without any vehicle tag the frame can have put before it.
QString StripVehicleTags(const QString &text) {
  return RemoveAll(StripCarTags(RemoveAll(text, kTagsBeforeTable)), kTagsAfterTable);
}

// A reserved time "hh:mm)" at position `at` (0-based) of the text, for any minute: a mark written
// for a time off the ten-minute steps must come out again, or every rewrite adds one more.
bool HasTimeMarkAt(const QString &text, int at) {
  static const QRegularExpression mark(QStringLiteral("^\\d\\d:\\d\\d\\)$"));
  return mark.match(text.mid(at, 6)).hasMatch();
}

// The reservation marks of the start text and the delivery note, taken out and put back from the
// record's reservation.
void RenewReservationMarks(const OrderRecord &r, QString &start, QString &note) {
  static const QString kNoFee = QStringLiteral("무/");
  static const QString kNoteMark = QStringLiteral("(예약:");

  // The reserved time leads the start text. The no-fee mark is put before the text after the time
  // was, so the time may also stand right behind it.
  // Twice, so that a mark doubled by an earlier rewrite goes as well.
  for (int pass = 0; pass < 2; ++pass) {
    if (HasTimeMarkAt(start, 0))
      start.remove(0, 6);
    else if (start.startsWith(kNoFee) && HasTimeMarkAt(start, kNoFee.size()))
      start.remove(kNoFee.size(), 6);
  }

  // The note's mark runs up to its ")", or over its first 12 bytes (whole characters only).
  for (int pass = 0; pass < 2; ++pass) {
    const qsizetype at = note.indexOf(kNoteMark);
    if (at < 0) break;
    const qsizetype close = note.indexOf(QLatin1Char(')'), at + kNoteMark.size());
    const qsizetype length = close >= 0 ? close - at + 1 : TruncateMbcs(note.mid(at), 12).size();
    note.remove(at, length);
  }

  const QString time = r.str(QProcessH::f_resv_time.name).trimmed();
  if (r.code("f_reserve") == QLatin1String("01") && time.size() == 5) {
    start = time + QLatin1Char(')') + start;
    note = kNoteMark + r.str(QProcessH::f_resv_date.name).mid(5, 5) + QLatin1Char(' ') + time + QLatin1Char(')') + note;
  }
}

}  // namespace

QString CarTagText(const QString &car, const QString &carCode) {
  const QString kind = car.trimmed();
  const QString sub = carCode.trimmed();
  if (kind == QLatin1String("01")) return QStringLiteral("짐");
  if (kind == QLatin1String("02")) {
    if (sub == QLatin1String("00")) return QStringLiteral("다");
    if (sub == QLatin1String("01")) return QStringLiteral("라");
    if (sub == QLatin1String("02")) return QStringLiteral("1톤");
    if (sub == QLatin1String("03")) return QStringLiteral("1.4톤");
    if (sub == QLatin1String("04")) return QStringLiteral("2.5톤");
    if (sub == QLatin1String("05")) return QStringLiteral("5톤");
    if (sub == QLatin1String("06")) return QStringLiteral("밴");
    if (sub == QLatin1String("07")) return QStringLiteral("3.5톤");
    return QStringLiteral("8톤");
  }
  if (kind == QLatin1String("03") || kind == QLatin1String("04")) return QStringLiteral("지");
  if (kind == QLatin1String("05")) return QStringLiteral("자");
  if (kind == QLatin1String("08")) return QStringLiteral("대리");
  if (kind != QLatin1String("06")) return {};  // "00", "07" and unknown kinds

  // Freight: tonnage by the sub-code's first character, body by its second.
  const QChar first = CharAt(sub, 0);
  QString tag;
  switch (first.unicode()) {
    case '0': tag = QStringLiteral("1톤"); break;
    case '1': tag = QStringLiteral("1.4톤"); break;
    case '2': tag = QStringLiteral("2.5톤"); break;
    case '3': tag = QStringLiteral("3.5톤"); break;
    case '4': tag = QStringLiteral("5톤"); break;
    case '5': tag = QStringLiteral("5톤플"); break;
    case '6': tag = QStringLiteral("5톤축"); break;
    case '7': tag = QStringLiteral("5톤장"); break;
    case '8': tag = QStringLiteral("8톤"); break;
    case '9': tag = QStringLiteral("11톤"); break;
    case 'A': tag = QStringLiteral("25톤"); break;
    default: tag = sub == QLatin1String("D0") ? QStringLiteral("지") : QStringLiteral("사"); break;
  }
  if (first == QLatin1Char('D')) return tag;
  const QChar second = CharAt(sub, 1);
  const int body = second >= QLatin1Char('0') && second <= QLatin1Char('5') ? second.unicode() - '0' : 6;
  return tag + kBodies.at(body);
}

const QStringList &DriverTextTags() {
  static const QStringList tags = BuildDriverTextTags();
  return tags;
}

QString StripCarTags(const QString &text) { return RemoveAll(text, DriverTextTags()); }

void BuildDriverPositionTexts(OrderRecord &r, const DriverTextInput &in) {
  QString start = r.str(QProcessH::f_s_pos_drv.name);
  QString arrival = r.str(QProcessH::f_e_pos_drv.name);

  if (!start.trimmed().isEmpty()) {
    start = StripCarTags(start.trimmed());
    if (r.code("f_calc_type") == QLatin1String("01")) start.prepend(QStringLiteral("무/"));
    if (!in.startVia.isEmpty()) start.remove(QLatin1Char('-') + in.startVia);
    if (!in.arrivalVia.isEmpty()) arrival.remove(in.arrivalVia + QLatin1Char('-'));
    if (in.surchargeIndex > 0 && in.surchargeIndex != 2 && !start.contains(QLatin1Char('/') + in.surchargeText))
      start += QLatin1Char('/') + in.surchargeText.trimmed();
    if (r.code("f_2way_YN") == QLatin1String("01"))
      start += QStringLiteral(":왕복");
    else if (in.roundTripTicked)
      start += QStringLiteral("/왕복");
  } else if (!in.arrivalVia.isEmpty()) {
    // The old arrival via goes also without a start text; otherwise it would be put back twice.
    arrival.remove(in.arrivalVia + QLatin1Char('-'));
  }

  if (!in.startVia.isEmpty()) start += QLatin1Char('-') + in.startVia;
  if (!in.arrivalVia.isEmpty()) arrival = in.arrivalVia + QLatin1Char('-') + arrival;

  if (!arrival.trimmed().isEmpty()) {
    arrival = StripVehicleTags(arrival.trimmed());
    if (!in.carTag.isEmpty()) arrival = in.carTag + QLatin1Char(':') + arrival;
  }

  QString note = r.str(QProcessH::f_etc.name);
  RenewReservationMarks(r, start, note);
  Set(r, "f_s_pos_drv", start);
  Set(r, "f_e_pos_drv", arrival);
  Set(r, "f_etc", note);
}

void ApplyReservationMarks(OrderRecord &r) {
  QString start = r.str(QProcessH::f_s_pos_drv.name);
  QString note = r.str(QProcessH::f_etc.name);
  RenewReservationMarks(r, start, note);
  Set(r, "f_s_pos_drv", start);
  Set(r, "f_etc", note);
}

bool AutoGroupHourApplies(int startHour, int endHour, int hour) {
  if (startHour == endHour) return true;
  if (startHour < endHour) return startHour <= hour && hour < endHour;
  return hour >= startHour || hour < endHour;
}

int AutoGroupVehicleSlot(const QString &car, const QString &carCode) {
  const QString kind = car.trimmed();
  const QString sub = carCode.trimmed();
  if (kind == QLatin1String("00") || kind == QLatin1String("01")) return 0;
  if (kind == QLatin1String("02")) {
    if (sub == QLatin1String("00") || sub == QLatin1String("01")) return 1;
    if (sub == QLatin1String("06")) return 2;
    return 3;
  }
  if (kind == QLatin1String("06")) return 3;
  if (kind == QLatin1String("03") || kind == QLatin1String("04")) return 4;
  return 5;
}

}  // namespace drav
