#include "ordercommands/registration.h"

#include "core/app_context.h"
#include "core/data/dm.h"
#include "core/openers/order_commands.h"
#include "ordercommands/calls/call_log_window.h"
#include "shell/logic/calls/call_order.h"
#include "shell/logic/shell_context.h"
#include "ui/stand_in_window.h"

namespace drav {

void RegisterOrderCommandWindows() {
  // "정기배송 오더 관리": maximised in the work area, closed by the launcher's next click. A stand-in
  // until the recurring orders are built.
  RegisterStandInWindow(kRegularDeliveryClass, QStringLiteral("정기배송 오더 관리"), WindowUse::Workspace);
  // "전화 수신내역": one at a time, for the company selected when it opens; its owner, the main
  // window, opens the calls again.
  RegisterWindowFactory({kCallLogClass, QStringLiteral("전화 수신내역"), WindowUse::Single,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           auto *w = new Tfrm_DRAV2_TEL(owner, dynamic_cast<CallHost *>(owner));
                           w->show();
                           return w;
                         }});
}

CommandSession BoardCommandSessionOfApp() {
  AppContext &app = App();
  CommandSession s;
  s.user = app.CurUser;
  s.companies = app.companyScope();
  s.settings = &app.ComInitVals;
  s.boardBusy = &app.BoardBusy;
  s.boardSettings = Shell().CurBoardSettings;
  s.waitAllInsungCheck = Shell().IniOpts.WaitAllInsungCheck;
  s.codes = app.CodeArrays;
  if (TDRAV2_m_DM *dm = app.DRAV2_m_DM) {
    s.db = &dm->DRAVDB_Func;
    s.partnerPermitted = [dm](const QString &comNo, const QString &comsNo, const QString &carKind,
                              const QString &userId) { return dm->IsInsungPermitted(comNo, comsNo, carKind, userId); };
  }
  return s;
}

}  // namespace drav
