#pragma once
// The waiting-order board's rules without widgets ("대기 오더 현황", Tfrm_DRAV2_S95a): the feed's
// subscription and query lines and its rows, the status counts, the database view's conditions
// and rows, the take-over of a partner's waiting order, and the hold of an order by the
// installation's pseudo driver with its driver search, the give to a driver and the return.
//
// Every statement is bound; the order writes are guarded by the state they were decided on, so a
// change made meanwhile by another workstation is never overwritten.
#include "core/codes/code_tables.h"
#include "core/db/table_def.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace drav {

class DbConnection;
class Dialect;
class Settings;
struct TCom_Info;
struct TUser_Info;

// Installation settings of the board:
//   [WaitingBoard] TakeOverPartnerKeys      two company keys that take over each other's waiting orders
//   [WaitingBoard] DbViewCompanyKeys        company keys whose users may switch to the database view
//   [WaitingBoard] UnlimitedSizeCompanyKey  the company whose users may enlarge the window at will
//   [WaitingBoard] HoldDriverName, HoldComNo, HoldComsNo, HoldComName   written with a held order
//   [WaitingBoard] FeedReadTimeoutMs        the bound of each reply of the feed (default 5000)
//   [Board] RadioDispatchDriverNo           the pseudo driver that holds an order (default 74986)
struct WaitingBoardSettings {
  QStringList takeOverPartnerKeys;
  QStringList dbViewCompanyKeys;
  QString unlimitedSizeCompanyKey;
  int holdDriverNo = 74986;
  QString holdDriverName = QStringLiteral("무전대기");
  QString holdComNo;
  QString holdComsNo;
  QString holdComName;
  int feedReadTimeoutMs = 5000;
};
WaitingBoardSettings WaitingBoardSettingsFrom(const Settings &settings);

// ---- the feed -----------------------------------------------------------------------------------

// The filter of the top bar.
struct FeedFilter {
  bool own = true;         // "자사"
  bool group = true;       // "그룹"
  bool smallGroup = true;  // "小그룹"
  bool shared = true;      // "공유"
  int vehicle = 0;         // "전체", "오토바이", "차량", "지하철퀵/택배", "자전거", "화물"
};
// Whose orders the board shows: all companies of the user ("--전체--") or one company.
struct FeedScope {
  bool all = true;
  int ownGrpNo = 0;
  int ownRole = 0;
  int scopeGrpNo = 0;  // the scope company's work group (the own company's for all)
  QString scopeKey;    // the scope company's key (one company)
  QStringList allComKeysNoTmp;
};
// "@" + own work group + ";" + group + ";" + companies + ";" + small group + ";" + shared + ";" +
// vehicle + ";".
QString FeedSubscriptionLine(const FeedFilter &filter, const FeedScope &scope);
// "*" + company name + ";" + start + ";" + arrival + ";", each typed text trimmed and cleaned so
// that it can neither add fields nor end the line.
QString FeedQueryLine(const QString &company, const QString &start, const QString &arrival);

// Columns of the feed grid, as the 14 fields of a feed line.
enum FeedColumn {
  kFeedNo = 0,
  kFeedGrpNo,
  kFeedComNo,
  kFeedComsNo,
  kFeedComName,
  kFeedEntry,
  kFeedKind,
  kFeedStart,
  kFeedArrival,
  kFeedAmount,
  kFeedWaitCd,
  kFeedLastTime,
  kFeed12,
  kFeed13,
  kFeedColumnCount
};
// The rows of the feed's reply lines (fields separated by ";tN"), 14 cells each.
QVector<QStringList> FeedRowsOf(const QStringList &lines);
// The amount of a row as a number (0 when it is not one).
qint64 FeedAmount(const QStringList &row);
// How many rows wait as shared orders ("03").
int SharedWaitingCount(const QVector<QStringList> &rows);

// The reply to "?;": fields 1 to 4 as the labels show them; ok when the line has them.
struct FeedStatusCounts {
  bool ok = false;
  QString dispatched, pickedUp, completed, total;
};
FeedStatusCounts FeedStatusCountsOf(const QString &reply);

// ---- the database view --------------------------------------------------------------------------

struct DbViewScope {
  bool all = true;  // "--전체--"
  int ownRole = 0;
  int allEntryGrpNo = 0;  // the work group of the company list's entry 1
  QStringList allComKeys;
  // One company: its codes, work group and small group.
  QString comNo, comsNo;
  int grpNo = 0;
  int sGroupNo = 0;
};
// The company and waiting conditions of the toggles "자사대기" (own) and "공유대기" (shared), as
// " AND ..." with their bound values.
BoundSql DbViewConditions(bool own, bool shared, const DbViewScope &scope);
// The vehicle condition of the combo's index, " AND ..." (none for 0).
QString DbViewVehicleCondition(int vehicle);
// The database view's statement: today's waiting orders that are not reservations, by waiting time
// or by amount (descending).
BoundSql DbViewStatement(bool own, bool shared, const DbViewScope &scope, int vehicle, bool byAmount,
                         const QString &today, const Dialect &dialect);

// Columns of the database grid.
enum DbViewColumn {
  kDbNo = 0,
  kDbGrpNo,
  kDbComNo,
  kDbComsNo,
  kDbComName,
  kDbKind,
  kDbMinutes,
  kDbStart,
  kDbArrival,
  kDbAmount,
  kDbNote,
  kDbWaitCd,
  kDbOwn,
  kDbColumnCount
};
struct DbViewRow {
  int orderNo = 0;
  int grpNo = 0;
  QString comNo, comsNo, comName, kind;
  int minutes = 0;
  QString start, arrival;
  qint64 amount = 0;
  QString note;
  int waitCd = 0;
  bool own = false;
};
struct DbViewRows {
  bool ok = false;
  QVector<DbViewRow> rows;
};
DbViewRows ReadDbViewRows(DbConnection &db, const BoundSql &statement, const QStringList &allComKeys, const QTime &now);

// ---- take-over ------------------------------------------------------------------------------------

// What a double click on a feed row leads to before anything is asked.
enum class TakeOverGate {
  Nothing,   // not a take-over partner, not the partner's order, or a system or group-master company
  OwnOrder,  // "자사 오더는 인수할 수 없습니다."
  Proceed,
};
struct TakeOverSubject {
  QString ownKey;
  int ownRole = 0;
  QStringList partnerKeys;  // TakeOverPartnerKeys
  QStringList allComKeysNoTmp;
  QString rowKey;             // the row's receiving company
  QString transferTargetKey;  // its call-transfer target, empty when none
};
TakeOverGate CheckTakeOver(const TakeOverSubject &subject);
// The row's receiving company's call-transfer target key (empty when it transfers none, or on a
// database error).
QString CallTransferTarget(DbConnection &db, const QString &comNo, const QString &comsNo);
// Whether the taking company bars the row's company: its banned-company list names the company,
// or the order bars the taking company's key.
bool TakeOverBanned(DbConnection &db, const QString &banList, const QString &rowComNo, const QString &takerKey,
                    int orderNo);
QString TakeOverQuestion(const QStringList &row, const QString &takerLabel);

enum class TakeOverResult { Done, Changed, NotUpdated, DbError };
// Reads the order, and when it still waits with the list's change stamp hands it to the taking
// company as a not-dispatched order, with its history row.
TakeOverResult TakeOverOrder(DbConnection &db, int orderNo, const QString &listedLastTime, const TCom_Info &taker,
                             const TUser_Info &user);

// ---- hold -----------------------------------------------------------------------------------------

// What the hold panel shows of the order.
struct HeldOrderCard {
  QString waitCd, waitText;  // as they were before the hold: the order goes back to them
  QString waitTextShown, car, method, goods, payment, speed, company, driverFee, customerFee, orderer;
  QString start, startDesc, startSpec, arrival, arrivalDesc, arrivalSpec, note;
};
struct HoldOutcome {
  bool found = false;
  bool held = false;
  bool dbError = false;
  HeldOrderCard card;
};
// Reads the waiting order and puts it on hold for the pseudo driver (a direct wait for him); the
// card's names come from the code tables.
HoldOutcome HoldOrder(DbConnection &db, int orderNo, const WaitingBoardSettings &settings, const QString &nowTime,
                      const CodeTable &codes);

// The held order back to the waiting it had (waitCd, waitText), while it still waits for the pseudo
// driver. Rows changed, -1 on a database error.
int ReturnHeldOrder(DbConnection &db, int orderNo, int holdDriverNo, const QString &waitCd, const QString &waitText,
                    const QString &nowTime);

// One driver of the hold panel's list (TDriverInfo).
struct HoldDriver {
  int grpNo = 0;
  QString comNo, comsNo, comLabel;
  int drvNo = 0;
  QString userId, name, car, hp, pda;
  qint64 balance = 0;
};
// The drivers at work and clocked in of the own companies ("자사") or of the others, matching the
// typed text; empty for a text under 2 characters.
BoundSql HoldDriverStatement(const QString &text, bool ownCompanies, const QStringList &allComKeys,
                             const Dialect &dialect);
struct HoldDriverHits {
  bool ok = false;
  QVector<HoldDriver> rows;
};
// Vehicle names come from the code tables.
HoldDriverHits SearchHoldDrivers(DbConnection &db, const QString &text, bool ownCompanies,
                                 const QStringList &allComKeys, const CodeTable &codes);
QString HoldDriverEntry(const HoldDriver &d);

// Gives the held order to the driver as a direct waiting order, while it still waits for the pseudo
// driver. Rows changed, -1 on a database error.
int GiveHeldOrder(DbConnection &db, int orderNo, int holdDriverNo, const HoldDriver &driver, const QDateTime &now);

}  // namespace drav
