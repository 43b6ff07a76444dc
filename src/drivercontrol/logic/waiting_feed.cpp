/*
 * Runs one request at a time over a kept TCP connection, as a state machine driven by socket and
 * timer signals. start() either reuses the connection or opens a new one, send() writes a line and
 * sets the step whose reply handleLine() expects, and finish() reports the result by signal. step_
 * is shared by all handlers: any value but Idle means a request is out, which is how they tell a
 * failure from a closing that was asked for.
 */
#include "drivercontrol/logic/waiting_feed.h"

#include "core/db/sql_trace.h"
#include "core/text/cp949.h"
#include "shell/logic/dispatch/line_client.h"
#include "shell/logic/dispatch/socket_lines.h"

#include <QTcpSocket>
#include <QTimer>

namespace drav {

WaitingFeedClient::WaitingFeedClient(QObject *parent) : QObject(parent) {
  socket_ = new QTcpSocket(this);
  CapLineBuffer(*socket_);
  timer_ = new QTimer(this);
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, &WaitingFeedClient::fail);
  connect(socket_, &QTcpSocket::connected, this, &WaitingFeedClient::connected);
  connect(socket_, &QTcpSocket::readyRead, this, &WaitingFeedClient::readLines);
  connect(socket_, &QTcpSocket::errorOccurred, this, [this] {
    if (busy()) fail();
  });
  // A subscription lasts only as long as its connection, so it is forgotten even when no request
  // is out.
  connect(socket_, &QTcpSocket::disconnected, this, [this] {
    accepted_.clear();
    if (busy()) fail();
  });
}

WaitingFeedClient::~WaitingFeedClient() {
  // Idle comes before abort(), which can emit disconnected; the handler would otherwise run fail()
  // and emit a result from an object being destroyed.
  timer_->stop();
  step_ = Step::Idle;
  socket_->abort();
}

bool WaitingFeedClient::isConnected() const { return socket_->state() == QAbstractSocket::ConnectedState; }

void WaitingFeedClient::refresh(const QString &subscription, const QString &query) {
  if (busy()) return;
  wanted_ = subscription;
  query_ = query;
  start(Job::List);
}

void WaitingFeedClient::askCounts() {
  if (busy()) return;
  start(Job::Counts);
}

void WaitingFeedClient::start(Job job) {
  job_ = job;
  lines_.clear();
  emptyLines_ = 0;
  subscribed_ = false;
  if (isConnected()) {
    if (job == Job::Counts) {
      send(QStringLiteral("?;"), Step::Counting);
      return;
    }
    // The connection already carries this filter, so the list is asked for at once. No "@Ok" will
    // arrive to set subscribed_, hence it is set here.
    if (accepted_ == wanted_) {
      subscribed_ = true;
      send(query_, Step::Listing);
      return;
    }
  }
  // Not connected, or a new filter: a fresh connection (subscribed with the filter for a list).
  step_ = Step::Idle;  // dropping the old connection is no failure
  socket_->abort();
  accepted_.clear();
  step_ = Step::Connecting;
  const Endpoint endpoint = ServiceEndpoint(DispatchPort::WaitingFeed);
  timer_->start(kConnectTimeoutMs);
  socket_->connectToHost(endpoint.host, endpoint.port);
}

void WaitingFeedClient::connected() {
  if (step_ != Step::Connecting) return;
  if (job_ == Job::Counts) {
    send(QStringLiteral("?;"), Step::Counting);
    return;
  }
  SqlTrace(QStringLiteral("Socekt Parameters "), wanted_);
  send(wanted_, Step::Subscribing);
}

void WaitingFeedClient::send(const QString &line, Step next) {
  // The step is set before the write, because fail() does nothing while step_ is Idle.
  step_ = next;
  emptyLines_ = 0;
  timer_->start(readTimeoutMs_);
  if (socket_->write(ToCp949(line) + "\r\n") < 0) fail();
}

void WaitingFeedClient::readLines() {
  QByteArray line;
  // Handling a line can end the request or start another, so the state is checked again before
  // each line is taken.
  while (busy() && step_ != Step::Connecting) {
    const LineTake took = TakeSocketLine(*socket_, line);
    if (took == LineTake::Partial) return;
    if (took == LineTake::TooLong) {
      fail();
      return;
    }
    handleLine(FromCp949(line).trimmed());
  }
  // Lines that arrive while no request is out are not answers to anything: dropped.
  if (!busy() && socket_->isOpen()) socket_->readAll();
}

void WaitingFeedClient::handleLine(const QString &line) {
  if (line.isEmpty()) {
    // A reply is the first line that is not empty; a peer that sends only empty lines has none.
    if (++emptyLines_ > kEmptyLineLimit) fail();
    return;
  }
  emptyLines_ = 0;
  // Each line with content restarts the time-out, so a long list may take longer in total than
  // readTimeoutMs_. Empty lines do not extend it.
  timer_->start(readTimeoutMs_);
  switch (step_) {
    case Step::Subscribing:
      if (line != QLatin1String("@Ok")) {
        fail();
        return;
      }
      accepted_ = wanted_;
      subscribed_ = true;
      send(query_, Step::Listing);
      return;
    case Step::Listing:
      if (line == QLatin1String("@DataEnd"))
        finish(true);
      else
        lines_ << line;
      return;
    case Step::Counting:
      lines_ << line;
      finish(true);
      return;
    default: return;
  }
}

void WaitingFeedClient::fail() {
  if (!busy()) return;
  timer_->stop();
  const Step was = step_;
  step_ = Step::Idle;  // the socket's own signals below find no request out
  socket_->abort();
  accepted_.clear();
  SwitchHostAfterFailure(DispatchPort::WaitingFeed);
  step_ = was;
  finish(false);
}

void WaitingFeedClient::finish(bool ok) {
  timer_->stop();
  step_ = Step::Idle;
  // The job is copied and cleared before the signal goes out, so that a slot can start the next
  // request from inside it.
  const Job job = job_;
  job_ = Job::None;
  if (job == Job::Counts)
    emit counted(lines_.value(0), ok);
  else
    emit listed(ok ? lines_ : (subscribed_ ? lines_ : QStringList()), subscribed_, ok);
}

void WaitingFeedClient::disconnectFromServer() {
  if (busy()) {
    fail();
    return;
  }
  socket_->abort();
  accepted_.clear();
}

}  // namespace drav
