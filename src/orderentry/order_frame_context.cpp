/*
 * Works out what the frame's controllers take from the application's state. Each call reads that
 * state anew, so a newly selected company or changed setting counts from the next call.
 */
#include "orderentry/order_frame_context.h"

#include "core/app_context.h"
#include "core/company/share_agreement.h"
#include "core/data/dm.h"
#include "orderentry/logic/order_entry_env.h"

namespace drav {

DbConnection &FrameLookupDb(DbConnection &own) { return App().DRAV2_m_DM ? App().DRAV2_m_DM->DRAVDB_Func : own; }

DbConnection &OrderFrameContext::lookupDb() const { return FrameLookupDb(db); }

QString SelectedComNo() {
  if (App().CurComIndex < 0 || App().CurComIndex >= App().ComInfoList.size()) return {};
  return App().ComInfoList[App().CurComIndex].f_com_no.str();
}

DistanceEnv FrameDistanceEnv() {
  DistanceEnv env;
  // With an index outside the list, such as -1, selectedComNo keeps its default; the settings and
  // services are filled in either way.
  if (App().CurComIndex >= 0 && App().CurComIndex < App().ComInfoList.size())
    env.selectedComNo = App().ComInfoList[App().CurComIndex].ComKey.str().left(4);
  env.settings = EntryEnv().distance;
  env.services = EntryEnv().services;
  return env;
}

int ShareClassOfSelected(DbConnection &lookupDb) {
  if (App().CurComIndex < 0 || App().CurComIndex >= App().ComInfoList.size()) return 0;
  return GetShareClass(lookupDb, App().ComInfoList[App().CurComIndex].f_com_no.str());
}

}  // namespace drav
