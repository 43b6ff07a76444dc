/*
 * Keeps the connection profiles in global tables, still encoded as the INI file holds them, and
 * decodes them only when a target is asked for. LoadConnectionProfiles fills the tables and has to
 * run before ProfileTarget or DamagedProfileKeys can say anything of the file; until then they see
 * default values. TestBuild decides for both whether the numbered profiles or the shared test
 * server are looked at. SaveConnectionProfile writes to the file alone, so a saved profile takes
 * effect in the tables at the next load.
 */
#include "core/db/profiles.h"

#include "core/db/encoder.h"

#include <QFile>
#include <QSettings>

#include <initializer_list>
#include <utility>

namespace drav {

TDBRec DbProfiles[kProfileCount];
TDBDriver DbDrivers[kProfileCount];
// Only the value 1 selects the test profiles; 0, 2 or any other number leaves the normal ones in
// use.
int TestBuild = 0;
TDBRec TestProfile;
QString TestCatalogs[kProfileCount];
TDBDriver TestDriver;
TDbTimeouts DbTimeouts;

namespace {
// Reads keys relative to the group the caller has opened. A missing Driver or OdbcDriver keeps the
// default of TDBDriver, while a missing OdbcOptions gives an empty text.
TDBDriver readDriver(const QSettings &s) {
  TDBDriver d;
  d.Driver = s.value(QStringLiteral("Driver"), d.Driver).toString();
  d.OdbcDriver = s.value(QStringLiteral("OdbcDriver"), d.OdbcDriver).toString();
  d.OdbcOptions = s.value(QStringLiteral("OdbcOptions")).toString();
  return d;
}

// A stored value as the file holds it. A value with commas reads as a list; it is joined again so
// that it shows as damaged instead of reading as empty.
QString readStored(const QSettings &s, const QString &key) {
  const QVariant v = s.value(key);
  // For example, Password=ab,cd arrives as the list "ab" and "cd" and is returned as "ab,cd".
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(u',');
  return v.toString();
}

constexpr QFileDevice::Permissions kUserOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Creates the file readable by its user alone, or takes the other users' rights away from the file
// that is there, so that the values about to be written are never readable by others.
bool makeUserOnly(const QString &path) {
  QFile f(path);
  if (!f.exists()) {
    // NewOnly makes the open fail if the file has appeared since the check above, so the mode
    // given here belongs to a file this call created.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, kUserOnly)) return false;
    f.close();
  }
  return f.setPermissions(kUserOnly);
}

// Reports the section and key only, not the stored text, so a damaged password does not end up in
// the list.
void addDamaged(QStringList &out, const QString &section, const QString &key, const QString &stored) {
  if (!DecodeStoredStr(stored)) out << QStringLiteral("[%1] %2").arg(section, key);
}

// Each pair is a stored text and the place for its decoded form. Decoding stops at the first
// damaged value, with the places before it already filled, so callers should pass a scratch
// target.
bool decodeAll(std::initializer_list<std::pair<const QString *, QString *>> values) {
  for (const auto &[stored, text] : values) {
    const std::optional<QString> t = DecodeStoredStr(*stored);
    if (!t) return false;
    *text = *t;
  }
  return true;
}

// A missing, non-numeric or too small value gives the default and is not raised to the least:
// ReadTimeout=0 with a least of 1 reads as 10, not 1.
int readNumber(const QSettings &s, const QString &key, int defaultValue, int least) {
  bool ok = false;
  const int n = s.value(key).toInt(&ok);
  return ok && n >= least ? n : defaultValue;
}
}  // namespace

void LoadConnectionProfiles(const QString &configPath) {
  QSettings s(configPath, QSettings::IniFormat);
  TestBuild = s.value(QStringLiteral("Database/TestBuild"), 0).toInt();
  // The defaults come from a fresh object, not from DbTimeouts, so a key removed before a second
  // load returns to its built-in value.
  const TDbTimeouts defaults;
  DbTimeouts.connectTimeout = readNumber(s, QStringLiteral("Database/ConnectTimeout"), defaults.connectTimeout, 1);
  DbTimeouts.readTimeout = readNumber(s, QStringLiteral("Database/ReadTimeout"), defaults.readTimeout, 1);
  DbTimeouts.keepalivesIdle = readNumber(s, QStringLiteral("Database/KeepalivesIdle"), defaults.keepalivesIdle, 1);
  DbTimeouts.keepalivesInterval =
      readNumber(s, QStringLiteral("Database/KeepalivesInterval"), defaults.keepalivesInterval, 1);
  DbTimeouts.keepalivesCount = readNumber(s, QStringLiteral("Database/KeepalivesCount"), defaults.keepalivesCount, 1);
  // Here 0 is accepted and kept, while -1 falls back to 5000.
  DbTimeouts.tcpUserTimeoutMs = readNumber(s, QStringLiteral("Database/TcpUserTimeout"), defaults.tcpUserTimeoutMs, 0);
  for (int p = 0; p < kProfileCount; ++p) {
    // Every beginGroup needs its endGroup, or the next prefix would nest as Profile0/Profile1.
    s.beginGroup(QStringLiteral("Profile%1").arg(p));
    DbDrivers[p] = readDriver(s);
    DbProfiles[p].Server = readStored(s, QStringLiteral("Server"));
    DbProfiles[p].Port = readStored(s, QStringLiteral("Port"));
    DbProfiles[p].Catalog = readStored(s, QStringLiteral("Catalog"));
    DbProfiles[p].User = readStored(s, QStringLiteral("User"));
    DbProfiles[p].Password = readStored(s, QStringLiteral("Password"));
    s.endGroup();
  }
  s.beginGroup(QStringLiteral("TestProfiles"));
  TestDriver = readDriver(s);
  TestProfile.Server = readStored(s, QStringLiteral("Server"));
  TestProfile.Port = readStored(s, QStringLiteral("Port"));
  TestProfile.User = readStored(s, QStringLiteral("User"));
  TestProfile.Password = readStored(s, QStringLiteral("Password"));
  for (int p = 0; p < kProfileCount; ++p) TestCatalogs[p] = readStored(s, QStringLiteral("Catalog%1").arg(p));
  s.endGroup();
}

bool SaveConnectionProfile(const QString &configPath, int profile, const TDBDriver &driver, const QString &server,
                           const QString &port, const QString &catalog, const QString &user, const QString &password) {
  if (!makeUserOnly(configPath)) return false;
  // QSettings merges the keys set below into what the file already holds, so the other profiles
  // and sections survive.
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
  // Writes now instead of in the destructor, so that status() below can report a failed write.
  s.sync();
  // The rewritten file keeps the mode of the one it replaced; make sure of it all the same.
  return s.status() == QSettings::NoError && QFile::setPermissions(configPath, kUserOnly);
}

// Works on a local target and assigns `out` last, so the caller's object is unchanged when the
// result is false.
bool ProfileTarget(int profile, ConnectionTarget &out) {
  if (profile < 0 || profile >= kProfileCount) return false;
  ConnectionTarget t;
  // For profile 2 a test build combines the server, port, user and password of TestProfile with
  // TestCatalogs[2].
  if (TestBuild == 1) {
    t.driver = TestDriver;
    if (!decodeAll({{&TestProfile.Server, &t.server},
                    {&TestProfile.Port, &t.port},
                    {&TestCatalogs[profile], &t.catalog},
                    {&TestProfile.User, &t.user},
                    {&TestProfile.Password, &t.password}}))
      return false;
  } else {
    const TDBRec &rec = DbProfiles[profile];
    t.driver = DbDrivers[profile];
    if (!decodeAll({{&rec.Server, &t.server},
                    {&rec.Port, &t.port},
                    {&rec.Catalog, &t.catalog},
                    {&rec.User, &t.user},
                    {&rec.Password, &t.password}}))
      return false;
  }
  out = t;
  return true;
}

// Checks the same five values that ProfileTarget decodes. A number out of range gives an empty
// list, just as an undamaged profile does.
QStringList DamagedProfileKeys(int profile) {
  QStringList out;
  if (profile < 0 || profile >= kProfileCount) return out;
  if (TestBuild == 1) {
    const QString section = QStringLiteral("TestProfiles");
    addDamaged(out, section, QStringLiteral("Server"), TestProfile.Server);
    addDamaged(out, section, QStringLiteral("Port"), TestProfile.Port);
    addDamaged(out, section, QStringLiteral("User"), TestProfile.User);
    addDamaged(out, section, QStringLiteral("Password"), TestProfile.Password);
    addDamaged(out, section, QStringLiteral("Catalog%1").arg(profile), TestCatalogs[profile]);
  } else {
    const QString section = QStringLiteral("Profile%1").arg(profile);
    const TDBRec &rec = DbProfiles[profile];
    addDamaged(out, section, QStringLiteral("Server"), rec.Server);
    addDamaged(out, section, QStringLiteral("Port"), rec.Port);
    addDamaged(out, section, QStringLiteral("Catalog"), rec.Catalog);
    addDamaged(out, section, QStringLiteral("User"), rec.User);
    addDamaged(out, section, QStringLiteral("Password"), rec.Password);
  }
  return out;
}

}  // namespace drav
