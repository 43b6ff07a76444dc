#pragma once
// The windows and frames of the order entry, registered once at start (src/app).
namespace drav {

void RegisterOrderEntryWindows();

}  // namespace drav
