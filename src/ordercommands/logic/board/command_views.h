#pragma once
// The panels and frames the board's commands show: the signature panel, the driver-message panel,
// the direct/SMS dispatch panel, the order-pass frame and the forced hand-over panel. They are
// widgets of the main window, which the order commands' window library reaches; the commands' rules
// ask for them through this interface, installed at start (InstallCommandViews). A view the program
// does not have (a frame not built yet) does nothing, and without views no command opens anything.
#include "shell/logic/board/board_cells.h"

#include <QList>
#include <QString>

class QWidget;

namespace drav {

class DbConnection;
struct CommandEnv;
struct CommandSubject;
struct DirectDispatchOrder;  // core/openers/driver_control.h
struct FareSupportCopy;      // ordercommands/logic/board/surcharges.h
struct FreightPassSettings;  // ordercommands/logic/board/freight_pass.h

// The board export's progress panel over the board (pan_EXCEL, "데이터 생성중....").
class BoardExportPanel {
 public:
  virtual ~BoardExportPanel() = default;
  // Shows `done` of `total` records and lets waiting events run; false once the panel has been
  // hidden, which stops the export.
  virtual bool progress(int done, int total) = 0;
  virtual bool shown() const = 0;
  virtual void finish() = 0;  // hides it
};

class BoardCommandViews {
 public:
  virtual ~BoardCommandViews() = default;
  // The order's handset signatures (pick-up, completion) over the board (Tframe_DisplaySign), or
  // "저장된 싸인이 없습니다." when it has none; false then.
  virtual bool ShowOrderSignatures(QWidget *owner, DbConnection &db, int orderNo) = 0;
  // The driver-message panel for the driver (Tframe_DrvSendMsg), centred over the board.
  virtual void OpenDriverMessage(QWidget *owner, int drvNo) = 0;
  // The direct/SMS dispatch panel for the order (Tframe_PerDrvSearch): with nearby, the drivers
  // around its start are searched at once ("주변기사 보기"); otherwise the driver edit takes the
  // focus ("직권/SMS 배차"). areaSearch: the start point lies in Korea.
  virtual void OpenDirectDispatch(QWidget *owner, const DirectDispatchOrder &order, bool areaSearch, bool nearby) = 0;
  // The order-pass frame in its board mode for the focused order (its route from the re-read row).
  virtual void OpenOrderPass(const CommandEnv &env, const CommandSubject &subject) = 0;
  // The forced hand-over panel for the focused order, with a search of the text in its edit.
  virtual void OpenHandOver(const CommandEnv &env, const CommandSubject &subject) = 0;
  // One of the order-time panels over the board for the focused order (none: nothing).
  enum class TimePanel { Times, Reservation, Elapsed, CopyDefine };
  virtual void OpenTimePanel(TimePanel, const CommandEnv &, const CommandSubject &) {}
  // The receipt panel "영수증 출력" over the board with the focused order's receipt; nothing when
  // the order has none.
  virtual void OpenReceiptPanel(const CommandEnv &, const CommandSubject &) {}
  // The receipts of the rows, the first in the preview and the rest straight to the printer.
  virtual void PrintReceiptBatch(const CommandEnv &, const QList<BoardRecord> &) {}
  // The return messages' send panel over the board, counting the board's selected rows.
  virtual void OpenReturnMessagePanel(const CommandEnv &, const CommandSubject &) {}
  // The credit-difference panel "신용차액 조정" over the board for the focused order.
  virtual void OpenCustAddAmtPanel(const CommandEnv &, const CommandSubject &) {}
  // A new order window of the company selected, filled with the fare-support copy's values, the
  // copy's orders queued for the share's pseudo driver.
  virtual void OpenFareSupportOrder(const CommandEnv &, const CommandSubject &, const FareSupportCopy &) {}
  // The batch hand-over panel "일괄 직권 인수/인계 작업" over the board for the ticked orders.
  virtual void OpenBatchHandOverPanel(const CommandEnv &, const CommandSubject &, const FreightPassSettings &) {}
  // The settlement history of the order of the table kind, over the board.
  virtual void OpenOrderAccounts(const CommandEnv &, int /*orderNo*/, int /*tableKind*/) {}
  // The board export's progress panel, shown with its gauge at 0 (none: the export runs without).
  virtual BoardExportPanel *OpenExportPanel(const CommandEnv &) { return nullptr; }
  // Hands a written export to the export opener; false when it could not be opened.
  virtual bool OpenExportFile(const QString &) { return false; }
};

// The views in use (nullptr: none).
BoardCommandViews *CommandViews();
void InstallCommandViews(BoardCommandViews *views);

}  // namespace drav
