/*
 * Runs three kinds of one-request polls, each on its own thread, and passes their replies to the
 * main thread. PollThreads refuses a start while the global pointer of that class is set;
 * otherwise it creates the thread, connects its signal, arranges its deletion and starts it. The
 * constructor sets the pointer and the destructor clears it, so a poll counts as running until its
 * object is deleted, not just until run() returns.
 */
#include "shell/logic/dispatch/poll_threads.h"
#include "core/system/left_threads.h"

namespace drav {

TAmiKill_Thread *AmiKillThread = nullptr;
TNewOrder_Thread *NewOrderThread = nullptr;
TAccountChk_Thread *AccountChkThread = nullptr;

namespace {

const QString kFail = QStringLiteral("Fail");

LineReply runPoll(const Endpoint &e, const QString &line, int connectMs, int readMs, ReplyRead read) {
  return RunLineRequest(MakeLineRequest(e, line, read, connectMs, readMs));
}

// The thread deletes itself on the main thread once it has finished.
void deleteWhenFinished(QThread *t) { LeaveThread(t); }

// Null is accepted. A thread that has not ended within ms is not deleted here, since destroying a
// running QThread aborts the program; its global stays set, so further starts of that kind are
// refused until it is gone.
template <typename T>
void stopThread(T *t, int ms) {
  if (!t) return;
  t->requestInterruption();
  if (t->wait(ms)) delete t;  // finished: its destructor clears the global
}

}  // namespace

// ---- TAmiKill_Thread -------------------------------------------------------------------------

TAmiKill_Thread::TAmiKill_Thread(const Endpoint &endpoint, const QString &requestLine, const PollTimeouts &timeouts)
    : RequestLine(requestLine), endpoint_(endpoint), timeouts_(timeouts) {
  AmiKillThread = this;
}

TAmiKill_Thread::~TAmiKill_Thread() {
  // run() uses the members, so it must have returned before they are destroyed.
  wait();
  if (AmiKillThread == this) AmiKillThread = nullptr;
}

void TAmiKill_Thread::run() {
  const LineReply reply =
      runPoll(endpoint_, RequestLine, timeouts_.dupLoginConnectMs, timeouts_.readMs, ReplyRead::OneLine);
  // A refused connection ends the check silently: DupLoginReply stays empty and no signal is sent.
  if (reply.status == LineReply::Status::Refused) return;
  DupLoginReply = reply.ok() ? reply.text : kFail;
  if (DupLoginReply != QLatin1String("@Ok")) emit replied(DupLoginReply);
}

// ---- TNewOrder_Thread ------------------------------------------------------------------------

TNewOrder_Thread::TNewOrder_Thread(const Endpoint &endpoint, const QString &watchLine, const PollTimeouts &timeouts)
    : WatchLine(watchLine), endpoint_(endpoint), timeouts_(timeouts) {
  NewOrderThread = this;
}

TNewOrder_Thread::~TNewOrder_Thread() {
  wait();
  if (NewOrderThread == this) NewOrderThread = nullptr;
}

void TNewOrder_Thread::run() {
  const LineReply reply =
      runPoll(endpoint_, WatchLine, timeouts_.newOrderConnectMs, timeouts_.readMs, ReplyRead::UpToStar);
  // A failure leaves Reply empty, so the test below holds back a failed poll and an empty answer
  // alike.
  if (reply.ok()) Reply = reply.text;
  if (!Reply.isEmpty()) emit replied(Reply);
}

// ---- TAccountChk_Thread ----------------------------------------------------------------------

TAccountChk_Thread::TAccountChk_Thread(const Endpoint &endpoint, const QString &requestLine, int checkMode,
                                       int companyIndex, const PollTimeouts &timeouts)
    : RequestLine(requestLine),
      CheckMode(checkMode),
      CompanyIndex(companyIndex),
      endpoint_(endpoint),
      timeouts_(timeouts) {
  AccountChkThread = this;
}

TAccountChk_Thread::~TAccountChk_Thread() {
  wait();
  if (AccountChkThread == this) AccountChkThread = nullptr;
}

void TAccountChk_Thread::run() {
  const LineReply reply =
      runPoll(endpoint_, RequestLine, timeouts_.accountConnectMs, timeouts_.readMs, ReplyRead::OneLine);
  // A status that is neither ok nor failed leaves Reply empty, and it is still emitted: receivers
  // must cope with an empty text as well as "Fail".
  if (reply.ok())
    Reply = reply.text;
  else if (reply.failed())
    Reply = kFail;
  emit replied(Reply, CompanyIndex, CheckMode);
}

// ---- PollThreads -----------------------------------------------------------------------------

PollThreads::PollThreads(QObject *parent) : QObject(parent) {}

PollThreads::~PollThreads() { stopAll(); }

bool PollThreads::anyRunning() { return AmiKillThread || NewOrderThread || AccountChkThread; }

bool PollThreads::startDupLoginCheck(const QString &requestLine) {
  if (AmiKillThread) return false;
  auto *t = new TAmiKill_Thread(ServiceEndpoint(DispatchPort::Login), requestLine, timeouts);
  // Connected before start(), or a quick reply could be emitted with nobody listening. Queued,
  // because run() emits on the poll thread.
  connect(t, &TAmiKill_Thread::replied, this, &PollThreads::dupLoginReplied, Qt::QueuedConnection);
  deleteWhenFinished(t);
  t->start();
  return true;
}

bool PollThreads::startNewOrderPoll(const QString &watchLine) {
  if (NewOrderThread) return false;
  auto *t = new TNewOrder_Thread(ServiceEndpoint(DispatchPort::NewOrder), watchLine, timeouts);
  connect(t, &TNewOrder_Thread::replied, this, &PollThreads::newOrderReplied, Qt::QueuedConnection);
  deleteWhenFinished(t);
  t->start();
  return true;
}

bool PollThreads::startAccountCheck(const QString &requestLine, int checkMode, int companyIndex) {
  if (AccountChkThread) return false;
  // Mode and index are only carried along to label the reply. The signal gives the index before
  // the mode, the reverse of the order here.
  auto *t =
      new TAccountChk_Thread(ServiceEndpoint(DispatchPort::Account), requestLine, checkMode, companyIndex, timeouts);
  connect(t, &TAccountChk_Thread::replied, this, &PollThreads::accountReplied, Qt::QueuedConnection);
  deleteWhenFinished(t);
  t->start();
  return true;
}

// The threads are stopped one after another with ms for each, so the default of 2000 can hold the
// caller for about 6 seconds in all.
void PollThreads::stopAll(int ms) {
  stopThread(AmiKillThread, ms);
  stopThread(NewOrderThread, ms);
  stopThread(AccountChkThread, ms);
}

}  // namespace drav
