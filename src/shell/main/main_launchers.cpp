// The main window's launchers of windows of other subsystems: the sub-menu's buttons and its ".",
// each through its subsystem's opener; the call-centre set-up frame over the board; the
// remote-support page.
#include "core/app_context.h"
#include "core/openers/accounting.h"
#include "core/openers/driver_control.h"
#include "core/openers/order_commands.h"
#include "core/openers/partners.h"
#include "core/openers/settings.h"
#include "core/settings.h"
#include "core/text/web_address.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "shell/board/board_interaction.h"
#include "shell/board/board_panel.h"
#include "shell/drivers/driver_frames.h"
#include "shell/main/condition_bar.h"
#include "shell/main/main_window.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

namespace drav {

void Tfrm_DRAV2_m_main::wireLaunchers() {
  MainSubMenu *menu = parts.FlatPanel_SubMenu;
  menu->setLauncher(menu->btnRegularDelivery, [this] {
    // The recurring orders are kept per company: "--전체--" names none.
    const CompanyScope scope = App().companyScope();
    if (scope.allSelected()) {
      ShowInfo(QStringLiteral("전체모드에서는 사용 할 수 없습니다."), QString(), this);
      return;
    }
    const TCom_Info *company = scope.viewed();
    if (!company) return;
    if (WindowApi *opened = OpenRegularDelivery(this, *company)) ActiveWindow = opened->asWidget();
    HighlightActiveButton();
  });
  menu->setLauncher(menu->btnCallLog, [this] { OpenCallLog(this); });
  menu->setLauncher(menu->btnFeeManage, [this] {
    OpenStdFee(this);
    board->interaction().HidePopupPanels();
  });
  menu->setLauncher(menu->btnDailyDeduction, [this] { OpenDailyDeductions(this); });
  // Both open the return-pickup import; "기사그룹동코드보기" has no window of its own.
  menu->setLauncher(menu->btnLotteExcel, [this] { OpenReturnPickupImport(this); });
  menu->setLauncher(menu->btnDrvGroupDong, [this] { OpenReturnPickupImport(this); });
  menu->setLauncher(menu->btnCallCntrSet, [this] { FlatButton_CallCntrSetClick(); });
  // The dispatch information, the card approvals and the notice registration come with their
  // subsystems: their buttons take a place once the windows are registered.
  const auto whenRegistered = [menu](QPushButton *button, const QString &window, std::function<void()> open) {
    if (IsWindowRegistered(window)) menu->setLauncher(button, std::move(open));
  };
  whenRegistered(menu->btnDispatchInfo, kDispatchInfoClass, [this] { OpenDispatchInfo(this); });
  // "배차정보" of the condition bar opens the same window, there only when the window is.
  if (IsWindowRegistered(kDispatchInfoClass)) {
    QPushButton *button = parts.pan_Condition->FlatButton22;
    button->show();
    connect(button, &QPushButton::clicked, this, &Tfrm_DRAV2_m_main::FlatButton22Click);
  }
  whenRegistered(menu->btnCardApproval, kCardApprovalListClass, [this] { OpenCardApprovalList(this); });
  whenRegistered(menu->btnNoticeSend, kNoticeRegistrationClass, [this] { OpenNoticeRegistration(this); });
  whenRegistered(menu->btnExcelImport, kExcelImportClass, [this] { OpenExcelImport(this); });
  whenRegistered(menu->btnKmcOrders, kKmcOrdersClass, [this] { OpenKmcOrders(this); });
  whenRegistered(menu->btnWaitingOrders, kWaitingOrdersClass, [this] { FlatButton19Click(); });
  whenRegistered(menu->btnDriverMessage, kDriverMessageFrameClass, [this] { FlatButton18Click(); });
  menu->setLauncher(menu->btnRemoteSupport, [this] { FlatButton_RemoteClick(); });
  connect(menu, &MainSubMenu::dotDoubleClicked, this, [this] { OpenCreditDifferences(this); });
}

void Tfrm_DRAV2_m_main::FlatButton19Click() {
  board->interaction().HidePopupPanels();
  OpenWaitingOrders(this);
}

void Tfrm_DRAV2_m_main::FlatButton22Click() {
  parts.FlatPanel_SubMenu->hide();
  OpenDispatchInfo(this);
}

void Tfrm_DRAV2_m_main::FlatButton18Click() {
  board->interaction().HidePopupPanels();
  DriverMessageFrameApi *frame = DriverMessageFrameOf(*this);
  if (!frame || !frame->panel()) return;
  // Over the board, centred on the window's width, its middle 180 pixels above the window's; for
  // no driver in particular.
  QWidget *panel = frame->panel();
  QWidget *host = board;
  if (panel->parentWidget() != host) panel->setParent(host);
  const QPoint at =
      host->mapFrom(this, QPoint(width() / 2 - panel->width() / 2, height() / 2 - 180 - panel->height() / 2));
  panel->move(std::max(0, at.x()), std::max(0, at.y()));
  frame->setDriverNo(0);
  frame->ShowDriverInfo();
  frame->OpenPanel(true, false, false, QString(), App().CurComIndex);
  panel->show();
  panel->raise();
  parts.FlatPanel_SubMenu->hide();
}

void Tfrm_DRAV2_m_main::FlatButton_CallCntrSetClick() {
  board->interaction().HidePopupPanels();
  if (!frame_CallCntrSet) {
    const TCom_Info own = App().ComInfoList.isEmpty() ? TCom_Info{} : App().ComInfoList[0];
    CallCentreSetup setup;
    setup.grpNo = own.f_grp_no;
    setup.comNo = own.f_com_no.str();
    setup.comsNo = own.f_coms_no.str();
    setup.mode = 3;
    PlacedFrame *made = CreateCallCentreSetFrame(parts.Panel_Main, setup);
    if (!made) return;
    frame_CallCntrSet = made->panel();
    frames_ << frame_CallCntrSet;  // the board does not refresh under it
  }
  QWidget *f = frame_CallCntrSet;
  f->move(std::max(0, (parts.Panel_Main->width() - f->width()) / 2),
          std::max(0, (parts.Panel_Main->height() - f->height()) / 2));
  f->show();
  f->raise();
}

void Tfrm_DRAV2_m_main::N3Click(int orderNo, int tableKind) {
  QWidget *host = parts.Panel_Main;
  if (!orderAcc_) {
    orderAcc_ = CreateOrderAccountsFrame(this);
    if (!orderAcc_) return;
    QWidget *panel = orderAcc_->panel();
    panel->setParent(host);
    frames_ << panel;  // the board does not refresh under it
    board->interaction().popupPanels.add({panel});
  }
  orderAcc_->ShowOrderAccounts(orderNo, tableKind);
  QWidget *panel = orderAcc_->panel();
  panel->move(std::max(0, host->width() / 2 - panel->width() / 2),
              std::max(0, host->height() / 2 - panel->height() / 2));
}

void Tfrm_DRAV2_m_main::FlatButton_RemoteClick() {
  // Only a web page; anything else (a file, a program) is not opened. Without one the operator is
  // told, as the login window tells; a failure of the desktop to open it is ignored.
  const auto url = WebAddress(settings_.text(kKeyRemoteSupportUrl));
  if (!url) {
    ShowInfo(QStringLiteral("웹 페이지 정보가 없거나 변경되었습니다."), QString(), this);
    return;
  }
  QDesktopServices::openUrl(*url);
}

}  // namespace drav
