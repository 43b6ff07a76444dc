#pragma once
// The order window's part of the partner-network share: how the two bottom bars look for an
// order's share state (the release buttons "인성해제"/"해제" and the immediate-cancel buttons
// "취소"), and the orders the main board queues to be held by the share's pseudo driver once the
// window saves. Plain rules over values and the order table.
#include "core/db/connection.h"
#include "core/settings.h"

#include <QList>
#include <QString>

namespace drav {

class OrderRecord;

// The bars of the order frame for one order.
struct ShareBarLayout {
  bool releaseShown = false;   // "인성해제" (accept bar) and "해제" (dispatched bar)
  bool cancelShown = false;    // "취소" of both bars
  int acceptPanelWidth = 505;  // Panel1 of the accept bar
  int saveButtonWidth = 62;    // "접수", "자사대기", "공유대기"
  int driverPanelWidth = 510;  // Panel2 of the dispatched bar
  int confirmWidth = 57;       // "확인" (and "해제", when shown)
  bool closeStacked = false;   // "취소" over "닫기" at the dispatched bar's right end
};
// existingOrder: an opened order (a new one never counts as shared); insungSync: its
// f_insung_sync (1 shared); listed: the selected or the order's company is one of the
// DirectCancelCompanies.
ShareBarLayout InsungBarLayout(bool existingOrder, int insungSync, bool listed);

// The pseudo driver that holds the orders queued for the share (setting SharePseudoDriver:
// "number,ID,name"). No number: none configured.
struct SharePseudoDriver {
  int no = 0;
  QString id, name;
  bool configured() const { return no > 0 && !id.isEmpty(); }
};
inline const QString kKeySharePseudoDriver = QStringLiteral("OrderEntry/SharePseudoDriver");
inline const QString kKeyDirectCancelCompanies = QStringLiteral("OrderEntry/DirectCancelCompanies");
SharePseudoDriver LoadSharePseudoDriver(const Settings &settings);

// An order queued for the pseudo driver, with the change stamp it had when it was queued: it is
// handed over only while nobody changed it since.
struct QueuedShareOrder {
  int orderNo = 0;
  QString lastDate, lastTime;
};
// Reads the order's stamp and appends it to the queue; false (nothing queued) when the order
// could not be read or does not exist.
bool QueueSharedOrder(DbConnection &db, QList<QueuedShareOrder> &queue, int orderNo);

// Hands every queued order that still carries its queued stamp to the pseudo driver (status
// "00", waiting "00" "직권대기", stamped anew), one statement each, errors skipped; then empties
// the queue, so a later save writes nothing again. A driver not configured writes nothing. The
// number of orders handed over.
int AssignSharePseudoDriver(DbConnection &db, QList<QueuedShareOrder> &queue, const SharePseudoDriver &driver);

// The order row stamped as changed now (f_last_date, f_last_time from the clock), as a save does.
void StampOrderNow(OrderRecord &r);

}  // namespace drav
