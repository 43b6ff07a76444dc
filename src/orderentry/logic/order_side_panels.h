#pragma once
// The rules behind the order frame's side panels, without widgets: the money display of the amount
// columns, the view of the order's three points that the window's map frame shows, the customer's
// phone list (q_tel_h, read through svr_Set_Tel_List) and the cancel written by the cancel panel.
#include "core/db/connection.h"
#include "core/lookups/customer_lookups.h"
#include "orderentry/logic/order_record.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

namespace drav {

// Whole won with thousands separators, rounded (1234.5 -> "1,235", "-4000" -> "-4,000"); "0" for
// NULL, an empty text or a text that is no number.
QString MoneyText(const QVariant &value);

// What the map frame shows of an order: a marker per block ("주" orderer, "출" start, "도" arrival;
// empty without a point), latitudes of the three blocks then their longitudes ("0" without a
// point), two further coordinates ("0"), and the texts of the block the map is centred on.
struct OrderMapView {
  std::array<QString, 3> markers;
  std::array<QString, 8> coords;
  QString address, company, department, contact, description;
  int mode = 0;  // 0 orderer, 1 start, 2 arrival; 3 and 4 the map without a block
};

// A point counts when both its latitude and longitude read as numbers above 20.
OrderMapView OrderMapViewOf(const OrderRecord &order, int tag);

// The window's map frame (Tframe_Display_Map), built by the order panels as a child of the window:
// shows the view at `at` (the window's coordinates), in front of the window's panels.
class MapFrameApi {
 public:
  virtual ~MapFrameApi() = default;
  virtual void ShowOrderMap(const OrderMapView &view, const QPoint &at) = 0;
};

// The customer's phone numbers: LoadCustomerPhones (core/lookups/customer_lookups.h).

// Adds a number for the order's customer (AddExtraPhone with the order's company and customer):
// refused when the trimmed text has 6 characters or fewer, else stored with its dashes (in
// `formatted`) in the order's company.
PhoneAddResult AddCustomerPhone(DbConnection &db, const OrderRecord &order, const QString &typed,
                                QString *formatted = nullptr);
// Deletes a number of the order's customer; false when no row went (an error, or another user
// deleted it first).
bool DeleteCustomerPhone(DbConnection &db, const OrderRecord &order, const QString &tel);

// The reason of the cancel panel's box `tag` (0..9): "00" .. "09".
QString CancelReasonCode(int tag);

// The driver the cancel concerns: f_drv_no above 99, else f_per_no above 99, else 0.
int CancelledOrderDriver(const OrderRecord &order);

// The notice a cancelled order's driver gets: "오더 취소 안내 >> " with the orderer, the route and the
// company's phone and name.
QString CancelNoticeText(const OrderRecord &order);
// Told when the order was cancelled but that notice could not be stored.
// The partner platform no longer lets the order go; it is cancelled here all the same.
inline const QString kPickerCancelRefusedText = QStringLiteral(
    "픽커오더를 취소할 수 없는 오더 입니다.\r\r---------------------------------------------------------\r\r 필히 "
    "취소확인을 꼭 하세요");
// The immediate cancel of a dispatched or picked-up order asks first.
inline const QString kDispatchedCancelQuestion = QStringLiteral(
    "선택하신 오더는 이미 배차된 오더입니다.\r\r배차된 상태를 확인한 상태에서의 오더[->취소] "
    "변경입니까?\r\r---------------------------------------------------------\r\r ** Note / 배차된 오더는 이미 "
    "운행기사가 정해진 오더입니다.\r               변경 전에 기사와의 합의 여부를 꼭 확인하십시오.");
inline const QString kCancelNoticeFailedText = QStringLiteral("기사에게 취소 공지를 보내지 못했습니다.");

// Writes a confirmed cancel into the order row: status "04" ("취소"), the cancel time ("hh:mm:ss"),
// the cancelling user, the settlement marks cleared, the customer search keys refreshed, and the
// virtual account let go (f_vBankNo empty, f_Bank_in_amt 0) so that the save frees it. An older
// order (table kind 1) counts one more settlement run when it had any.
void ApplyConfirmedCancel(OrderRecord &order, const QString &userName, const QString &time, int tableKind);
// The driver columns of a cancelled order emptied (an order the partner platform held).
void ClearCancelledDriver(OrderRecord &order);

}  // namespace drav
