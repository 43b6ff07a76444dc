/*
 * Stores integers in an INI file, opening a new QSettings for each read or write, so an object
 * holds only the file path. The path is fixed at construction; a later setFolder affects only
 * objects made after it.
 */
#include "platform/registry.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace drav {

namespace {
QString g_folder;
}  // namespace

void UserRegistry::setFolder(const QString &folder) { g_folder = folder; }

QString UserRegistry::storeFile() {
  const QString folder = !g_folder.isEmpty() ? g_folder
                                             : QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                                   QStringLiteral("/drav2");
  return QDir(folder).filePath(QStringLiteral("user-registry.ini"));
}

UserRegistry::UserRegistry() : file_(storeFile()) {}

QString UserRegistry::group(const QString &keyPath) {
  QString g = keyPath;
  // QSettings separates nested groups with '/', so Software\Vendor becomes Software/Vendor.
  g.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return g;
}

bool UserRegistry::writeInteger(const QString &keyPath, const QString &name, int value) {
  QSettings store(file_, QSettings::IniFormat);
  if (!store.isWritable()) return false;
  store.beginGroup(group(keyPath));
  store.setValue(name, value);
  store.endGroup();
  // Writes the file now, so that status() below covers the write itself.
  store.sync();
  return store.status() == QSettings::NoError;
}

std::optional<int> UserRegistry::readInteger(const QString &keyPath, const QString &name) const {
  QSettings store(file_, QSettings::IniFormat);
  store.beginGroup(group(keyPath));
  const QVariant v = store.value(name);
  if (!v.isValid()) return std::nullopt;
  bool ok = false;
  // INI values are read back as text: "12" gives 12, while "abc" clears ok.
  const int n = v.toInt(&ok);
  if (!ok) return std::nullopt;
  return n;
}

}  // namespace drav
