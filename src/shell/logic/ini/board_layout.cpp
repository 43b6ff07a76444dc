/*
 * Reads the numbered slots of a settings file into raw tables and, for the used slots, into the
 * column arrays of the board.
 */
#include "shell/logic/ini/board_layout.h"
#include "shell/logic/shell_context.h"

#include "core/app_context.h"
#include "shell/logic/ini/ini_file.h"

namespace drav {

namespace {
const QString kGridSection = QStringLiteral("Grid_option");
}

BoardLayout::BoardLayout() {
  // The int arrays have no initial values of their own, so an unread layout would otherwise hold
  // garbage.
  LayoutIndex.fill(-1);
  LayoutAlign.fill(QStringLiteral("L"));
  LayoutWidth.fill(96);
}

QString LayoutKey(const char *name, int slot) {
  return QLatin1String(name) + QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
}

int ReadLayoutSlots(const IniFile &file, BoardLayout &layout) {
  int used = 0;
  for (int nn = 0; nn < BoardLayout::kSlots; ++nn) {
    layout.LayoutIndex[nn] = file.readInteger(kGridSection, LayoutKey("Index", nn), -1);
    layout.LayoutAlign[nn] = file.readString(kGridSection, LayoutKey("Align", nn), QStringLiteral("L"));
    layout.LayoutWidth[nn] = file.readInteger(kGridSection, LayoutKey("Width", nn), 96);
    if (layout.LayoutIndex[nn] >= 1) {
      // Resizing also shortens: the first used slot cuts off what an earlier, longer layout held
      // behind it.
      layout.BoardColumns.resize(nn + 1);
      layout.BoardColumnWidths.resize(nn + 1);
      // The file counts from 1, the catalogue from 0: index 5 selects entry 4.
      layout.BoardColumns[nn] = layout.LayoutIndex[nn] - 1;
      layout.BoardColumnWidths[nn] = layout.LayoutWidth[nn];
      ++used;
    }
  }
  return used;
}

int LoadDefaultLayout(const QString &samplePath, BoardLayout &layout) {
  IniFile sample;
  sample.load(samplePath);
  return ReadLayoutSlots(sample, layout);
}

int LoadDefaultLayout(const QString &samplePath) { return LoadDefaultLayout(samplePath, Shell().CurBoardLayout); }

// The name is appended directly, so ExeDir has to end with a separator.
int LoadGridLayout() { return LoadDefaultLayout(App().ExeDir + QStringLiteral("Sample.txt")); }

}  // namespace drav
