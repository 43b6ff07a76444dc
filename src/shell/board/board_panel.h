#pragma once
// The order board as the main window shows it: the status buttons with their counts and the
// query button above the grid GridMx, the totals bar under it. The window builds the request
// from its condition bar; this panel runs the refresh and shows the result.
#include "shell/board/board_counters.h"
#include "shell/board/board_model.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QTableView;

namespace drav {

class DbConnection;

class BoardPanel : public QWidget {
  Q_OBJECT
 public:
  BoardPanel(DbConnection &mainDb, DbConnection &archiveDb, QWidget *parent = nullptr);

  QTableView *GridMx = nullptr;
  std::array<QPushButton *, 8> cbtn{};
  QPushButton *btn_Query = nullptr;  // "조회"
  QLabel *pan_Totals = nullptr;

  BoardModel &model() { return model_; }
  const BoardButtonState &buttons() const { return buttons_; }
  // Builds the grid's columns from the layout and the own company.
  void BuildBoardColumns(const QVector<int> &columns, const QVector<int> &widths, const BoardColumnSettings &settings,
                         const BoardViewer &viewer);
  // Runs a refresh with the request (the status buttons' state is taken from the panel) and shows
  // it, keeping the selected order. Returns the refresh's message when it refused or dropped searches.
  QString RefreshOrderBoard(BoardRequest request, const BoardTotalsScope &totalsScope);
  void setOwnGroupNo(int grpNo) { ownGroupNo_ = grpNo; }

 signals:
  void queryClicked();
  void statusText(const QString &text);

 private:
  void showButtons();

  DbConnection &main_;
  DbConnection &archive_;
  BoardModel model_;
  BoardButtonState buttons_;
  BoardCaptions captions_;
  int ownGroupNo_ = 0;
};

}  // namespace drav
