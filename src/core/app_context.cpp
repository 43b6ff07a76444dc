#include "core/app_context.h"

#include "core/company/company_env.h"
#include "core/data/dm.h"
#include "core/data/dm1.h"
#include "core/db/sql_trace.h"

#include <vector>

namespace drav {

namespace {

std::vector<std::function<void()>> &LayerResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

// Made on first use, so that App() is safe to call from any static initialiser; it lives as long
// as the program.
AppContext &App() {
  static AppContext app;
  return app;
}

CompanyScope AppContext::companyScope() const {
  CompanyScope s;
  s.companies = ComInfoList;
  s.shownKeys = ShownKeys;
  s.shownKeysNoTmp = ShownKeysNoTmp;
  s.allComKeys = AllComKeys;
  s.allComKeysNoTmp = AllComKeysNoTmp;
  s.viewIndex = CurComIndex;
  s.membersLoaded = CompanyListLoaded;
  return s;
}

void OnAppReset(std::function<void()> reset) { LayerResets().push_back(std::move(reset)); }

void AppContext::reset() {
  *this = AppContext();
  for (const auto &r : LayerResets()) r();
}

}  // namespace drav
