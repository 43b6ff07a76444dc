#include "platform/program_library.h"

#include <QDir>
#include <QFileInfo>

namespace drav {

bool ProgramLibrary::IsBareFileName(const QString &fileName) {
  const QString n = fileName.trimmed();
  if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String("..")) return false;
  if (n != fileName) return false;
  for (const QChar c : n)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20) return false;
  return true;
}

ProgramLibrary::ProgramLibrary(const QString &folder, const QString &fileName) {
  if (!IsBareFileName(fileName)) {
    error_ = QStringLiteral("library name refused: %1").arg(fileName);
    return;
  }
  if (folder.isEmpty()) {
    error_ = QStringLiteral("no program folder for %1").arg(fileName);
    return;
  }
  path_ = QFileInfo(QDir(folder).absoluteFilePath(fileName)).absoluteFilePath();
  // QLibrary would try other prefixes and suffixes when the exact file is missing, and dlopen
  // searches the system path for a name without a folder; checking the exact file first keeps
  // both out.
  if (!QFileInfo(path_).isFile()) {
    error_ = QStringLiteral("library not found: %1").arg(path_);
    return;
  }
  lib_ = std::make_unique<QLibrary>(path_);
  if (!lib_->load()) {
    error_ = lib_->errorString();
    lib_.reset();
  }
}

ProgramLibrary::~ProgramLibrary() {
  // Libraries stay mapped until the process ends: callbacks or threads they started may still
  // run, and unloading under them would crash. QLibrary's destructor does not unload.
}

}  // namespace drav
