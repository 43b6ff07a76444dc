/*
 * Shows a small panel with a timer-driven ring over another widget while work is going on. start()
 * places the panel, resets the ring and paints once at once, and stop() halts the timer and hides
 * it. The ring's timer also serves as the running state that turning() reports, so both calls have
 * to go through it.
 */
#include "shell/board/board_wait_panel.h"

#include "shell/logic/board/board_counters.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace drav {

// A ring with a darker arc that moves round while the panel is shown.
class BoardWaitPanel::Circle : public QWidget {
 public:
  explicit Circle(QWidget *parent) : QWidget(parent), timer(new QTimer(this)) {
    setFixedSize(28, 28);
    timer->setInterval(80);
    connect(timer, &QTimer::timeout, this, [this] {
      // A step of 30 degrees every 80 ms makes a full turn in 12 steps, a little under a second.
      angle = (angle + 30) % 360;
      update();
    });
  }
  QTimer *timer;
  int angle = 0;

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
    p.setPen(QPen(QColor(0xD0, 0xD8, 0xE8), 4));
    p.drawEllipse(r);
    p.setPen(QPen(QColor(0x30, 0x60, 0xC0), 4, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree and counter-clockwise, so the minus sign
    // makes the quarter arc turn clockwise.
    p.drawArc(r, -angle * 16, 90 * 16);
  }
};

BoardWaitPanel::BoardWaitPanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Panel_Timer"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xF0));
  setPalette(pal);
  auto *lay = new QHBoxLayout(this);
  lay->setContentsMargins(16, 12, 16, 12);
  lay->setSpacing(10);
  circle_ = new Circle(this);
  lay->addWidget(circle_);
  label = new QLabel(kBoardWaitText, this);
  label->setObjectName(QStringLiteral("Panel_Timer_Text"));
  lay->addWidget(label);
  adjustSize();
  hide();
}

void BoardWaitPanel::start(const QWidget *over) {
  adjustSize();
  if (over && parentWidget()) {
    const QPoint topLeft =
        over->parentWidget() == parentWidget() ? over->pos() : over->mapTo(parentWidget(), QPoint(0, 0));
    const QRect area(topLeft, over->size());
    move(area.center() - rect().center());
  }
  circle_->angle = 0;
  circle_->timer->start();
  raise();
  show();
  // Painted now: the refresh may keep the main thread until it ends.
  repaint();
}

void BoardWaitPanel::stop() {
  circle_->timer->stop();
  hide();
}

bool BoardWaitPanel::turning() const { return circle_->timer->isActive(); }

}  // namespace drav
