#pragma once
// The order board's column catalogue and the build of its columns: which grid columns the board
// has, in which order, and the column list of the board query that fills them.
#include "core/db/dialect.h"
#include "shell/logic/board/sql_fragment.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace drav {

constexpr int kBoardCatalogueSize = 95;
// Catalogue entries as "NN text", NN being the 1-based entry number. A computed entry's field
// is the name it is selected under; BoardFieldSql gives its expression.
extern const std::array<const char *, kBoardCatalogueSize> BoardFieldTable;
extern const std::array<const char *, kBoardCatalogueSize> BoardCaptionTable;
extern const std::array<char, kBoardCatalogueSize> BoardAlignTable;  // 'R', 'L' or 'C'

// The fields every board query selects first, in order, and the support fields after them.
extern const std::array<const char *, 29> BoardFixedFields;
extern const std::array<const char *, 6> BoardSupportFields;
// Query positions of the fixed and support fields the board reads by position.
constexpr int kBoardFieldStatus = 10;
constexpr int kBoardFieldReserve = 23;
constexpr int kBoardFirstChosenField = 35;

// Catalogue texts of entry (0-based): the caption or field without its number, trimmed.
QString BoardCatalogueCaption(int entry);
QString BoardCatalogueField(int entry);
// The select-list text of an entry: the field, or for computed entries the expression with its
// alias. The codes it compares with are bound values.
SqlFragment BoardFieldSql(int entry, const Dialect &dialect);

// Entries of the amount columns that a company with hidden amounts does not show.
bool IsBoardAmountEntry(int entry);

// The widest text a column of fixed form holds (a dashed phone number), for the board to keep the
// column at least that wide in its font; empty for the other entries.
QString BoardColumnWidest(int entry);

// Grid tags of the columns that are no catalogue column.
constexpr int kBoardTagSequence = 0;

struct BoardColumnDef {
  int index = 0;   // grid column index
  int tag = 0;     // grid item tag: 100.. fixed and support columns, NN-1 catalogue columns, 0 sequence
  int entry = -1;  // catalogue entry (0-based), -1 for the fixed, support and sequence columns
  QString caption;
  char align = 'L';  // 'R', 'L' or 'C'
  int width = 0;
  bool shown = false;
};

struct BoardColumnLayout {
  QVector<BoardColumnDef> columns;
  // The column list of the board query (BoardSelectList), written for the current-order table.
  SqlFragment selectList;
  int seqColumn = -1;        // BoardSeqColumn
  int driverIdColumn = -1;   // grid index of 15 기사번호, -1 when not chosen
  int perIdColumn = -1;      // grid index of 50 직권배차, -1 when not chosen
  bool hideAmounts = false;  // the bottom bar's amount panels are hidden too
};

struct BoardColumnSettings {
  QString ownComNo;                                     // company code of the own company
  int gridAmtLimit = 0;                                 // the own company's f_grid_amt_limit
  QString hideAmountsCompany = QStringLiteral("8503");  // company whose amount columns are hidden
};

// Builds the grid columns and the select list from the chosen catalogue entries (0-based, in
// board order) and their widths. Entries outside the catalogue are left out.
BoardColumnLayout BuildBoardColumns(const QVector<int> &boardColumns, const QVector<int> &boardColumnWidths,
                                    const BoardColumnSettings &settings, const Dialect &dialect = Dialect());

// The select list for the table it runs against: the current-order table's name in the
// subqueries' references to the order row is replaced by that of the table ("q_process_hx").
SqlFragment BoardSelectListFor(const SqlFragment &selectList, const QString &table);

}  // namespace drav
