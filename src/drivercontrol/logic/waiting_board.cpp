/*
 * Turns the waiting-order board's inputs into feed lines, SQL with bound values and guarded order
 * updates, and turns replies and result rows back into plain values. Feed text is split into
 * fixed-width rows, while the database view goes from conditions to a full statement to rows. A
 * take-over runs from a gate check over a ban check to an UPDATE that names the status and change
 * stamp just read. A hold first saves the old waiting code and text, and the later return needs
 * them; return and give both match on the pseudo driver's number. Where SQL is built in pieces,
 * values must be appended in the order their markers appear in the final text.
 */
#include "drivercontrol/logic/waiting_board.h"

#include "core/db/dialect.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/tables/user_tables.h"
#include "core/lookups/driver_lookups.h"
#include "core/orders/order_history.h"
#include "core/orders/order_state.h"
#include "core/settings.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"
#include "core/types/records.h"
#include "drivercontrol/logic/driver_pick.h"
#include "drivercontrol/logic/row_text.h"
#include "shell/logic/dispatch/line_client.h"

#include <QLocale>

#include <algorithm>

namespace drav {

namespace {

// Three characters, unlike the plain semicolon that separates the fields of the status reply
// further down.
const QString kFeedSep = QStringLiteral(";tN");

// "CONCAT(a, b) IN (?, ...)" over the keys, or a condition that holds for none when there are none.
QString keyIn(const QString &comColumn, const QString &comsColumn, const QStringList &keys, QVariantList &values,
              bool negate = false) {
  // An IN list without members is not valid SQL, so an empty key list becomes a constant. Plain
  // membership then holds for no row, and the negated form holds for every row.
  if (keys.isEmpty()) return negate ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0");
  // This is a side effect on the caller's list: the keys land at its end, so the returned text
  // must be placed behind whatever markers were bound before it.
  for (const QString &k : keys) values << k;
  // A key is the company code followed directly by the second code with no separator, the same
  // form that comNo + comsNo gives elsewhere.
  return QStringLiteral("CONCAT(%1, %2) %3IN %4")
      .arg(comColumn, comsColumn, negate ? QStringLiteral("NOT ") : QString(), Dialect::inList(int(keys.size())));
}

}  // namespace

// The defaults of the driver number, driver name and timeout come from the struct's initialisers,
// which are passed back in as fallbacks. Changing a default means changing it in the struct.
WaitingBoardSettings WaitingBoardSettingsFrom(const Settings &settings) {
  WaitingBoardSettings s;
  s.takeOverPartnerKeys = settings.list(QStringLiteral("WaitingBoard/TakeOverPartnerKeys"));
  s.dbViewCompanyKeys = settings.list(QStringLiteral("WaitingBoard/DbViewCompanyKeys"));
  s.unlimitedSizeCompanyKey = settings.text(QStringLiteral("WaitingBoard/UnlimitedSizeCompanyKey")).trimmed();
  // One pseudo driver for the board's hold and the main board's radio dispatch check.
  s.holdDriverNo = settings.number(QStringLiteral("Board/RadioDispatchDriverNo"), s.holdDriverNo);
  s.holdDriverName = settings.text(QStringLiteral("WaitingBoard/HoldDriverName"), s.holdDriverName);
  s.holdComNo = settings.text(QStringLiteral("WaitingBoard/HoldComNo")).trimmed();
  s.holdComsNo = settings.text(QStringLiteral("WaitingBoard/HoldComsNo")).trimmed();
  s.holdComName = settings.text(QStringLiteral("WaitingBoard/HoldComName")).trimmed();
  // The floor keeps a small, zero or negative setting from making the wait uselessly short: 100
  // becomes 500, while 8000 stays as it is.
  s.feedReadTimeoutMs =
      std::max(500, settings.number(QStringLiteral("WaitingBoard/FeedReadTimeoutMs"), s.feedReadTimeoutMs));
  return s;
}

// ---- the feed -----------------------------------------------------------------------------------

QString FeedSubscriptionLine(const FeedFilter &f, const FeedScope &scope) {
  // A cleared group toggle sends an empty field, not 0, so the number of fields in the line stays
  // constant.
  const QString group = f.group ? QString::number(scope.all ? scope.ownGrpNo : scope.scopeGrpNo) : QString();
  QString companies;
  if (f.own) {
    // With all companies chosen, roles 0 and 1 leave the company field empty even though own is
    // set; other roles list their keys. A single chosen company sends its key whatever the role.
    if (!scope.all)
      companies = scope.scopeKey;
    else if (scope.ownRole != 0 && scope.ownRole != 1)
      companies = scope.allComKeysNoTmp.join(QLatin1Char(','));
  }
  // Each arg call fills the lowest markers still open: first %1, then %2 to %5 together, then %6.
  // For work group 7, all companies, role 2, keys A1 and B2, all toggles set and vehicle 0, the
  // line is "@7;7;A1,B2;1;1;0;".
  return QStringLiteral("@%1;%2;%3;%4;%5;%6;")
      .arg(scope.ownGrpNo)
      .arg(group, companies, f.smallGroup ? QStringLiteral("1") : QStringLiteral("0"),
           f.shared ? QStringLiteral("1") : QStringLiteral("0"))
      .arg(f.vehicle);
}

// The three texts are filled by one arg call on purpose: in chained calls, a "%2" typed into the
// company name would be taken for a marker and replaced by the next text.
QString FeedQueryLine(const QString &company, const QString &start, const QString &arrival) {
  return QStringLiteral("*%1;%2;%3;")
      .arg(CleanRequestArg(company.trimmed()), CleanRequestArg(start.trimmed()), CleanRequestArg(arrival.trimmed()));
}

// One line can yield several rows. Each is brought to exactly kFeedColumnCount cells, so code
// indexing by FeedColumn finds every column: a row of 3 fields gets 11 empty ones, and one of 16
// loses its last 2.
QVector<QStringList> FeedRowsOf(const QStringList &lines) {
  QVector<QStringList> rows;
  for (const QString &line : lines)
    for (QStringList fields : SplitPackedList(line, kFeedSep)) {
      while (fields.size() < kFeedColumnCount) fields << QString();
      rows << fields.mid(0, kFeedColumnCount);
    }
  return rows;
}

// Whole numbers are read as integers first, which keeps large amounts exact. The second attempt
// accepts a decimal and cuts the fraction, so "12000.50" gives 12000 and "abc" gives 0.
qint64 FeedAmount(const QStringList &row) {
  bool ok = false;
  const qint64 n = row.value(kFeedAmount).trimmed().toLongLong(&ok);
  if (ok) return n;
  const double d = row.value(kFeedAmount).trimmed().toDouble(&ok);
  return ok ? qint64(d) : 0;
}

// Uses value() so that a row too short to have a waiting code counts as not shared instead of
// failing.
int SharedWaitingCount(const QVector<QStringList> &rows) {
  int n = 0;
  for (const QStringList &r : rows) n += r.value(kFeedWaitCd).trimmed() == QLatin1String("03") ? 1 : 0;
  return n;
}

FeedStatusCounts FeedStatusCountsOf(const QString &reply) {
  FeedStatusCounts c;
  const QStringList f = reply.trimmed().split(QLatin1Char(';'));
  // Field 0 is skipped, so four counts need at least five pieces: "x;12;3;40;55" gives 12
  // dispatched, 3 picked up, 40 completed and 55 in total. A shorter or empty reply returns ok
  // false with empty texts.
  if (f.size() < 5) return c;
  c.ok = true;
  c.dispatched = f[1].trimmed();
  c.pickedUp = f[2].trimmed();
  c.completed = f[3].trimmed();
  c.total = f[4].trimmed();
  return c;
}

// ---- the database view --------------------------------------------------------------------------

BoundSql DbViewConditions(bool own, bool shared, const DbViewScope &scope) {
  // Builds two parts, company and waiting, and joins them at the end. Roles 0 and 1 matter only
  // when all companies are chosen; with one company selected, its own codes or group decide,
  // whatever the role.
  BoundSql s;
  QString company, waiting;
  const bool role0 = scope.all && scope.ownRole == 0;
  const bool role1 = scope.all && scope.ownRole == 1;
  // This helper and the next one bind values as well as returning text. Call them only in the
  // branch that uses the text, once, or the values no longer line up with the markers.
  const auto groupOfAll = [&] {
    s.values << scope.allEntryGrpNo;
    return QStringLiteral("f_igrp_no = ?");
  };
  const auto ownCompanyIs = [&] {
    s.values << scope.comNo << scope.comsNo;
    return QStringLiteral("f_icom_no = ? AND f_icoms_no = ?");
  };
  if (own && shared) {
    if (role0) {
      // Role 0 gets no company condition here, so orders of every company are listed.
      waiting = QStringLiteral("f_wait_cd IN ('02', '03')");
    } else if (role1) {
      company = groupOfAll();
      waiting = QStringLiteral("f_wait_cd IN ('02', '03')");
    } else if (scope.all) {
      // Own orders are limited to the user's companies, but shared ones are taken from anyone, so
      // the waiting code has to sit inside the OR and the waiting part stays empty. The outer
      // parentheses keep the OR from escaping the date and status conditions it is appended to.
      company = QStringLiteral("((%1 AND f_wait_cd = '02') OR f_wait_cd = '03')")
                    .arg(keyIn(QProcessH::f_icom_no.name, QProcessH::f_icoms_no.name, scope.allComKeys, s.values));
    } else {
      company = QStringLiteral("((%1 AND f_wait_cd = '02') OR f_wait_cd = '03')").arg(ownCompanyIs());
    }
  } else if (own) {
    // Role 0 with all companies matches none of these cases, which leaves the company part empty
    // and shows every company's '02' orders.
    if (role1)
      company = groupOfAll();
    else if (scope.all && !role0)
      company = keyIn(QProcessH::f_icom_no.name, QProcessH::f_icoms_no.name, scope.allComKeys, s.values);
    else if (!scope.all)
      company = ownCompanyIs();
    waiting = QStringLiteral("f_wait_cd = '02'");
  } else if (shared) {
    // Shared orders carry no company limit for any role or scope, so nothing is bound here.
    waiting = QStringLiteral("f_wait_cd = '03'");
  } else if (role0) {
    waiting = QStringLiteral("f_wait_cd IN ('00', '01', '05')");
  } else if (role1) {
    company = groupOfAll();
    waiting = QStringLiteral("f_wait_cd IN ('00', '01', '05')");
  } else if (scope.all) {
    company = keyIn(QProcessH::f_icom_no.name, QProcessH::f_icoms_no.name, scope.allComKeys, s.values);
    waiting = QStringLiteral("f_wait_cd IN ('00', '01')");
  } else {
    // The group number is bound before the small group because the company part is written first.
    // With group 5 and small group 2, the text reads f_igrp_no = ? and then f_sGROUP_NO > ?, with
    // the values 5, 2.
    s.values << scope.grpNo;
    company = QStringLiteral("f_igrp_no = ?");
    // Small group 0 or below adds neither condition nor value, leaving the whole work group in
    // view.
    if (scope.sGroupNo >= 1) {
      s.values << scope.sGroupNo;
      waiting = QStringLiteral("f_sGROUP_NO > ? AND ");
    }
    waiting += QStringLiteral("f_wait_cd IN ('01', '05')");
  }
  // Company must go before waiting, since the one-company branch binds its values in that order.
  // Both pieces carry their own leading AND, so the result can follow an existing WHERE condition
  // directly.
  if (!company.isEmpty()) s.sql += QStringLiteral(" AND ") + company;
  if (!waiting.isEmpty()) s.sql += QStringLiteral(" AND ") + waiting;
  return s;
}

// An index outside 1 to 5 is treated like 0 and adds no restriction.
QString DbViewVehicleCondition(int vehicle) {
  switch (vehicle) {
    case 1: return QStringLiteral(" AND f_car IN ('00', '01')");
    case 2: return QStringLiteral(" AND f_car = '02'");
    case 3: return QStringLiteral(" AND f_car IN ('03', '04')");
    case 4: return QStringLiteral(" AND f_car = '05'");
    case 5: return QStringLiteral(" AND f_car = '06'");
    default: return {};
  }
}

// Only the conditions vary with user and toggles; date, status and the reservation test are fixed.
// Without byAmount the earliest waiting time comes first.
BoundSql DbViewStatement(bool own, bool shared, const DbViewScope &scope, int vehicle, bool byAmount,
                         const QString &today, const Dialect &d) {
  const BoundSql c = DbViewConditions(own, shared, scope);
  BoundSql s;
  s.sql = QStringLiteral(
              "SELECT f_no, f_igrp_no, f_icom_no, f_icoms_no, f_icom_nm, f_ord_pda, f_w_time, f_s_pos_drv, f_e_pos_drv,"
              " f_DRV_add_amt, f_etc, f_wait_cd FROM q_process_h") +
          d.noLock() + QStringLiteral(" WHERE f_reserve = '00' AND f_in_date = ? AND f_status = '00'") + c.sql +
          DbViewVehicleCondition(vehicle) +
          (byAmount ? QStringLiteral(" ORDER BY f_DRV_add_amt DESC") : QStringLiteral(" ORDER BY f_w_time"));
  // The date marker stands before the conditions in the text, so today has to be bound ahead of
  // their values.
  s.values << today;
  s.values += c.values;
  return s;
}

// The statement must select the columns read here, as DbViewStatement does. A failed exec returns
// ok false with no rows.
DbViewRows ReadDbViewRows(DbConnection &db, const BoundSql &statement, const QStringList &allComKeys,
                          const QTime &now) {
  DbViewRows out;
  DbQuery q(db, QStringLiteral("대기오더"));
  if (!q.exec(statement.sql, statement.values)) return out;
  while (q.next()) {
    DbViewRow r;
    r.orderNo = q.toInt(QProcessH::f_no.name);
    r.grpNo = q.toInt(QProcessH::f_igrp_no.name);
    r.comNo = TrimmedField(q, QProcessH::f_icom_no);
    r.comsNo = TrimmedField(q, QProcessH::f_icoms_no);
    r.comName = TrimmedField(q, QProcessH::f_icom_nm);
    r.kind = TrimmedField(q, QProcessH::f_ord_PDA);
    const QString waited = TrimmedField(q, QProcessH::f_w_time);
    // An order without a waiting time shows 0 minutes; the empty text is never handed to the time
    // calculation.
    r.minutes = waited.isEmpty() ? 0 : MinutesSinceTime(waited, now);
    r.start = TrimmedField(q, QProcessH::f_s_pos_drv);
    r.arrival = TrimmedField(q, QProcessH::f_e_pos_drv);
    r.amount = q.toInt64(QProcessH::f_DRV_add_amt.name);
    r.note = TrimmedField(q, QProcessH::f_etc);
    // The text code becomes a number, so "03" is 3. An empty code also turns into 0 and can't be
    // told from "00" afterwards.
    r.waitCd = TrimmedField(q, QProcessH::f_wait_cd).toInt();
    // Both codes were trimmed above, so padding can't spoil the comparison with the joined keys.
    r.own = allComKeys.contains(r.comNo + r.comsNo);
    out.rows << r;
  }
  // Checked after the loop, because next() returning false may mean the end or an error. On an
  // error the rows read so far stay in the result, so callers have to look at ok first.
  out.ok = q.ok();
  return out;
}

// ---- take-over ------------------------------------------------------------------------------------

TakeOverGate CheckTakeOver(const TakeOverSubject &s) {
  // Take-over exists only between exactly two configured companies, one of which must be the
  // user's own. Any other list length switches it off.
  if (s.partnerKeys.size() != 2 || !s.partnerKeys.contains(s.ownKey)) return TakeOverGate::Nothing;
  const QString partner = s.partnerKeys[0] == s.ownKey ? s.partnerKeys[1] : s.partnerKeys[0];
  // The row qualifies if its company is the partner or passes its calls to the partner. With
  // partners A1 and B2 and own key A1, a row of C3 whose transfer target is B2 passes.
  if (s.rowKey != partner && s.transferTargetKey != partner) return TakeOverGate::Nothing;
  if (s.ownRole == 0 || s.ownRole == 1) return TakeOverGate::Nothing;
  // Tested last, so the own-order answer only appears where a take-over would otherwise have been
  // possible.
  if (s.allComKeysNoTmp.contains(s.rowKey)) return TakeOverGate::OwnOrder;
  return TakeOverGate::Proceed;
}

QString CallTransferTarget(DbConnection &db, const QString &comNo, const QString &comsNo) {
  DbQuery q(db, QStringLiteral("f_call_Xfer_YN"));
  if (!q.exec(QStringLiteral("SELECT f_call_com_no, f_call_coms_no, f_call_Xfer_YN FROM q_company") +
                  q.dialect().noLock() + QStringLiteral(" WHERE f_com_no = ? AND f_coms_no = ?"),
              {comNo, comsNo}) ||
      !q.next())
    return {};
  // The target codes may be filled while the transfer is off; they count only when the flag is
  // "01". The two codes are joined into a key that CheckTakeOver can compare with the partner's.
  if (TrimmedField(q, QCompany::f_call_Xfer_YN) != QLatin1String("01")) return {};
  return TrimmedField(q, QCompany::f_call_com_no) + TrimmedField(q, QCompany::f_call_coms_no);
}

bool TakeOverBanned(DbConnection &db, const QString &banList, const QString &rowComNo, const QString &takerKey,
                    int orderNo) {
  // The list already in memory is checked first, which saves the database lookup when it bans the
  // company. The second check returns true for not banned, hence the negation.
  if (BanListHolds(banList, rowComNo)) return true;
  return !IsDriverNotBanned(db, takerKey, orderNo);
}

QString TakeOverQuestion(const QStringList &row, const QString &takerLabel) {
  // The English locale groups thousands, so 12000 appears as 12,000 whatever the workstation's
  // regional settings.
  const QString amount = QLocale(QLocale::English).toString(FeedAmount(row));
  return QStringLiteral("선택하신 [접수사 / ") + row.value(kFeedComName) + QLatin1Char('-') + row.value(kFeed13) +
         QStringLiteral(" : ") + row.value(kFeedStart) + QStringLiteral("<->") + row.value(kFeedArrival) +
         QStringLiteral(" : ") + amount + QStringLiteral("원] 오더를") + QStringLiteral("\r\r") + QLatin1Char('[') +
         takerLabel + QStringLiteral("] (으)로") + QStringLiteral("\r\r") + QStringLiteral("인수하시겠습니까? ");
}

TakeOverResult TakeOverOrder(DbConnection &db, int orderNo, const QString &listedLastTime, const TCom_Info &taker,
                             const TUser_Info &user) {
  // The order is read afresh because the feed row may be old. The listed change stamp must still
  // match the stored one, compared without padding, or the operator would be taking over something
  // other than what was on screen.
  TOrder_Info info;
  if (!LoadOrderInfo(db, orderNo, kCurrentOrders, info)) return TakeOverResult::DbError;
  if (info.OrderNo < 0 || info.f_status.str() != QLatin1String("00") ||
      info.f_last_time.trimmed() != listedLastTime.trimmed())
    return TakeOverResult::Changed;
  const QString takerName = taker.f_com_nm.trimmed() + QLatin1Char('-') + taker.f_coms_nm.trimmed();
  // Guarded by the state and the change stamp the decision was made on.
  const int n =
      ExecSql(db, QStringLiteral("오더인수"),
              QStringLiteral("UPDATE q_process_h SET f_kGRP_NO = ?, f_kcom_no = ?, f_kcoms_no = ?, f_kcom_nm = ?,"
                             " f_k_cd = '03', f_status = '05', f_wait_cd = '', f_wait_text = '미배차',"
                             " f_xcom_no = NULL, f_xcoms_no = NULL, f_xcom_nm = '', f_drv_no = NULL, f_per_no = NULL,"
                             " f_list_order = '0', f_k_orderFee_TransYN = '00', f_k_susuryo = 0"
                             " WHERE f_no = ? AND f_status = '00' AND f_wait_cd <> '00' AND f_last_time = ?"),
              {taker.f_grp_no, taker.f_com_no.str(), taker.f_coms_no.str(), takerName, orderNo, info.f_last_time});
  if (n < 0) return TakeOverResult::DbError;
  // No row changed although the check above passed: either the order changed between read and
  // write, or its waiting code is '00', which only the UPDATE excludes.
  if (n == 0) return TakeOverResult::NotUpdated;
  // The history row is written only after the UPDATE changed the order. It is filed under the
  // receiving company from the order as read, while the user is the one taking over and the memo
  // names the taking company.
  TOrderHistory h;
  h.f_order_no = orderNo;
  h.GrpNo = info.f_iGrp_No;
  h.f_com_no = info.f_iCom_no;
  h.f_coms_no = info.f_icoms_no;
  h.f_com_nm = info.f_icom_nm;
  h.UserNo = user.f_user_no;
  h.f_user_cd = user.f_user_ID;
  h.f_user = user.f_user_nm;
  h.f_memo = QStringLiteral("오더 인수 (") + taker.f_com_no.str() + QLatin1Char('-') + taker.f_coms_no.str() +
             QLatin1Char('/') + taker.ComLabel + QLatin1Char(')');
  h.f_status = QStringLiteral("05");
  AddOrderHistory(db, h);
  return TakeOverResult::Done;
}

// ---- hold -----------------------------------------------------------------------------------------

HoldOutcome HoldOrder(DbConnection &db, int orderNo, const WaitingBoardSettings &settings, const QString &nowTime,
                      const CodeTable &codes) {
  HoldOutcome out;
  {
    // The extra block ends the read query before the UPDATE runs on the same connection.
    DbQuery q(db, QStringLiteral("보류오더"));
    if (!q.exec(QStringLiteral(
                    "SELECT f_no, f_w_time, f_wait_cd, f_wait_text, f_car, f_car_code, f_box, f_ord_PDA, f_order_type,"
                    " f_iGRP_NO, f_icom_no, f_icoms_no, f_icom_nm, f_cust_nm, f_cust_name, f_s_pos_drv, f_s_addr_x,"
                    " f_s_spec, f_e_pos_drv, f_e_addr_x, f_e_spec, f_rapid_YN, f_night_YN, f_etc, f_tot_amt,"
                    " f_DRV_add_amt, f_last_time, f_payment, f_icom_tel FROM q_process_h") +
                    q.dialect().noLock() + QStringLiteral(" WHERE f_no = ? AND f_status = '00' AND f_wait_cd <> '00'"),
                {orderNo})) {
      out.dbError = true;
      return out;
    }
    if (!q.next()) {
      // No row without an error means the order is gone, no longer waiting or already in a direct
      // wait; found then stays false and dbError too.
      out.dbError = !q.ok();
      return out;
    }
    out.found = true;
    HeldOrderCard &c = out.card;
    // Saved before the UPDATE overwrites both columns. The code also guards that UPDATE, and
    // ReturnHeldOrder needs code and text to restore the order.
    c.waitCd = TrimmedField(q, QProcessH::f_wait_cd);
    c.waitText = TrimmedField(q, QProcessH::f_wait_text);
    c.waitTextShown = c.waitText;
    c.car = CarTypeName(codes, TrimmedField(q, QProcessH::f_car), TrimmedField(q, QProcessH::f_car_code));
    c.method = TrimmedField(q, QProcessH::f_ord_PDA);
    c.goods = CodeName(codes, 4, TrimmedField(q, QProcessH::f_box));
    c.payment = CodeName(codes, 5, TrimmedField(q, QProcessH::f_payment));
    // Rapid wins over night when both flags are "01"; with neither set a dash is shown.
    c.speed = TrimmedField(q, QProcessH::f_rapid_YN) == QLatin1String("01")   ? QStringLiteral("급송")
              : TrimmedField(q, QProcessH::f_night_YN) == QLatin1String("01") ? QStringLiteral("야간")
                                                                              : QStringLiteral("-");
    c.company = TrimmedField(q, QProcessH::f_icom_nm) + QLatin1Char(':') + TrimmedField(q, QProcessH::f_icom_tel);
    const QLocale en(QLocale::English);
    c.driverFee = en.toString(q.toInt64(QProcessH::f_DRV_add_amt.name));
    c.customerFee = en.toString(q.toInt64(QProcessH::f_tot_amt.name));
    // The outer trim removes the joining blank when one of the two names is empty.
    c.orderer =
        (TrimmedField(q, QProcessH::f_cust_nm) + QLatin1Char(' ') + TrimmedField(q, QProcessH::f_cust_name)).trimmed();
    c.start = TrimmedField(q, QProcessH::f_s_pos_drv);
    c.startDesc = TrimmedField(q, QProcessH::f_s_addr_x);
    c.startSpec = TrimmedField(q, QProcessH::f_s_spec);
    c.arrival = TrimmedField(q, QProcessH::f_e_pos_drv);
    c.arrivalDesc = TrimmedField(q, QProcessH::f_e_addr_x);
    c.arrivalSpec = TrimmedField(q, QProcessH::f_e_spec);
    c.note = TrimmedField(q, QProcessH::f_etc);
  }
  const int n =
      ExecSql(db, QStringLiteral("오더보류"),
              QStringLiteral("UPDATE q_process_h SET f_status = '00', f_wait_cd = '00', f_wait_text = '직권대기',"
                             " f_per_no = ?, f_per_id = ?, f_drv_nm = ?, f_drv_no = 0, f_drv_id = '',"
                             " f_last_time = ?, f_s_time = '', f_e_time = '', f_p_time = '', f_cNc_time = '',"
                             " f_xgrp_no = 0, f_xcom_no = ?, f_xcoms_no = ?, f_xcom_nm = ?"
                             " WHERE f_no = ? AND f_status = '00' AND f_wait_cd = ?"),
              {settings.holdDriverNo, settings.holdDriverName, settings.holdDriverName, nowTime, settings.holdComNo,
               settings.holdComsNo, settings.holdComName, orderNo, out.card.waitCd});
  // Zero rows is not an error: found is true but held false, meaning the waiting code or status
  // changed after the read. The card is filled all the same, so callers must test held before
  // treating the order as theirs.
  out.dbError = n < 0;
  out.held = n > 0;
  return out;
}

// Pass the code and text from the card HoldOrder returned. Once GiveHeldOrder has put a real
// driver's number in f_per_no, the condition on the pseudo driver no longer matches and the result
// is 0, so a given order isn't pulled back.
int ReturnHeldOrder(DbConnection &db, int orderNo, int holdDriverNo, const QString &waitCd, const QString &waitText,
                    const QString &nowTime) {
  return ExecSql(
      db, QStringLiteral("보류오더반환"),
      QStringLiteral("UPDATE q_process_h SET f_xcom_no = '', f_xcoms_no = '', f_xcom_nm = '', f_drv_no = 0,"
                     " f_drv_id = '', f_per_no = 0, f_per_id = '', f_drv_nm = '', f_wait_cd = ?, f_wait_text = ?,"
                     " f_last_time = ? WHERE f_per_no = ? AND f_status = '00' AND f_wait_cd = '00' AND f_no = ?"),
      {waitCd, waitText, nowTime, holdDriverNo, orderNo});
}

BoundSql HoldDriverStatement(const QString &typed, bool ownCompanies, const QStringList &allComKeys, const Dialect &d) {
  BoundSql s;
  const QString t = typed.trimmed();
  // The length counts CP949 bytes, so a single Hangul syllable is enough to search but a single
  // Latin letter or digit is not. The empty statement returned here is the sign for no search.
  if (Cp949Length(t) < 2) return s;  // one Hangul syllable is two bytes
  // Called first because the company condition precedes the match in the final text. Without any
  // company keys, the own search finds nobody and the search among others is unrestricted.
  const QString company =
      keyIn(QStringLiteral("aa.f_com_no"), QStringLiteral("aa.f_coms_no"), allComKeys, s.values, !ownCompanies);
  bool isNumber = false;
  const int number = t.toInt(&isNumber);
  QString match;
  // A number is matched exactly: "1234" finds driver number 1234 or user ID "1234", not 12345.
  // Digits too long for an int fail the conversion and fall to the prefix search below.
  if (isNumber) {
    match = QStringLiteral("aa.f_drv_no = ? OR aa.f_user_ID = ?");
    s.values << number << t;
  } else {
    // The percent sign is added after the typed text is made a literal, so it works as the
    // wildcard and the search is by beginning of name or ID.
    const QString begins = Dialect::likeLiteral(t) + QLatin1Char('%');
    match = d.like(QStringLiteral("aa.f_user_nm")) + QStringLiteral(" OR ") + d.like(QStringLiteral("aa.f_user_ID"));
    s.values << begins << begins;
  }
  // This may bind further values, so it has to come after the ones above and its text at the end
  // of the match.
  match += LetterThenDigitsMatch(t, QStringLiteral("aa.f_user_ID"), d, s.values);
  // The inner join drops drivers without an extension row, while the left join keeps those whose
  // company row is missing. The match is put in parentheses because its ORs would otherwise bypass
  // the duty, state and company conditions.
  s.sql = QStringLiteral(
              "SELECT aa.f_grp_no, aa.f_com_no, aa.f_coms_no, aa.f_drv_no, aa.f_user_ID, aa.f_user_nm, bb.f_car_cd,"
              " bb.f_car_code, aa.f_hp, bb.f_pda, CONCAT(RTRIM(cc.f_com_nm), '-', RTRIM(cc.f_coms_nm)) AS com_label,"
              " bb.f_drv_account FROM q_user aa") +
          d.noLock() + QStringLiteral(" JOIN q_user_ext bb") + d.noLock() +
          QStringLiteral(" ON bb.f_drv_no = aa.f_drv_no AND bb.f_duty_cd = '03' LEFT JOIN q_company cc") + d.noLock() +
          QStringLiteral(
              " ON cc.f_com_no = aa.f_com_no AND cc.f_coms_no = aa.f_coms_no"
              " WHERE aa.f_duty_cd = '03' AND aa.f_stat_cd = '00' AND aa.f_now_cd = '00' AND ") +
          company + QStringLiteral(" AND (") + match +
          QStringLiteral(") ORDER BY bb.f_car_cd, aa.f_com_no, aa.f_coms_no, aa.f_drv_no");
  return s;
}

HoldDriverHits SearchHoldDrivers(DbConnection &db, const QString &text, bool ownCompanies,
                                 const QStringList &allComKeys, const CodeTable &codes) {
  HoldDriverHits out;
  const BoundSql s = HoldDriverStatement(text, ownCompanies, allComKeys, db.dialect());
  // Text too short to search counts as success with no hits, so the caller doesn't report a
  // database error while the operator is still typing.
  if (s.sql.isEmpty()) {
    out.ok = true;
    return out;
  }
  DbQuery q(db, QStringLiteral("기사검색"));
  if (!q.exec(s.sql, s.values)) return out;
  while (q.next()) {
    HoldDriver d;
    d.grpNo = q.toInt(QUser::f_grp_no.name);
    d.comNo = TrimmedField(q, QUser::f_com_no);
    d.comsNo = TrimmedField(q, QUser::f_coms_no);
    // The label is computed in the SELECT and belongs to no table definition, so it is read by its
    // alias.
    d.comLabel = TrimmedField(q, "com_label");
    d.drvNo = q.toInt(QUser::f_drv_no.name);
    d.userId = TrimmedField(q, QUser::f_user_ID);
    d.name = TrimmedField(q, QUser::f_user_nm);
    d.car = CarTypeName(codes, TrimmedField(q, QUserExt::f_car_cd), TrimmedField(q, QUserExt::f_car_code));
    d.hp = TrimmedField(q, QUser::f_hp);
    d.pda = TrimmedField(q, QUserExt::f_pda);
    d.balance = q.toInt64(QUserExt::f_drv_account.name);
    out.rows << d;
  }
  out.ok = q.ok();
  // A list cut off by an error is dropped entirely, unlike in ReadDbViewRows, so nobody picks from
  // an incomplete set of drivers.
  if (!out.ok) out.rows.clear();
  return out;
}

// User ID, blank, name, vehicle in parentheses, then the company label with no blank before it:
// "1234 NAME(CAR)A-B".
QString HoldDriverEntry(const HoldDriver &d) {
  return d.userId + QLatin1Char(' ') + d.name + QLatin1Char('(') + d.car + QLatin1Char(')') + d.comLabel;
}

// Status and waiting code are left at '00', so the order remains a direct wait and only the person
// changes. As f_per_no moves to the driver, a second give or a return for the pseudo driver finds
// no row and yields 0. The entry date is set to the day of the give.
int GiveHeldOrder(DbConnection &db, int orderNo, int holdDriverNo, const HoldDriver &driver, const QDateTime &now) {
  return ExecSql(
      db, QStringLiteral("직권대기"),
      QStringLiteral(
          "UPDATE q_process_h SET f_wait_text = '직권대기', f_in_date = ?, f_disp_date = ?, f_s_time = '',"
          " f_e_time = '', f_p_time = '', f_per_no = ?, f_per_id = ?, f_drv_no = 0, f_drv_id = '', f_drv_nm = ?,"
          " f_xgrp_no = ?, f_xcom_no = ?, f_xcoms_no = ?, f_xcom_nm = ?, f_k_cd = '03', f_kgrp_no = ?,"
          " f_kcom_no = ?, f_kcoms_no = ?, f_kcom_nm = ?, f_k_susuryo_drvwo = 0, f_k_orderFee_TransYN = '00',"
          " f_k_susuryo = 0, f_last_time = ?, f_calc_YN1 = '00', f_cNc_time = '', f_list_order = '2'"
          " WHERE f_no = ? AND f_status = '00' AND f_wait_cd = '00' AND f_per_no = ?"),
      {now.toString(QStringLiteral("yyyy-MM-dd")), now.toString(QStringLiteral("MM-dd")), driver.drvNo, driver.userId,
       driver.name, driver.grpNo, driver.comNo, driver.comsNo, driver.comLabel, driver.grpNo, driver.comNo,
       driver.comsNo, driver.comLabel, now.toString(QStringLiteral("hh:mm:ss")), orderNo, holdDriverNo});
}

}  // namespace drav
