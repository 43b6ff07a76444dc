#pragma once
// The order frame's driver list (pan_DRV_Direct): the drivers an operator may give the open order
// to directly, searched by name or ID, and the choice of one, checked by the direct-dispatch rules
// and written into the order's direct-assignment columns. The order itself is saved later.
#include "core/codes/code_tables.h"
#include "core/session/company_scope.h"
#include "core/types/records.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace drav {

class DbConnection;
class OrderRecord;
class TMsgSender;

struct FrameDriverQuery {
  QString search;            // "/name part", a name beginning, or an ID (digits, with or without its letter)
  bool ownCompanies = true;  // false: drivers of the other companies ("타사기사")
  bool callCentre = false;   // the logged-in company is a call centre: own means its member companies
  QStringList memberKeys;    // 7-character keys of the own company and its members (call centre)
  QString comNo, comsNo;     // the order window's company
  CodeTable codes;           // the code tables the vehicle kinds and grades are named from
};

// One row of the list (Qry_DRV_LIST).
struct FrameDriverRow {
  QString userId;   // 번호
  QString name;     // 성명
  QString carKind;  // 구분: name of the vehicle kind
  QString carName;  // 차종
  QString hp;       // 휴대전화
  int level = 0;    // 점수: the driver's level minus 100
  QString company;  // 소속사: company name-branch name
  int account = 0;  // 충전금
  QString nowCd;    // 상태 (hidden)
  int drvNo = 0;    // Drv.No
  QString gradeCd, gradeName, pda, carCd, statCd, area, comNo, comsNo;
};

// The drivers of active companies with a positive balance, active and not barred from direct
// orders, by vehicle kind, company, branch and number. Empty on a database error.
QVector<FrameDriverRow> LoadFrameDrivers(DbConnection &db, const FrameDriverQuery &query);

// The driver count label: "0", or the count with thousands separators.
QString DriverCountText(int count);

// Grid colours ("#rrggbb") of a row by its vehicle kind name ("차량", "지하철", "지철배송"); empty
// keeps the grid's own. The score is blue below 100, red from 100 on.
QString DriverRowColour(const QString &carKind);
QString DriverScoreColour(int level);

// What the choice of a driver checks the order against.
struct FrameDriverChoice {
  TOrder_Info order;        // from the window: group, company, small group, table kind, hand-over, status, fee
  int ownMinBalance = 0;    // f_drv_limit_owner of the logged-in company
  int otherMinBalance = 0;  // f_drv_limit of the logged-in company
  QString restrictedComs;   // the order company's f_ban_drv_list
  int drvNo = 0;
  TUser_Info user;         // the operator
  CompanyScope companies;  // the operator's companies: whose drivers count as the own, which are in view
};

// Checks the driver (the direct-dispatch checks, nothing written) and, when he may take the order,
// writes him into the order's direct-assignment columns. The refusal text (empty when none or when
// the user declined a question) comes back in message; true when the driver was written.
bool ChooseFrameDriver(DbConnection &db, TMsgSender &sms, const FrameDriverChoice &choice, OrderRecord &order,
                       TDriver_Info &driver, QString &message);

// What Enter in the direct-driver ID edit (DBEdit6) found among the own companies' drivers.
enum class DriverIdEntry { None, One, Many };
inline const QString kNoDriversText = QStringLiteral("배차 가능한 기사가 전혀 없습니다.");
DriverIdEntry ClassifyDriverIdEntry(int rows);

}  // namespace drav
