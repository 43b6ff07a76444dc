/*
 * Opens the board commands' panels over the main window and feeds them the focused or ticked
 * orders. An opener that needs the board finds it from the command's owner and gives up quietly
 * when there is none. It then finds or makes its panel, hands over the order and a callback that
 * re-reads the board row, and places the panel in its host's coordinates. Callbacks that outlive
 * the call watch the main window through a QPointer and do nothing once it is gone. One shared
 * object serves the commands and keeps the receipt seal and the return-message settings.
 */
#include "ordercommands/board/command_views.h"

#include "core/app_context.h"
#include "core/data/dm.h"
#include "core/openers/driver_control.h"
#include "core/orders/order_lock.h"
#include "core/orders/order_window.h"
#include "core/services/services.h"
#include "core/system/run_time_libraries.h"
#include "ordercommands/board/batch_handover_panel.h"
#include "ordercommands/board/board_export_panel.h"
#include "ordercommands/board/cust_add_amt_panel.h"
#include "ordercommands/board/handover_panel.h"
#include "ordercommands/board/order_time_panels.h"
#include "ordercommands/board/receipt_panel.h"
#include "ordercommands/board/return_message_panel.h"
#include "ordercommands/logic/board/command_views.h"
#include "ordercommands/logic/board/surcharges.h"
#include "ordercommands/pass/order_pass_frame.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_options_controller.h"
#include "orderentry/order_window.h"
#include "ui/display_sign.h"
#include "ui/grid_export.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>

namespace drav {

namespace {

// The main window's board when the owner is the main window or one of its widgets; else nullptr.
MainBoard *boardOf(QWidget *owner) {
  // A missing board and an owner outside the main window give the same nullptr, so callers need
  // one test for both.
  MainBoard *board = Services().board;
  return board && board->hosts(owner) ? board : nullptr;
}

// Reads the board row again once a panel is done, while the main window is still there.
std::function<void()> rowRefresh(MainBoard *main, int row) {
  // The QPointer turns null when the window is destroyed, and the raw `main` pointer is used only
  // after that test.
  QPointer<QWidget> window(main->mainWindow());
  return [main, window, row] {
    if (window) main->RefreshBoardRow(row, true, true);
  };
}

// A panel floating over `host`, horizontally centred with its top at `top`, in front.
void showOver(QWidget *panel, QWidget *host, int top) {
  // Changing the parent hides a widget and moves it to the new parent's corner, so this has to
  // come before the move and the show.
  if (panel->parentWidget() != host) panel->setParent(host);
  // A panel 380 wide on a host 1000 wide lands at x = 310. The lower bound of 0 keeps the left and
  // top edges inside a host smaller than the panel.
  panel->move(std::max(0, (host->width() - panel->width()) / 2), std::max(0, top));
  panel->raise();
  panel->show();
}

class MainWindowCommandViews : public BoardCommandViews {
 public:
  bool ShowOrderSignatures(QWidget *owner, DbConnection &db, int orderNo) override {
    MainBoard *main = boardOf(owner);
    return main && main->ShowOrderSignatures(db, orderNo);
  }

  void OpenDriverMessage(QWidget *owner, int drvNo) override {
    MainBoard *main = boardOf(owner);
    DriverMessageFrameApi *frame = main ? main->driverMessageFrame() : nullptr;
    if (!frame || !frame->panel()) return;
    QWidget *panel = frame->panel();
    // Over the board, centred on the window's width, its middle 200 pixels above the window's.
    QWidget *window = main->mainWindow();
    // In a window 900 high a panel 200 high gets 450 - 200 - 100 = 150. That is measured in the
    // window, so it is mapped to the board panel, whose coordinates showOver expects.
    const int top = window->height() / 2 - 200 - panel->height() / 2;
    showOver(panel, main->boardPanel(), main->boardPanel()->mapFrom(window, QPoint(0, top)).y());
    // ShowDriverInfo takes no driver argument, so the number has to be set first.
    frame->setDriverNo(drvNo);
    frame->ShowDriverInfo();
    frame->OpenPanel(true, false, false, QString(), App().CurComIndex);
    panel->raise();
    panel->show();
  }

  // With `nearby` the panel is shown before it is reset and the search starts at once. Otherwise
  // it is shown only after the order is filled in, and the driver field gets the focus.
  void OpenDirectDispatch(QWidget *owner, const DirectDispatchOrder &order, bool areaSearch, bool nearby) override {
    MainBoard *main = boardOf(owner);
    DirectDispatchFrameApi *frame = main ? main->directDispatchFrame() : nullptr;
    if (!frame || !frame->panel()) return;
    main->HidePopupPanels();
    QWidget *panel = frame->panel();
    if (nearby) showOver(panel, main->boardPanel(), 20);
    frame->ResetPanel(true);
    // Lets pending repaints through before the order is set, while the user's clicks and keys stay
    // queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    frame->setOrder(order);
    frame->setAreaSearchEnabled(areaSearch);
    if (nearby) {
      frame->FlatButton_ArSearchClick();
      return;
    }
    showOver(panel, main->boardPanel(), 20);
    frame->focusDriverEdit();
  }

  void OpenOrderPass(const CommandEnv &env, const CommandSubject &s) override {
    MainBoard *main = boardOf(env.owner);
    // The cast also gives nullptr when the frame is of another type, so both cases end at the test
    // below.
    auto *frame = main ? qobject_cast<Tframe_OrderPass *>(main->orderPassFrame()) : nullptr;
    if (!frame) return;
    OrderPassInputs in;
    in.mode = 0;
    in.startAreaCode = FocusedText(s, "f_s_dong_cd");
    in.arrivalAreaCode = FocusedText(s, "f_e_dong_cd");
    in.startPlace = FocusedText(s, "f_s_pos");
    in.arrivalPlace = FocusedText(s, "f_e_pos");
    in.car = FocusedText(s, "f_car");
    in.carCode = FocusedText(s, "f_car_code");
    frame->setInputs(in);
    frame->setBoardOrder({env.db, FocusedOrderNo(s), in.car, in.carCode, rowRefresh(main, s.focusedRow)});
    QWidget *host = main->boardPanel();
    // A host 800 high and a frame 400 high give a top of 100; a negative result is raised to 0 in
    // showOver.
    showOver(frame, host, (host->height() - frame->height()) / 2 - 100);
    // Runs last, when the inputs and the board order are already in the frame.
    frame->LoadPassTargets();
  }

  void OpenHandOver(const CommandEnv &env, const CommandSubject &s) override {
    MainBoard *main = boardOf(env.owner);
    if (!main || !main->receptionPanel()) return;
    // No pointer to the panel is kept: it is looked up by type among the host's direct children,
    // so it is made and registered as a pop-up once.
    HandOverPanel *panel = main->receptionPanel()->findChild<HandOverPanel *>(QString(), Qt::FindDirectChildrenOnly);
    if (!panel) {
      panel = new HandOverPanel(main->receptionPanel());
      main->addPopupPanel(panel);
    }
    panel->setOrder(env, s, rowRefresh(main, s.focusedRow));
    QWidget *host = main->receptionPanel();
    // With a host 800 high and a panel 300 high the top is 400 - 300 + 100 = 200.
    showOver(panel, host, host->height() / 2 - panel->height() + 100);
    panel->FlatButton44Click();
  }

  void OpenTimePanel(TimePanel which, const CommandEnv &env, const CommandSubject &s) override {
    MainBoard *main = boardOf(env.owner);
    if (!main || !main->boardPanel()) return;
    QWidget *host = main->boardPanel();
    OrderTimePanelBase *panel = nullptr;
    switch (which) {
      case TimePanel::Times: panel = timePanel<OrderTimesPanel>(main, host); break;
      case TimePanel::Reservation: panel = timePanel<ReservationPanel>(main, host); break;
      case TimePanel::Elapsed: panel = timePanel<ElapsedTimesPanel>(main, host); break;
      case TimePanel::CopyDefine: panel = timePanel<CopyDefinePanel>(main, host); break;
    }
    // The panel may be left from an earlier command, so order, environment and refresh callback
    // are replaced at each opening.
    panel->setOrder(env, s, rowRefresh(main, s.focusedRow));
    const int middle = host->height() / 2;
    if (which == TimePanel::Elapsed) {
      showOver(panel, host, middle - panel->height() - 100);
      // showOver centres the panel, so the shift of 20 pixels to the left has to follow it.
      panel->move(std::max(0, (host->width() - panel->width()) / 2 - 20), panel->y());
    } else {
      showOver(panel, host, middle - panel->height() - 30);
    }
    // A cast to another panel's class gives nullptr, so these tests start the opening step that
    // belongs to the panel just shown.
    if (auto *p = qobject_cast<OrderTimesPanel *>(panel)) p->M_N_603Click();
    if (auto *p = qobject_cast<ReservationPanel *>(panel)) p->M_N_501Click();
    if (auto *p = qobject_cast<ElapsedTimesPanel *>(panel)) p->M_N_202Click();
    if (auto *p = qobject_cast<CopyDefinePanel *>(panel)) p->M_N_701Click();
  }

  void OpenReceiptPanel(const CommandEnv &env, const CommandSubject &s) override {
    MainBoard *main = boardOf(env.owner);
    if (!main || !main->boardPanel()) return;
    QWidget *host = main->boardPanel();
    auto *panel = host->findChild<ReceiptPanel *>(QString(), Qt::FindDirectChildrenOnly);
    if (!panel) {
      panel = new ReceiptPanel(host, seal_);
      main->addPopupPanel(panel);
      QPointer<QWidget> window(main->mainWindow());
      panel->hidePopupPanels = [main, window] {
        if (window) main->HidePopupPanels();
      };
    }
    // On false the method ends before the panel is placed or shown. The second database is passed
    // as nullptr when the data module does not exist.
    if (!panel->M_N_505_1Click(env, s, App().DRAV2_m_DM ? &App().DRAV2_m_DM->DRAVDB_Func2 : nullptr)) return;
    // Centred over the board's panel, in front, "OK" focused.
    panel->move(std::max(0, (host->width() - panel->width()) / 2), std::max(0, (host->height() - panel->height()) / 2));
    panel->raise();
    panel->show();
    panel->XiButton9->setFocus();
  }

  void PrintReceiptBatch(const CommandEnv &env, const QList<BoardRecord> &rows) override {
    // The qualifier picks the free function; without it the member's own name would hide it.
    drav::PrintReceiptBatch(env, App().DRAV2_m_DM ? &App().DRAV2_m_DM->DRAVDB_Func2 : nullptr, rows, seal_, env.owner);
  }

  void OpenFareSupportOrder(const CommandEnv &env, const CommandSubject &s, const FareSupportCopy &copy) override {
    if (!env.db) return;
    TCallData call;
    if (!OpenOrderLocked(*env.db, call, nullptr, s.companies.viewIndex, 0, true, nullptr, false, 0, App().NoCallData,
                         env.owner))
      return;
    // OpenOrderLocked returns no window, so the one it opened is taken from LastOrderWindow. The
    // casts and the RowOpen test make sure there is an order to write into.
    auto *window = qobject_cast<Tfrm_DRAV2_S2A *>(LastOrderWindow());
    Tframe_S2A1 *frame = window ? window->orderFrame() : nullptr;
    if (!frame || !frame->session().RowOpen) return;
    // The copy's values over the new order's columns of the same name.
    OrderRecord &r = frame->session().order;
    // Copied values whose column the new order lacks are skipped.
    for (auto it = copy.values.cbegin(); it != copy.values.cend(); ++it)
      if (r.has(it.key())) r.setValue(it.key(), it.value());
    // The values were written to the record alone, so the frame has to show it again.
    frame->ShowRecord();
    // The copy carries no extra amounts: their panels go.
    for (const char *name : {"FlatPanel_A8", "FlatPanel_A9", "FlatPanel_A11", "FlatPanel_B8", "FlatPanel_B9",
                             "FlatPanel_B10", "FlatPanel_C8", "FlatPanel_C9", "FlatPanel_C10"})
      if (QWidget *panel = frame->findChild<QWidget *>(QLatin1String(name))) panel->hide();
    frame->options().ShowCodeButtons(1);
    frame->options().ShowCodeButtons(2);
    for (int orderNo : copy.queue) frame->QueueSharedOrder(orderNo);
  }

  void OpenBatchHandOverPanel(const CommandEnv &env, const CommandSubject &s, const FreightPassSettings &f) override {
    MainBoard *main = boardOf(env.owner);
    if (!main || !main->boardPanel()) return;
    QWidget *host = main->boardPanel();
    auto *panel = host->findChild<BatchHandOverPanel *>(QString(), Qt::FindDirectChildrenOnly);
    if (!panel) {
      panel = new BatchHandOverPanel(host);
      main->addPopupPanel(panel);
    }
    QPointer<QWidget> window(main->mainWindow());
    // The panel gets a function and not a list, so it reads the ticks when OK is pressed; after
    // the window is gone it gets an empty list.
    panel->setUp(env, s.user, f, [main, window] { return window ? main->tickedRecords() : QList<BoardRecord>(); });
    panel->Prepare(static_cast<int>(s.ticked.size()));
    // Centred on the order-reception panel's width, 100 pixels below the board's top.
    const int width = main->receptionPanel() ? main->receptionPanel()->width() : host->width();
    // Uses the width left by setUp, which fits the panel to its visible rows. A reception panel
    // 1000 wide and a panel 380 wide give x = 310.
    panel->move(std::max(0, width / 2 - panel->width() / 2), 100);
    panel->raise();
    panel->show();
  }

  void OpenReturnMessagePanel(const CommandEnv &env, const CommandSubject &) override {
    MainBoard *main = boardOf(env.owner);
    if (!main || !main->boardPanel()) return;
    // Over the right-hand panel while it is shown, else over the board.
    QWidget *host = main->sidePanel() && main->sidePanel()->isVisible() ? main->sidePanel() : main->boardPanel();
    // The search covers only the host chosen above, so the side panel and the board can each come
    // to own a panel of this kind.
    auto *panel = host->findChild<ReturnMessagePanel *>(QString(), Qt::FindDirectChildrenOnly);
    if (!panel) {
      panel = new ReturnMessagePanel(host, returnSettings_);
      main->addPopupPanel(panel);
    }
    QPointer<QWidget> window(main->mainWindow());
    const auto selected = [main, window]() {
      QList<int> orders;
      if (!window) return orders;
      // The order number is read from a record's first field, and empty records are left out.
      for (const BoardRecord &r : main->commandRecords())
        if (!r.isEmpty()) orders << r[0].toInt();
      return orders;
    };
    const auto selectAll = [main, window] {
      if (window) main->selectAllRows();
    };
    // The sender: the user's mobile number, else the telephone of the company in view.
    const TCom_Info *company = App().companyScope().viewed();
    const QString from = ReturnMessageSender(App().CurUser.f_hp, company ? company->f_tel : QString());
    panel->setUp(env, &MsgSenderLib(), from, selected, selectAll);
    panel->ShowCounter();
    // A host 800 high and a panel 200 high give a top of 400 - 200 - 30 = 170.
    panel->move(std::max(0, host->width() / 2 - panel->width() / 2),
                std::max(0, host->height() / 2 - panel->height() - 30));
    panel->raise();
    panel->show();
  }

  void OpenCustAddAmtPanel(const CommandEnv &env, const CommandSubject &s) override {
    MainBoard *main = boardOf(env.owner);
    if (!main || !main->boardPanel()) return;
    // Over the right-hand panel while it is shown, else over the board: centred on its width, its
    // bottom 30 pixels above the middle.
    QWidget *host = main->sidePanel() && main->sidePanel()->isVisible() ? main->sidePanel() : main->boardPanel();
    auto *panel = timePanel<CustAddAmtPanel>(main, host);
    // Fills in the amounts before the panel appears.
    panel->mnCustAddAmtClick(env, s, rowRefresh(main, s.focusedRow));
    showOver(panel, host, host->height() / 2 - panel->height() - 30);
    panel->ComboBox3->setFocus();
  }

  void OpenOrderAccounts(const CommandEnv &env, int orderNo, int tableKind) override {
    if (MainBoard *main = boardOf(env.owner)) main->ShowOrderAccounts(orderNo, tableKind);
  }

  BoardExportPanel *OpenExportPanel(const CommandEnv &env) override {
    MainBoard *main = boardOf(env.owner);
    if (!main || !main->receptionPanel() || !main->boardPanel()) return nullptr;
    QWidget *host = main->receptionPanel();
    auto *panel = host->findChild<BoardExportProgressPanel *>(QString(), Qt::FindDirectChildrenOnly);
    // This panel is not registered with addPopupPanel, because hiding it means stopping the export
    // and it must not go along with the pop-ups.
    if (!panel) panel = new BoardExportProgressPanel(host);
    panel->start();
    // Over the board's left edge, in the middle of the order-reception panel's height.
    const int left = host->mapFromGlobal(main->boardPanel()->mapToGlobal(QPoint(0, 0))).x() + 12;
    panel->move(std::max(0, left), std::max(0, host->height() / 2 - panel->height() / 2));
    panel->raise();
    panel->show();
    // Draws the panel before the caller starts on its records; a click made now is handled later,
    // when progress runs the events.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return panel;
  }

  bool OpenExportFile(const QString &path) override { return OpenExportedFile(path); }

  void setSeal(QImage seal) { seal_ = std::move(seal); }
  void setReturnSettings(ReturnMessageSettings settings) { returnSettings_ = std::move(settings); }

 private:
  QImage seal_;
  ReturnMessageSettings returnSettings_;
  // The main window's one panel of a kind, made on first use and hidden with the pop-up panels.
  template <class Panel>
  Panel *timePanel(MainBoard *main, QWidget *host) {
    // Host and type together identify the panel, so calling this with another host makes a second
    // one there.
    Panel *panel = host->findChild<Panel *>(QString(), Qt::FindDirectChildrenOnly);
    if (!panel) {
      panel = new Panel(host);
      main->addPopupPanel(panel);
    }
    return panel;
  }
};

}  // namespace

void InstallMainWindowCommandViews(const Settings &settings) {
  // Static, because InstallCommandViews receives a pointer that has to stay valid after this
  // function returns. A repeated call updates the same object.
  static MainWindowCommandViews views;
  views.setSeal(ReceiptSealOf(settings));
  views.setReturnSettings(ReturnMessageSettings::fromSettings(settings));
  InstallCommandViews(&views);
}

}  // namespace drav
