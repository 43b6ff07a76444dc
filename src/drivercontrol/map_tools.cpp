/*
 * Builds tool buttons in a bar's layout and passes the page tools' call strings to the host
 * through run_. The zoom, rotation and bird's-eye calls are fixed when their button is made, while
 * the building call is worked out at each click from the state kept here.
 */
#include "drivercontrol/map_tools.h"

#include "drivercontrol/logic/control_map.h"
#include "ui/widget_build.h"

#include <QBoxLayout>
#include <QPushButton>

namespace drav {

// The bar is the parent and deletes this object with itself; whatever run captures must stay valid
// until then.
MapTools::MapTools(QWidget *bar, QBoxLayout *lay, std::function<void(const QString &)> run, int fixedHeight)
    : QObject(bar), bar_(bar), lay_(lay), run_(std::move(run)), fixedHeight_(fixedHeight) {}

QPushButton *MapTools::add(const char *name, const QString &caption, const QString &hint) {
  QPushButton *b = ui::fitToCaption(ui::button(name, caption, bar_, lay_));
  if (fixedHeight_ > 0) b->setFixedHeight(fixedHeight_);
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

QPushButton *MapTools::addCall(const char *name, const QString &caption, const QString &hint, const QString &call) {
  QPushButton *b = add(name, caption, hint);
  connect(b, &QPushButton::clicked, this, [this, call] { run_(call); });
  return b;
}

QPushButton *MapTools::addZoom(bool in, const char *name, const QString &caption, const QString &hint) {
  return addCall(name, caption, hint, ZoomCall(in));
}

QPushButton *MapTools::addRotate(const char *name, const QString &caption, const QString &hint) {
  return addCall(name, caption, hint, RotateCall());
}

QPushButton *MapTools::addBirdView(const char *name, const QString &caption, const QString &hint) {
  return addCall(name, caption, hint, BirdViewCall());
}

QPushButton *MapTools::addBuilding(const char *name, const QString &caption, const QString &hint) {
  QPushButton *b = add(name, caption, hint);
  connect(b, &QPushButton::clicked, this, &MapTools::stepBuilding);
  return b;
}

void MapTools::stepBuilding() {
  // The state advances before the call, so from the initial 1 the first click sends the state that
  // follows 1.
  buildingState_ = NextBuildingState(buildingState_);
  run_(BuildingStateCall(buildingState_));
}

}  // namespace drav
