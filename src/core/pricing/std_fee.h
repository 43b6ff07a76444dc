#pragma once
// Standard fee look-ups: the newer fee table by customer grade and vehicle class (q_std_fee_2),
// the older table by vehicle code and customer group (q_std_fee_1), and distance pricing
// (distance bands of q_distansAmt, or the fixed regional formula).
#include "core/db/connection.h"

#include <QString>
#include <QStringList>

namespace drav {

// The amount column of q_std_fee_2 for an order's vehicle (f_car, f_car_code) and customer fee
// grade: "f_" + grade + "_" + class, e.g. "f_0_damas". The one mapping for reading and for
// saving standard fees, so that a fee saved for a vehicle is the fee read back for it.
QString StdFee2Column(const QString &car, const QString &carCode, const QString &grade);

// The 49 amount columns of q_std_fee_2, index grade x 7 + class: grades 0 ("일반") and 1 to 6 (A to
// F), classes bike, damas, van, labo, truck, subway, etc. Named through StdFee2Column, so that the
// fee tables write each amount where the orders read it; the physical column order differs.
inline constexpr int kStdFeeGrades = 7;
inline constexpr int kStdFeeClasses = 7;
const QStringList &StdFee2AmountColumns();

// Where the fee-table images are: the main database's connection (DRAVDB) and the base address
// of the web server holding them. Without a connection no image is looked up.
struct FeeTableImageSource {
  DbConnection *db = nullptr;
  QString baseUrl;
};

// Fee of the route in q_std_fee_2 (db: the second database's connection, DRAVDB_Func2).
// column receives the column read. image0 on entry is a switch: non-blank asks for the three
// fee-table image addresses (filled or cleared), blank clears all three without a query.
// Result: the column's value (NULL or not a number gives 0), -1 when there is no row or on a
// database error.
int GetStdFee2(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &fromCode,
               const QString &toCode, const QString &car, const QString &carCode, const QString &grade, QString &column,
               QString &image0, QString &image1, QString &image2, const FeeTableImageSource &images = {});

// f_amt of q_std_fee_1 for the route, vehicle and customer group (db: DRAVDB_Func2) when it is
// at least 1000 won; else -1 (no row, a smaller amount, or a database error).
int GetStdFee(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &fromCode,
              const QString &toCode, const QString &car, const QString &carCode, const QString &groupCode);

// Fee by route distance (db: DRAVDB_Func): 0 for a distance of 0; for a company listed in
// regionalPricingCompanies the regional formula over the pickup address; else the first band of
// q_distansAmt that reaches the distance, 0 when none or on a database error.
int GetDistanceFee(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &car, double distanceKm,
                   const QString &address, const QStringList &regionalPricingCompanies);

// The regional formula alone: the region addition of the address plus the distance band.
int RegionalDistanceFee(double distanceKm, const QString &address);

}  // namespace drav
