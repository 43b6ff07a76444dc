/*
 * Refills a combo box from the session's codes, clearing it first so that no earlier category's
 * entries remain.
 */
#include "ui/code_box.h"

#include "core/app_context.h"

#include <QComboBox>

namespace drav::ui {

void FillCodeBox(QComboBox *box, int category) {
  box->clear();
  if (category < 0 || category >= App().CodeArrays.size()) return;
  for (const TCodeEntry &e : App().CodeArrays[category]) box->addItem(e.Name.str(), e.Code.str());
}

}  // namespace drav::ui
