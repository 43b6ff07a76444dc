#pragma once
// Whether the database answers. The query helper reports when a connection cannot be opened or a
// statement gets no answer within its bound, and when a statement succeeds again; the program
// shows the connection-failure box once per outage (the shell installs the observer).
#include <QObject>
#include <QString>

namespace drav {

// The box shown when the database cannot be reached.
inline const QString kDbConnectFailText = QStringLiteral("DB에 연결에 실패하였습니다.\r관리자에게 연락하세요");
inline const QString kDbConnectFailCaption = QStringLiteral("연결오류");

class DbOutageObserver {
 public:
  virtual ~DbOutageObserver() = default;
  // The database stopped answering. Called once per outage, on the thread that ran the statement.
  virtual void databaseUnreachable(const QString &connection, const QString &error) = 0;
  // A statement succeeded again after an outage.
  virtual void databaseAnswering() = 0;
};

// Installs the observer (nullptr: none); the caller keeps it alive while installed.
void SetDbOutageObserver(DbOutageObserver *observer);
// True from a reported outage until a statement succeeds again.
bool DatabaseUnreachable();
// How many outages were reported so far (tells one outage from the next).
int DbOutageSerial();

// Emits answeringAgain when a statement succeeds after an outage, on whatever thread ran it;
// receivers on the main thread get it queued. Lives on the thread of the application.
class DbAnsweringSignal : public QObject {
  Q_OBJECT
 signals:
  void answeringAgain();
};
DbAnsweringSignal *DatabaseAnsweringSignal();

// Used by the query helper.
void NoteDatabaseUnreachable(const QString &connection, const QString &error);
void NoteDatabaseAnswering();

}  // namespace drav
