#pragma once
// The received-call panel at the bottom of the board grows and shrinks by dragging its title bar
// ("전화수신내역 (최근 60통화)"): what its height becomes as the mouse moves.
namespace drav {

// The least height of the panel.
constexpr int kCallPanelMinHeight = 100;

// The height after the mouse moved from pressedY to currentY (screen coordinates) with the left
// button held: grown by the upward movement, kept between kCallPanelMinHeight and maxHeight (the
// board grid's height less 100); the least height wins when the grid is too low for both.
int DraggedPanelHeight(int height, int pressedY, int currentY, int maxHeight);

}  // namespace drav
