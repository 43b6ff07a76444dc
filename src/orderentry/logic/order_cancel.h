#pragma once
// What the order frame's cancel panel shows: the reasons of the cancel code table and the driver
// of the order.
#include "core/types/records.h"
#include "orderentry/logic/order_record.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>

namespace drav {

// The reason captions cancel_R1 .. cancel_R10 from the rows of the cancel code table in order
// (code, text): codes "00" to "08" go to the first nine, any other code to the tenth (the last read
// stays). Captions no row names stay as they were.
void FillCancelReasons(const QList<QPair<QString, QString>> &rows, std::array<QString, 10> &captions);

// The driver the panel shows: f_drv_no when it is 100 or more, else the directly assigned f_per_no
// when it is, else 0 (none).
int CancelPanelDriver(const OrderRecord &order);

// lbl1 .. lbl4: company-branch, "ID (number)", name and mobile of a found driver; four empty texts
// for none.
QStringList CancelDriverLabels(const TDriver_Info &driver);

}  // namespace drav
