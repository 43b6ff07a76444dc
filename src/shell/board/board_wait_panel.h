#pragma once
// The waiting panel Panel_Timer: shown centred over the board while a long refresh reads, with
// its text and a turning circle.
#include <QFrame>

class QLabel;
class QTimer;

namespace drav {

class BoardWaitPanel : public QFrame {
  Q_OBJECT
 public:
  explicit BoardWaitPanel(QWidget *parent = nullptr);

  QLabel *label = nullptr;
  // Shows the panel centred over `over` (a sibling or the parent) and starts the circle.
  void start(const QWidget *over);
  // Hides the panel and stops the circle.
  void stop();
  bool turning() const;

 private:
  class Circle;
  Circle *circle_ = nullptr;
};

}  // namespace drav
