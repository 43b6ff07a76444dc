#pragma once
// The base dong ("기준동") of a customer record picked from the address-code list, as the customer
// register's record and its contact editor search it.
#include "core/db/record_editor.h"
#include "orderpanels/addr_code_host.h"

#include <QPoint>

#include <functional>

class QWidget;

namespace drav {

class Tframe_SelectAddrCD;

// A pick writes the dong as the base dong and the pickup position, its code, the address and the
// point; `paint` colours the map button, `show` shows the record again, `focus` moves on.
class CustomerDongHost : public AddrCodeHost {
 public:
  CustomerDongHost(int mode, RecordEditor &record, std::function<void(bool)> paint, std::function<void()> show,
                   std::function<void()> focus);
  int addrHostMode() const override { return mode_; }
  void setPlaceName(const QString &name) override;
  void setAreaCode(const QString &code) override;
  void setAddressText(const QString &text) override;
  void setCoordinates(double lon, double lat) override;
  void paintCoordinateButton(bool known) override { paint_(known); }
  void followUp() override { show_(); }
  void moveFocus() override { focus_(); }

 private:
  int mode_;
  RecordEditor &record_;
  std::function<void(bool)> paint_;
  std::function<void()> show_, focus_;
};

// Searches `text` in the compact address pop-up at `at` of `panel`, within the areas of the
// company at `companyIndex` of the session's list; a dong found at once is written into `record`
// as a pick writes it and the pop-up closes (true). False while the pop-up offers a choice, or
// when nothing was found.
bool SearchCustomerDong(Tframe_SelectAddrCD &popup, AddrCodeHost *host, QWidget *panel, const QPoint &at,
                        const QString &text, int companyIndex, RecordEditor &record);

}  // namespace drav
