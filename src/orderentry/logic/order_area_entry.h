#pragma once
// A base area typed into one of the order's blocks and resolved by Enter: the text cleaned of the
// drivers' marks, then either the one matching area (code, address and, for start and arrival, the
// geocoded point) or, when nothing matched, the text kept as a free area without a point. Plain
// logic over the order row; the frame runs the popup, the re-pricing and the focus around it.
#include "orderentry/logic/order_record.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace drav {

// The area code of a place typed as free text (no area of the code tables matched it).
inline const QString kFreeAreaCode = QStringLiteral("02001021");

// Point of an address (latitude, longitude); nothing when the geocoder did not find it.
using AddressGeocoder = std::function<std::optional<std::pair<double, double>>(const QString &address)>;

// The typed text of a block (0 orderer, 1 start, 2 arrival) as it is searched: the start loses every
// "-" + start via text, the arrival every arrival via text + "-" (when the via text is set), and
// both lose the vehicle tags.
QString CleanAreaText(int block, const QString &text, const QString &startVia, const QString &arrivalVia);

struct AreaEntry {
  int block = 0;         // 0 orderer, 1 start, 2 arrival
  QString text;          // the cleaned text (the area's name on a match)
  bool matched = false;  // exactly one area matched: code and address hold it
  QString code, address;
  QString openStartAddress;  // the start address an opened order keeps (empty: none kept)
};

// Writes the entry into the block's columns. A match of the start or arrival geocodes the block's
// address: a found point replaces the block's point, and one that differs from it zeroes
// f_distans; a failed look-up leaves point and distance as they were. The weighted fee goes back
// to 0 on such a match. A free area takes kFreeAreaCode and a zero point; the start keeps the
// address an opened order keeps.
void ApplyAreaEntry(OrderRecord &r, const AreaEntry &e, const AddressGeocoder &geocode);

// The area text of a block was changed by typing: its area code and point (and the distance
// measured from them) belong to the old place and are dropped until the new one is resolved.
void ForgetAreaChoice(OrderRecord &r, int block);

}  // namespace drav
