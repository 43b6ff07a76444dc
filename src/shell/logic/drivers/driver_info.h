#pragma once
// Who is behind an order of the board: its taking company, the running company and the driver
// (own or outside), read for the panel "접수점/운행점 정보" (pan_DrvInfo), and when the order may
// still be evaluated.
#include "core/codes/code_tables.h"

#include <QColor>
#include <QDate>
#include <QString>

#include <array>

namespace drav {

class DbConnection;

struct OrderDriverInfo {
  enum class Outcome {
    NoPanel,  // nothing to show (no order, no driver, a row not found)
    Error,    // a database error: the standard error message 9
    Shown,
  };
  Outcome outcome = Outcome::NoPanel;
  std::array<QString, 6> labels;  // lbl1 .. lbl6
  bool scoreBlue = false;         // lbl6 in blue, else red
  bool outsideDriver = false;     // f_drv_telnum of 11 characters or more
  int drvNo = -2;                 // the driver shown (d)
  // The driver is an own driver: LastDriverInfoNo becomes drvNo (also when its row is missing).
  bool setsLastDriver = false;
  // What the evaluation frame takes from the order.
  bool orderRead = false;
  int evalDrvNo = 0;
  int evalPoints = 0;
  QString inDate;
  // The first two values of the last row read, joined (own driver: its company and branch).
  QString lastRowKey;
};

// Reads the order from the table of its kind and the companies and driver behind it, the vehicle
// named from the code tables `codes`. Nothing for an order number of 0 or less or a negative table
// kind.
OrderDriverInfo LoadOrderDriverInfo(DbConnection &db, int orderNo, int tableKind, const QString &branch,
                                    const QString &company, const CodeTable &codes);

// Why the order cannot be evaluated now (empty when it can): points already given, or an order
// entered before yesterday.
QString DriverEvalRefusal(int points, const QString &inDate, const QDate &today);

// Where a pop-up panel of size `size` goes inside an area of `area` size when it wants to be at
// `wanted`: pulled back so that it ends at least 4 pixels inside.
QPoint PlacePopupInside(const QPoint &wanted, const QSize &size, const QSize &area);

}  // namespace drav
