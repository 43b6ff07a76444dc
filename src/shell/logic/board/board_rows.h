#pragma once
// One order of the board as the grid holds it: a board record built from a query row (support
// columns, elapsed-time text, codes shown by name, amounts, other companies' private columns
// withheld, the sequence key), and the colours of each cell.
#include "shell/logic/board/board_cells.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/board_query.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVector>

#include <array>
#include <optional>

namespace drav {

// Grid columns of the board record that are no catalogue column (BuildBoardColumns).
constexpr int kBoardColStartCoords = 29;  // start coordinates present (bool)
constexpr int kBoardColEndCoords = 30;    // end coordinates present (bool)
constexpr int kBoardColSource = 31;       // BoardSource: 0 current, 1 recent, 2 archive
constexpr int kBoardColTick = 32;         // tick box (bool)
constexpr int kBoardColDistance = 33;     // distance / elapsed minutes text
constexpr int kBoardColInsungSync = 34;
constexpr int kBoardColDrvPick = 35;
constexpr int kBoardColKmcAuto = 36;
constexpr int kBoardFirstChosenColumn = 37;

// What a withheld private column of another company's order shows.
extern const QString kBoardMaskText;  // "*****"

// How a catalogue entry (0-based) is shown: 0 the text itself, 100 an amount, a code category
// for names, 102/211..214 Yes/No, 215 the credit check.
int BoardCodeKind(int entry);
// Entries (0-based) of other companies' orders that the board withholds.
bool IsBoardPrivateEntry(int entry);

// An amount with thousands separators; a text that is no number shows "0".
QString BoardAmountText(const QVariant &value);

// Who looks at the board: decides which orders are another company's.
struct BoardViewer {
  int ownRole = 0;   // ComRole of the own company (entry 0 of the company list)
  QString ownComNo;  // own company and branch code
  QString ownComsNo;
  int ownGroupNo = 0;                                 // own group number
  QStringList allComKeys;                             // AllComKeys
  QString viewComNo;                                  // company code of the company in view (empty for "--전체--")
  QString ownOrdersCompany = QStringLiteral("6566");  // OwnOrdersCompany: only its own orders count as own
  int gridAmtLimit = 0;                               // the own company's f_grid_amt_limit (credit check)
};

// True when the order of the query row belongs to another company for this viewer.
bool IsForeignBoardRow(const BoardViewer &viewer, const QVariantList &values);
bool IsForeignBoardRow(const BoardViewer &viewer, const ResultRow &row);

// The select list of the board with every private column of another company's order replaced
// by NULL in the database, so that its value never leaves the server. Built from the same
// chosen entries as layout; a viewer of role 0 sees everything and gets the list unchanged.
SqlFragment BoardSelectListWithheld(const BoardColumnLayout &layout, const BoardViewer &viewer,
                                    const Dialect &dialect = Dialect());

// What turning query rows into board records needs besides the rows, worked out once for all the
// rows of a refresh: the chosen columns and how each is shown, the viewer's codes as UTF-8.
// The driver groups' names by code, as UTF-8, from the code tables.
QHash<QByteArray, QByteArray> BoardDriverGroupNames(const CodeTable &codes);

class BoardRowContext {
 public:
  // now: the time of day the elapsed minutes count to (invalid: the program clock's); groupNames:
  // the driver groups' names (BoardDriverGroupNames).
  BoardRowContext(const BoardColumnLayout &layout, const BoardViewer &viewer, QTime now,
                  QHash<QByteArray, QByteArray> groupNames);

 private:
  friend BoardCells BuildBoardCells(const ResultRow &, int, int, const BoardRowContext &, BoardCellsWriter &);
  struct Chosen {
    int column = 0;
    int entry = 0;
    int kind = 0;         // BoardCodeKind
    bool masked = false;  // withheld on another company's order
  };
  int columns_ = 0;
  int seqColumn_ = -1;
  int feeField_ = -1;
  QVector<Chosen> chosen_;
  struct Viewer {  // the viewer's codes as the rows hold them
    int ownRole = 0;
    int ownGroupNo = 0;
    int gridAmtLimit = 0;
    QByteArray ownComNo, ownComsNo, allComKeys, viewComNo, ownOrdersCompany;
    explicit Viewer(const BoardViewer &w);
    bool foreign(const ResultRow &row) const;
  };
  friend bool IsForeignBoardRow(const BoardViewer &, const ResultRow &);
  Viewer viewer_;
  QTime now_;
  QHash<QByteArray, QByteArray> groupNames_;  // driver group names by code
};

// The board record of a query row (its source 0 current, 1 recent, 2 archive), built once at its
// final size. With position >= 0 the sequence column gets position + 1. Private columns of
// another company's order are blanked here whatever the query returned, and show kBoardMaskText.
BoardCells BuildBoardCells(const ResultRow &row, int source, int position, const BoardRowContext &context,
                           BoardCellsWriter &writer);

// Writes the record from a query row as BuildBoardCells builds it. With append set, the sequence
// column gets position + 1 as seven digits; without, the record keeps its sequence key; a tick
// the record has stays.
void SetBoardRow(BoardRecord &record, int position, bool append, const BoardColumnLayout &layout,
                 const BoardViewer &viewer, const BoardRow &row, const CodeTable &codes, QTime now = QTime());

// A board record as BoardCellColour reads it: a record of values or the model's cells.
class BoardRecordView {
 public:
  BoardRecordView(const BoardRecord &record) : record_(&record) {}
  BoardRecordView(const BoardCells &cells) : cells_(&cells) {}
  QVariant value(int column) const { return cells_ ? cells_->value(column) : record_->value(column); }
  QString text(int column) const { return cells_ ? cells_->text(column) : record_->value(column).toString(); }

 private:
  const BoardRecord *record_ = nullptr;
  const BoardCells *cells_ = nullptr;
};

// Colour texts of the board settings ("RRGGBB").
struct BoardColours {
  QString etcOrder;              // EtcOrderColor: waiting
  std::array<QString, 5> order;  // OrderColors 0..4
  std::array<QString, 3> delay;  // DelayColors 0..2
};

// A colour text as a colour; fallback when the text is not six hexadecimal digits.
QColor BoardColour(const QString &text, const QColor &fallback = QColor(Qt::white));

// The delay colour of a waiting order's entry time ("hh:mm") now: none up to 300 seconds.
std::optional<QColor> BoardDelayColour(const QString &entryTime, const BoardColours &colours);

// What the painting of a cell depends on besides its record.
struct BoardPaintContext {
  BoardColours colours;
  BoardViewer viewer;
  bool allComSelected = false;
  QString today;                    // "yyyy-mm-dd" of the day the main window keeps
  bool waitAllInsungCheck = false;  // IniWaitAllInsungCheck
  bool soundOn = false;             // "소리 알림 사용"
  int selectedCount = 0;            // selected records of the grid
  bool selected = false;            // the cell's record is selected
};

struct BoardCellColours {
  std::optional<QColor> brush;  // none: the grid's own colours
  std::optional<QColor> font;
  bool bold = false;
  bool beep = false;  // play BeepFiles 2 (cancel requested on a current order)
};

BoardCellColours BoardCellColour(const BoardRecordView &record, int column, const BoardColumnLayout &layout,
                                 const BoardPaintContext &context);

}  // namespace drav
