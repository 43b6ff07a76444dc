#include "core/db/profiles.h"

#include "core/db/encoder.h"

#include <QSettings>

namespace drav {

TDBRec DbProfiles[kProfileCount];
TDBDriver DbDrivers[kProfileCount];
int TestBuild = 0;
TDBRec TestProfile;
QString TestCatalogs[kProfileCount];
TDBDriver TestDriver;
TDbTimeouts DbTimeouts;

namespace {
TDBDriver readDriver(const QSettings &s) {
  TDBDriver d;
  d.Driver = s.value(QStringLiteral("Driver"), d.Driver).toString();
  d.OdbcDriver = s.value(QStringLiteral("OdbcDriver"), d.OdbcDriver).toString();
  d.OdbcOptions = s.value(QStringLiteral("OdbcOptions")).toString();
  return d;
}

int readNumber(const QSettings &s, const QString &key, int defaultValue, int least) {
  bool ok = false;
  const int n = s.value(key).toInt(&ok);
  return ok && n >= least ? n : defaultValue;
}
}  // namespace

void LoadConnectionProfiles(const QString &configPath) {
  QSettings s(configPath, QSettings::IniFormat);
  TestBuild = s.value(QStringLiteral("Database/TestBuild"), 0).toInt();
  const TDbTimeouts defaults;
  DbTimeouts.connectTimeout = readNumber(s, QStringLiteral("Database/ConnectTimeout"), defaults.connectTimeout, 1);
  DbTimeouts.readTimeout = readNumber(s, QStringLiteral("Database/ReadTimeout"), defaults.readTimeout, 1);
  DbTimeouts.keepalivesIdle = readNumber(s, QStringLiteral("Database/KeepalivesIdle"), defaults.keepalivesIdle, 1);
  DbTimeouts.keepalivesInterval =
      readNumber(s, QStringLiteral("Database/KeepalivesInterval"), defaults.keepalivesInterval, 1);
  DbTimeouts.keepalivesCount = readNumber(s, QStringLiteral("Database/KeepalivesCount"), defaults.keepalivesCount, 1);
  DbTimeouts.tcpUserTimeoutMs =
      readNumber(s, QStringLiteral("Database/TcpUserTimeout"), defaults.tcpUserTimeoutMs, 0);
  for (int p = 0; p < kProfileCount; ++p) {
    s.beginGroup(QStringLiteral("Profile%1").arg(p));
    DbDrivers[p] = readDriver(s);
    DbProfiles[p].Server = s.value(QStringLiteral("Server")).toString();
    DbProfiles[p].Port = s.value(QStringLiteral("Port")).toString();
    DbProfiles[p].Catalog = s.value(QStringLiteral("Catalog")).toString();
    DbProfiles[p].User = s.value(QStringLiteral("User")).toString();
    DbProfiles[p].Password = s.value(QStringLiteral("Password")).toString();
    s.endGroup();
  }
  s.beginGroup(QStringLiteral("TestProfiles"));
  TestDriver = readDriver(s);
  TestProfile.Server = s.value(QStringLiteral("Server")).toString();
  TestProfile.Port = s.value(QStringLiteral("Port")).toString();
  TestProfile.User = s.value(QStringLiteral("User")).toString();
  TestProfile.Password = s.value(QStringLiteral("Password")).toString();
  for (int p = 0; p < kProfileCount; ++p) TestCatalogs[p] = s.value(QStringLiteral("Catalog%1").arg(p)).toString();
  s.endGroup();
}

void SaveConnectionProfile(const QString &configPath, int profile, const TDBDriver &driver, const QString &server,
                           const QString &port, const QString &catalog, const QString &user, const QString &password) {
  QSettings s(configPath, QSettings::IniFormat);
  s.beginGroup(QStringLiteral("Profile%1").arg(profile));
  s.setValue(QStringLiteral("Driver"), driver.Driver);
  s.setValue(QStringLiteral("OdbcDriver"), driver.OdbcDriver);
  s.setValue(QStringLiteral("OdbcOptions"), driver.OdbcOptions);
  s.setValue(QStringLiteral("Server"), EncodeStr(server));
  s.setValue(QStringLiteral("Port"), EncodeStr(port));
  s.setValue(QStringLiteral("Catalog"), EncodeStr(catalog));
  s.setValue(QStringLiteral("User"), EncodeStr(user));
  s.setValue(QStringLiteral("Password"), EncodeStr(password));
  s.endGroup();
}

bool ProfileTarget(int profile, ConnectionTarget &out) {
  if (profile < 0 || profile >= kProfileCount) return false;
  if (TestBuild == 1) {
    out.driver = TestDriver;
    out.server = DecodeStr(TestProfile.Server);
    out.port = DecodeStr(TestProfile.Port);
    out.catalog = DecodeStr(TestCatalogs[profile]);
    out.user = DecodeStr(TestProfile.User);
    out.password = DecodeStr(TestProfile.Password);
  } else {
    const TDBRec &rec = DbProfiles[profile];
    out.driver = DbDrivers[profile];
    out.server = DecodeStr(rec.Server);
    out.port = DecodeStr(rec.Port);
    out.catalog = DecodeStr(rec.Catalog);
    out.user = DecodeStr(rec.User);
    out.password = DecodeStr(rec.Password);
  }
  return true;
}

}  // namespace drav
