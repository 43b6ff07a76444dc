#pragma once
// A driver's evaluation for one order: a plus or minus point with a reason, once per order. The
// order is marked as evaluated (f_drvno_eval 1, only while it is 0), the point is added to the
// driver's level (q_user_ext.f_drv_level) and a line goes into his history memos (q_drv_memo),
// all three in one transaction.
#include "core/types/records.h"

#include <QDateTime>
#include <QString>

namespace drav {

class DbConnection;

struct DriverEvaluation {
  int orderNo = 0;
  int drvNo = 0;
  int tableKind = 0;       // 0 the current orders, any other the older orders (q_process_hx)
  bool anyDriver = false;  // the order is marked whoever its driver is (from the order history)
  int points = 0;          // +1 or -1
  QString reason;
  TUser_Info user;  // the operator: the memo's company and writer
  QDateTime now;
};

enum class DriverEvaluationOutcome {
  Registered,
  AlreadyEvaluated,  // evaluated before (or, unless anyDriver, the driver is not the order's)
  Failed,            // the database failed: nothing is stored
};

DriverEvaluationOutcome RegisterDriverEvaluation(DbConnection &db, const DriverEvaluation &evaluation);

// The memo line of an evaluation: "(기사평가:+1)-reason" or "(기사평가:-1)-reason".
QString DriverEvaluationMemo(int points, const QString &reason);

// What the hosts of the evaluation say: marked meanwhile, scored before, entered before yesterday.
inline const QString kDriverEvaluatedElsewhere = QStringLiteral("본 오더는 이미 다른 사용자에 의해 평가 되었습니다.");
inline const QString kOrderScoredAlready =
    QStringLiteral("이미 평가 점수가 입력 되었습니다.\r\r(각 오더는관 한번만 평가하실수 있습니다.)");
inline const QString kOrderTooOldToScore = QStringLiteral("2일이 경과된 오더는 평가 하실수 없습니다.");

}  // namespace drav
