#pragma once
// Logs a user in on a started program as its login window does: the workstation's company as
// element 0 of the company list, then the login with its post-login initialisation of the main window.
// Without withMembers no member companies are loaded; with it, whatever the installed company directory loads.
#include "shell/logic/login/login_flow.h"

#include <QString>

namespace drav {
struct Program;
}

namespace drav::test {

class TestDatabase;

// Starts the program as its main() does, over the test database: the connection profiles written
// into a configuration file in `dir`, the program's folder there, every subsystem wired, the main
// window created and waiting for its login. False when the start failed.
bool StartWiredProgram(TestDatabase &db, const QString &dir, Program &program);

LoginOutcome LoginAs(Program &program, const QString &comNo, const QString &comsNo, const QString &userId,
                     const QString &password, bool withMembers = false);
// The demo's manager (bgadmin) of 번개퀵서비스-본사 (1001-100).
LoginOutcome LoginAsDemoAdmin(Program &program, bool withMembers = false);

}  // namespace drav::test
