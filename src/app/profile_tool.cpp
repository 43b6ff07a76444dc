// drav2-profile: the workstation set-up. Writes one database connection profile, encoded, into the
// client's configuration file; or, with --workstation, the company the workstation belongs to into
// its settings file (DRAV2.ini). Installers and scripts/run.sh use it; the password is read from an
// environment variable (or standard input) so that it never appears on a command line.
//
// With --request-reply it writes the installation's values of the request/reply protocol (keys,
// check words, handshake code, factors, scrambler constants), read as "Name=value" lines from
// standard input, encoded, into the configuration file.
//
// A value that would not come back unchanged from the stored-value encoding (a character without a
// code in code page 949) is refused: nothing is written and the tool ends with code 2. The files
// it writes are readable by their user alone; the encoding is no encryption.
#include "core/db/encoder.h"
#include "core/db/profiles.h"
#include "core/kw/tr_protocol_settings.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/ini/ini_file.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTextStream>

#include <cstdio>

namespace {

// False, with a message, when a value would not read back as given.
bool storable(const char *option, const QString &value) {
  if (drav::SurvivesEncoding(value)) return true;
  std::fprintf(stderr,
               "drav2-profile: the value of %s has characters the stored-value encoding cannot keep "
               "(only characters of code page 949); nothing was written\n",
               option);
  return false;
}

}  // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  QCommandLineParser p;
  p.setApplicationDescription(QStringLiteral("Writes an encoded database profile into the configuration file."));
  p.addHelpOption();
  const QCommandLineOption config({QStringLiteral("config")}, QStringLiteral("configuration file"),
                                  QStringLiteral("file"));
  const QCommandLineOption profile({QStringLiteral("profile")}, QStringLiteral("profile 0..3"), QStringLiteral("n"),
                                   QStringLiteral("0"));
  const QCommandLineOption driver({QStringLiteral("driver")}, QStringLiteral("QPSQL or QODBC"), QStringLiteral("name"),
                                  QStringLiteral("QPSQL"));
  const QCommandLineOption odbcDriver({QStringLiteral("odbc-driver")}, QStringLiteral("ODBC driver name"),
                                      QStringLiteral("name"), QStringLiteral("FreeTDS"));
  const QCommandLineOption odbcOptions({QStringLiteral("odbc-options")}, QStringLiteral("extra ODBC options"),
                                       QStringLiteral("text"));
  const QCommandLineOption server({QStringLiteral("server")}, QStringLiteral("server"), QStringLiteral("host"));
  const QCommandLineOption port({QStringLiteral("port")}, QStringLiteral("port"), QStringLiteral("port"));
  const QCommandLineOption catalog({QStringLiteral("catalog")}, QStringLiteral("database"), QStringLiteral("name"));
  const QCommandLineOption user({QStringLiteral("user")}, QStringLiteral("login"), QStringLiteral("name"));
  const QCommandLineOption passwordEnv(
      {QStringLiteral("password-env")},
      QStringLiteral("environment variable holding the password (else read from stdin)"), QStringLiteral("var"));
  const QCommandLineOption workstation(
      {QStringLiteral("workstation")},
      QStringLiteral("settings file (DRAV2.ini) to write the workstation's company into"), QStringLiteral("file"));
  const QCommandLineOption group({QStringLiteral("group")}, QStringLiteral("work group"), QStringLiteral("n"));
  const QCommandLineOption company({QStringLiteral("company")}, QStringLiteral("company code"), QStringLiteral("code"));
  const QCommandLineOption branch({QStringLiteral("branch")}, QStringLiteral("branch code"), QStringLiteral("code"));
  const QCommandLineOption dispatchHost0({QStringLiteral("dispatch-host0")},
                                         QStringLiteral("the dispatch server's first host (with --config)"),
                                         QStringLiteral("host"));
  const QCommandLineOption dispatchHost1({QStringLiteral("dispatch-host1")},
                                         QStringLiteral("the dispatch server's second host (with --config)"),
                                         QStringLiteral("host"));
  const QCommandLineOption requestReply(
      {QStringLiteral("request-reply")},
      QStringLiteral("write the request/reply protocol's values, read as Name=value lines from stdin (with --config)"));
  const QCommandLineOption setting(
      {QStringLiteral("setting")},
      QStringLiteral("an installation option Section/Key=value, written only when the file "
                     "has none (with --config; may be repeated)"),
      QStringLiteral("key=value"));
  p.addOptions({config, profile, driver, odbcDriver, odbcOptions, server, port, catalog, user, passwordEnv, workstation,
                group, company, branch, dispatchHost0, dispatchHost1, requestReply, setting});
  p.process(app);
  if (p.isSet(workstation)) {
    // Leaves a workstation that already names a company as it is (and says so), its file its
    // user's alone.
    const QString iniPath = p.value(workstation);
    drav::IniFile ini;
    ini.load(iniPath);
    const QString stored = ini.readString(QStringLiteral("CompanyInfo"), QStringLiteral("ComNo"));
    if (!stored.isEmpty()) {
      const std::optional<QString> named = drav::DecodeStoredStr(stored);
      const QString shown = named ? *named : QStringLiteral("(unreadable)");
      if (p.isSet(company) && named && *named == p.value(company))
        std::fprintf(stderr, "drav2-profile: %s already names company %s: kept\n", qPrintable(iniPath),
                     qPrintable(shown));
      else
        std::fprintf(stderr, "drav2-profile: %s already names company %s: kept, the values given are not written\n",
                     qPrintable(iniPath), qPrintable(shown));
      if (!QFile::setPermissions(iniPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        std::fprintf(stderr, "drav2-profile: %s could not be made readable by its user alone\n", qPrintable(iniPath));
        return 1;
      }
      return 0;
    }
    if (!storable("--group", p.value(group)) || !storable("--company", p.value(company)) ||
        !storable("--branch", p.value(branch)))
      return 2;
    ini.writeString(QStringLiteral("CompanyInfo"), QStringLiteral("GrpNo"), drav::EncodeStr(p.value(group)));
    ini.writeString(QStringLiteral("CompanyInfo"), QStringLiteral("ComNo"), drav::EncodeStr(p.value(company)));
    ini.writeString(QStringLiteral("CompanyInfo"), QStringLiteral("ComsNo"), drav::EncodeStr(p.value(branch)));
    if (!ini.save(iniPath)) {
      std::fprintf(stderr, "drav2-profile: %s could not be written\n", qPrintable(iniPath));
      return 1;
    }
    std::fprintf(stderr, "drav2-profile: %s names company %s-%s (work group %s)\n", qPrintable(iniPath),
                 qPrintable(p.value(company)), qPrintable(p.value(branch)), qPrintable(p.value(group)));
    return 0;
  }
  if (!p.isSet(config)) {
    std::fprintf(stderr, "drav2-profile: --config is required\n");
    return 2;
  }
  if (p.isSet(setting)) {
    // Installation options alone, each kept when the file already has it.
    QSettings file(p.value(config), QSettings::IniFormat);
    for (const QString &pair : p.values(setting)) {
      const qsizetype eq = pair.indexOf(QLatin1Char('='));
      if (eq <= 0) {
        std::fprintf(stderr, "drav2-profile: --setting %s is not Section/Key=value\n", qPrintable(pair));
        return 2;
      }
      const QString key = pair.left(eq).trimmed();
      if (!file.contains(key)) file.setValue(key, pair.mid(eq + 1));
    }
    file.sync();
    if (file.status() != QSettings::NoError) {
      std::fprintf(stderr, "drav2-profile: %s could not be written\n", qPrintable(p.value(config)));
      return 1;
    }
    QFile::setPermissions(p.value(config), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return 0;
  }
  if (p.isSet(requestReply)) {
    // All nine values or nothing; the profiles stay as they are.
    QStringList lines;
    QTextStream in(stdin);
    while (!in.atEnd()) lines << in.readLine();
    drav::TRProtocolValues values;
    QString why;
    if (!drav::ParseTRProtocolValues(lines, values, &why)) {
      std::fprintf(stderr, "drav2-profile: request/reply values: %s; nothing was written\n", qPrintable(why));
      return 2;
    }
    if (!drav::SaveTRProtocolValues(p.value(config), values)) {
      std::fprintf(stderr, "drav2-profile: %s could not be written\n", qPrintable(p.value(config)));
      return 1;
    }
    return 0;
  }
  if (p.isSet(dispatchHost0) || p.isSet(dispatchHost1)) {
    // The dispatch server's hosts alone; the database profiles stay as they are.
    if (!storable("--dispatch-host0", p.value(dispatchHost0)) || !storable("--dispatch-host1", p.value(dispatchHost1)))
      return 2;
    if (!drav::SaveDispatchHosts(p.value(config), p.value(dispatchHost0), p.value(dispatchHost1))) {
      std::fprintf(stderr, "drav2-profile: %s could not be written\n", qPrintable(p.value(config)));
      return 1;
    }
    return 0;
  }
  bool ok = false;
  const int n = p.value(profile).toInt(&ok);
  if (!ok || n < 0 || n >= drav::kProfileCount) {
    std::fprintf(stderr, "drav2-profile: --profile must be 0..3\n");
    return 2;
  }
  QString password;
  if (p.isSet(passwordEnv)) {
    password = qEnvironmentVariable(qPrintable(p.value(passwordEnv)));
  } else {
    QTextStream in(stdin);
    password = in.readLine();
  }
  drav::TDBDriver d;
  d.Driver = p.value(driver).toUpper();
  d.OdbcDriver = p.value(odbcDriver);
  d.OdbcOptions = p.value(odbcOptions);
  if (!storable("--server", p.value(server)) || !storable("--port", p.value(port)) ||
      !storable("--catalog", p.value(catalog)) || !storable("--user", p.value(user)) ||
      !storable("the password", password))
    return 2;
  if (!drav::SaveConnectionProfile(p.value(config), n, d, p.value(server), p.value(port), p.value(catalog),
                                   p.value(user), password)) {
    std::fprintf(stderr, "drav2-profile: %s could not be written\n", qPrintable(p.value(config)));
    return 1;
  }
  return 0;
}
