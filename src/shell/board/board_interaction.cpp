/*
 * Turns mouse and key events on the order board into menus, panels, ticks, searches and commands.
 * The event filter sorts the events of the grid, its viewport and its header and passes them to
 * the handlers. A cell click first updates the focused row and closes the pop-ups;
 * DecideBoardClick then picks the action from plain values, and the click handler carries it out.
 * Commands get their rows from the selection, the ticks and the focused record, and afterwards ask
 * for a refresh through the hooks. The focused row and record stay as they were while two or more
 * rows are selected.
 */
#include "shell/board/board_interaction.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/data/dm.h"
#include "core/db/query.h"
#include "core/orders/order_lock.h"
#include "core/settings.h"
#include "shell/board/board_panel.h"
#include "shell/logic/board/board_model.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QThread>  // board_panel.h holds QPointer<QThread>

namespace drav {

namespace {

// pan_DrvInfo goes back to this height when it is hidden.
constexpr int kDrvInfoHeight = 118;

// The credit-difference command, run by a click on its column.
const QString kCustAddAmtCommand = QStringLiteral("mnCustAddAmt");

// Catalogue entries (0-based) by their number NN.
constexpr int nn(int number) { return number - 1; }

// The list holds numbers counted from 1 while entry counts from 0, so number 8 matches entry 7.
// The -1 of a column without an entry matches none.
bool isPhoneEntry(int entry) {
  for (int n : {8, 10, 68, 70, 75, 76, 89})
    if (entry == nn(n)) return true;
  return false;
}

bool isDriverEntry(int entry) {
  for (int n : {15, 16, 56, 57})
    if (entry == nn(n)) return true;
  return false;
}

// The digits of the text, and a minus sign kept when it is the text's first character.
QString digitsAndSign(const QString &text) {
  QString out;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    // "-1,200" gives "-1200" and "010-1234" gives "0101234". Only the ASCII digits pass; digits of
    // other scripts are dropped.
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (i == 0 && c == QLatin1Char('-'))) out += c;
  }
  return out;
}

QString keyOf(int index) {
  return index >= 0 && index < App().ComInfoList.size() ? App().ComInfoList[index].ComKey.str() : QString();
}

}  // namespace

void BoardPopupPanels::add(std::initializer_list<QWidget *> list) {
  for (QWidget *w : list)
    if (w) panels << w;
}

void BoardInteraction::HidePopupPanels() {
  // Replaces the override cursor on top of the stack without removing it, so whoever set it must
  // still restore it. With no override set there is nothing to change.
  if (QGuiApplication::overrideCursor()) QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
  // The pointers turn null when their widget is deleted, so a panel that has gone is passed over.
  for (const QPointer<QWidget> &w : popupPanels.panels)
    if (w) w->hide();
  if (find_) find_->hide();
  if (QWidget *info = popupPanels.pan_DrvInfo) {
    info->hide();
    info->resize(info->width(), kDrvInfoHeight);
  }
  if (QWidget *b = popupPanels.Panel_MainB) b->show();
  grid_->setEnabled(true);
}

// A missing setting keeps the default already in r. The two company keys are trimmed because they
// are compared whole; the prefix keeps its blanks.
BoardClickRules BoardClickRules::fromSettings(const Settings &s) {
  BoardClickRules r;
  r.pickupStaffPrefix = s.text(QStringLiteral("Board/PickupStaffPrefix"), r.pickupStaffPrefix);
  r.pickupStaffKey = s.text(QStringLiteral("Board/PickupStaffKey"), r.pickupStaffKey).trimmed();
  r.phoneOrderCompany = s.text(QStringLiteral("CallerId/PhoneOrderCompany"), r.phoneOrderCompany).trimmed();
  return r;
}

// Works only on its arguments and changes nothing. The right button always gives a menu; any other
// button goes on to the column tests, and a column without a rule, or a value that fails its test,
// leaves the kind at None.
BoardClickDecision DecideBoardClick(Qt::MouseButton button, int entry, const BoardRecord &record,
                                    const QString &cellText, const BoardClickContext &c, const BoardClickRules &rules) {
  BoardClickDecision d;
  if (button == Qt::RightButton) {
    d.kind = BoardClickDecision::Menu;
    // The test for an empty prefix is needed: every user ID starts with an empty string, so each
    // user with the matching company key would get the pick-up menu.
    if (!rules.pickupStaffPrefix.isEmpty() && c.userId.startsWith(rules.pickupStaffPrefix) &&
        c.ownComKey == rules.pickupStaffKey)
      d.menu = BoardMenu::Pickup;
    else if (entry == nn(50) && c.directMenuHasItems)
      d.menu = BoardMenu::Direct;
    else if (entry == nn(4))
      d.menu = BoardMenu::Status;
    else
      d.menu = BoardMenu::Main;
    return d;
  }

  if (isPhoneEntry(entry)) {
    const QString phone = QString(cellText).remove(QLatin1Char('-'));
    // Counted without dashes: "123-4567" has 7 characters and does nothing, "1234-5678" has 8 and
    // opens the menu.
    if (phone.trimmed().size() < 8) return d;
    d.kind = BoardClickDecision::PhoneMenu;
    d.text = phone;
    // Only the first four characters of the company key count here. For other companies or columns
    // orderNo stays 0, and the menu gets the number alone.
    if (c.viewComKey.left(4) == rules.phoneOrderCompany && (entry == nn(75) || entry == nn(76)))
      d.orderNo = record.value(0).toInt();
    return d;
  }
  if (isDriverEntry(entry)) {
    bool numeric = false;
    const int status = record.value(kBoardFieldStatus).toString().trimmed().toInt(&numeric);
    // Statuses "00" to "03" open the driver panel, "04" does not. Text that is no number converts
    // to 0 and would pass the comparison, hence the numeric flag.
    if (numeric && status <= 3) d.kind = BoardClickDecision::DriverInfo;
    return d;
  }
  if (entry == nn(44) || entry == nn(91) || entry == nn(95)) {
    d.kind = BoardClickDecision::Clipboard;
    d.text = cellText;
    return d;
  }
  if (entry == nn(59)) {
    if (c.newCustAddAmt && c.selectedCount >= 1) d.kind = BoardClickDecision::CustAddAmt;
    return d;
  }
  if (entry == nn(94)) {
    const QString digits = digitsAndSign(cellText);
    // "010-1234-5678" leaves 11 digits and is called; "02-123-4567" leaves 9 and is not.
    if (digits.size() >= 11) {
      d.kind = BoardClickDecision::Call;
      d.text = QString(digits).remove(QLatin1Char('-'));
    }
    return d;
  }
  return d;
}

int TickAllRecords(BoardModel &model, int selectedCheckCount) {
  const int n = model.rowCount();
  if (n == 0) return selectedCheckCount;
  if (model.isTicked(0)) {
    model.setTicks(0, n - 1, false);
    return 0;
  }
  // With 50 rows the last one ticked is row 29, with 10 rows it is row 9.
  const int last = std::min(n - 1, kTickAllLimit - 1);
  // A record that was ticked already is not counted twice.
  for (int r = 0; r <= last; ++r)
    if (!model.isTicked(r)) ++selectedCheckCount;
  // Must come after the count, which looks for records still unticked. With 3 of the first 30
  // ticked and a count of 3, the loop adds 27 and returns 30.
  model.setTicks(0, last, true);
  return selectedCheckCount;
}

bool OpenBoardOrder(DbConnection &db, int orderNo, int tableKind, int comIndex, QWidget *owner) {
  DbQuery q(db, QStringLiteral("--"));
  // The table name is joined into the text while the order number is bound. Neither FROM nor WHERE
  // has a blank on the side of the name, so the name has to bring both.
  const QString sql =
      QStringLiteral(
          "SELECT f_icom_no, f_icoms_no, f_k_cd, f_kcom_no, f_kcoms_no, f_kcom_nm, f_status, f_last_time, f_cust_no,"
          " f_drv_no, f_per_no, f_wait_text, f_accepter, f_cancel_user, f_cust_nm, f_s_pos_drv, f_e_pos_drv, f_tot_amt,"
          " f_s_time, f_today_no, f_no, f_calc_yn1, f_igrp_no, f_xgrp_no, f_xcom_no, f_xcoms_no, f_wait_cd, f_kgrp_no"
          " FROM") +
      ProcessTableName(tableKind, false, db.dialect()) + QStringLiteral("WHERE f_no = ?");
  // After a failed query the connections are set up again, but the query is not repeated; the
  // operator has to open the order once more.
  if (!q.exec(sql, {orderNo})) {
    if (App().DRAV2_m_DM) App().DRAV2_m_DM->ConnectAll();
    return false;
  }
  if (!q.next()) return false;  // the order is gone: there is nothing to open
  const QSqlRecord row = RecordFromRow(q.row());
  TCallData call;
  // The row and the call data are locals handed over by address and reference, so they are valid
  // only until this call returns.
  return OpenOrderLocked(db, call, &row, comIndex, tableKind, true, nullptr, false, 0, App().NoCallData, owner);
}

BoardInteraction::BoardInteraction(BoardPanel &panel, QTableView &grid) : QObject(&panel), panel_(panel), grid_(&grid) {
  // Without a data module the connection stays null, and a double click opens nothing until
  // setOrderConnection supplies one.
  if (App().DRAV2_m_DM) orderDb_ = &App().DRAV2_m_DM->DRAVDB_Func;
  commands_ = BoardCommands();
  // Cell clicks arrive at the viewport, keys at the grid itself and header presses at the header's
  // viewport, so each needs the filter.
  grid_->viewport()->installEventFilter(this);
  grid_->installEventFilter(this);
  grid_->horizontalHeader()->viewport()->installEventFilter(this);
  // Follows the selection model the grid has now. The grid must have its model before this object
  // is built, as setting a model gives the view a new selection model.
  if (QItemSelectionModel *s = grid_->selectionModel())
    connect(s, &QItemSelectionModel::selectionChanged, this, &BoardInteraction::GridMxTableView1SelectionChanged);
}

void BoardInteraction::GridMxTableView1SelectionChanged() {
  // While a selection grows the anchor stays: starting on row 4 and extending to row 8 leaves it
  // at 4.
  if (selectedRowCount() >= 2) return;
  const QModelIndex focused = grid_->currentIndex();
  if (focused.isValid()) AnchorRecordIndex = focused.row();
}

ColumnSearchPanel *BoardInteraction::pan_Find() {
  if (!find_) {
    find_ = new ColumnSearchPanel(panel_.window());
    connect(find_, &ColumnSearchPanel::searchRequested, this, &BoardInteraction::XiButton4Click);
    connect(find_, &ColumnSearchPanel::searchCleared, this, &BoardInteraction::Edit_ColSearchDblClick);
  }
  return find_;
}

void BoardInteraction::setCommands(BoardCommandSource *source) {
  commands_ = source;
  // Deleting the menus sets the guarded pointer to null, which makes menus() build them again.
  // Pointers to the old menus must not be kept across this call.
  delete menus_;  // built again from the new source on first use
}

BoardMenus *BoardInteraction::menus() {
  if (!menus_) {
    menus_ = new BoardMenus(commands_, panel_.window());
    // The lambda reads FocusedBoardRow when the command has run, not when the menu was built.
    connect(menus_, &BoardMenus::commandRan, this,
            [this](const QString &, const BoardCommandResult &result) { afterCommand(result, FocusedBoardRow); });
    if (hooks.menusBuilt) hooks.menusBuilt(*menus_);
  }
  return menus_;
}

BoardCommandRows BoardInteraction::commandRows() const {
  BoardCommandRows rows;
  rows.focusedRow = FocusedBoardRow;
  const BoardModel &model = panel_.model();
  rows.board = &model;
  if (const QItemSelectionModel *s = grid_->selectionModel())
    for (const QModelIndex &index : s->selectedRows())
      if (index.row() < model.rowCount()) rows.rows << model.record(index.row());
  // Only stands in when no row is selected. The record is the one kept from the last click or key,
  // so it need not match what the row shows now.
  if (rows.rows.isEmpty() && FocusedBoardRow >= 0) rows.rows << FocusedBoardRecord;
  rows.focusedOrder = ADOQuery_M_Sub.record;
  for (int r = 0; r < model.rowCount(); ++r)
    if (model.isTicked(r)) rows.ticked << model.record(r);
  // The anchor is a bare row number and a refresh may have shortened the board, so its range is
  // checked on each use.
  if (AnchorRecordIndex >= 0 && AnchorRecordIndex < model.rowCount()) rows.anchor = model.record(AnchorRecordIndex);
  return rows;
}

bool BoardInteraction::runCommand(const QString &id, const BoardCommandRows &rows) {
  if (!commands_ || !commands_->enabledFor(id, rows)) return false;
  // Reached only when the source enables the command for exactly these rows, so callers need no
  // check of their own.
  const BoardCommandResult result = commands_->run(id, rows, panel_.window());
  afterCommand(result, rows.focusedRow);
  return result.ran;
}

void BoardInteraction::afterCommand(const BoardCommandResult &result, int row) {
  // The single row is read again before the whole board. A row of -1 skips the first step but not
  // the second.
  if (result.refreshRow && row >= 0 && hooks.refreshBoardRow) hooks.refreshBoardRow(row);
  if (result.refreshBoard && hooks.refreshBoard) hooks.refreshBoard();
}

int BoardInteraction::selectedRowCount() const {
  const QItemSelectionModel *s = grid_->selectionModel();
  // A row counts only when all its columns are selected.
  return s ? static_cast<int>(s->selectedRows().size()) : 0;
}

BoardClickContext BoardInteraction::clickContext() {
  BoardClickContext c;
  c.userId = App().CurUser.f_user_ID;
  c.ownComKey = keyOf(0);
  c.viewComKey = keyOf(App().CurComIndex);
  // Asking for the items builds the menus when they do not exist yet, so the first click on a cell
  // creates them.
  c.directMenuHasItems = menus()->hasItems(BoardMenu::Direct);
  c.newCustAddAmt = Shell().IniOpts.NewCustAddAmt;
  c.selectedCount = selectedRowCount();
  return c;
}

void BoardInteraction::GridMxTableView1CellClick(const QModelIndex &index, Qt::MouseButton button,
                                                 const QPoint &globalPos) {
  BoardModel &model = panel_.model();
  if (!index.isValid() || index.row() >= model.rowCount()) return;
  const int row = index.row();
  const int column = index.column();
  if (selectedRowCount() < 2) {
    const QModelIndex focused = grid_->currentIndex();
    FocusedBoardRow = focused.isValid() ? focused.row() : row;
    FocusedBoardRecord = model.record(FocusedBoardRow);
    AnchorRecordIndex = FocusedBoardRow;
  }
  QWidget *window = panel_.window();
  // Comes before the action below, since a menu or panel opened earlier would be closed again
  // here.
  HidePopupPanels();

  if (button == Qt::LeftButton && column == kBoardColTick) {
    const bool on = !model.isTicked(row);
    model.setTicks(row, row, on);
    // Keeps the running count in step with the tick; the lower bound stops it from going below
    // zero when beforeRefresh has reset it.
    SelectedCheckCount = std::max(0, SelectedCheckCount + (on ? 1 : -1));
    return;
  }

  const int entry = column < model.layout().columns.size() ? model.layout().columns[column].entry : -1;
  const BoardRecord &record = model.record(row);
  const BoardClickDecision d =
      DecideBoardClick(button, entry, record, record.value(column).toString(), clickContext(), rules);
  switch (d.kind) {
    case BoardClickDecision::None: break;
    case BoardClickDecision::Menu:
      PopupPoint = globalPos;
      // The signal goes out first, so directly connected receivers have finished before
      // commandRows() collects the rows for the menu.
      emit popupMenuRequested(d.menu, PopupPoint);
      menus()->popup(d.menu, PopupPoint, commandRows());
      break;
    case BoardClickDecision::PhoneMenu:
      SelectedPhone = d.text;
      SelectedPhoneOrderNo = d.orderNo;
      PopupPoint = globalPos;
      emit phoneMenuRequested(PopupPoint, SelectedPhone, SelectedPhoneOrderNo);
      break;
    case BoardClickDecision::DriverInfo: {
      const QRect cell = grid_->visualRect(index);
      const QPoint at = grid_->viewport()->mapTo(window, QPoint(cell.right(), cell.bottom()));
      bool known = false;
      int kind = FocusedBoardRecord.value(kBoardColSource).toInt(&known);
      // An unreadable value converts to 0, which is the kind of the current table, so -1 marks it
      // as unknown.
      if (!known) kind = -1;
      emit driverInfoRequested(at, record.value(8).toString(), record.value(7).toString(), kind,
                               FocusedBoardRecord.value(0).toInt());
      break;
    }
    case BoardClickDecision::Clipboard:
      if (QClipboard *clip = QGuiApplication::clipboard()) clip->setText(d.text);
      break;
    case BoardClickDecision::CustAddAmt:
      // The hook may change the board, so the row is checked against the row count again before
      // the command runs.
      if (hooks.refreshBoardRow) hooks.refreshBoardRow(row);
      // The command works on the order just re-read (ADOQuery_M_Sub), as from the menu.
      if (row < model.rowCount()) runCommand(kCustAddAmtCommand, {{model.record(row)}, row, ADOQuery_M_Sub.record});
      break;
    case BoardClickDecision::Call:
      if (hooks.makeCall) hooks.makeCall(d.text);
      break;
  }
}

void BoardInteraction::GridMxTableView1CellDblClick(const QModelIndex &index, Qt::MouseButton button) {
  BoardModel &model = panel_.model();
  if (button == Qt::RightButton || selectedRowCount() > 1) return;
  if (!index.isValid() || index.row() >= model.rowCount()) return;
  QWidget *window = panel_.window();
  HidePopupPanels();
  const BoardRecord &record = model.record(index.row());
  bool numeric = false;
  const int orderNo = record.value(0).toInt(&numeric);
  if (!numeric || !orderDb_) return;
  OpenBoardOrder(*orderDb_, orderNo, record.value(kBoardColSource).toInt(), App().CurComIndex, window);
}

void BoardInteraction::GridMxTableView1HeaderDown(int column, Qt::MouseButton button, int x) {
  BoardModel &model = panel_.model();
  if (button == Qt::LeftButton && column == kBoardColTick) {
    SelectedCheckCount = TickAllRecords(model, SelectedCheckCount);
    return;
  }
  // Searching needs the right button on one of the chosen columns; the fixed columns before them
  // are left out.
  if (button != Qt::RightButton || column < kBoardFirstChosenColumn || column >= model.layout().columns.size()) return;
  const int entry = model.layout().columns[column].entry;
  ColumnSearchPanel *find = pan_Find();
  if (!IsColumnSearchable(entry)) {
    find->hide();
    return;
  }
  QWidget *window = panel_.window();
  const QWidget *main = popupPanels.Panel_Main;
  const int boardTop = (main ? main : static_cast<QWidget *>(&panel_))->mapTo(window, QPoint(0, 0)).y();
  find->move(ColumnSearchPanelPos(x, find->size(), window->width(), boardTop));
  find->raise();
  find->show();
  find->flipOrder();
  find->pan_find_title->setText(ColumnSearchTitle(entry));
  // Noted while the panel opens, because XiButton4Click later passes on only the text and the
  // direction.
  columnSearch.field = ColumnSearchFieldOf(entry);
  find->Edit_ColSearch->clear();
  find->Edit_ColSearch->setFocus();
}

void BoardInteraction::XiButton4Click() {
  ColumnSearchPanel *find = pan_Find();
  columnSearch.apply(find->Edit_ColSearch->text(), find->descending());
  // Stopped before the pending events run: a timed refresh among them could use up the condition,
  // which goes to one refresh only.
  if (hooks.stopAutoRefresh) hooks.stopAutoRefresh();
  QCoreApplication::processEvents();
  if (hooks.refreshBoard) hooks.refreshBoard();
}

void BoardInteraction::Edit_ColSearchDblClick() {
  // Drops the condition without refreshing; the board keeps its rows until the next refresh.
  columnSearch.filter = {};
  if (find_) find_->Edit_ColSearch->clear();
}

void BoardInteraction::beforeRefresh(BoardRequest &request) {
  SelectedCheckCount = 0;
  HidePopupPanels();
  columnSearch.takeInto(request);
}

bool BoardInteraction::GridMxTableView1KeyDown(int key) {
  // True from this method means the key is used up, false leaves it to the grid. An unknown key
  // returns here, before any order is read.
  if (!commands_ || !commands_->handlesKey(key) || selectedRowCount() >= 2) return false;
  const BoardModel &model = panel_.model();
  const QModelIndex focused = grid_->currentIndex();
  if (model.rowCount() == 0 || !focused.isValid() || focused.row() >= model.rowCount()) return false;
  FocusedBoardRow = focused.row();
  FocusedBoardRecord = model.record(FocusedBoardRow);
  // The key decides on the order as it is now.
  if (hooks.refreshBoardRow) hooks.refreshBoardRow(FocusedBoardRow);
  // The row may have gone with the re-read. The key still counts as handled, so the grid does not
  // act on it as well.
  if (FocusedBoardRow >= model.rowCount()) return true;
  // Collected after the re-read, so that keyCommand and runCommand judge the same, fresh rows.
  const BoardCommandRows rows = commandRows();
  const QString id = commands_->keyCommand(key, rows);
  if (id.isEmpty()) return false;
  // Two of the IDs are steps of the window and go to its hooks; the others run as commands. Either
  // way the key is used up, even when the hook is empty or the command is not enabled.
  if (id == QLatin1String("AdvGlassButton2")) {
    grid_->setFocus();
    if (hooks.newOrder) hooks.newOrder();
  } else if (id == QLatin1String("FlatButton19")) {
    if (hooks.openWaitingBoard) hooks.openWaitingBoard();
  } else {
    grid_->setFocus();
    runCommand(id, rows);
  }
  return true;
}

bool BoardInteraction::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type t = event->type();
  // The type first: the grid's last events come while the board is being destroyed.
  if (t == QEvent::KeyPress && watched == grid_) {
    auto *ke = static_cast<QKeyEvent *>(event);
    if (GridMxTableView1KeyDown(ke->key())) return true;
    return QObject::eventFilter(watched, event);
  }
  if (t != QEvent::MouseButtonRelease && t != QEvent::MouseButtonDblClick && t != QEvent::MouseButtonPress)
    return QObject::eventFilter(watched, event);
  // The cast holds because only press, release and double click get past the test above.
  auto *me = static_cast<QMouseEvent *>(event);
  const QPoint pos = me->position().toPoint();
  if (watched == grid_->viewport()) {
    const QModelIndex index = grid_->indexAt(pos);
    // Clicks are taken on the release: by then the grid has handled the press and moved its
    // selection, which the click handler reads. In a double click the first release comes before
    // the double-click event, so the click handler has already run.
    if (t == QEvent::MouseButtonRelease && index.isValid())
      GridMxTableView1CellClick(index, me->button(), me->globalPosition().toPoint());
    else if (t == QEvent::MouseButtonDblClick && index.isValid())
      GridMxTableView1CellDblClick(index, me->button());
  } else if (watched == grid_->horizontalHeader()->viewport() && t == QEvent::MouseButtonPress) {
    QHeaderView *header = grid_->horizontalHeader();
    const int column = header->logicalIndexAt(pos);
    if (column >= 0)
      GridMxTableView1HeaderDown(column, me->button(), header->viewport()->mapTo(panel_.window(), pos).x());
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace drav
