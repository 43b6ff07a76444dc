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

}  // namespace drav::test
