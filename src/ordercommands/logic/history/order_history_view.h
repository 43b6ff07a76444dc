#pragma once
// The order history window's rules without the window: the change-history rows of one order from
// the main and the second database, merged by time; which driver commands a row offers; the
// direct standby for a row's driver; and whether the order may still be evaluated.
#include "core/codes/code_tables.h"
#include "core/session/user_rights.h"
#include "core/types/records.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace drav {

class DbConnection;

// One row of the list, every value a trimmed text as the grid shows it.
struct OrderHistoryLine {
  QString orderNo;
  QString when;   // "yyyy-mm-dd hh:mm:ss"
  QString drvNo;  // empty for 0
  QString drvId;  // second database only
  QString drvName;
  QString status;  // the state's name
  QString memo;    // the change
  QString user, userCd;
  QString drvHp;
  QString drvCompany;  // "company-branch"
  QString cancel;      // the cancel reason's name
  QString cancelText;
  QString etc;
  bool second = false;  // read from the second database

  int driverNo() const { return drvNo.toInt(); }
};

// The names of a second-database row's state and cancel reason: the code tables' names, else the
// names those rows are known by ("07" and other unknown states "상담요청", unknown reasons empty).
QString SecondDbStatusName(const CodeTable &codes, const QString &code);
QString SecondDbCancelName(const CodeTable &codes, const QString &code);

struct OrderHistoryList {
  QVector<OrderHistoryLine> lines;  // sorted by date and time, the databases' rows interleaved
  QString error;                    // a read that failed; the rows read before it stay
};

// The history of the order from both databases (none for `second`, or a second connection to the
// main database itself: the main database only).
OrderHistoryList ReadOrderHistoryLines(DbConnection &main, DbConnection *second, int orderNo, const CodeTable &codes);

// Which driver commands the row's menu offers: all four for a driver number of 100 or more, the
// evaluation only for a current order (table kind 0), the direct standby only to a user with the
// forced-dispatch right (f_x5), as the board's "직권/SMS 배차".
struct OrderHistoryMenu {
  bool position = false;     // "기사위치보기"
  bool standby = false;      // "직권배차"
  bool restriction = false;  // "기사배차제한 등록"
  bool evaluation = false;   // "기사평가 입력"
};
OrderHistoryMenu OrderHistoryMenuFor(int drvNo, int tableKind, bool forcedDispatchRight);

// The direct standby of the order for the row's driver.
struct DirectStandbyRequest {
  int orderNo = 0;
  int tableKind = 0;  // where the order's state is read
  int drvNo = 0;
  TUser_Info user;  // the operator: needs the direct-dispatch permission f_x5
  TCom_Info own;    // the own company, for the history row
  QDateTime now;
};
enum class DirectStandbyOutcome {
  Done,
  NotPermitted,  // the operator lacks f_x5
  NotWaiting,    // the order is neither waiting nor undispatched (or not found)
  Changed,       // the order changed before the update (or the update failed)
  ReadFailed,    // the state could not be read: nothing is said
};
DirectStandbyOutcome PutOnDirectStandby(DbConnection &db, const DirectStandbyRequest &request);
// The operator's message of an outcome (empty for ReadFailed and NotPermitted).
QString DirectStandbyMessage(DirectStandbyOutcome outcome);

// Whether the order may be evaluated now.
struct OrderEvaluationState {
  enum Kind { Open, TooOld, AlreadyScored, ReadFailed } kind = ReadFailed;
  int evalFlag = 0;  // f_drvno_eval as read
  QString inDate;    // f_in_date as read
};
OrderEvaluationState CheckOrderEvaluation(DbConnection &db, int orderNo, int tableKind, const QDate &today);
QString OrderEvaluationMessage(OrderEvaluationState::Kind kind);

// "기사[ID/name]를 배차제한기사로 등록하시겠습니까?" for the row (its driver number when it has no ID).
QString RestrictionQuestion(const OrderHistoryLine &line);

}  // namespace drav
