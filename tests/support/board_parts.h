#pragma once
// The order board's grid and status buttons, found by their object names.
#include "shell/board/board_panel.h"
#include "support/window_parts.h"

#include <QPushButton>
#include <QTableView>

namespace drav::test {

inline QTableView *BoardGrid(const BoardPanel &panel) { return Child<QTableView>(&panel, "GridMx"); }

// The status button i (kBtnAll, kBtnDispatched, ...).
inline QPushButton *StatusButton(const BoardPanel &panel, int i) {
  return Child<QPushButton>(&panel, qPrintable(QStringLiteral("cbtn%1").arg(i)));
}

// The board as the main window builds it with the common columns (96 px each), viewed by a group's own
// company 1001/100.
inline void BuildOwnCompanyBoard(BoardPanel &panel) {
  BoardViewer viewer;
  viewer.ownRole = 1;
  viewer.ownComNo = QStringLiteral("1001");
  viewer.ownComsNo = QStringLiteral("100");
  viewer.ownGroupNo = 1;
  viewer.allComKeys = {QStringLiteral("1001100")};
  viewer.viewComNo = QStringLiteral("1001");
  const QVector<int> columns = {0, 1, 3, 4, 6, 7, 11, 12, 13, 29, 14, 15, 16, 19, 21, 18};
  panel.BuildBoardColumns(columns, QVector<int>(columns.size(), 96), {QStringLiteral("1001"), 0}, viewer);
}

}  // namespace drav::test
