// The main window's order board as the windows, frames and board commands above the shell drive it
// (the MainBoard service): the board's grid and pop-up panels, the records a command works on, the
// hosts panels float over and the frames made for the window.
#include "shell/board/board_interaction.h"
#include "shell/board/board_panel.h"
#include "shell/drivers/driver_frames.h"
#include "shell/main/main_window.h"
#include "ui/display_sign.h"

#include <QFrame>
#include <QThread>  // board_panel.h holds QPointer<QThread>

namespace drav {

bool Tfrm_DRAV2_m_main::hosts(const QWidget *widget) const {
  for (const QWidget *w = widget; w; w = w->parentWidget())
    if (w == this) return true;
  return false;
}

void Tfrm_DRAV2_m_main::setGridEnabled(bool on) {
  if (board && board->GridMx) board->GridMx->setEnabled(on);
}

void Tfrm_DRAV2_m_main::selectAllRows() {
  if (board) board->GridMx->selectAll();
}

void Tfrm_DRAV2_m_main::addPopupPanel(QWidget *panel) {
  if (board) board->interaction().popupPanels.add({panel});
}

void Tfrm_DRAV2_m_main::HidePopupPanels() {
  if (board) board->interaction().HidePopupPanels();
}

QList<QVector<QVariant>> Tfrm_DRAV2_m_main::commandRecords() const {
  return board ? board->interaction().commandRows().rows : QList<BoardRecord>();
}

QList<QVector<QVariant>> Tfrm_DRAV2_m_main::tickedRecords() const {
  return board ? board->interaction().commandRows().ticked : QList<BoardRecord>();
}

bool Tfrm_DRAV2_m_main::ShowOrderSignatures(DbConnection &db, int orderNo) {
  if (!drivers.frame_DisplaySign) return false;
  return drav::ShowOrderSignatures(*drivers.frame_DisplaySign, db, orderNo);
}

QWidget *Tfrm_DRAV2_m_main::boardPanel() { return parts.Panel_Main; }

QWidget *Tfrm_DRAV2_m_main::receptionPanel() { return parts.Panel_JobOrder; }

QWidget *Tfrm_DRAV2_m_main::sidePanel() { return parts.Panel_MainB; }

DirectDispatchFrameApi *Tfrm_DRAV2_m_main::directDispatchFrame() { return DirectDispatchFrameOf(*this); }

DriverMessageFrameApi *Tfrm_DRAV2_m_main::driverMessageFrame() { return DriverMessageFrameOf(*this); }

}  // namespace drav
