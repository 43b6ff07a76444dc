#pragma once
// The windows and frames of driver control, registered once at start (src/app).
namespace drav {

class Settings;

void RegisterDriverControlWindows();
// The installation's notice settings ([Notice]), read before the windows are registered.
void LoadNoticeSettings(const Settings &settings);

}  // namespace drav
