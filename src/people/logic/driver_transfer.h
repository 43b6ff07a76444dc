#pragma once
// Moving drivers to another member company (the system company's transfer panel): the work groups
// and their companies to choose the target from, one driver moved in one transaction with a new
// user number of the target company (his driver number stays), and a whole company's drivers
// moved one after the other.
#include "core/db/dialect.h"
#include "core/db/list_query.h"
#include "core/db/write_action.h"

#include <QString>
#include <QVector>

namespace drav {

class DbConnection;

// The work groups ("그룹", "그룹명", "主幹社", "지사") and the companies of one of them.
ListStatement WorkGroupsStatement(const Dialect &dialect);
QVector<ListColumn> WorkGroupColumns();
ListStatement GroupCompaniesStatement(int grpNo, const Dialect &dialect);
QVector<ListColumn> GroupCompanyColumns();

struct TransferTarget {
  int grpNo = 0;
  QString comNo, comsNo, comNm, comsNm;
  QString key() const { return comNo.trimmed() + comsNo.trimmed(); }
};
// A row of the company list as a target.
TransferTarget TransferTargetOf(const ListRows &rows, int row);

QString TransferQuestion(const QString &driverName, const TransferTarget &target);
QString WholeTransferQuestion(const TransferTarget &target);
inline const QString kTransferFailed = QStringLiteral("원인미상의 오류로 처리가 취소되었습니다.");
inline const QString kTransferDoneSuffix = QStringLiteral("명의 기사를 변경하였습니다");

// The person's row and the driver's row of the driver move to the target with a new user number
// (GetNewUserNo of the target), both in one transaction; the new number in `userNo` when given.
WriteResult TransferDriver(DbConnection &db, int drvNo, const QString &duty, const TransferTarget &target,
                           QString *userNo = nullptr);

// "근무상태" of the whole-company transfer, in the box's order.
enum class TransferState { All, Working, Leave, Retired };
// The drivers of a company (duty "03") in that state, read once before any is moved, so that a
// driver moved is never read again; false when the read failed.
bool CompanyDriversToMove(DbConnection &db, const QString &comNo, const QString &comsNo, TransferState state,
                          QVector<int> &drvNos);

}  // namespace drav
