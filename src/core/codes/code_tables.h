#pragma once
// The code tables held in memory after login, and the small code-to-text rules every window
// shares: code names, the standard error texts, the order-table name, vehicle names and map
// icons, the car-and-way mark of f_ord_PDA, the board sort key f_list_order and the names of
// area codes.
//
// The tables are filled once after login into the session (LoadCodeArrays, LoadCarSubCodes into
// App().CodeArrays and App().CarSubCodes06/02; a new login loads them again) and read on the main
// thread only. A code that is not loaded has an empty name. The plain rules take the tables as
// values (CodeName, CarTypeName); GetCodeName and GetCarTypeName read the session's tables, for
// windows.
#include "core/db/connection.h"
#include "core/types/fixed_string.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace drav {

class TDRAV2_m_DM1;

// One code of q_common (or, in category 0, one truck sub-code of q_car_code_info).
struct TCodeEntry {
  FixedString<2> Category;
  FixedString<2> Code;
  FixedString<30> Name;
};

// One vehicle sub-code of q_car_code_info.
struct TCarSubCode {
  QString SubCode;     // as stored
  QString CarName;     // f_car_name, trimmed
  QString CarSubName;  // f_car_sub_name, trimmed (trucks only)
};

// The code categories by number (the session's CodeArrays).
using CodeTable = QVector<QVector<TCodeEntry>>;
// The sub-codes of vehicle "06" by tonnage group (the session's CarSubCodes06): one group per first
// character of the sub-code, in code order.
using FreightCodeGroups = QVector<QVector<TCarSubCode>>;

// Code categories (q_common) the program asks for by number.
constexpr int kCatTruckSubCodes = 0;
constexpr int kCatVehicleKinds = 3;
constexpr int kCatWaitingCodes = 17;
constexpr int kCatStatusNames = 23;
constexpr int kCatOrderMethods = 24;
constexpr int kCatCustomerPayments = 25;
constexpr int kCatSmallCarSubCodes = 34;
constexpr int kCatDriverGroups = 39;

// Reads q_common and the truck sub-codes into `codes` (emptied first). True when the categories
// and the driver groups were read; an error in the truck sub-codes after that keeps the result.
// Errors are silent and keep what was read.
bool LoadCodeArrays(DbConnection &db, CodeTable &codes);

// Reads the sub-codes of vehicles "06" and "02" into `trucks` and `smallCars` (both emptied first).
// False on a database error; the "02" codes are read only when the "06" codes were.
bool LoadCarSubCodes(DbConnection &db, FreightCodeGroups &trucks, QVector<TCarSubCode> &smallCars);

// Name of the first entry of the category whose code equals code exactly; empty when none.
QString CodeName(const CodeTable &codes, int category, const QString &code);
// The same over the session's tables.
QString GetCodeName(int category, const QString &code);

// Name (second column) of the first driver group of the reference module's category-39 list
// whose code begins with groupCode; empty when none.
QString GetDriverGroupName(const TDRAV2_m_DM1 &dm1, const QString &groupCode);

// The standard message of an error code (empty for a code without one). With show set the text
// is also shown in an information box, even when it is empty.
QString ErrorMessage(int code, bool show);

// Kinds of order table for ProcessTableName.
constexpr int kCurrentOrders = 0;
constexpr int kOlderOrders = 1;
constexpr int kArchivedOrders = 2;

// The order table of a kind with a blank on each side, ready to be spliced into SQL:
// 0 " q_process_h ", 1 " q_process_hx ", 2 the archive's q_process_hx. Any other kind gives
// current as passed in. With noLock the dialect's read-without-locks hint follows the name
// (" q_process_h WITH(NOLOCK) " on SQL Server; nothing on PostgreSQL).
QString ProcessTableName(int kind, bool noLock, const Dialect &dialect, const QString &current = QString());

// The order tables a period of entry dates reaches: the current orders when it reaches today (or
// later), the older ones when it starts before today, both for a period that spans today.
struct PeriodTables {
  bool current = false;
  bool older = false;
};
PeriodTables ProcessTablesOfPeriod(const QDate &from, const QDate &to, const QDate &today);

// Vehicle name: the sub-code's name in category 34 for "02", in category 0 for "06", else the
// vehicle code's name in category 3.
QString CarTypeName(const CodeTable &codes, const QString &carCode, const QString &subCode);
// The same over the session's tables.
QString GetCarTypeName(const QString &carCode, const QString &subCode);

// File name of the vehicle's map icon.
QString GetCarIconFile(const QString &carCode, const QString &subCode);

// Short vehicle-and-trip mark of f_ord_PDA ("오편", "화왕", "대리" ...).
QString GetCarWayMark(const QString &carCode, const QString &orderType);

// Board sort key f_list_order of a status: "5" for a reserved order (flag "01"), else
// "05" "0", "00" "1", "01" "2", "02" "3", "03" "4", "04" "6", any other status "".
QString GetListOrder(const QString &status, const QString &reserved);

// "province district" of the first five characters of an area code (q_add_code1); empty when
// there is no such area or on a database error.
QString GetAddrCodeName(DbConnection &db, const QString &addrCode);
// The province of an area code; empty when none.
QString GetAddrCodeSido(DbConnection &db, const QString &addrCode);

}  // namespace drav
