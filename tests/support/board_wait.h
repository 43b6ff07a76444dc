#pragma once
// Waits for a refresh of the order board, which runs on the board's worker, to reach the board.
#include "shell/board/board_panel.h"

#include <QElapsedTimer>
#include <QTest>

namespace drav::test {

inline bool WaitBoardRefreshed(BoardPanel &panel, int timeoutMs = 15000) {
  QElapsedTimer t;
  t.start();
  while (panel.refreshing() && t.elapsed() < timeoutMs) QTest::qWait(5);
  return !panel.refreshing();
}

}  // namespace drav::test
