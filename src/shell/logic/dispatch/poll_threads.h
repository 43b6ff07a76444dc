#pragma once
// The three short-lived poll threads of the background scheduler. Each owns one socket (created
// on its own thread), runs one request, hands the reply to the main thread by a queued signal and
// ends; it deletes itself once finished. At most one instance of each class exists at a time: its
// global instance pointer is set when it is created and cleared by its destructor, both on the
// main thread.
#include "shell/logic/dispatch/line_client.h"

#include <QObject>
#include <QString>
#include <QThread>

namespace drav {

// Connect and read time-outs of the polls (tests shorten them).
struct PollTimeouts {
  int dupLoginConnectMs = LineTimeouts::DupLoginConnect;
  int accountConnectMs = LineTimeouts::AccountConnect;
  int newOrderConnectMs = LineTimeouts::NewOrderConnect;
  int readMs = LineTimeouts::Read;
};

// Duplicate-login check: port 2541 of the primary dispatch host, one line.
class TAmiKill_Thread : public QThread {
  Q_OBJECT
 public:
  TAmiKill_Thread(const Endpoint &endpoint, const QString &requestLine, const PollTimeouts &timeouts);
  ~TAmiKill_Thread() override;
  const QString RequestLine;
  QString DupLoginReply;  // "Fail" after a socket failure

 signals:
  // Every reply but "@Ok".
  void replied(const QString &reply);

 protected:
  void run() override;

 private:
  const Endpoint endpoint_;
  const PollTimeouts timeouts_;
};

// New-order and order-pass-cancel alerts: port 2530 of the alert host, the text up to "*".
class TNewOrder_Thread : public QThread {
  Q_OBJECT
 public:
  TNewOrder_Thread(const Endpoint &endpoint, const QString &watchLine, const PollTimeouts &timeouts);
  ~TNewOrder_Thread() override;
  const QString WatchLine;  // comma-separated keys of the watched companies
  QString Reply;            // stays empty after a socket failure

 signals:
  // A reply that is not empty.
  void replied(const QString &reply);

 protected:
  void run() override;

 private:
  const Endpoint endpoint_;
  const PollTimeouts timeouts_;
};

// Account and notice values of one company: port 2540 by its host index, one line.
class TAccountChk_Thread : public QThread {
  Q_OBJECT
 public:
  TAccountChk_Thread(const Endpoint &endpoint, const QString &requestLine, int checkMode, int companyIndex,
                     const PollTimeouts &timeouts);
  ~TAccountChk_Thread() override;
  const QString RequestLine;
  const int CheckMode;     // 1 own company, 2 round-robin check of another company
  const int CompanyIndex;  // index in ComInfoList
  QString Reply;           // "Fail" after a socket failure

 signals:
  // Always, "Fail" included.
  void replied(const QString &reply, int companyIndex, int checkMode);

 protected:
  void run() override;

 private:
  const Endpoint endpoint_;
  const PollTimeouts timeouts_;
};

// The global instances (nullptr when none runs).
extern TAmiKill_Thread *AmiKillThread;
extern TNewOrder_Thread *NewOrderThread;
extern TAccountChk_Thread *AccountChkThread;

// Starts the poll threads and passes their replies on. Main thread only.
class PollThreads : public QObject {
  Q_OBJECT
 public:
  explicit PollThreads(QObject *parent = nullptr);
  // Asks running polls to stop and waits for them (briefly: every wait of theirs is bounded).
  ~PollThreads() override;

  PollTimeouts timeouts;

  // Any of the three threads exists.
  static bool anyRunning();
  // Each returns false when its thread exists already (nothing is started then). The endpoint is
  // taken from the service's current host when the thread is created.
  bool startDupLoginCheck(const QString &requestLine);
  bool startNewOrderPoll(const QString &watchLine);
  bool startAccountCheck(const QString &requestLine, int checkMode, int companyIndex);
  // Asks the running threads to give up and waits up to `ms` for them.
  void stopAll(int ms = 2000);

 signals:
  void dupLoginReplied(const QString &reply);
  void newOrderReplied(const QString &reply);
  void accountReplied(const QString &reply, int companyIndex, int checkMode);
};

}  // namespace drav
