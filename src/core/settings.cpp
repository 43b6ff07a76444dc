/*
 * Reads typed values from an INI file and works out which file that is. The typed readers all go
 * through value(), which builds a QSettings on the stored path for each call, so the object itself
 * holds nothing but the path.
 */
#include "core/settings.h"

#include <QDir>

namespace drav {

Settings::Settings(const QString &path) : path_(path) {}

QVariant Settings::value(const QString &key, const QVariant &defaultValue) const {
  QSettings s(path_, QSettings::IniFormat);
  return s.value(key, defaultValue);
}

QString Settings::text(const QString &key, const QString &defaultValue) const {
  return value(key, defaultValue).toString();
}

int Settings::number(const QString &key, int defaultValue) const {
  bool ok = false;
  const int n = value(key, defaultValue).toInt(&ok);
  // A value that is present but is no number, such as "80x", also gives the default.
  return ok ? n : defaultValue;
}

QStringList Settings::list(const QString &key) const {
  QStringList out;
  for (const QString &part : value(key).toStringList())
    for (const QString &item : part.split(QLatin1Char(','))) {
      const QString t = item.trimmed();
      if (!t.isEmpty()) out << t;
    }
  return out;
}

QString ResolveConfigPath(const QStringList &arguments, const QString &exeDir) {
  const int i = arguments.indexOf(QStringLiteral("--config"));
  // A "--config" standing last has no path after it and falls through to the environment.
  if (i >= 0 && i + 1 < arguments.size()) return arguments.at(i + 1);
  const QString env = qEnvironmentVariable("DRAV2_CONFIG");
  if (!env.isEmpty()) return env;
  return QDir(exeDir).filePath(QStringLiteral("drav2.conf"));
}

}  // namespace drav
