#pragma once
// State of the application shell that several of its parts read: the system's names of members
// of the shell's context (shell/shell_context.h), reset with the application context.
#include <QString>
#include <array>

namespace drav {

// A login number for this run: 1..999998.
int DrawSessionRndNo();
// The random draws of the main window's creation: the login number, the five dispatch host
// indexes and the geocoder key index.
void DrawStartupRandoms();

}  // namespace drav
