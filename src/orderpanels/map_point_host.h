#pragma once
// What the map panel's apply buttons ("좌표만 적용", "주소,좌표적용") write into. Each place that
// opens the panel implements one host: the order frame's orderer, start and arrival blocks (host
// kinds 0-2) and the customer card of the order window's customer panel (3); the contact book (4)
// and the customer register (5) implement it when they are built.
#include "orderpanels/logic/map_panel_rules.h"

#include <QPointer>

namespace drav {

class Tframe_S2A1;
class Tframe_S2A2;

class MapPointHost {
 public:
  virtual ~MapPointHost() = default;
  virtual int mapHostKind() const = 0;
  // Writes the picked point (and with it the address, when the apply carries one) into the host's
  // record, then what follows in the host.
  virtual void applyMapPoint(const MapApply &apply) = 0;
};

// An order block (0 orderer, 1 start, 2 arrival). The orderer's point also goes to the order's
// customer; a start or arrival point measures the route again and prices the order by it.
class OrderBlockMapHost : public MapPointHost {
 public:
  OrderBlockMapHost(Tframe_S2A1 &frame, int block);
  int mapHostKind() const override { return block_; }
  void applyMapPoint(const MapApply &apply) override;

 private:
  QPointer<Tframe_S2A1> frame_;
  int block_;
};

// The customer card (ADOQuery_SUBz of Tframe_S2A2): f_lat, f_lon and with the address f_address;
// the card's save stores them.
class CustomerCardMapHost : public MapPointHost {
 public:
  explicit CustomerCardMapHost(Tframe_S2A2 &panel);
  int mapHostKind() const override { return kMapCustomerCard; }
  void applyMapPoint(const MapApply &apply) override;

 private:
  QPointer<Tframe_S2A2> panel_;
};

}  // namespace drav
