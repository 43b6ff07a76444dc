#pragma once
// "오더 배차 정보" (Tfrm_DRAV2_N11): how the orders of a period of the companies in view went out
// for dispatch, one row per waiting kind with its count, share and gauge, and their total. The
// companies are fixed when the window is made; the count is read on a worker connection pointed
// like the window's own (profile 0), so a database that does not answer never holds the window.
// Rules without widgets in settings/logic/dispatch_stats.h.
#include "core/db/connection.h"
#include "core/db/list_query.h"
#include "core/session/company_scope.h"
#include "core/ui/window_api.h"
#include "settings/logic/dispatch_stats.h"

#include <QWidget>

class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;

namespace drav {

class DatePresetFrameApi;

class Tfrm_DRAV2_N11 : public QWidget, public WindowApi {
  Q_OBJECT

 public:
  Tfrm_DRAV2_N11(QWidget *owner, const CompanyScope &companies);
  ~Tfrm_DRAV2_N11() override;
  QWidget *asWidget() override { return this; }

  // The header: the company chosen in the main window (the own company for "--전체--").
  void ShowCompanyHeader();
  // Counts the pickers' period as it stands (on the worker); countsShown follows.
  void LoadDispatchCounts();
  // "검색": the period's checks, then the count.
  void search();
  void setPeriod(const QDate &from, const QDate &to);
  QDate periodStart() const;
  bool busy() const { return reader_->busy(); }
  // The rows as shown: the six kinds, then the total.
  const DispatchStats &shown() const { return shown_; }

 signals:
  void countsShown();

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void showStats(const DispatchStats &stats);

  CompanyScope companies_;
  ScopeExtent scope_;
  DbConnection db_{QStringLiteral("DRAVDB_N11")};
  ListReader *reader_ = nullptr;
  DatePresetFrameApi *presets_ = nullptr;
  DispatchStats shown_{};
  bool counted_ = false;

  QLabel *lbl_ComName = nullptr;
  QLabel *lbl_ComCode = nullptr;
  QLabel *lbl_DirectLeft = nullptr;
  QLabel *lbl_TodayLeft = nullptr;
  QDateEdit *dtp_From = nullptr;
  QDateEdit *dtp_To = nullptr;
  QPushButton *btn_DateOpt = nullptr;
  QPushButton *btn_Search = nullptr;
  std::array<QLabel *, kDispatchKindCount + 1> counts_{};
  std::array<QLabel *, kDispatchKindCount + 1> shares_{};
  std::array<QProgressBar *, kDispatchKindCount + 1> gauges_{};
};

}  // namespace drav
