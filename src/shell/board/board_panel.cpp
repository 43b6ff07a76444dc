#include "shell/board/board_panel.h"

#include "core/db/connection.h"
#include "core/system/system_info.h"
#include "shell/dispatch/line_client.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace drav {

BoardPanel::BoardPanel(DbConnection &mainDb, DbConnection &archiveDb, QWidget *parent)
    : QWidget(parent), main_(mainDb), archive_(archiveDb) {
  setObjectName(QStringLiteral("pan_Board"));
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(2);

  auto *bar = new QHBoxLayout();
  for (int i = 0; i < 8; ++i) {
    cbtn[i] = new QPushButton(kBoardStatusLabels[i], this);
    cbtn[i]->setObjectName(QStringLiteral("cbtn%1").arg(i));
    connect(cbtn[i], &QPushButton::clicked, this, [this, i] {
      ClickStatusButton(buttons_, i);
      showButtons();
      emit queryClicked();
    });
    bar->addWidget(cbtn[i]);
  }
  bar->addStretch(1);
  btn_Query = new QPushButton(QStringLiteral("조회"), this);
  btn_Query->setObjectName(QStringLiteral("btn_Query"));
  connect(btn_Query, &QPushButton::clicked, this, &BoardPanel::queryClicked);
  bar->addWidget(btn_Query);
  root->addLayout(bar);

  GridMx = new QTableView(this);
  GridMx->setObjectName(QStringLiteral("GridMx"));
  GridMx->setModel(&model_);
  GridMx->setSelectionBehavior(QAbstractItemView::SelectRows);
  GridMx->setSelectionMode(QAbstractItemView::ExtendedSelection);
  GridMx->verticalHeader()->hide();
  GridMx->verticalHeader()->setDefaultSectionSize(20);
  GridMx->setAlternatingRowColors(false);
  root->addWidget(GridMx, 1);

  pan_Totals = new QLabel(this);
  pan_Totals->setObjectName(QStringLiteral("pan_Totals"));
  root->addWidget(pan_Totals);

  buttons_.on[kBtnAll] = true;
  captions_ = kBoardStatusLabels;
  showButtons();
}

void BoardPanel::showButtons() {
  for (int i = 0; i < 8; ++i) {
    cbtn[i]->setText(captions_[i]);
    const QColor face = StatusButtonFace(i, buttons_.on[i], model_.paintContext().colours);
    cbtn[i]->setStyleSheet(QStringLiteral("QPushButton { background: %1; padding: 2px 8px; }").arg(face.name()));
  }
}

void BoardPanel::BuildBoardColumns(const QVector<int> &columns, const QVector<int> &widths,
                                   const BoardColumnSettings &settings, const BoardViewer &viewer) {
  const BoardColumnLayout layout = drav::BuildBoardColumns(columns, widths, settings, main_.dialect());
  model_.setLayout(layout);
  model_.setViewer(viewer);
  for (int c = 0; c < layout.columns.size(); ++c) {
    const BoardColumnSpec &col = layout.columns[c];
    GridMx->setColumnHidden(c, !col.shown);
    if (col.shown && col.width > 0) GridMx->setColumnWidth(c, col.width);
  }
}

QString BoardPanel::RefreshOrderBoard(BoardRequest request, const BoardTotalsScope &totalsScope) {
  QString orderNo;
  const QModelIndex current = GridMx->currentIndex();
  if (current.isValid()) orderNo = model_.record(current.row()).value(0).toString();

  request.buttons = buttons_.on;
  BoardBusy = true;
  const BoardRefresh refresh = drav::RefreshOrderBoard(main_, archive_, request, model_.selectList(main_.dialect()));
  BoardBusy = false;
  if (refresh.stopped) return refresh.message;

  model_.loadRefresh(refresh);
  // Today's current orders are counted by the dispatch server's count service.
  std::optional<BoardServerCounts> server;
  if (refresh.serverCounts) {
    const LineReply reply = RequestDispatchService(DispatchPort::StatusCounts,
                                                   BoardCountRequest(request.scope, ownGroupNo_), ReplyRead::OneLine,
                                                   500, 2000);
    if (reply.ok()) server = ParseBoardCounts(reply.text);
  }
  const BoardCounterUpdate counters = UpdateBoardCounters(captions_, refresh, server);
  captions_ = counters.captions;
  showButtons();
  if (!counters.statusText.isEmpty()) emit statusText(counters.statusText);

  const BoardTotalsTexts totals = BoardTotalsText(LoadBoardTotals(main_, refresh.where, totalsScope));
  pan_Totals->setText(QStringLiteral("넘긴오더 %1   받은오더 %2   현금 %3 %4   신용 %5 %6   합계 %7 %8")
                          .arg(totals.ord1, totals.ord2, totals.cash, totals.cashAmount, totals.credit,
                               totals.creditAmount, totals.sum, totals.sumAmount));

  if (!orderNo.isEmpty()) {
    const int row = model_.rowOfOrder(orderNo);
    if (row >= 0) GridMx->selectRow(row);
  }
  return refresh.notices.join(QLatin1Char('\n'));
}

}  // namespace drav
