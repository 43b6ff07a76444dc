#pragma once
// "정산" (Tfrm_DRAV2_Account): the settlement window of the office, one page per settlement view
// on AdvPageControl1 and the overlay panels above them. It lives maximised in the main window's
// work area and floats out and back by the glyph at the top right (XiButton19).
//
// It works for the company handed to it (the company selected in the main window; the own company
// for "--전체--") until the launcher hands it another one (RefreshOnReopen). Every read and write
// runs on the window's worker, which keeps two connections open while the window lives: one
// pointed like the reference-data module's DRAVDB_1 (the reads and the temporary tables of the
// customer settlement), one like the window's own DRAVDB (profile 0, the saves). A covered job
// disables its page and shows pan_cover, whose "취소" cancels it on the server.
#include "accounting/logic/print_columns.h"
#include "accounting/logic/settlement_context.h"
#include "core/db/connection.h"
#include "core/ui/window_api.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QFrame;
class QPushButton;
class QTabWidget;

namespace drav {

class DatePresetFrameApi;
class DbWorker;
class MemberCompanyInfoPanel;
class SettlementCompanyLedgerTab;
class SettlementCouponTab;
class SettlementCover;
class SettlementCustomerTab;
class SettlementDriverLedgerTab;
class SettlementDriverSalesTab;
class SettlementInsuranceTab;
class SettlementPage;
class SettlementProfitTab;
class SettlementTaxInvoiceTab;

// What a job of the window works with, on the worker thread.
class SettlementJob {
 public:
  virtual ~SettlementJob() = default;
  virtual DbConnection &reads() = 0;   // like DRAVDB_1: the reads and the temporary tables
  virtual DbConnection &writes() = 0;  // like DRAVDB: the saves
  // The job was cancelled ("취소", or the window closed); checked between statements.
  virtual bool cancelled() const = 0;
  // Shows the step under way or the rows read so far on the cover.
  virtual void step(const QString &text) = 0;
};

class Tfrm_DRAV2_Account : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  Tfrm_DRAV2_Account(QWidget *owner, const SettlementCompany &company, const SettlementSettings &settings);
  ~Tfrm_DRAV2_Account() override;
  QWidget *asWidget() override { return this; }

  // Takes the company over again (context, reach, settings row) and reloads the driver settlement
  // groups, the member-company ledger's two combos and the profit page's companies; the level
  // flags, the pages shown, the dates and what the pages show stay.
  void RefreshOnReopen(const SettlementCompany &company);
  const SettlementContext &context() const { return context_; }

  // Runs the job on the worker with `page` disabled and the cover over the window; `then` gets
  // whether it was cancelled, on the window's thread, unless the window is gone by then.
  void runCovered(QWidget *page, std::function<void(SettlementJob &)> job, std::function<void(bool cancelled)> then);
  // "취소" of the cover.
  void cancelCovered();
  // Jobs of the window still away.
  bool busy() const { return jobsAway_ > 0; }

  // Hides the date presets and every overlay panel, with the normal cursor again: on every page
  // change and before every search.
  void HideOverlayPanels();
  // An overlay panel of a page, hidden with the others.
  void registerOverlay(QWidget *panel);

  // " 접수사 요약 정보" of the receiving company: false for an empty branch, an unknown company or a
  // database error; otherwise the panel is filled and shown in the middle of the window.
  bool ShowMemberCompanyInfo(const QString &comNo, const QString &comsNo);
  // The order history of an order of table kind `tableKind`; nothing for no order (0 or less).
  void ShowOrderHistory(int orderNo, int tableKind);

  // The columns of the customer-settlement detail list, for the choice of print columns
  // (LoadPrintColumns with the kept mask).
  void setDetailColumns(const QList<DetailColumn> &columns);
  // Keeps the choice of print columns in the INI settings.
  void SavePrintColumns();

  // Floating out of the work area.
  bool floating() const;

 signals:
  // A job of the window came back.
  void workDone();

 protected:
  void closeEvent(QCloseEvent *event) override;

 private:
  void FormCreate(const SettlementCompany &company);
  // The driver settlement groups, the work groups and the companies of the company's group, read
  // in one job; `selectOwn` chooses the settlement company's item in the company combo.
  void LoadCompanyLists();
  void FlatComboBox_GrpChange();
  void FlatButton1Click(QPushButton *button);
  void XiButton19Click();
  // " 고객정산 ": "조회" checks the period and runs LoadCustomerGroups; LoadCustomerGroups builds
  // the search's tables and reads the group list under the cover (then: after a list was read).
  void XiButton2Click();
  void LoadCustomerGroups(std::function<void()> then = {});
  void runJob(std::function<void(SettlementJob &)> job, std::function<void(bool cancelled)> then);

  SettlementSettings settings_;
  SettlementContext context_;
  QPointer<QWidget> owner_;
  DbConnection DRAVDB{QStringLiteral("DRAVDB")};
  std::unique_ptr<DbWorker> worker_;
  int jobsAway_ = 0;
  int groupRead_ = 0;  // the company combo's latest read; an older one's rows are dropped

  QPushButton *XiButton19 = nullptr;
  QTabWidget *AdvPageControl1 = nullptr;
  SettlementCustomerTab *customerTab_ = nullptr;
  SettlementDriverLedgerTab *driverLedgerTab_ = nullptr;
  SettlementDriverSalesTab *driverSalesTab_ = nullptr;
  SettlementCompanyLedgerTab *companyLedgerTab_ = nullptr;
  SettlementProfitTab *profitTab_ = nullptr;
  SettlementCouponTab *couponTab_ = nullptr;
  SettlementTaxInvoiceTab *taxInvoiceTab_ = nullptr;  // only for the company of the setting
  SettlementInsuranceTab *insuranceTab_ = nullptr;
  SettlementCover *pan_cover = nullptr;
  QFrame *pan_EXCEL = nullptr;
  MemberCompanyInfoPanel *pan_com_info = nullptr;
  QList<QPointer<QWidget>> overlays_;
  DatePresetFrameApi *DateOptFrame = nullptr;
};

}  // namespace drav
