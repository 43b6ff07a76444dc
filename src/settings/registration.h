#pragma once
// The windows of the company settings, registered once at start (src/app).
namespace drav {

void RegisterSettingsWindows();

}  // namespace drav
