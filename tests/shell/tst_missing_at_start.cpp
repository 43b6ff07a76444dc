// What the wired program reports missing at start, against the README and the sources: the
// README's not-built part names no window that is built (by its class name or its quoted title),
// its table "Missing at start" gives each piece the kind the program reports, and the report
// covers every window class the sources declare.
#include "app/missing_at_start.h"
#include "core/app_context.h"
#include "core/ui/window_registry.h"
#include "shell/startup.h"
#include "support/login_as.h"
#include "support/readme_not_built.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// The class names the sources declare as `inline const QString k…Class = QStringLiteral("…")`.
QStringList declaredInSources() {
  QStringList names;
  static const QRegularExpression decl(
      QStringLiteral("inline const QString k\\w+Class = QStringLiteral\\(\"(\\w+)\"\\)"));
  QDirIterator it(qEnvironmentVariable("DRAV2_SOURCE_DIR") + QStringLiteral("/src"), {QStringLiteral("*.h")},
                  QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    if (!file.open(QIODevice::ReadOnly)) continue;
    for (auto m = decl.globalMatch(QString::fromUtf8(file.readAll())); m.hasNext();) names << m.next().captured(1);
  }
  names.sort();
  return names;
}

}  // namespace

class TstMissingAtStart : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  void init() { App().reset(); }

  void readmeAndSourcesAgree() {
    PromptGuard prompts;
    TestDatabase tdb;
    Program program;
    QVERIFY(StartWiredProgram(tdb, dir_.path(), program));
    const QList<MissingPiece> missing = MissingAtStart();

    // Every window class declared in the sources is one the report looks at.
    QStringList declared = DeclaredWindowClasses();
    declared.sort();
    QCOMPARE(declared, declaredInSources());

    // The README's table: the pieces in the report's order, each with its kind.
    const QString notBuilt = ReadmeNotBuiltPart();
    QVERIFY2(!notBuilt.isEmpty(), "README.md: no \"Not built yet\" in \"What it does not do yet\"");
    QStringList reported;
    for (const MissingPiece &m : missing) reported << m.name + QLatin1Char(' ') + m.kind;
    const QStringList listed = ReadmeMissingAtStartRows();
    QStringList unlisted, notReported;
    for (const QString &r : reported)
      if (!listed.contains(r)) unlisted << r;
    for (const QString &l : listed)
      if (!reported.contains(l)) notReported << l;
    QVERIFY2(unlisted.isEmpty() && notReported.isEmpty(),
             qPrintable(QStringLiteral("README.md's \"Missing at start\" lacks: %1; lists what is not missing: %2")
                            .arg(unlisted.join(QStringLiteral(", ")), notReported.join(QStringLiteral(", ")))));
    QCOMPARE(listed, reported);  // and in the report's order

    // A window registered as itself (no stand-in) is built: the not-built part names neither its
    // class name nor its quoted title.
    for (const QString &name : RegisteredWindows()) {
      if (IsStandInWindow(name)) continue;
      QVERIFY2(!notBuilt.contains(QLatin1Char('`') + name + QLatin1Char('`')),
               qPrintable(name + QStringLiteral(" is built, and README.md lists it as not built")));
      const QString title = RegisteredWindowTitle(name);
      if (title.isEmpty()) continue;
      QVERIFY2(!notBuilt.contains(QLatin1Char('"') + title + QLatin1Char('"')),
               qPrintable(title + QStringLiteral(" (") + name +
                          QStringLiteral(") is built, and README.md lists it as not built")));
    }
  }
};

DRAV2_TEST_MAIN(TstMissingAtStart)
#include "tst_missing_at_start.moc"
