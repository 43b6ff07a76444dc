/*
 * Shows the day's latest received calls for the selected company, or for all of them, and opens
 * the call order of a clicked row. A load takes the scope from the application state, reads one of
 * two tables, and fills the model behind the visible grid. Both tables deliver the same column
 * layout, so the grids, the fill and the row opening share their code. Loading needs an idle board
 * and marks it busy during the read. The panel is docked at the bottom of its parent and resized
 * by dragging its title label.
 */
#include "shell/calls/recent_calls_panel.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/company/company_env.h"
#include "core/db/dialect.h"
#include "core/db/query.h"
#include "core/db/tables/driver_tables.h"
#include "core/system/system_info.h"
#include "shell/logic/calls/call_line.h"
#include "shell/logic/calls/call_order.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/main/panel_drag.h"
#include "shell/logic/shell_context.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace drav {

namespace {

// Caps both queries. The title label states the same 60 in its text, so the two must change
// together.
constexpr int kRowLimit = 60;
// Picks the q_user rows that supply the driver's ID in the older list.
const QString kDriverDuty = QStringLiteral("03");

// The company condition of the scope (with the table alias prefix) and its values.
QString scopeCondition(const RecentCallsScope &scope, const QString &prefix, QVariantList &values) {
  if (scope.allCompanies) {
    for (const QString &k : scope.keys) values << k;
    return QStringLiteral("CONCAT(%1f_com_no, %1f_coms_no) IN %2").arg(prefix, Dialect::inList(scope.keys.size()));
  }
  values << scope.comNo << scope.comsNo;
  return QStringLiteral("%1f_com_no = ? AND %1f_coms_no = ?").arg(prefix);
}

// Fields are looked up by name, so the order of a row comes from the field list and not from the
// SELECT.
QStringList rowValues(const DbQuery &q, const QStringList &fields) {
  QStringList row;
  row.reserve(fields.size());
  for (const QString &f : fields) row << q.str(f).trimmed();
  return row;
}

// The fields of a call row, in the order of the list's columns.
const QStringList &callFields() {
  using T = QInTelHT;
  // The positions must agree with the kRc column constants and with callHeaders(): a field moved
  // here alone would put values under the wrong heading and make OpenRow read the wrong cells.
  // "comnm" is no column of the call tables; it is the alias of the joined company name in the
  // older query and is filled in afterwards for the other one.
  static const QStringList fields = {T::f_in_date.name, T::f_in_time.name,       T::f_ch_no.name,   T::f_in_telno.name,
                                     T::f_tel_no.name,  T::f_cust_nm.name,       T::f_user_nm.name, T::f_drv_ID.name,
                                     T::f_drv_nm.name,  QStringLiteral("comnm"), T::f_cust_no.name, T::f_no.name,
                                     T::f_com_no.name,  T::f_coms_no.name,       T::f_grp_no.name,  T::f_ord_no.name,
                                     T::f_drv_no.name};
  return fields;
}

const QStringList &callHeaders() {
  using T = QInTelHT;
  static const QStringList headers = {QStringLiteral("수신일자"),
                                      QStringLiteral("수신시각"),
                                      QStringLiteral("채널"),
                                      QStringLiteral("내선"),
                                      QStringLiteral("전화번호"),
                                      QStringLiteral("고객명"),
                                      QStringLiteral("접수자"),
                                      QStringLiteral("기사번호"),
                                      QStringLiteral("기사명"),
                                      QStringLiteral("접수사"),
                                      QStringLiteral("고객번호"),
                                      T::f_no.name,
                                      QStringLiteral("com_no"),
                                      QStringLiteral("coms_no"),
                                      T::f_grp_no.name,
                                      T::f_ord_no.name,
                                      T::f_drv_no.name};
  return headers;
}

void fill(QStandardItemModel *model, const QVector<QStringList> &rows) {
  // Removes only the rows. Clearing the whole model would also drop its headings and columns, and
  // with them the hidden state set in grid().
  model->removeRows(0, model->rowCount());
  for (const QStringList &r : rows) {
    QList<QStandardItem *> items;
    for (const QString &v : r) {
      auto *item = new QStandardItem(v);
      item->setEditable(false);
      items << item;
    }
    model->appendRow(items);
  }
}

QTableView *grid(const QString &name, QStandardItemModel *model, QWidget *parent) {
  auto *v = new QTableView(parent);
  v->setObjectName(name);
  v->setModel(model);
  v->setSelectionBehavior(QAbstractItemView::SelectRows);
  v->setSelectionMode(QAbstractItemView::SingleSelection);
  v->verticalHeader()->hide();
  // The columns from kRcCallNo on are hidden but stay in the model, where OpenRow reads them. This
  // must follow setModel, since the view has no columns to hide before that.
  for (int c = kRcCallNo; c < kRecentCallColumns; ++c) v->setColumnHidden(c, true);
  return v;
}

QStandardItemModel *listModel(QObject *parent) {
  auto *m = new QStandardItemModel(0, kRecentCallColumns, parent);
  m->setHorizontalHeaderLabels(callHeaders());
  return m;
}

}  // namespace

RecentCallsScope CurrentRecentCallsScope() {
  RecentCallsScope s;
  s.today = Clock::todayText();
  if (App().ComInfoList.isEmpty()) return s;
  // An index out of range falls back to the nearest entry: with 3 companies, -1 becomes 0 and 7
  // becomes 2.
  const int index = std::clamp(App().CurComIndex, 0, static_cast<int>(App().ComInfoList.size()) - 1);
  // Entry 1 of the company list stands for all companies. With no shown keys, the key of entry 0
  // is used, so this scope does not leave here with an empty key list.
  if (index == 1) {
    s.allCompanies = true;
    s.companyNames = App().AllCompanies;
    s.keys = App().ShownKeys;
    if (s.keys.isEmpty()) s.keys << App().ComInfoList[0].ComKey.str();
    return s;
  }
  const TCom_Info &c = App().ComInfoList[index];
  s.comNo = c.f_com_no.str();
  s.comsNo = c.f_coms_no.str();
  s.label = c.ComLabel;
  return s;
}

// No value means that the query failed, while an empty list means that there are no calls.
// LoadCalls relies on the difference to keep the old rows after a failure.
std::optional<QVector<QStringList>> ReadRecentCalls(DbConnection &db, const RecentCallsScope &scope) {
  QVector<QStringList> rows;
  if (scope.allCompanies && scope.keys.isEmpty()) return rows;
  DbQuery q(db, QStringLiteral("Tfrm_DRAV2_m_main.LoadRecentCalls"));
  const Dialect d = q.dialect();
  // The date is the first placeholder in the text, so it goes in before the company values. Since
  // only this one date is read, the time alone decides the order of the rows.
  QVariantList values{scope.today};
  const QString where = scopeCondition(scope, QString(), values);
  // The dialect's pieces are inserted without blanks around them, so each must bring its own: the
  // top clause stands directly before f_in_date and the limit directly after DESC.
  const QString sql =
      QStringLiteral(
          "SELECT %1f_in_date, f_in_time, f_ch_no, f_in_telno, f_tel_no, f_cust_nm, f_user_nm, f_drv_ID,"
          " f_drv_nm, f_cust_no, f_no, f_com_no, f_coms_no, f_grp_no, f_ord_no, f_drv_no"
          " FROM Q_in_tel_hT%2 WHERE f_in_date = ? AND %3"
          " ORDER BY f_in_date DESC, f_in_time DESC%4")
          .arg(d.top(kRowLimit), d.noLock(), where, d.limit(kRowLimit));
  if (!q.exec(sql, values)) return std::nullopt;
  while (q.next()) {
    QStringList row = rowValues(q, callFields());
    QString label = scope.label;
    // With all companies in view, the name is looked up from the row's own codes; otherwise each
    // row gets the label of the selected company.
    if (scope.allCompanies) GetCompanyName(scope.companyNames, row[kRcComNo], row[kRcComsNo], label);
    row[kRcComName] = label;
    rows << row;
  }
  return rows;
}

std::optional<QVector<QStringList>> ReadOlderRecentCalls(DbConnection &db, const RecentCallsScope &scope) {
  QVector<QStringList> rows;
  if (scope.allCompanies && scope.keys.isEmpty()) return rows;
  DbQuery q(db, QStringLiteral("Tfrm_DRAV2_m_main.LoadOlderRecentCalls"));
  const Dialect d = q.dialect();
  // The duty code comes first because its placeholder sits in the SELECT list, ahead of the date
  // in the WHERE clause. The company values follow both.
  QVariantList values{kDriverDuty, scope.today};
  const QString where = scopeCondition(scope, QStringLiteral("h."), values);
  // MAX reduces several matching users to one value, as a subquery in the SELECT list may return
  // only one row. The left join keeps calls whose company is not in q_company. The aliases
  // f_drv_ID and comnm must keep the names used in callFields().
  const QString sql =
      QStringLiteral(
          "SELECT %1h.f_in_date, h.f_in_time, h.f_ch_no, h.f_in_telno, h.f_tel_no, h.f_cust_nm,"
          " h.f_user_nm, (SELECT MAX(u.f_user_ID) FROM q_user u%2 WHERE u.f_drv_no = h.f_drv_no"
          " AND u.f_duty_cd = ?) AS f_drv_ID, h.f_drv_nm, CONCAT(c.f_com_nm, '-', c.f_coms_nm) AS comnm,"
          " h.f_cust_no, h.f_no, h.f_com_no, h.f_coms_no, h.f_grp_no, h.f_ord_no, h.f_drv_no"
          " FROM Q_in_tel_h h%2 LEFT JOIN q_company c%2 ON c.f_com_no = h.f_com_no AND c.f_coms_no = h.f_coms_no"
          " WHERE h.f_in_date = ? AND %3 ORDER BY h.f_in_date DESC, h.f_in_time DESC%4")
          .arg(d.top(kRowLimit), d.noLock(), where, d.limit(kRowLimit));
  if (!q.exec(sql, values)) return std::nullopt;
  while (q.next()) rows << rowValues(q, callFields());
  return rows;
}

RecentCallsPanel::RecentCallsPanel(DbConnection &db, CallHost &host, QWidget *parent)
    : QFrame(parent), db_(db), host_(host) {
  setObjectName(QStringLiteral("pan_TEL"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);
  auto *bar = new QHBoxLayout();
  FlatPanel46 = new QLabel(QStringLiteral("전화수신내역 (최근 60통화)"), this);
  FlatPanel46->setObjectName(QStringLiteral("FlatPanel46"));
  FlatPanel46->setCursor(Qt::SizeVerCursor);
  FlatPanel46->installEventFilter(this);
  bar->addWidget(FlatPanel46);
  bar->addStretch(1);
  btnQuery = new QPushButton(QStringLiteral("조회"), this);
  btnQuery->setObjectName(QStringLiteral("btnCallLstQuery"));
  CheckBox_CallLstAuto = new QCheckBox(QStringLiteral("자동조회"), this);
  CheckBox_CallLstAuto->setObjectName(QStringLiteral("CheckBox_CallLstAuto"));
  CheckBox_CallLstOld = new QCheckBox(QStringLiteral("구버젼"), this);
  CheckBox_CallLstOld->setObjectName(QStringLiteral("CheckBox_CallLstOld"));
  // Set before the toggled signal is connected, so restoring the stored choice does not run the
  // handler. That is why showOlderList is called separately below.
  CheckBox_CallLstOld->setChecked(Shell().IniOpts.CID_List_Old);
  btnMore = new QPushButton(QStringLiteral("더 보기"), this);
  btnMore->setObjectName(QStringLiteral("btnCallLstMore"));
  for (QWidget *w : {static_cast<QWidget *>(btnQuery), static_cast<QWidget *>(CheckBox_CallLstAuto),
                     static_cast<QWidget *>(CheckBox_CallLstOld), static_cast<QWidget *>(btnMore)})
    bar->addWidget(w);
  root->addLayout(bar);
  callModel = listModel(this);
  olderModel = listModel(this);
  cxGrid_CallList = grid(QStringLiteral("cxGrid_CallList"), callModel, this);
  cxGrid5 = grid(QStringLiteral("cxGrid5"), olderModel, this);
  root->addWidget(cxGrid_CallList, 1);
  root->addWidget(cxGrid5, 1);
  showOlderList(CheckBox_CallLstOld->isChecked());

  connect(btnQuery, &QPushButton::clicked, this, &RecentCallsPanel::LoadCalls);
  connect(btnMore, &QPushButton::clicked, this, [this] {
    if (openCallLog) openCallLog();
  });
  // clicked fires only for the operator's own click, so setting the box from code does not call
  // setAutoRefresh. The callbacks are tested at each use and may be assigned after construction.
  connect(CheckBox_CallLstAuto, &QCheckBox::clicked, this, [this](bool on) {
    if (setAutoRefresh) setAutoRefresh(on);
  });
  // Switching lists only changes which grid is visible. The other grid shows what it last held
  // until the next load.
  connect(CheckBox_CallLstOld, &QCheckBox::toggled, this, [this](bool older) {
    Shell().IniOpts.CID_List_Old = older;
    showOlderList(older);
  });
  connect(cxGrid_CallList, &QTableView::clicked, this,
          [this](const QModelIndex &index) { OpenRow(callModel, index.row()); });
  connect(cxGrid5, &QTableView::clicked, this, [this](const QModelIndex &index) { OpenRow(olderModel, index.row()); });
  resize(900, 240);
  hide();
}

bool RecentCallsPanel::eventFilter(QObject *watched, QEvent *event) {
  if (watched != FlatPanel46) return QFrame::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto *me = static_cast<QMouseEvent *>(event);
      if (me->button() == Qt::LeftButton) {
        // Screen coordinates are used because the label moves with the panel during the drag,
        // which would shift positions measured relative to it.
        dragY_ = qRound(me->globalPosition().y());
        // Override cursors are stacked, so the flag keeps one set matched by one restore even if a
        // second press arrives before the release.
        if (!splitCursor_) QGuiApplication::setOverrideCursor(Qt::SplitVCursor);
        splitCursor_ = true;
      }
      // The board grid bounds the panel, as it is now.
      setMinimumHeight(kCallPanelMinHeight);
      // A board grid 700 high allows a panel of up to 600. The lower bound keeps the maximum from
      // falling below the minimum on a small board.
      if (boardGridHeight) setMaximumHeight(std::max(kCallPanelMinHeight, boardGridHeight() - 100));
      return true;
    }
    case QEvent::MouseMove: {
      auto *me = static_cast<QMouseEvent *>(event);
      if (!(me->buttons() & Qt::LeftButton)) break;
      const int y = qRound(me->globalPosition().y());
      const int grid = boardGridHeight ? boardGridHeight() - 100 : maximumHeight();
      const int h = DraggedPanelHeight(height(), dragY_, y, grid);
      // The panel keeps its bottom edge and grows upwards.
      const int bottom = geometry().bottom();
      // bottom() is the last row inside the panel, hence the + 1. A panel at y 500 and 240 high
      // has its bottom at 739; growing to 260 puts its top at 480 and leaves the bottom at 739.
      setGeometry(x(), bottom - h + 1, width(), h);
      // Each move is measured from the previous one, because height() already includes the earlier
      // steps.
      dragY_ = y;
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (splitCursor_) QGuiApplication::restoreOverrideCursor();
      splitCursor_ = false;
      return true;
    default: break;
  }
  return QFrame::eventFilter(watched, event);
}

void RecentCallsPanel::showOlderList(bool older) {
  cxGrid_CallList->setVisible(!older);
  cxGrid5->setVisible(older);
}

void RecentCallsPanel::Toggle() {
  if (isVisible()) {
    hide();
    return;
  }
  setMaximumWidth(900);
  if (QWidget *p = parentWidget()) {
    // The width is the parent's less 8, kept between 200 and 900: a parent 1200 wide gives 900,
    // one 600 wide gives 592. The panel ends 20 above the parent's bottom edge unless it is too
    // tall, in which case it starts at 0.
    const int w = std::min(900, std::max(200, p->width() - 8));
    setGeometry(4, std::max(0, p->height() - height() - 20), w, height());
  }
  raise();
  show();
  LoadCalls();
  // A ticked box restarts the refresh only when the main timer is known to be stopped; without the
  // mainTimerActive callback nothing is started.
  if (CheckBox_CallLstAuto->isChecked() && mainTimerActive && !mainTimerActive() && setAutoRefresh)
    setAutoRefresh(true);
}

// The query button stays disabled from before the wait until the load ends, so each return path
// has to enable it again. If the board does not become idle, the list stays as it was.
void RecentCallsPanel::LoadCalls() {
  btnQuery->setEnabled(false);
  if (!WaitBoardIdle()) {
    btnQuery->setEnabled(true);
    return;
  }
  // Set only once the wait has succeeded, and cleared after the read. A return added in between
  // would have to clear it too, or the board would stay marked busy.
  App().BoardBusy = true;
  host_.resetCallListTicks();
  const RecentCallsScope scope = CurrentRecentCallsScope();
  if (CheckBox_CallLstOld->isChecked()) {
    // A failed query leaves the earlier rows on screen, while a successful one without calls
    // empties the list. Only the list in view is read.
    if (const auto rows = ReadOlderRecentCalls(db_, scope)) fill(olderModel, *rows);
  } else {
    if (const auto rows = ReadRecentCalls(db_, scope)) fill(callModel, *rows);
  }
  App().BoardBusy = false;
  btnQuery->setEnabled(true);
}

void RecentCallsPanel::OpenRow(const QStandardItemModel *model, int row) {
  // The row number is used on the model directly, which holds because the grids have no sorting or
  // filtering model in between.
  if (!model || row < 0 || row >= model->rowCount()) return;
  auto cell = [&](int column) { return model->index(row, column).data().toString(); };
  bool ok = false;
  // A blank or non-numeric driver number is passed on as 0, so the row can still be opened.
  const int drvNo = cell(kRcDrvNo).toInt(&ok);
  const QString line = RecentCallLine(cell(kRcCallNo), cell(kRcComNo), cell(kRcTelNo), ok ? drvNo : 0, cell(kRcCustNo));
  ShowCallOrder(host_, line, 0);
}

}  // namespace drav
