#pragma once
// The board commands' panels in the main window (BoardCommandViews): the signature frame, the
// driver-message and direct-dispatch frames of the driver subsystem (when it is there), the
// order-pass frame and the forced hand-over panel.
namespace drav {

// Installs the main window's views for the commands (once, at start).
void InstallMainWindowCommandViews();

}  // namespace drav
