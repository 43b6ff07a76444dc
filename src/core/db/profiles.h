#pragma once
// Database connection profiles: four encoded profiles read from the configuration file, and the
// test-build switch with its own table of test profiles.
#include "core/types/records.h"

#include <QString>
#include <QStringList>

namespace drav {

// How a profile is reached: the QtSql driver ("QPSQL" or "QODBC") and, for ODBC, the ODBC
// driver name and extra connection-string options (e.g. "TDS_Version=7.4" for FreeTDS).
struct TDBDriver {
  QString Driver = QStringLiteral("QPSQL");
  QString OdbcDriver = QStringLiteral("FreeTDS");
  QString OdbcOptions;
};

constexpr int kProfileCount = 4;

// Profile 0: main database; 1: second database (older orders); 2 and 3: reserved.
extern TDBRec DbProfiles[kProfileCount];
extern TDBDriver DbDrivers[kProfileCount];

// Test build: every profile takes the one test server, port, user and password with a catalog of its own.
extern int TestBuild;
extern TDBRec TestProfile;                   // Catalog unused; see TestCatalogs
extern QString TestCatalogs[kProfileCount];  // encoded
extern TDBDriver TestDriver;

// How long a connection waits for the server. Every connection of the program takes these.
//   connectTimeout: seconds to establish a connection (PostgreSQL connect_timeout, whose least is 2;
//                   ODBC login and connection time-outs).
//   readTimeout:    seconds a statement may wait for any answer before its connection is cut; a
//                   connection with a longer command time-out waits that long plus a margin
//                   (FreeTDS: its query time-out).
//   keepalives*:    TCP keepalive probes of an idle PostgreSQL connection (idle seconds, seconds
//                   between probes, probes lost before the connection counts as dead).
//   tcpUserTimeoutMs: milliseconds sent data may stay unacknowledged (a server or network gone).
struct TDbTimeouts {
  int connectTimeout = 5;
  int readTimeout = 10;
  int keepalivesIdle = 10;
  int keepalivesInterval = 3;
  int keepalivesCount = 3;
  int tcpUserTimeoutMs = 5000;
};
extern TDbTimeouts DbTimeouts;

// Caption of the panel that marks a test build.
inline const QString kTestBuildCaption = QStringLiteral("테스트환경");

// Reads the profiles and the test-build switch from the configuration file (INI format):
//   [Database] TestBuild=0|1
//   [Profile0]..[Profile3] Driver, OdbcDriver, OdbcOptions, Server, Port, Catalog, User, Password
//   [TestProfiles] Driver, OdbcDriver, OdbcOptions, Server, Port, User, Password, Catalog0..Catalog3
//   [Database] ConnectTimeout, ReadTimeout, KeepalivesIdle, KeepalivesInterval, KeepalivesCount,
//              TcpUserTimeout (see TDbTimeouts; a missing or unreadable value keeps its default)
// Server, port, catalog, user and password are stored encoded (EncodeStr). Missing keys stay empty.
void LoadConnectionProfiles(const QString &configPath);

// Writes one profile in the same form (used by the set-up scripts and tests). The file is made
// readable by its user alone (mode 0600) before anything is written to it, whether it is new or
// was there before: the encoding hides nothing from a reader. False when it could not be written.
bool SaveConnectionProfile(const QString &configPath, int profile, const TDBDriver &driver, const QString &server,
                           const QString &port, const QString &catalog, const QString &user, const QString &password);

// The decoded values a connection is built from.
struct ConnectionTarget {
  TDBDriver driver;
  QString server, port, catalog, user, password;
};

// The decoded target of a profile under the current build switch; false for a profile outside 0..3
// and for a profile with a damaged stored value (see DamagedProfileKeys), which is never used.
bool ProfileTarget(int profile, ConnectionTarget &out);

// The keys of a profile, under the current build switch, whose stored value does not decode
// cleanly (DecodeStoredStr), named as the file names them: "[Profile0] Password",
// "[TestProfiles] Catalog1".
QStringList DamagedProfileKeys(int profile);

}  // namespace drav
