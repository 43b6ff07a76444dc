/*
 * Turns a small mode number into a registry value stored under an executable's name for the
 * current user. The bool form relies on 0 meaning that nothing was written.
 */
#include "core/system/browser_emulation.h"

#include "platform/registry.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace drav {

int SetBrowserEmulation(quint8 mode, const QString &exeName) {
  if (mode == 0) return 0;
  const QString name = exeName.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : exeName;
  int value;
  switch (mode) {
    case 1: value = 7000; break;
    case 2: value = 8888; break;
    case 3: value = 9999; break;
    // Mode 0 has returned already, so only 4 and above land here.
    default: value = 10001; break;
  }
  return UserRegistry().writeInteger(kBrowserEmulationKey, name, value) ? value : 0;
}

bool EnableBrowserEmulation(quint8 mode, const QString &exeName) { return SetBrowserEmulation(mode, exeName) > 0; }

}  // namespace drav
