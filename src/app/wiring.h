#pragma once
namespace drav {
// Connects the shell's hooks to the subsystems above it.
void WireSubsystems();
}  // namespace drav
