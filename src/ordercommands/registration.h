#pragma once
// The windows of the order commands, registered once at start (src/app).
namespace drav {

void RegisterOrderCommandWindows();

}  // namespace drav
