/*
 * Builds the driver list statement from the board's filters, turns its rows into one card per
 * driver, and turns the order and position replies into card lines, totals and texts.
 * BuildDriverListSql, DriverInfoOfRow and DriverCardsOf form a chain: the second reads columns by
 * the positions the first selects, and the third relies on the first's ordering to keep a driver's
 * best rank. Bound values travel beside the SQL text, so each condition must append its values in
 * the order its question marks appear. The functions share only constants; the current time, sizes
 * and scroll offset come in as arguments.
 */
#include "drivercontrol/logic/dispatch_board.h"

#include "core/db/result_rows.h"
#include "core/text/bgr_color.h"
#include "core/text/text_helpers.h"

#include <QLocale>
#include <QSet>
#include <QTime>

#include <algorithm>

namespace drav {

namespace {

// Indexed by group button position, so the order must match DispatchBoardFilter::groups.
const QString kGroupCodes[kDispatchGroupCount] = {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10"};

// DriverInfoOfRow reads these columns by number: moving or inserting one means changing its
// indexes too. The names without their prefix must stay unique, because location mode wraps the
// select in a derived table and sorts on them.
const QString kColumns = QStringLiteral(
    "bb.f_drv_no, aa.f_user_nm, bb.f_car_cd, aa.f_hp, bb.f_grade_cd, bb.f_PDA, aa.f_com_no, aa.f_coms_no,"
    " bb.f_gps_YN, aa.f_now_cd, bb.f_drv_account, bb.f_drv_area, bb.f_curr_pos_txt AS f_curr_pos, bb.f_no,"
    " aa.f_user_id, bb.f_car_name, bb.f_car_code");

// Puts the codes straight into the SQL without escaping, so it is only for the fixed codes of this
// file; typed text goes through bound values.
QString quotedList(const QStringList &codes) {
  QStringList q;
  for (const QString &c : codes) q << QLatin1Char('\'') + c + QLatin1Char('\'');
  return q.join(QStringLiteral(", "));
}

// The conditions every part of the statement has, with their values appended to `values`.
QString commonConditions(const DispatchBoardFilter &f, const Dialect &d, QVariantList &values) {
  QStringList c;
  c << QStringLiteral("aa.f_duty_cd = '03'");
  // Some of the eleven groups: those; none or all: no condition.
  QStringList groups;
  for (int i = 0; i < kDispatchGroupCount; ++i)
    if (f.groups[size_t(i)]) groups << kGroupCodes[i];
  if (!groups.isEmpty() && groups.size() < kDispatchGroupCount)
    c << QStringLiteral("bb.f_drv_group IN (%1)").arg(quotedList(groups));
  // Attendance 1 to 5 becomes code '00' to '04', for example 2 gives '01'; 0 adds no condition.
  // Location mode skips this because it demands '00' itself.
  if (!f.locationMode() && f.attendance >= 1 && f.attendance <= 5)
    c << QStringLiteral("aa.f_now_cd = '%1'").arg(QStringLiteral("0%1").arg(f.attendance - 1));
  const QStringList cars = DispatchVehicleCodes(f.autos, f.cars, f.others);
  if (!cars.isEmpty()) c << QStringLiteral("bb.f_car_cd IN (%1)").arg(quotedList(cars));

  const QString t = f.name.trimmed();
  if (!t.isEmpty()) {
    bool number = false;
    const int n = t.toInt(&number);
    // A driver number, the ID itself, or an ID of one letter and these digits.
    qsizetype firstDigit = 0;
    while (firstDigit < t.size() && !t[firstDigit].isDigit()) ++firstDigit;
    // The letter test only for a text with digits (else it would match every such ID).
    const bool digits = firstDigit < t.size();
    // Typed "a12" finds names beginning "a12", the ID "a12", and IDs of one letter followed by
    // something beginning "12". Typed "12" tests driver number 12 in place of the name.
    QString idTests = QStringLiteral("aa.f_user_id = ?");
    if (digits) idTests += QStringLiteral(" OR ") + d.letterThenText(QStringLiteral("aa.f_user_id"));
    // Zero is handled as a name, so "0" does not search for driver number 0.
    if (number && n != 0) {
      c << QStringLiteral("(bb.f_drv_no = ? OR %1)").arg(idTests);
      values << n;
    } else {
      c << QStringLiteral("(%1 OR %2)").arg(d.like(QStringLiteral("aa.f_user_nm")), idTests);
      values << Dialect::likeLiteral(t) + QLatin1Char('%');
    }
    // The ID value follows the number or name value and precedes the digits value, the same order
    // as the tests in the text above.
    values << t;
    if (digits) values << Dialect::likeLiteral(t.mid(firstDigit)) + QLatin1Char('%');
  }

  if (f.allCompanies) {
    if (f.allComKeys.isEmpty()) {
      // With no company keys the list must come back empty rather than unrestricted.
      c << QStringLiteral("1 = 0");
    } else {
      c << QStringLiteral("CONCAT(aa.f_com_no, aa.f_coms_no) IN %1").arg(Dialect::inList(int(f.allComKeys.size())));
      for (const QString &k : f.allComKeys) values << k;
    }
  } else {
    c << QStringLiteral("aa.f_com_no = ? AND aa.f_coms_no = ?");
    values << f.comNo << f.comsNo;
  }
  // The join of the two driver tables: company and branch columns must agree as well as the user
  // number.
  c << QStringLiteral("aa.f_stat_cd = '00'") << QStringLiteral("aa.f_user_no = bb.f_user_no")
    << QStringLiteral("aa.f_com_no = bb.f_com_no") << QStringLiteral("aa.f_coms_no = bb.f_coms_no");
  return c.join(QStringLiteral(" AND "));
}

// A dong test of an order: the code itself, or another that begins with its first five characters.
QString dongTest(const QString &column, bool exact, const QString &code, QVariantList &values) {
  // The near test excludes the exact code, so one order cannot satisfy both for the same column.
  // For "1234567890" it binds that code and then "12345%", in the order the text uses them.
  if (exact) {
    values << code;
    return column + QStringLiteral(" = ?");
  }
  values << code << Dialect::likeLiteral(code.left(5)) + QLatin1Char('%');
  return QStringLiteral("%1 <> ? AND %1 LIKE ? ESCAPE '!'").arg(column);
}

// Drops any fraction, so "12.7" gives 12. Text with a thousands separator such as "1,200" does not
// convert and gives 0.
int paneNumber(const QString &text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok ? int(v) : 0;
}

}  // namespace

QStringList DispatchVehicleCodes(bool autos, bool cars, bool others) {
  // No condition also lets through vehicle codes outside 00 to 06. All three off returns the same
  // empty list, which the statement cannot tell apart from all three on.
  if (autos && cars && others) return {};
  QStringList codes;
  if (autos) codes << QStringLiteral("00") << QStringLiteral("01");
  if (cars) codes << QStringLiteral("02");
  if (others) codes << QStringLiteral("03") << QStringLiteral("04") << QStringLiteral("05");
  // Trucks go with the cars.
  if (cars) codes << QStringLiteral("06");
  std::sort(codes.begin(), codes.end());
  return codes;
}

BoundSql BuildDriverListSql(const DispatchBoardFilter &f, const Dialect &d) {
  BoundSql out;
  const QString tables = QStringLiteral(" FROM q_user aa%1, q_user_ext bb%1").arg(d.noLock());
  if (!f.locationMode()) {
    const QString where = commonConditions(f, d, out.values);
    // Keeps the limit between 1 and 300 whatever the filter holds.
    const int limit = std::clamp(f.rowLimit, 1, 300);
    // The limit is offered to the dialect twice, as text before the columns and as text after the
    // ordering.
    out.sql = QStringLiteral("SELECT %1%2%3 WHERE %4 ORDER BY %5%6")
                  .arg(d.top(limit), kColumns, tables, where,
                       f.byOrders ? QStringLiteral("bb.f_active DESC, aa.f_user_id") : QStringLiteral("aa.f_user_id"),
                       d.limit(limit));
    return out;
  }
  // Location mode: one part per rank, exact before near, the start before the end.
  struct Part {
    std::optional<bool> start, end;  // exact or near; none: no test
  };
  QVector<Part> parts;
  const bool s = !f.startDong.isEmpty(), e = !f.endDong.isEmpty();
  if (s && e) {
    // Rank 0 has both dongs exact, rank 1 a near start with an exact end, rank 2 an exact start
    // with a near end, and rank 3 both near.
    parts = {{true, true}, {false, true}, {true, false}, {false, false}};
  } else if (e) {
    parts = {{std::nullopt, true}, {std::nullopt, false}};
  } else {
    // Reached only with a start dong, since location mode needs at least one of the two.
    parts = {{true, std::nullopt}, {false, std::nullopt}};
  }
  QStringList selects;
  for (int rank = 0; rank < parts.size(); ++rank) {
    // Every part repeats the common conditions, so their values are appended again for each part,
    // ahead of that part's dong values.
    QString where = commonConditions(f, d, out.values);
    where += QStringLiteral(" AND aa.f_now_cd = '00' AND aa.f_drv_no = cc.f_drv_no AND cc.f_status IN ('01', '02')");
    if (parts[rank].start)
      where += QStringLiteral(" AND ") +
               dongTest(QStringLiteral("cc.f_s_dong_cd"), *parts[rank].start, f.startDong, out.values);
    if (parts[rank].end)
      where +=
          QStringLiteral(" AND ") + dongTest(QStringLiteral("cc.f_e_dong_cd"), *parts[rank].end, f.endDong, out.values);
    // No order column is selected, so DISTINCT leaves one row for a driver with several matching
    // orders in the same part. The same driver may still appear in other parts with another rank.
    selects << QStringLiteral("SELECT DISTINCT %1, %2 AS SortNo%3, q_process_h cc%4 WHERE %5")
                   .arg(kColumns)
                   .arg(rank)
                   .arg(tables, d.noLock(), where);
  }
  // Both orderings put a driver's lowest rank before his other rows, which DriverCardsOf depends
  // on. The rank is the last column, so the column positions are the same as in the plain list.
  out.sql = QStringLiteral("SELECT * FROM (%1) ranked ORDER BY %2")
                .arg(selects.join(QStringLiteral(" UNION ALL ")),
                     f.byOrders ? QStringLiteral("SortNo, f_user_id") : QStringLiteral("f_user_id, SortNo"));
  return out;
}

// The indexes follow kColumns; 6, 7 and 11 (company, branch and area) are not kept. Loaded and
// PosText stay at their defaults, as the list does not supply them.
TDriverInfo DriverInfoOfRow(const ResultRow &row) {
  const auto text = [&row](int i) { return row.value(i).toString().trimmed(); };
  TDriverInfo d;
  d.DriverNo = text(0);
  d.UserName = text(1);
  d.CarCd = text(2);
  d.Hp = text(3);
  d.GradeCd = text(4);
  d.Pda = text(5);
  d.GpsYN = text(8);
  d.NowCd = text(9);
  d.Account = qint64(row.value(10).toDouble());
  d.CurrPos = text(12);
  d.ExtNo = row.value(13).toInt();
  d.UserId = text(14);
  d.CarName = text(15);
  d.CarCode = text(16);
  return d;
}

// The first row of each driver number wins and the order of the rest is kept.
QVector<TDriverInfo> DriverCardsOf(QVector<TDriverInfo> rows) {
  QSet<QString> seen;
  QVector<TDriverInfo> out;
  out.reserve(rows.size());
  for (TDriverInfo &d : rows) {
    if (seen.contains(d.DriverNo)) continue;
    // Must come before the move below, which may leave the row's driver number empty.
    seen.insert(d.DriverNo);
    out << std::move(d);
  }
  return out;
}

// The first character gives the tonnage and the second the body: "21" becomes "2.5톤탑차" and "A2"
// becomes "25톤윙바디". A second character that is missing or not 0 to 5 gives "추레라", so an empty code
// yields that word alone.
QString TruckWord(const QString &carCode) {
  const QChar first = carCode.isEmpty() ? QChar() : carCode.at(0);
  if (first == QLatin1Char('D'))
    return carCode == QLatin1String("D0") ? QStringLiteral("지게차") : QStringLiteral("사다리차");
  static const QString tons[] = {"1톤", "1.4톤", "2.5톤", "3.5톤", "5톤", "5톤플", "5톤축", "5톤장", "8톤", "11톤"};
  QString word;
  if (first.isDigit()) word = tons[first.digitValue()];
  if (first == QLatin1Char('A')) word = QStringLiteral("25톤");
  static const QString bodies[] = {"카고", "탑차", "윙바디", "냉탑", "리프트", "노브이"};
  const QChar second = carCode.size() > 1 ? carCode.at(1) : QChar();
  const int b = second.isDigit() ? second.digitValue() : -1;
  return word + (b >= 0 && b <= 5 ? bodies[b] : QStringLiteral("추레라"));
}

QString CardVehicleWord(const TDriverInfo &d) {
  const QString &c = d.CarCd;
  if (c == QLatin1String("00") || c == QLatin1String("01")) return QStringLiteral("오토");
  if (c == QLatin1String("02")) return d.CarName.trimmed();
  if (c == QLatin1String("06")) return TruckWord(d.CarCode);
  if (c == QLatin1String("03")) return QStringLiteral("지철");
  if (c == QLatin1String("04")) return QStringLiteral("당배");
  if (c == QLatin1String("05")) return QStringLiteral("자전거");
  return QStringLiteral("기타");
}

// Codes 02 and 06 share a colour, just as DispatchVehicleCodes selects them together.
QColor CardTitleColour(const QString &c) {
  if (c == QLatin1String("00") || c == QLatin1String("01")) return BgrColor(0xFFF0D0);
  if (c == QLatin1String("02") || c == QLatin1String("06")) return BgrColor(0xB0FFB0);
  if (c == QLatin1String("03")) return BgrColor(0xB6FCFE);
  if (c == QLatin1String("04")) return BgrColor(0xFFC1C1);
  if (c == QLatin1String("05")) return BgrColor(0xBBBBFF);
  return BgrColor(0xD0D0D0);
}

QString CardTitleText(const TDriverInfo &d) {
  // One call with all three texts, so a percent sign and digit inside a name is not taken for a
  // placeholder.
  return QStringLiteral(" %1-%2(%3) ").arg(d.UserId, d.UserName, CardVehicleWord(d));
}

QVector<QPoint> LayoutDriverCards(int count, int boxWidth, int cardHeight, int scrollY) {
  QVector<QPoint> places;
  places.reserve(count);
  // A box 520 wide leaves 500 usable and holds three cards, at 1, 166 and 331; the next left edge,
  // 496, would need 661.
  const int usable = boxWidth - 2 * 1 - 18;
  int left = 1, top = 1 - scrollY;
  for (int i = 0; i < count; ++i) {
    places << QPoint(left, top);
    left += kCardWidth + 1;
    // Tested after placing a card, so a box narrower than one card still gets a single column.
    if (usable < left + kCardWidth + 1) {
      left = 1;
      top += cardHeight + 4;
    }
  }
  return places;
}

// All companies overrides the scope. Each form has three semicolons after the driver number, so
// the key's place tells own from others: driver 57 with key 1234567 gives "@1;57;1234567;;" for
// own orders.
QString CardOrdersRequest(const QString &drvNo, bool allCompanies, OrderScope scope, const QString &comKey) {
  QString suffix = QStringLiteral(";;;");
  if (!allCompanies && scope == OrderScope::Own) suffix = QLatin1Char(';') + comKey + QStringLiteral(";;");
  if (!allCompanies && scope == OrderScope::Others) suffix = QStringLiteral(";;") + comKey + QLatin1Char(';');
  return QStringLiteral("@1;") + drvNo + suffix;
}

QString CardPositionRequest(int extNo) { return QStringLiteral("@1;%1;").arg(extNo); }

// Listing, counting and summing follow separate rules. With completed orders hidden, a "01" of
// 5,000, a "03" of 7,000 and a "04" of 9,000 give two lines (01 and 04), a count of 2 and an
// amount of 12,000.
CardOrders ParseCardOrders(const QString &data, const QDateTime &now, bool includeCompleted) {
  CardOrders out;
  if (data.trimmed() == QLatin1String("@NODATA")) return out;
  const QStringList records = data.split(QStringLiteral(";n"));
  for (const QString &record : records) {
    QStringList f = record.split(QStringLiteral(";t"));
    while (f.size() > 10) f.removeLast();
    while (f.size() < 10) f << QString();
    // Skips records without an order number, such as the empty piece after a closing ";n".
    if (f[0].trimmed().isEmpty()) continue;
    const QString status = f[1].trimmed();
    bool numeric = false;
    const int code = status.toInt(&numeric);
    CardOrderLine line;
    // A status that is not a number, or is negative, shows icon 0; anything above 6 shows 7.
    line.icon = !numeric || code < 0 ? 0 : code > 6 ? 7 : code;
    if (code == 1 && numeric) {
      // A dispatch of the last two minutes has its own mark.
      const QString at = f[5].trimmed();
      QTime dispatched = QTime::fromString(at.left(8), QStringLiteral("hh:mm:ss"));
      if (!dispatched.isValid()) dispatched = QTime::fromString(at.left(5), QStringLiteral("hh:mm"));
      if (dispatched.isValid()) {
        const int seconds = dispatched.secsTo(now.time());
        // Dispatched at 14:03:00, the mark lasts through 14:04:59. A dispatch time later in the
        // day than now gives a negative difference and keeps icon 1.
        if (seconds >= 0 && seconds < 120) line.icon = 8;
      }
    }
    // Latest stage first, so the line shows the time of the furthest step reached.
    for (int i : {7, 6, 5, 4}) {
      if (!f[i].trimmed().isEmpty()) {
        line.time = f[i].trimmed().left(5);
        break;
      }
    }
    line.start = TruncateMbcs(f[2], 8);
    line.end = TruncateMbcs(f[3], 8);
    line.orderNo = f[0].trimmed();
    line.extra = f[9].trimmed();
    if (status != QLatin1String("03") || includeCompleted) out.lines << line;
    if (status == QLatin1String("01") || status == QLatin1String("02") || status == QLatin1String("03") ||
        status == QLatin1String("06"))
      ++out.count;
    if (status != QLatin1String("04")) {
      bool ok = false;
      // The conversion rejects thousands separators, so they are removed first; an amount that
      // still fails adds nothing.
      const double amount = f[8].trimmed().remove(QLatin1Char(',')).toDouble(&ok);
      if (ok) out.amount += qint64(amount);
    }
  }
  return out;
}

QString CardPositionText(const QString &reply) {
  const QString r = reply.trimmed();
  if (r.isEmpty() || r == QLatin1String("@NODATA")) return {};
  // Three fields off the front, then the text up to the next field end.
  QString rest = reply;
  for (int i = 0; i < 3; ++i) {
    // Fewer than three field ends means there is no position field, and the text is empty.
    const qsizetype at = rest.indexOf(QStringLiteral(";t"));
    if (at < 0) return {};
    rest = rest.mid(at + 2);
  }
  const qsizetype end = rest.indexOf(QStringLiteral(";t"));
  return (end < 0 ? rest : rest.left(end)).trimmed();
}

QString CardLabelText(int count, qint64 amount) {
  return QString::number(count) + QStringLiteral("건 ") + QLocale(QLocale::English).toString(amount) +
         QStringLiteral("원");
}

QString PaneDriverNameText(const QString &name, const QString &carCd) {
  QString kind;
  if (carCd == QLatin1String("00") || carCd == QLatin1String("01")) kind = QStringLiteral("오토바이");
  if (carCd == QLatin1String("03")) kind = QStringLiteral("지하철");
  if (carCd == QLatin1String("04")) kind = QStringLiteral("당일택배");
  return kind.isEmpty() ? name : name + QStringLiteral(" ( ") + kind + QStringLiteral(" )");
}

// The values come as four pairs of count and amount. The totals add only the last two pairs: 3,
// 30000, 1, 8000, 2, 20000, 2, 18000 gives "4 건" and "38,000".
PaneCounts PaneCountsOf(const std::array<QString, 8> &values) {
  PaneCounts out;
  std::array<qint64, 8> v{};
  for (int i = 0; i < 8; ++i) v[size_t(i)] = paneNumber(values[size_t(i)]);
  const QLocale en(QLocale::English);
  for (int i = 0; i < 4; ++i) {
    out.counts[size_t(i)] = QString::number(v[size_t(2 * i)]) + QStringLiteral(" 건");
    out.amounts[size_t(i)] = en.toString(v[size_t(2 * i + 1)]);
  }
  out.totalCount = QString::number(v[4] + v[6]) + QStringLiteral(" 건");
  out.totalAmount = en.toString(v[5] + v[7]);
  return out;
}

int PaneTop(int cardTop, int boxTop, int windowHeight, int paneHeight) {
  const int t = cardTop + boxTop + 158;
  // Above the card, the offset of 158 cancels out and the pane's bottom meets the card's top. Card
  // top 500, box top 100, window 900 and pane 300 give 758 below, which does not fit, so the
  // result is 300.
  return windowHeight - paneHeight < t ? t - paneHeight - 158 : t;
}

BoundSql PaneOrdersSql(const Dialect &dialect, const QString &today, int drvNo) {
  // The two values must stay in the procedure's parameter order, and their number must match the
  // 2.
  return {dialect.procedureCall(QStringLiteral("svr_set_qry_drv_info2"), 2), {today, drvNo}, {}};
}

// "0912" is looked up as "09" and matches "09*02*". Entries are compared whole, so "091" in the
// list would not match, and a code shorter than two characters is never found.
bool AreaInStarList(const QString &areaCode, const QString &starList) {
  const QString area = areaCode.trimmed().left(2);
  if (area.size() < 2) return false;
  return starList.split(QLatin1Char('*'), Qt::SkipEmptyParts).contains(area);
}

}  // namespace drav
