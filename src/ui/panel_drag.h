#pragma once
// A floating panel moved by its title bar: pressing the left button on the bar shows the move
// cursor, moving with the button held shifts the panel by the cursor's movement and brings it to
// the front, releasing restores the cursor. The dragger lives as long as the bar.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace drav::ui {

class TitleBarDrag : public QObject {
  Q_OBJECT
 public:
  // Moves `panel` when `bar` is dragged.
  TitleBarDrag(QWidget *bar, QWidget *panel);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QWidget *bar_;
  QPointer<QWidget> panel_;
  QPoint from_;
  bool dragging_ = false;
};

}  // namespace drav::ui
