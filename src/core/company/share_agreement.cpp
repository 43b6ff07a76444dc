/*
 * Reads a company's active agreement row for its share kind, and narrows that kind to the classes
 * 1 to 3. An empty company number is answered without a query and still counts as a successful
 * read.
 */
#include "core/company/share_agreement.h"

#include "core/db/query.h"
#include "core/db/read_once_more.h"

namespace drav {

int GetCompanyShareKind(DbConnection &db, const QString &comNo, bool *read) {
  if (read) *read = true;
  const QString com = comNo.trimmed();
  if (com.isEmpty()) return 0;
  int kind = 0;
  const bool got = ReadOnceMore([&](DbFailure &failure) {
    DbQuery q(db, QStringLiteral("GetCompanyShareKind"));
    bool row = false;
    if (!ReadFirstRow(q,
                      QStringLiteral("SELECT f_share_gb FROM q_company_agree%1 WHERE f_com_no = ? AND f_agree = 1")
                          .arg(q.dialect().noLock()),
                      {com}, failure, row))
      return false;
    if (row) kind = q.toInt(QStringLiteral("f_share_gb"));  // no agreement: 0
    return true;
  });
  if (read) *read = got;
  return got ? kind : 0;
}

int GetShareClass(DbConnection &db, const QString &comNo) {
  const int kind = GetCompanyShareKind(db, comNo);
  // A kind of 4, for example, gives 0, just like a missing agreement or a failed read.
  return kind >= 1 && kind <= 3 ? kind : 0;
}

}  // namespace drav
