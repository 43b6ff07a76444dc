#pragma once
// The connection-failure box of an outage of the database.
#include "core/db/outage.h"

#include <QString>

namespace drav {

// Shows the connection-failure box; during an outage only once, however many places report it.
// Main thread only.
void ShowDbConnectFailure();

// Shows the connection-failure box when the database stops answering, once per outage, on the main
// thread after the statement that found it has returned (never inside the caller's work).
class DbOutageNotice : public DbOutageObserver {
 public:
  void databaseUnreachable(const QString &connection, const QString &error) override;
  void databaseAnswering() override {}
};

}  // namespace drav
