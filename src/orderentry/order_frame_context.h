#pragma once
// What the controllers of the order-entry frame share: the session of the order the window edits,
// the frame's connections, and the frame itself, over which their pop-up panels float and which
// the hooks and the order panels take. A controller hands the frame on; it never reaches into it.
#include "core/db/connection.h"
#include "orderentry/logic/order_distance.h"
#include "orderentry/logic/order_session.h"

#include <QString>

class QWidget;

namespace drav {

class MemoClipboardMenu;
class OrderEditBinding;
class OrderPostWorker;
class Tframe_S2A1;

struct OrderFrameContext {
  OrderSession &session;
  DbConnection &db;              // the order row and its look-ups (DRAVDB_Sub1)
  DbConnection &db2;             // the fee tables (DRAVDB2)
  OrderEditBinding &edits;       // where a controller binds the data edits it makes
  OrderPostWorker &posts;        // the save worker the order row is posted on
  MemoClipboardMenu &clipboard;  // the memos' clipboard menu, which a controller attaches its memos to
  Tframe_S2A1 &frame;
  QWidget *area = nullptr;  // the frame's widget: the parent of the pop-up panels

  // The connection of the shared look-ups: the data module's, else the frame's own.
  DbConnection &lookupDb() const;
};

// The connection of the shared look-ups: the data module's, else `own`.
DbConnection &FrameLookupDb(DbConnection &own);
// The company selected in the main window (its f_com_no; empty when none is).
QString SelectedComNo();
// Where the distances of the order are measured: the selected company and the entry settings.
DistanceEnv FrameDistanceEnv();
// The partner-share class of the company selected in the main window (0: no agreement).
int ShareClassOfSelected(DbConnection &lookupDb);

}  // namespace drav
