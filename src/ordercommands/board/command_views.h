#pragma once
// The board commands' panels in the main window (BoardCommandViews): the signature frame, the
// driver-message and direct-dispatch frames of the driver subsystem (when it is there), the
// order-pass frame, the forced hand-over panel, the order-time panels, the receipt panel and the
// credit-difference panel.
namespace drav {

class Settings;

// Installs the main window's views for the commands (at start; the receipts' seal from settings).
void InstallMainWindowCommandViews(const Settings &settings);

}  // namespace drav
