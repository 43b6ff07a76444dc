#pragma once
// The windows of accounting and settlement, registered once at start (src/app).
namespace drav {

class Settings;

void RegisterAccountingWindows(const Settings &settings);

}  // namespace drav
