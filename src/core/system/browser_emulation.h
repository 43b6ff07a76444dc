#pragma once
// The rendering mode the embedded web-browser control uses for this program: it reads it from the
// current user's registry, under the program's file name, and falls back to an old compatibility
// mode when the value is missing.
#include <QString>

namespace drav {

inline const QString kBrowserEmulationKey =
    QStringLiteral("Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\FEATURE_BROWSER_EMULATION");

// Writes the value of `mode` (1 -> 7000, 2 -> 8888, 3 -> 9999, any other above 0 -> 10001) under
// `exeName` (file name without folder; empty: the running program's). Returns the value written;
// 0 when mode is 0 (nothing is written) or the registry cannot be written.
int SetBrowserEmulation(quint8 mode, const QString &exeName);
// True when SetBrowserEmulation wrote a value.
bool EnableBrowserEmulation(quint8 mode, const QString &exeName);

}  // namespace drav
