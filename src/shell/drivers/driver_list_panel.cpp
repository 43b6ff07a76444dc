/*
 * Shows the day's drivers in a side panel: the filter widgets and vehicle kind marks form a
 * request, a worker thread sends it to the dispatch server, and the reply fills the table and the
 * counters. LoadDriverList starts this on the main thread and finish ends it there; the worker
 * touches no widget. App().BoardBusy is set for the length of a request, so each way out has to
 * release it. The panel also watches its counter labels and the table's viewport, turning clicks
 * and drops into kind switches and signals, and it handles its own width inside a splitter.
 */
#include "shell/drivers/driver_list_panel.h"

#include "ui/desktop_keys.h"
#include "ui/widget_build.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/system/system_info.h"
#include "shell/board/board_drag.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/shell_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace drav {

namespace {

const QString kDriverListNoServerText = QStringLiteral("배차서버에 연결할 수 없습니다.");

// Five kinds and then the total, in the order of the counter labels: entries 0 to 4 go to
// FlatPanel_Car and entry 5 to FlatPanel_CarS.
const std::array<QString, 6> kStartCaptions = {QStringLiteral("오토 0"),   QStringLiteral("차량 0"),
                                               QStringLiteral("지하철 0"), QStringLiteral("당일 0"),
                                               QStringLiteral("자전거 0"), QStringLiteral("계 0")};

QLabel *kindPanel(QWidget *parent, const QString &name, const QString &caption) {
  auto *l = new QLabel(caption, parent);
  l->setObjectName(name);
  l->setAlignment(Qt::AlignCenter);
  l->setFrameShape(QFrame::Panel);
  // A QLabel has no clicked signal; the hand cursor marks it as clickable, and eventFilter picks
  // up the mouse release.
  l->setCursor(Qt::PointingHandCursor);
  return l;
}

}  // namespace

DriverListPanel::DriverListPanel(QWidget *parent, QWidget *showHost) : QFrame(parent), showHost_(showHost) {
  setObjectName(QStringLiteral("pan_LEFT"));
  setFrameShape(QFrame::StyledPanel);
  captions_ = kStartCaptions;
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  root->setSpacing(2);

  // Search, "조회" and the automatic refresh; state, group and own drivers only; the kind
  // counters; the panel's buttons. Everything fits the panel's usual 196 pixels.
  auto *top = new QHBoxLayout;
  filters.Edit_DrvLst_Search = new QLineEdit(this);
  filters.Edit_DrvLst_Search->setObjectName(QStringLiteral("Edit_DrvLst_Search"));
  filters.Edit_DrvLst_Search->setToolTip(QStringLiteral("번호/기사명"));
  filters.Edit_DrvLst_Search->setPlaceholderText(QStringLiteral("번호/기사명"));
  ClearOnDoubleClick(filters.Edit_DrvLst_Search);  // a double click empties it
  filters.FlatButton_DrvSearch = new QPushButton(QStringLiteral("조회"), this);
  filters.FlatButton_DrvSearch->setObjectName(QStringLiteral("FlatButton_DrvSearch"));
  top->addWidget(filters.Edit_DrvLst_Search, 1);
  top->addWidget(ui::fitToCaption(filters.FlatButton_DrvSearch));
  root->addLayout(top);

  auto *second = new QHBoxLayout;
  filters.AdvComboBox_DrvLst_Now = new QComboBox(this);
  filters.AdvComboBox_DrvLst_Now->setObjectName(QStringLiteral("AdvComboBox_DrvLst_Now"));
  filters.AdvComboBox_DrvLst_Now->addItems(kDriverStateItems);
  filters.AdvComboBox_DrvLst_Now->setCurrentIndex(1);
  filters.AdvComboBox_DrvLst_DGrp = new QComboBox(this);
  filters.AdvComboBox_DrvLst_DGrp->setObjectName(QStringLiteral("AdvComboBox_DrvLst_DGrp"));
  filters.AdvComboBox_DrvLst_DGrp->addItem(QStringLiteral("전체"));
  filters.CheckBox16 = new QCheckBox(QStringLiteral("자사"), this);
  filters.CheckBox16->setObjectName(QStringLiteral("CheckBox16"));
  filters.CheckBox16->setChecked(true);
  filters.CheckBox_DrvAuto = new QCheckBox(QStringLiteral("자동"), this);
  filters.CheckBox_DrvAuto->setObjectName(QStringLiteral("CheckBox_DrvAuto"));
  top->addWidget(filters.CheckBox_DrvAuto);
  second->addWidget(filters.AdvComboBox_DrvLst_Now, 1);
  second->addWidget(filters.AdvComboBox_DrvLst_DGrp, 1);
  second->addWidget(filters.CheckBox16);
  root->addLayout(second);

  auto *kindsGrid = new QGridLayout;
  kindsGrid->setSpacing(1);
  for (int i = 0; i < 5; ++i) {
    carCounts.FlatPanel_Car[i] = kindPanel(this, QStringLiteral("FlatPanel_Car%1").arg(i + 1), captions_[i]);
    // The five kinds take the grid from left to right, three to a row: i = 4 lands in row 1,
    // column 1, which leaves column 2 of that row for the total.
    carCounts.FlatPanel_Car[i]->installEventFilter(this);
    kindsGrid->addWidget(carCounts.FlatPanel_Car[i], i / 3, i % 3);
  }
  carCounts.FlatPanel_CarS = kindPanel(this, QStringLiteral("FlatPanel_CarS"), captions_[5]);
  carCounts.FlatPanel_CarS->installEventFilter(this);
  kindsGrid->addWidget(carCounts.FlatPanel_CarS, 1, 2);
  root->addLayout(kindsGrid);

  auto *buttons = new QHBoxLayout;
  FlatButton54 = new QPushButton(QStringLiteral("기타"), this);
  FlatButton54->setObjectName(QStringLiteral("FlatButton54"));
  FlatButton57 = new QPushButton(QStringLiteral("↔"), this);
  FlatButton57->setObjectName(QStringLiteral("FlatButton57"));
  FlatButton57->setToolTip(QStringLiteral("기타 선택"));
  FlatButton6 = new QPushButton(QStringLiteral("기사목록 감추기"), this);
  FlatButton6->setObjectName(QStringLiteral("FlatButton6"));
  buttons->addWidget(ui::fitToCaption(FlatButton54));
  buttons->addWidget(ui::fitToCaption(FlatButton57));
  buttons->addStretch(1);
  buttons->addWidget(ui::fitToCaption(FlatButton6));
  root->addLayout(buttons);

  cxGrid_Drv0TableView1 = new QTableView(this);
  cxGrid_Drv0TableView1->setObjectName(QStringLiteral("cxGrid_Drv0TableView1"));
  cxGrid_Drv0TableView1->setModel(&model_);
  cxGrid_Drv0TableView1->setSelectionMode(QAbstractItemView::SingleSelection);
  cxGrid_Drv0TableView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid_Drv0TableView1->verticalHeader()->setDefaultSectionSize(20);
  cxGrid_Drv0TableView1->verticalHeader()->hide();
  cxGrid_Drv0TableView1->setStyleSheet(
      QStringLiteral("QTableView { selection-background-color: #B6CAEA; selection-color: black; }"));
  for (int c = 0; c < kDrvColumnCount; ++c) cxGrid_Drv0TableView1->setColumnHidden(c, DriverListColumnHidden(c));
  // Widths until the settings file gives its own: 번호, 기사명, RUN and 건 within the 196 pixels.
  for (const auto &[column, width] : {std::pair{kDrvNo, 44},
                                      {kDrvName, 62},
                                      {kDrvRun, 34},
                                      {kDrvCount, 28},
                                      {kDrvPlace, 96},
                                      {kDrvCarName, 56},
                                      {kDrvPhone, 98},
                                      {kDrvAmount, 64},
                                      {kDrvCharge, 64},
                                      {kDrvCompany, 96}})
    cxGrid_Drv0TableView1->setColumnWidth(column, width);
  // In a table view, mouse and drag events arrive at the viewport and not at the view itself, so
  // the filter belongs there. eventFilter compares against the same widget.
  cxGrid_Drv0TableView1->viewport()->installEventFilter(this);
  // Board orders are dropped on drivers (direct dispatch).
  cxGrid_Drv0TableView1->setAcceptDrops(true);
  cxGrid_Drv0TableView1->viewport()->setAcceptDrops(true);
  connect(cxGrid_Drv0TableView1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &DriverListPanel::cxGrid_Drv0TableView1ColumnHeaderClick);
  // Connected only after the columns were hidden and given their first widths. Earlier, those
  // calls would have been taken for the operator's resizing and stored over the widths in the
  // options.
  connect(cxGrid_Drv0TableView1->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int, int width) { storeColumnWidth(column, width); });
  root->addWidget(cxGrid_Drv0TableView1, 1);
  pan_DISP_Drv = new DriverCountsPanel(this);
  root->addWidget(pan_DISP_Drv);
  // A list left empty because the dispatch server could not be reached says so, rather than
  // looking like a day without drivers.
  lbl_DrvNoServer = new QLabel(kDriverListNoServerText, cxGrid_Drv0TableView1->viewport());
  lbl_DrvNoServer->setObjectName(QStringLiteral("lbl_DrvNoServer"));
  lbl_DrvNoServer->setWordWrap(true);
  lbl_DrvNoServer->setAlignment(Qt::AlignCenter);
  lbl_DrvNoServer->setStyleSheet(QStringLiteral("QLabel { color: #a00000; padding: 6px; }"));
  lbl_DrvNoServer->hide();

  // A child is hidden together with its parent, so the button that brings the panel back goes to
  // showHost_ when there is one.
  FlatButton6Show = new QPushButton(QStringLiteral("기사목록 보이기"), showHost_ ? showHost_ : this);
  FlatButton6Show->setObjectName(QStringLiteral("FlatButton6Show"));
  FlatButton6Show->hide();

  filters.Timer_SearchReset = new QTimer(this);
  filters.Timer_SearchReset->setObjectName(QStringLiteral("Timer_SearchReset"));
  filters.Timer_SearchReset->setSingleShot(true);
  // The search button stays off for one more second after a request ends, which spaces out
  // repeated clicks. Return in the search field does not pass through the button; there the check
  // at the start of LoadDriverList holds back a second request.
  filters.Timer_SearchReset->setInterval(1000);
  connect(filters.Timer_SearchReset, &QTimer::timeout, this,
          [this] { filters.FlatButton_DrvSearch->setEnabled(true); });
  // Slots run in the order of connection, so the load has been started, or turned away, before
  // searchClicked goes out.
  connect(filters.FlatButton_DrvSearch, &QPushButton::clicked, this, &DriverListPanel::LoadDriverList);
  connect(filters.FlatButton_DrvSearch, &QPushButton::clicked, this, &DriverListPanel::searchClicked);
  connect(filters.Edit_DrvLst_Search, &QLineEdit::returnPressed, this, &DriverListPanel::LoadDriverList);
  connect(FlatButton6, &QPushButton::clicked, this, &DriverListPanel::FlatButton6Click);
  connect(FlatButton6Show, &QPushButton::clicked, this, &DriverListPanel::FlatButton6ShowClick);
  connect(FlatButton57, &QPushButton::clicked, this, &DriverListPanel::FlatButton57Click);
  connect(FlatButton54, &QPushButton::clicked, this, &DriverListPanel::extrasClicked);
  setMinimumWidth(196);
  showKinds();
}

DriverListPanel::~DriverListPanel() {
  // A request may still be running. Its finished handler is cut off first, since it would call
  // finish on a panel being destroyed; then the thread is waited for, as deleting a running
  // QThread aborts the program. finish will not run any more, so the busy mark is released here.
  if (thread_) {
    thread_->disconnect(this);
    thread_->wait();  // bounded by the request's time-outs
    delete thread_;
    App().BoardBusy = false;
  }
}

bool DriverListPanel::autoRefresh() const { return filters.CheckBox_DrvAuto->isChecked(); }

DriverListFilter DriverListPanel::filter() const {
  DriverListFilter f;
  f.search = filters.Edit_DrvLst_Search->text();
  f.stateIndex = filters.AdvComboBox_DrvLst_Now->currentIndex();
  f.groupIndex = filters.AdvComboBox_DrvLst_DGrp->currentIndex();
  f.ownOnly = filters.CheckBox16->isChecked();
  f.kinds = kinds_;
  return f;
}

DriverListScope DriverListPanel::scope() const {
  const AppContext &app = App();
  DriverListScope s;
  if (app.ComInfoList.isEmpty()) return s;
  // Brings a stray index into the list: with three companies, -1 becomes 0 and 7 becomes 2. The
  // empty list has returned above, because the upper bound would then be -1, below the lower one,
  // which std::clamp does not allow.
  const int index = std::clamp(app.CurComIndex, 0, static_cast<int>(app.ComInfoList.size()) - 1);
  // Entry 1 of the list stands for all companies. The role is taken from entry 0 whatever is
  // selected, while group number and key follow the selected entry.
  s.allSelected = index == 1;
  s.ownRole = app.ComInfoList[0].ComRole;
  s.groupNo = app.ComInfoList[index].f_grp_no;
  s.comKey = app.ComInfoList[index].ComKey.str();
  s.allComKeys = app.AllComKeys;
  return s;
}

void DriverListPanel::setKinds(const VehicleKinds &kinds) {
  kinds_ = kinds;
  showKinds();
}

void DriverListPanel::setDriverGroups(const QStringList &names) {
  // Clearing drops the selection, and the first item added becomes current, so the filter falls
  // back to index 0, all groups. The names follow from index 1.
  filters.AdvComboBox_DrvLst_DGrp->clear();
  filters.AdvComboBox_DrvLst_DGrp->addItem(QStringLiteral("전체"));
  filters.AdvComboBox_DrvLst_DGrp->addItems(names);
}

void DriverListPanel::FillDriverGroupFilter() {
  QStringList names;
  // The code tables may not reach this category yet; the filter then offers only the entry for all
  // groups.
  if (App().CodeArrays.size() > kCatDriverGroups)
    for (const TCodeEntry &e : App().CodeArrays[kCatDriverGroups]) names << e.Name.str().trimmed();
  setDriverGroups(names);
}

void DriverListPanel::setView(const QString &viewComKey, const std::array<QColor, 3> &colours) {
  model_.viewComKey = viewComKey;
  // An invalid colour means none was given, and the model keeps the one it has.
  for (int i = 0; i < 3; ++i)
    if (colours[i].isValid()) model_.colours.text[i] = colours[i];
}

void DriverListPanel::applyColumnWidths(const std::array<int, 16> &widths) {
  // setColumnWidth emits sectionResized at once, which leads into storeColumnWidth. The flag marks
  // these changes as not made by the operator, so they are not stored back. Columns with a width
  // of 0 or less keep their present one.
  applyingWidths_ = true;
  for (int c = 0; c < static_cast<int>(widths.size()) && c < kDrvColumnCount; ++c)
    if (widths[c] > 0) cxGrid_Drv0TableView1->setColumnWidth(c, widths[c]);
  applyingWidths_ = false;
}

void DriverListPanel::storeColumnWidth(int column, int width) {
  // A hidden column reports width 0; the widths applied from the file are already there.
  if (applyingWidths_ || width <= 0 || column < 0) return;
  std::array<int, 16> &stored = Shell().IniOpts.DrvGridWidths;
  // The options hold 16 widths; a column past the last one can be resized but is not remembered.
  if (column < static_cast<int>(stored.size())) stored[column] = width;
}

// Repaints the labels from captions_ and kinds_, so it has to follow each change to either. The
// total gets only its text, having no mark of its own.
void DriverListPanel::showKinds() {
  for (int i = 0; i < 5; ++i) {
    carCounts.FlatPanel_Car[i]->setText(captions_[i]);
    carCounts.FlatPanel_Car[i]->setProperty("Tag", kinds_[i] ? 1 : 0);
    carCounts.FlatPanel_Car[i]->setStyleSheet(
        QStringLiteral("QLabel { background: %1; }").arg(VehicleKindColour(kinds_[i]).name()));
  }
  carCounts.FlatPanel_CarS->setText(captions_[5]);
}

void DriverListPanel::LoadDriverList() {
  // Two marks cover one request: waitingForBoard_ while waiting for the board, thread_ while the
  // worker runs. A call during either is dropped, not queued.
  if (thread_ || waitingForBoard_) return;  // one request at a time
  if (hidePopupPanels) hidePopupPanels();
  filters.FlatButton_DrvSearch->setEnabled(false);
  // The wait handles events: a timer's refresh arriving meanwhile finds the request under way.
  waitingForBoard_ = true;
  const bool idle = WaitBoardIdle();
  waitingForBoard_ = false;
  // The board did not become free in time. Nothing was marked busy yet, so only the button needs
  // its timer to come back.
  if (!idle) {
    filters.Timer_SearchReset->start();
    return;
  }
  // Claimed only after the wait succeeded. From here on finish or the destructor must release it,
  // or other work that waits for the board would stay blocked.
  App().BoardBusy = true;
  emit busyChanged(true);
  setView(scope().comKey, Shell().IniOpts.DrvGridColor);
  VehicleKinds kinds;
  // The filter is read after the wait, so a choice changed meanwhile still counts. The kinds
  // belonging to the request come back in the third argument and replace the panel's marks, which
  // keeps the counters in step with what was asked.
  const QString line = DriverListRequest(filter(), scope(), kinds);
  setKinds(kinds);
  // The host is chosen here on the main thread; the worker only talks to it.
  const LineRequest request = MakeLineRequest(ServiceEndpoint(DispatchPort::Drivers), line, ReplyRead::Lines,
                                              connectTimeoutMs, readTimeoutMs, 5000);
  // Shared by the worker, which writes it, and the finished handler, which reads it afterwards;
  // neither depends on the other still holding it. The two never use it at the same time, so no
  // lock is needed.
  auto reply = std::make_shared<LineReply>();
  thread_ = QThread::create([request, reply] { *reply = RunLineRequest(request); });
  thread_->setObjectName(QStringLiteral("DriverList"));
  // With this as context the handler runs on the main thread, where widgets may be touched.
  // thread_ is emptied before finish, so that a receiver of listLoaded can start the next load at
  // once instead of being turned away.
  connect(thread_, &QThread::finished, this, [this, reply] {
    thread_->deleteLater();
    thread_ = nullptr;
    finish(*reply);
  });
  thread_->start();
}

void DriverListPanel::finish(const LineReply &reply) {
  // The worker has ended by now, so the host can be changed before the next request asks for its
  // endpoint.
  if (reply.failed()) SwitchHostAfterFailure(DispatchPort::Drivers);
  // The rows read before a failure are shown; none when the connection failed.
  DriverListRows rows = ReadDriverListRows(reply.lines, App().CodeArrays);
  // The fourth counter reads documents instead of same-day orders in two cases: the first company
  // in the list has MunseoSubal set, or the first four characters of the key in view are listed in
  // docLabelCompanies.
  const bool sameDayAsDocuments = (!App().ComInfoList.isEmpty() && App().ComInfoList[0].MunseoSubal) ||
                                  docLabelCompanies.contains(scope().comKey.left(4));
  captions_ =
      DriverCounterCaptions(captions_, rows, sameDayAsDocuments ? QStringLiteral("문서 ") : QStringLiteral("당일 "));
  // New rows drop the header sorting; the next click on a header, even the same one, begins again
  // with ascending.
  sortColumn_ = -1;
  // Has to come after the captions are made, as the move takes the rows out of the variable they
  // are counted from.
  model_.setRows(std::move(rows.rows));
  // Needs both conditions: a failure that still delivered some rows shows those, and a good reply
  // without drivers leaves the table plainly empty.
  lbl_DrvNoServer->setVisible(reply.failed() && model_.rowCount() == 0);
  placeNoServerNote();
  showKinds();
  // Released before the signals go out, so a receiver finds the board free and may begin its own
  // request. listLoaded comes last, when rows, captions and timer are all in place.
  App().BoardBusy = false;
  emit busyChanged(false);
  filters.Timer_SearchReset->start();
  emit listLoaded();
}

void DriverListPanel::placeNoServerNote() {
  const QWidget *viewport = cxGrid_Drv0TableView1->viewport();
  // A strip along the top, at most 80 pixels high: a viewport of 180 by 400 gives 180 by 80, one
  // only 50 high gives 50.
  lbl_DrvNoServer->setGeometry(0, 0, viewport->width(), std::min(viewport->height(), 80));
}

void DriverListPanel::cxGrid_Drv0TableView1ColumnHeaderClick(int column) {
  // Clicks on one header go round in three steps: ascending, descending, then back to the order by
  // kDrvSortKey with no column marked. Another header always begins with ascending.
  if (column == sortColumn_ && sortOrder_ == Qt::AscendingOrder) {
    sortOrder_ = Qt::DescendingOrder;
  } else if (column == sortColumn_) {
    sortColumn_ = -1;
    sortOrder_ = Qt::AscendingOrder;
    model_.sort(kDrvSortKey, Qt::AscendingOrder);
    return;
  } else {
    sortColumn_ = column;
    sortOrder_ = Qt::AscendingOrder;
  }
  model_.sort(sortColumn_, sortOrder_);
}

void DriverListPanel::FlatButton6Click() {
  // Has to be read before hiding, since a splitter reports 0 for a hidden widget.
  rememberedWidth_ = panelWidth();
  hide();
  FlatButton6Show->show();
  FlatButton6Show->raise();
  emit visibilityToggled(false);
}

void DriverListPanel::FlatButton6ShowClick() {
  // Shown first, because the splitter gives no room to a hidden widget and the remembered width
  // would be lost.
  show();
  setPanelWidth(rememberedWidth_);
  FlatButton6Show->hide();
  emit visibilityToggled(true);
}

int DriverListPanel::panelWidth() const {
  if (auto *split = qobject_cast<QSplitter *>(parentWidget())) {
    const int i = split->indexOf(const_cast<DriverListPanel *>(this));
    // A size of 0 means the panel is hidden or collapsed; its own last width is used then, as it
    // is outside a splitter.
    if (i >= 0 && split->sizes().value(i) > 0) return split->sizes().value(i);
  }
  return width();
}

void DriverListPanel::setPanelWidth(int w) {
  if (auto *split = qobject_cast<QSplitter *>(parentWidget())) {
    QList<int> sizes = split->sizes();
    const int i = split->indexOf(this);
    if (i >= 0) {
      // The width goes to or comes from the areas to the right, each kept at its smallest size.
      int change = w - sizes[i];
      for (int j = i + 1; j < sizes.size() && change != 0; ++j) {
        QWidget *area = split->widget(j);
        const int smallest = std::max(area->minimumWidth(), area->minimumSizeHint().width());
        const int give = change > 0 ? std::min(change, std::max(0, sizes[j] - smallest)) : change;
        sizes[j] -= give;
        sizes[i] += give;
        change -= give;
      }
      split->setSizes(sizes);
      return;
    }
  }
  resize(w, height());
}

void DriverListPanel::FlatButton57Click() {
  const int w = panelWidth();
  // Switches between 196 and 477. Widths from 197 to 433, and 477 itself, go back to 196; others
  // go to 477, so 196 and 450 both widen.
  setPanelWidth((w >= 197 && w <= 433) || w == 477 ? 196 : 477);
}

// Gives the row a dragged board order may be dropped on, or -1 when the drag carries no order, the
// point is on no row, or the driver there does not take it. Used for moves and for the drop alike,
// so the cursor promises just what the drop will do.
int DriverListPanel::dropRowAt(const QPoint &pos, const QMimeData *mime) const {
  if (BoardOrderOfDrag(mime) <= 0) return -1;
  const QModelIndex index = cxGrid_Drv0TableView1->indexAt(pos);
  if (!index.isValid() || index.row() >= model_.rowCount()) return -1;
  return DriverTakesBoardOrder(model_.row(index.row()), App().CurUser.f_x5) ? index.row() : -1;
}

// Returning true keeps an event from the watched widget. Kind clicks and drags end here; double
// clicks and presses on the table only send a signal and go on, so the view still does its own
// selecting.
bool DriverListPanel::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    for (int i = 0; i < 5; ++i) {
      if (watched == carCounts.FlatPanel_Car[i]) {
        // Changes the mark only; the table keeps its rows until the next load. The total below
        // switches the kinds together and loads at once.
        ToggleVehicleKind(kinds_, i);
        showKinds();
        return true;
      }
    }
    if (watched == carCounts.FlatPanel_CarS) {
      ToggleAllVehicleKinds(kinds_);
      showKinds();
      LoadDriverList();
      return true;
    }
  }
  if (event->type() == QEvent::Resize && watched == cxGrid_Drv0TableView1->viewport()) placeNoServerNote();
  if (watched == cxGrid_Drv0TableView1->viewport() &&
      (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)) {
    // Drag enter and drag move events derive from QDropEvent, so one cast serves all three.
    auto *de = static_cast<QDropEvent *>(event);
    const int row = dropRowAt(de->position().toPoint(), de->mimeData());
    if (row < 0) {
      // Refused over a row that cannot take the order, while later moves are still delivered, so
      // the pointer can go on to another driver.
      de->ignore();
      // Entering is allowed for a board order, so that the moves over the rows are seen.
      if (event->type() == QEvent::DragEnter && BoardOrderOfDrag(de->mimeData()) > 0) de->acceptProposedAction();
      return true;
    }
    de->acceptProposedAction();
    if (event->type() == QEvent::Drop) {
      const QStringList &r = model_.row(row);
      // Sends both identifiers: kDrvIdx as the number and kDrvNo as the text shown in the list.
      emit boardOrderDropped(r.value(kDrvIdx).trimmed().toInt(), r.value(kDrvNo).trimmed(),
                             r.value(kDrvName).trimmed());
    }
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick && watched == cxGrid_Drv0TableView1->viewport()) {
    const QModelIndex index = cxGrid_Drv0TableView1->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
    if (index.isValid() && index.row() < model_.rowCount()) {
      bool ok = false;
      const int drvNo = model_.row(index.row()).value(kDrvIdx).trimmed().toInt(&ok);
      // A cell that holds no number, or one of 0 or below, names no driver, and the double click
      // then sends nothing.
      if (ok && drvNo > 0) emit driverDoubleClicked(drvNo);
    }
  }
  if (event->type() == QEvent::MouseButtonPress && watched == cxGrid_Drv0TableView1->viewport()) {
    auto *me = static_cast<QMouseEvent *>(event);
    const QModelIndex index = cxGrid_Drv0TableView1->indexAt(me->position().toPoint());
    // Sent before the view has handled the press, so its selection may still be on the previous
    // row. Receivers should use the row given here; the cell's rectangle is in viewport
    // coordinates.
    if (index.isValid()) emit driverCellClicked(index.row(), me->button(), cxGrid_Drv0TableView1->visualRect(index));
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace drav
