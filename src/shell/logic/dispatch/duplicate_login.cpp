/*
 * Finds out whether this run's login is still the current one and ends the program when it is not.
 * HandleDupLoginReply gets its verdict from JudgeDuplicateLogin, which asks the database about a
 * reply unless the text alone settles it. A takeover sets ForcedExit in the shared shell context
 * and starts a timer. RunForcedExit is the second half, meant to run once that delay is over.
 */
#include "shell/logic/dispatch/duplicate_login.h"

#include "core/db/query.h"
#include "core/db/tables/user_tables.h"
#include "core/ui/prompt.h"
#include "shell/logic/dispatch/line_client.h"
#include "shell/logic/shell_context.h"

#include <QTimer>

#include <cstdlib>

namespace drav {

DupLoginSubject DupLoginSubject::Of(const TUser_Info &user, const QVector<TCom_Info> &companies, int sessionRndNo) {
  DupLoginSubject s;
  // Both company numbers are taken from the same source, so the query in JudgeDuplicateLogin does
  // not mix a list entry with the user's own numbers.
  s.comNo = companies.isEmpty() ? user.ComNo.str() : companies[0].f_com_no.str();
  s.comsNo = companies.isEmpty() ? user.ComsNo.str() : companies[0].f_coms_no.str();
  s.userNo = user.f_user_no;
  s.sessionRndNo = sessionRndNo;
  return s;
}

DupLoginVerdict JudgeDuplicateLogin(DbConnection &db, const QString &reply, const DupLoginSubject &subject) {
  if (reply == QLatin1String("Fail")) return DupLoginVerdict::HostFailure;
  if (reply == QLatin1String("@Ok")) return DupLoginVerdict::StillValid;
  DbQuery q(db, QStringLiteral("Tfrm_DRAV2_m_main.AmiKillCheck"));
  if (!q.exec(QStringLiteral("SELECT f_now_cd, f_rnd_no FROM q_user%1 WHERE f_com_no = ? AND f_coms_no = ? "
                             "AND f_user_no = ?")
                  .arg(q.dialect().noLock()),
              {subject.comNo, subject.comsNo, subject.userNo}))
    return DupLoginVerdict::Unchecked;
  // No row reads as login number 0: the login is no longer this program's.
  const bool hasRow = q.next();
  const int rndNo = hasRow ? q.toInt(QUser::f_rnd_no.name) : 0;
  const QString state = hasRow ? q.str(QUser::f_now_cd.name) : QString();
  // The session number counts by its absolute value: a sessionRndNo of 812 or -812 matches a
  // stored 812, while a stored 813 means a takeover. A matching number is not enough when the
  // state is "02" or "04".
  const bool valid =
      rndNo == std::abs(subject.sessionRndNo) && state != QLatin1String("02") && state != QLatin1String("04");
  return valid ? DupLoginVerdict::StillValid : DupLoginVerdict::TakenOver;
}

DupLoginVerdict HandleDupLoginReply(DbConnection &db, const QString &reply, const DupLoginSubject &subject,
                                    QTimer *timerOut) {
  const DupLoginVerdict v = JudgeDuplicateLogin(db, reply, subject);
  if (v == DupLoginVerdict::HostFailure) SwitchHostAfterFailure(DispatchPort::Account);
  if (v == DupLoginVerdict::TakenOver) {
    Shell().ForcedExit = true;
    if (timerOut) {
      timerOut->setInterval(kForcedExitDelayMs);
      timerOut->start();
    }
  }
  return v;
}

void RunForcedExit(QTimer *timerOut, const std::function<void()> &stopScheduler, const std::function<void()> &quit,
                   QWidget *owner) {
  // Stopped before the message opens, since a repeating timer could otherwise fire again while the
  // message waits and open a second one.
  if (timerOut) timerOut->stop();
  if (stopScheduler) stopScheduler();
  ShowInfo(kForcedExitText, QString(), owner);
  if (quit) quit();
}

}  // namespace drav
