#pragma once
#include "core/settings.h"
namespace drav {
struct Program;
// Registers the windows of every subsystem and installs the services the lower layers call.
void WireSubsystems(const Settings &settings);
// Starts the program (StartProgram) and hands what the main window drew at its creation to the
// services wired above: the web geocoders start on the access key drawn for this run. False as
// StartProgram gives it.
bool LaunchProgram(const Settings &settings, Program &program);
}  // namespace drav
