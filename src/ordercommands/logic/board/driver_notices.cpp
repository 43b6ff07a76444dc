/*
 * Stores a pick-up notice for the focused order's driver, or opens the message panel for that
 * driver. The notice path picks the recipient, shows title and text in a question, and only after
 * a yes fills in the sender and stores the notice. Without a recipient it ends before the
 * question.
 */
#include "ordercommands/logic/board/driver_notices.h"

#include "core/messages/sms_notices.h"
#include "ordercommands/logic/board/command_views.h"

namespace drav {

namespace {
const QString kRule = QStringLiteral("--------------------------------------------------------------");
const QString kPickupTitle = QStringLiteral("이동바랍니다");
}  // namespace

CommandOutcome M_N_402Click(const CommandEnv &env, const CommandSubject &s) {
  if (FocusedOrderNo(s) <= 0 || !env.db) return {CommandOutcome::Refused, {}, false, false};
  QString driver = FocusedText(s, "f_drv_no");
  // "0" counts as no driver, like an empty text: f_drv_no "0" with f_per_no "1234" sends to 1234.
  if (driver.isEmpty() || driver == QLatin1String("0")) driver = FocusedText(s, "f_per_no");
  if (driver.isEmpty() || driver == QLatin1String("0")) {
    const QString text = QStringLiteral("메시지를 전송받을 기사가 없습니다.");
    Tell(env, text);
    return {CommandOutcome::Refused, text, false, false};
  }
  // The name appears only in the question; the notice itself is addressed by number.
  QString name = FocusedText(s, "f_drv_nm");
  if (name.isEmpty()) name = QStringLiteral("[미배차]");
  // The first settings entry is used, whichever company took the order in.
  const QString notice = s.settings.value(0).f_sms_txt;
  if (!AskYesCancel(env, QStringLiteral("선택하신 (") + driver + QStringLiteral(")번 ") + name +
                             QStringLiteral(" 기사님에게 픽업확인 공지를 전송하시겠습니까?") + QStringLiteral("\r\r") +
                             kRule + QStringLiteral("\r") + QStringLiteral("제   목:") + kPickupTitle +
                             QStringLiteral("\r") + QStringLiteral("메시지:") + notice + QStringLiteral("\r") + kRule))
    return {CommandOutcome::Declined, {}, false, false};
  DriverNotice n;
  // Without an own company the three sender numbers keep their defaults and the notice is still
  // stored.
  if (const TCom_Info *own = s.companies.own()) {
    n.grpNo = own->f_grp_no;
    n.comNo = own->f_com_no.str();
    n.comsNo = own->f_coms_no.str();
  }
  n.userNo = s.user.f_user_no;
  n.userName = s.user.f_user_nm;
  n.drvNo = driver.toInt();
  n.title = kPickupTitle;
  n.text = notice;
  n.audience = kNoticeOneDriver;
  if (!AddDriverNotice(*env.db, n)) return {CommandOutcome::Failed, {}, false, false};
  const QString text = QStringLiteral("픽업확인 공지를 전송했습니다");
  Tell(env, text);
  return {CommandOutcome::Done, text, false, false};
}

CommandOutcome M_N_403Click(const CommandEnv &env, const CommandSubject &s) {
  if (FocusedOrderNo(s) <= 0) return {CommandOutcome::Refused, {}, false, false};
  // Only f_drv_no is passed here; f_per_no does not stand in for it as it does in the notice.
  if (BoardCommandViews *views = CommandViews()) views->OpenDriverMessage(env.owner, FocusedInt(s, "f_drv_no"));
  return {CommandOutcome::Done, {}, false, false};
}

}  // namespace drav
