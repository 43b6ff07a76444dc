#include "ordercommands/registration.h"

#include "core/app_context.h"
#include "core/data/dm.h"
#include "core/data/dm1.h"
#include "core/openers/order_commands.h"
#include "ordercommands/accounts/order_acc_frame.h"
#include "ordercommands/board/command_views.h"
#include "ordercommands/calls/call_log_window.h"
#include "ordercommands/history/order_history_window.h"
#include "ordercommands/pass/fee_chart_window.h"
#include "ordercommands/pass/order_pass_frame.h"
#include "ordercommands/recurring/recurring_orders_window.h"
#include "orderentry/order_pass_frame.h"
#include "orderentry/order_window.h"
#include "shell/logic/calls/call_order.h"
#include "shell/logic/shell_context.h"

namespace drav {

void RegisterOrderCommandWindows(const Settings &settings) {
  const FeeChartSettings charts = FeeChartSettings::fromSettings(settings);
  // "정기배송 오더 관리": maximised in the work area, closed by the launcher's next click.
  RegisterRecurringOrdersWindow();
  // "전화 수신내역": one at a time, for the company selected when it opens; its owner, the main
  // window, opens the calls again.
  RegisterWindowFactory({kCallLogClass, QStringLiteral("전화 수신내역"), WindowUse::Single,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           auto *w = new Tfrm_DRAV2_TEL(owner, dynamic_cast<CallHost *>(owner));
                           w->show();
                           return w;
                         }});
  // "오더 이력조회": one at a time, reopened on the order of each opening.
  RegisterOrderHistoryWindow();
  // The order pass: the main window's frame (its board mode), and each order window's own, made on
  // its first "오더패스".
  RegisterWindowFactory(
      {kOrderPassFrameClass, QStringLiteral("오더 패스"), WindowUse::Frame,
       [charts](QWidget *owner, const WindowArgs &) -> QObject * { return new Tframe_OrderPass(owner, charts); }});
  OrderPassFrameFactory() = [charts](QWidget *owner) -> OrderPassFrame * {
    return new Tframe_OrderPass(owner, charts);
  };
  // The settlement history of an order, the main window's frame made on its first use.
  RegisterOrderAccFrame();
  // "오더패스 요금표": one at a time; opened again it shows the new pictures.
  RegisterWindowFactory({kFeeChartClass, QStringLiteral("오더패스 요금표"), WindowUse::Single,
                         [charts](QWidget *owner, const WindowArgs &args) -> QObject * {
                           auto *w = new Tfrm_DRAV2_S100(owner, charts);
                           w->show();
                           if (const FeeChartRequest *r = args.get<FeeChartRequest>()) w->ShowPictures(*r);
                           return w;
                         },
                         [](QObject *window, const WindowArgs &args) {
                           auto *w = qobject_cast<Tfrm_DRAV2_S100 *>(window);
                           const FeeChartRequest *r = args.get<FeeChartRequest>();
                           if (w && r) w->ShowPictures(*r);
                         }});
  InstallMainWindowCommandViews(settings);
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
  s.exportDir = app.ExportDir;
  if (const TDRAV2_m_DM1 *dm1 = app.DRAV2_m_DM1) s.associationSettings = &dm1->ClientDataSet_InitVal_0000;
  if (TDRAV2_m_DM *dm = app.DRAV2_m_DM) {
    s.db = &dm->DRAVDB_Func;
    s.partnerPermitted = [dm](const QString &comNo, const QString &comsNo, const QString &carKind,
                              const QString &userId) { return dm->IsInsungPermitted(comNo, comsNo, carKind, userId); };
  }
  return s;
}

}  // namespace drav
