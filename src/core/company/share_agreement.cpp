#include "core/company/share_agreement.h"

#include "core/db/query.h"

namespace drav {

int GetCompanyShareKind(DbConnection &db, const QString &comNo) {
  const QString com = comNo.trimmed();
  if (com.isEmpty()) return 0;
  DbQuery q(db, QStringLiteral("GetCompanyShareKind"));
  if (!q.exec(QStringLiteral("SELECT f_share_gb FROM q_company_agree%1 WHERE f_com_no = ? AND f_agree = 1")
                  .arg(q.dialect().noLock()),
              {com}))
    return 0;
  return q.next() ? q.toInt(QStringLiteral("f_share_gb")) : 0;
}

int GetShareClass(DbConnection &db, const QString &comNo) {
  const int kind = GetCompanyShareKind(db, comNo);
  return kind >= 1 && kind <= 3 ? kind : 0;
}

}  // namespace drav
