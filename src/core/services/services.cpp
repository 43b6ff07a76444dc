/*
 * Holds the one service table, created on the first call.
 */
#include "core/services/services.h"

namespace drav {

AppServices &Services() {
  static AppServices services;
  return services;
}

}  // namespace drav
