#pragma once
// The windows of the registers, registered once at start (src/app).
namespace drav {

class Settings;

void RegisterPeopleWindows(const Settings &settings);

}  // namespace drav
