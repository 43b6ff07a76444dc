#pragma once
// The duplicate-login check's handler and the forced exit it starts when another login has taken
// this one over.
#include "core/types/records.h"

#include <QString>
#include <QVector>

#include <functional>

class QTimer;
class QWidget;

namespace drav {

class DbConnection;

inline const QString kForcedExitText = QStringLiteral("다른 사용자의 로그인에 의해 프로그램이 종료됩니다.");
inline constexpr int kForcedExitDelayMs = 3000;

enum class DupLoginVerdict {
  HostFailure,  // "Fail": the account service's next request goes to its other host
  StillValid,   // the user row still holds this run's login number and a working state
  TakenOver,    // another login number, or the state "02" or "04"
  Unchecked,    // a database error: the check is repeated at the next turn
};

// Whose login the check looks at, as values: the user's row (own company and user number) and this
// run's login number.
struct DupLoginSubject {
  QString comNo, comsNo;  // the own company
  QString userNo;
  int sessionRndNo = 0;  // SessionRndNo
  // The logged-in user's row: the own company is the company list's first entry, the user's own
  // company while the list is empty.
  static DupLoginSubject Of(const TUser_Info &user, const QVector<TCom_Info> &companies, int sessionRndNo);
};

// Judges a reply of the check (every reply but "@Ok" comes here): reads f_now_cd and f_rnd_no of
// the subject's user row and compares the login number with the subject's.
DupLoginVerdict JudgeDuplicateLogin(DbConnection &db, const QString &reply, const DupLoginSubject &subject);

// The handler: switches the account service's host after "Fail"; a taken-over login sets
// ForcedExit and arms timerOut (the main window's Timer_Out) for kForcedExitDelayMs.
DupLoginVerdict HandleDupLoginReply(DbConnection &db, const QString &reply, const DupLoginSubject &subject,
                                    QTimer *timerOut);

// Timer_Out's tick: stops Timer_Out and the scheduler, shows the message and waits for it to be
// confirmed, then ends the program (quit) without the close handler's logout.
void RunForcedExit(QTimer *timerOut, const std::function<void()> &stopScheduler, const std::function<void()> &quit,
                   QWidget *owner);

}  // namespace drav
