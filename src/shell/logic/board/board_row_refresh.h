#pragma once
// One order of the board read again and its row rewritten in place (RefreshBoardRow): after a
// command changed the order, when a menu opens on its row, and when the order window released its
// share. The order read is kept as the focused order (ADOQuery_M_Sub), whose detail columns the
// board's commands read.
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

namespace drav {

class BoardModel;
class DbConnection;

// The order last re-read for the focused row (the system's ADOQuery_M_Sub).
struct BoardFocusedOrder {
  QSqlRecord record;       // every column by name
  QVariantList rowValues;  // the columns by position, as the board's row is built from them
  int tableKind = 0;
  bool found() const { return !record.isEmpty(); }
};

// The detail columns read beside the board's select list.
extern const char *const kFocusedOrderColumns;

// With reload: reads the order of the row (order number orderNo, from the table of the row's
// kind) with the board's select list, other companies' private columns withheld, its detail
// columns and its platform order id (KMC_ORDID) into focused; true when the order was found. A
// database error or a vanished order gives false and leaves focused and the row as they were.
// Then, with redraw and a found order (or without reload, from what focused holds), the row is
// rewritten from it, keeping its sequence key and tick. An empty board gives false and reads nothing.
bool RefreshBoardRow(BoardModel &model, DbConnection &db, int row, const QString &orderNo, bool reload, bool redraw,
                     BoardFocusedOrder &focused);

}  // namespace drav
