#pragma once
// The order window's customer order history without widgets: the list query (the customer's
// current orders of any date and the older orders of a period), and which commands its menu offers
// for a row.
#include "core/db/dialect.h"
#include "core/db/list_query.h"
#include "core/session/company_scope.h"
#include "core/types/records.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <array>

namespace drav {

struct CustomerHistoryRequest {
  int custNo = 0;              // the order's customer; below 1 nothing is listed
  int custGroup = 0;           // the order's customer group (f_cust_group_cd)
  bool groupSearch = false;    // "그룹내 검색" ticked and enabled: the group's orders for a group of 10 or more
  bool completedOnly = false;  // "완료오더만 검색"
  bool strict = false;         // "엄격 조건": the same vehicle mark and box as the order
  QString ordPda, box;         // the order's f_ord_PDA (trimmed) and f_box
  QString comNo, comsNo;       // the window's member company
  QDate from, to;              // the period of the older orders, both days included
  // The column search: "f_s_pos_drv" or "f_e_pos_drv" containing the text; empty: none.
  QString column, columnText;
};

struct CustomerHistorySql {
  QString sql;
  QVariantList values;
};

// UNION ALL of the current orders (f_DBKnd 0) and at most 200 older ones of the period, highest
// numbers first (f_DBKnd 1); the whole ordered by f_no descending. Every typed text is bound.
CustomerHistorySql CustomerHistoryQuery(const CustomerHistoryRequest &request, const Dialect &dialect);
// The same as a list's statement, with the names of the fields it reads (traced "set_cust_history").
ListStatement CustomerHistoryStatement(const CustomerHistoryRequest &request, const Dialect &dialect);

// The colours of a history cell by the row's state (f_status, f_wait_text) and the column's field:
// the received and cancelled rows' backgrounds, the state column's marks, a customer surcharge.
// Board colours as "RRGGBB" texts (f_color1 .. f_color5).
CellColours CustomerHistoryCellColours(const ListRowView &row, const QString &field,
                                       const std::array<QString, 5> &boardColours);

// What the menu looks at of a row.
struct CustomerHistoryRowState {
  QString status;           // f_status
  QString waitCd;           // f_wait_cd
  int dbKind = 0;           // 0 current, 1 older
  QString inDate;           // f_in_date
  QString kCd;              // f_k_cd: "00" not passed
  QString icomNo, icomsNo;  // the receiving company
  QString kcomNo, kcomsNo;  // the company it was passed to
  int drvNo = 0, perNo = 0;
};

struct CustomerHistoryMenu {
  bool position = false;        // "기사위치보기"
  bool undispatched = false;    // "미배차"
  bool ownWait = false;         // "자사대기"
  bool shareWait = false;       // "공유대기"
  bool smallGroupWait = false;  // "소그룹대기"
  bool cancel = false;          // "오더취소"
  bool dispatched = false;      // "배차완료"
  bool pickedUp = false;        // "픽업완료"
  bool completed = false;       // "오더완료"
  bool signatures = false;      // "싸인(Sign)보기"
  bool history = false;         // "오더이력보기"
  bool operator==(const CustomerHistoryMenu &) const = default;
};

// Whose list the menu belongs to: the customer's history beside the order, or the calling driver's
// orders. The driver's list offers the waiting items for more states and nothing at all for a row
// of the older table or of a company not in the list that was not passed to one.
enum class HistoryMenuList { Customer, Driver };

// The menu of a row for the companies in the list (their settings rows parallel to them; a row not
// loaded permits no sharing) on `today`.
CustomerHistoryMenu CustomerHistoryMenuFor(const CustomerHistoryRowState &row, const CompanyScope &companies,
                                           const QVector<TCom_Init_Val> &settings, const QDate &today,
                                           HistoryMenuList list = HistoryMenuList::Customer);

// The new state and waiting code of a state item by its tag: 1 "05", 3 "00"/"02", 4 "00"/"03",
// 5 "00"/"05", 6 "04", 7 "01", 8 "02", 9 "03"; false for another tag.
bool CustomerHistoryStateOfTag(int tag, QString &status, QString &waitCd);

// The driver the position shows: the designated driver of a waiting order when above 99, else the
// order's driver when above 99, else 0.
int CustomerHistoryDriverToShow(const CustomerHistoryRowState &row);

}  // namespace drav
