#pragma once
// The panels and address tools of the order entry, registered once at start (src/app).
namespace drav {

void RegisterOrderPanels();

}  // namespace drav
