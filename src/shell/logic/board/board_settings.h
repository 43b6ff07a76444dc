#pragma once
// The board settings of the logged-in company: colours of the board, the sound files, and the
// flags and escalation minutes other windows read. Loaded after login and again when the
// settings window closes.
#include "shell/logic/board/board_rows.h"

#include <QString>

namespace drav {

class DbConnection;

struct BoardSettings {
  BoardColours colours;
  bool orderTransYN = false;  // f_order_trans_YN "01"
  QString all2GrpMin;         // waiting escalation minutes, trimmed texts
  QString jasa2AllMin;
  QString jasa2SgMin;
};

// Reads company comNo/comsNo's settings into CurBoardSettings, MultiOpenYN and BeepFiles (each
// sound file named there, under the program's media folder; an empty name keeps the installation's). A database error
// keeps every value as it was. Always false, as its callers expect.
bool LoadBoardSettings(DbConnection &db, const QString &comNo, const QString &comsNo);

}  // namespace drav
