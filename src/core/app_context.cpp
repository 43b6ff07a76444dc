#include "core/app_context.h"

#include "core/company/company_env.h"
#include "core/data/dm.h"
#include "core/data/dm1.h"
#include "core/db/sql_trace.h"

#include <vector>

namespace drav {

namespace {

// The context lives as long as the program, as the globals it holds did; the names below are bound
// to its members before any code runs (constant initialisation), so they are safe to use from
// anywhere, as the globals were.
AppContext g_app;

std::vector<std::function<void()>> &LayerResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

AppContext &App() { return g_app; }

void OnAppReset(std::function<void()> reset) { LayerResets().push_back(std::move(reset)); }

void AppContext::reset() {
  *this = AppContext();
  for (const auto &r : LayerResets()) r();
}


// The system's names for the members of the context.

}  // namespace drav
