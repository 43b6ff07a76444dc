#include "core/db/connection.h"

#include <QAtomicInt>
#include <QSqlError>

namespace drav {

namespace {
QAtomicInt g_serial;

QString odbcValue(const QString &v) {
  if (v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('{')) || v.contains(QLatin1Char('}')) ||
      v.contains(QLatin1Char('=')) || v.trimmed() != v) {
    QString braced = v;
    braced.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + braced + QLatin1Char('}');
  }
  return v;
}

SqlEngine engineOf(const TDBDriver &d) {
  if (d.Driver.compare(QLatin1String("QPSQL"), Qt::CaseInsensitive) == 0) return SqlEngine::PostgreSQL;
  if (d.OdbcDriver.contains(QLatin1String("postgres"), Qt::CaseInsensitive)) return SqlEngine::PostgreSQL;
  return SqlEngine::SqlServer;
}
}  // namespace

QString OdbcConnectionString(const ConnectionTarget &t) {
  QString s = QStringLiteral("DRIVER={%1};SERVER=%2;PORT=%3;DATABASE=%4;UID=%5;PWD=%6;")
                  .arg(t.driver.OdbcDriver, odbcValue(t.server), odbcValue(t.port), odbcValue(t.catalog),
                       odbcValue(t.user), odbcValue(t.password));
  if (!t.driver.OdbcOptions.isEmpty()) {
    s += t.driver.OdbcOptions;
    if (!s.endsWith(QLatin1Char(';'))) s += QLatin1Char(';');
  }
  return s;
}

DbConnection::DbConnection(const QString &name)
    : name_(name), sqlName_(QStringLiteral("%1#%2").arg(name).arg(g_serial.fetchAndAddRelaxed(1))) {}

DbConnection::~DbConnection() {
  if (QSqlDatabase::contains(sqlName_)) {
    {
      QSqlDatabase db = QSqlDatabase::database(sqlName_, false);
      db.close();
    }
    QSqlDatabase::removeDatabase(sqlName_);
  }
}

QSqlDatabase DbConnection::database() const { return QSqlDatabase::database(sqlName_, false); }

bool DbConnection::isOpen() const { return QSqlDatabase::contains(sqlName_) && database().isOpen(); }

bool DbConnection::open() {
  if (!isConfigured()) {
    lastError_ = QStringLiteral("connection %1 has no profile").arg(name_);
    return false;
  }
  QSqlDatabase db = database();
  if (db.isOpen()) return true;
  if (!db.open()) {
    lastError_ = db.lastError().text();
    db.close();
    return false;
  }
  lastError_.clear();
  return true;
}

void DbConnection::close() {
  if (QSqlDatabase::contains(sqlName_)) database().close();
}

void DbConnection::configure(int profile, const ConnectionTarget &t) {
  const QString driver = t.driver.Driver.toUpper();
  if (QSqlDatabase::contains(sqlName_) && database().driverName() != driver) {
    close();
    QSqlDatabase::removeDatabase(sqlName_);
  }
  QSqlDatabase db = QSqlDatabase::contains(sqlName_) ? database() : QSqlDatabase::addDatabase(driver, sqlName_);
  db.close();
  if (driver == QLatin1String("QODBC")) {
    db.setDatabaseName(OdbcConnectionString(t));
    db.setHostName(QString());
    db.setUserName(QString());
    db.setPassword(QString());
  } else {
    db.setHostName(t.server);
    db.setPort(t.port.isEmpty() ? -1 : t.port.toInt());
    db.setDatabaseName(t.catalog);
    db.setUserName(t.user);
    db.setPassword(t.password);
  }
  profile_ = profile;
  target_ = t;
  dialect_ = Dialect(engineOf(t.driver));
  applyOptions();
}

void DbConnection::setCommandTimeout(int seconds) {
  commandTimeout_ = seconds;
  if (isConfigured()) applyOptions();
}

void DbConnection::applyOptions() {
  QSqlDatabase db = database();
  if (db.driverName() == QLatin1String("QODBC")) {
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(kConnectTimeoutSeconds));
  } else {
    QString options = QStringLiteral("connect_timeout=%1").arg(kConnectTimeoutSeconds);
    if (commandTimeout_ > 0)
      options += QStringLiteral(";options='-c statement_timeout=%1'").arg(qint64(commandTimeout_) * 1000);
    db.setConnectOptions(options);
  }
}

bool SetDBConnection(int profile, DbConnection &connection) {
  connection.close();
  ConnectionTarget target;
  if (!ProfileTarget(profile, target)) return false;
  connection.configure(profile, target);
  if (profile != 0) return true;
  return connection.open();
}

}  // namespace drav
