// The blocks' road-address buttons ("▼" of the orderer, start and arrival blocks) and the receiver
// of the pick the road-address search window sends back.
#include "core/openers/order_panels.h"
#include "orderentry/logic/order_edit_columns.h"
#include "orderentry/order_contact_controller.h"
#include "orderentry/order_edits.h"

#include <QWidget>

namespace drav {

void OrderContactController::btnOrderJusoClick(int block) {
  if (block < 0 || block > 2 || !area_) return;
  RoadAddressRequest r;
  r.receiver = this;
  r.deliver = [this](int target, const QString &oldName, const QString &lawDongName) {
    WMRoadAddress(target, oldName, lawDongName);
  };
  r.target = QChar(u'A' + block);
  r.beside = area_->window()->frameGeometry();  // the order window the frame stands in
  OpenRoadAddressSearch(area_, r);
}

void OrderContactController::WMRoadAddress(int target, const QString &oldName, const QString &lawDongName) {
  if (target < 1 || target > 3 || !session().RowOpen) return;
  const int block = target - 1;
  StoreEdits();
  OrderRecord &r = session().order;
  // The lot-number address goes into the block's map notes (its placeholder then stays hidden).
  r.setValue(ColumnOfEdit(mapNoteMemo(0, block)->objectName()), oldName);
  // The legal dong is the block's new area: the old area code and point go, and the area is searched.
  r.setValue(ColumnOfEdit(blockEdit(0, block, 6)->objectName()), lawDongName);
  AreaEdited(block);
  emit recordChanged();
  UpdatePlaceholders();
  SearchArea(block);
}

}  // namespace drav
