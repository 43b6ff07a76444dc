/*
 * Shows the current notices in a small stay-on-top window: a list, and below it the title and text
 * of the selected row. The constructor reads the company keys that stay fixed; showing the window,
 * or opening it again, calls disp_vac, which reads the notices and starts the blinking title.
 * Activating or closing the window stamps App().NoticeSeenTime. A double click on the title or
 * text closes it, and closing stops the timer and closes the connection.
 */
#include "drivercontrol/notice_viewer_window.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/company/balances.h"
#include "core/db/profiles.h"
#include "core/openers/driver_control.h"
#include "core/ui/window_registry.h"
#include "ui/pick_list.h"
#include "ui/screen_snap.h"
#include "ui/widget_build.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

namespace {

const QColor kLightCyan(200, 255, 255);

// Falls back from the chosen company to the first one, and to an empty key when no company is
// loaded, so it may be called without a test.
QString selectedCompanyKey() {
  const auto &list = App().ComInfoList;
  const int i = App().CurComIndex;
  if (i >= 0 && i < list.size() && list[i].ComRole != -1) return list[i].ComKey.str();
  return list.isEmpty() ? QString() : list[0].ComKey.str();
}

}  // namespace

Tfrm_DRAV2_S97::Tfrm_DRAV2_S97(QWidget *owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frm_DRAV2_S97"));
  setWindowTitle(QStringLiteral("공지 사항"));
  setAttribute(Qt::WA_DeleteOnClose);
  if (owner) setWindowIcon(owner->windowIcon());
  SetDBConnection(0, db_);
  // The keys of the own company and its group master are read once here; with no company loaded
  // this step is skipped and the window still opens.
  if (!App().ComInfoList.isEmpty()) {
    const TCom_Info &own = App().ComInfoList[0];
    keys_.ownKey = own.ComKey.str();
    GetGroupMasterCom(db_, QString::number(own.f_grp_no), keys_.groupMasterKey);
  }

  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  root->setSpacing(2);
  cxGrid = ui::make<QTableView>("cxGrid", this);
  using Col = RowListModel<NoticeRow>::Column;
  model = new RowListModel<NoticeRow>({Col{QStringLiteral("등록일자"), [](const NoticeRow &r) { return r.upDate; }},
                                       Col{QStringLiteral("등록시간"), [](const NoticeRow &r) { return r.upTime; }},
                                       Col{QStringLiteral("제목"), [](const NoticeRow &r) { return r.title; }},
                                       Col{QStringLiteral("내용"), [](const NoticeRow &r) { return r.text; }},
                                       Col{QStringLiteral("사번"), [](const NoticeRow &r) { return r.userNo; }},
                                       Col{QStringLiteral("등록자명"), [](const NoticeRow &r) { return r.userName; }},
                                       Col{QStringLiteral("파일명"), [](const NoticeRow &r) { return r.fileLoc; }}},
                                      this);
  ui::pickList(cxGrid, model);
  root->addWidget(cxGrid, 3);
  edt_Title = ui::make<QLineEdit>("edt_Title", this);
  edt_Title->setReadOnly(true);
  edt_Title->setAutoFillBackground(true);
  mmo_Text = ui::make<QPlainTextEdit>("mmo_Text", this);
  mmo_Text->setReadOnly(true);
  root->addWidget(edt_Title);
  root->addWidget(mmo_Text, 2);
  edt_Title->installEventFilter(this);
  // The filter goes on the viewport because a scroll area's mouse events arrive there, not at the
  // editor itself.
  mmo_Text->viewport()->installEventFilter(this);
  connect(cxGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showSelected(); });

  Timer_Blink = new QTimer(this);
  Timer_Blink->setObjectName(QStringLiteral("Timer_Blink"));
  Timer_Blink->setInterval(500);
  connect(Timer_Blink, &QTimer::timeout, this, [this] { blink(); });

  setMinimumSize(300, 260);
  setMaximumSize(640, 480);
  resize(468, 304);
  if (const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
    move(screen->availableGeometry().topLeft());
}

Tfrm_DRAV2_S97::~Tfrm_DRAV2_S97() = default;

void Tfrm_DRAV2_S97::disp_vac() {
  // Set at each call, as the choice in the main window can change while this window stays open;
  // today's date is taken anew for the same reason.
  keys_.selectedKey = selectedCompanyKey();
  const NoticeRows read =
      ReadNotices(db_, QStringLiteral("vacant view"), NoticeViewerStatement(keys_, Clock::today()), App().CodeArrays);
  // After a failed read the earlier rows and details stay on screen, and the title blinks all the
  // same.
  if (read.ok) {
    model->setRows(read.rows);
    if (model->rowCount() > 0) cxGrid->selectRow(0);
    showSelected();
  }
  Timer_Blink->start();
}

void Tfrm_DRAV2_S97::showSelected() {
  const int row = cxGrid->currentIndex().row();
  const bool has = row >= 0 && row < model->rows().size();
  edt_Title->setText(has ? model->rows()[row].title : QString());
  mmo_Text->setPlainText(has ? model->rows()[row].text : QString());
}

void Tfrm_DRAV2_S97::blink() {
  lit_ = !lit_;
  QPalette p = edt_Title->palette();
  p.setColor(QPalette::Base, lit_ ? kLightCyan : palette().color(QPalette::Window));
  edt_Title->setPalette(p);
}

void Tfrm_DRAV2_S97::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // A restore by the window system does not reload the list.
  if (!event->spontaneous()) disp_vac();
}

void Tfrm_DRAV2_S97::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  // ActivationChange arrives on losing activation too; the isActiveWindow test lets just the gain
  // set the time.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) App().NoticeSeenTime = Clock::timeText();
}

void Tfrm_DRAV2_S97::closeEvent(QCloseEvent *event) {
  // Stamped again, since the window may have stayed active long after the stamp of its activation.
  App().NoticeSeenTime = Clock::timeText();
  Timer_Blink->stop();
  db_.close();
  QWidget::closeEvent(event);
}

void Tfrm_DRAV2_S97::moveEvent(QMoveEvent *event) {
  QWidget::moveEvent(event);
  ui::SnapToScreenEdges(*this);
}

bool Tfrm_DRAV2_S97::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonDblClick && (watched == edt_Title || watched == mmo_Text->viewport())) {
    // WA_DeleteOnClose deletes later, from the event loop, so returning from here is still valid;
    // true ends the handling of the click.
    close();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void RegisterNoticeViewer() {
  RegisterWindowFactory({kNoticeViewerClass, QStringLiteral("공지 사항"), WindowUse::Single,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           auto *w = new Tfrm_DRAV2_S97(owner);
                           w->show();
                           return w;
                         },
                         [](QObject *window, const WindowArgs &) {
                           // A window that is already visible gets no new showEvent, so the
                           // refresh has to be called directly.
                           if (auto *w = qobject_cast<Tfrm_DRAV2_S97 *>(window)) w->disp_vac();
                         }});
}

}  // namespace drav
