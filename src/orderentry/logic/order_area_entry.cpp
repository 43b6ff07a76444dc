/*
 * Turns a place typed into one of three blocks of the order into column values. The typed text is
 * cleaned first; the entry made from it then writes code, address and point, while further typing
 * drops the code and point again. One table maps the block number to its columns, so the same
 * steps serve all three blocks.
 */
#include "orderentry/logic/order_area_entry.h"

#include "core/db/tables/order_tables.h"

#include "orderentry/logic/driver_texts.h"

namespace drav {

namespace {

struct BlockColumns {
  const char *places[2];
  const char *code, *address, *lat, *lon;
};
// The row index is the block number, so the order of the rows must not change.
const BlockColumns kColumns[3] = {{{"f_pic_pos", "f_xxxxx"}, "f_xxxxx_cd", "f_address", "f_lat", "f_lon"},
                                  {{"f_s_pos", "f_s_pos_drv"}, "f_s_dong_cd", "f_s_address", "f_s_lat", "f_s_lon"},
                                  {{"f_e_pos", "f_e_pos_drv"}, "f_e_dong_cd", "f_e_address", "f_e_lat", "f_e_lon"}};

QString col(const char *c) { return QLatin1String(c); }

}  // namespace

// For example, with start via "B" the start "A-B" becomes "A", and with arrival via "B" the
// arrival "B-A" becomes "A".
QString CleanAreaText(int block, const QString &text, const QString &startVia, const QString &arrivalVia) {
  QString t = text;
  if (block == 1 && !startVia.isEmpty()) t.remove(QLatin1Char('-') + startVia);
  if (block == 2 && !arrivalVia.isEmpty()) t.remove(arrivalVia + QLatin1Char('-'));
  if (block > 0) t = StripCarTags(t);
  return t;
}

void ApplyAreaEntry(OrderRecord &r, const AreaEntry &e, const AddressGeocoder &geocode) {
  if (e.block < 0 || e.block > 2) return;
  const BlockColumns &c = kColumns[e.block];
  for (const char *p : c.places) r.setValue(col(p), e.text);
  r.setValue(col(c.code), e.matched ? e.code : kFreeAreaCode);
  QString address = e.matched ? e.address : e.text;
  // Chosen before the geocoding below, so the point is looked up for the address that was stored.
  if (e.block == 1 && !e.openStartAddress.isEmpty()) address = e.openStartAddress;
  r.setValue(col(c.address), address);
  if (!e.matched) {
    r.setValue(col(c.lat), 0);
    r.setValue(col(c.lon), 0);
    return;
  }
  if (e.block == 0) return;
  r.setValue(QProcessH::f_cust_add_amt.name, 0);
  const std::optional<std::pair<double, double>> point = geocode ? geocode(address) : std::nullopt;
  if (!point) return;
  // The comparison must come before the new point overwrites the old one.
  if (point->first != r.toDouble(col(c.lat)) || point->second != r.toDouble(col(c.lon)))
    r.setValue(QProcessH::f_distans.name, 0);
  r.setValue(col(c.lat), point->first);
  r.setValue(col(c.lon), point->second);
}

void ForgetAreaChoice(OrderRecord &r, int block) {
  if (block < 0 || block > 2) return;
  const BlockColumns &c = kColumns[block];
  r.setValue(col(c.code), QString());
  r.setValue(col(c.lat), 0);
  r.setValue(col(c.lon), 0);
  if (block > 0) r.setValue(QProcessH::f_distans.name, 0);
}

}  // namespace drav
