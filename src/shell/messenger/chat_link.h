#pragma once
// The main-thread side of the messenger: it starts the worker thread (at most one at a time), takes
// its events and applies them to the user list, the main window's status button, the contact window
// and the conversation windows. The main window's link works on ChatUserList and is MessengerLink;
// a test may run several links, each with its own list and owner.
#include "core/types/records.h"
#include "shell/logic/messenger/chat_thread.h"

#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

class QAbstractButton;
class QTimer;
class QWidget;

namespace drav {

class ChatContactWindow;
class DbConnection;
class Settings;

class ChatLink : public QObject {
  Q_OBJECT
 public:
  // owner: the window that owns the messenger's windows; users: the list the link keeps.
  ChatLink(QWidget *owner, QVector<TChatUserList> &users, QObject *parent = nullptr);
  ~ChatLink() override;

  // Starts the worker thread; false (nothing started) while one still runs.
  bool Start(const QString &host, quint16 port, const QString &loginLine, const ChatTimings &timings = {});
  // Starts it again as the last Start did (the contact window's log-in); false before any Start or
  // while a thread still runs.
  bool Restart();
  // The running thread; null before the start and once it has ended.
  TChat_Thread *thread() const { return thread_; }
  // The messenger-online flag.
  bool isOnline() const { return online_; }

  QWidget *owner() const { return owner_; }
  QVector<TChatUserList> &users() { return users_; }
  // The main window's messenger status button ("On"/"Off", Tag 1 while online).
  void setStatusButton(QAbstractButton *button);
  // The connection the conversation windows read the peer's details with (none: from the user list).
  void setPeerDb(std::function<DbConnection *()> db) { peerDb_ = std::move(db); }
  DbConnection *peerDb() const { return peerDb_ ? peerDb_() : nullptr; }

  // From a conversation window: hands the send line and the text to the thread, retrying every
  // 100 ms while the thread is busy or reconnecting; dropped when no thread runs.
  void SendMessage(const QString &sendLine, const QString &text);
  // The contact window's requests: each looks at the thread's ready flag up to 21 times, 10 ms apart,
  // on the main thread's timer (nothing waits), and gives the request when it is ready. `done` tells
  // whether it was given (false also without a thread).
  void RequestUserList(std::function<void(bool given)> done = {});
  // Log out and stop; the thread reports going offline.
  void RequestLogOut(std::function<void(bool given)> done = {});
  // The shut-down: asks the thread to log out (waiting at most 20 x 10 ms for it to be ready), then
  // gives it at most waitMs to end before it is stopped.
  void ShutDown(int waitMs = 1000);

  // The contact window when it is open.
  ChatContactWindow *contactWindow() const;
  // Opens the contact window (one per link) or brings it to the front. A new one is made for
  // `owner` (null: the link's owner); when that owner goes first, the window goes with it and the link
  // forgets it.
  ChatContactWindow *OpenContactWindow(QWidget *owner = nullptr);

 signals:
  // The main window blinks its messenger button (its Timer_Msg) unless the blink already runs.
  void startMessageBlink();
  // Plays a sound file of the board settings (BeepFiles) asynchronously.
  void playBeep(int index);
  // A conversation window's sound when the peer joins or leaves.
  void playMessageSound();
  void onlineChanged(bool online);

 private:
  void onOnline();
  void onOffline();
  void onUserList(const QVector<TChatUserList> &users);
  void onMessage(const QString &key, const QString &userId, const QString &text);
  void onSendResult(const QString &key, const QString &userId, const QString &text, const QString &suffix);
  void onUserOnline(const TChatUserList &user);
  void onUserOffline(const QString &key, const QString &userId);
  void onThreadEnded();
  void trySend();
  void paintStatus();
  void whenReady(std::function<bool(TChat_Thread &)> ask, std::function<void(bool)> done, int look = 0);

  QPointer<QWidget> owner_;
  QVector<TChatUserList> &users_;
  TChat_Thread *thread_ = nullptr;
  bool online_ = false;
  QPointer<QAbstractButton> statusButton_;
  QPointer<QWidget> contacts_;
  std::function<DbConnection *()> peerDb_;
  struct PendingSend {
    QString line;
    QString text;
  };
  QQueue<PendingSend> pending_;
  QTimer *sendRetry_ = nullptr;
  struct StartArgs {
    QString host;
    quint16 port = 0;
    QString loginLine;
    ChatTimings timings;
  };
  std::optional<StartArgs> started_;
};

// The main window's link; null until the post-login initialisation created it.
extern ChatLink *MessengerLink;

// Colours the messenger status button: lime while online, $B3CBFF otherwise (light orange, #FFCBB3).
void PaintMessengerButton(QAbstractButton *button, bool online);

// Installation settings of the messenger ([Messenger] AdminCompanies), read at the main window's
// creation.
void LoadMessengerSettings(const Settings &settings);

// The post-login step: builds the login line from the logged-in user, creates MessengerLink on the
// global ChatUserList (owner: the main window) and starts its thread on the messenger host
// ([Services] Host4) and port ([Ports] Login).
ChatLink *StartMessenger(QWidget *mainWindow, QAbstractButton *statusButton);
// The main window's close: logs the messenger out and waits briefly for its thread to end.
void ShutDownMessenger();

}  // namespace drav
