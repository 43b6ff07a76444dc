#pragma once
// The waiting-order board's link to the dispatch server's waiting-order service: one connection
// kept open between refreshes. A refresh subscribes with the board's filter line when the line
// changed or the connection was lost (reply "@Ok"), then asks for the list ("*" and the search
// texts) and reads lines up to "@DataEnd"; "?;" asks for the day's status counts.
//
// Everything runs on the main thread as events of the loop: nothing waits. The connect is bounded
// by 2000 ms and every reply by the read time-out; a time-out, a socket error or a refused
// subscription drops the connection and moves the service to its other host, so the next refresh
// connects there and subscribes again.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QTcpSocket;
class QTimer;

namespace drav {

class WaitingFeedClient : public QObject {
  Q_OBJECT
 public:
  static constexpr int kConnectTimeoutMs = 2000;
  // Empty lines skipped before a reply is taken as missing.
  static constexpr int kEmptyLineLimit = 2000;

  explicit WaitingFeedClient(QObject *parent = nullptr);
  ~WaitingFeedClient() override;

  void setReadTimeoutMs(int ms) { readTimeoutMs_ = ms; }
  // Subscribes when needed, then lists. Ends with listed(). Ignored while a request is out.
  void refresh(const QString &subscription, const QString &query);
  // The status counts "?;". Ends with counted(). Ignored while a request is out.
  void askCounts();
  bool busy() const { return step_ != Step::Idle; }
  bool isConnected() const;
  // The subscription the server accepted on the open connection (FeedSubscription); empty when none.
  const QString &subscription() const { return accepted_; }
  // Drops the connection (a request out ends as failed).
  void disconnectFromServer();

 signals:
  // The list's lines (without "@DataEnd"); ok false after a failure (the lines read so far), and
  // subscribed false when no subscription stood (the list is then empty).
  void listed(const QStringList &lines, bool subscribed, bool ok);
  // The reply to "?;"; ok false after a failure.
  void counted(const QString &reply, bool ok);

 private:
  enum class Step { Idle, Connecting, Subscribing, Listing, Counting };
  enum class Job { None, List, Counts };

  void start(Job job);
  void connected();
  void readLines();
  void handleLine(const QString &line);
  void send(const QString &line, Step next);
  void fail();
  void finish(bool ok);

  QTcpSocket *socket_ = nullptr;
  QTimer *timer_ = nullptr;
  int readTimeoutMs_ = 5000;
  Step step_ = Step::Idle;
  Job job_ = Job::None;
  QString wanted_;  // the subscription line of the refresh under way
  QString query_;
  QString accepted_;  // the subscription of the open connection
  QStringList lines_;
  int emptyLines_ = 0;
  bool subscribed_ = false;
};

}  // namespace drav
