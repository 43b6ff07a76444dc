/*
 * Fetches three driver counts from the dispatch server without blocking the window.
 * CurrentDriverCountsInput gathers the company data, LoadDriverCounts builds the request and runs
 * it on its own thread, and the finished handler parses the reply, updates the labels and emits
 * countsLoaded. thread_ links these steps: while it is set, a request is under way.
 */
#include "shell/drivers/driver_counts_panel.h"

#include "core/app_context.h"
#include "core/db/sql_trace.h"
#include "ui/widget_build.h"

#include <QGridLayout>
#include <QLabel>
#include <QThread>

#include <memory>

namespace drav {

namespace {

QLabel *counter(QWidget *parent, const char *name) {
  QLabel *l = ui::label(name, QStringLiteral("0"), parent);
  l->setAlignment(Qt::AlignCenter);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setStyleSheet(QStringLiteral("QLabel { background: white; }"));
  return l;
}

}  // namespace

DriverCountsInput CurrentDriverCountsInput(const QString &scaleKey, bool statusFilterAll) {
  DriverCountsInput in;
  in.statusFilterAll = statusFilterAll;
  const AppContext &app = App();
  // With no companies loaded, only statusFilterAll is filled in. The clamp below also needs at
  // least one entry.
  if (app.ComInfoList.isEmpty()) return in;
  // With 3 entries, -1 becomes 0 and 5 becomes 2.
  const int index = std::clamp(app.CurComIndex, 0, static_cast<int>(app.ComInfoList.size()) - 1);
  const TCom_Info &own = app.ComInfoList[0];
  const TCom_Info &view = app.ComInfoList[index];
  in.scope.allComSelected = index == 1;
  in.scope.ownRole = own.ComRole;
  in.scope.viewRole = view.ComRole;
  in.scope.groupNo = view.f_grp_no;
  in.scope.comNo = view.f_com_no.str();
  in.scope.comsNo = view.f_coms_no.str();
  in.scope.allComKeys = app.AllComKeys;
  in.ownGroupNo = own.f_grp_no;
  // An empty scale key matches no company, not even one whose own key is empty.
  in.scaleCompany = !scaleKey.isEmpty() && own.ComKey.str() == scaleKey;
  return in;
}

DriverCountsPanel::DriverCountsPanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("pan_DISP_Drv"));
  auto *lay = new QGridLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setHorizontalSpacing(2);
  lay->setVerticalSpacing(0);
  const char *captions[] = {"전체", "출근", "퇴근"};
  for (int i = 0; i < 3; ++i) {
    auto *title = new QLabel(QString::fromUtf8(captions[i]), this);
    title->setAlignment(Qt::AlignCenter);
    lay->addWidget(title, 0, i);
  }
  FlatPanel_DrvAllCnt = counter(this, "FlatPanel_DrvAllCnt");
  FlatPanel_DrvNowCnt = counter(this, "FlatPanel_DrvNowCnt");
  FlatPanel_DrvOutCnt = counter(this, "FlatPanel_DrvOutCnt");
  lay->addWidget(FlatPanel_DrvAllCnt, 1, 0);
  lay->addWidget(FlatPanel_DrvNowCnt, 1, 1);
  lay->addWidget(FlatPanel_DrvOutCnt, 1, 2);
}

DriverCountsPanel::~DriverCountsPanel() {
  if (thread_) {
    // Disconnected first, so that the finished handler cannot run on a panel being destroyed. The
    // handler would have released the thread, so it is deleted here after the wait.
    thread_->disconnect(this);
    thread_->wait();  // bounded by the request's time-outs
    delete thread_;
  }
}

void DriverCountsPanel::LoadDriverCounts(const DriverCountsInput &input) {
  // Two requests never overlap, so an older answer cannot overwrite a newer one.
  if (thread_) return;
  const QString line = DriverCountRequest(input.scope, input.ownGroupNo);
  const Endpoint endpoint = ServiceEndpoint(DispatchPort::Drivers);
  SqlTrace(QStringLiteral("Drv CountAll"),
           line + QStringLiteral(" / ") + endpoint.host + QStringLiteral(" / ") + QString::number(endpoint.port));
  // One reply line; empty lines before it are passed over (at most 5000).
  const LineRequest request =
      MakeLineRequest(endpoint, line, ReplyRead::OneLine, connectTimeoutMs, readTimeoutMs, 5000);
  auto reply = std::make_shared<LineReply>();
  // The thread works on its own copy of the request and on the shared reply, never on the panel.
  // The reply is read only after the thread has finished, so it needs no lock.
  thread_ = QThread::create([request, reply] { *reply = RunLineRequest(request); });
  thread_->setObjectName(QStringLiteral("DriverCounts"));
  // With the panel as context object, the handler runs on the panel's thread, where labels may be
  // changed. input is copied, so the reply is parsed with the scope it was asked for, even if
  // another company has been selected since.
  connect(thread_, &QThread::finished, this, [this, reply, input] {
    thread_->deleteLater();
    // Cleared before the signal goes out, so a slot of countsLoaded can already start the next
    // request.
    thread_ = nullptr;
    if (!reply->ok()) {
      // The counters keep their text; the next request goes to the other host.
      SwitchHostAfterFailure(DispatchPort::Drivers);
      emit countsLoaded(false);
      return;
    }
    SqlTrace(QStringLiteral("frm_DRAV_S72.set_Qry_Drv_Count Result "), reply->text);
    const DriverCounts c =
        ParseDriverCounts(reply->text, input.scope.allComSelected, input.scaleCompany, input.statusFilterAll);
    FlatPanel_DrvAllCnt->setText(QString::number(c.all));
    FlatPanel_DrvNowCnt->setText(QString::number(c.onDuty));
    FlatPanel_DrvOutCnt->setText(QString::number(c.offDuty));
    emit countsLoaded(true);
  });
  thread_->start();
}

}  // namespace drav
