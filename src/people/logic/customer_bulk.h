#pragma once
// The customer list's actions on a range of selected rows: make them dormant, normal again, or
// delete them. A dormant or deleted customer must be free (not its group's manager, not a main
// contact of another customer, never ordered); a delete repeats the never-ordered test in its
// statement. Plain logic: the refusal and confirmation through the prompt service, the rows run
// on a connection (one statement each), stoppable between rows, and the result text.
#include "core/db/connection.h"
#include "core/db/list_query.h"

#include <QString>
#include <QVector>

#include <atomic>
#include <functional>

class QWidget;

namespace drav {

enum class BulkCustomerAction { Dormant, Normal, Delete };

// What an action reads of a list row (the cells as the list shows them).
struct BulkCustomerRow {
  int custNo = 0;
  QString comNo, comsNo, groupCode;
  QString mainClient;     // f_c_cust_no as text
  QString lastOrderDate;  // f_last_ord_date
};
// The rows first..last of a customer list (both included, clipped to the rows there are).
QVector<BulkCustomerRow> BulkRowsOf(const ListRows &rows, int first, int last);

// Refused while the record panel holds a new or changed customer (with the action's message);
// otherwise the confirmation for `selected` rows. True to go on.
bool ConfirmBulkCustomerAction(BulkCustomerAction action, bool recordOpen, int selected, QWidget *parent = nullptr);
QString BulkRefusalText(BulkCustomerAction action);
QString BulkQuestionText(BulkCustomerAction action, int selected);
// The progress panel's caption while the action runs.
QString BulkProgressCaption(BulkCustomerAction action);
// "총 N건의 ..." with the request to search again.
QString BulkResultText(BulkCustomerAction action, int count);

// Not its group's manager, no main client, never ordered (as the row shows it). A row whose manager
// check could not read is not free.
bool IsFreeCustomerRow(DbConnection &db, const BulkCustomerRow &row);
// One row's statement; true when it changed (or deleted) the customer. Dormant and delete leave a
// row that is not free alone; the delete also takes the customer's extra phone numbers and lets
// its own main contacts go, all only while it has still never ordered.
bool ApplyBulkCustomerRow(DbConnection &db, BulkCustomerAction action, const BulkCustomerRow &row);
// Every row in order until `stop` is set (tested before each row); `progress` gets the index of
// the row just done. Returns the number of customers changed.
int RunBulkCustomerAction(DbConnection &db, BulkCustomerAction action, const QVector<BulkCustomerRow> &rows,
                          const std::atomic<bool> &stop, const std::function<void(int)> &progress = {});

}  // namespace drav
