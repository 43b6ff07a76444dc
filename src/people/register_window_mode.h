#pragma once
// A register's window-mode switch: out of the main window's work area into a window of its own over
// the main window (which takes orders beside it), and back.
#include <QString>
#include <QStringList>

class QWidget;

namespace drav {

class Tfrm_DRAV2_m_main;

// Floats the docked register `window`, or docks the floating one again after closing the docked
// windows of `closeFirst` (nothing happens while one of them edits a record). `name` is the caption
// after the program's caption (" 고객관리").
void SwitchRegisterWindowMode(QWidget &window, Tfrm_DRAV2_m_main &main, bool floating, const QString &name,
                              const QStringList &closeFirst);

}  // namespace drav
