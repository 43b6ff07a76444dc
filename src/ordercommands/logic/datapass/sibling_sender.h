#pragma once
// Hands a frame to the sibling programs over local sockets, one endpoint after the other, without
// waiting on the caller's thread: each send connects, writes the frame and waits for it to leave
// within a time-out; an endpoint nobody serves is skipped. When every endpoint was tried the
// callback gets how many of them the frame reached.
#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <functional>

class QLocalSocket;
class QTimer;

namespace drav {

class Settings;

// The siblings' endpoints: "ordrelay" and "ordrelay_kn" in the user's runtime folder (a folder of
// the user's alone), and how long one send may take.
struct SiblingEndpoints {
  QStringList paths;
  int writeTimeoutMs = 2000;  // [DataPass] WriteTimeoutMs
  static SiblingEndpoints fromSettings(const Settings &settings);
  // The endpoints of the names in the runtime folder (QStandardPaths::RuntimeLocation).
  static QStringList inRuntimeFolder(const QStringList &names);
};
// The program's endpoints, read at start (LoadSiblingEndpoints); the runtime folder's by default.
SiblingEndpoints &DataPassEndpoints();
void LoadSiblingEndpoints(const Settings &settings);

class SiblingSender : public QObject {
  Q_OBJECT
 public:
  // Starts sending at once; the sender deletes itself after the callback ran.
  // With a context, the sends end unfinished and `done` never runs once the context is destroyed
  // (what `done` writes through may be gone with it).
  static SiblingSender *send(const QByteArray &frame, const SiblingEndpoints &to, std::function<void(int reached)> done,
                             QObject *context = nullptr);

 private:
  SiblingSender(const QByteArray &frame, const SiblingEndpoints &to, std::function<void(int)> done);
  void next();
  void finishOne(bool reached);

  QByteArray frame_;
  SiblingEndpoints to_;
  std::function<void(int)> done_;
  int at_ = -1;
  int reached_ = 0;
  qint64 written_ = 0;
  QLocalSocket *socket_ = nullptr;
  QTimer *timer_ = nullptr;
};

}  // namespace drav
