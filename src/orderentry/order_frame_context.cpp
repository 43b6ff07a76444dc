#include "orderentry/order_frame_context.h"

#include "core/app_context.h"
#include "core/data/dm.h"

namespace drav {

DbConnection &OrderFrameContext::lookupDb() const {
  return App().DRAV2_m_DM ? App().DRAV2_m_DM->DRAVDB_Func : db;
}

}  // namespace drav
