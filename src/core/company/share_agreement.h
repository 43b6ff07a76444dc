#pragma once
// The partner-share agreement of a member company.
#include "core/db/connection.h"

#include <QString>

namespace drav {

// The company's agreement kind (q_company_agree.f_share_gb while f_agree is on); 0 without an
// agreement, for an empty company number and on a database error (the connection is then marked
// closed). `read` (when given) tells "no agreement" from a database error (a read that failed on a
// dropped connection is made once more).
int GetCompanyShareKind(DbConnection &db, const QString &comNo, bool *read = nullptr);
// The company's partner-share class 1, 2 or 3 (its agreement's kind); 0 when it has none.
int GetShareClass(DbConnection &db, const QString &comNo);

}  // namespace drav
