#pragma once
// "엑셀(EXCEL)로 출력": every record the order board holds, in its visible columns, written to a
// comma-separated file in the export folder ("오더 목록_HHNNSS.csv", code page 949, CR LF) and
// handed to the export opener, the operator told where it was written. The lines are made by plain
// functions (the board's values, its columns and the settings in, the lines out); the command
// gathers the board, shows the progress panel and writes the file.
//
// Each cell is cleaned so that a line keeps one field per column: trimmed, commas dropped, line
// breaks made one blank, "-" when empty; the telephone columns lose their brackets and blanks.
// A cell a spreadsheet would run as a formula (beginning with =, + or @, or with - that does not
// begin a number) gets a "'" in front, and a cell holding a double quote is quoted with its
// quotes doubled, so that no value of an order runs as a formula or shifts the fields after it.
#include "core/export/grid_export.h"
#include "ordercommands/logic/board/board_command.h"

#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>

namespace drav {

class BoardModel;

// A column of the export: its caption and its two-digit code in the board's column table (the
// catalogue entry + 1).
struct BoardExportColumn {
  QString caption;
  int code = 0;
};

struct BoardExportSettings {
  // The return-pickup company is selected in the main window: "출발지약도" fills three fields.
  bool splitPickupMap = false;
};

// What the export writes: the visible columns in board order, and for every board record in the
// order the refresh added them its values as text, one per column.
struct BoardExportTable {
  QVector<BoardExportColumn> columns;
  QVector<QStringList> rows;
};

inline constexpr int kExportGroupCodeColumn = 51;  // 그룹코드: a formula text that keeps leading zeros
inline constexpr int kExportPickupMapColumn = 79;  // 출발지약도: split while the return-pickup company is selected
// The telephone columns whose brackets and blanks are removed: 10, 68, 70, 75, 76.
bool IsExportPhoneColumn(int code);

// The header line: the captions, trimmed, "-" for an empty one.
QString BoardExportHeader(const QVector<BoardExportColumn> &columns);
// One record's line; values holds one text per column (a missing one counts as empty).
QString BoardExportLine(const QStringList &values, const QVector<BoardExportColumn> &columns,
                        const BoardExportSettings &settings);
// The header and one line per record.
QStringList BoardExportLines(const BoardExportTable &table, const BoardExportSettings &settings);

// The board as the export reads it: its shown catalogue columns in their order, its records in
// the order the refresh added them (whatever sorting the grid shows), the values as the records
// hold them.
BoardExportTable BoardExportTableOf(const BoardModel &board);

// exportDir + "오더 목록_HHNNSS.csv"; empty when the folder cannot be made.
QString BoardExportPath(const QString &exportDir, const QTime &time);
// Writes the lines in code page 949, each ended by CR LF, readable by the user alone; a failed
// write leaves no file and an existing one as it was. True when the whole file was written.
bool WriteBoardExport(const QString &path, const QStringList &lines);

inline const QString kExportNoRightText = QStringLiteral("엑셀 리포팅을 할 권한이 없습니다.");

// "엑셀(EXCEL)로 출력" (M_N_602) of the board's full menu. The operator confirms; a user without the
// export right (f_x8) of a company other than the association's is refused, and so is an empty
// board; the progress panel's close stops it.
class BoardExportCommand : public BoardCommand {
 public:
  BoardMenuItem item() const override {
    return {QStringLiteral("M_N_602"), QStringLiteral("엑셀(EXCEL)로 출력"), false, 97};
  }
  QList<BoardMenu> menus() const override { return {BoardMenu::Main}; }
  bool enabledFor(const CommandSubject &) const override { return true; }
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override;
};

}  // namespace drav
