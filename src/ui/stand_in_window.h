#pragma once
// The place of a window whose subsystem is not built yet: its caption and "준비 중", registered
// under the window's class name, so that its door (a toolbar button, a menu item) opens something
// and the workspace and the launcher can be used as they will be. The subsystem replaces it by
// registering its real window under the same name.
#include "core/ui/window_registry.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace drav {

class StandInWindow : public QWidget {
  Q_OBJECT
 public:
  StandInWindow(QWidget *owner, const QString &caption);

  QLabel *lbl_Caption = nullptr;
  QLabel *lbl_NotReady = nullptr;  // "준비 중"

 protected:
  QVBoxLayout *body() const { return body_; }

 private:
  QVBoxLayout *body_ = nullptr;
};

// Registers the stand-in under the class name with the window's caption and use (Workspace for
// the windows shown in the work area, Single for windows of their own).
void RegisterStandInWindow(const QString &className, const QString &caption, WindowUse use);

}  // namespace drav
