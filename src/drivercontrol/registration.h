#pragma once
// The windows and frames of driver control, registered once at start (src/app).
namespace drav {

void RegisterDriverControlWindows();

}  // namespace drav
