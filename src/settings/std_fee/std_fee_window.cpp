/*
 * Builds the fee tabs around two shared database connections, a writer worker and one area picker,
 * and gives them their first content when the window is first shown. The constructor points the
 * connections, then hands them to the tabs and ties the tabs' signals to this window: a bulk
 * request leads to the bulk window, a guard request to a check of the server's clock. The bulk
 * window is followed through a weak pointer, so it may be closed independently.
 */
#include "settings/std_fee/std_fee_window.h"

#include "core/system/clock_server.h"
#include "core/ui/prompt.h"
#include "settings/std_fee/base_fee_tab.h"
#include "settings/std_fee/fee_area_picker.h"
#include "settings/std_fee/fee_list_tabs.h"
#include "settings/std_fee/route_fee_tab.h"
#include "settings/std_fee/std_fee_bulk_window.h"
#include "ui/db_wait.h"

#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace drav {

Tfrm_DRAV2_StdFee::Tfrm_DRAV2_StdFee(QWidget *owner, const StdFeeWindowContext &context)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      context_(context) {
  setObjectName(QStringLiteral("frm_DRAV2_StdFee"));
  // Closing destroys the window with its tabs and connections, so a pointer held elsewhere must
  // not outlive a close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("요금등록관리"));
  if (owner) setWindowIcon(owner->window()->windowIcon());
  // Pointed, not opened: the first statement of a worker logs in.
  PointDBConnection(0, db0_);
  PointDBConnection(1, db1_);

  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("PageControl1"));
  root->addWidget(tabs_);
  picker_ = new FeeAreaPicker(this, db0_, context.areaStarList);
  const bool showsSwitch = ShowsOrderPassSwitch(context.developerWorkstation, context.companyLevel, context.dutyCd);
  base_ = new BaseFeeTab(tabs_, context.company, db1_, writer_, picker_, showsSwitch);
  standard_ = new RouteFeeTab(tabs_, RouteFeeTab::Kind::Standard, context.company, db1_, db0_, writer_, picker_);
  applied_ = new AppliedFeeTab(tabs_, context.company, db0_, picker_);
  consignment_ = new RouteFeeTab(tabs_, RouteFeeTab::Kind::Consignment, context.company, db0_, db0_, writer_, picker_);
  tariff_ = new TariffTab(tabs_, db0_);
  tabs_->addTab(base_, QStringLiteral("기본요금(신규요금제)"));
  tabs_->addTab(standard_, QStringLiteral("기준/적용요금 관리"));
  tabs_->addTab(applied_, QStringLiteral("고객별 적용요금"));
  tabs_->addTab(consignment_, QStringLiteral("탁송요금 등록"));
  tabs_->addTab(tariff_, QStringLiteral("탁송료정보"));
  // Four tabs share the one picker, so it is hidden on a tab change and does not stay open over a
  // tab that did not ask for it.
  connect(tabs_, &QTabWidget::currentChanged, picker_, &QWidget::hide);
  connect(base_, &BaseFeeTab::bulkRequested, this, &Tfrm_DRAV2_StdFee::openBulk);
  connect(base_, &BaseFeeTab::guardRequested, this, &Tfrm_DRAV2_StdFee::checkExcelInputTime);
  connect(standard_, &RouteFeeTab::guardRequested, this, &Tfrm_DRAV2_StdFee::checkExcelInputTime);
  // Larger than the 446 x 424 of old: five tab captions and the 7 x 7 amounts show whole.
  setFixedSize(640, 600);
}

Tfrm_DRAV2_StdFee::~Tfrm_DRAV2_StdFee() = default;

Tfrm_DRAV2_Std_Fee_S1 *Tfrm_DRAV2_StdFee::bulkWindow() const { return bulk_.data(); }

// Covers the five tabs and the picker; work running in the bulk window is not counted.
bool Tfrm_DRAV2_StdFee::busy() const {
  return base_->busy() || standard_->busy() || applied_->busy() || consignment_->busy() || tariff_->busy() ||
         picker_->busy();
}

void Tfrm_DRAV2_StdFee::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // openBulk shows this window again after changing its flags, which brings a second show event.
  // Without this test the operator's tabs would be reset and the window moved back.
  if (shownOnce_) return;
  shownOnce_ = true;
  if (const QWidget *screenOwner = parentWidget() ? parentWidget()->window() : nullptr) {
    // An owner of 1000 x 800 at (100, 100) has its centre at (599, 499); less this window's own
    // centre (319, 299), the window goes to (280, 200).
    move(screenOwner->geometry().center() - rect().center());
  }
  standard_->reset();
  consignment_->reset();
  tabs_->setCurrentWidget(base_);
  base_->reset();
  tariff_->chooseProvince(0);
}

void Tfrm_DRAV2_StdFee::openBulk() {
  if (!MayGenerateFees(context_.dutyCd)) {
    ShowInfo(kBulkRefusedText, {}, this);
    return;
  }
  // Not on top any more, so that the bulk window can come in front of it.
  if (windowFlags() & Qt::WindowStaysOnTopHint) {
    // Changing a window flag hides the widget in Qt, hence the show() that follows. The flag is
    // not set again afterwards.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    show();
  }
  // The pointer turns null when the bulk window is destroyed, and the next request then makes a
  // new one. One that still exists is brought forward, restored if minimised, with its work list
  // kept.
  if (bulk_) {
    bulk_->showNormal();
    bulk_->raise();
    bulk_->activateWindow();
    return;
  }
  bulk_ =
      new Tfrm_DRAV2_Std_Fee_S1(this, context_.company, context_.comNm, context_.comsNm, context_.developerWorkstation);
  bulk_->show();
}

void Tfrm_DRAV2_StdFee::checkExcelInputTime() {
  const auto at =
      WaitForDbResult<QDateTime>(this, writer_, db0_, [](DbConnection &c) { return ReadServerDateTime(c); });
  // Without a result or a valid time there is nothing to judge, and the check ends without a
  // message.
  if (!at || !at->isValid()) return;
  if (FeeExcelInputRefused(*at)) ShowInfo(FeeExcelInputRefusalText(*at), {}, this);
}

void Tfrm_DRAV2_StdFee::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace drav
