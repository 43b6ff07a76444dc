#pragma once
// The main window's work area: the order-reception panel (Panel_JobOrder: the board's bars, the
// sub-menu, the driver list and the board) and, in its place while one of them is in front, the
// MDI area where the registers, statistics, settings, recurring orders and settlement are shown
// maximised. It is the Workspace service the window registry hands those windows to.
#include "core/services/services.h"

#include <QStackedWidget>

class QMdiArea;
class QMdiSubWindow;

namespace drav {

class MainWorkspace : public QStackedWidget, public Workspace {
  Q_OBJECT
 public:
  explicit MainWorkspace(QWidget *parent);

  QWidget *Panel_JobOrder = nullptr;
  QMdiArea *MdiArea = nullptr;

  // Workspace
  void showInWorkspace(QObject *window) override;
  void closeRegisters() override;
  void switchRegisterMode(QWidget *window, const QString &registerClass, bool floatsNow, const QString &name) override;

  // The order board in front (the MDI children stay behind it).
  void ShowOrderBoard();
  // The MDI children in front of the board.
  void ShowChildren();
  bool orderBoardShown() const { return currentWidget() == Panel_JobOrder; }
  // The window of the current MDI child; null when there is none.
  QWidget *currentChild() const;
  // Whether the window is shown as an MDI child of the work area.
  bool isChild(const QObject *window) const;
  // Closes every MDI child (the main window's close).
  void CloseAll();

  // The classes the launcher closes and frees on every click.
  static const QStringList &registerClasses();
  // The windows a register of the class closes before it docks again: the other registers and the
  // settlement (the driver register leaves the statistics; the settlement closes the recurring
  // orders, the drivers and staff and the settings only).
  static QStringList closedBeforeDocking(const QString &registerClass);

 signals:
  // A window was put in front in the work area (its registered title, for the main caption).
  void windowShown(QWidget *window, const QString &title);
  // The current MDI child changed (another one in front, or the last one closed).
  void childChanged();
};

}  // namespace drav
