#pragma once
// What the address-code popup writes a pick into. Each place that opens the popup implements one
// host: the order frame's orderer, start and arrival blocks (modes 1-3), the member-company check
// (mode 9); the customer card (0), the contact book (4), the registers (5-7) and the company
// settings (8) implement it when they are built. The popup calls the setters in order, then
// followUp() and moveFocus().
#include <QString>

namespace drav {

class AddrCodeHost {
 public:
  virtual ~AddrCodeHost() = default;

  // The host mode number (0-9) the host stands for.
  virtual int addrHostMode() const = 0;
  // Place-name fields, code field and address field of the host record.
  virtual void setPlaceName(const QString &name) = 0;
  virtual void setAreaCode(const QString &code) = 0;
  virtual void setAddressText(const QString &text) = 0;
  // Coordinates in degrees; hosts without coordinates ignore them.
  virtual void setCoordinates(double lon, double lat) {
    (void)lon;
    (void)lat;
  }
  // The map-coordinate button: ColorEditFocus when the record now has coordinates.
  virtual void paintCoordinateButton(bool known) { (void)known; }
  // A pick from the grid changed the place: a route distance must be measured again.
  virtual void resetDistance() {}
  // What the host runs after a pick, and where the focus goes.
  virtual void followUp() {}
  virtual void moveFocus() {}

  // The host names an area (dong rows only): place name "<province> <dong>", address
  // "<province> <district> <dong>".
  virtual bool namesArea() const { return false; }
  // A dong row's address text ends with one more blank.
  virtual bool dongAddressEndsWithBlank() const { return false; }
};

}  // namespace drav
