/*
 * Saves one order row through a DbWorker while the frame's window waits. post() copies the row
 * into a job that gets two connections, the first for PostOrder and the second for drawing order
 * numbers. The outcome collects in a Posting and reaches the caller's variables only when the wait
 * ends with the frame still there.
 */
#include "orderentry/order_post_worker.h"

#include "core/orders/order_numbers.h"
#include "orderentry/order_frame_context.h"
#include "ui/db_wait.h"

namespace drav {

OrderPostWorker::OrderPostWorker(QWidget *frame, DbConnection &db) : frame_(frame), db_(db) {}

bool OrderPostWorker::post(OrderRecord &r, PostInput post, QString *refusal, PostResult &result,
                           QList<qint64> *unanswered) {
  if (!worker_) worker_ = std::make_unique<DbWorker>(QStringLiteral("OrderSave"));
  struct Posting {
    OrderRecord order;
    PostResult result = PostResult::Unreachable;
    QString refusal;
    QList<qint64> sessions;
  };
  // Shared with the job, so a job that outlives this call still writes into live memory.
  auto posting = std::make_shared<Posting>();
  posting->order = r;
  // The worker goes with the frame: after the wait nothing of this object is touched unless the
  // frame is still there.
  const QPointer<QWidget> frame(frame_);
  const bool stayed = WaitForDbWork(
      frame->window(), *worker_, {DbTarget::of(db_), DbTarget::of(FrameLookupDb(db_))},
      [posting, post](const QList<DbConnection *> &connections) mutable {
        DbConnection &numbers = *connections.at(1);
        post.numbers.todayNo = [&numbers](const QString &com, const QString &coms) {
          return GetTodayOrderNo(numbers, com, coms);
        };
        post.numbers.nextNo = [&numbers] { return GetNextOrderNo(numbers); };
        post.numbers.nextTodayNoOfDate = [&numbers](const QString &com, const QString &coms, const QString &date) {
          return GetPastDayOrderNo(numbers, com, coms, date);
        };
        // told copies the caller's callback before the assignment replaces it. A repeated session
        // is listed once but passed on each time.
        post.unanswered = [posting, told = post.unanswered](qint64 session) {
          if (!posting->sessions.contains(session)) posting->sessions << session;
          if (told) told(session);
        };
        posting->result = PostOrder(*connections.at(0), posting->order, post, &posting->refusal);
      });
  // Here r, result and both optional outputs are still as the caller passed them.
  if (!stayed || !frame) return false;
  r = posting->order;
  result = posting->result;
  if (refusal) *refusal = posting->refusal;
  if (unanswered) *unanswered = posting->sessions;
  return true;
}

}  // namespace drav
