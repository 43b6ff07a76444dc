/*
 * Writes a point picked on the map into an order block or the customer card. For an order block it
 * changes the open record first, then saves the orderer's customer point, or measures and prices
 * the route for a start or arrival.
 */
#include "orderpanels/map_point_host.h"

#include "core/db/tables/order_tables.h"
#include "orderentry/order_amount_controller.h"
#include "orderentry/order_contact_controller.h"
#include "orderentry/order_frame.h"
#include "orderpanels/customer_panel.h"

namespace drav {

namespace {

using H = QProcessH;

// The three tables share the block number as index: 0 orderer, 1 start, 2 arrival.
const ColumnDef *const kLatColumns[3] = {&H::f_lat, &H::f_s_lat, &H::f_e_lat};
const ColumnDef *const kLonColumns[3] = {&H::f_lon, &H::f_s_lon, &H::f_e_lon};
const ColumnDef *const kAddressColumns[3] = {&H::f_address, &H::f_s_address, &H::f_e_address};

}  // namespace

// The block is held within 0 to 2, so it can index the column tables.
OrderBlockMapHost::OrderBlockMapHost(Tframe_S2A1 &frame, int block) : frame_(&frame), block_(qBound(0, block, 2)) {}

void OrderBlockMapHost::applyMapPoint(const MapApply &a) {
  if (!frame_ || !frame_->session().RowOpen) return;
  Tframe_S2A1 &f = *frame_;
  OrderRecord &r = f.session().order;
  f.contacts().StoreEdits();
  const QString latCol = kLatColumns[block_]->name, lonCol = kLonColumns[block_]->name;
  const double lat = MapDegrees(a.lat), lon = MapDegrees(a.lon);
  // Compared before the new values overwrite the old ones; only a real change clears the stored
  // distance below.
  const bool moved = r.toDouble(latCol) != lat || r.toDouble(lonCol) != lon;
  r.setValue(latCol, lat);
  r.setValue(lonCol, lon);
  if (a.withAddress) r.setValue(kAddressColumns[block_]->name, a.address);
  if (block_ == 0) {
    f.contacts().PaintMapButton(0, true);
    f.ShowRecord();
    f.contacts().UpdatePlaceholders();
    // The orderer's customer keeps the corrected point (and address) for its next orders.
    f.contacts().SaveCustomerCoords(!a.withAddress);
    return;
  }
  // Another point is another route: measured again, and the order priced by it.
  if (moved) r.setValue(H::f_distans.name, 0);
  // The distance comes first, then the fee, then the totals, since each step builds on the one
  // before.
  f.UpdateDistance();
  f.amounts().CalcOrderFee();
  f.amounts().CalcOrderTotals(0);
  f.ShowRecord();
  f.contacts().UpdatePlaceholders();
}

CustomerCardMapHost::CustomerCardMapHost(Tframe_S2A2 &panel) : panel_(&panel) {}

void CustomerCardMapHost::applyMapPoint(const MapApply &a) {
  // A null address means that only the point is applied. When the panel is already gone, nothing
  // happens.
  if (panel_) panel_->ApplyMapPoint(a.lat, a.lon, a.withAddress ? &a.address : nullptr);
}

}  // namespace drav
