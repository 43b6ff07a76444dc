#pragma once
// The windows of accounting and settlement, registered once at start (src/app).
namespace drav {

void RegisterAccountingWindows();

}  // namespace drav
