#pragma once
// What an opened window offers whoever opened it through its subsystem's opener (core/openers/):
// at least the widget it is, for the main window's active window and for placing or raising it.
// A window that offers its openers more derives its own interface from this one.
class QWidget;

namespace drav {

class WindowApi {
 public:
  virtual ~WindowApi() = default;
  virtual QWidget *asWidget() = 0;
};

// The widget of an opened window; nullptr when nothing opened.
inline QWidget *WidgetOf(WindowApi *window) { return window ? window->asWidget() : nullptr; }

}  // namespace drav
