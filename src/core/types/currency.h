#pragma once
// A fixed-point amount with four decimal places, held as a 64-bit count of ten-thousandths.
// Money travels as whole won; the same type holds the coordinates of a geocoded point in degrees.
#include <QtGlobal>

#include <compare>

namespace drav {

class Currency {
 public:
  static constexpr qint64 Scale = 10000;

  constexpr Currency() = default;

  // From the stored value (the amount times 10,000).
  static constexpr Currency fromRaw(qint64 raw) {
    Currency c;
    c.raw_ = raw;
    return c;
  }
  static constexpr Currency fromWon(qint64 won) { return fromRaw(won * Scale); }

  constexpr qint64 raw() const { return raw_; }
  // Whole won; a fraction of a won is dropped (toward zero).
  constexpr qint64 toWon() const { return raw_ / Scale; }

  constexpr Currency &operator+=(const Currency &other) {
    raw_ += other.raw_;
    return *this;
  }
  friend constexpr Currency operator+(Currency a, const Currency &b) { return a += b; }

  friend constexpr bool operator==(const Currency &, const Currency &) = default;
  friend constexpr auto operator<=>(const Currency &, const Currency &) = default;

 private:
  qint64 raw_ = 0;
};

}  // namespace drav
