#pragma once
// The customer panel's search: which search a text asks for, the list query with every typed
// text bound as a value, and where the focus goes afterwards. Plain logic; the panel shows it.
#include "core/db/connection.h"
#include "core/db/dialect.h"
#include "orderentry/logic/order_record.h"

#include <QString>
#include <QVariantList>
#include <QVector>

namespace drav {

struct CustomerSearchRequest {
  int grpNo = 0;
  QString comNo;  // the call's company and branch
  QString comsNo;
  QString callerNo;  // as the call line delivered it
  QString text1;     // Edit_Search1 (name, number, phone, "-ID")
  QString text2;     // Edit_Search2 (department or user)
  // The first box still holds the text it held when entered: search by the caller's number.
  bool callerSearch = false;
};

struct SqlStatement {
  QString sql;
  QVariantList values;
};

// The kind of search text1 asks for (without the caller search).
enum class CustomerSearchKind { All, Id, Phone, Name };
CustomerSearchKind ClassifySearchText(const QString &text1);

// The list query (ADOQuery_SUB): columns of the list, ordered by name, department and user.
SqlStatement CustomerSearchSql(const CustomerSearchRequest &request, const Dialect &dialect);

struct CustomerSearchResult {
  bool ok = false;            // false on a database error (the connection is then closed)
  QVector<OrderRecord> rows;  // the list rows, f_25 (payment name) filled in
};
CustomerSearchResult SearchCustomers(DbConnection &db, const CustomerSearchRequest &request);

// What "검색" does before it searches.
enum class SearchStart { TooShort, Empty, Run };
// TooShort: the joined text is shorter than 2 bytes in code page 949 (one Hangul syllable is
// enough) but not blank; Empty: both boxes blank.
SearchStart CheckSearchStart(const QString &text1, const QString &text2);
inline const QString kSearchTooShortText = QStringLiteral("검색창에 한글 한 자 이상 입력해야 검색이 가능합니다.");

// Where the focus goes after a search.
enum class SearchFocus { Search1, Search2, List, NewCustomerPrompt };
// After a search started by the caller's number (the window's timer): nothing found the first
// box, up to five rows the list, more the second box.
SearchFocus FocusAfterCallSearch(int rows);
// After "검색": with no rows and a second box holding text, the second box (the first box is
// cleared by the panel); with no rows and an empty second box the prompt for a call or the
// orderer (target 0 or 1), the first box for the start and arrival blocks. A failed search
// never offers the prompt.
SearchFocus FocusAfterManualSearch(bool ok, int rows, bool text2Filled, int target);

}  // namespace drav

namespace drav {

// The list with one customer of the company and branch (after a new customer was saved).
CustomerSearchResult ListOneCustomer(DbConnection &db, const QString &comNo, const QString &comsNo, int custNo);

}  // namespace drav
