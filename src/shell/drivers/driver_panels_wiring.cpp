#include "shell/drivers/driver_panels_wiring.h"

#include "core/app_context.h"
#include "core/data/dm.h"
#include "core/lookups/driver_lookups.h"
#include "core/system/run_time_libraries.h"
#include "shell/board/board_drag.h"
#include "shell/board/board_interaction.h"
#include "shell/board/board_panel.h"
#include "shell/drivers/driver_frames.h"
#include "shell/drivers/driver_info_panels.h"
#include "shell/drivers/driver_list_panel.h"
#include "shell/logic/shell_context.h"
#include "shell/main/main_window.h"
#include "ui/grid_export.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTableView>

namespace drav {

namespace {

DbConnection &functionDb(Tfrm_DRAV2_m_main &w) { return App().DRAV2_m_DM ? App().DRAV2_m_DM->DRAVDB_Func : w.DRAVDB; }

DriverExtInfoPanel::Context extContext() {
  const AppContext &app = App();
  DriverExtInfoPanel::Context c;
  if (app.ComInfoList.isEmpty()) return c;
  const int index = std::clamp(app.CurComIndex, 0, static_cast<int>(app.ComInfoList.size()) - 1);
  c.allSelected = index == 1;
  c.viewComKey = app.ComInfoList[index].ComKey.str();
  c.ownRole = app.ComInfoList[0].ComRole;
  c.viewDrvVAcnt = app.ComInfoList[index].DrvVAcntYN;
  return c;
}

}  // namespace

void WireDriverPanels(Tfrm_DRAV2_m_main &w, const QStringList &docLabelCompanies, const QString &driverCountScaleKey) {
  DriverListPanel *list = w.drivers.pan_LEFT;
  BoardInteraction &board = w.board->interaction();
  list->docLabelCompanies = docLabelCompanies;
  list->hidePopupPanels = [&board] { board.HidePopupPanels(); };
  // The automatic refresh loads the list and asks for the driver counts.
  w.boardRefresh().sources.loadDriverList = [list, scaleKey = driverCountScaleKey] {
    list->LoadDriverList();
    list->pan_DISP_Drv->LoadDriverCounts(CurrentDriverCountsInput(scaleKey, list->filter().stateIndex == 0));
  };
  w.boardRefresh().sources.driverListAuto = [list] { return list->autoRefresh(); };
  // The operator's column widths of the settings file, once the list belongs to a logged-in user.
  QObject::connect(&w, &Tfrm_DRAV2_m_main::postLoginDone, list,
                   [list] { list->applyColumnWidths(Shell().IniOpts.DrvGridWidths); });
  // "조회" starts the automatic refresh's count again, at five ticks, and asks for the counters of
  // the list it loads.
  QObject::connect(list, &DriverListPanel::searchClicked, &w, [&w, list, scaleKey = driverCountScaleKey] {
    w.boardRefresh().counters.driverTicks = 0;
    w.boardRefresh().counters.driverPeriod = 5;
    list->pan_DISP_Drv->LoadDriverCounts(CurrentDriverCountsInput(scaleKey, list->filter().stateIndex == 0));
  });

  // A driver column of the board: who runs the order.
  QObject::connect(&board, &BoardInteraction::driverInfoRequested, &w,
                   [&w](const QPoint &pos, const QString &branch, const QString &company, int tableKind, int orderNo) {
                     const QPoint at = w.parts.Panel_Main->mapFrom(&w, pos);
                     w.drivers.pan_DrvInfo->ShowOrderDriverInfo(functionDb(w), at, branch, company, tableKind, orderNo,
                                                                App().AllComKeys);
                   });
  QObject::connect(w.drivers.pan_DrvInfo->FlatButton_Map, &QPushButton::clicked, &w, [&w] {
    ShowOrderDriverPosition(&w, w.drivers.pan_DrvInfo->evaluation.orderNo, w.drivers.pan_DrvInfo->LastDriverInfoNo,
                            false);
  });

  // A click on the driver list: a button other than the left one shows the driver's details.
  QObject::connect(
      list, &DriverListPanel::driverCellClicked, &w,
      [&w, list, &board](int row, Qt::MouseButton button, const QRect &cell) {
        board.HidePopupPanels();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        list->SelectedDriverRow = row;
        if (button == Qt::LeftButton || row < 0 || row >= list->model().rowCount()) return;
        // The driver's orders of the day in the driver-orders frame.
        ShowSelectedDriverOrders(w, list->model().row(row).value(kDrvIdx).trimmed());
        DriverExtInfoPanel *info = w.drivers.pan_DRV_Ext_info;
        info->fill(functionDb(w), list->model().row(row), extContext());
        QWidget *viewport = list->cxGrid_Drv0TableView1->viewport();
        const QPoint cellBottom = w.parts.Panel_Main->mapFromGlobal(viewport->mapToGlobal(cell.bottomLeft()));
        const QPoint listRight = w.parts.Panel_Main->mapFromGlobal(list->mapToGlobal(QPoint(list->width(), 0)));
        const QPoint wanted(std::max(0, listRight.x()) + 10, cellBottom.y() + 2);
        info->move(PlacePopupInside(wanted, info->size(), w.parts.Panel_Main->size()));
        info->raise();
        info->show();
      });
  QObject::connect(w.drivers.pan_DRV_Ext_info, &DriverExtInfoPanel::showDriverMap, &w,
                   [&w](int drvNo) { ShowDriverMap(&w, drvNo, false, QString()); });
  // "저장": the work state and the ban as changed; the list shows the new state at once.
  QObject::connect(w.drivers.pan_DRV_Ext_info->FlatButton15, &QPushButton::clicked, &w, [&w, list] {
    DriverExtInfoPanel *info = w.drivers.pan_DRV_Ext_info;
    const AppContext &app = App();
    if (app.ComInfoList.isEmpty()) return;
    const DriverStatusSave save = info->saveInput();
    const DriverStatusOutcome out =
        SaveDriverStatus(functionDb(w), save, {app.ComInfoList[0], app.AllComKeys, app.AllComKeysNoTmp});
    if (out.outsideScope) return;
    if (!out.writtenState.isEmpty())
      list->model().setDriverValue(QString::number(save.drvNo), kDrvNow, out.writtenState);
    info->pan_drv_acc_memo->hide();
    // A failed write keeps the panel, so that the operator can try again.
    if (!out.failed) info->hide();
  });
  // "PDA공지": the driver message panel for this one driver, right-aligned with the driver's panel.
  QObject::connect(w.drivers.pan_DRV_Ext_info->FlatButton13, &QPushButton::clicked, &w, [&w] {
    DriverMessageFrameApi *frame = DriverMessageFrameOf(w);
    if (!frame) return;
    DriverExtInfoPanel *info = w.drivers.pan_DRV_Ext_info;
    QWidget *message = frame->panel();
    if (message->parentWidget() != info->parentWidget()) message->setParent(info->parentWidget());
    message->move(info->x() + info->width() - message->width(), info->y());
    // The driver first: the panel takes its receiver number from him.
    frame->setDriverNo(info->driverNo());
    frame->ShowDriverInfo();
    frame->OpenPanel(true, true, false, QString(), App().CurComIndex);
    message->show();
    message->raise();
  });

  // A double click on a driver: his orders on the board.
  QObject::connect(list, &DriverListPanel::driverDoubleClicked, &w,
                   [&w](int drvNo) { w.boardRefresh().ShowDriverOrders(drvNo); });

  // A board order dragged onto a driver at work: the direct dispatch of the main window.
  w.board->enableRowDrags(w);
  QObject::connect(
      list, &DriverListPanel::boardOrderDropped, &w,
      [&w](int drvNo, const QString &drvId, const QString &drvName) { w.ConfirmDispatch(drvNo, drvId, drvName); });

  // The list's extras and its export.
  QObject::connect(list, &DriverListPanel::extrasClicked, &w, [&w] {
    if (w.drivers.pan_DRV_ORDER->isVisible()) {
      w.drivers.pan_DRV_ORDER->hide();
      return;
    }
    w.drivers.pan_DRV_ORDER->move(
        PlacePopupInside(QPoint(4, 4), w.drivers.pan_DRV_ORDER->size(), w.parts.Panel_Main->size()));
    w.drivers.pan_DRV_ORDER->raise();
    w.drivers.pan_DRV_ORDER->show();
  });
  QObject::connect(w.drivers.pan_DRV_ORDER->FlatButton50, &QPushButton::clicked, &w,
                   [list] { ExportGridXls(list->cxGrid_Drv0TableView1, QStringLiteral("기사목록")); });
}

}  // namespace drav
