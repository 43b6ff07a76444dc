#pragma once
// A logged-in demo session for tests that need one: the run's state reset, a fresh test database
// (profiles 0 and 1 on it) with the main data module, scripted prompts, the clock frozen, the
// program folder in a temporary directory, and a demo user logged in as the login window does it
// (the workstation's company as entry 0, the user row, the member companies through the company
// directory, the code tables). Everything is put back when it goes.
//
//   DemoSession s;                       // 번개퀵서비스, its order taker bgorder
//   QVERIFY(s.ready());
//   ... App().CurUser, App().ComInfoList, s.db(), s.prompts() ...
//   DemoSession centre(QStringLiteral("2001"), QStringLiteral("100"), QStringLiteral("hbadmin"));
#include "core/data/dm.h"
#include "partners/registration.h"
#include "shell/logic/login/login_flow.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace drav::test {

// The demo users' password (db/postgres/seed) and the clock of a demo session by default.
inline const QString kDemoPassword = QStringLiteral("demo1234");
inline const QDateTime kDemoNow = QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5));

class DemoSession {
 public:
  explicit DemoSession(const QString &comNo = QStringLiteral("1001"), const QString &comsNo = QStringLiteral("100"),
                       const QString &userId = QStringLiteral("bgorder"), const QDateTime &now = kDemoNow);
  ~DemoSession();
  DemoSession(const DemoSession &) = delete;
  DemoSession &operator=(const DemoSession &) = delete;

  // The database and the data module were set up and the login went through.
  bool ready() const { return outcome_ == LoginOutcome::LoggedIn; }
  LoginOutcome outcome() const { return outcome_; }

  TestDatabase &tdb() { return *tdb_; }
  DbConnection &db() { return tdb_->db(); }  // the test's own connection for fixtures and checks
  TDRAV2_m_DM &dm() { return *dm_; }
  ScriptedPrompts &prompts() { return prompts_.prompts(); }
  PromptGuard &promptGuard() { return prompts_; }

 private:
  std::unique_ptr<TestDatabase> tdb_;
  std::unique_ptr<TDRAV2_m_DM> dm_;
  PromptGuard prompts_;
  QTemporaryDir dir_;
  CompanyListDirectory companies_;
  LoginOutcome outcome_ = LoginOutcome::EmptyInput;
};

}  // namespace drav::test
