#pragma once
// The status buttons above the board (captions with their counts, on/off selection and colours)
// and the totals bar under it (orders handed over and received, cash and credit counts and
// amounts).
#include "shell/logic/board/board_query.h"
#include "shell/logic/board/board_rows.h"
#include "shell/logic/board/sql_fragment.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace drav {

class DbConnection;

// Labels of the status buttons cbtn0..cbtn7.
extern const std::array<QString, 8> kBoardStatusLabels;
using BoardCaptions = std::array<QString, 8>;

// A caption without a blank (or without a number) gets " 1"; otherwise the number after its
// first blank grows by one. An unknown count ("-") stays unknown.
QString BumpCaptionCount(const QString &caption);

// The caption with its count changed by delta (not below 0); an unknown count ("-") stays unknown.
QString AddCaptionCount(const QString &caption, int delta);

// The status button (kBtnNotDispatched .. kBtnCancelled) an order of this status and reservation
// is counted under, as the refresh's tally counts it.
int StatusButtonOf(const QString &status, const QString &reserve);
// An order on the board changed its status (a board command, a re-read row): its count moves from
// the button of the old status to the button of the new one; 전체 keeps its count. True when a
// caption changed.
bool MoveStatusCount(BoardCaptions &captions, const QString &fromStatus, const QString &fromReserve,
                     const QString &toStatus, const QString &toReserve);

// The count shown when the dispatch server was asked for the counts and did not answer, and the
// buttons' tool tip while it is shown.
extern const QString kBoardCountUnknown;
extern const QString kBoardCountUnknownTip;

// Captions "label n" from the tally, plus the dispatch server's counts when given.
BoardCaptions BoardCounterCaptions(const BoardTally &tally, const BoardServerCounts *server = nullptr);

// The captions at the end of a refresh: the tallies, plus the dispatch server's counts when the
// refresh left the current orders' counts to the server (refresh.serverCounts). When the server
// was asked and did not answer (no counts), every caption shows the unknown count "-": the
// tallies alone would leave out the current orders. A blank or "@NODATA" reply is an answer of
// zeros.
BoardCaptions UpdateBoardCounters(const BoardRefresh &refresh, const std::optional<BoardServerCounts> &server);
// The captions show the unknown count.
bool BoardCountsUnknown(const BoardCaptions &captions);

// The waiting panel (Panel_Timer) is shown for a refresh unless it reads at most 1000 rows (the
// row limits 100, 300, 500, 1000) starting today.
bool BoardShowsWaitPanel(int rowLimit, const QString &startDate, const QDate &today);
extern const QString kBoardWaitText;  // the waiting panel's text

// The status buttons' selection: on/off per button and the selection remembered when 전체 is
// switched on.
struct BoardButtonState {
  BoardStatusButtons on{};
  std::array<bool, 8> remembered{};
};
// A click on button index (0 전체 .. 7 취소).
void ClickStatusButton(BoardButtonState &state, int index);

extern const QColor kStatusOffColour;  // #E1E1E1
// The face colour of a button that is on.
QColor StatusButtonOnColour(int index, const BoardColours &colours);
// The face colour of a button in its state (전체 on takes its shaded colour).
QColor StatusButtonFace(int index, bool on, const BoardColours &colours);
// The focus colour: #A8A800 while off, the on-colour shaded while on.
QColor StatusButtonFocus(int index, bool on, const BoardColours &colours);

// Bottom totals; a part that could not be read stays empty (its panel keeps its text).
struct BoardTotals {
  std::optional<int> handedOver;  // 넘긴오더
  std::optional<int> received;    // 받은오더
  struct Payments {
    int cashCount = 0;
    qint64 cashAmount = 0;
    int creditCount = 0;
    qint64 creditAmount = 0;
  };
  std::optional<Payments> payments;
};
struct BoardTotalsTexts {
  QString ord1, ord2;
  QString cash, cashAmount, credit, creditAmount, sum, sumAmount;
};
BoardTotalsTexts BoardTotalsText(const BoardTotals &totals);

// Company in view for the totals: code, branch and key.
struct BoardTotalsScope {
  QString comNo;
  QString comsNo;
  QString comKey;
  QString ownComNo;                                   // own company code
  QString ownOrdersCompany = QStringLiteral("6566");  // no totals for this company
};
// Reads the totals over the current and older orders under the board's WHERE (BoardWhere of
// the last refresh). Nothing is read when the WHERE is empty or the own company is the
// own-orders company. Stops at the first database error.
BoardTotals LoadBoardTotals(DbConnection &db, const SqlFragment &boardWhere, const BoardTotalsScope &scope);

// "조회": the message that refuses the date range, empty when the board may be queried. The
// order of the dates is checked only while the board is idle; the span is at most 92 days, or
// 280 days for the wide-range company.
QString CheckBoardRange(const QDate &start, const QDate &end, bool boardIdle, const QString &ownComNo,
                        const QString &wideRangeCompany = QStringLiteral("6141"));

// Items of the row-limit box (FlatComboBox_OrderLimit); the box starts on 1000.
extern const QStringList kBoardRowLimitItems;
// The row limit of an item (0 for 무제한) and the text of the small counter panel ("*" for 무제한).
int BoardRowLimit(const QString &item);
QString BoardRowLimitText(const QString &item);

// Driver counters: the request line to the dispatch server's driver service for the company in
// view, the reply "@<on duty>;<off duty>" and the counters it gives.
QString DriverCountRequest(const BoardScope &scope, int ownGroupNo);
struct DriverCounts {
  int all = 0;      // 전체
  int onDuty = 0;   // 출근
  int offDuty = 0;  // 퇴근
};
// scaleCompany: the logged-in company has the key DriverCountScaleKey; statusFilterAll: the
// driver-status filter is on its first item 전체.
DriverCounts ParseDriverCounts(const QString &reply, bool allComSelected, bool scaleCompany, bool statusFilterAll);

// Vehicle-kind toggles of the driver panel: 오토, 차량, 지하철, 당일, 자전거.
using VehicleKinds = std::array<bool, 5>;
void ToggleVehicleKind(VehicleKinds &kinds, int index);
// 계: all kinds when 오토 is the only one selected, otherwise 오토 only.
void ToggleAllVehicleKinds(VehicleKinds &kinds);
QColor VehicleKindColour(bool selected);

}  // namespace drav
