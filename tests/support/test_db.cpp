#include "support/test_db.h"

#include "core/db/encoder.h"
#include "core/db/profiles.h"
#include "core/db/query.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTcpServer>
#include <QThread>

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

namespace drav::test {

namespace {
std::atomic<int> g_counter{0};
constexpr int kAdminCommandTimeoutSeconds = 120;
// The template of the schema, as the environment or `scripts/db.sh env` names it.
QString g_template;

ConnectionTarget readServer() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  ConnectionTarget t;
  t.server = env.value(QStringLiteral("PGHOST"));
  t.port = env.value(QStringLiteral("PGPORT"));
  t.user = env.value(QStringLiteral("PGUSER"));
  t.password = env.value(QStringLiteral("PGPASSWORD"));
  g_template = env.value(QStringLiteral("DRAV2_TEMPLATE_DB"));
  if (t.password.isEmpty() || g_template.isEmpty()) {
    // Not started through scripts/test.sh: ask the script where the server is.
    QProcess p;
    const QString root = env.value(QStringLiteral("DRAV2_SOURCE_DIR"));
    p.start(QStringLiteral("bash"), {root + QStringLiteral("/scripts/db.sh"), QStringLiteral("env")});
    p.waitForFinished(120000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QRegularExpression re(QStringLiteral("export (\\w+)='?([^'\\n]*)'?"));
    for (auto it = re.globalMatch(out); it.hasNext();) {
      auto m = it.next();
      if (m.captured(1) == QLatin1String("PGHOST")) t.server = m.captured(2);
      if (m.captured(1) == QLatin1String("PGPORT")) t.port = m.captured(2);
      if (m.captured(1) == QLatin1String("PGUSER")) t.user = m.captured(2);
      if (m.captured(1) == QLatin1String("PGPASSWORD")) t.password = m.captured(2);
      if (m.captured(1) == QLatin1String("DRAV2_TEMPLATE_DB")) g_template = m.captured(2);
    }
  }
  if (t.server.isEmpty()) t.server = QStringLiteral("127.0.0.1");
  if (t.port.isEmpty()) t.port = QStringLiteral("55432");
  t.driver.Driver = QStringLiteral("QPSQL");
  return t;
}

// The template of the schema (named by the schema's stamp).
QString templateName() {
  TestServer();  // reads it with the server
  return g_template;
}

QString dropStatement(const QString &name) {
  return QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name);
}

QString createStatement(const QString &name) {
  return QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\"").arg(name, templateName());
}

// The copying and dropping of test databases, on a thread of its own while the tests go on: once a
// program has asked for a second database, the next one is copied ahead (its tests mostly take
// one each); the databases of finished tests are dropped, the last ones and the copy no test took
// before the application object goes. It speaks to the server through the client library directly:
// the query helper would tell the program's account of an answering database (DatabaseUnreachable)
// about its statements, which the tests look at.
class Keeper {
 public:
  static Keeper &instance() {
    templateName();  // the server and the template, read before (and so ending after) the keeper
    static Keeper k;
    return k;
  }

  // Ends with the program when the application object was never destroyed (exit()).
  ~Keeper() { finish(); }

  // The name of a database copied ahead, waited for while it is being copied; empty when there is
  // none (the caller copies one itself). Asks for the next one from the second database on.
  QString take() {
    std::unique_lock lock(mutex_);
    if (!start()) return QString();
    QString name;
    if (spareWanted_) {
      idle_.wait(lock, [this] { return !copying_; });
      name = spare_;
      spare_.clear();
    }
    if (++asked_ >= 2) {
      spareWanted_ = true;
      wake_.notify_one();
    }
    return name;
  }

  // False when there is no application object to wait for the drops before it ends, or it is
  // ending: the caller drops the database itself.
  bool drop(const QString &name) {
    std::lock_guard lock(mutex_);
    if (!start()) return false;
    drops_.push_back(name);
    wake_.notify_one();
    return true;
  }

 private:
  // Under the lock.
  bool start() {
    if (stop_ || !QCoreApplication::instance()) return false;
    if (!thread_.joinable()) {
      thread_ = std::thread([this] { run(); });
      qAddPostRoutine([] { instance().finish(); });
    }
    return true;
  }

  void finish() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
  }

  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || !drops_.empty() || (spareWanted_ && spare_.isEmpty()); });
      if (!stop_ && spareWanted_ && spare_.isEmpty()) {
        const QString name = QStringLiteral("drav2_t_%1_%2").arg(QCoreApplication::applicationPid()).arg(g_counter++);
        copying_ = true;
        lock.unlock();
        const bool made = copy(name);
        lock.lock();
        copying_ = false;
        // A copy that failed is left to the next test, which tries again itself.
        if (made)
          spare_ = name;
        else
          spareWanted_ = false;
        idle_.notify_all();
        continue;
      }
      if (stop_ && !spare_.isEmpty()) {
        drops_.push_back(spare_);
        spare_.clear();
      }
      if (drops_.empty()) break;
      const QString name = drops_.front();
      drops_.pop_front();
      lock.unlock();
      if (!exec(dropStatement(name), 2)) std::fprintf(stderr, "test db: %s", PQerrorMessage(conn_));
      lock.lock();
    }
    lock.unlock();
    if (conn_) PQfinish(conn_);
    conn_ = nullptr;
  }

  // Copying a template fails while another session is connected to it; tried again twice here (a
  // test that finds no copy tries on its own). A program that is ending needs none.
  bool copy(const QString &name) {
    for (int attempt = 0; attempt < 3 && !stopping(); ++attempt) {
      if (exec(createStatement(name), 1)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100 + 50 * attempt));
    }
    return false;
  }

  bool stopping() {
    std::lock_guard lock(mutex_);
    return stop_;
  }

  // Runs `sql`, with a connection made again when it was lost, at most `attempts` times.
  bool exec(const QString &sql, int attempts) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
      if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
        if (conn_) PQfinish(conn_);
        conn_ = connectAdmin();
      }
      PGresult *r = PQexec(conn_, sql.toUtf8().constData());
      const bool done = PQresultStatus(r) == PGRES_COMMAND_OK;
      PQclear(r);
      if (done) return true;
    }
    return false;
  }

  static PGconn *connectAdmin() {
    const ConnectionTarget t = TestServer();
    const QByteArray host = t.server.toUtf8(), port = t.port.toUtf8(), user = t.user.toUtf8(),
                     password = t.password.toUtf8();
    const char *keys[] = {"host", "port", "user", "password", "dbname", "connect_timeout", nullptr};
    const char *values[] = {
        host.constData(), port.constData(), user.constData(), password.constData(), "postgres", "30", nullptr};
    return PQconnectdbParams(keys, values, 0);
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<QString> drops_;
  int asked_ = 0;
  bool spareWanted_ = false;
  bool copying_ = false;
  QString spare_;
  bool stop_ = false;
  std::thread thread_;
  PGconn *conn_ = nullptr;  // the thread's own
};
}  // namespace

ConnectionTarget TestServer() {
  static const ConnectionTarget server = readServer();
  return server;
}

TestDatabase::TestDatabase() {
  name_ = Keeper::instance().take();
  valid_ = !name_.isEmpty();
  if (!valid_)
    name_ = QStringLiteral("drav2_t_%1_%2").arg(QCoreApplication::applicationPid()).arg(g_counter.fetch_add(1));
  ConnectionTarget admin = TestServer();
  admin.catalog = QStringLiteral("postgres");
  if (!valid_) {
    DbConnection adminConn(QStringLiteral("test_admin"));
    adminConn.configure(0, admin);
    // Copying a template takes its time on a busy machine: more than a statement's usual bound.
    adminConn.setCommandTimeout(kAdminCommandTimeoutSeconds);
    // Copying a template fails while another session copies it; try again a few times.
    for (int attempt = 0; attempt < 20 && !valid_; ++attempt) {
      DbQuery q(adminConn, QStringLiteral("test db"));
      valid_ = q.exec(createStatement(name_));
      if (!valid_) {
        if (attempt == 19) std::fprintf(stderr, "test db: %s\n", qPrintable(q.errorText()));
        QThread::msleep(100 + 50 * attempt);
      }
    }
  }
  conn_ = std::make_unique<DbConnection>(QStringLiteral("test_fixture"));
  conn_->configure(0, target());
  useProfiles();
}

TestDatabase::~TestDatabase() {
  conn_.reset();
  if (!valid_ || Keeper::instance().drop(name_)) return;
  ConnectionTarget admin = TestServer();
  admin.catalog = QStringLiteral("postgres");
  DbConnection adminConn(QStringLiteral("test_admin"));
  adminConn.configure(0, admin);
  adminConn.setCommandTimeout(kAdminCommandTimeoutSeconds);
  DbQuery q(adminConn, QStringLiteral("test db"));
  q.exec(dropStatement(name_));
}

ConnectionTarget TestDatabase::target() const {
  ConnectionTarget t = TestServer();
  t.catalog = name_;
  return t;
}

bool TestDatabase::exec(const QString &sql, const QVariantList &values) {
  DbQuery q(*conn_, QStringLiteral("fixture"));
  if (!q.exec(sql, values)) {
    std::fprintf(stderr, "fixture SQL failed: %s\n  %s\n", qPrintable(q.errorText()), qPrintable(sql));
    return false;
  }
  return true;
}

QVariant TestDatabase::scalar(const QString &sql, const QVariantList &values) {
  return QueryScalar(*conn_, QStringLiteral("fixture"), sql, values);
}

void TestDatabase::writeProfiles(const QString &conf) const {
  const ConnectionTarget t = target();
  for (int profile : {0, 1})
    SaveConnectionProfile(conf, profile, t.driver, t.server, t.port, t.catalog, t.user, t.password);
}

void TestDatabase::useProfiles() {
  const ConnectionTarget t = target();
  TestBuild = 0;
  for (int p : {0, 1}) {
    DbDrivers[p] = t.driver;
    DbProfiles[p].Server = EncodeStr(t.server);
    DbProfiles[p].Port = EncodeStr(t.port);
    DbProfiles[p].Catalog = EncodeStr(t.catalog);
    DbProfiles[p].User = EncodeStr(t.user);
    DbProfiles[p].Password = EncodeStr(t.password);
  }
}

void PointProfileAtClosedPort(int profile) {
  // Find a loopback port nobody listens on: bind one, then let it go.
  quint16 port;
  {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    port = s.serverPort();
  }
  const ConnectionTarget server = TestServer();
  DbDrivers[profile] = TDBDriver{};
  DbProfiles[profile].Server = EncodeStr(QStringLiteral("127.0.0.1"));
  DbProfiles[profile].Port = EncodeStr(QString::number(port));
  DbProfiles[profile].Catalog = EncodeStr(QStringLiteral("nowhere"));
  DbProfiles[profile].User = EncodeStr(server.user);
  DbProfiles[profile].Password = EncodeStr(server.password);
}

bool SeedDriver(TestDatabase &tdb, int drvNo, int level) {
  return tdb.exec(QStringLiteral("UPDATE q_user SET f_drv_no = ? WHERE f_user_ID = 'bgdriver'"), {drvNo}) &&
         tdb.exec(QStringLiteral("INSERT INTO q_user_ext (f_no, f_com_no, f_coms_no, f_drv_no, f_drv_level)"
                                 " VALUES (?, '1001', '100', ?, ?)"),
                  {drvNo, drvNo, level});
}

}  // namespace drav::test
