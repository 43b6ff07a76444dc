#pragma once
// The recurring-order definitions (q_copy_order) as the window "정기배송 오더 관리" keeps them: the
// list of one company, its search, the source order's current route, the fixed driver and the
// driver search of the wait mode "직권대기", saving and deleting a definition, and where its source
// order now lies. The copying itself runs outside the client.
#include "core/db/connection.h"
#include "core/session/company_scope.h"
#include "core/session/user_rights.h"

#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace drav {

// Only definitions expiring after this day are listed.
inline const QString kCopyOrderListFrom = QStringLiteral("2009-01-01");

// Wait modes of a definition (f_mode "00".."03", the index of the window's mode list).
enum CopyOrderMode { kCopyModeNone = 0, kCopyModeGroup = 1, kCopyModeShared = 2, kCopyModeDirect = 3 };

struct CopyOrderRow {
  int grpNo = 0;
  QString comNo, comsNo;
  int ordNo = 0;
  int todayNo = 0;  // the source order's daily number (접수번호), 0 when the order is gone
  // Copy on Sunday .. Saturday: code category 21 ("00" No, "01" Yes).
  std::array<QString, 7> weekdays;
  QString use;       // the definition is active (category 21)
  QString dateTo;    // "yyyy-mm-dd"
  QString copyTime;  // "hh:mm"
  QString memo;
  int custNo = 0;
  QString custNm, custPart, custName, custTel;
  QString icomNo, icomsNo, icomNm;
  QString startPos, arrivalPos;  // f_s_pos_drv, f_e_pos_drv
  QString mode;                  // "00".."03"
  QString lastDate;
  int perNo = 0;      // the fixed driver of "직권대기"
  QString perUserId;  // his user ID (per_no of the list)

  // The wait mode as an index of the mode list (0 for a value outside it).
  int modeIndex() const;
};

// The field the search text must be contained in.
enum class CopyOrderSearchField { CustomerName, Start, Arrival };

struct CopyOrderQuery {
  QString comNo, comsNo;  // the company in scope
  QString text;           // nothing: no search condition
  CopyOrderSearchField field = CopyOrderSearchField::CustomerName;
};

// The definitions of the company expiring after kCopyOrderListFrom that match the search, ordered
// by company, receiving company and customer name, each with its source order's daily number;
// nullopt on a database error.
std::optional<QVector<CopyOrderRow>> ReadCopyOrders(DbConnection &db, const CopyOrderQuery &query);

// The source order's start and arrival as the board shows them now (time prefixes taken off):
// from the current orders, else from the older ones.
struct OrderRoute {
  int found = -1;  // 1 found, 0 no such order, -1 a database error
  QString start, arrival;
};
OrderRoute GetOrderRoute(DbConnection &db, int orderNo);

// A driver as the fixed-driver boxes show him: his user ID and "name - company-branch".
struct CopyOrderDriver {
  int drvNo = 0;
  QString userId;
  QString userNm;
  QString comNo, comsNo;
  QString companyName;  // "company name-branch name"
  QString label() const { return userNm + QStringLiteral(" - ") + companyName; }
};
// The driver (q_user with duty "03") of the number; nullopt when there is none or on error.
std::optional<CopyOrderDriver> ReadCopyOrderDriver(DbConnection &db, int drvNo);
// The drivers whose user ID contains the text; empty for an empty text; nullopt on error.
std::optional<QVector<CopyOrderDriver>> SearchCopyOrderDrivers(DbConnection &db, const QString &text);

// Writes the definition's editable fields (weekdays, activation, expiry, copy time, memo, route,
// wait mode and fixed driver) to its row, found by its source order. False on a database error.
bool SaveCopyOrder(DbConnection &db, const CopyOrderRow &row);
// Deletes the definition of the source order. False on a database error.
bool DeleteCopyOrder(DbConnection &db, int ordNo);

// Where the source order lies now: 1 the older orders, 0 the current ones, -1 neither (or an error).
int CopyOrderSourceTable(DbConnection &db, int ordNo);

// May the list go to Excel: the association's own company (role 0) always, any other with the
// user's Excel right.
bool CopyOrderExportAllowed(const TCom_Info &company, const UserRights &rights);

}  // namespace drav
