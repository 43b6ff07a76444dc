#pragma once
// A new order row of the list imports, numbered and inserted in one write action.
#include <QString>
#include <QVariant>
#include <QVector>

#include <utility>

namespace drav {

class DbConnection;

using OrderColumns = QVector<std::pair<QString, QVariant>>;

// The kind of an imported order: its order type, vehicle, box and payment codes.
struct ImportedOrderKind {
  QString orderType, car, box, payment;
};

// The columns every imported order begins with: the receiving company (no transfer), today's date
// and time from the clock, its kind, and the flags of a new order waiting for a driver ("미배차").
OrderColumns ImportedOrderColumns(int grpNo, const QString &comNo, const QString &comsNo,
                                  const ImportedOrderKind &kind);

// Appends the amounts and texts an imported order carries as 0 or empty.
void AppendEmptyOrderColumns(OrderColumns &columns);

// Inserts the order with a number from GetNextOrderNo in f_no (the columns must not name it); a
// number taken meanwhile is replaced by the next one. A lost reply is read back by the number,
// so the order is stored once. The order's number, 0 when it was not stored.
int InsertNumberedOrder(DbConnection &db, const QString &label, const OrderColumns &columns);

}  // namespace drav
