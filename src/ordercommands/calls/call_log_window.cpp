/*
 * Lists received calls in a table, searched by date range and text, and lets the operator reopen a
 * call, reformat its number or export the list as CSV. Each list read goes through startSearch,
 * which runs the query on a worker thread, and comes back through finishSearch on the window's
 * thread. At most one such thread runs at a time; requests made meanwhile are merged into one
 * follow-up search. The company scope is fixed when the window opens, while dates and text are
 * read from the fields at each start. Reopening, reformatting and exporting work on the rows the
 * model holds at that moment.
 */
#include "ordercommands/calls/call_log_window.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/export/grid_export.h"
#include "core/text/cp949.h"
#include "core/ui/prompt.h"
#include "shell/calls/recent_calls_panel.h"
#include "shell/logic/calls/call_order.h"
#include "ui/grid_export.h"
#include "ui/pick_list.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSaveFile>
#include <QShortcut>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace drav {

namespace {

const QString kSearchHint = QStringLiteral("전화번호/고객번호/고객명/기사번호/기사명/접수자명으로 검색 가능합니다.");
const QString kNoRight = QStringLiteral("엑셀 전환 권한이 없습니다");
constexpr int kNoDataError = 12;  // "엑셀로 전환할 데이터가 없습니다."
const QString kSystemCompany = QStringLiteral("0000");

// headerData picks a caption by section number, so this order must follow the column numbers of
// the model. A new column needs its caption at the same position.
const QStringList kHeaders = {QStringLiteral("S/N"),      QStringLiteral("수신일자"), QStringLiteral("수신시각"),
                              QStringLiteral("전화번호"), QStringLiteral("COM"),      QStringLiteral("COMS"),
                              QStringLiteral("회사명"),   QStringLiteral("고객번호"), QStringLiteral("고객명"),
                              QStringLiteral("no"),       QStringLiteral("기사번호"), QStringLiteral("기사명"),
                              QStringLiteral("내선"),     QStringLiteral("사번"),     QStringLiteral("수신자"),
                              QStringLiteral("CID"),      QStringLiteral("Ch.")};

// The company in view now, as the window lists it.
CallLogRequest currentScope() {
  // Taken once by the constructor and copied for each search, so a later company change on the
  // board doesn't affect an open window.
  CallLogRequest r;
  const RecentCallsScope s = CurrentRecentCallsScope();
  r.allCompanies = s.allCompanies;
  r.keys = s.keys;
  r.comNo = s.comNo;
  r.comsNo = s.comsNo;
  // The first entry of the list alone decides this; an empty list counts as an ordinary company.
  r.systemCompany = !App().ComInfoList.isEmpty() && App().ComInfoList[0].f_com_no.str() == kSystemCompany;
  for (const TAllComInfo &c : App().AllCompanies) r.companyNames.insert(c.ComKey.str(), c.ComLabel);
  return r;
}

}  // namespace

QVariant CallLogModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  const CallLogRow &r = rows_[index.row()];
  switch (index.column()) {
    case kSn: return r.f_no;
    case kInDate: return r.f_in_date;
    case kInTime: return r.f_in_time;
    case kTelNo: return r.f_tel_no;
    case kComNo: return r.f_com_no;
    case kComsNo: return r.f_coms_no;
    case kComName: return r.f_com_nm;
    case kCustNo: return r.f_cust_no;
    case kCustName: return r.f_cust_nm;
    case kDrvNo: return r.f_drv_no;
    case kDrvId: return r.f_drv_ID;
    case kDrvName: return r.f_drv_nm;
    case kExtension: return r.f_in_telno;
    case kUserNo: return r.f_user_no;
    case kUserName: return r.f_user_nm;
    case kCid: return r.f_cid;
    case kChannel: return r.f_ch_no;
    default: return {};
  }
}

QVariant CallLogModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Other roles, the vertical header and sections outside the caption list get Qt's default
  // answer.
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kHeaders.size())
    return kHeaders[section];
  return QAbstractTableModel::headerData(section, orientation, role);
}

void CallLogModel::setRows(QVector<CallLogRow> rows) {
  // The reset makes the view drop its current row and selection, which is why finishSearch selects
  // a row again afterwards.
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

Tfrm_DRAV2_TEL::Tfrm_DRAV2_TEL(QWidget *owner, CallHost *host) : QWidget(owner, Qt::Window), host_(host) {
  setObjectName(QStringLiteral("frm_DRAV2_TEL"));
  setWindowTitle(QStringLiteral("전화 수신내역"));
  // Closing deletes the window, so it has to be created on the heap, and the pointer is no longer
  // valid after close.
  setAttribute(Qt::WA_DeleteOnClose);
  // This connection serves ReformatRow directly. Searches take just its profile and target and
  // open their own.
  SetDBConnection(0, db_);
  scope_ = currentScope();

  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  root->setSpacing(2);
  auto *bar = new QHBoxLayout;
  edt_Search = ui::make<QLineEdit>("edt_Search", this);
  edt_Search->setPlaceholderText(kSearchHint);
  edt_Search->setToolTip(kSearchHint);
  cb_Kind = ui::make<QComboBox>("cb_Kind", this);
  cb_Kind->addItem(QStringLiteral("전체"));
  DateTimePicker1 = ui::make<QDateEdit>("DateTimePicker1", this);
  DateTimePicker2 = ui::make<QDateEdit>("DateTimePicker2", this);
  for (QDateEdit *d : {DateTimePicker1, DateTimePicker2}) {
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    d->setCalendarPopup(true);
    d->setDate(Clock::today());
  }
  btn_DateOpt = ui::fitToCaption(ui::button("btn_DateOpt", QStringLiteral("기간"), this));
  bar->addWidget(edt_Search, 1);
  bar->addWidget(cb_Kind);
  bar->addWidget(DateTimePicker1);
  bar->addWidget(new QLabel(QStringLiteral("~"), this));
  bar->addWidget(DateTimePicker2);
  bar->addWidget(btn_DateOpt);
  pan_Buttons = ui::make<QFrame>("pan_Buttons", this);
  pan_Buttons->setAutoFillBackground(true);
  auto *buttons = new QHBoxLayout(pan_Buttons);
  buttons->setContentsMargins(2, 2, 2, 2);
  btn_Search = ui::fitToCaption(ui::button("btn_Search", QStringLiteral("검색"), pan_Buttons, buttons));
  btn_Excel = ui::fitToCaption(ui::button("btn_Excel", QStringLiteral("엑셀"), pan_Buttons, buttons));
  btn_Close = ui::fitToCaption(ui::button("btn_Close", QStringLiteral("닫기"), pan_Buttons, buttons));
  bar->addWidget(pan_Buttons);
  root->addLayout(bar);

  auto *status = new QHBoxLayout;
  CheckBox_Auto = ui::make<QCheckBox>("CheckBox_Auto", this, QStringLiteral("10초 자동"));
  lbl_Total = ui::label("lbl_Total", QStringLiteral("Total / 0"), this);
  Gauge = ui::make<QProgressBar>("Gauge", this);
  Gauge->setTextVisible(false);
  Gauge->setMaximumHeight(10);
  Gauge->setValue(0);
  status->addWidget(CheckBox_Auto);
  status->addWidget(lbl_Total);
  status->addWidget(Gauge, 1);
  root->addLayout(status);

  model = new CallLogModel(this);
  cxGrid = ui::make<QTableView>("cxGrid", this);
  ui::pickList(cxGrid, model);
  cxGrid->setColumnHidden(CallLogModel::kDrvNo, true);
  cxGrid->setColumnWidth(CallLogModel::kComName, 154);
  root->addWidget(cxGrid, 1);

  // The date presets float under their button, hidden until it is pressed.
  pan_DATE_opt = ui::make<QFrame>("pan_DATE_opt", this);
  pan_DATE_opt->setFrameShape(QFrame::Box);
  pan_DATE_opt->setAutoFillBackground(true);
  auto *presets = new QVBoxLayout(pan_DATE_opt);
  presets->setContentsMargins(2, 2, 2, 2);
  presets->setSpacing(1);
  const QStringList captions = {QStringLiteral("오늘"), QStringLiteral("어제"), QStringLiteral("최근일주일"),
                                QStringLiteral("지난달"), QStringLiteral("이번달")};
  // The position in the caption list is the tag handed to CallLogPreset, so reordering the
  // captions would put them on the wrong date ranges.
  for (int tag = 0; tag < captions.size(); ++tag) {
    QPushButton *b = ui::button(QStringLiteral("btn_Preset%1").arg(tag), captions[tag], pan_DATE_opt, presets);
    b->setProperty("Tag", tag);
    connect(b, &QPushButton::clicked, this, [this, tag] { PresetClick(tag); });
    btn_Preset << b;
  }
  pan_DATE_opt->adjustSize();
  pan_DATE_opt->hide();

  Timer_Auto = new QTimer(this);
  Timer_Auto->setObjectName(QStringLiteral("Timer_Auto"));
  Timer_Auto->setInterval(10000);
  connect(Timer_Auto, &QTimer::timeout, this, &Tfrm_DRAV2_TEL::Search);
  connect(CheckBox_Auto, &QCheckBox::toggled, this, [this](bool on) {
    if (on)
      Timer_Auto->start();
    else
      Timer_Auto->stop();
  });
  // Only the system company refreshes by itself and sees the caller-ID column. The grid scrolls
  // sideways for everybody: its columns do not fit the window's width.
  if (!scope_.systemCompany) {
    CheckBox_Auto->hide();
    cxGrid->setColumnHidden(CallLogModel::kCid, true);
  }

  connect(btn_Search, &QPushButton::clicked, this, &Tfrm_DRAV2_TEL::Search);
  connect(edt_Search, &QLineEdit::returnPressed, this, &Tfrm_DRAV2_TEL::Search);
  connect(btn_Excel, &QPushButton::clicked, this, &Tfrm_DRAV2_TEL::ExportCsv);
  connect(btn_Close, &QPushButton::clicked, this, &QWidget::close);
  connect(btn_DateOpt, &QPushButton::clicked, this, [this] {
    if (pan_DATE_opt->isVisible()) {
      pan_DATE_opt->hide();
      return;
    }
    const QPoint at = btn_DateOpt->mapTo(this, QPoint(0, btn_DateOpt->height()));
    // Keeps the panel inside the right edge. In a window 846 wide, a panel 120 wide under a button
    // at x 760 moves to 726; under one at 700 it stays at 700.
    pan_DATE_opt->move(std::min(at.x(), width() - pan_DATE_opt->width()), at.y());
    pan_DATE_opt->raise();
    pan_DATE_opt->show();
  });
  connect(cxGrid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) { OpenRow(index.row()); });
  for (QWidget *w : {static_cast<QWidget *>(cxGrid), static_cast<QWidget *>(DateTimePicker1),
                     static_cast<QWidget *>(DateTimePicker2), static_cast<QWidget *>(cb_Kind)})
    w->installEventFilter(this);
  // Mouse presses on the cells arrive at the viewport, while keys and focus go to the table
  // itself, so the filter has to sit on both.
  cxGrid->viewport()->installEventFilter(this);
  auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  resize(846, 400);
  if (owner) move(owner->geometry().topLeft() + QPoint(2, 2));
}

Tfrm_DRAV2_TEL::~Tfrm_DRAV2_TEL() {
  if (thread_) {
    // A search may still be running. Cutting the connection first keeps the finished handler from
    // reaching a window under destruction; as that handler would also have released the thread, it
    // is deleted here after the wait.
    thread_->disconnect(this);
    thread_->wait();  // bounded by the connection's time-outs
    delete thread_;
  }
}

void Tfrm_DRAV2_TEL::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Showing the window again after hiding it doesn't search again. The zero timer lets the first
  // show complete before the search, or a message about the dates, begins.
  if (shownOnce_) return;
  shownOnce_ = true;
  QTimer::singleShot(0, this, &Tfrm_DRAV2_TEL::Search);
}

void Tfrm_DRAV2_TEL::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool Tfrm_DRAV2_TEL::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter in the grid, the date pickers or the kind list opens the current row's call.
      OpenRow(cxGrid->currentIndex().isValid() ? cxGrid->currentIndex().row() : -1);
      return true;
    }
  }
  if (watched == cxGrid && event->type() == QEvent::FocusIn) pan_DATE_opt->hide();
  if (watched == cxGrid->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto *me = static_cast<QMouseEvent *>(event);
    if (me->button() == Qt::RightButton) {
      const QModelIndex index = cxGrid->indexAt(me->position().toPoint());
      if (index.isValid()) ReformatRow(index.row());
      // The right press is consumed, so the table doesn't handle it as a selection click;
      // ReformatRow settles which row is selected.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Tfrm_DRAV2_TEL::Search() {
  // An empty text means the range is accepted; otherwise it is the message to show, and no search
  // starts.
  const QString refused = CheckCallLogRange(DateTimePicker1->date(), DateTimePicker2->date());
  if (!refused.isEmpty()) {
    // The automatic search does not repeat the message every ten seconds.
    if (CheckBox_Auto->isChecked()) CheckBox_Auto->setChecked(false);
    ShowInfo(refused, QString(), this);
    return;
  }
  startSearch();
}

void Tfrm_DRAV2_TEL::setSearchColour(bool busy) {
  pan_Buttons->setStyleSheet(QStringLiteral("QFrame#pan_Buttons { background: %1; }")
                                 .arg(busy ? QStringLiteral("#ff8000") : QStringLiteral("#00ce00")));
}

void Tfrm_DRAV2_TEL::startSearch() {
  // Requests during a running search set one flag, however many there are. Three presses of the
  // button lead to one further search, which uses the dates and text in the fields when it starts.
  if (thread_) {
    pending_ = true;
    return;
  }
  setSearchColour(true);
  // Everything the query needs is copied into the request here, because the worker must not touch
  // widgets.
  CallLogRequest request = scope_;
  request.from = DateTimePicker1->date();
  request.to = DateTimePicker2->date();
  request.today = Clock::today();
  request.search = edt_Search->text();
  // The statement runs on a connection of its own, made and closed on the thread.
  const int profile = db_.profile();
  const ConnectionTarget target = db_.target();
  // Shared by the worker, which fills it, and the finished handler, which reads it. The handler
  // runs after the worker's function has returned, so the two never use it at once and no lock is
  // needed.
  auto result = std::make_shared<std::optional<QVector<CallLogRow>>>();
  thread_ = QThread::create([profile, target, request, result] {
    DbConnection db(QStringLiteral("Tfrm_DRAV2_TEL_List"));
    // A negative profile leaves the new connection unconfigured.
    if (profile >= 0) db.configure(profile, target);
    *result = ReadCallLog(db, request);
    db.close();
  });
  thread_->setObjectName(QStringLiteral("CallLog"));
  connect(thread_, &QThread::finished, this, [this, result] {
    thread_->deleteLater();
    // Must be cleared before finishSearch: with a search pending, that calls startSearch, which
    // would otherwise see a thread still running and only set the flag again.
    thread_ = nullptr;
    finishSearch(std::move(*result));
  });
  thread_->start();
}

// No value means the read failed, and the list is emptied. An empty list that was read
// successfully also clears the rows, but sets the total to 0.
void Tfrm_DRAV2_TEL::finishSearch(std::optional<QVector<CallLogRow>> rows) {
  setSearchColour(false);
  const bool ok = rows.has_value();
  if (ok) {
    model->setRows(std::move(*rows));
    lbl_Total->setText(QStringLiteral("Total / %1").arg(model->rowCount()));
    // Columns as wide as their texts (the visible rows), the company name at its usual width.
    cxGrid->resizeColumnsToContents();
    cxGrid->setColumnWidth(CallLogModel::kComName, 154);
  } else {
    model->setRows({});  // the previous total stays
  }
  if (model->rowCount() > 0) {
    // Falls back to the first row when no reselection is wanted or the remembered call is no
    // longer in the list.
    int select = 0;
    for (int i = 0; reselectNo_ >= 0 && i < model->rowCount(); ++i)
      if (model->rows()[i].f_no == reselectNo_) select = i;
    cxGrid->selectRow(select);
  }
  // The remembered number holds for one finished search, successful or not; -1 means none.
  reselectNo_ = -1;
  if (pending_) {
    pending_ = false;
    // The follow-up search starts before the signal is sent. A receiver of searchFinished may
    // therefore find the window busy again, and the flag it gets describes the search just
    // completed.
    startSearch();
  }
  emit searchFinished(ok);
}

// Changes the dates without searching; the operator still has to start the search, unless the
// automatic one is on.
void Tfrm_DRAV2_TEL::PresetClick(int tag) {
  const auto [from, to] = CallLogPreset(tag, Clock::today());
  DateTimePicker1->setDate(from);
  DateTimePicker2->setDate(to);
  pan_DATE_opt->hide();
}

// Does nothing without a host or with a row outside the list, so callers may pass -1.
void Tfrm_DRAV2_TEL::OpenRow(int row) {
  if (!host_ || row < 0 || row >= model->rowCount()) return;
  ShowCallOrder(*host_, CallLogReopenLine(model->rows()[row]), 0);
}

void Tfrm_DRAV2_TEL::ReformatRow(int row) {
  if (row < 0 || row >= model->rowCount()) return;
  // Copied because the model's rows are replaced by the search that follows.
  const CallLogRow r = model->rows()[row];
  if (!ReformatCallPhone(db_, r)) {
    cxGrid->selectRow(row);
    return;
  }
  // The new list may place the call at another index, so it is found again by its number. When
  // nothing was reformatted, the list stays as it is and the row is just selected.
  reselectNo_ = r.f_no;
  startSearch();
}

// Asks for confirmation first, then checks the right and then whether there are rows; the first
// check that fails ends the export with false. The system company needs no separate right.
bool Tfrm_DRAV2_TEL::ExportCsv() {
  if (!ConfirmExcelExport(this)) return false;
  if (!scope_.systemCompany && !App().CurUser.f_x8) {
    ShowInfo(kNoRight, QString(), this);
    return false;
  }
  const QVector<CallLogRow> &rows = model->rows();
  if (rows.isEmpty()) {
    ErrorMessage(kNoDataError, true);
    return false;
  }
  Gauge->setMaximum(int(rows.size()));
  Gauge->setValue(0);
  QString text = kCallLogCsvHeader + QStringLiteral("\r\n");
  for (int i = 0; i < rows.size(); ++i) {
    text += CallLogCsvLine(rows[i]) + QStringLiteral("\r\n");
    // Updates the gauge after every 101 rows: at i = 100 it shows 101, at i = 201 it shows 202.
    // Input stays queued meanwhile, so the button can't start another export inside this one.
    if (i % 101 == 100) {
      Gauge->setValue(i + 1);
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
  }
  Gauge->setValue(Gauge->maximum());
  const QString path = ExportPath(CallLogCsvName(Clock::time()), QStringLiteral(".csv"));
  QSaveFile file(path);
  const QByteArray bytes = ToCp949(text);
  // The steps run in this order and stop at the first failure. QSaveFile writes to a temporary
  // file and replaces the target at commit, so a failed export leaves an earlier file of that name
  // intact. The permissions are narrowed to the owner before any data is written.
  const bool written = !path.isEmpty() && file.open(QIODevice::WriteOnly) &&
                       file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                       file.write(bytes) == bytes.size() && file.commit();
  if (!written) {
    ShowInfo(kExportFailedText, QString(), this);
    return false;
  }
  ShowExportWritten(path, this);
  return true;
}

}  // namespace drav
