#pragma once
// The tool buttons over a map page of the driver control (the control board's, the driver map's and
// the direct dispatch panel's): each a button fitted to its caption with its hint, added to the bar's
// layout. The page's own tools run their call through the host's `run`: zoom in and out, rotation,
// the bird's-eye view, and the buildings' relief, which steps through its states from the first.
#include <QObject>
#include <QString>

#include <functional>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace drav {

class MapTools : public QObject {
  Q_OBJECT
 public:
  // `fixedHeight` 0 leaves the buttons their own height.
  MapTools(QWidget *bar, QBoxLayout *lay, std::function<void(const QString &)> run, int fixedHeight = 0);

  // A button of the host's (the host connects it); no hint when `hint` is empty.
  QPushButton *add(const char *name, const QString &caption, const QString &hint = {});
  QPushButton *addZoom(bool in, const char *name, const QString &caption, const QString &hint);
  QPushButton *addRotate(const char *name, const QString &caption, const QString &hint);
  QPushButton *addBirdView(const char *name, const QString &caption, const QString &hint);
  QPushButton *addBuilding(const char *name, const QString &caption, const QString &hint);
  // The relief's next state on the page (what the building button does).
  void stepBuilding();
  // A new page starts with the first state again.
  void resetBuilding() { buildingState_ = 1; }

 private:
  QPushButton *addCall(const char *name, const QString &caption, const QString &hint, const QString &call);

  QWidget *bar_;
  QBoxLayout *lay_;
  std::function<void(const QString &)> run_;
  int fixedHeight_;
  int buildingState_ = 1;
};

}  // namespace drav
