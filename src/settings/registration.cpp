#include "settings/registration.h"

#include "core/openers/settings.h"
#include "core/types/records.h"
#include "core/ui/window_registry.h"
#include "settings/dnis/dnis_set_window.h"
#include "settings/init_set/env_setup_stand_in.h"
#include "settings/init_set/init_set_window.h"
#include "ui/stand_in_window.h"

namespace drav {

void RegisterSettingsWindows() {
  // "주선사별 DNIS 설정" of a call centre: opened with the centre's company record (TCom_Info), a
  // new window each time.
  RegisterWindowFactory({kDnisSetClass, QStringLiteral("주선사별 DNIS 설정"), WindowUse::PerUse,
                         [](QWidget *owner, const WindowArgs &args) -> QObject * {
                           const TCom_Info *centre = args.get<TCom_Info>();
                           if (!centre) return nullptr;
                           auto *w =
                               new Tfrm_DRAV2_dnisSet(owner, centre->f_grp_no, centre->f_com_no, centre->f_coms_no);
                           w->show();
                           return w;
                         }});
  // "기본환경설정" of one company: modal, on a copy of the company's record.
  RegisterWindowFactory({kInitSetClass, QStringLiteral("기본환경설정"), WindowUse::Single,
                         [](QWidget *owner, const WindowArgs &args) -> QObject * {
                           const TCom_Info *company = args.get<TCom_Info>();
                           if (!company) return nullptr;
                           auto *w = new Tfrm_DRAV2_InitSet(owner, *company);
                           w->setWindowModality(Qt::ApplicationModal);
                           w->show();
                           return w;
                         }});
  // The settings and member-company administration, maximised in the work area; closed by the
  // launcher's next click. A stand-in until the settings window is built, with its door to
  // "기본환경설정".
  RegisterEnvSetupStandIn();
  // The fee tables, a window of its own, and the call-centre set-up the main window hosts.
  // Stand-ins until they are built.
  RegisterStandInWindow(kStdFeeClass, QStringLiteral("요금관리"), WindowUse::Single);
  RegisterStandInFrame(kCallCentreSetClass, QStringLiteral("콜센터 설정"));
}

}  // namespace drav
