/*
 * Connects the chat thread with the messenger's windows, the shared user list and the status
 * button. Events of the thread arrive in the `on...` slots, which update the list and whichever
 * windows are open. Requests go the other way and may be refused by the thread for the moment:
 * messages wait in a queue, while list and log-out requests are repeated a limited number of
 * times. `thread_` is set from `Start` until the thread ends, and its being null is what allows
 * another start.
 */
#include "shell/messenger/chat_link.h"

#include "core/app_context.h"
#include "core/data/dm.h"
#include "core/settings.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/messenger/chat_protocol.h"
#include "shell/logic/shell_context.h"
#include "shell/messenger/chat_registry.h"
#include "shell/messenger/chat_windows.h"

#include <QAbstractButton>
#include <QTimer>
#include <QWidget>

namespace drav {

// Set by `StartMessenger` and cleared by the link's destructor, so users have to check it for
// null.
ChatLink *MessengerLink = nullptr;

namespace {
constexpr int kSendRetryMs = 100;
// The contact window's requests look at the ready flag this often, this far apart.
constexpr int kReadyChecks = 20;
constexpr int kReadyStepMs = 10;
QStringList adminCompanies = {QStringLiteral("3867"), QStringLiteral("6141")};
}  // namespace

// Takes effect on the next login line that `StartMessenger` builds, so it has to run before that;
// until then the built-in list applies.
void LoadMessengerSettings(const Settings &settings) { adminCompanies = MessengerAdminCompanies(settings); }

void PaintMessengerButton(QAbstractButton *button, bool online) {
  if (!button) return;
  button->setStyleSheet(online ? QStringLiteral("QAbstractButton { background: lime; }")
                               : QStringLiteral("QAbstractButton { background: #FFCBB3; }"));
}

ChatLink::ChatLink(QWidget *owner, QVector<TChatUserList> &users, QObject *parent)
    : QObject(parent), owner_(owner), users_(users) {
  sendRetry_ = new QTimer(this);
  sendRetry_->setSingleShot(true);
  sendRetry_->setInterval(kSendRetryMs);
  connect(sendRetry_, &QTimer::timeout, this, &ChatLink::trySend);
}

// The thread's signals are disconnected before it is deleted, so that its end does not call slots
// of an object being destroyed.
ChatLink::~ChatLink() {
  if (MessengerLink == this) MessengerLink = nullptr;
  if (thread_) {
    thread_->disconnect(this);
    delete thread_;  // stops the loop and waits for it
    thread_ = nullptr;
  }
}

// Refuses while a thread exists, so there is never a second connection beside the first. The
// arguments are kept for `Restart`, and the signals are connected before the thread starts so that
// no early event is lost.
bool ChatLink::Start(const QString &host, quint16 port, const QString &loginLine, const ChatTimings &timings) {
  if (thread_) return false;
  started_ = StartArgs{host, port, loginLine, timings};
  thread_ = new TChat_Thread(host, port, loginLine, timings, this);
  connect(thread_, &TChat_Thread::chatOnline, this, &ChatLink::onOnline);
  connect(thread_, &TChat_Thread::chatOffline, this, &ChatLink::onOffline);
  connect(thread_, &TChat_Thread::userListReceived, this, &ChatLink::onUserList);
  connect(thread_, &TChat_Thread::messageReceived, this, &ChatLink::onMessage);
  connect(thread_, &TChat_Thread::messageSent, this,
          [this](const QString &k, const QString &id, const QString &text) { onSendResult(k, id, text, QString()); });
  connect(thread_, &TChat_Thread::sendFailed, this, [this](const QString &k, const QString &id, const QString &text) {
    onSendResult(k, id, text, kChatSendFailed);
  });
  connect(thread_, &TChat_Thread::userOnline, this, &ChatLink::onUserOnline);
  connect(thread_, &TChat_Thread::userOffline, this, &ChatLink::onUserOffline);
  connect(thread_, &QThread::finished, this, &ChatLink::onThreadEnded);
  thread_->start();
  return true;
}

bool ChatLink::Restart() {
  if (!started_ || thread_) return false;
  // A copy, because `Start` takes references and overwrites `started_` while still using them.
  const StartArgs a = *started_;
  return Start(a.host, a.port, a.loginLine, a.timings);
}

void ChatLink::setStatusButton(QAbstractButton *button) {
  statusButton_ = button;
  paintStatus();
}

void ChatLink::paintStatus() {
  if (!statusButton_) return;
  statusButton_->setText(online_ ? QStringLiteral("On") : QStringLiteral("Off"));
  statusButton_->setProperty("Tag", online_ ? 1 : 0);
  PaintMessengerButton(statusButton_, online_);
}

ChatContactWindow *ChatLink::contactWindow() const {
  return contacts_ ? dynamic_cast<ChatContactWindow *>(contacts_.data()) : nullptr;
}

// An existing window is brought to the front rather than created again. The given owner matters
// only on creation, with the link's own owner as the fallback; the result is null when there is
// neither, or when no window could be made.
ChatContactWindow *ChatLink::OpenContactWindow(QWidget *owner) {
  ChatContactWindow *c = contactWindow();
  if (!c) {
    if (!owner) owner = owner_;
    if (!owner) return nullptr;
    // The window sets itself up from the link (its buttons, and the user list it asks for).
    c = CreateChatContactWindow(owner, *this);
    if (!c) return nullptr;
    contacts_ = c->widget();
  }
  c->widget()->show();
  c->widget()->raise();
  c->widget()->activateWindow();
  return c;
}

// ---- events of the thread -------------------------------------------------------------------------

void ChatLink::onOnline() {
  online_ = true;
  paintStatus();
  if (ChatContactWindow *c = contactWindow()) c->SetLoginButton(true, true);
  UpdateChatWindows(*this, false);
  emit onlineChanged(true);
}

// Empties the tree in the contact window but leaves `users_` alone; the next list received
// replaces its contents.
void ChatLink::onOffline() {
  online_ = false;
  paintStatus();
  if (ChatContactWindow *c = contactWindow()) {
    c->SetLoginButton(false, true);
    c->ClearUserTree();
  }
  UpdateChatWindows(*this, true);
  emit onlineChanged(false);
}

// `users_` refers to a list owned elsewhere, so it is refilled in place. Of entries with the same
// key and user id the first is kept.
void ChatLink::onUserList(const QVector<TChatUserList> &users) {
  users_.clear();
  for (const TChatUserList &u : users)
    if (FindChatUser(users_, ChatUserKey(u), u.UserId) < 0) users_ << u;
  if (ChatContactWindow *c = contactWindow()) c->RebuildUserTree(users_);
}

void ChatLink::onMessage(const QString &key, const QString &userId, const QString &text) {
  bool created = false;
  ChatConversationWindow *w = OpenChatWindow(*this, key, userId.trimmed(), created);
  if (!w) return;
  // Only a message that had to open its conversation window beeps; further ones in that window
  // arrive silently.
  if (created) emit playBeep(0);
  w->AddReceivedLine(text);
}

// A sent line appears once the thread reports the outcome, not when the operator sends it. The
// suffix is empty on success and marks a failure otherwise; a window closed in the meantime is
// opened again.
void ChatLink::onSendResult(const QString &key, const QString &userId, const QString &text, const QString &suffix) {
  bool created = false;
  if (ChatConversationWindow *w = OpenChatWindow(*this, key, userId.trimmed(), created)) w->AddSentLine(suffix, text);
}

void ChatLink::onUserOnline(const TChatUserList &user) {
  // A user the list already holds (a repeated log-in) is not listed twice.
  if (FindChatUser(users_, ChatUserKey(user), user.UserId) < 0) users_ << user;
  if (ChatContactWindow *c = contactWindow()) c->AddUser(user);
  // The flag means that the peer has left: false here, true in `onUserOffline`.
  if (ChatConversationWindow *w = FindChatWindow(owner_, ChatUserKey(user), user.UserId)) w->ShowPeerPresence(false);
}

void ChatLink::onUserOffline(const QString &key, const QString &userId) {
  const int i = FindChatUser(users_, key, userId);
  if (i < 0) return;
  const TChatUserList user = users_[i];
  if (ChatContactWindow *c = contactWindow()) c->RemoveUser(user);
  if (ChatConversationWindow *w = FindChatWindow(owner_, key, userId)) w->ShowPeerPresence(true);
  // A user who left is no longer online.
  users_.remove(i);
}

// The thread object is released through deleteLater because this slot answers its own finished
// signal. Clearing `thread_` makes `Restart` possible, and emptying the queue keeps old messages
// from going out over a later connection.
void ChatLink::onThreadEnded() {
  online_ = false;
  paintStatus();
  if (thread_) thread_->deleteLater();
  thread_ = nullptr;
  pending_.clear();
}

// ---- requests ---------------------------------------------------------------------------------------

void ChatLink::SendMessage(const QString &sendLine, const QString &text) {
  // Without a thread the message is dropped, and no result is reported for it.
  if (!thread_) return;
  pending_.enqueue({sendLine, text});
  trySend();
}

// Hands messages over in the order they were queued. A message leaves the queue only after the
// thread accepts it: with three waiting and the second refused, two remain and are tried again 100
// ms later.
void ChatLink::trySend() {
  while (!pending_.isEmpty()) {
    if (!thread_) {
      pending_.clear();
      return;
    }
    if (!thread_->RequestSend(pending_.head().line, pending_.head().text)) break;
    pending_.dequeue();
  }
  // Starting a running timer would begin its interval anew, so frequent messages could keep
  // putting off the retry.
  if (!pending_.isEmpty() && !sendRetry_->isActive()) sendRetry_->start();
}

void ChatLink::RequestUserList(std::function<void(bool)> done) {
  whenReady([](TChat_Thread &t) { return t.RequestUserList(); }, std::move(done));
}

void ChatLink::RequestLogOut(std::function<void(bool)> done) {
  whenReady([](TChat_Thread &t) { return t.RequestLogOut(0, 0); }, std::move(done));
}

// Asks at once and then up to 20 more times, 10 ms apart, so it gives up after about 200 ms.
// `done` is optional and gets true when the thread took the request, not when the server answered.
// If the link is destroyed while waiting, the timer is dropped with it and `done` is not called.
void ChatLink::whenReady(std::function<bool(TChat_Thread &)> ask, std::function<void(bool)> done, int look) {
  const auto finish = [&done](bool given) {
    if (done) done(given);
  };
  if (!thread_) return finish(false);
  if (ask(*thread_)) return finish(true);
  if (look >= kReadyChecks) return finish(false);
  QTimer::singleShot(kReadyStepMs, this, [this, ask = std::move(ask), done = std::move(done), look]() mutable {
    whenReady(std::move(ask), std::move(done), look + 1);
  });
}

// Blocks the caller for at most `waitMs`, with a negative value counting as 0. The thread is asked
// to log out first and is interrupted if it refuses or does not end in time. It is not deleted
// here; that is left to `onThreadEnded` or the destructor.
void ChatLink::ShutDown(int waitMs) {
  if (!thread_) return;
  pending_.clear();
  if (!thread_->RequestLogOut(20, 10)) thread_->requestInterruption();
  if (!thread_->wait(static_cast<unsigned long>(std::max(waitMs, 0)))) thread_->requestInterruption();
}

// ---- the main window's link ------------------------------------------------------------------------

ChatLink *StartMessenger(QWidget *mainWindow, QAbstractButton *statusButton) {
  // One link serves the whole program, so a repeated call reuses it and sets the button again;
  // `Start` then does nothing if a thread is still there. The main window is the parent and so
  // deletes the link.
  if (!MessengerLink) {
    MessengerLink = new ChatLink(mainWindow, Shell().ChatUserList, mainWindow);
    // The data module is looked up on each call instead of being stored, so the answer is null
    // whenever there is none.
    MessengerLink->setPeerDb(
        []() -> DbConnection * { return App().DRAV2_m_DM ? &App().DRAV2_m_DM->DRAVDB_Func : nullptr; });
  }
  MessengerLink->setStatusButton(statusButton);
  // value(0) yields a default entry when the company list is empty, where indexing would be out of
  // range.
  const QString line = BuildChatLoginLine(ChatLoginOf(App().CurUser, App().ComInfoList.value(0), adminCompanies));
  MessengerLink->Start(ServiceHostName(4), PortOf(DispatchPort::Login), line);
  return MessengerLink;
}

// Holds up closing by one second at most, and does nothing if the messenger was never started.
void ShutDownMessenger() {
  if (MessengerLink) MessengerLink->ShutDown(1000);
}

}  // namespace drav
