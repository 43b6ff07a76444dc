#pragma once
// What follows a posted order, without the window: the partner platform's part, giving back the
// order's lock, binding its virtual account, tying the card payment to the order, the history row
// and the report to the order board.
#include "core/codes/code_tables.h"
#include "core/db/connection.h"
#include "core/types/records.h"
#include "orderentry/logic/order_save.h"
#include "orderentry/logic/order_session.h"

#include <QString>

#include <functional>
#include <optional>

namespace drav {

class TOpenOrder;

// A saved order as the board takes it.
struct SavedOrderReport {
  int orderNo = 0;
  QString status;  // the status the save wrote
  int tableKind = 0;
  bool isNew = false;  // the order was new when the window saved it
};

struct AfterSaveLinks {
  DbConnection &db;         // the order's connection (DRAVDB_Sub1)
  DbConnection &historyDb;  // the history's connection (DRAVDB2)
  DbConnection &lockDb;     // the shared look-ups' connection, where the lock is held
  TUser_Info user;          // the operator whose lock is given back
  // The partner platform's part of the save (none: nothing).
  std::function<void()> partnerPosted;
  // How the order row is posted (none: PostOrder on db, on the caller's thread). No result: the
  // window went away while it waited, and nothing of the session may be touched any more.
  std::function<std::optional<PostResult>(OrderRecord &, const PostInput &, QString *refusal)> post;
  // The share's pseudo driver, given by the saves that hand the queued orders to it (the accept
  // bar's); nothing: the queue is left as it is.
  std::optional<SharePseudoDriver> shareDriver;
  CodeTable codes;       // the code tables the history's change text names codes by
  TCom_Info ownCompany;  // the logged-in company: its document-handling service (the history's twin)
};

// Runs the steps after the session's order was posted with the status `savedStatus`: marks the row
// unmodified, writes the order number into the call, runs the partner part, gives back the lock
// (the window's close leaves it then), binds the virtual account and keeps it as the one opened,
// ties a processed card payment to the order, writes the history row against the order as opened,
// hands the queued orders to the share's pseudo driver (links.shareDriver) and reports the order
// to the main window's board (Services().orderBoard, when there is one).
// Returns the report given to the board.
SavedOrderReport FinishOrderSave(OrderSession &s, const QString &savedStatus, const AfterSaveLinks &links);

// The partner platform's part of a save, for an order whose company (f_icom_no) has a share
// agreement (shareKind above 0, GetCompanyShareKind): "픽커공유" (WAllNone) registers the order for
// the platform's pickers, the pickers' automatic up-charging (WSGrp) drops the order's platform
// record. The statements are stored with the order row (PostInput::alongside); once it is
// stored, the platform is told (OrderReg, OrderRegAutoUp). Other saves, and companies without
// agreement: nothing.
QList<BoundSql> PartnerRecordStatements(SaveSender sender, int shareKind, int orderNo);
void PostOrderToPartnerPlatform(TOpenOrder &link, int orderNo, SaveSender sender, int shareKind);

}  // namespace drav
