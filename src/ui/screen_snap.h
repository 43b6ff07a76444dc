#pragma once
// Windows that snap to the screen's edges: moved to within a few pixels of an edge of the screen's
// free area, the window's frame lines up with it.
class QWidget;

namespace drav::ui {

inline constexpr int kScreenSnapPixels = 10;

// Call from the window's moveEvent.
void SnapToScreenEdges(QWidget &window, int pixels = kScreenSnapPixels);

}  // namespace drav::ui
