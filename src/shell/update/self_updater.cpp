/*
 * Fetches newer program files from an update server at start and replaces the running program with
 * its new version. UpdateProgram lists the server's folder and its direct subfolders, lets
 * BuildUpdateList choose the files and has DownloadFile check and store each one. A new program is
 * started under the restart copy's name with this process's id; that second process enters through
 * UpdateProgram too, waits for the first to end, writes itself over the program file and starts
 * it. Everything runs on the calling thread, in nested event loops that keep the splash painted
 * but hold back user input.
 */
#include "shell/update/self_updater.h"

#include "core/settings.h"
#include "core/system/system_info.h"
#include "core/ui/prompt.h"
#include "shell/logic/update/update_signature.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QProgressBar>
#include <QSaveFile>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <csignal>

namespace drav {

namespace {

constexpr qint64 kListingCap = 4 * 1024 * 1024;  // a listing page
constexpr qint64 kSignatureCap = 16 * 1024;
constexpr qint64 kFileCap = 1024LL * 1024 * 1024;

void pumpEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// Waits `ms` while the splash stays painted.
void pause(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool systemProcessRunning(qint64 pid) {
  // kill() reads 0 and negative numbers as process groups and could report them as running.
  // UpdateProgram passes 0 when it finds no id, and then nothing is waited for.
  if (pid <= 0) return false;
  // Signal 0 delivers nothing and only tests whether the process exists; EPERM means that it
  // exists but belongs to another user.
  return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

UpdateSettings UpdateSettings::fromSettings(const Settings &s) {
  UpdateSettings u;
  // Trailing slashes are cut because get() puts its own between the base and the path.
  u.baseUrl = s.text(QStringLiteral("Update/BaseUrl")).trimmed();
  while (u.baseUrl.endsWith(QLatin1Char('/'))) u.baseUrl.chop(1);
  u.updatePath = s.text(QStringLiteral("Update/Path"), u.updatePath);
  u.publicKey = s.text(QStringLiteral("Update/PublicKey")).toLatin1();
  u.programFile = s.text(QStringLiteral("Update/ProgramFile"), u.programFile);
  u.restartCopy = s.text(QStringLiteral("Update/RestartCopy"), u.restartCopy);
  u.skipUpdate = s.number(QStringLiteral("Update/SkipUpdate"), 0);
  u.developerFolder = s.text(QStringLiteral("Update/DeveloperFolder"));
  u.timeoutMs = s.number(QStringLiteral("Update/TimeoutMs"), u.timeoutMs);
  return u;
}

SelfUpdater::SelfUpdater(UpdateSettings settings, QString appDir, Tfrm_DRAV2_splash *splash)
    : settings_(std::move(settings)), appDir_(std::move(appDir)), splash_(splash) {
  if (!appDir_.endsWith(QLatin1Char('/'))) appDir_ += QLatin1Char('/');
  startProgram = [](const QString &program, const QStringList &arguments) {
    return QProcess::startDetached(program, arguments);
  };
  processRunning = systemProcessRunning;
}

void SelfUpdater::status(const QString &text) {
  if (splash_) splash_->lblStatus->setText(text);
  pumpEvents();
}

// Blocks until the reply has finished. Gives the body, or nullopt with *error filled in, so error
// must not be null.
std::optional<QByteArray> SelfUpdater::get(const QString &path, qint64 cap, QString *error) {
  const QUrl url(settings_.baseUrl + QLatin1Char('/') + path, QUrl::TolerantMode);
  if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
    *error = QStringLiteral("invalid address ") + url.toString();
    return std::nullopt;
  }
  QNetworkAccessManager manager;
  QNetworkRequest request(url);
  request.setRawHeader("Accept", "text/html, */*");
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  // A server that goes quiet ends the request; bytes that keep coming are capped.
  request.setTransferTimeout(settings_.timeoutMs);
  QNetworkReply *reply = manager.get(request);
  QByteArray body;
  bool tooLarge = false;
  QEventLoop loop;
  // The cap is tested on every chunk, so an endless reply is stopped early. abort() makes the
  // reply finish, which ends the loop below; it also sets a network error, and tooLarge keeps the
  // real reason from being hidden by it.
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
    body += reply->readAll();
    if (body.size() > cap) {
      tooLarge = true;
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [this](qint64 received, qint64 total) {
    if (!splash_) return;
    // An unknown length arrives as -1 and is raised to 1, as a maximum of 0 would turn the bar
    // into a busy indicator. The upper limit is there because the bar counts in int.
    splash_->ProgressFile->setMaximum(int(std::min<qint64>(std::max<qint64>(total, 1), INT_MAX)));
    splash_->ProgressFile->setValue(int(std::min<qint64>(received, INT_MAX)));
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  // Takes what arrived after the last readyRead; the size is therefore compared with the cap once
  // more below.
  body += reply->readAll();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  std::optional<QByteArray> out;
  if (tooLarge || body.size() > cap)
    *error = QStringLiteral("reply larger than %1 bytes").arg(cap);
  else if (reply->error() != QNetworkReply::NoError)
    *error = reply->errorString();
  else if (status < 200 || status > 299)
    *error = QStringLiteral("HTTP %1").arg(status);
  else
    out = body;
  reply->deleteLater();
  return out;
}

// Reads one folder's listing and creates its subfolders locally, dropping those whose path
// SafeUpdatePath rejects. An empty sub means the server's top folder.
std::optional<UpdateListing> SelfUpdater::ReadUpdateDir(const QString &sub) {
  QString error;
  const std::optional<QByteArray> page = get(sub, kListingCap, &error);
  if (!page) return std::nullopt;
  UpdateListing listing = ParseUpdateListing(QString::fromUtf8(*page), settings_.updatePath, sub);
  QStringList dirs;
  for (const QString &dir : std::as_const(listing.dirs)) {
    const QString local = SafeUpdatePath(appDir_, dir);
    if (local.isEmpty()) continue;  // a name that would leave the program's folder
    QDir().mkpath(local);
    dirs << dir;
  }
  listing.dirs = dirs;
  return listing;
}

// Nothing is written before the size and the signature have both been checked, so a failed
// download leaves the existing target as it was.
bool SelfUpdater::DownloadFile(const UpdateDownload &d, QString *error) {
  if (settings_.publicKey.isEmpty()) {
    *error = QStringLiteral("no public key to check ") + d.path;
    return false;
  }
  // The listed size is the cap: for 500 listed bytes, a 501st aborts the transfer, while 499 pass
  // here and fail the comparison below. A listed size of 0 falls back to kFileCap, but the
  // comparison then still demands an empty body.
  const std::optional<QByteArray> body = get(d.path, d.size > 0 ? d.size : kFileCap, error);
  if (!body) return false;
  fetched_ += body->size();
  if (body->size() != d.size) {
    *error = QStringLiteral("%1: %2 bytes, listed %3").arg(d.path).arg(body->size()).arg(d.size);
    return false;
  }
  const std::optional<QByteArray> signature = get(d.path + QStringLiteral(".sig"), kSignatureCap, error);
  if (!signature) return false;
  // The signature covers the whole file, which is why the body is held in memory until here.
  if (!VerifyUpdateSignature(*body, *signature, settings_.publicKey)) {
    *error = QStringLiteral("%1: signature does not verify").arg(d.path);
    return false;
  }
  // Written beside the target and renamed over it only when complete.
  QDir().mkpath(QFileInfo(d.target).absolutePath());
  QSaveFile file(d.target);
  if (!file.open(QIODevice::WriteOnly) || file.write(*body) != body->size()) {
    *error = file.errorString();
    file.cancelWriting();
    return false;
  }
  // The new program keeps the program's permissions; another file those of the one it replaces.
  const QString programPath = appDir_ + settings_.programFile;
  const bool program = QFileInfo(d.target).fileName() == settings_.restartCopy && QFileInfo::exists(programPath);
  // Set before the commit, so the file never appears under its final name with other permissions.
  if (program)
    file.setPermissions(QFile::permissions(programPath));
  else if (QFileInfo::exists(d.target))
    file.setPermissions(QFile::permissions(d.target));
  if (!file.commit()) {
    *error = file.errorString();
    return false;
  }
  return true;
}

// The second half of a program update, run by the restart copy. RestartPending is set on every
// path, so this process does not go on to the normal start-up.
UpdateOutcome SelfUpdater::RunAsRestartCopy(qint64 oldPid) {
  UpdateOutcome out;
  out.RestartPending = true;  // this copy ends in any case
  // The old program ends by itself after starting this copy; it is waited for, never ended.
  QDeadlineTimer deadline(settings_.waitOldProgramMs);
  while (processRunning(oldPid) && !deadline.hasExpired()) pause(200);
  const QString self = appDir_ + settings_.restartCopy;
  const QString target = appDir_ + settings_.programFile;
  QFile source(self);
  if (!source.open(QIODevice::ReadOnly)) return out;
  // Read once; each attempt writes the same bytes.
  const QByteArray bytes = source.readAll();
  for (int attempt = 0; attempt < settings_.copyTries; ++attempt) {
    if (attempt > 0) pause(1000);
    QSaveFile file(target);
    // When any step fails, the uncommitted QSaveFile is discarded at the end of the round and the
    // old program file stays whole for the next attempt.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
        file.setPermissions(QFile::permissions(self)) && file.commit()) {
      // Started without the process id argument, as an ordinary start.
      startProgram(target, {});
      return out;
    }
  }
  return out;
}

// An empty outcome lets the normal start-up go on; that is the answer whenever updating is
// switched off, impossible or not needed.
UpdateOutcome SelfUpdater::UpdateProgram(const QString &runningFile, qint64 pid, const QStringList &arguments,
                                         bool debuggerAttached) {
  if (debuggerAttached || settings_.skipUpdate > 0) return {};
  if (!settings_.developerFolder.isEmpty() && appDir_.left(12) == settings_.developerFolder.left(12)) return {};
  // The file's own name decides the role. This comes before the base address is tested, so the
  // swap needs no server.
  if (runningFile == settings_.restartCopy) {
    const int i = arguments.indexOf(kReplacePidArg);
    // The id is the argument after kReplacePidArg; if it is missing or not a number, 0 is passed.
    return RunAsRestartCopy(i >= 0 && i + 1 < arguments.size() ? arguments.at(i + 1).toLongLong() : 0);
  }
  if (settings_.baseUrl.isEmpty()) return {};
  // Another name (a renamed program) never updates itself.
  if (runningFile != settings_.programFile) return {};
  // A copy left by a restart: no check at this start; the login window deletes it.
  if (QFileInfo::exists(appDir_ + settings_.restartCopy)) return {};

  status(QStringLiteral("Connecting to Morvanti server... (Ver 2.0)"));
  std::optional<UpdateListing> root = ReadUpdateDir(QString());
  if (!root) {
    ShowInfo(kUpdateUnreachableText);
    return {};
  }
  status(QStringLiteral("Collecting of UPDATE info..."));
  QList<ListedFile> files = root->files;
  // Goes one level deep: the files of an inner listing are added, its own subfolders are not read.
  // One unreadable listing gives up the whole update before any file is fetched.
  for (const QString &dir : std::as_const(root->dirs)) {
    const std::optional<UpdateListing> inner = ReadUpdateDir(dir + QLatin1Char('/'));
    if (!inner) {
      ShowInfo(kUpdateUnreachableText);
      return {};
    }
    files += inner->files;
  }
  if (files.isEmpty()) return {};
  status(QStringLiteral("Build the File-list of Updated files..."));
  const QList<UpdateDownload> downloads = BuildUpdateList(appDir_, files, settings_.programFile, settings_.restartCopy);
  qint64 total = 0;
  for (const UpdateDownload &d : downloads) total += d.size;
  status(QStringLiteral("Down loading the files of new version..."));
  if (splash_) splash_->ProgressAll->setMaximum(int(std::min<qint64>(std::max<qint64>(total, 1), INT_MAX)));
  bool newProgram = false;
  qint64 done = 0;
  for (const UpdateDownload &d : downloads) {
    status(QStringLiteral("%1 - %2 / %3").arg(d.path).arg(done).arg(total));
    QString error;
    if (DownloadFile(d, &error)) {
      // Only the program file calls for a restart; the other files are already in place once
      // DownloadFile returns.
      if (d.path == settings_.programFile) newProgram = true;
    } else {
      ShowInfo(kUpdateFileFailedText + error);
    }
    // Listed sizes are added for failed files too, so the bar keeps in step with total: of 1000
    // and 3000 bytes, the first file brings it to 1000 of 4000 either way.
    done += d.size;
    if (splash_) splash_->ProgressAll->setValue(int(std::min<qint64>(done, INT_MAX)));
  }
  if (splash_) splash_->ProgressAll->setValue(splash_->ProgressAll->maximum());
  UpdateOutcome out;
  // The new program is started through the copy; when the copy cannot start, this one goes on.
  if (newProgram && startProgram(appDir_ + settings_.restartCopy, {kReplacePidArg, QString::number(pid)})) {
    // StartProgram ends on either flag, which lets the copy's wait for this process finish.
    out.NewExeFetched = true;
    out.RestartPending = true;
  }
  return out;
}

UpdateOutcome RunSelfUpdate(const Settings &settings, Tfrm_DRAV2_splash *splash) {
  const QString appDir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
  SelfUpdater updater(UpdateSettings::fromSettings(settings), appDir, splash);
  return updater.UpdateProgram(QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                               QCoreApplication::applicationPid(), QCoreApplication::arguments(), DebuggerAttached());
}

// While the copy exists, UpdateProgram makes no check, so removing it allows updates again from
// the next start. A configured name that SafeUpdatePath rejects gives an empty path, and nothing
// is deleted.
void RemoveRestartCopy(const Settings &settings, const QString &appDir) {
  const UpdateSettings u = UpdateSettings::fromSettings(settings);
  const QString copy = SafeUpdatePath(appDir, u.restartCopy);
  if (!copy.isEmpty() && QFileInfo(copy).isFile()) QFile::remove(copy);
}

}  // namespace drav
