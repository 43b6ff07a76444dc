#pragma once
// A fresh PostgreSQL database for one test, copied from the template that scripts/db.sh builds
// once per run (schema and seed). The connection profiles 0 and 1 point at it while it lives.
// A program that takes several has the next one copied in the background while a test runs, and
// those it is done with dropped so (all of them before the application object ends).
#include "core/db/connection.h"

#include <QString>
#include <QVariantList>
#include <memory>

namespace drav::test {

// Where the local test server is (PGHOST, PGPORT, PGUSER, PGPASSWORD; asked of scripts/db.sh when unset).
ConnectionTarget TestServer();

class TestDatabase {
 public:
  TestDatabase();
  ~TestDatabase();
  TestDatabase(const TestDatabase &) = delete;
  TestDatabase &operator=(const TestDatabase &) = delete;

  bool isValid() const { return valid_; }
  const QString &name() const { return name_; }
  ConnectionTarget target() const;

  // A connection of the test's own for fixtures and checks.
  DbConnection &db() { return *conn_; }
  // Runs fixture SQL; fails the test (QVERIFY-style message to stderr) and returns false on error.
  bool exec(const QString &sql, const QVariantList &values = {});
  QVariant scalar(const QString &sql, const QVariantList &values = {});

  // Points profiles 0 and 1 at this database (done by the constructor).
  void useProfiles();
  // Writes profiles 0 and 1 pointing at this database into the settings file `conf` (a program
  // started on that file connects here).
  void writeProfiles(const QString &conf) const;

 private:
  QString name_;
  bool valid_ = false;
  std::unique_ptr<DbConnection> conn_;
};

// A fresh test database with the main window's two board connections on it: DRAVDB (profile 0,
// current and recent orders) and DRAVDB_2 (profile 1, the archive).
//   BoardDatabase bdb;
//   QVERIFY(bdb.ready());
//   auto &[tdb, main, second] = bdb;
struct BoardDatabase {
  TestDatabase tdb;
  DbConnection main{QStringLiteral("DRAVDB")};
  DbConnection second{QStringLiteral("DRAVDB_2")};
  bool ready() { return tdb.isValid() && SetDBConnection(0, main) && SetDBConnection(1, second); }
};

// Makes the seed's driver bgdriver (한기사, 1001/100, 010-2000-1004) driver `drvNo` with a driver
// row of that level.
bool SeedDriver(TestDatabase &tdb, int drvNo, int level = 100);

// Points a profile at a server that refuses connections (a closed loopback port).
void PointProfileAtClosedPort(int profile);

}  // namespace drav::test
