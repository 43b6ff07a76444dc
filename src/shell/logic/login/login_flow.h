#pragma once
// The login as the login window runs it, step by step, apart from the window's widgets: look-up,
// refusals, the logged-in-elsewhere question, the current user, the remembered login, the user row,
// the main window's post-login initialisation and the login history.
#include <QString>
#include <functional>

namespace drav {

class DbConnection;

enum class LoginOutcome { EmptyInput, BadCredentials, RoleRefused, Declined, LoggedIn };

struct LoginEnvironment {
  DbConnection *loginDb = nullptr;  // the login window's own connection
  DbConnection *funcDb = nullptr;   // the core connection (company list, code tables)
  QString iniPath;                  // the settings file
  int screenWidth = 0, screenHeight = 0;
  std::function<void()> postLoginInit;  // the main window's post-login initialisation
  std::function<void(const QString &)> setMainCaption;
};

// Runs the login with the typed ID and password and the two "remember" boxes. Refusals are shown
// through the prompt service; the caller re-enables its buttons and focuses the user ID on any
// outcome but LoggedIn.
LoginOutcome RunLogin(const LoginEnvironment &env, const QString &typedId, const QString &typedPw, bool rememberId,
                      bool rememberPw);

}  // namespace drav
