#pragma once
// The windows of the registers, registered once at start (src/app).
namespace drav {

void RegisterPeopleWindows();

}  // namespace drav
