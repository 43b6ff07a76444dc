/*
 * Sets up a session in order: state reset, clock frozen, database and data module opened, company
 * entry 0 filled, then the login run against them. If the database or the module fails, the
 * constructor returns early and the outcome keeps its initial value, so ready() is false; the
 * destructor still restores the clock and the state.
 */
#include "support/demo_session.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/company/company_env.h"
#include "core/services/services.h"

namespace drav::test {

DemoSession::DemoSession(const QString &comNo, const QString &comsNo, const QString &userId, const QDateTime &now) {
  App().reset();
  Clock::freeze(now);
  tdb_ = std::make_unique<TestDatabase>();
  if (!tdb_->isValid()) return;
  dm_ = std::make_unique<TDRAV2_m_DM>();
  dm_->DataModuleCreate();
  if (dm_->DBError) return;
  App().DRAV2_m_DM = dm_.get();
  App().ExeDir = dir_.path() + QLatin1Char('/');

  // The workstation's company, as its settings file names it and the login window reads it.
  App().CurUser.ComNo = comNo;
  App().CurUser.ComsNo = comsNo;
  App().ComInfoList.resize(1);
  App().ComInitVals.resize(1);
  LoadCompanyEnv(dm_->DRAVDB_Func, comNo, comsNo, App().ComInfoList[0], App().FixedCompanyNumbers);
  App().CurUser.GrpNo = App().ComInfoList[0].f_grp_no;
  App().SessionRndNo = 777;

  // The session's own directory is installed only while RunLogin runs.
  CompanyDirectory *installed = Services().companies;
  Services().companies = &companies_;
  LoginEnvironment env;
  env.loginDb = &tdb_->db();
  env.funcDb = &dm_->DRAVDB_Func;
  env.iniPath = App().ExeDir + QStringLiteral("DRAV2.ini");
  outcome_ = RunLogin(env, userId, kDemoPassword, true, false);
  Services().companies = installed;
}

DemoSession::~DemoSession() {
  Clock::unfreeze();
  // Cleared before the members go, so the global pointer never outlives the module.
  App().DRAV2_m_DM = nullptr;
  App().reset();
}

}  // namespace drav::test
