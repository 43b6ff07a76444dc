/*
 * Moves a register window between the main window's work area and a window of its own, adjusting
 * both titles and what the work area shows. The flag gives the window's present state, so true
 * means dock it.
 */
#include "people/register_window_mode.h"

#include "core/app_context.h"
#include "core/services/services.h"
#include "shell/main/docked_register.h"
#include "shell/main/main_window.h"
#include "shell/main/workspace.h"

#include <QMdiSubWindow>
#include <QWidget>

namespace drav {

void SwitchRegisterWindowMode(QWidget &window, Tfrm_DRAV2_m_main &main, bool floating, const QString &name,
                              const QStringList &closeFirst) {
  const QString caption = App().AppCaption;
  if (!floating) {
    window.hide();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window.parentWidget())) {
      // Taken out first, since the frame would otherwise delete the window as its child.
      sub->setWidget(nullptr);
      sub->deleteLater();
    }
    window.setParent(&main, Qt::Window);
    window.setAttribute(Qt::WA_DeleteOnClose);
    const QRect m = main.geometry();
    // A main window 900 high gives 800; one 250 high gives the minimum of 200.
    window.setGeometry(m.left(), m.top() + 100, m.width(), qMax(200, m.height() - 100));
    // Changing the parent hides a widget in Qt, so it must be shown again.
    window.showNormal();
    main.parts.pan_Workspace->ShowOrderBoard();
    main.setWindowTitle(caption + QStringLiteral(" 오더접수"));
    window.setWindowTitle(caption + name);
    // The toolbar lights "접수" again (the work area reports the change).
    emit main.parts.pan_Workspace->childChanged();
    return;
  }
  // Comes before any change, so a refusal leaves the window floating as it was.
  if (!CloseDockedWindows(*main.parts.pan_Workspace, closeFirst)) return;
  window.hide();
  window.setWindowTitle(QString());
  if (Workspace *ws = Services().workspace) ws->showInWorkspace(&window);
  main.parts.pan_Workspace->ShowChildren();
  main.setWindowTitle(caption + name);
}

}  // namespace drav
