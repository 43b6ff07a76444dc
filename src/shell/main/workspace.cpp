#include "shell/main/workspace.h"

#include "core/openers/order_commands.h"
#include "core/openers/people.h"
#include "core/openers/settings.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "shell/main/docked_register.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

namespace drav {

namespace {
QMdiSubWindow *subWindowOf(const QWidget *window) {
  return window ? qobject_cast<QMdiSubWindow *>(window->parentWidget()) : nullptr;
}
}  // namespace

const QStringList &MainWorkspace::registerClasses() {
  static const QStringList classes = {kRegularDeliveryClass, kDriverRegisterClass, kCustomerRegisterClass,
                                      kStatisticsClass, kEnvSetupClass};
  return classes;
}

MainWorkspace::MainWorkspace(QWidget *parent) : QStackedWidget(parent) {
  setObjectName(QStringLiteral("pan_Workspace"));
  Panel_JobOrder = new QWidget(this);
  Panel_JobOrder->setObjectName(QStringLiteral("Panel_JobOrder"));
  addWidget(Panel_JobOrder);
  MdiArea = new QMdiArea(this);
  MdiArea->setObjectName(QStringLiteral("MdiArea"));
  MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  addWidget(MdiArea);
  setCurrentWidget(Panel_JobOrder);
  connect(MdiArea, &QMdiArea::subWindowActivated, this, [this] { emit childChanged(); });
}

void MainWorkspace::showInWorkspace(QObject *object) {
  auto *window = qobject_cast<QWidget *>(object);
  if (!window) return;
  QMdiSubWindow *sub = subWindowOf(window);
  if (!sub || sub->mdiArea() != MdiArea) {
    sub = MdiArea->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);  // closing the child frees the window
    sub->setObjectName(window->objectName() + QStringLiteral("_mdi"));
    // Closed by the user: once it is gone, the board comes back when it was the last child.
    // A window that closes itself ("닫기") takes its frame with it.
    connect(window, &QObject::destroyed, sub, &QObject::deleteLater);
    connect(sub, &QObject::destroyed, this, [this] {
      QTimer::singleShot(0, this, [this] {
        if (MdiArea->subWindowList().isEmpty()) ShowOrderBoard();
        emit childChanged();
      });
    });
  }
  // The window is the active one before the area's own activation reports it.
  const QString className = WindowClassOf(window);
  emit windowShown(window, className.isEmpty() ? window->windowTitle() : RegisteredWindowTitle(className));
  setCurrentWidget(MdiArea);
  window->show();
  sub->showMaximized();
  MdiArea->setActiveSubWindow(sub);
  sub->raise();
  emit childChanged();
}

void MainWorkspace::closeRegisters() { CloseDockedWindows(*this, registerClasses()); }

bool CloseDockedWindows(MainWorkspace &workspace, const QStringList &classes) {
  QMdiArea *area = workspace.MdiArea;
  QList<QPointer<QMdiSubWindow>> docked;
  for (const QString &className : classes)
    for (QObject *o : WindowInstances(className)) {
      auto *window = qobject_cast<QWidget *>(o);
      QMdiSubWindow *sub = subWindowOf(window);
      if (!sub || sub->mdiArea() != area) continue;
      // A register with a record in edit keeps its work: nothing is closed.
      if (const auto *reg = dynamic_cast<const DockedRegister *>(window); reg && reg->recordEditing()) {
        ShowInfo(kDockedRegisterEditingText, QString(), window);
        return false;
      }
      docked << sub;
    }
  bool all = true, closed = false;
  for (const QPointer<QMdiSubWindow> &sub : docked) {
    if (!sub) continue;
    // The window's own close first (a window may refuse it); then freed at once, so that a click on
    // the same button opens a fresh window right after.
    if (!sub->close()) {
      all = false;
      continue;
    }
    area->removeSubWindow(sub);
    delete sub.data();
    closed = true;
  }
  if (closed) emit workspace.childChanged();
  return all;
}

void MainWorkspace::ShowOrderBoard() { setCurrentWidget(Panel_JobOrder); }

void MainWorkspace::ShowChildren() { setCurrentWidget(MdiArea); }

QWidget *MainWorkspace::currentChild() const {
  QMdiSubWindow *sub = MdiArea->currentSubWindow();
  if (!sub) {
    const QList<QMdiSubWindow *> subs = MdiArea->subWindowList(QMdiArea::StackingOrder);
    sub = subs.isEmpty() ? nullptr : subs.last();
  }
  return sub ? sub->widget() : nullptr;
}

bool MainWorkspace::isChild(const QWidget *window) const {
  const QMdiSubWindow *sub = subWindowOf(window);
  return sub && sub->mdiArea() == MdiArea;
}

void MainWorkspace::CloseAll() {
  for (QMdiSubWindow *sub : MdiArea->subWindowList()) {
    MdiArea->removeSubWindow(sub);
    delete sub;
  }
  ShowOrderBoard();
}

}  // namespace drav
