#pragma once
// Starting and opening an order in the order window, without the window: the defaults of a fresh
// order and of a copy of another order, the company's limits every new order carries, the
// accepter of an order that has none, opening an existing order (its row, its lock and whether it
// may still be edited) and the snapshot kept of an opened order.
#include "core/db/connection.h"
#include "core/types/records.h"
#include "orderentry/logic/order_record.h"
#include "orderentry/logic/order_save.h"
#include "orderentry/logic/order_session.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace drav {

// What a new order takes from the call, the companies and the settings.
struct NewOrderContext {
  TCallData call;                                 // caller number, group and company of the call
  TCom_Info com;                                  // the call's company (empty when the call names none)
  TCom_Info own;                                  // the operator's own company (the first of the company list)
  TCom_Init_Val init;                             // initial values of the call's company
  QString defaultCarCode = QStringLiteral("00");  // IniOpts.DefaultCarCode
  int newOrderKind = 0;                           // IniOpts.NewORderGubun: 0 quick, else freight
  QDateTime now;
};

// A fresh order: every column of the table empty, then the call's company and caller, the default
// vehicle with its order permit, the waiting status, today's date and time, zero amounts, "00"
// flags and the order kind of the settings.
OrderRecord NewOrderRecord(const QStringList &columns, const NewOrderContext &c);
// What "복제" keeps of the order on screen for the next new order (the window's one-row copy buffer):
// every column but the order's own numbers, people, states, card and payment results, with its
// dates and change stamp cleared.
OrderRecord OrderCopySource(const OrderRecord &order);

// A new order as a copy of another: the copy's values over empty columns, then a new order's
// number, status, consignment, cards and payment cleared; date and time of now where the copy has
// none.
OrderRecord CopiedOrderRecord(const QStringList &columns, const OrderRecord &copy, const NewOrderContext &c);
// The company's driver ban list, driver level limit and boundary, carried by every new order.
void ApplyCompanyLimits(OrderRecord &r, const TCom_Init_Val &init);
// An order without accepter is taken by the operator of the own company.
void FillAccepter(OrderRecord &r, const TCom_Info &own, const TUser_Info &user);

// A dispatched order may not be edited once it is cancelled ("04") without its first settlement.
bool OrderEditable(const OrderRecord &r);
// The consignment of an order as opened; nothing when the order is not consigned.
std::optional<ConsignFields> ConsignOf(const OrderRecord &r);
// The columns kept of an order as it was opened (ClientDataSet_OrdBack).
OrderRecord OpenedSnapshot(const OrderRecord &r);

struct OpenOrderInput {
  int orderNo = 0;
  QString table;  // the process table of the order's kind, as ProcessTableName gives it
  TUser_Info user;
  // Companies whose orders keep the start address as opened (KeepOpenStartAddress; none: not kept).
  QStringList keepOpenStartAddressCompanies;
};

// Opens an existing order into the session: reads its row, takes its lock for the user (the lock
// is the session's then, its close gives it back) and sets the session's flags, the customer of
// the call, the consignment and the start address as opened. The row keeps its arrival address on
// one line, the reservation fields only for a reserved order, and the driver id trimmed. False
// when the order is not found; the session then has no open row.
bool OpenOrderForEdit(OrderSession &s, DbConnection &db, DbConnection &lockDb, const OpenOrderInput &in);

// The points of the start and arrival address of a waiting order, looked up by address and else
// by the address cut at its dong; 0 where not found.
using Geocoder = std::function<std::optional<std::pair<double, double>>(const QString &address)>;
void LocateOrderPoints(OrderRecord &r, const Geocoder &geocode);

}  // namespace drav
