// Alert sounds: each alert asks for its own sound file of the company's settings; a file that is
// not set or not there, a sound output that cannot play it, or a workstation without an audio
// output gives the system beep. No audio device is needed: the output is recorded, and the Qt
// Multimedia output is checked for its fallback only.
#include "core/app_context.h"
#include "shell/dispatch/alert_player.h"
#include "shell/logic/dispatch/account_check.h"
#include "shell/logic/dispatch/new_order_alerts.h"
#include "shell/logic/shell_context.h"

#include <QFile>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

namespace {

struct RecordingOutput : SoundOutput {
  QStringList played;  // the files asked for, "beep" for the beep
  bool canPlay = true;
  bool playFile(const QString &path) override {
    if (!canPlay) return false;
    played << QFileInfo(path).fileName();
    return true;
  }
  void beep() override { played << QStringLiteral("beep"); }
};

const std::array<const char *, 4> kFiles = {"new.wav", "kind1.wav", "cancel.wav", "notice.wav"};

}  // namespace

class TstAlertSound : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  QString path(const char *name) const { return dir_.filePath(QLatin1String(name)); }

 private slots:
  void init() {
    App().reset();
    for (int i = 0; i < 4; ++i) {
      QFile f(path(kFiles[i]));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("RIFF");
      Shell().BeepFiles[i] = f.fileName();
    }
  }

  // The new-order poll's alarms (kind "0", kind "1", a cancelled order pass) and a new notice of
  // the account check, through the alert sound the main window plays them with.
  void eachAlertAsksForItsOwnFile() {
    auto out = std::make_unique<RecordingOutput>();
    RecordingOutput &rec = *out;
    FileAlertSound sound(std::move(out));

    NewOrderAlerts alerts;
    for (const QString &reply : {QStringLiteral("1234100-0-0;1234100-1-0;1234100-9-0;"), QStringLiteral("1234100-0-1;"),
                                 QStringLiteral("1234100-1-1;"), QStringLiteral("1234100-9-1;")})
      alerts.handleReply(reply, true, true, sound);
    QCOMPARE(rec.played, (QStringList{"new.wav", "kind1.wav", "kind1.wav"}));

    QVector<TCom_Info> companies(3);
    const QVector<TCom_Init_Val> settings(3);
    AccountCheck check;
    check.handleReply(QStringLiteral("@1;0;0;12;0;0;0;0;00;"), 0, 1, companies, settings, sound, {});
    QCOMPARE(rec.played.last(), QStringLiteral("notice.wav"));

    rec.played.clear();
    for (int i = 0; i < 4; ++i) sound.play(i);
    QCOMPARE(rec.played, (QStringList{"new.wav", "kind1.wav", "cancel.wav", "notice.wav"}));
  }

  void fallsBackToTheBeep_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("canPlay");
    QTest::addColumn<QString>("heard");
    QTest::newRow("file there") << "cancel.wav" << true << "cancel.wav";
    QTest::newRow("no file set") << "" << true << "beep";
    QTest::newRow("file missing") << "gone.wav" << true << "beep";
    QTest::newRow("a folder") << "." << true << "beep";
    QTest::newRow("output cannot play") << "cancel.wav" << false << "beep";
  }
  void fallsBackToTheBeep() {
    QFETCH(QString, file);
    QFETCH(bool, canPlay);
    QFETCH(QString, heard);
    auto out = std::make_unique<RecordingOutput>();
    out->canPlay = canPlay;
    RecordingOutput &rec = *out;
    FileAlertSound sound(std::move(out));
    Shell().BeepFiles[2] = file.isEmpty() ? QString() : dir_.filePath(file);
    sound.play(2);
    sound.play(7);  // no such alert
    QCOMPARE(rec.played, (QStringList{heard, QStringLiteral("beep")}));
  }

  // Qt Multimedia: without an audio output the alert beeps at once; with one, a file the sound
  // system cannot read beeps when its loading fails, and at once the next time.
  void mediaOutputBeepsWhenItCannotPlay() {
    int beeps = 0;
    auto out = std::make_unique<MediaSoundOutput>([&] { ++beeps; });
    const bool device = MediaSoundOutput::hasAudioOutput();
    FileAlertSound sound(std::move(out));
    sound.play(0);  // "RIFF" and nothing more: no sound
    if (!device) {
      QCOMPARE(beeps, 1);
    } else {
      QTRY_COMPARE_WITH_TIMEOUT(beeps, 1, 5000);
      sound.play(0);
      QCOMPARE(beeps, 2);  // known to fail: at once
    }
  }
};

DRAV2_TEST_MAIN(TstAlertSound)
#include "tst_alert_sound.moc"
