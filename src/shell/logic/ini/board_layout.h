#pragma once
// The order board's layout: which catalogue columns the board shows after its fixed columns,
// in which order and how wide, and the layout tables of the settings files (section
// [Grid_option], slots "00" to "65").
#include <QString>
#include <QVector>

#include <array>

namespace drav {

class IniFile;

struct BoardLayout {
  static constexpr int kSlots = 66;

  // Layout tables as last read from a layout file, one entry per slot.
  std::array<int, kSlots> LayoutIndex;      // 1-based catalogue number at the slot; 0 or less: empty
  std::array<QString, kSlots> LayoutAlign;  // read and written back; the board aligns by the catalogue
  std::array<int, kSlots> LayoutWidth;      // pixels

  // Position i of the chosen part of the board shows catalogue entry BoardColumns[i] (0-based)
  // with width BoardColumnWidths[i]. Both always have the same length.
  QVector<int> BoardColumns;
  QVector<int> BoardColumnWidths;

  BoardLayout();
};

// "Index" / "Align" / "Width" followed by the two-digit slot number.
QString LayoutKey(const char *name, int slot);

// Reads the slots of [Grid_option] from file into layout: every slot's IndexNN (default -1),
// AlignNN (default "L") and WidthNN (default 96) into the tables; a slot whose index is 1 or
// more makes the column arrays slot + 1 long and puts that column and width at the slot (the
// entries below the first used slot keep what they held, a gap after it is column 0 with width
// 0). Returns the number of used slots.
int ReadLayoutSlots(const IniFile &file, BoardLayout &layout);

// The default layout: reads the layout file at samplePath ("Sample.txt" beside the program) into
// layout as ReadLayoutSlots does. A missing file yields only the defaults: the tables hold them
// and the column arrays stay as they were. Returns the number of used slots.
int LoadDefaultLayout(const QString &samplePath, BoardLayout &layout);
// The same into the board's layout of this run (Shell().CurBoardLayout).
int LoadDefaultLayout(const QString &samplePath);

// The default layout from "Sample.txt" in the program folder (ExeDir).
int LoadGridLayout();

}  // namespace drav
