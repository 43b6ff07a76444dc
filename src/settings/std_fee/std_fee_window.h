#pragma once
// "요금등록관리" (Tfrm_DRAV2_StdFee): the fee tables of the logged-in company in five tabs: base fees
// ("기본요금(신규요금제)"), standard and applied fees ("기준/적용요금 관리"), the applied fees of past
// orders ("고객별 적용요금"), consignment fees ("탁송요금 등록") and the terminal tariff
// ("탁송료정보"). One at a time, modeless, on top of the program, with only a close button. Its
// lists are read on workers and its saves run on a worker of its own while it waits; nothing is
// read on its thread. "일괄작업" opens the bulk generation for the same company.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/ui/window_api.h"
#include "settings/logic/std_fee_rows.h"

#include <QPointer>
#include <QWidget>

class QTabWidget;

namespace drav {

class AppliedFeeTab;
class BaseFeeTab;
class FeeAreaPicker;
class RouteFeeTab;
class TariffTab;
class Tfrm_DRAV2_Std_Fee_S1;

// What the window is opened with: the company, who uses it and where.
struct StdFeeWindowContext {
  FeeCompany company;
  QString comNm;
  QString comsNm;
  int companyLevel = 4;
  QString dutyCd;
  bool developerWorkstation = false;
  QString areaStarList;  // the company's provinces, "09*02*"
};

class Tfrm_DRAV2_StdFee : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  Tfrm_DRAV2_StdFee(QWidget *owner, const StdFeeWindowContext &context);
  ~Tfrm_DRAV2_StdFee() override;
  QWidget *asWidget() override { return this; }

  // "일괄작업": the bulk generation for the same company, roles "00" and "01" only.
  void openBulk();
  // The guard of the edit panels' double click: reads the server's clock and refuses bulk input
  // in office hours.
  void checkExcelInputTime();
  // A list read or a save is under way somewhere in the window.
  bool busy() const;
  Tfrm_DRAV2_Std_Fee_S1 *bulkWindow() const;

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  StdFeeWindowContext context_;
  DbConnection db0_{QStringLiteral("DRAVDB_StdFee")};
  DbConnection db1_{QStringLiteral("DRAVDB2_StdFee")};
  DbWorker writer_{QStringLiteral("StdFeeWriter")};
  FeeAreaPicker *picker_ = nullptr;
  QTabWidget *tabs_ = nullptr;
  BaseFeeTab *base_ = nullptr;
  RouteFeeTab *standard_ = nullptr;
  AppliedFeeTab *applied_ = nullptr;
  RouteFeeTab *consignment_ = nullptr;
  TariffTab *tariff_ = nullptr;
  QPointer<Tfrm_DRAV2_Std_Fee_S1> bulk_;
  bool shownOnce_ = false;
};

}  // namespace drav
