#pragma once
// The windows and frames of driver control, registered once at start (src/app).
namespace drav {

class Settings;

void RegisterDriverControlWindows();
// The installation's settings of notices ([Notice]), the control board ([ControlBoard]) and the
// waiting-order board ([WaitingBoard]), read
// before the windows are registered.
void LoadDriverControlSettings(const Settings &settings);

}  // namespace drav
