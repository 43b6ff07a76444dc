#pragma once
// Automatic surcharges of a member company: weekend by vehicle, up to three time-of-day zones,
// and rain or snow for orders of the day.
#include "core/db/connection.h"
#include "core/types/records.h"

#include <QDate>
#include <QString>

namespace drav {

// A zone rate of 499 or less is a percentage of base (rounded to whole won, halves to even);
// 500 or more is the surcharge itself in won.
int ZoneRateAmount(int rate, int base);

// The surcharges of one order under one company's settings; today is the workstation's date
// (the weather surcharges apply only to orders of that day). list receives the names that apply
// joined by "/", name the first of them or "할증" when several apply (both empty when none).
// Result: the sum in won.
int CalcSurcharges(const TCom_Init_Val &settings, const QDate &today, const QString &date, const QString &time,
                   const QString &car, const QString &carCode, int base, QString &list, QString &name);

// The same for the company at comIndex of ComInitVals, today from the program's clock. An index
// outside the list gives 0 and empty texts.
int CalcSurcharges(int comIndex, const QString &date, const QString &time, const QString &car, const QString &carCode,
                   int base, QString &list, QString &name);

// Re-reads the surcharge settings of ComInfoList[comIndex] from q_init_val (db: DRAVDB_Func) into
// ComInitVals[comIndex]. False when the row is missing or on a database error; the entry then
// keeps its earlier values.
bool LoadSurchargeSettings(DbConnection &db, int comIndex);

}  // namespace drav
