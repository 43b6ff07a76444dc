/*
 * Fills the base dong of a customer record from the address-code pop-up, by two routes.
 * SearchCustomerDong writes the record itself when the search settles on one dong at once;
 * otherwise the pop-up stays open and the choice comes back through the CustomerDongHost setters.
 * Both routes must keep the same columns in step.
 */
#include "people/customer_dong_search.h"

#include "core/app_context.h"
#include "core/db/tables/customer_tables.h"
#include "orderpanels/select_addr_cd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace drav {

namespace {

using C = QCustomer;

// The dong found or picked: the base dong, the pickup position, the code and the address.
void WriteDong(RecordEditor &record, const QString &dong, const QString &code, const QString &address) {
  record.setValue(kCustomerPart, C::f_s_point, dong);
  record.setValue(kCustomerPart, C::f_pic_pos, dong);
  record.setValue(kCustomerPart, C::f_s_point_cd, code);
  record.setValue(kCustomerPart, C::f_address, address);
}

}  // namespace

// Keeps a reference to the record, so the record must outlive the host; the three callbacks are
// owned copies and are called without a test for empty.
CustomerDongHost::CustomerDongHost(int mode, RecordEditor &record, std::function<void(bool)> paint,
                                   std::function<void()> show, std::function<void()> focus)
    : mode_(mode), record_(record), paint_(std::move(paint)), show_(std::move(show)), focus_(std::move(focus)) {}

// One name fills both the base dong and the pickup position, the same pair WriteDong sets.
void CustomerDongHost::setPlaceName(const QString &name) {
  record_.setValue(kCustomerPart, C::f_s_point, name);
  record_.setValue(kCustomerPart, C::f_pic_pos, name);
}

void CustomerDongHost::setAreaCode(const QString &code) { record_.setValue(kCustomerPart, C::f_s_point_cd, code); }

void CustomerDongHost::setAddressText(const QString &text) { record_.setValue(kCustomerPart, C::f_address, text); }

void CustomerDongHost::setCoordinates(double lon, double lat) {
  record_.setValue(kCustomerPart, C::f_lon, lon);
  record_.setValue(kCustomerPart, C::f_lat, lat);
}

bool SearchCustomerDong(Tframe_SelectAddrCD &popup, AddrCodeHost *host, QWidget *panel, const QPoint &at,
                        const QString &text, int companyIndex, RecordEditor &record) {
  popup.Prepare(panel, at, host, true);
  popup.Label1->hide();
  popup.Edit1->hide();
  popup.Edit_Search->hide();
  popup.FlatButton_Search->hide();
  popup.pan_ADD->setFixedHeight(182);
  // An index outside the session's list, such as -1 or 3 with three companies, searches with empty
  // area lists instead of reading out of bounds.
  const bool known = companyIndex >= 0 && companyIndex < App().ComInitVals.size();
  QString code, dong, address;
  if (!popup.SearchAddr(text, known ? App().ComInitVals[companyIndex].AreaSqlList : QString(),
                        known ? App().ComInitVals[companyIndex].AreaStarList : QString(), code, dong, address, true))
    return false;
  // Reached only on a direct hit; the early return above leaves these four fields unwritten here.
  WriteDong(record, dong, code, address);
  popup.hidePopup();
  return true;
}

}  // namespace drav
