/*
 * Keeps the deadlines of watched sockets in one map served by a single background thread. Creating
 * a watch adds an entry; finish(), which the destructor also runs, takes it out and learns whether
 * the deadline came first. One mutex guards the shared state. The thread sleeps until the nearest
 * open deadline, then shuts down the sockets that are due.
 */
#include "core/db/statement_watch.h"

#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace drav {

namespace {

using Clock = std::chrono::steady_clock;

struct Entry {
  int fd;
  Clock::time_point deadline;
  bool expired = false;
};

class Watchdog {
 public:
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  unsigned long long add(int fd, Clock::time_point deadline) {
    std::lock_guard lock(mutex_);
    // Started by the first watch, so a program that watches nothing has no extra thread.
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    const unsigned long long id = ++serial_;
    entries_.emplace(id, Entry{fd, deadline});
    // The watchdog wakes by itself at the time it sleeps until; it needs a nudge only for an
    // earlier deadline (rows fetched one by one do not wake it each time).
    if (deadline < sleepingUntil_) wake_.notify_one();
    return id;
  }

  bool remove(unsigned long long id) {
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(id);
    if (it == entries_.end()) return false;
    const bool expired = it->second.expired;
    entries_.erase(it);
    return expired;
  }

 private:
  Clock::time_point nextDeadline() const {
    Clock::time_point next = Clock::time_point::max();
    for (const auto &[id, e] : entries_)
      if (!e.expired && e.deadline < next) next = e.deadline;
    return next;
  }

  void run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
      const Clock::time_point next = nextDeadline();
      sleepingUntil_ = next;
      // max() means no open deadline: only a new watch or the destructor has to end this sleep.
      if (next == Clock::time_point::max()) {
        wake_.wait(lock);
        continue;
      }
      if (Clock::now() < next) {
        wake_.wait_until(lock, next);
        continue;
      }
      const Clock::time_point now = Clock::now();
      for (auto &[id, e] : entries_)
        if (!e.expired && e.deadline <= now) {
          // Under the lock: the descriptor stays open until its watch is removed.
          ::shutdown(e.fd, SHUT_RDWR);
          // The entry stays for remove() to report. Once marked, nextDeadline() skips it;
          // otherwise the same past time would come back and the loop would spin.
          e.expired = true;
        }
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::map<unsigned long long, Entry> entries_;
  unsigned long long serial_ = 0;
  // No deadline is earlier than min(), so nothing is notified before run() first reads the map,
  // which it does before it sleeps.
  Clock::time_point sleepingUntil_ = Clock::time_point::min();
  bool stop_ = false;
  std::thread thread_;
};

Watchdog &TheWatchdog() {
  static Watchdog watchdog;
  return watchdog;
}

}  // namespace

StatementWatch::StatementWatch(int fd, int boundMs) {
  if (fd >= 0 && boundMs > 0) id_ = TheWatchdog().add(fd, Clock::now() + std::chrono::milliseconds(boundMs));
}

StatementWatch::~StatementWatch() { finish(); }

bool StatementWatch::finish() {
  if (id_ != 0) {
    expired_ = TheWatchdog().remove(id_);
    // A second call, such as the destructor's after finish(), then returns the stored answer.
    id_ = 0;
  }
  return expired_;
}

}  // namespace drav
