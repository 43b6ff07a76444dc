/*
 * Arranges the order frame by driving the controllers and widgets handed over in Parts, holding
 * little itself beyond the card offer. Preparing the card sets the neutral state and colours, then
 * lets the save, amount, option and reservation controllers prepare their own parts. Showing the
 * rows a variant needs also yields the window height. Focus handling shares ActiveBlock with the
 * contacts controller, which preparing the card resets to the orderer.
 */
#include "orderentry/order_frame_layout.h"

#include "orderentry/order_amount_controller.h"
#include "orderentry/order_contact_controller.h"
#include "orderentry/order_memo_rows.h"
#include "orderentry/order_options_controller.h"
#include "orderentry/order_reservation_controller.h"
#include "orderentry/order_save_controller.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace drav {

OrderFrameLayout::OrderFrameLayout(const Parts &parts, QObject *parent) : QObject(parent), p_(parts) {}

void OrderFrameLayout::prepareCard(OrderWindowVariant variant, int windowCount, CardOffer offer) {
  cardOffer_ = offer;
  p_.pan_counter->setText(QString::number(windowCount));
  p_.contacts->ActiveBlock = 0;
  p_.pan_M2->hide();
  p_.contacts->SetPlaceholders();
  // Card of the company: colours, fee block, freight sizes, document service.
  p_.save->prepareCard();
  QWidget *card = p_.pan_ACCEPTxx;
  card->setAutoFillBackground(true);
  {
    QPalette pal = card->palette();
    pal.setColor(QPalette::Window, QColor(217, 217, 217));
    card->setPalette(pal);
  }
  if (variant == OrderWindowVariant::CompactFee) p_.amounts->showCompactFee();
  p_.options->prepareCard();
  p_.reservation->prepareCard();
}

// Starts from 711 and adds the height of each row it shows: with the order memo on, TrackMemo
// gives 711 + 31 + 31 = 773. It only shows rows, so they are expected to be hidden beforehand.
int OrderFrameLayout::showLayoutRows(OrderWindowVariant v) {
  int height = 711;
  OrderMemoRows &m = *p_.memoRows;
  if (Shell().IniOpts.UseOrderMemo) {
    height += 31;
    m.pnOrderMemo->show();
  }
  if (v == OrderWindowVariant::TrackNumber) {
    height += 25;
    m.pnTrackNum->show();
    p_.contacts->showReturnPickupButton();
  } else if (v == OrderWindowVariant::TrackMemo || v == OrderWindowVariant::TrackMemoFull) {
    height += 31;
    m.pnTrackMemo->show();
    const bool full = v == OrderWindowVariant::TrackMemoFull;
    for (QWidget *n : QWidgetList{m.edtGoodsCount, m.DBComboBox1, m.btnRecommend}) n->setVisible(full);
    m.DBMemo2->setFixedWidth(full ? 228 : 500);
  } else if (v == OrderWindowVariant::CompactFee) {
    m.btnRecommend->show();
  }
  return height;
}

void OrderFrameLayout::placeSidePanel(QWidget *panel) {
  panel->setParent(p_.pan_M2);
  p_.pan_M2->layout()->addWidget(panel);
}

void OrderFrameLayout::showOrderArea() {
  p_.pan_M2->show();
  p_.frame->show();
}

void OrderFrameLayout::focusFirstField(bool copy) {
  if (copy)
    p_.contacts->focusField(FrameField::ArrivalArea);
  else if (p_.Panel1xx->isEnabled())
    p_.contacts->Edit_Main->setFocus();
}

// Returns 0 for a widget outside the blocks, otherwise the block plus 1. Edit_Main returns 1
// without touching ActiveBlock.
int OrderFrameLayout::enteredWidget(const QWidget *w) {
  if (!w) return 0;
  if (w == p_.contacts->Edit_Main) return 1;
  const int block = p_.contacts->blockOfWidget(w);
  if (block < 0) return 0;
  p_.contacts->ActiveBlock = block;
  return block + 1;
}

void OrderFrameLayout::setEntryEnabled(bool enabled) { p_.Panel1xx->setEnabled(enabled); }

// The signal goes out last, so listeners find all three controllers already switched.
void OrderFrameLayout::showFreightLayout(bool freight) {
  p_.contacts->setFreightLayout(freight);
  p_.options->showFreightLayout(freight);
  p_.reservation->showLayoutSwitch(freight);
  emit freightLayoutChanged(freight);
}

}  // namespace drav
