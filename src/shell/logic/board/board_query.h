#pragma once
// The order board's query: the conditions of the board (scope, status and dates, searches) as
// SQL with bound values, and the reading of current, recent and archive orders with the
// per-status tallies.
#include "core/db/dialect.h"
#include "shell/logic/board/sql_fragment.h"

#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <array>
#include <functional>
#include <optional>

namespace drav {

class DbConnection;
class ResultRow;

// Items of the order filter (AdvComboBox_Order).
enum BoardOrderFilter {
  kOrdersAll = 0,           // 전체
  kOrdersOwn = 1,           // 자사오더
  kOrdersOthers = 2,        // 타사오더
  kOrdersDirect = 3,        // 직권배차
  kOrdersOwnWait = 4,       // 자사대기
  kOrdersGroupWait = 5,     // 그룹대기
  kOrdersSharedWait = 6,    // 공유대기
  kOrdersOwnDrivers = 7,    // 자사기사
  kOrdersOtherDrivers = 8,  // 타사기사
  kOrdersReceived = 9,      // 받은오더
  kOrdersHandedOver = 10,   // 넘긴오더
  kOrdersPassed = 11,       // 오더패스
};

// What the scope of the board depends on: the company in view and the key lists.
struct BoardScope {
  int orderFilter = kOrdersOwn;
  bool allComSelected = false;  // "--전체--" in view
  int ownRole = 0;              // ComRole of the own company (entry 0 of the company list)
  int viewRole = 0;             // ComRole of the entry in view
  int groupNo = 0;              // f_grp_no of the entry in view
  QString comNo;                // company and branch code of the entry in view
  QString comsNo;
  QStringList shownKeys;   // 7-character keys of the own company and the members in view
  QStringList allComKeys;  // 7-character keys of the own company and all members
  bool memberListLoaded = false;
  QString passComNo = QStringLiteral("4628");  // the order-pass centre (a setting)
  QString passComsNo = QStringLiteral("100");
};

// Scope clause and waiting filter; empty when the scope adds nothing.
SqlFragment BuildOrderWhere(const BoardScope &scope);

// Status buttons cbtn0..cbtn7.
enum BoardStatusButton {
  kBtnAll = 0,
  kBtnNotDispatched = 1,
  kBtnWaiting = 2,
  kBtnDispatched = 3,
  kBtnPickedUp = 4,
  kBtnCompleted = 5,
  kBtnReserved = 6,
  kBtnCancelled = 7,
};
using BoardStatusButtons = std::array<bool, 8>;

// Date range: "yyyy-mm-dd" texts, both included; an equal end date means the start date only.
struct BoardDates {
  QString start;
  QString end;
};

// The range condition: the entry date in the range, or a reserved order with its reservation
// date in the range.
SqlFragment BoardRangeCondition(const BoardDates &dates);

struct StatusDateClause {
  SqlFragment clause;
  int buttonCount = 0;
};
StatusDateClause BuildStatusDateClause(const BoardStatusButtons &buttons, const BoardDates &dates);

// Search kinds of the search boxes.
enum BoardSearchKind {
  kSearchName = 0,
  kSearchPart = 1,
  kSearchTel = 2,
  kSearchHp = 3,
  kSearchStart = 4,
  kSearchEnd = 5,
  kSearchCustNo = 6,
  kSearchGroupCode = 7,
  kSearchStartCompany = 8,
  kSearchEndCompany = 9,
  kSearchTodayNo = 10,
  kSearchOrderNo = 11,
  kSearchBarcode = 12,
  kSearchTrackMemo = 13,
  kSearchFirstDate = 14,
};

struct SearchClause {
  SqlFragment clause;  // empty: no condition
  QString message;     // text to show the user when the search was dropped
};

// startDate and today decide whether a start or end place search matches the beginning of the
// name (a range starting two or more days ago) or any part of it.
SearchClause BuildSearchClause(int kind, const QString &text, const QDate &startDate, const QDate &today,
                               const Dialect &dialect = Dialect());
SqlFragment BuildPhoneClause(const QString &column, const QString &text);

extern const QString kOrderNoMessage;  // the order-number search holds something other than digits
extern const QString kCustNoMessage;   // the customer-number search holds something other than digits

// Counters of the status buttons.
struct BoardTally {
  int waiting = 0;        // 대기
  int dispatched = 0;     // 배차
  int pickedUp = 0;       // 픽업
  int completed = 0;      // 완료
  int cancelled = 0;      // 취소
  int notDispatched = 0;  // 미배차
  int reserved = 0;       // 예약
  int total() const { return waiting + dispatched + pickedUp + completed + cancelled + notDispatched + reserved; }
  void add(const QString &status, const QString &reserve, int count = 1);
  void add(QByteArrayView status, QByteArrayView reserve, int count = 1);
};

struct BoardSearch {
  int kind = 0;
  QString text;
};

// Everything a refresh of the board reads from the main window.
struct BoardRequest {
  BoardScope scope;
  BoardStatusButtons buttons{};
  BoardDates dates;
  QDate today;                          // invalid: the program clock's today
  QString archiveMaxDate;               // latest entry date of the archive, "yyyy-mm-dd"
  int payment = 0;                      // AdvComboBox_OrderGubun item
  int vehicle = 0;                      // AdvComboBox_OrderCar item
  std::array<BoardSearch, 3> searches;  // Edit_SearchM, Edit_Search1, Edit_Search2
  int rowLimit = 1000;                  // 0: no limit
  bool changeTimeFirst = false;         // "오더변경시간 우선"
  SqlFragment columnFilter;             // one-shot condition of the column search
  QString columnOrder;                  // one-shot ordering of the column search (" order by ...")
  int driverFilterNo = 0;               // non-zero: list this driver's orders only (f_per_no or f_drv_no)
};

// Payment and vehicle filters by item index; empty for 전체 and unknown items.
SqlFragment BoardPaymentClause(int item);
SqlFragment BoardVehicleClause(int item);

struct BoardRow {
  QVariantList values;  // by query position: fixed fields, support fields, chosen columns
  int source = 0;       // 0 current, 1 recent, 2 archive
};

struct BoardRefresh {
  bool stopped = false;  // nothing was read: message says why
  QString message;
  QStringList notices;                    // messages of searches that were dropped; the refresh went on without them
  QVector<BoardRow> rows;                 // the rows read, unless a row sink took them
  int rowCount = 0;                       // rows read
  std::array<SqlFragment, 3> statements;  // the row statement run on each source (empty: not read)
  BoardTally tally;
  SqlFragment where;  // BoardWhere
  // The status counts of the current and the recent orders over the whole range of dates, as the
  // refresh would run them (a refresh merged from changes counts again with them).
  std::array<SqlFragment, 2> countStatements;
  // The same orders one by one (f_no, f_status, f_reserve), read without dirty rows, and the
  // condition they are counted under.
  std::array<SqlFragment, 2> countedOrders;
  SqlFragment countWhere;
  std::array<bool, 3> read{};     // the source was queried
  std::array<bool, 3> tallied{};  // the source's counts came from its rows
  // The current orders' counts are left to the dispatch server's count service (today's board
  // in its plain view); the caller asks the server and adds its counts.
  bool serverCounts = false;
};

// The status counts of the dispatch server's count service (port 2538), for the current orders
// of today's plain board. Index 1 대기, 2 배차, 3 픽업, 4 완료, 5 취소, 6 미배차, 7 예약, then the
// waiting shares 8 소그룹, 9 SMS, 10 공유, 11 자사, 12 그룹, 13 직권; 0 is the sum of 1..7.
using BoardServerCounts = std::array<int, 14>;
// The request line for the company in view; ownGroupNo is the own company's group number.
QString BoardCountRequest(const BoardScope &scope, int ownGroupNo);
// The counts of a reply line: "@NODATA" or a blank reply give zeros, a non-number counts 0.
BoardServerCounts ParseBoardCounts(const QString &reply);
// The waiting-share line of the panel under the board.
QString BoardWaitShareText(const BoardServerCounts &counts);

// The keys of the board's default order: entry date (latest first), list order, the waiting
// text (descending in list order 2, ascending in 1), the sync flag, the waiting code (left out when
// the change time comes first), the change time (latest first) and the order number (highest
// first), which makes the order total. The list orders are the board's own constants, written into
// the text, so that an index of the same expressions gives the order. Each key's expression names
// the order table's columns with the prefix ("q_process_h." or none).
struct BoardOrderKey {
  QString expression;
  bool descending = false;
};
QVector<BoardOrderKey> BoardOrderKeys(bool changeTimeFirst, const QString &prefix = QString());
// " ORDER BY " and the keys.
QString BoardOrderBy(const QVector<BoardOrderKey> &keys);

// The ordering of the board's rows: the column search's one-shot order when set. With a table,
// the default order names its columns with that table's name.
SqlFragment BoardOrdering(const BoardRequest &r, const QString &table = QString());

// What a request gives before any statement runs: a refusal (stopped, with the message), or the
// messages of the searches it drops.
struct BoardRequestCheck {
  bool stopped = false;
  QString message;
  QStringList notices;
};
BoardRequestCheck CheckBoardRequest(const BoardRequest &request, const SqlFragment &selectList);

// Takes each row of a refresh as it is read, with its source (0 current, 1 recent, 2 archive).
using BoardRowSink = std::function<void(const ResultRow &row, int source)>;

// A read of counts on a given connection (none when it failed).
using BoardCountRead = std::function<std::optional<BoardTally>(DbConnection &db)>;
// Starts a read of counts on a connection of its own while the refresh reads its rows; the
// function it returns waits for the counts.
using BoardCountRunner = std::function<std::function<std::optional<BoardTally>()>(BoardCountRead read)>;

// The counts of a count statement of the board (none when it failed).
std::optional<BoardTally> ReadBoardCounts(DbConnection &db, const SqlFragment &statement);

// The orders a source's counts count, by number, each with its status and reservation codes (two
// bytes each, packed in one number).
using BoardCountedOrders = QHash<qint64, quint32>;
// Reads the orders of a counted-orders statement (f_no, f_status, f_reserve) into `orders`, over
// what it holds, and gives the tally of all it then holds (none when the statement failed).
std::optional<BoardTally> ReadCountedOrders(DbConnection &db, const SqlFragment &statement, BoardCountedOrders &orders);

// Runs the board queries: current and recent orders on main, archive orders on archive. The rows
// go to the sink as they are read; without one they are collected in the refresh's rows. With a
// counter, the counts of the current orders that the rows may not give (a row limit, not every
// status shown) are read through it at the same time as the rows. With `keptOrders`, those counts
// are taken from the counted orders read one by one, which it then holds, so that the refreshes merged
// after this one keep them by what changed instead of reading them again (it stays empty when the
// current orders' counts came from elsewhere).
BoardRefresh RefreshOrderBoard(DbConnection &main, DbConnection &archive, const BoardRequest &request,
                               const SqlFragment &selectList, const BoardRowSink &sink = {},
                               const BoardCountRunner &counter = {},
                               std::optional<BoardCountedOrders> *keptOrders = nullptr);

}  // namespace drav
