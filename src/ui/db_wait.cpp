/*
 * Hands the job to the worker, then runs a local event loop until the completion callback ends it,
 * while an application-wide filter drops the waiting window's input. Other events are still
 * delivered, so other code may run, and even destroy the window, before the call returns.
 */
#include "ui/db_wait.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace drav {

namespace {

// Swallows the input meant for one window (and the widgets in it).
class InputHold : public QObject {
 public:
  explicit InputHold(QWidget *window) : window_(window) { qApp->installEventFilter(this); }
  ~InputHold() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject *watched, QEvent *event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::Close: break;
      default: return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    return widget && window_ && widget->window() == window_;
  }

 private:
  QPointer<QWidget> window_;
};

}  // namespace

bool WaitForDbWork(QWidget *window, DbWorker &worker, const QList<DbTarget> &targets, const DbWorker::Job &job) {
  QPointer<QWidget> waiting(window);
  QEventLoop loop;
  bool done = false;
  worker.run(targets, job, &loop, [&done, &loop] {
    done = true;
    loop.quit();
  });
  {
    InputHold hold(window);
    bool busyCursor = false;
    QTimer cursor;
    cursor.setSingleShot(true);
    QObject::connect(&cursor, &QTimer::timeout, [&busyCursor] {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      busyCursor = true;
    });
    cursor.start(300);
    // A quit() before exec() has no effect, so when the callback has already run the loop must be
    // skipped, or it would never end.
    if (!done) loop.exec();
    // Override cursors stack: one is taken off only if the 300 ms timer put one on.
    if (busyCursor) QApplication::restoreOverrideCursor();
  }
  return !waiting.isNull();
}

}  // namespace drav
