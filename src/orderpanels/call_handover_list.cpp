/*
 * Runs two kinds of request against the caller-ID server: one asks for the operators and reads a
 * one-line reply, the other sends the hand-over and reads none. Both pass through run, which
 * starts a thread and comes back to the window's thread through its finished signal. thread_
 * doubles as the busy mark: while it is set, no new request starts. Rows of ListBox1 and entries
 * of FUserList match by index, so they must be filled and cleared together.
 */
#include "orderpanels/call_handover_list.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/ui/prompt.h"
#include "shell/logic/dispatch/line_client.h"
#include "shell/logic/shell_context.h"
#include "ui/widget_build.h"

#include <QListWidget>
#include <QPushButton>
#include <QThread>
#include <QWidget>

#include <memory>

namespace drav {

namespace {

// One set shared by all instances; run reads it for each request, so a change applies from the
// next request on.
HandoverTimeouts &timeouts() {
  static HandoverTimeouts t;
  return t;
}

}  // namespace

void CallHandOver::SetTimeouts(const HandoverTimeouts &t) { timeouts() = t; }

CallHandOver::CallHandOver(QWidget *panel, QWidget *line, std::function<QString()> callLine)
    : QObject(panel), panel_(panel), callLine_(std::move(callLine)) {
  FlatSpeedButton1 = ui::button("FlatSpeedButton1", QStringLiteral("오더 넘기기"), line, line->layout());
  FlatSpeedButton1->setToolTip(QStringLiteral("전달가능한 사용자 찾기"));
  ui::fitToCaption(FlatSpeedButton1);
  ListBox1 = ui::make<QListWidget>("ListBox1", panel);
  ListBox1->resize(160, 121);
  ListBox1->hide();
  connect(FlatSpeedButton1, &QPushButton::clicked, this, &CallHandOver::FlatSpeedButton1Click);
  connect(ListBox1, &QListWidget::itemClicked, this,
          [this](QListWidgetItem *item) { ListBox1Click(ListBox1->row(item)); });
}

CallHandOver::~CallHandOver() {
  if (thread_) {
    // Disconnected first, so that the finished handler cannot run on the object being destroyed;
    // since that handler then never frees the thread, it is deleted here.
    thread_->disconnect(this);
    thread_->requestInterruption();
    thread_->wait();  // bounded by the request's time-outs
    delete thread_;
  }
}

void CallHandOver::FlatSpeedButton1Click() {
  if (ListBox1->isVisible()) {
    ListBox1->hide();
    return;
  }
  if (thread_) return;  // one request at a time
  FUserList.clear();
  ListBox1->clear();
  const TCom_Info own = App().ComInfoList.isEmpty() ? TCom_Info() : App().ComInfoList.first();
  run(HandoverUsersLine(own.f_com_no.str(), App().CurUser.f_user_no, Shell().CtiServer), true);
}

void CallHandOver::ListBox1Click(int row) {
  if (row < 0 || row >= FUserList.size() || thread_) return;
  run(HandoverOrderLine(Shell().CidServer.COM.str(), FUserList[row].UserNo, callLine_ ? callLine_() : QString()),
      false);
}

void CallHandOver::run(const QString &line, bool readReply) {
  const TCID_Server &cid = Shell().CidServer;
  LineRequest r;
  r.host = cid.Host;
  // Port 5000 becomes 5001; the clamp keeps 65535 + 1 within the port range.
  r.port = static_cast<quint16>(std::clamp(cid.Port + 1, 0, 65535));
  r.line = line;
  r.connectTimeoutMs = timeouts().connectMs;
  r.readTimeoutMs = timeouts().readMs;
  r.read = readReply ? ReplyRead::OneLine : ReplyRead::None;
  r.emptyLineLimit = 1000;  // blank lines before the reply are skipped, up to this many
  if (r.host.trimmed().isEmpty() || cid.Port <= 0) {
    // No caller-ID server: nobody to ask, and a call that cannot be handed over is said so.
    if (!readReply) ShowInfo(ErrorMessage(7, false), QString(), panel_);
    emit requestFinished();
    return;
  }
  // Written by the thread and read here only after finished, so the two sides need no lock.
  auto reply = std::make_shared<LineReply>();
  thread_ = QThread::create([r, reply] { *reply = RunLineRequest(r); });
  thread_->setObjectName(QStringLiteral("CallHandOver"));
  connect(thread_, &QThread::finished, this, [this, reply, readReply] {
    thread_->deleteLater();
    // Cleared before requestFinished, so that a receiver can start the next request at once.
    thread_ = nullptr;
    if (readReply && reply->ok()) {
      FUserList = ParseHandoverUsers(reply->text.trimmed(), App().CurUser.f_user_no);
      for (const TUserList &u : FUserList) ListBox1->addItem(HandoverUserItem(u));
      if (!FUserList.isEmpty()) {
        // Under the button, so that it stays free to close the list.
        if (panel_) {
          // The button's lower right corner in panel coordinates. The list, 160 wide, ends there:
          // a corner at x 300 puts it at 140, one at x 100 puts it at 0 instead of -60.
          const QPoint below =
              FlatSpeedButton1->mapTo(panel_, QPoint(FlatSpeedButton1->width(), FlatSpeedButton1->height()));
          ListBox1->move(qMax(0, below.x() - ListBox1->width()), below.y() + 1);
        }
        ListBox1->raise();
        ListBox1->show();
      }
    }
    // The operator would otherwise take the call for handed over.
    if (!readReply && !reply->ok()) ShowInfo(ErrorMessage(7, false), QString(), panel_);
    emit requestFinished();
  });
  thread_->start();
}

}  // namespace drav
