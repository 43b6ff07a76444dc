#pragma once
// "오더 넘기기" of the customer panel's search line: asks the caller-ID server which operators of
// the own company are logged in there, lists them (ListBox1) and hands the call on screen to the
// one clicked. Each request is one short connection on a thread of its own, bounded by the
// hand-over time-outs, so the window keeps answering whatever the server does.
#include "orderpanels/logic/call_handover.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QListWidget;
class QPushButton;
class QThread;
class QWidget;

namespace drav {

class CallHandOver : public QObject {
  Q_OBJECT
 public:
  // The button goes into the search line `line`; the list floats over `panel`. `callLine` gives the
  // call line of the window (read at the hand-over).
  CallHandOver(QWidget *panel, QWidget *line, std::function<QString()> callLine);
  ~CallHandOver() override;

  // "오더 넘기기": the list hidden while shown, else the operators asked for.
  void FlatSpeedButton1Click();
  // A click on an operator of the list: the call handed to him (the list stays).
  void ListBox1Click(int row);
  // Where the server's operators are asked and the hand-over sent (the caller-ID link's host, its
  // port plus one) and the time-outs; read from the session and settings unless a test sets them.
  static void SetTimeouts(const HandoverTimeouts &t);

  QPushButton *FlatSpeedButton1 = nullptr;
  QListWidget *ListBox1 = nullptr;
  QList<TUserList> FUserList;

 signals:
  // A request ended (the list filled or left empty; the hand-over sent or not).
  void requestFinished();

 private:
  void run(const QString &line, bool readReply);
  QPointer<QWidget> panel_;
  std::function<QString()> callLine_;
  QThread *thread_ = nullptr;
};

}  // namespace drav
