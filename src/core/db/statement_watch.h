#pragma once
// The bound on a statement whose server has gone silent. A server that stopped answering (hung,
// overloaded to a halt, or a proxy that holds the line) still keeps the TCP connection alive, so
// neither keepalives nor the TCP user time-out end the wait: the client library would block for
// ever. A watch registers the connection's socket with a deadline; one watchdog thread shuts the
// socket down when the deadline passes, and the blocked call returns with a connection error.
namespace drav {

class StatementWatch {
 public:
  // fd: a descriptor of the connection's socket (-1: nothing is watched); boundMs <= 0: no bound.
  StatementWatch(int fd, int boundMs);
  ~StatementWatch();
  StatementWatch(const StatementWatch &) = delete;
  StatementWatch &operator=(const StatementWatch &) = delete;

  // Ends the watch; true when the deadline passed and the socket was shut down.
  bool finish();

 private:
  unsigned long long id_ = 0;
  bool expired_ = false;
};

}  // namespace drav
