#pragma once
// The self-updater the splash runs at start-up, before anything connects to the database: it reads
// the update server's directory listing (the root and each folder in it), fetches the files that
// are newer or of another size than the local ones, and when the program file itself was fetched
// restarts through a copy of the new program saved under another name.
//
// What it fetches is installed only when it is safe: a listed name that is absolute, holds "..",
// or leaves the program's folder is refused; each file must have the listed size and a detached
// signature ("<name>.sig") that verifies with the installation's public key; it is written to a
// temporary file beside its target and renamed into place. Every request has a read time-out and a
// size cap. The restart copy waits for the old program by its process id (bounded), never ends
// processes by name.
//
// Configuration file ([Update]): BaseUrl (none: no update), Path (the path the listing's links
// begin with, "/main4/"), PublicKey (Base64 DER public key; none: nothing is installed),
// ProgramFile ("drav2") and RestartCopy ("_drav2"), SkipUpdate (above 0: off), DeveloperFolder
// (a program folder beginning with it is not updated), TimeoutMs (15000).
#include "shell/logic/update/update_listing.h"
#include "shell/splash_window.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace drav {

class Settings;

struct UpdateSettings {
  QString baseUrl;
  QString updatePath = QStringLiteral("/main4/");
  QByteArray publicKey;
  QString programFile = QStringLiteral("drav2");
  QString restartCopy = QStringLiteral("_drav2");
  int skipUpdate = 0;
  QString developerFolder;
  int timeoutMs = 15000;         // a request that receives nothing for this long fails
  int waitOldProgramMs = 30000;  // the copy waits at most this long for the old program to end
  int copyTries = 10;            // and tries this often, a second apart, to replace it
  static UpdateSettings fromSettings(const Settings &settings);
};

inline const QString kUpdateUnreachableText = QStringLiteral(
    "[Unable connect to UPDATE server]\r\r인터넷에 연결이 되어 있지 않거나\r\r접속 환경에 이상이 발생했습니다.\r");
inline const QString kUpdateFileFailedText = QStringLiteral("업데이트 파일 다운로드 실패.\r\r");
// The argument with which the restart copy is started: the old program's process id follows.
inline const QString kReplacePidArg = QStringLiteral("--replace-pid");

class SelfUpdater {
 public:
  // appDir: the program's folder, ending with "/"; splash: where the progress shows (may be null).
  SelfUpdater(UpdateSettings settings, QString appDir, Tfrm_DRAV2_splash *splash = nullptr);

  // The whole step at start-up for the running program's file name, process id and arguments.
  UpdateOutcome UpdateProgram(const QString &runningFile, qint64 pid, const QStringList &arguments,
                              bool debuggerAttached);

  // The entries of a listing page (sub "" or "<dir>/"); the folders it names are made in the
  // program's folder. nullopt when the server could not be reached or read.
  std::optional<UpdateListing> ReadUpdateDir(const QString &sub);
  // Fetches, checks and installs one file; false with the reason in *error.
  bool DownloadFile(const UpdateDownload &download, QString *error);
  // Running as the restart copy: waits for the old program (by its id) to end, puts this copy in
  // the program file's place and starts it.
  UpdateOutcome RunAsRestartCopy(qint64 oldPid);

  // Starts a program on its own (QProcess::startDetached by default); tests record instead.
  std::function<bool(const QString &program, const QStringList &arguments)> startProgram;
  // Whether a process id still runs (by default: the system's answer).
  std::function<bool(qint64 pid)> processRunning;

 private:
  std::optional<QByteArray> get(const QString &path, qint64 cap, QString *error);
  void status(const QString &text);

  UpdateSettings settings_;
  QString appDir_;
  Tfrm_DRAV2_splash *splash_ = nullptr;
  qint64 fetched_ = 0;  // bytes fetched so far, for the overall gauge
};

// The hook the program installs into the splash: the updater over the program's configuration.
UpdateOutcome RunSelfUpdate(const Settings &settings, Tfrm_DRAV2_splash *splash);

// When the login window shows: the restart copy left beside the program is deleted (errors
// ignored), so that the next start checks for updates again.
void RemoveRestartCopy(const Settings &settings, const QString &appDir);

}  // namespace drav
