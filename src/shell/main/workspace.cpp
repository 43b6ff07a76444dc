#include "shell/main/workspace.h"

#include "core/app_context.h"
#include "core/openers/accounting.h"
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

QStringList MainWorkspace::closedBeforeDocking(const QString &registerClass) {
  // The settlement window docks beside the customers and the statistics, closing the recurring
  // orders, the drivers and staff and the settings.
  if (registerClass == kSettlementClass) return {kRegularDeliveryClass, kDriverRegisterClass, kEnvSetupClass};
  QStringList classes = {kRegularDeliveryClass, kDriverRegisterClass, kCustomerRegisterClass,
                         kSettlementClass,      kStatisticsClass,     kEnvSetupClass};
  classes.removeAll(registerClass);
  if (registerClass == kDriverRegisterClass) classes.removeAll(kStatisticsClass);
  return classes;
}

void MainWorkspace::switchRegisterMode(QWidget *window, const QString &registerClass, bool floatsNow,
                                       const QString &name) {
  QWidget *main = this->window();
  if (!window || !main) return;
  const QString caption = App().AppCaption;
  if (!floatsNow) {
    window->hide();
    if (auto *sub = subWindowOf(window)) {
      sub->setWidget(nullptr);
      sub->deleteLater();
    }
    window->setParent(main, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    const QRect m = main->geometry();
    window->setGeometry(m.left(), m.top() + 100, m.width(), qMax(200, m.height() - 100));
    window->showNormal();
    ShowOrderBoard();
    main->setWindowTitle(caption + QStringLiteral(" 오더접수"));
    window->setWindowTitle(caption + name);
    // The toolbar lights "접수" again (the work area reports the change).
    emit childChanged();
    return;
  }
  // Docking again closes the other windows there first, unless one is editing.
  if (!CloseDockedWindows(*this, closedBeforeDocking(registerClass))) return;
  window->hide();
  window->setWindowTitle(QString());
  showInWorkspace(window);
  ShowChildren();
  main->setWindowTitle(caption + name);
}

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

bool MainWorkspace::isChild(const QObject *window) const {
  const QMdiSubWindow *sub = window ? qobject_cast<const QMdiSubWindow *>(window->parent()) : nullptr;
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
