/*
 * Computes the texts and states around the order board: status captions, button clicks and
 * colours, bottom totals, the range check and the driver counts' request and reply. Captions start
 * from a tally, plus the server's counts where the refresh left orders to it, and are then
 * adjusted one order at a time, so the caption text itself stores the count. Only the totals query
 * the database.
 */
#include "shell/logic/board/board_counters.h"

#include "core/db/query.h"
#include "core/db/tables/order_tables.h"

#include <algorithm>

namespace drav {

const std::array<QString, 8> kBoardStatusLabels = {
    QStringLiteral("전체"), QStringLiteral("미배차"), QStringLiteral("대기"), QStringLiteral("배차"),
    QStringLiteral("픽업"), QStringLiteral("완료"),   QStringLiteral("예약"), QStringLiteral("취소"),
};

const QString kBoardWaitText = QStringLiteral("데이터를 불러오는 중입니다. 잠시 기다려 주십시요.");
const QColor kStatusOffColour(0xE1, 0xE1, 0xE1);

// Must not parse as a number: AddCaptionCount recognises an unknown count by the failed parse.
const QString kBoardCountUnknown = QStringLiteral("-");
const QString kBoardCountUnknownTip = QStringLiteral("배차서버가 응답하지 않아 건수를 알 수 없습니다.");

QString BumpCaptionCount(const QString &caption) { return AddCaptionCount(caption, 1); }

// The count is whatever follows the first blank, so a label must not contain one. "대기 3" with
// delta 1 gives "대기 4"; a caption without a count starts from 0, and the result never drops below
// 0.
QString AddCaptionCount(const QString &caption, int delta) {
  const qsizetype blank = caption.indexOf(QLatin1Char(' '));
  if (blank < 0) return caption + QLatin1Char(' ') + QString::number(std::max(0, delta));
  const QString count = caption.mid(blank + 1).trimmed();
  if (count.isEmpty()) return caption.left(blank + 1) + QString::number(std::max(0, delta));
  bool ok = false;
  const int n = count.toInt(&ok);
  // A count the server did not give stays unknown; one more order does not make it known.
  if (!ok) return caption;
  return caption.left(blank + 1) + QString::number(std::max(0, n + delta));
}

// Runs the single order through a fresh BoardTally, so its button follows the same rules as the
// board's counts. An order that sets none of the tested counts falls to not dispatched.
int StatusButtonOf(const QString &status, const QString &reserve) {
  BoardTally t;
  t.add(status.trimmed(), reserve.trimmed());
  if (t.waiting) return kBtnWaiting;
  if (t.dispatched) return kBtnDispatched;
  if (t.pickedUp) return kBtnPickedUp;
  if (t.completed) return kBtnCompleted;
  if (t.cancelled) return kBtnCancelled;
  if (t.reserved) return kBtnReserved;
  return kBtnNotDispatched;
}

// The total caption stays untouched, since a status change leaves the number of orders the same.
// True means the order crossed buttons, even where unknown counts leave the texts unchanged.
bool MoveStatusCount(BoardCaptions &captions, const QString &fromStatus, const QString &fromReserve,
                     const QString &toStatus, const QString &toReserve) {
  const int from = StatusButtonOf(fromStatus, fromReserve);
  const int to = StatusButtonOf(toStatus, toReserve);
  if (from == to) return false;
  captions[from] = AddCaptionCount(captions[from], -1);
  captions[to] = AddCaptionCount(captions[to], 1);
  return true;
}

BoardCaptions BoardCounterCaptions(const BoardTally &t, const BoardServerCounts *server) {
  // tally count and the server's index of each button
  const std::array<std::pair<int, int>, 8> counts = {{{t.total(), 0},
                                                      {t.notDispatched, 6},
                                                      {t.waiting, 1},
                                                      {t.dispatched, 2},
                                                      {t.pickedUp, 3},
                                                      {t.completed, 4},
                                                      {t.reserved, 7},
                                                      {t.cancelled, 5}}};
  BoardCaptions out;
  for (int i = 0; i < 8; ++i) {
    // The server numbers its counts differently from the buttons: 취소 is button 7 but server count
    // 5. A tally of 4 and a server count of 10 show as 14.
    const int n = counts[i].first + (server ? (*server)[counts[i].second] : 0);
    out[i] = kBoardStatusLabels[i] + QLatin1Char(' ') + QString::number(n);
  }
  return out;
}

BoardCaptions UpdateBoardCounters(const BoardRefresh &refresh, const std::optional<BoardServerCounts> &server) {
  if (refresh.serverCounts && !server) {
    // The current orders were left to the server and it did not answer: their counts are
    // unknown, and a tally without them would be a false number.
    BoardCaptions out;
    for (int i = 0; i < 8; ++i) out[i] = kBoardStatusLabels[i] + QLatin1Char(' ') + kBoardCountUnknown;
    return out;
  }
  return BoardCounterCaptions(refresh.tally, refresh.serverCounts ? &*server : nullptr);
}

// Testing the total is enough, because UpdateBoardCounters marks all eight captions unknown
// together.
bool BoardCountsUnknown(const BoardCaptions &captions) {
  return captions[kBtnAll].endsWith(QLatin1Char(' ') + kBoardCountUnknown);
}

// Only one of these four limits together with a start date of today goes without the panel. 무제한,
// which BoardRowLimit turns into 0, therefore shows it.
bool BoardShowsWaitPanel(int rowLimit, const QString &startDate, const QDate &today) {
  const bool smallLimit = rowLimit == 100 || rowLimit == 300 || rowLimit == 500 || rowLimit == 1000;
  return !(smallLimit && startDate == today.toString(QStringLiteral("yyyy-MM-dd")));
}

void ClickStatusButton(BoardButtonState &s, int index) {
  if (index < kBtnAll || index > kBtnCancelled) return;
  if (index == kBtnAll) {
    if (!s.on[kBtnAll]) {
      // Remembered only here, so that switching the total button off brings back the selection it
      // replaced.
      for (int i = 1; i < 8; ++i) s.remembered[i] = s.on[i];
      s.on.fill(true);
    } else {
      for (int i = 1; i < 8; ++i) s.on[i] = s.remembered[i];
      s.on[kBtnAll] = false;
    }
  } else if (!s.on[index]) {
    s.on[index] = true;
    s.on[kBtnAll] = false;
  } else {
    s.on[index] = false;
  }
  // The total button follows the other seven: turning on the last missing one lights it, turning
  // one off clears it, and restoring a full selection lights it again.
  bool all = true;
  for (int i = 1; i < 8; ++i) all = all && s.on[i];
  s.on[kBtnAll] = all;
}

namespace {
// Multiplies each channel by 20 and keeps the low byte, so values wrap: 255 gives 5100, of which
// 236 remains. The total button's green becomes (0, 236, 0).
QColor shaded(const QColor &c) {
  return QColor((c.red() * 20) & 0xFF, (c.green() * 20) & 0xFF, (c.blue() * 20) & 0xFF);
}
}  // namespace

QColor StatusButtonOnColour(int index, const BoardColours &colours) {
  switch (index) {
    case kBtnAll: return QColor(0, 255, 0);
    case kBtnNotDispatched:
    case kBtnReserved: return QColor(0, 255, 255);
    case kBtnWaiting: return BoardColour(colours.etcOrder);
    case kBtnDispatched: return BoardColour(colours.order[0]);
    case kBtnPickedUp: return BoardColour(colours.order[1]);
    case kBtnCompleted: return BoardColour(colours.order[2]);
    case kBtnCancelled: return BoardColour(colours.order[3]);
    default: return kStatusOffColour;
  }
}

QColor StatusButtonFace(int index, bool on, const BoardColours &colours) {
  if (!on) return kStatusOffColour;
  return index == kBtnAll ? shaded(StatusButtonOnColour(index, colours)) : StatusButtonOnColour(index, colours);
}

QColor StatusButtonFocus(int index, bool on, const BoardColours &colours) {
  return on ? shaded(StatusButtonOnColour(index, colours)) : QColor(0xA8, 0xA8, 0x00);
}

namespace {
QString grouped(qint64 n) { return BoardAmountText(QVariant(n)); }
}  // namespace

// A total that was not loaded leaves its texts unset, so a failed query does not appear as a count
// of 0.
BoardTotalsTexts BoardTotalsText(const BoardTotals &t) {
  BoardTotalsTexts out;
  if (t.handedOver) out.ord1 = QString::number(*t.handedOver) + QStringLiteral("건");
  if (t.received) out.ord2 = QString::number(*t.received) + QStringLiteral("건");
  if (t.payments) {
    const BoardTotals::Payments &p = *t.payments;
    out.credit = grouped(p.creditCount) + QStringLiteral(" 건");
    out.creditAmount = grouped(p.creditAmount) + QStringLiteral(" 원");
    out.cash = grouped(p.cashCount) + QStringLiteral(" 건");
    out.cashAmount = grouped(p.cashAmount) + QStringLiteral(" 원");
    out.sum = grouped(p.creditCount + p.cashCount) + QStringLiteral(" 건");
    out.sumAmount = grouped(p.creditAmount + p.cashAmount) + QStringLiteral(" 원");
  }
  return out;
}

// Loads three totals in turn and stops at the first failed query, returning those already
// complete. The passed condition must bring its own WHERE, since the others are joined to it with
// AND; bound values must keep the order of their placeholders.
BoardTotals LoadBoardTotals(DbConnection &db, const SqlFragment &where, const BoardTotalsScope &s) {
  BoardTotals out;
  if (where.isEmpty() || s.ownComNo == s.ownOrdersCompany) return out;
  const Dialect d = db.dialect();
  const QStringList tables = {QStringLiteral("q_process_h"), QStringLiteral("q_process_hx")};

  // Sum of a count over both tables; nothing on an error.
  auto countBoth = [&](const SqlFragment &condition, const QString &label) -> std::optional<int> {
    int total = 0;
    for (const QString &table : tables) {
      SqlFragment st{QStringLiteral("SELECT COUNT(f_no) AS cnt FROM %1%2").arg(table, d.noLock()), {}};
      st += where;
      st += QStringLiteral(" AND ") + condition;
      DbQuery q(db, label);
      // One failed table voids the whole count, as the other table's number alone would pass for
      // the full total.
      if (!q.exec(st.sql, st.values)) return std::nullopt;
      if (q.next()) total += q.toInt(QStringLiteral("cnt"));
    }
    return total;
  };

  const SqlFragment handedOver{
      QStringLiteral(
          "COALESCE(f_xcom_no, '') <> '' AND CONCAT(f_xcom_no, f_xcoms_no) <> ? AND (f_xcom_no <> ? OR f_xcoms_no <> ?)"
          " AND f_status <> ?"),
      {s.comKey, s.comNo, s.comsNo, QStringLiteral("04")}};
  out.handedOver = countBoth(handedOver, QStringLiteral("Order Count BOTTOM[1]"));
  if (!out.handedOver) return out;

  const SqlFragment received{
      QStringLiteral(
          "(f_icom_no <> ? OR f_icoms_no <> ?) AND f_xcom_no = ? AND f_xcoms_no = ? AND COALESCE(f_xcom_no, '') <> ''"
          " AND f_status <> ?"),
      {s.comNo, s.comsNo, s.comNo, s.comsNo, QStringLiteral("04")}};
  out.received = countBoth(received, QStringLiteral("Order Count BOTTOM[2]"));
  if (!out.received) return out;

  // Collected locally and stored only after both tables were read, so an error in the second
  // leaves no half sum in the result.
  BoardTotals::Payments p;
  for (const QString &table : tables) {
    SqlFragment st{QStringLiteral("SELECT f_payment, COUNT(f_no) AS cnt, COALESCE(SUM(f_tot_amt), 0) AS tot FROM %1%2")
                       .arg(table, d.noLock()),
                   {}};
    st += where;
    st += SqlFragment{QStringLiteral(" AND f_status <> ? GROUP BY f_payment"), {QStringLiteral("04")}};
    DbQuery q(db, QStringLiteral("Order Count BOTTOM[3] ") +
                      (table == tables[0] ? QStringLiteral("h") : QStringLiteral("hx")));
    if (!q.exec(st.sql, st.values)) return out;
    while (q.next()) {
      const QString pay = q.str(QProcessH::f_payment.name);
      // Codes 01, 03 and 04 count as credit; any other value, an empty one included, goes to cash.
      const bool credit = pay == QLatin1String("01") || pay == QLatin1String("03") || pay == QLatin1String("04");
      (credit ? p.creditCount : p.cashCount) += q.toInt(QStringLiteral("cnt"));
      (credit ? p.creditAmount : p.cashAmount) += q.toInt64(QStringLiteral("tot"));
    }
  }
  out.payments = p;
  return out;
}

// Reversed dates are refused only while boardIdle is set; otherwise they pass, as daysTo is then
// negative. The limit itself is allowed: in a non-leap year 1 January to 3 April is 92 days and
// passes, one day more is refused.
QString CheckBoardRange(const QDate &start, const QDate &end, bool boardIdle, const QString &ownComNo,
                        const QString &wideRangeCompany) {
  static const QString head = QStringLiteral("검색 날짜의 범위가 올바르지 않습니다.\r\r** ");
  if (boardIdle && start > end) return head + QStringLiteral("시작 날짜는 끝 날짜보다 클 수 없습니다.");
  const bool wide = !wideRangeCompany.isEmpty() && ownComNo == wideRangeCompany;
  const int maxDays = wide ? 280 : 92;
  if (start.daysTo(end) > maxDays)
    return head + QStringLiteral("시작-끝 날짜 구간의 최대값은 %1(일)입니다.").arg(maxDays);
  return {};
}

const QStringList kBoardRowLimitItems = {QStringLiteral("100"),   QStringLiteral("300"),   QStringLiteral("500"),
                                         QStringLiteral("1000"),  QStringLiteral("2000"),  QStringLiteral("10000"),
                                         QStringLiteral("30000"), QStringLiteral("무제한")};

// 무제한 is not a number, so it yields 0.
int BoardRowLimit(const QString &item) { return item.trimmed().toInt(); }

QString BoardRowLimitText(const QString &item) {
  return item.trimmed() == QStringLiteral("무제한") ? QStringLiteral("*") : item.trimmed();
}

// Builds "@4;group;scope;". Company 1000 with 01 in group 2 gives "@4;2;100001;". With all
// companies selected the own role decides: role 0 gives "@4;;*;", role 1 in group 2 gives
// "@4;;-2;", role 3 sends the own group and the joined keys, and other roles leave both fields
// empty.
QString DriverCountRequest(const BoardScope &s, int ownGroupNo) {
  QString group;
  QString scope;
  if (!s.allComSelected) {
    group = QString::number(s.groupNo);
    scope = s.comNo + s.comsNo;
  } else if (s.ownRole == 0) {
    scope = QStringLiteral("*");
  } else if (s.ownRole == 1) {
    scope = QLatin1Char('-') + QString::number(s.groupNo);
  } else if (s.ownRole == 3) {
    group = QString::number(ownGroupNo);
    scope = s.allComKeys.join(QLatin1Char(','));
  }
  return QStringLiteral("@4;") + group + QLatin1Char(';') + scope + QLatin1Char(';');
}

// The first character is dropped without being checked: "@12;5" gives 12 on, 5 off and 17 in
// total. A missing second part or one that is not a number counts as 0.
DriverCounts ParseDriverCounts(const QString &reply, bool allComSelected, bool scaleCompany, bool statusFilterAll) {
  const QString line = reply.trimmed();
  const qsizetype semi = line.indexOf(QLatin1Char(';'));
  const int on = (semi < 0 ? line.mid(1) : line.mid(1, semi - 1)).trimmed().toInt();
  const int off = semi < 0 ? 0 : line.mid(semi + 1).trimmed().toInt();
  // The factor applies only to a scaleCompany with all companies selected: a total of 17 becomes
  // 68 with statusFilterAll and 34 without.
  const int m = scaleCompany && allComSelected ? (statusFilterAll ? 4 : 2) : 1;
  return {m * (on + off), m * on, m * off};
}

void ToggleVehicleKind(VehicleKinds &kinds, int index) {
  if (index >= 0 && index < static_cast<int>(kinds.size())) kinds[index] = !kinds[index];
}

// Alternates between two selections: the first kind alone becomes all kinds, and any other state,
// even an empty one, becomes the first kind alone. Kind 0 is set last because the fill may have
// cleared it.
void ToggleAllVehicleKinds(VehicleKinds &kinds) {
  bool onlyMotorbike = kinds[0];
  for (size_t i = 1; i < kinds.size(); ++i) onlyMotorbike = onlyMotorbike && !kinds[i];
  kinds.fill(onlyMotorbike);
  kinds[0] = true;
}

QColor VehicleKindColour(bool selected) { return selected ? QColor(0xD9, 0xFF, 0xD9) : QColor(0xCA, 0xCA, 0xCA); }

}  // namespace drav
