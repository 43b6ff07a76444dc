/*
 * Turns a board request into SQL, reads the matching orders and works out the counts for the
 * status buttons. Conditions are built as fragments that carry their text and bound values
 * together; And and Or drop empty fragments, so an empty one means "no restriction".
 * RefreshOrderBoard drives the work: it checks the request, builds the row and count conditions,
 * then reads current orders, older orders and the archive in turn until the row limit is met. A
 * source whose rows were read completely supplies its own counts; the rest are counted by separate
 * statements or left to the dispatch server.
 */
#include "shell/logic/board/board_query.h"

#include "core/clock.h"
#include "core/db/query.h"
#include "core/db/result_rows.h"
#include "core/db/tables/order_tables.h"
#include "core/text/text_helpers.h"
#include "shell/logic/board/board_columns.h"

#include <initializer_list>
#include <memory>

namespace drav {

// CheckBoardRequest refuses the whole query with this text when it concerns the first search; for
// the other searches it is only a notice.
const QString kOrderNoMessage =
    QStringLiteral("오더 번호가 적당하지 않습니다.\r\r** 숫자 이외의 문자는 입력할 수 없습니다.");
// Only a notice: the query still runs, without the customer number condition.
const QString kCustNoMessage = QStringLiteral("고객 번호에 숫자가 아닌 문자가 들어있으면 무시됩니다.");

namespace {

// The values must stand in the order of the question marks in the text, also when fragments are
// appended to one another later.
SqlFragment frag(const QString &sql, const QVariantList &values = {}) { return {sql, values}; }

// The non-empty parts joined by op, in brackets.
SqlFragment joined(std::initializer_list<SqlFragment> parts, const QString &op) {
  SqlFragment out;
  for (const SqlFragment &p : parts) {
    // Under OR as well, an empty part simply drops out; it does not make the whole condition true.
    if (p.isEmpty()) continue;
    if (!out.sql.isEmpty()) out.sql += op;
    out += p;
  }
  // A single part is bracketed too, so callers can put NOT in front of the result or add AND
  // behind it without changing its meaning.
  if (!out.sql.isEmpty()) out.sql = QLatin1Char('(') + out.sql + QLatin1Char(')');
  return out;
}
SqlFragment And(std::initializer_list<SqlFragment> parts) { return joined(parts, QStringLiteral(" AND ")); }
SqlFragment Or(std::initializer_list<SqlFragment> parts) { return joined(parts, QStringLiteral(" OR ")); }

// The company fields of an order: taking (i), handed-to (k) and running (x) company.
enum class Who { I, K, X };

QString groupCol(Who w) {
  switch (w) {
    case Who::I: return QProcessH::f_igrp_no.name;
    case Who::K: return QStringLiteral("f_kgrp_no");
    default: return QProcessH::f_xgrp_no.name;
  }
}
QString prefix(Who w) {
  return w == Who::I ? QStringLiteral("f_i") : w == Who::K ? QStringLiteral("f_k") : QStringLiteral("f_x");
}

SqlFragment groupIs(Who w, int g) { return frag(groupCol(w) + QStringLiteral(" = ?"), {g}); }
SqlFragment groupIsNot(Who w, int g) { return frag(groupCol(w) + QStringLiteral(" <> ?"), {g}); }
// An order whose f_k_cd is NULL does not meet this, since the comparison is then unknown.
SqlFragment handed() { return frag(QStringLiteral("f_k_cd <> ?"), {QStringLiteral("00")}); }

// A company key is its code and branch written together, so com_no 12 and coms_no 3 are looked up
// as 123. SQL does not accept an empty list, so no keys become a condition that is false for IN
// and true for NOT IN.
SqlFragment keyIn(Who w, const QStringList &keys, bool in = true) {
  if (keys.isEmpty()) return frag(in ? QStringLiteral("1 = 0") : QStringLiteral("1 = 1"));
  QVariantList values;
  for (const QString &k : keys) values << k;
  return frag(QStringLiteral("CONCAT(%1com_no, %1coms_no) %2 %3")
                  .arg(prefix(w), in ? QStringLiteral("IN") : QStringLiteral("NOT IN"), Dialect::inList(keys.size())),
              values);
}
SqlFragment keyNotIn(Who w, const QStringList &keys) { return keyIn(w, keys, false); }

SqlFragment companyIs(Who w, const QString &com, const QString &coms) {
  return frag(QStringLiteral("(%1com_no = ? AND %1coms_no = ?)").arg(prefix(w)), {com, coms});
}
// The exact opposite of companyIs: one differing part, code or branch, is enough to make it
// another company.
SqlFragment companyIsNot(Who w, const QString &com, const QString &coms) {
  return frag(QStringLiteral("(%1com_no <> ? OR %1coms_no <> ?)").arg(prefix(w)), {com, coms});
}

// Role 1 compares group numbers and role 3 compares lists of company keys; other roles get no
// company condition at all.
SqlFragment allCompaniesScope(const BoardScope &s) {
  const int G = s.groupNo;
  // The filters on who runs an order (others, own drivers, other drivers) test against all company
  // keys, the remaining ones against the keys shown.
  const QStringList &Lsh = s.shownKeys;
  const QStringList &Lall = s.allComKeys;
  const SqlFragment pass = companyIs(Who::K, s.passComNo, s.passComsNo);
  const int f = s.orderFilter;
  if (s.ownRole == 1) {
    switch (f) {
      case kOrdersAll: return Or({groupIs(Who::I, G), And({groupIs(Who::K, G), handed()}), groupIs(Who::X, G)});
      case kOrdersOthers: return groupIs(Who::X, G);
      case kOrdersOwnDrivers: return And({groupIs(Who::I, G), groupIs(Who::X, G)});
      case kOrdersOtherDrivers: return And({groupIs(Who::I, G), groupIsNot(Who::X, G)});
      case kOrdersReceived: return And({groupIs(Who::K, G), groupIsNot(Who::I, G), handed()});
      case kOrdersHandedOver: return And({groupIs(Who::I, G), groupIsNot(Who::K, G), handed()});
      case kOrdersPassed: return And({groupIs(Who::I, G), groupIsNot(Who::K, G), handed(), pass});
      // Own orders and the waiting filters share this scope, taken by the group or handed to it;
      // BuildOrderWhere adds the waiting code.
      default: return Or({groupIs(Who::I, G), And({handed(), groupIs(Who::K, G)})});
    }
  }
  if (s.ownRole != 3) return {};
  // Without the loaded member list, the branches that ask this test the group number along with
  // the keys.
  const bool loaded = s.memberListLoaded;
  switch (f) {
    case kOrdersAll: return Or({keyIn(Who::I, Lsh), And({keyIn(Who::K, Lsh), handed()}), keyIn(Who::X, Lsh)});
    case kOrdersOthers:
      if (loaded) return And({keyNotIn(Who::I, Lall), keyIn(Who::X, Lall)});
      // "Not ours" is the negation of "our group and one of our keys", hence OR between the two
      // negated tests.
      return And({Or({groupIsNot(Who::I, G), keyNotIn(Who::I, Lall)}), And({groupIs(Who::X, G), keyIn(Who::X, Lall)})});
    case kOrdersOwnDrivers:
      if (loaded) return And({Or({keyIn(Who::I, Lall), And({handed(), keyIn(Who::K, Lall)})}), keyIn(Who::X, Lall)});
      return And({Or({And({groupIs(Who::I, G), keyIn(Who::I, Lall)}),
                      And({handed(), groupIs(Who::K, G), keyIn(Who::K, Lall)})}),
                  And({groupIs(Who::X, G), keyIn(Who::X, Lall)})});
    case kOrdersOtherDrivers:
      if (loaded)
        return And({Or({And({groupIs(Who::I, G), keyIn(Who::I, Lall)}), And({handed(), keyIn(Who::K, Lall)})}),
                    keyNotIn(Who::X, Lall)});
      return And({Or({And({groupIs(Who::I, G), keyIn(Who::I, Lall)}),
                      And({handed(), groupIs(Who::K, G), keyIn(Who::K, Lall)})}),
                  Or({groupIsNot(Who::X, G), keyNotIn(Who::X, Lall)})});
    case kOrdersReceived:
      if (loaded) return And({handed(), keyIn(Who::K, Lsh)});
      return And({handed(), groupIs(Who::K, G), keyIn(Who::K, Lsh)});
    case kOrdersHandedOver:
      if (loaded) return And({handed(), keyIn(Who::I, Lsh)});
      return And({handed(), groupIs(Who::I, G), keyIn(Who::I, Lsh)});
    case kOrdersPassed:
      if (loaded) return And({handed(), keyIn(Who::I, Lsh), pass});
      return And({handed(), groupIs(Who::I, G), keyIn(Who::I, Lsh), pass});
    default:
      if (loaded) return Or({keyIn(Who::I, Lsh), And({handed(), keyIn(Who::K, Lsh)})});
      return Or(
          {And({groupIs(Who::I, G), keyIn(Who::I, Lsh)}), And({handed(), groupIs(Who::K, G), keyIn(Who::K, Lsh)})});
  }
}

// The same filters for one company in view, named by code and branch. View role 0 gives no company
// condition.
SqlFragment oneCompanyScope(const BoardScope &s) {
  if (s.viewRole == 0) return {};
  const int G = s.groupNo;
  const QString &C = s.comNo;
  const QString &B = s.comsNo;
  const bool loaded = s.memberListLoaded;
  const SqlFragment pass = companyIs(Who::K, s.passComNo, s.passComsNo);
  switch (s.orderFilter) {
    case kOrdersAll:
      // Group and company are tested separately: the group has to appear in one of the three roles
      // and so does the company, not necessarily in the same one.
      return And({Or({groupIs(Who::I, G), And({groupIs(Who::K, G), handed()}), groupIs(Who::X, G)}),
                  Or({companyIs(Who::I, C, B), And({companyIs(Who::K, C, B), handed()}), companyIs(Who::X, C, B)})});
    case kOrdersOthers: return And({companyIsNot(Who::I, C, B), companyIs(Who::X, C, B)});
    case kOrdersOwnDrivers:
      return And({Or({And({groupIs(Who::I, G), companyIs(Who::I, C, B)}),
                      And({handed(), groupIs(Who::K, G), companyIs(Who::K, C, B)})}),
                  groupIs(Who::X, G), companyIs(Who::X, C, B)});
    case kOrdersOtherDrivers:
      // As with the key lists, the loaded member list makes the group tests unnecessary here.
      if (loaded)
        return And(
            {Or({companyIs(Who::I, C, B), And({handed(), companyIs(Who::K, C, B)})}), companyIsNot(Who::X, C, B)});
      return And({Or({And({groupIs(Who::I, G), companyIs(Who::I, C, B)}),
                      And({handed(), groupIs(Who::K, G), companyIs(Who::K, C, B)})}),
                  Or({groupIsNot(Who::X, G), companyIsNot(Who::X, C, B)})});
    case kOrdersReceived:
      if (loaded) return And({handed(), companyIs(Who::K, C, B)});
      return And({handed(), groupIs(Who::K, G), companyIs(Who::K, C, B)});
    case kOrdersHandedOver:
      if (loaded) return And({handed(), companyIs(Who::I, C, B)});
      return And({handed(), groupIs(Who::I, G), companyIs(Who::I, C, B)});
    case kOrdersPassed:
      if (loaded) return And({handed(), companyIs(Who::I, C, B), pass});
      return And({handed(), groupIs(Who::I, G), companyIs(Who::I, C, B), pass});
    default:
      return Or({And({groupIs(Who::I, G), companyIs(Who::I, C, B)}),
                 And({handed(), groupIs(Who::K, G), companyIs(Who::K, C, B)})});
  }
}

// A company role by which an index finds rows: the company in view (or the group) in the role's
// columns.
struct Lead {
  Who who = Who::I;
  // Tells notTakenBy whether to compare group columns or company columns.
  bool byGroup = false;
  SqlFragment is;
};

Lead companyLead(Who w, const QString &com, const QString &coms) { return {w, false, companyIs(w, com, coms)}; }
Lead groupLead(Who w, int g) { return {w, true, groupIs(w, g)}; }

// The rows of lead `current` that an earlier lead did not take: the earlier role holds another
// company (or group) than the current one, or none. Written without values, as the conditions
// of the indexes of the later roles are (db 217_board_indexes).
SqlFragment notTakenBy(const Lead &earlier, const Lead &current) {
  // Within the current part its role already equals the company in view, so "differs from the
  // current role's columns" means "is not the company in view". An order taken by and handed to
  // the same company thus stays in the first part and is left out of the second. The NULL tests
  // are needed because NULL <> x is unknown and would lose the order from both parts.
  if (earlier.byGroup)
    return frag(QStringLiteral("(%1 <> %2 OR %1 IS NULL)").arg(groupCol(earlier.who), groupCol(current.who)));
  return frag(
      QStringLiteral("(%1com_no <> %2com_no OR %1coms_no <> %2coms_no OR %1com_no IS NULL OR %1coms_no IS NULL)")
          .arg(prefix(earlier.who), prefix(current.who)));
}

// The company roles by which an index finds the rows of a scope: every row of the scope meets
// one of them. Empty when the scope is read as it is (no index leads it).
QVector<Lead> scopeLeads(const BoardScope &s) {
  // The order of the leads matters, because each part leaves out what the leads before it took. A
  // filter whose condition always demands one role needs only that lead: own drivers of one
  // company always has the company in role X, so {x} covers it.
  const int f = s.orderFilter;
  const bool ownOrWaiting =
      f == kOrdersOwn || f == kOrdersDirect || f == kOrdersOwnWait || f == kOrdersGroupWait || f == kOrdersSharedWait;
  if (!s.allComSelected) {
    if (s.viewRole == 0) return {};
    const Lead i = companyLead(Who::I, s.comNo, s.comsNo);
    const Lead k = companyLead(Who::K, s.comNo, s.comsNo);
    const Lead x = companyLead(Who::X, s.comNo, s.comsNo);
    switch (f) {
      case kOrdersAll: return {i, k, x};
      case kOrdersOthers:
      case kOrdersOwnDrivers: return {x};
      case kOrdersReceived: return {k};
      case kOrdersHandedOver:
      case kOrdersPassed: return {i};
      default: return ownOrWaiting || f == kOrdersOtherDrivers ? QVector<Lead>{i, k} : QVector<Lead>{};
    }
  }
  // Role 3 tests key lists instead of one fixed company or group, so its statement is not split
  // into parts.
  if (s.ownRole != 1) return {};
  const Lead i = groupLead(Who::I, s.groupNo);
  const Lead k = groupLead(Who::K, s.groupNo);
  const Lead x = groupLead(Who::X, s.groupNo);
  switch (f) {
    case kOrdersAll: return {i, k, x};
    case kOrdersOthers: return {x};
    case kOrdersReceived: return {k};
    case kOrdersOwnDrivers:
    case kOrdersOtherDrivers:
    case kOrdersHandedOver:
    case kOrdersPassed: return {i};
    default: return ownOrWaiting ? QVector<Lead>{i, k} : QVector<Lead>{};
  }
}

// Empty for filters that do not concern the waiting code, so BuildOrderWhere then uses the company
// scope alone.
SqlFragment waitingFilter(int orderFilter) {
  switch (orderFilter) {
    case kOrdersDirect:
      return frag(QStringLiteral("f_wait_cd IN (?, ?)"), {QStringLiteral("00"), QStringLiteral("04")});
    case kOrdersOwnWait: return frag(QStringLiteral("f_wait_cd = ?"), {QStringLiteral("02")});
    case kOrdersGroupWait: return frag(QStringLiteral("f_wait_cd = ?"), {QStringLiteral("01")});
    case kOrdersSharedWait: return frag(QStringLiteral("f_wait_cd = ?"), {QStringLiteral("03")});
    default: return {};
  }
}

// The date condition on a date column.
SqlFragment dateIn(const QString &column, const BoardDates &d) {
  // Start and end are compared as texts; a single day gets an equality instead of a range of one.
  if (d.start != d.end) return frag(column + QStringLiteral(" BETWEEN ? AND ?"), {d.start, d.end});
  return frag(column + QStringLiteral(" = ?"), {d.start});
}

SqlFragment reservedNotDispatched() {
  // The same pair that BoardTally counts as reserved, so that rows and captions agree on what a
  // reserved order is.
  return frag(QStringLiteral("(f_reserve = ? AND f_status = ?)"), {QStringLiteral("01"), QStringLiteral("05")});
}

// A non-zero whole number.
bool isOrderNumber(const QString &v) {
  // Refuses "0", "12a" and a number too long for 64 bits, for which toLongLong reports failure.
  bool ok = false;
  const qlonglong n = v.toLongLong(&ok);
  return ok && n != 0;
}

// What the letter of a driver id is followed by: the text from its first digit on. A text
// without digits keeps all but its last character, as the server's SUBSTRING/PATINDEX form did.
QString afterLetter(const QString &v) {
  // "A0123" gives "0123" and "ABC" gives "AB". The limit of 128 admits only plain digits, as
  // isDigit also accepts digits of other scripts.
  for (int i = 0; i < v.size(); ++i)
    if (v[i].isDigit() && v[i].unicode() < 128) return v.mid(i);
  return v.left(v.size() - 1);
}

// Finds the id as typed, and also ids that go on after the same digits: "A0123" searches for
// "0123%" behind the letter.
SqlFragment idMatches(const QString &column, const QString &v, const Dialect &d) {
  return Or({frag(column + QStringLiteral(" = ?"), {v}),
             frag(d.letterThenText(column), {afterLetter(v) + QLatin1Char('%')})});
}

// A pattern that fixes the beginning can be answered from an index; the one in contains cannot, as
// it starts with a wildcard.
SqlFragment beginsWith(const QString &column, const QString &v) {
  return frag(column + QStringLiteral(" LIKE ?"), {v + QLatin1Char('%')});
}
SqlFragment contains(const QString &column, const QString &v) {
  return frag(column + QStringLiteral(" LIKE ?"), {QLatin1Char('%') + v + QLatin1Char('%')});
}

}  // namespace

// Joins the company scope and the waiting code. The result can be empty, for example for a role
// without restriction; whereOf then leaves it out.
SqlFragment BuildOrderWhere(const BoardScope &scope) {
  SqlFragment where = scope.allComSelected ? allCompaniesScope(scope) : oneCompanyScope(scope);
  const SqlFragment wait = waitingFilter(scope.orderFilter);
  if (where.isEmpty()) return wait;
  if (wait.isEmpty()) return where;
  return And({where, wait});
}

// A reserved order belongs to two days: entered on the 1st for the 5th, it appears in a range
// holding either day.
SqlFragment BoardRangeCondition(const BoardDates &dates) {
  return Or(
      {dateIn(QProcessH::f_in_date.name, dates), And({frag(QStringLiteral("f_reserve = ?"), {QStringLiteral("01")}),
                                                      dateIn(QProcessH::f_resv_date.name, dates)})});
}

StatusDateClause BuildStatusDateClause(const BoardStatusButtons &b, const BoardDates &dates) {
  StatusDateClause out;
  if (b[kBtnAll]) {
    // Seven is the sign for "every status is read"; RefreshOrderBoard takes counts from the rows
    // only then. Switching on all seven single buttons reaches the same number.
    out.buttonCount = 7;
    out.clause = BoardRangeCondition(dates);
    return out;
  }
  static const struct {
    int button;
    // The groups have to match BoardTally::add, where 03 and 07 are completed and 05, 06 and 09
    // fall to not dispatched.
    QStringList codes;
  } kCodes[] = {{kBtnNotDispatched, {QStringLiteral("05"), QStringLiteral("09"), QStringLiteral("06")}},
                {kBtnWaiting, {QStringLiteral("00")}},
                {kBtnDispatched, {QStringLiteral("01")}},
                {kBtnPickedUp, {QStringLiteral("02")}},
                {kBtnCompleted, {QStringLiteral("03"), QStringLiteral("07")}},
                {kBtnCancelled, {QStringLiteral("04")}}};
  QVariantList codes;
  // The last button found on; it is used only when exactly one is.
  int single = -1;
  for (const auto &c : kCodes) {
    if (!b[c.button]) continue;
    for (const QString &code : c.codes) codes << code;
    single = c.button;
    ++out.buttonCount;
  }
  SqlFragment statusTest;
  // One button with one code can use an equality. Not dispatched has three codes and completed has
  // two, so these need IN even when they stand alone.
  const bool singleCode = out.buttonCount == 1 && single != kBtnNotDispatched && single != kBtnCompleted;
  if (singleCode) {
    statusTest = frag(QStringLiteral("f_status = ?"), codes);
  } else if (!codes.isEmpty()) {
    statusTest = frag(QStringLiteral("f_status IN ") + Dialect::inList(codes.size()), codes);
  }
  const SqlFragment entryDate = dateIn(QProcessH::f_in_date.name, dates);
  if (!b[kBtnReserved]) {
    // A reserved order carries status 05 and would slip in under not dispatched, so it is shut out
    // while the reserved button is off. With no button on, 1 = 0 keeps the statement valid and
    // returns nothing.
    out.clause = And({statusTest.isEmpty() ? frag(QStringLiteral("1 = 0")) : statusTest, entryDate,
                      frag(QStringLiteral("NOT ")) + reservedNotDispatched()});
    return out;
  }
  const SqlFragment reserved =
      And({reservedNotDispatched(), Or({dateIn(QProcessH::f_resv_date.name, dates), entryDate})});
  // With only the reserved button on there is no status test to join, and an empty one beside the
  // entry date would let in all orders of the day.
  out.clause = codes.isEmpty() ? reserved : Or({And({statusTest, entryDate}), reserved});
  // The loop counted only the buttons with codes: three of them plus this one make 4.
  ++out.buttonCount;
  return out;
}

SqlFragment BuildPhoneClause(const QString &column, const QString &text) {
  const QString v = text.trimmed();
  const QString d = OnlyDigits(v);
  const QString f = FormatPhoneNo(d);
  // The main column is searched for the formatted number, and for the text as typed when that
  // differs; the columns ending in _1 and _2 are searched by digits alone.
  return Or({beginsWith(column, f), f != v ? beginsWith(column, v) : SqlFragment(),
             beginsWith(column + QStringLiteral("_1"), d), beginsWith(column + QStringLiteral("_2"), d)});
}

// Gives a condition, a message or neither. Blank text and unknown kinds give neither, and a
// message comes without a condition, so the board can still be read without that search.
SearchClause BuildSearchClause(int kind, const QString &text, const QDate &startDate, const QDate &today,
                               const Dialect &dialect) {
  using H = QProcessH;
  SearchClause out;
  const QString v = text.trimmed();
  if (v.isEmpty()) return out;
  // With a start two or more days back, places are matched only from their beginning: today the
  // 10th and start the 8th already count. Invalid dates, as CheckBoardRequest passes them, give
  // false.
  const bool fromStart = startDate.isValid() && today.isValid() && startDate.daysTo(today) >= 2;
  switch (kind) {
    case kSearchName:
      // A number can only be a driver id here, so the name columns are not searched at all.
      if (isOrderNumber(v)) {
        out.clause = Or({idMatches(H::f_per_ID.name, v, dialect), idMatches(H::f_drv_ID.name, v, dialect)});
      } else {
        SqlFragment names = Or({beginsWith(H::f_drv_nm.name, v), idMatches(H::f_drv_ID.name, v, dialect),
                                idMatches(H::f_per_ID.name, v, dialect), contains(H::f_cust_name.name, v),
                                contains(H::f_cust_name_1.name, v), contains(H::f_cust_nm.name, v)});
        // f_cust_nm_1 .. f_cust_nm_9
        names.sql.chop(1);
        // The closing bracket has just been cut off so that these nine columns join the same OR
        // group; it is put back after the loop. Left outside, they would be tied to the following
        // conditions wrongly.
        for (int i = 1; i <= 9; ++i)
          names += QStringLiteral(" OR ") + contains(QStringLiteral("f_cust_nm_%1").arg(i), v);
        names.sql += QLatin1Char(')');
        out.clause = names;
      }
      break;
    case kSearchPart: out.clause = contains(H::f_cust_part.name, v); break;
    case kSearchTel: out.clause = BuildPhoneClause(H::f_cust_tel.name, v); break;
    case kSearchHp: out.clause = BuildPhoneClause(H::f_cust_hp.name, v); break;
    case kSearchStart:
    case kSearchEnd: {
      const QString column = kind == kSearchStart ? H::f_s_pos_drv.name : H::f_e_pos_drv.name;
      out.clause = fromStart ? beginsWith(column, v) : contains(column, v);
      break;
    }
    case kSearchCustNo:
      if (isOrderNumber(v))
        out.clause = frag(QStringLiteral("f_cust_no = ?"), {v.toLongLong()});
      else
        out.message = kCustNoMessage;
      break;
    case kSearchGroupCode: out.clause = beginsWith(H::f_cust_group_code.name, v); break;
    case kSearchStartCompany: out.clause = beginsWith(H::f_s_cust_nm.name, v); break;
    case kSearchEndCompany: out.clause = beginsWith(H::f_e_cust_nm.name, v); break;
    case kSearchTodayNo:
    case kSearchOrderNo:
      // Numeric columns: anything but a number would fail the whole statement.
      if (isOrderNumber(v)) {
        // Bound as a number and not as text, matching the numeric column.
        out.clause = frag(kind == kSearchTodayNo ? QStringLiteral("f_today_no = ?") : QStringLiteral("f_no = ?"),
                          {v.toLongLong()});
      } else {
        out.message = kOrderNoMessage;
      }
      break;
    case kSearchBarcode: out.clause = frag(QStringLiteral("F_PER_DRV_REASON = ?"), {v}); break;
    case kSearchTrackMemo: out.clause = contains(H::f_track_memo.name, v); break;
    case kSearchFirstDate: out.clause = beginsWith(H::f_rtnOrdDate.name, v); break;
    default: break;
  }
  return out;
}

// The branches decide which button an order counts under. Reserved is tested before the last
// branch, which takes every other status, so no order is lost and the seven counts add up to the
// number of rows. This form takes bytes, which saves making a QString for each row read.
void BoardTally::add(QByteArrayView status, QByteArrayView reserve, int count) {
  if (status == "00")
    waiting += count;
  else if (status == "01")
    dispatched += count;
  else if (status == "02")
    pickedUp += count;
  else if (status == "03" || status == "07")
    completed += count;
  else if (status == "04")
    cancelled += count;
  else if (status == "05" && reserve == "01")
    reserved += count;
  else
    notDispatched += count;
}

// The same rules for QString input, used with the grouped counts; a change to one overload has to
// be made in the other, or rows and count statements would disagree.
void BoardTally::add(const QString &status, const QString &reserve, int count) {
  if (status == QLatin1String("00"))
    waiting += count;
  else if (status == QLatin1String("01"))
    dispatched += count;
  else if (status == QLatin1String("02"))
    pickedUp += count;
  else if (status == QLatin1String("03") || status == QLatin1String("07"))
    completed += count;
  else if (status == QLatin1String("04"))
    cancelled += count;
  else if (status == QLatin1String("05") && reserve == QLatin1String("01"))
    reserved += count;
  else
    notDispatched += count;
}

SqlFragment BoardPaymentClause(int item) {
  // Items do not follow the order of the codes: item 1 is "01" and item 2 is "00". Entry 0 is a
  // null pointer and is kept out by the range test below.
  static const char *const payment[] = {nullptr, "01", "00", "02", "03", "04"};
  if (item >= 1 && item <= 5) return frag(QStringLiteral("f_payment = ?"), {QString::fromLatin1(payment[item])});
  // Items 6 and 7 test another column than the payment code; item 0 and anything above 7 set no
  // condition.
  if (item == 6) return frag(QStringLiteral("f_int_YN = ?"), {QStringLiteral("01")});
  if (item == 7) return frag(QStringLiteral("f_int_YN = ?"), {QStringLiteral("00")});
  return {};
}

SqlFragment BoardVehicleClause(int item) {
  switch (item) {
    case 1: return frag(QStringLiteral("f_car IN (?, ?)"), {QStringLiteral("00"), QStringLiteral("01")});
    case 2: return frag(QStringLiteral("f_car IN (?, ?)"), {QStringLiteral("02"), QStringLiteral("06")});
    case 3: return frag(QStringLiteral("f_car = ?"), {QStringLiteral("03")});
    case 4: return frag(QStringLiteral("f_car = ?"), {QStringLiteral("04")});
    case 5: return frag(QStringLiteral("f_car = ?"), {QStringLiteral("05")});
    case 6: return frag(QStringLiteral("f_car IN (?, ?)"), {QStringLiteral("07"), QStringLiteral("08")});
    // The last item tests the order's kind in another column, not the vehicle.
    case 7: return frag(QStringLiteral("f_ord_Pda = ?"), {QStringLiteral("정기배송")});
    default: return {};
  }
}

// The digit after @ names the scope and the part after it the company: com_no 12 and coms_no 3
// give "@2A;123;". Without a single company chosen, the logged-in role decides the form.
QString BoardCountRequest(const BoardScope &scope, int ownGroupNo) {
  if (!scope.allComSelected) return QStringLiteral("@2A;%1%2;").arg(scope.comNo, scope.comsNo);
  if (scope.ownRole == 0) return QStringLiteral("@0A;");
  if (scope.ownRole == 1) return QStringLiteral("@1A;%1;").arg(ownGroupNo);
  return QStringLiteral("@3A;%1;").arg(scope.shownKeys.join(QLatin1Char(',')));
}

BoardServerCounts ParseBoardCounts(const QString &reply) {
  BoardServerCounts counts{};
  const QString line = reply.trimmed();
  if (line.isEmpty() || line == QLatin1String("@NODATA")) return counts;
  const QStringList parts = line.split(QLatin1Char(';'));
  // The values move up by one place because index 0 is kept for the total: "3;5" gives counts[1] =
  // 3, counts[2] = 5 and counts[0] = 8. Missing or unreadable values stay 0, and values after the
  // 13th are ignored.
  for (int i = 0; i < parts.size() && i < 13; ++i) counts[i + 1] = parts[i].trimmed().toInt();
  for (int i = 1; i <= 7; ++i) counts[0] += counts[i];
  return counts;
}

QString BoardWaitShareText(const BoardServerCounts &c) {
  int total = 0;
  // The shares are taken of places 8 to 13 only, not of the status counts before them; 1 of 4
  // reads "25.00 %". A total of 0 gives "0.00 %" instead of a division by zero.
  for (int i = 8; i <= 13; ++i) total += c[i];
  auto share = [total](int v) {
    return QString::number(total == 0 ? 0.0 : 100.0 * v / total, 'f', 2) + QStringLiteral(" %");
  };
  return QStringLiteral("           직권- ") + share(c[13]) + QStringLiteral(" | SMS- ") + share(c[9]) +
         QStringLiteral(" | 자사- ") + share(c[11]) + QStringLiteral(" | 소그룹- ") + share(c[8]) +
         QStringLiteral(" | 그룹- ") + share(c[12]) + QStringLiteral(" | 공유- ") + share(c[10]);
}

// Each CASE key has a value only for orders of its own f_list_order and is NULL for the rest, so
// f_wait_text sorts downwards for '2' and upwards for '1' without touching other orders. f_no
// comes last to settle ties.
QVector<BoardOrderKey> BoardOrderKeys(bool changeTimeFirst, const QString &p) {
  QVector<BoardOrderKey> keys = {
      {p + QStringLiteral("f_in_date"), true},
      {p + QStringLiteral("f_list_order"), false},
      {QStringLiteral("(CASE WHEN %1f_list_order = '2' THEN %1f_wait_text END)").arg(p), true},
      {QStringLiteral("(CASE WHEN %1f_list_order = '1' THEN %1f_wait_text END)").arg(p), false},
      {QStringLiteral("COALESCE(%1f_insung_sync, 0)").arg(p), true},
      {p + QStringLiteral("f_wait_cd"), false},
      {p + QStringLiteral("f_last_time"), true},
      {p + QStringLiteral("f_no"), true},
  };
  // Drops f_wait_cd, so the change time decides directly after the sync key. The number is a
  // position in the list above and has to follow when keys are added or moved.
  if (changeTimeFirst) keys.remove(5);
  return keys;
}

QString BoardOrderBy(const QVector<BoardOrderKey> &keys) {
  QStringList parts;
  for (const BoardOrderKey &k : keys) parts << k.expression + (k.descending ? QStringLiteral(" DESC") : QString());
  return QStringLiteral(" ORDER BY ") + parts.join(QStringLiteral(", "));
}

SqlFragment BoardOrdering(const BoardRequest &r, const QString &table) {
  // A column order given by the request replaces the board's own keys completely.
  if (!r.columnOrder.trimmed().isEmpty()) return frag(r.columnOrder);
  // named with the table: the select list may give another value the same name
  const QString prefix = table.isEmpty() ? QString() : table.section(QLatin1Char('.'), -1) + QLatin1Char('.');
  return frag(BoardOrderBy(BoardOrderKeys(r.changeTimeFirst, prefix)));
}

namespace {

// " WHERE f_no < 499999999 AND ..." with the non-empty conditions.
SqlFragment whereOf(std::initializer_list<SqlFragment> parts) {
  // This condition is always there, so the others can simply be added with AND even when all of
  // them are empty.
  SqlFragment w = frag(QStringLiteral(" WHERE f_no < ?"), {499999999});
  for (const SqlFragment &p : parts)
    if (!p.isEmpty()) w += QStringLiteral(" AND ") + p;
  return w;
}

// The number of items of a select list: its commas outside brackets and quoted texts, plus one.
int selectItemCount(const QString &sql) {
  // "f_no, COALESCE(a, 0), 'x,y'" counts 3: the comma in the brackets is passed over by depth and
  // the one in the text by quote. A doubled quote closes and reopens the text, which leaves the
  // count right.
  int items = sql.trimmed().isEmpty() ? 0 : 1;
  int depth = 0;
  QChar quote;
  for (const QChar c : sql) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
    } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      quote = c;
    } else if (c == QLatin1Char('(')) {
      ++depth;
    } else if (c == QLatin1Char(')')) {
      --depth;
    } else if (c == QLatin1Char(',') && depth == 0) {
      ++items;
    }
  }
  return items;
}

// A field's text as the board compares it (a number in its text form).
QByteArray fieldText(const ResultRow &row, int i) {
  return row.kind(i) == FieldKind::Text ? row.text(i).toByteArray() : row.value(i).toString().toUtf8();
}

// Reads one source's rows into the sink, counting their statuses; returns the number of rows it
// returned (-1 on a database error).
int loadRows(DbConnection &db, const QString &label, const SqlFragment &statement, int source, int limit,
             BoardRefresh &out, const BoardRowSink &sink, BoardTally &tally) {
  // Stored before the statement runs, so the result shows it also when the database refuses it.
  out.statements[source] = statement;
  return ReadResultRows(db, label, statement.sql, statement.values, [&](const ResultRow &row) {
    // Usually both codes arrive as text and are compared where they lie; other column types take
    // the slower way through fieldText.
    if (row.kind(kBoardFieldStatus) == FieldKind::Text && row.kind(kBoardFieldReserve) == FieldKind::Text)
      tally.add(row.text(kBoardFieldStatus), row.text(kBoardFieldReserve));
    else
      tally.add(QByteArrayView(fieldText(row, kBoardFieldStatus)), QByteArrayView(fieldText(row, kBoardFieldReserve)));
    sink(row, source);
    ++out.rowCount;
    // rowCount runs on across the sources, so the limit holds for the whole board and not for each
    // table.
    return limit <= 0 || out.rowCount < limit;
  });
}

void addTally(BoardTally &to, const BoardTally &t) {
  to.waiting += t.waiting;
  to.dispatched += t.dispatched;
  to.pickedUp += t.pickedUp;
  to.completed += t.completed;
  to.cancelled += t.cancelled;
  to.notDispatched += t.notDispatched;
  to.reserved += t.reserved;
}

void addCounts(DbConnection &db, const SqlFragment &statement, BoardTally &tally) {
  // A count that fails adds nothing and does not stop the refresh.
  if (const std::optional<BoardTally> t = ReadBoardCounts(db, statement)) addTally(tally, *t);
}

}  // namespace

namespace {

// Two code texts of two characters in one number, and back.
quint32 packCodes(const QString &status, const QString &reserve) {
  // "05" and "01" pack into 0x30353031. A shorter code is filled with zero bytes and a longer one
  // is cut after two characters.
  auto two = [](const QString &code) {
    const QByteArray b = code.toLatin1();
    return (quint32(b.size() > 0 ? quint8(b[0]) : 0) << 8) | quint32(b.size() > 1 ? quint8(b[1]) : 0);
  };
  return (two(status) << 16) | two(reserve);
}
void addCodes(BoardTally &tally, quint32 codes) {
  char c[4] = {char(codes >> 24), char((codes >> 16) & 0xFF), char((codes >> 8) & 0xFF), char(codes & 0xFF)};
  // The zero bytes give the length back, so an empty code is compared as empty and not as two zero
  // characters.
  auto view = [](const char *p) { return QByteArrayView(p, p[0] == 0 ? 0 : p[1] == 0 ? 1 : 2); };
  tally.add(view(c), view(c + 2));
}

}  // namespace

// On failure the set may be partly filled, so callers read into one of their own and hand it over
// only when a tally comes back. The tally covers everything in the set, which therefore has to be
// empty at the start.
std::optional<BoardTally> ReadCountedOrders(DbConnection &db, const SqlFragment &statement,
                                            BoardCountedOrders &orders) {
  DbQuery q(db, QStringLiteral("ADOQuery_Cnt"));
  if (statement.isEmpty() || !q.exec(statement.sql, statement.values)) return std::nullopt;
  while (q.next())
    orders.insert(q.toInt64(QProcessH::f_no.name),
                  packCodes(q.str(QProcessH::f_status.name), q.str(QProcessH::f_reserve.name)));
  // The loop also ends when reading breaks off; without this test half a day's orders would pass
  // for a full count.
  if (!q.ok()) return std::nullopt;
  BoardTally tally;
  for (auto it = orders.cbegin(); it != orders.cend(); ++it) addCodes(tally, it.value());
  return tally;
}

std::optional<BoardTally> ReadBoardCounts(DbConnection &db, const SqlFragment &statement) {
  DbQuery q(db, QStringLiteral("ADOQuery_Cnt"));
  if (!q.exec(statement.sql, statement.values)) return std::nullopt;
  BoardTally tally;
  // Each row stands for a whole group of orders, so cnt is added and not 1. The same pair of codes
  // may come twice, from two tables, and is summed.
  while (q.next())
    tally.add(q.str(QProcessH::f_status.name), q.str(QProcessH::f_reserve.name), q.toInt(QStringLiteral("cnt")));
  return tally;
}

BoardRequestCheck CheckBoardRequest(const BoardRequest &r, const SqlFragment &selectList) {
  BoardRequestCheck out;
  // Without columns there is nothing to select; the refresh stops without a message.
  if (selectList.isEmpty()) {
    out.stopped = true;
    return out;
  }
  // Only the first search can stop the board. Blank text under one of these kinds stops it too,
  // since it is not a number, while BuildSearchClause would merely ignore it.
  const BoardSearch &searchM = r.searches[0];
  if ((searchM.kind == kSearchTodayNo || searchM.kind == kSearchOrderNo || searchM.kind == kSearchBarcode) &&
      !isOrderNumber(searchM.text.trimmed())) {
    out.stopped = true;
    out.message = kOrderNoMessage;
    return out;
  }
  for (const BoardSearch &s : r.searches) {
    // the message does not depend on the dates nor on the engine
    const SearchClause c = BuildSearchClause(s.kind, s.text, QDate(), QDate());
    if (!c.message.isEmpty()) out.notices << c.message;
  }
  return out;
}

// Sources are numbered 0 for current orders, 1 for older ones and 2 for the archive, in read,
// tallied and statements alike. A stopped check returns before any statement runs.
BoardRefresh RefreshOrderBoard(DbConnection &main, DbConnection &archive, const BoardRequest &r,
                               const SqlFragment &selectList, const BoardRowSink &rowSink,
                               const BoardCountRunner &counter, std::optional<BoardCountedOrders> *keptOrders) {
  BoardRefresh out;
  const BoardRequestCheck check = CheckBoardRequest(r, selectList);
  if (check.stopped) {
    out.stopped = true;
    out.message = check.message;
    return out;
  }
  out.notices = check.notices;
  // A caller without a sink gets the rows in out.rows. The lambda refers to the local result, so
  // it may be used only during this call.
  const BoardRowSink sink = rowSink ? rowSink : BoardRowSink([&out](const ResultRow &row, int source) {
    out.rows << BoardRow{row.values(), source};
  });
  BoardStatusButtons buttons = r.buttons;
  bool anyOn = false;
  for (int b = kBtnNotDispatched; b <= kBtnCancelled; ++b) anyOn = anyOn || buttons[b];
  // With no button on, the status condition would match nothing, so the board falls back to the
  // orders not yet dispatched.
  if (!anyOn && !buttons[kBtnAll]) buttons[kBtnNotDispatched] = true;

  const QDate today = r.today.isValid() ? r.today : Clock::today();
  const QString todayText = today.toString(QStringLiteral("yyyy-MM-dd"));
  // Needed only to choose between the two kinds of place search; the SQL itself binds the dates as
  // text.
  const QDate startDate = QDate::fromString(r.dates.start, QStringLiteral("yyyy-MM-dd"));
  const SqlFragment payment = BoardPaymentClause(r.payment);
  const SqlFragment vehicle = BoardVehicleClause(r.vehicle);
  const StatusDateClause status = BuildStatusDateClause(buttons, r.dates);

  SqlFragment search;
  for (const BoardSearch &s : r.searches) {
    const SearchClause c = BuildSearchClause(s.kind, s.text, startDate, today, main.dialect());
    if (c.clause.isEmpty()) continue;
    if (!search.sql.isEmpty()) search.sql += QStringLiteral(" AND ");
    search += c.clause;
  }
  if (!search.isEmpty()) search.sql = QLatin1Char('(') + search.sql + QLatin1Char(')');

  // True when nothing but the company scope narrows the board. The request to the dispatch server
  // names only the company, so its counts fit no other view.
  const bool simpleView = r.columnFilter.isEmpty() && search.isEmpty() && r.scope.orderFilter == kOrdersOwn &&
                          r.payment == 0 && r.vehicle == 0;
  const SqlFragment scope = BuildOrderWhere(r.scope);
  const int limit = r.rowLimit > 0 ? r.rowLimit : 0;

  const bool driverView = r.driverFilterNo != 0;
  const SqlFragment driverFilter =
      frag(QStringLiteral("(f_per_no = ? OR f_drv_no = ?)"), {r.driverFilterNo, r.driverFilterNo});
  const SqlFragment entryDate = dateIn(QProcessH::f_in_date.name, r.dates);
  // Kept in the result as the board's condition even in the driver view, whose rows are read with
  // a condition of their own.
  out.where = whereOf({status.clause, scope, payment, search, vehicle, r.columnFilter});
  // The driver view shows all orders of one driver entered in the range, whatever the scope,
  // buttons and searches say.
  const SqlFragment rowWhere = driverView ? whereOf({driverFilter, entryDate}) : out.where;
  // The status condition is replaced by the plain date range: the captions have to count every
  // status, also those whose buttons are off.
  const SqlFragment countWhere =
      driverView ? whereOf({BoardRangeCondition(r.dates), driverFilter, entryDate})
                 : whereOf({BoardRangeCondition(r.dates), scope, payment, search, vehicle, r.columnFilter});

  const QString archiveMax = r.archiveMaxDate;
  // Dates written year first sort as text in the order of time. With an archive up to the 10th, a
  // range from the 8th to the 12th is true for both this and the next test, so both the older
  // table and the archive are read.
  const bool reachesArchive = !archiveMax.isEmpty() && r.dates.start <= archiveMax;
  const bool beyondArchive = archiveMax.isEmpty() || r.dates.start > archiveMax || r.dates.end > archiveMax;
  const bool startsBeforeToday = r.dates.start < todayText;

  // A scope with company roles is read as one part for each role (UNION ALL), each found by an
  // index in the board's order, and the reserved orders due in the range but entered outside it
  // as a part of their own; each part leaves out the rows of the parts before it. The database
  // takes each part's rows in order only as far as the merged rows need them. Without a limit the
  // day is read whole in one pass, as one statement.
  const QVector<Lead> leads = driverView ? QVector<Lead>{} : scopeLeads(r.scope);
  const bool reservedToo = buttons[kBtnAll] || buttons[kBtnReserved];
  // A range even for one day: an equality would make the entry date a constant of the part, and
  // the part's order would no longer begin with it as the merged order does.
  const SqlFragment entered = frag(QStringLiteral("f_in_date BETWEEN ? AND ?"), {r.dates.start, r.dates.end});
  // Before or after the range (or none), each an index condition on the reservations' index.
  const SqlFragment notEntered =
      frag(QStringLiteral("(f_in_date < ? OR f_in_date > ? OR f_in_date IS NULL)"), {r.dates.start, r.dates.end});
  const SqlFragment dueNotEntered = And({frag(QStringLiteral("f_reserve = ?"), {QStringLiteral("01")}),
                                         dateIn(QProcessH::f_resv_date.name, r.dates), notEntered});
  auto partsOf = [&](bool reserved) {
    QVector<SqlFragment> parts;
    // Leads i and k with reservations give three parts: entered in the range for i, entered in the
    // range for k but not i, and due in the range but entered outside it. They do not overlap, so
    // UNION ALL shows no order twice.
    for (int i = 0; i < leads.size(); ++i) {
      SqlFragment p = leads[i].is;
      for (int j = 0; j < i; ++j) p += QStringLiteral(" AND ") + notTakenBy(leads[j], leads[i]);
      if (reserved) p += QStringLiteral(" AND ") + entered;
      parts << p;
    }
    // Needs no lead of its own, because the full scope condition is added to every part later.
    if (reserved) parts << dueNotEntered;
    return parts;
  };
  // Four cases stay one statement: no leads, no limit, a column order of the request (the merge
  // knows only the board's keys), and a single lead without reservations, where there is nothing
  // to merge.
  const QVector<SqlFragment> rowParts =
      leads.isEmpty() || limit == 0 || !r.columnOrder.trimmed().isEmpty() || (leads.size() == 1 && !reservedToo)
          ? QVector<SqlFragment>{}
          : partsOf(reservedToo);
  // Always with the reservations, whatever buttons are on, since the count condition covers the
  // whole date range.
  const QVector<SqlFragment> countParts = leads.isEmpty() ? QVector<SqlFragment>{} : partsOf(true);
  auto partWhere = [](const SqlFragment &where, const SqlFragment &part) {
    return part.isEmpty() ? where : where + QStringLiteral(" AND ") + part;
  };

  // table: the order table as the select list names it; from: where it is read.
  auto rowStatement = [&](DbConnection &db, const QString &table, const QString &from, int top) {
    const Dialect d = db.dialect();
    const SqlFragment list = BoardSelectListFor(selectList, table);
    SqlFragment s = frag(QStringLiteral("SELECT ") + (top > 0 ? d.top(top) : QString()));
    if (rowParts.isEmpty()) {
      s += list + QStringLiteral(" FROM %1%2").arg(from, d.noLock());
      s += rowWhere;
      s += BoardOrdering(r, from);
    } else {
      // Each part gives the select list's items as c1..cN and its order keys as o1..oK, read in
      // order up to the limit; the parts are merged by the keys.
      const int items = selectItemCount(list.sql);
      const QVector<BoardOrderKey> keys = BoardOrderKeys(r.changeTimeFirst);
      QStringList names, keyColumns, outerKeys;
      for (int i = 1; i <= items; ++i) names << QStringLiteral("c%1").arg(i);
      for (int i = 0; i < keys.size(); ++i) {
        keyColumns << keys[i].expression;
        outerKeys << QStringLiteral("o%1").arg(i + 1);
      }
      s.sql += names.join(QStringLiteral(", ")) + QStringLiteral(" FROM (");
      for (int p = 0; p < rowParts.size(); ++p) {
        if (p > 0) s.sql += QStringLiteral(" UNION ALL ");
        s += QStringLiteral("SELECT * FROM (SELECT ") + (top > 0 ? d.top(top) : QString()) + list +
             QStringLiteral(", ") + keyColumns.join(QStringLiteral(", ")) +
             QStringLiteral(" FROM %1%2").arg(from, d.noLock());
        s += partWhere(rowWhere, rowParts[p]);
        // The merged result can use at most this many rows of one part, so more need not be read:
        // with a limit of 500, three parts bring at most 1500 rows to the merge.
        if (top > 0) s += BoardOrdering(r, from) + d.limit(top);
        s.sql += QStringLiteral(") b%1 (%2, %3)")
                     .arg(p + 1)
                     .arg(names.join(QStringLiteral(", ")), outerKeys.join(QStringLiteral(", ")));
      }
      s.sql += QStringLiteral(") u");
      QVector<BoardOrderKey> merged = keys;
      // Outside the parts the tables' columns are no longer visible, so the merge sorts by the
      // aliases o1 to oK with the same directions.
      for (int i = 0; i < merged.size(); ++i) merged[i].expression = outerKeys[i];
      s.sql += BoardOrderBy(merged);
    }
    if (top > 0) s.sql += d.limit(top);
    return s;
  };
  // Counts per status and reservation. The parts carry single orders and are grouped only outside,
  // where each order is met once.
  auto countStatement = [&](DbConnection &db, const QString &table) {
    const Dialect d = db.dialect();
    SqlFragment s = frag(QStringLiteral("SELECT f_status, f_reserve, COUNT(f_no) AS cnt FROM "));
    if (countParts.isEmpty()) {
      s.sql += table + d.noLock();
      s += countWhere;
    } else {
      // Each part counts from an index that holds the columns of its conditions.
      s.sql += QLatin1Char('(');
      for (int p = 0; p < countParts.size(); ++p) {
        if (p > 0) s.sql += QStringLiteral(" UNION ALL ");
        s.sql += QStringLiteral("SELECT f_status, f_reserve, f_no FROM %1%2").arg(table, d.noLock());
        s += partWhere(countWhere, countParts[p]);
      }
      s.sql += QStringLiteral(") u");
    }
    s.sql += QStringLiteral(" GROUP BY f_status, f_reserve");
    return s;
  };
  // The counted orders one by one: the same parts, committed rows only.
  auto countedOrders = [&](const QString &table) {
    SqlFragment s = frag(QStringLiteral("SELECT f_no, f_status, f_reserve FROM "));
    if (countParts.isEmpty()) {
      s.sql += table;
      s += countWhere;
      return s;
    }
    s.sql += QLatin1Char('(');
    for (int p = 0; p < countParts.size(); ++p) {
      if (p > 0) s.sql += QStringLiteral(" UNION ALL ");
      s.sql += QStringLiteral("SELECT f_no, f_status, f_reserve FROM ") + table;
      s += partWhere(countWhere, countParts[p]);
    }
    s.sql += QStringLiteral(") u");
    return s;
  };
  // Kept in the result whether or not they run here, first for the current orders and then for the
  // older ones.
  out.countStatements = {countStatement(main, QStringLiteral("q_process_h")),
                         countStatement(main, QStringLiteral("q_process_hx"))};
  out.countedOrders = {countedOrders(QStringLiteral("q_process_h")), countedOrders(QStringLiteral("q_process_hx"))};
  out.countWhere = countWhere;

  const bool todayOnly = r.dates.start == todayText && r.dates.end == todayText;
  // While the current orders are read, their counts run on the counter's connection when the
  // rows may not give them; they are used when the rows did not.
  // Read one by one for a caller that keeps them, the orders are read into a set of the count's own
  // and handed over once the counts have been waited for.
  if (keptOrders) keptOrders->reset();
  std::function<std::optional<BoardTally>()> currentCounts;
  std::shared_ptr<BoardCountedOrders> countedRead;
  // Started early only when it may be needed: not when the server gives the counts, not when older
  // orders are counted along in one statement, and not when all statuses are read without a limit,
  // as the rows then tell.
  if (counter && !(todayOnly && simpleView && !driverView) && !startsBeforeToday &&
      (limit > 0 || status.buttonCount != 7)) {
    if (keptOrders) {
      // Owned by both sides: if the rows turn out to give the counts, nobody waits for the reader
      // here, and the set has to outlive this function.
      countedRead = std::make_shared<BoardCountedOrders>();
      currentCounts = counter([statement = countedOrders(QStringLiteral("q_process_h")), countedRead](
                                  DbConnection &db) { return ReadCountedOrders(db, statement, *countedRead); });
    } else {
      currentCounts = counter([statement = countStatement(main, QStringLiteral("q_process_h"))](DbConnection &db) {
        return ReadBoardCounts(db, statement);
      });
    }
  }

  // Current orders. The connection stays open from one refresh to the next; a failed statement
  // closes it and the next one reconnects.
  BoardTally counted;
  const int currentRead =
      loadRows(main, QStringLiteral("ADOQuery_MainGrid Today"),
               rowStatement(main, QStringLiteral("q_process_h"), QStringLiteral("q_process_h"), limit), 0, limit, out,
               sink, counted);
  out.read[0] = true;
  // Complete means no error, all statuses, and fewer rows than the limit. 499 rows at a limit of
  // 500 are all there are; exactly 500 may have been cut off, so the orders are counted
  // separately.
  out.tallied[0] = currentRead >= 0 && (limit == 0 || currentRead < limit) && status.buttonCount == 7;
  // The tally of a complete source is its rows.
  if (out.tallied[0]) addTally(out.tally, counted);

  auto readMore = [&](DbConnection &db, const QString &from, int source, const QString &label) {
    const int soFar = out.rowCount;
    // Asks only for what is still free: 420 rows of a limit of 500 leave 80. Without a limit it
    // stays 0, which means all rows.
    const int top = (limit > 0 && limit - soFar > 0) ? limit - soFar : limit;
    BoardTally sourceTally;
    // The select list keeps the name of the older orders' table, while the rows may come from the
    // archive's copy of it.
    const int read = loadRows(db, label, rowStatement(db, QStringLiteral("q_process_hx"), from, top), source, limit,
                              out, sink, sourceTally);
    out.read[source] = true;
    // Compared with the remaining places, not the whole limit. Without a limit the older orders
    // count as complete, but the archive does not and is counted by its own statement at the end.
    const bool complete = read >= 0 && status.buttonCount == 7 && (top > 0 ? read < top : source != 2);
    out.tallied[source] = complete;
    if (complete) addTally(out.tally, sourceTally);
  };
  // Skipped once the limit is filled; the source then stays untallied and is counted below, so the
  // captions also include orders not shown.
  if ((limit == 0 || out.rowCount < limit) && startsBeforeToday && beyondArchive)
    readMore(main, QStringLiteral("q_process_hx"), 1, QStringLiteral("ADOQuery_MainGrid Today"));
  if ((limit == 0 || out.rowCount < limit) && reachesArchive)
    readMore(archive, archive.dialect().archiveTable(QStringLiteral("q_process_hx")), 2,
             QStringLiteral("ADOQuery_MainGrid Today"));

  // Counts of the sources whose rows did not give them.
  const bool countCurrent = !out.tallied[0];
  const bool countRecent = startsBeforeToday && !out.tallied[1];
  if (countCurrent && todayOnly && simpleView && !driverView) {
    // Tells the caller to get the current orders' counts from the dispatch server; the tally here
    // leaves them out.
    out.serverCounts = true;
    if (countRecent) addCounts(main, countStatement(main, QStringLiteral("q_process_hx")), out.tally);
  } else if (countCurrent && countRecent) {
    // Both tables in one trip to the database. Each half is already grouped, and equal codes from
    // the two are added up in ReadBoardCounts.
    SqlFragment both = frag(QStringLiteral("SELECT * FROM (")) + countStatement(main, QStringLiteral("q_process_h")) +
                       QStringLiteral(" UNION ALL ") + countStatement(main, QStringLiteral("q_process_hx")) +
                       QStringLiteral(") aa");
    addCounts(main, both, out.tally);
  } else if (countCurrent && currentCounts) {
    // Waits for the count started before the rows were read. Without a result the tally simply
    // lacks the current orders.
    if (const std::optional<BoardTally> t = currentCounts()) {
      addTally(out.tally, *t);
      // Only after the wait, when the reader no longer writes to the set, and only after success.
      if (countedRead) *keptOrders = std::move(*countedRead);
    }
  } else if (countCurrent && keptOrders && !startsBeforeToday) {
    // No count was started on another connection, but the caller wants the orders themselves, so
    // they are read here on the main one.
    BoardCountedOrders orders;
    if (const std::optional<BoardTally> t =
            ReadCountedOrders(main, countedOrders(QStringLiteral("q_process_h")), orders)) {
      addTally(out.tally, *t);
      *keptOrders = std::move(orders);
    }
  } else if (countCurrent) {
    addCounts(main, countStatement(main, QStringLiteral("q_process_h")), out.tally);
  } else if (countRecent) {
    addCounts(main, countStatement(main, QStringLiteral("q_process_hx")), out.tally);
  }
  // The archive has a connection of its own and cannot join the statements above, so it is counted
  // last, whatever was chosen for the other tables.
  if (reachesArchive && !out.tallied[2])
    addCounts(archive, countStatement(archive, archive.dialect().archiveTable(QStringLiteral("q_process_hx"))),
              out.tally);
  return out;
}

}  // namespace drav
