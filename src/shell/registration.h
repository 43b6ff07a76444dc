#pragma once
// The windows of the shell, registered once at start (src/app).
namespace drav {

void RegisterShellWindows();

}  // namespace drav
