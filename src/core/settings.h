#pragma once
// The client's configuration file (INI format): database profiles, hosts and ports of every
// server it talks to, and installation options. Read-only at run time.
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace drav {

class Settings {
 public:
  explicit Settings(const QString &path);
  const QString &path() const { return path_; }
  QVariant value(const QString &key, const QVariant &defaultValue = {}) const;
  QString text(const QString &key, const QString &defaultValue = {}) const;
  int number(const QString &key, int defaultValue) const;
  // A comma-separated list, items trimmed, empty items dropped (an INI value with commas arrives
  // as a list, a quoted one as a single text; both read alike).
  QStringList list(const QString &key) const;

 private:
  QString path_;
};

// The configuration file: "--config PATH" among the arguments, else $DRAV2_CONFIG, else
// "drav2.conf" in the program's folder.
QString ResolveConfigPath(const QStringList &arguments, const QString &exeDir);

// Keys of installation options.
inline const QString kKeyDeveloperPrefix = QStringLiteral("Developer/WorkstationPrefix");
inline const QString kKeyRemoteSupportUrl = QStringLiteral("Support/RemoteUrl");

}  // namespace drav
