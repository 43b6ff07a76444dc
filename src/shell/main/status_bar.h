#pragma once
// The main window's status bar (StatusBar1): six fixed panels (today; login and acceptance amounts;
// order reception and call transfer; the user; the company in view; balance, SMS count and card
// balance) and room for passing messages.
#include <QStatusBar>

#include <array>

class QLabel;

namespace drav {

class MainStatusBar : public QStatusBar {
  Q_OBJECT
 public:
  explicit MainStatusBar(QWidget *parent);

  std::array<QLabel *, 6> StatusBar_Panel{};
};

}  // namespace drav
