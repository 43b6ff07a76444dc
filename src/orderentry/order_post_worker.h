#pragma once
// The order frame's save worker: posts the order row (PostOrder) on a DbWorker of its own while
// the window waits for it, on connections pointed where the frame's order and look-up connections
// point; new order numbers are drawn on the latter. The save, the dispatched save and the cancel
// post through it.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "orderentry/logic/order_record.h"
#include "orderentry/logic/order_save.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace drav {

class OrderPostWorker {
 public:
  // `frame`: the widget whose window waits; `db` the order's connection (the numbers come from the
  // look-ups' connection, FrameLookupDb).
  OrderPostWorker(QWidget *frame, DbConnection &db);

  // Posts `r` (written back with what the post set); false when the frame went away meanwhile:
  // the caller then returns at once. `unanswered` receives the server sessions of the statements
  // whose answer never came (PostInput::unanswered).
  bool post(OrderRecord &r, PostInput post, QString *refusal, PostResult &result, QList<qint64> *unanswered = nullptr);

 private:
  QPointer<QWidget> frame_;
  DbConnection &db_;
  std::unique_ptr<DbWorker> worker_;
};

}  // namespace drav
