#include "settings/registration.h"

#include "core/app_context.h"
#include "core/openers/settings.h"
#include "core/settings.h"
#include "core/types/records.h"
#include "core/ui/window_registry.h"
#include "settings/dispatch/dispatch_info_window.h"
#include "settings/dnis/dnis_set_window.h"
#include "settings/env_setup/env_setup_window.h"
#include "settings/init_set/init_set_window.h"
#include "settings/std_fee/std_fee_window.h"
#include "shell/logic/dispatch/alert_sound.h"
#include "ui/sql_monitor.h"
#include "ui/stand_in_window.h"

namespace drav {

namespace {
MemberCompanySettings &memberCompanySettings() {
  static MemberCompanySettings settings;
  return settings;
}

QString &feeDeveloperPrefix() {
  static QString prefix = QString::fromLatin1(kDefaultDeveloperPrefix);
  return prefix;
}

// The fee tables of the logged-in company (element 0 of the company list), as the session is now.
StdFeeWindowContext StdFeeContextOfSession() {
  StdFeeWindowContext c;
  const AppContext &app = App();
  if (!app.ComInfoList.isEmpty()) {
    const TCom_Info &own = app.ComInfoList.first();
    c.company = {own.f_grp_no, own.f_com_no.str().trimmed(), own.f_coms_no.str().trimmed()};
    c.comNm = own.f_com_nm;
    c.comsNm = own.f_coms_nm;
    c.companyLevel = own.ComRole;
  }
  if (!app.ComInitVals.isEmpty()) c.areaStarList = app.ComInitVals.first().AreaStarList;
  c.dutyCd = app.CurUser.f_duty_cd.str();
  c.developerWorkstation = IsDeveloperWorkstation(app.ComputerName, feeDeveloperPrefix());
  return c;
}
}  // namespace

void LoadFeeTableSettings(const Settings &settings) {
  feeDeveloperPrefix() = settings.text(kKeyDeveloperPrefix, QString::fromLatin1(kDefaultDeveloperPrefix));
}

void LoadMemberCompanySettings(const Settings &settings) {
  memberCompanySettings() = ReadMemberCompanySettings(settings);
}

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
  // The member-company administration, maximised in the work area; closed by the launcher's
  // next click.
  RegisterWindowFactory({kEnvSetupClass, QStringLiteral("환경설정"), WindowUse::Workspace,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           return new Tfrm_DRAV2_EnvSetup(owner, memberCompanySettings());
                         }});
  // The fee tables "요금등록관리" of the logged-in company, one at a time, modeless.
  RegisterWindowFactory({kStdFeeClass, QStringLiteral("요금등록관리"), WindowUse::Single,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           auto *w = new Tfrm_DRAV2_StdFee(owner, StdFeeContextOfSession());
                           w->show();
                           return w;
                         }});
  // "오더 배차 정보" of the sub-menu's "오더배차현황", one at a time, modeless; its companies are the
  // main window's choice when it is made.
  RegisterWindowFactory({kDispatchInfoClass, QStringLiteral("오더 배차 정보"), WindowUse::Single,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           auto *w = new Tfrm_DRAV2_N11(owner, App().companyScope());
                           w->show();
                           return w;
                         }});
  // The call-centre set-up the main window hosts. A stand-in until it is built.
  RegisterStandInFrame(kCallCentreSetClass, QStringLiteral("콜센터 설정"));
}

}  // namespace drav
