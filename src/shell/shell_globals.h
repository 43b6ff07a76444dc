#pragma once
// State of the application shell that several of its parts read: the system's names of members
// of the shell's context (shell/shell_context.h), reset with the application context.
#include <QString>
#include <array>

namespace drav {

// True from the main window's creation until the end of the post-login initialisation.
extern bool &NotLoggedIn;
// Set by the login; the main window's first showing opens the login window while it is clear.
extern bool &LoggedIn;
// Host index (0 or 1) of the dispatch services on the ports 2536, 2537, 2538, 2539 and 2540.
extern std::array<int, 5> &DispatchIdx;
// Which access key of the address-to-coordinate service is in use (0..3).
extern int &GeoKeyIndex;
// Today as "yyyy-mm-dd", refreshed by the hourly clock step.
extern QString &Today;

// A login number for this run: 1..999998.
int DrawSessionRndNo();
// The random draws of the main window's creation: the login number, the five dispatch host
// indexes and the geocoder key index.
void DrawStartupRandoms();

}  // namespace drav
