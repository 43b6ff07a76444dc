#pragma once
// The order window's driver panel without widgets: the calling driver's orders of a period and his
// record (with the age worked out by the database, so that the resident number never reaches the
// client), the elapsed minutes of an order, the period's totals (from the dispatch server for today,
// else from the database) and their texts, and the menu of an order row.
#include "core/db/connection.h"
#include "core/db/dialect.h"
#include "core/db/list_query.h"
#include "orderpanels/logic/customer_history.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <array>
#include <optional>

namespace drav {

// ---- the order list ---------------------------------------------------------------------------

struct DriverOrdersRequest {
  int drvNo = 0;   // the calling driver; 99 or less: nothing is listed
  QDate from, to;  // the period, both days included
  QDate today;
  bool all = false;  // "A": every order of the period instead of the latest 20
};

// The orders of the period whose driver or designated driver is the driver, the latest first (by
// date, then by the time of their last change). The current table (db_knd 0) is read when the
// period reaches today, the older table (db_knd 1) when it starts before today, both for a period
// that spans today. Empty sql when there is nothing to read.
ListStatement DriverOrdersStatement(const DriverOrdersRequest &request, const Dialect &dialect);

// ---- the driver record ------------------------------------------------------------------------

struct DriverRecord {
  bool found = false;
  int grpNo = 0;
  QString comNo, comsNo;          // the driver's company
  QString comNm, comsNm, comTel;  // its names and its phone (f_tel_1)
  QString userId, userNm, hp, address;
  QString pda, carCd, carCode, devGubun, drvArea, gradeCd, drvMemo, drvGroup, ordSelect;
  int drvLevel = 100;
  std::optional<int> age;  // none for a birth year outside 1900..2011 or not a number
  QString comKey() const { return comNo + comsNo; }
};

// The active driver (duty "03" in both tables, state "00") with his company. The age is the year of
// `today` minus the birth year (the first four characters of the resident number) plus one, worked
// out in the statement. False on a database error; found stays false when there is no such driver.
bool LoadDriverRecord(DbConnection &db, int drvNo, const QDate &today, DriverRecord &record);

// ---- elapsed minutes --------------------------------------------------------------------------

// The minutes an order has been running, or took: from its dispatch (f_s_time, else its entry time)
// to its completion when it has one, else from its pickup (or that start) to now. The times are
// read on the order's date, each one at or after the one before it, so that an order that crosses
// midnight counts on. None when a time cannot be read.
std::optional<qint64> OrderElapsedMinutes(const QString &inDate, const QString &inTime, const QString &sTime,
                                          const QString &pTime, const QString &eTime, const QDateTime &now);
// The minutes followed by "분"; empty when none.
QString OrderElapsedText(const std::optional<qint64> &minutes);

// ---- totals -------------------------------------------------------------------------------------

// Counts and amounts of the period: own-company, other-company, cash and credit orders.
struct DriverTotals {
  struct Pair {
    qint64 count = 0;
    qint64 amount = 0;
  };
  std::optional<Pair> own, other;          // none: that step failed
  std::optional<std::array<Pair, 2>> pay;  // cash, credit; none: that step failed
};

// The ten label texts, in the order own, other, cash, credit, total; each a count ("N 건") and an
// amount with thousands separators. A step that failed leaves its texts (and the total's) unset.
struct DriverTotalsText {
  std::array<std::optional<QString>, 10> labels;
};
DriverTotalsText DriverTotalsTexts(const DriverTotals &totals);

// The dispatch server's eight values (own, other, cash, credit: count then amount each) as totals.
DriverTotals DriverTotalsOfCounts(const std::array<QString, 8> &values);

struct DriverTotalsRequest {
  int drvNo = 0;
  QString comNo, comsNo;  // the window order's driver company (f_xcom_no, f_xcoms_no)
  QDate from, to, today;
};

// Whether today's totals come from the dispatch server: the period is today alone.
bool DriverTotalsFromServer(const DriverTotalsRequest &request);

// Reads the period's totals from the database, one step after the other: for a period that reaches
// today the stored procedures (which count both order tables), else statements over the older
// orders. A failed step stays none.
DriverTotals LoadDriverTotals(DbConnection &db, const DriverTotalsRequest &request);

// ---- the menu -----------------------------------------------------------------------------------

// What the menu rule looks at of a row of the list.
CustomerHistoryRowState DriverOrderRowState(const ListRows &rows, int row);

// The new state and waiting code of a state item of the driver menu by its tag: 0 "05", 2 "00"/"02",
// 3 "00"/"03", 4 "00"/"05", 5 "04", 6 "01", 7 "02", 8 "03"; false for another tag.
bool DriverMenuStateOfTag(int tag, QString &status, QString &waitCd);

}  // namespace drav
