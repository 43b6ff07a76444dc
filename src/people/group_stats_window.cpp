/*
 * Shows one month's usage figures per group in two forms, a tree of groups with child rows and a
 * flat table. A search disables the page, empties both views and starts the read; when the reader
 * finishes, its rows are built into statistics and showStats() fills both models from them.
 * Because both are filled each time, switching views only changes visibility, and the export can
 * use the table while the tree is on screen. The last function registers the factory that opens
 * the window for the current company.
 */
#include "people/group_stats_window.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/data/dm.h"
#include "core/openers/people.h"
#include "core/ui/window_registry.h"
#include "ui/grid_export.h"
#include "ui/widget_build.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace drav {

namespace {
// The item has no owner until its row is appended to a model or a parent item, which then deletes
// it.
QStandardItem *cell(const QString &text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto *item = new QStandardItem(text);
  item->setEditable(false);
  item->setTextAlignment(align);
  return item;
}

// Makes one right-aligned cell per figure, in the order of usage.block(). That order has to agree
// with GroupUsageCaptions(), which supplies the column titles.
QList<QStandardItem *> blockCells(const GroupUsage &usage) {
  QList<QStandardItem *> out;
  for (qint64 v : usage.block()) out << cell(GroupStatsNumber(v), Qt::AlignRight | Qt::AlignVCenter);
  return out;
}

// The period text shown on one line in a grid cell.
QString oneLine(const QString &text) { return QString(text).replace(QLatin1Char('\r'), QLatin1Char(' ')); }
}  // namespace

Tfrm_DRAV2_Static::Tfrm_DRAV2_Static(QWidget *owner, const DbConnection &db, const QString &comKey)
    : QWidget(owner), db_(db), comKey_(comKey) {
  setObjectName(QStringLiteral("frm_DRAV2_Static"));
  // Closing deletes the window, so a pointer to it must not be kept beyond that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("통계"));
  reader_ = new ListReader(QStringLiteral("DRAV2_Static"), this);

  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  PageControl1 = ui::make<QTabWidget>("PageControl1", this);
  root->addWidget(PageControl1);
  auto *page = ui::make<QWidget>("TabSheet1", PageControl1);
  PageControl1->addTab(page, QStringLiteral("고객정산통계"));
  auto *lay = new QVBoxLayout(page);
  lay->setContentsMargins(2, 2, 2, 2);

  auto *bar = new QHBoxLayout;
  ui::label("Label1", QStringLiteral("기간"), page, bar);
  FlatComboBox4 = ui::make<QComboBox>("FlatComboBox4", page);
  FlatComboBox4->addItems(GroupStatsMonths(Clock::today()));
  // Preselects the last month of the list.
  FlatComboBox4->setCurrentIndex(FlatComboBox4->count() - 1);
  bar->addWidget(FlatComboBox4);
  XiButton4 = ui::button("XiButton4", QStringLiteral("조회"), page, bar);
  XiButton3 = ui::button("XiButton3", QStringLiteral("엑셀"), page, bar);
  bar->addSpacing(20);
  FlatButton2 = ui::button("FlatButton2", QStringLiteral("리스트 보기"), page, bar);
  FlatSpeedButton1 = ui::button("FlatSpeedButton1", QStringLiteral("전체펼침"), page, bar);
  FlatSpeedButton3 = ui::button("FlatSpeedButton3", QStringLiteral("전체닫기"), page, bar);
  bar->addStretch(1);
  lay->addLayout(bar);

  // Both views end in this same block of columns. The tree puts four columns before it and the
  // table five, and showStats() must build the same number of leading cells or the figures slide
  // under the wrong titles.
  QStringList block = GroupUsageCaptions();
  tree_ = new QStandardItemModel(this);
  tree_->setHorizontalHeaderLabels(
      QStringList{QStringLiteral("No"), QStringLiteral("그룹Cd"), QStringLiteral("그룹명"), QStringLiteral("결재일")} +
      block);
  cxGrid5 = ui::make<QTreeView>("cxGrid5", page);
  cxGrid5->setModel(tree_);
  cxGrid5->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid5->setAlternatingRowColors(true);
  cxGrid5->header()->setDefaultSectionSize(80);
  cxGrid5->setColumnWidth(0, 70);
  // Column 3 here and column 4 in the table hold the period text, put on one line by oneLine(),
  // hence the extra width.
  cxGrid5->setColumnWidth(3, 300);
  lay->addWidget(cxGrid5, 1);

  list_ = new QStandardItemModel(this);
  list_->setHorizontalHeaderLabels(QStringList{QStringLiteral("No"), QStringLiteral("그룹Cd"), QStringLiteral("그룹명"),
                                               QStringLiteral("그룹설명"), QStringLiteral("결재일")} +
                                   block);
  cxGrid6 = ui::make<QTableView>("cxGrid6", page);
  cxGrid6->setModel(list_);
  cxGrid6->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid6->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxGrid6->verticalHeader()->hide();
  cxGrid6->horizontalHeader()->setDefaultSectionSize(80);
  cxGrid6->setColumnWidth(0, 40);
  cxGrid6->setColumnWidth(4, 300);
  // The tree is the view shown first. The switch button's caption names the view it leads to, so
  // it starts as "리스트 보기".
  cxGrid6->hide();
  lay->addWidget(cxGrid6, 1);

  // The wait panel is created on the window, not on the tab page, so it is not disabled along with
  // PageControl1.
  pan_Wait = ui::coverPanel("pan_Wait", this, QSize(260, 40));
  pan_Wait->setStyleSheet(QStringLiteral("QLabel { background: #FFA244; border: 1px solid gray; }"));

  connect(XiButton4, &QPushButton::clicked, this, &Tfrm_DRAV2_Static::XiButton4Click);
  connect(XiButton3, &QPushButton::clicked, this, &Tfrm_DRAV2_Static::XiButton3Click);
  connect(FlatButton2, &QPushButton::clicked, this, &Tfrm_DRAV2_Static::FlatButton2Click);
  connect(FlatSpeedButton1, &QPushButton::clicked, cxGrid5, &QTreeView::expandAll);
  connect(FlatSpeedButton3, &QPushButton::clicked, cxGrid5, &QTreeView::collapseAll);
  // A failed read shows empty views instead of old figures. The page is enabled again in either
  // case, and searched() comes last, when the views are filled and usable.
  connect(reader_, &ListReader::finished, this, [this](bool ok) {
    showStats(ok ? BuildGroupStats(reader_->rows(), month_) : GroupStats{});
    PageControl1->setEnabled(true);
    pan_Wait->hide();
    emit searched();
  });
}

void Tfrm_DRAV2_Static::XiButton4Click() {
  if (reader_->busy()) return;
  // The entry is a year and month, so "2024-03" becomes 2024-03-01. The date is kept in month_
  // because the finished handler needs the month that was asked for to build the statistics.
  month_ = QDate::fromString(FlatComboBox4->currentText() + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
  if (!month_.isValid()) return;
  PageControl1->setEnabled(false);
  pan_Wait->show();
  pan_Wait->raise();
  // Clears the previous month's figures, so they are not seen under the newly chosen month while
  // the read runs.
  showStats({});
  // The statement gets the first four characters of the company key, not the whole key.
  reader_->start(db_, GroupStatsStatement(month_, comKey_.left(4), db_.dialect()));
}

void Tfrm_DRAV2_Static::showStats(const GroupStats &stats) {
  // Rows are removed instead of calling clear(), which would also drop the column titles set in
  // the constructor.
  tree_->removeRows(0, tree_->rowCount());
  list_->removeRows(0, list_->rowCount());
  for (const GroupStatsGroup &g : stats.groups) {
    QList<QStandardItem *> row{cell(QString::number(g.no)), cell(QString::number(g.groupCd)), cell(g.name),
                               cell(oneLine(g.periodText))};
    row << blockCells(g.usage);
    for (const GroupStatsChild &c : g.children) {
      // The empty fourth cell stands in the period column, so a child's figures start in column 4
      // like its group's.
      QList<QStandardItem *> child{cell(QString::number(c.no)), cell(c.code), cell(c.text), cell(QString())};
      child << blockCells(c.usage);
      // Children hang on the group's first cell, since the tree view shows the branches of column
      // 0.
      row.first()->appendRow(child);
    }
    tree_->appendRow(row);
  }
  for (const GroupStatsListRow &r : stats.list) {
    QList<QStandardItem *> row{cell(QString::number(r.no)), cell(r.code), cell(r.name), cell(r.text),
                               cell(oneLine(r.periodText))};
    row << blockCells(r.usage);
    list_->appendRow(row);
  }
}

// Exports the flat table whichever view is on screen; a hidden table still holds the rows of the
// last search.
void Tfrm_DRAV2_Static::XiButton3Click() { ExportGridCsv(cxGrid6, QStringLiteral("그룹별 사용금액 통계")); }

void Tfrm_DRAV2_Static::FlatButton2Click() {
  // isVisibleTo() tells whether the table itself is hidden, independent of the window being shown,
  // so the switch also works before the window appears.
  const bool showList = !cxGrid6->isVisibleTo(this);
  cxGrid6->setVisible(showList);
  cxGrid5->setVisible(!showList);
  FlatButton2->setText(showList ? QStringLiteral("트리구조 보기") : QStringLiteral("리스트 보기"));
  FlatSpeedButton1->setEnabled(!showList);
  FlatSpeedButton3->setEnabled(!showList);
}

// Has to run before the window is first opened through the registry. The factory returns null when
// there is no data module or the company list is empty.
void RegisterStatisticsWindow() {
  RegisterWindowFactory({kStatisticsClass, QStringLiteral("통계"), WindowUse::Workspace,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           TDRAV2_m_DM *dm = App().DRAV2_m_DM;
                           const auto &companies = App().ComInfoList;
                           if (!dm || companies.isEmpty()) return nullptr;
                           // "--전체--" (entry 1) stands for the own company.
                           int index = App().CurComIndex;
                           // Falls back to the first company for an index outside the list as
                           // well. With three companies, 1, -1 and 7 all become 0, while 2 stays
                           // 2.
                           if (index == 1 || index < 0 || index >= companies.size()) index = 0;
                           return new Tfrm_DRAV2_Static(owner, dm->DRAVDB, companies[index].ComKey.str());
                         }});
}

}  // namespace drav
