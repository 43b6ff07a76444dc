#pragma once
// What the logged-in user may do, as one value: the duty (role) and the permission flags
// q_user.f_x1 .. f_x8. Made from the session's user at an entry point (AppContext::userRights())
// and handed to plain functions, which never read the session themselves.
#include "core/types/records.h"

#include <QString>

#include <array>

namespace drav {

struct UserRights {
  // "00" representative, "01" manager, "02" order taker, "03" driver, "05" other.
  QString dutyCd;
  std::array<bool, 8> x{};  // f_x1 .. f_x8 at 0 .. 7

  static UserRights Of(const TUser_Info &user) {
    UserRights r;
    r.dutyCd = user.f_duty_cd.str();
    r.x = {user.f_x1, user.f_x2, user.f_x3, user.f_x4, user.f_x5, user.f_x6, user.f_x7, user.f_x8};
    return r;
  }

  // Permission flag f_xN (1..8); false for any other number.
  bool flag(int n) const { return n >= 1 && n <= 8 && x[static_cast<size_t>(n - 1)]; }
  // f_x8: lists may be exported to Excel.
  bool mayExport() const { return flag(8); }
  // The representative, a manager or "other" staff ("00", "01", "05").
  bool isOffice() const {
    return dutyCd == QLatin1String("00") || dutyCd == QLatin1String("01") || dutyCd == QLatin1String("05");
  }
  bool operator==(const UserRights &) const = default;
};

}  // namespace drav
