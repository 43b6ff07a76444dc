/*
 * Lists one driver's events of one day in a small tool window and registers the factory that opens
 * it. The factory unpacks a DriverInOutDay, sets the date and then the driver number, and the
 * second call starts the read. The reader's finished signal fills the model and emits done().
 */
#include "people/driver_inout_window.h"

#include "core/app_context.h"
#include "core/data/dm.h"
#include "core/ui/window_registry.h"
#include "people/logic/driver_attendance.h"
#include "registers/list_grid.h"

#include <QFont>
#include <QVBoxLayout>

namespace drav {

TfmDRAV2_DrvInOutHis::TfmDRAV2_DrvInOutHis(QWidget *owner, const DbConnection &db)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), db_(db) {
  setObjectName(QStringLiteral("fmDRAV2_DrvInOutHis"));
  // Closing the window deletes it, so a pointer kept by a caller dangles afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("기사출퇴근 기록"));
  QFont f(QStringLiteral("굴림체"));
  f.setPointSize(9);
  setFont(f);
  reader_ = new ListReader(QStringLiteral("DrvInOutHis"), this);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  model_ = new ListModel(DriverDayEventColumns(), this);
  grid = new ListGrid(this, QStringLiteral("검색된 데이터가 없습니다."), 18, QColor(0xB6, 0xCA, 0xEA));
  grid->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
  grid->setListModel(model_);
  root->addWidget(grid);
  connect(reader_, &ListReader::finished, this, [this](bool ok) {
    model_->setRows(ok ? reader_->rows() : ListRows());
    emit done();
  });
  resize(286, 520);
  // Centred on the main window (the owner's top-level window).
  if (QWidget *main = owner ? owner->window() : nullptr) {
    // Relies on the resize above. With the main window's centre at (960, 540), the 286 by 520
    // window moves to (817, 280).
    const QPoint centre = main->geometry().center();
    move(centre - QPoint(width() / 2, height() / 2));
  }
}

void TfmDRAV2_DrvInOutHis::setDrvNo(int drvNo) {
  drvNo_ = drvNo;
  // Clears the old rows at once, so the previous driver's events don't stand under the new number
  // while the read runs.
  model_->setRows({});
  if (reader_->busy()) return;
  reader_->start(db_, DriverDayEventsStatement(drvNo, baseDate_, db_.dialect()));
}

void RegisterDriverInOutWindow() {
  RegisterWindowFactory({kDriverInOutClass, QStringLiteral("기사출퇴근 기록"), WindowUse::PerUse,
                         [](QWidget *owner, const WindowArgs &args) -> QObject * {
                           TDRAV2_m_DM *dm = App().DRAV2_m_DM;
                           const DriverInOutDay *day = args.get<DriverInOutDay>();
                           // Without the data module or a DriverInOutDay argument there is nothing
                           // to read, and the opener gets nullptr.
                           if (!dm || !day) return nullptr;
                           auto *w = new TfmDRAV2_DrvInOutHis(owner, dm->DRAVDB);
                           // Must come before setDrvNo, which builds its statement from baseDate_
                           // immediately.
                           w->setBaseDate(day->baseDate);
                           w->setDrvNo(day->drvNo);
                           w->show();
                           return w;
                         }});
}

}  // namespace drav
