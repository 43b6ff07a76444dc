#pragma once
// Plain rules behind the order frame's small buttons and option handlers: the layout switch, the
// commission cycle, the amount-limit check, the driver score limit, the automatic driver group,
// "주요등록", the address restore, the "오더메모" prefix and the dialled numbers. The frame reads its widgets, calls
// these and shows the result.
#include "core/db/connection.h"
#include "core/types/records.h"
#include "orderentry/logic/order_record.h"

#include <QColor>
#include <QString>
#include <QStringList>

class QLineEdit;

namespace drav {

// "화물전환" / "퀵전환": the order switched to the freight layout (from the quick one) or back.
struct LayoutSwitchOutcome {
  bool freight = false;       // the layout now shown
  bool vehicleReset = false;  // the order became a freight order (car "06", sub-code "00")
  bool goodsVisible = false;  // back in the quick layout: the goods buttons, not the freight options
};
// To freight: f_order_gubun "01", a vehicle other than freight becomes freight with sub-code "00",
// f_pda_order_permit "06". To quick: f_order_gubun "00", the vehicle stays as it is.
LayoutSwitchOutcome SwitchOrderLayout(OrderRecord &r, bool toFreight);

// The commission button: f_calc_type "00" -> "01" -> "02" -> "00" (any other value counts as "00").
// "01" puts "무/" before the start's area text, "02" and "00" take every "무/" out of it.
struct CommissionStep {
  QString calcType;
  QString caption;      // "수수료무" or "정산무"
  bool marked = false;  // drawn pink ("01", "02")
};
CommissionStep CycleCommission(OrderRecord &r);
inline const QColor kCommissionMarkColour(255, 157, 206);

// "Check On" / "Check Off": f_amt_limit_check toggled between "01" and "00"; true when now "01".
bool ToggleAmountLimitCheck(OrderRecord &r);

// The driver score limit as left: the trimmed text read as a whole number, "-100" when it is none.
QString DriverLevelText(const QString &typed);

// The automatic driver group of the route for the company's settings at `hour`: inside the
// company's hours, with both area codes and the company's flag for the vehicle on, f_drv_group
// becomes the group of the two areas ("00" when the pair has none). True when it was set.
bool ApplyAutoDriverGroup(DbConnection &db, OrderRecord &r, const TCom_Init_Val &company, int hour);

// "주요등록": the block's customer (start 1, arrival 2) made a main contact of the orderer's
// customer (its f_c_cust_no). False when the order or the block has no customer, or on an error.
bool RegisterMainContact(DbConnection &db, const OrderRecord &order, int block);

// The address column of a block (0 orderer, 1 start, 2 arrival).
QString BlockAddressColumn(int block);

// "오더메모": "M / " before f_order_memo for a company (f_icom_no) of `companies`, once. True when
// the memo changed.
bool AddOrderMemoPrefix(OrderRecord &r, const QStringList &companies);

// The number a dial button hands to the telephone: its dashes removed. The driver's label is first
// reduced to its digits.
QString DialledNumber(const QString &number);
QString DialledDriverNumber(const QString &labelText);

// The clipboard menu's paste: a data edit (one the order row backs) takes the text in place of
// its selection, a plain edit in place of its whole text.
void PasteIntoEdit(QLineEdit *edit, const QString &text, bool dataEdit);

}  // namespace drav
