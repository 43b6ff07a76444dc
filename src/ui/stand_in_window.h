#pragma once
// The place of a window whose subsystem is not built yet: its caption and "준비 중", registered
// under the window's class name, so that its door (a toolbar button, a menu item) opens something
// and the workspace and the launcher can be used as they will be. The subsystem replaces it by
// registering its real window under the same name.
#include "core/ui/window_api.h"
#include "core/ui/window_registry.h"

#include <QFrame>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace drav {

class StandInWindow : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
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

// The place of a frame a window hosts (a panel placed by its owner): its caption, "준비 중" and
// "닫기", which hides it. Not shown on creation: the owner places and shows it.
class StandInFrame : public QFrame, public PlacedFrame {
  Q_OBJECT
 public:
  StandInFrame(QWidget *owner, const QString &caption);
  QWidget *panel() override { return this; }

  QLabel *lbl_Caption = nullptr;
  QLabel *lbl_NotReady = nullptr;    // "준비 중"
  QPushButton *btn_Close = nullptr;  // "닫기"
};

// Registers the stand-in frame under the class name (WindowUse::Frame).
void RegisterStandInFrame(const QString &className, const QString &caption);

}  // namespace drav
