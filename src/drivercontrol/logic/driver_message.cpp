/*
 * Works out which drivers a notice or a search may reach, and reads and writes the database rows
 * for notices, drivers and stored texts. SendPdaNotice checks the request, settles the notice kind
 * and a list of driver numbers, then writes one row per number; PdaNoticeMessage words the
 * outcome. WaitingDriversStatement and MessageDriverSearchStatement only build SQL, narrowed by
 * the own company's role, and the functions that run it are separate. Placeholders are positional,
 * so values must be appended in the order in which their question marks stand in the finished
 * statement. Failures come back as flags or results, which callers need to check.
 */
#include "drivercontrol/logic/driver_message.h"

#include "core/codes/code_tables.h"
#include "core/db/dialect.h"
#include "core/db/query.h"
#include "core/db/tables/user_tables.h"
#include "core/messages/sms_notices.h"
#include "core/session/company_scope.h"
#include "core/text/text_helpers.h"
#include "drivercontrol/logic/driver_pick.h"

namespace drav {

namespace {

// Company code first, then branch code, the same order as the CONCAT that the statements compare
// with shownKeys.
QString keyOf(const TCom_Info &c) { return c.f_com_no.str() + c.f_coms_no.str(); }

// Signs, points and spaces make a text no number, and so does an empty text, which the loop alone
// would let pass.
bool isNumber(const QString &t) {
  if (t.isEmpty()) return false;
  for (const QChar c : t)
    if (!c.isDigit()) return false;
  return true;
}

// "column IN (?, ?, ...)" over the keys, bound; a condition nothing meets when there are none.
QString keyCondition(const QString &column, const QStringList &keys, QVariantList &values) {
  // An empty IN list is not valid SQL, and leaving the condition out would widen the scope to
  // every company.
  if (keys.isEmpty()) return QStringLiteral("1 = 0");
  for (const QString &k : keys) values << k;
  return column + QStringLiteral(" IN ") + Dialect::inList(int(keys.size()));
}

}  // namespace

// ---- senders -----------------------------------------------------------------------------------

QList<MessageSender> MessageSenders(const QVector<TCom_Info> &companies) {
  QList<MessageSender> out;
  for (int i = 0; i < companies.size(); ++i) {
    if (i == 1) continue;  // "--전체--"
    const TCom_Info &c = companies[i];
    out << MessageSender{keyOf(c), c.ComLabel, c.f_tel, c.f_sms_cnt};
  }
  return out;
}

int SenderItemOfCompanyIndex(int companyIndex, int itemCount) {
  // The item count is one less than the company list, so the last company's index equals it. With
  // 4 companies there are 3 items: index 3 gives item 2, while index 4 is out of range and gives
  // 0.
  return companyIndex >= 2 && companyIndex <= itemCount ? companyIndex - 1 : 0;
}

QString SenderItemText(const MessageSender &sender) { return sender.phone + QStringLiteral(" :") + sender.label; }

QString SmsBalanceMessage(const MessageSender &sender) {
  return QStringLiteral("SMS 잔고가 부족합니다.[") + sender.label + QLatin1Char(']');
}

QString DefaultReceiver(const QString &given, const QString &pda, const QString &hp) {
  // Trimming only decides whether a number is there; the chosen one is returned with its spaces.
  // If all three are blank, hp is returned as it is.
  if (!given.trimmed().isEmpty()) return given;
  if (!pda.trimmed().isEmpty()) return pda;
  return hp;
}

QString NoticeTitleOf(const QString &title, const QString &text) {
  const QString t = title.trimmed();
  return t.isEmpty() ? TruncateMbcs(text.trimmed(), 20) : t;
}

// ---- notices to handsets -----------------------------------------------------------------------

QStringList NoticeVehicleKindNames() {
  // The order must stay that of NoticeVehicleKind, whose values count from 0, for a combo index to
  // name the right kind.
  return {QStringLiteral("--전체--"), QStringLiteral("오토바이"), QStringLiteral("차량"), QStringLiteral("지하철"),
          QStringLiteral("기타")};
}

QString AllDriversNoticeKind(bool allComSelected, int senderRole) {
  // Both conditions must hold: a wide role with a single company chosen still gets the one-driver
  // kind.
  const bool wide = senderRole == kRoleSystem || senderRole == kRoleGroupMaster || senderRole == kRoleCallCentre;
  return allComSelected && wide ? kNoticeAllHandsets : kNoticeOneDriver;
}

BoundSql WaitingDriversStatement(const PdaNoticeRequest &r, const Dialect &d) {
  BoundSql s;
  QString scope;
  // Binds the two codes as well as returning the text, so it may run only once, at the point where
  // its condition joins the scope.
  const auto senderCodes = [&] {
    s.values << r.sender.f_com_no.str() << r.sender.f_coms_no.str();
    return QStringLiteral(" AND aa.f_com_no = ? AND aa.f_coms_no = ?");
  };
  // The own company's role counts only while all companies are chosen; otherwise the sender's
  // codes alone set the scope.
  if (r.allComSelected) {
    switch (r.own.ComRole) {
      case kRoleSystem: break;
      case kRoleGroupMaster:
        scope = QStringLiteral(" AND aa.f_grp_no = ?");
        s.values << r.own.f_grp_no;
        break;
      case kRoleCallCentre:
        // A call centre sending under its own number reaches all companies in view. Under another
        // company's number it falls through to that company's drivers only.
        if (keyOf(r.sender) == keyOf(r.own)) {
          scope = QStringLiteral(" AND ") +
                  keyCondition(QStringLiteral("CONCAT(aa.f_com_no, aa.f_coms_no)"), r.shownKeys, s.values);
          break;
        }
        [[fallthrough]];
      default: scope = senderCodes();
    }
  } else {
    scope = senderCodes();
  }
  QString kind;
  // The codes are constants in the SQL and bind nothing, so the values hold those of the scope
  // alone. A code in none of the three named groups, such as '05', falls under Other.
  switch (r.kind) {
    case NoticeVehicleKind::Motorcycle: kind = QStringLiteral(" AND bb.f_car_cd IN ('00', '01')"); break;
    case NoticeVehicleKind::Car: kind = QStringLiteral(" AND bb.f_car_cd IN ('02', '06')"); break;
    case NoticeVehicleKind::Subway: kind = QStringLiteral(" AND bb.f_car_cd IN ('03', '04')"); break;
    case NoticeVehicleKind::Other:
      kind = QStringLiteral(" AND bb.f_car_cd NOT IN ('00', '01', '02', '03', '04', '06')");
      break;
    case NoticeVehicleKind::All: break;
  }
  s.sql = QStringLiteral("SELECT bb.f_drv_no FROM q_user aa") + d.noLock() + QStringLiteral(", q_user_ext bb") +
          d.noLock() +
          QStringLiteral(
              " WHERE aa.f_duty_cd = '03' AND aa.f_stat_cd = '00' AND aa.f_now_cd = '00'"
              " AND bb.f_duty_cd = '03' AND aa.f_drv_no = bb.f_drv_no AND aa.f_user_no = bb.f_user_no"
              " AND aa.f_com_no = bb.f_com_no AND aa.f_coms_no = bb.f_coms_no") +
          scope + kind + QStringLiteral(" ORDER BY bb.f_drv_no");
  return s;
}

PdaNoticeOutcome SendPdaNotice(DbConnection &db, const PdaNoticeRequest &r) {
  PdaNoticeOutcome out;
  // The chosen number is ignored when all drivers are addressed, so it may then be 0. This check
  // comes before the text check and decides which message is shown if both fail.
  if (r.chosenDrvNo < 100 && !r.allDrivers) {
    out.result = PdaNoticeOutcome::Result::NoDriver;
    return out;
  }
  const QString text = r.text.trimmed();
  if (text.isEmpty()) {
    out.result = PdaNoticeOutcome::Result::NoText;
    return out;
  }
  DriverNotice notice;
  notice.grpNo = r.sender.f_grp_no;
  notice.comNo = r.sender.f_com_no.str();
  notice.comsNo = r.sender.f_coms_no.str();
  notice.userNo = r.userNo;
  notice.userName = r.userName;
  notice.title = NoticeTitleOf(r.title, r.text);
  notice.text = text;
  notice.audience = kNoticeOneDriver;

  QList<int> drivers;
  if (!r.allDrivers) {
    drivers << r.chosenDrvNo;
  } else if (r.kind == NoticeVehicleKind::All) {
    // A single row with driver number 0 stands for all drivers; its notice kind says how far it
    // reaches.
    drivers << 0;
    notice.audience = AllDriversNoticeKind(r.allComSelected, r.sender.ComRole);
  } else {
    // Here each waiting driver gets a row of his own, so the audience stays the one-driver kind
    // set above.
    out.perKind = true;
    const BoundSql list = WaitingDriversStatement(r, db.dialect());
    DbQuery q(db, QStringLiteral("ADOQuery_drv_list"));
    // The outcome starts as Failed, so leaving here reports a failure with nothing stored.
    if (!q.exec(list.sql, list.values)) return out;
    while (q.next()) drivers << q.toInt(QUserExt::f_drv_no.name);
    // next() also ends the loop on an error. Stopping here keeps a partly read list from being
    // sent as if it were complete.
    if (!q.ok()) return out;
    out.listed = int(drivers.size());
  }
  out.upCd = notice.audience;
  out.drvNo = out.perKind ? 0 : drivers.value(0);
  // One failed row does not stop the rest. With 12 drivers and 11 rows stored the result is
  // Failed, and the 11 rows are not taken back here.
  for (const int drv : drivers) {
    notice.drvNo = drv;
    if (AddDriverNotice(db, notice)) ++out.stored;
  }
  // An empty list of waiting drivers has 0 stored of 0, which counts as Sent and is reported as 0
  // drivers.
  out.result = out.stored == drivers.size() ? PdaNoticeOutcome::Result::Sent : PdaNoticeOutcome::Result::Failed;
  return out;
}

QString PdaNoticeMessage(const PdaNoticeOutcome &o) {
  switch (o.result) {
    case PdaNoticeOutcome::Result::NoDriver: return QStringLiteral("메시지를 전송할 기사가 선택되지 않았습니다.");
    case PdaNoticeOutcome::Result::NoText: return QStringLiteral("내용을 입력하세요.");
    case PdaNoticeOutcome::Result::Sent:
      return o.perKind ? QStringLiteral("총 %1명의 기사에게 메시지를 전송했습니다.").arg(o.stored) : QString();
    case PdaNoticeOutcome::Result::Failed: break;
  }
  return ErrorMessage(7, false);
}

// ---- the chosen driver -------------------------------------------------------------------------

QString MessageDriverLine(const MessageDriver &d) {
  return d.userId + QStringLiteral(" / ") + d.name + QStringLiteral(" (") + QString::number(d.drvNo) + QLatin1Char(')');
}

bool ReadMessageDriver(DbConnection &db, int drvNo, MessageDriver &driver) {
  // Cleared first, so an earlier driver's data never remains after an error or an empty result.
  driver = MessageDriver{};
  // No driver chosen is a valid state, not an error, so it succeeds without a query.
  if (drvNo < 100) return true;
  const Dialect &d = db.dialect();
  DbQuery q(db, QStringLiteral("ADOQuery_DRV"));
  if (!q.exec(QStringLiteral("SELECT aa.f_user_nm, aa.f_user_id, aa.f_hp, bb.f_pda FROM q_user aa") + d.noLock() +
                  QStringLiteral(", q_user_ext bb") + d.noLock() +
                  QStringLiteral(" WHERE aa.f_drv_no = ? AND bb.f_drv_no = ? AND aa.f_duty_cd = '03'"
                                 " AND bb.f_duty_cd = '03'"),
              {drvNo, drvNo}))
    return false;
  // A missing driver also returns true; callers can tell by drvNo, which stays 0.
  if (q.next()) {
    driver.drvNo = drvNo;
    driver.name = q.str(QUser::f_user_nm.name).trimmed();
    driver.userId = q.str(QUser::f_user_ID.name).trimmed();
    driver.hp = q.str(QUser::f_hp.name).trimmed();
    driver.pda = q.str(QUserExt::f_pda.name).trimmed();
  }
  return q.ok();
}

// ---- driver search -----------------------------------------------------------------------------

BoundSql MessageDriverSearchStatement(const MessageDriverSearch &search, const Dialect &d) {
  BoundSql s;
  QString scope;
  // Unlike the waiting-driver list, the search depends on the own company alone; no sender is
  // involved.
  switch (search.own.ComRole) {
    case kRoleSystem: break;
    case kRoleGroupMaster:
      scope = QStringLiteral(" AND aa.f_grp_no = ?");
      s.values << search.own.f_grp_no;
      break;
    case kRoleCallCentre:
      scope = QStringLiteral(" AND ") +
              keyCondition(QStringLiteral("CONCAT(aa.f_com_no, aa.f_coms_no)"), search.shownKeys, s.values);
      break;
    default:
      scope = QStringLiteral(" AND aa.f_com_no = ? AND aa.f_coms_no = ?");
      s.values << search.own.f_com_no.str() << search.own.f_coms_no.str();
  }
  const QString t = search.text.trimmed();
  QString match;
  // The slash is cut off and the rest may stand anywhere in the name: "/min" binds "%min%". Only
  // the typed part goes through likeLiteral, so the added percent signs remain wildcards.
  if (t.startsWith(QLatin1Char('/'))) {
    match = QStringLiteral(" AND ") + d.like(QStringLiteral("aa.f_user_nm"));
    s.values << QLatin1Char('%') + Dialect::likeLiteral(t.mid(1)) + QLatin1Char('%');
  } else if (!t.isEmpty()) {
    // Digits alone search the user ID, other text the name: "12" binds "12%" against f_user_ID.
    // With an empty text there is no match condition, and all drivers in scope are listed.
    const QString begins = Dialect::likeLiteral(t) + QLatin1Char('%');
    match = QStringLiteral(" AND (") +
            d.like(isNumber(t) ? QStringLiteral("aa.f_user_ID") : QStringLiteral("aa.f_user_nm"));
    // Must be bound before LetterThenDigitsMatch is called, since that receives the same value
    // list and its condition stands later in the SQL. The brackets around both keep the
    // alternative from escaping the scope.
    s.values << begins;
    match += LetterThenDigitsMatch(t, QStringLiteral("aa.f_user_ID"), d, s.values);
    match += QLatin1Char(')');
  }
  // The scope goes in before the match because their values were bound in that order. The join
  // with q_company limits the result to companies with f_stat '01'.
  s.sql = QStringLiteral(
              "SELECT bb.f_drv_no, aa.f_user_nm, aa.f_user_ID, aa.f_hp, bb.f_grade_cd, bb.f_PDA, bb.f_car_name,"
              " bb.f_car_cd, bb.f_drv_account, aa.f_now_cd, aa.f_stat_cd, bb.f_drv_area, aa.f_com_no, aa.f_coms_no,"
              " bb.f_drv_level - 100 AS f_drv_level,"
              " CONCAT(RTRIM(cc.f_com_nm), '-', RTRIM(cc.f_coms_nm)) AS f_company, '' AS f_cur_pos,"
              " bb.f_empty_car_YN, aa.f_grp_no FROM q_user aa") +
          d.noLock() + QStringLiteral(", q_user_ext bb") + d.noLock() + QStringLiteral(", q_company cc") + d.noLock() +
          QStringLiteral(
              " WHERE aa.f_duty_cd = '03' AND bb.f_duty_cd = '03' AND aa.f_stat_cd = '00'"
              " AND aa.f_drv_no = bb.f_drv_no AND aa.f_com_no = bb.f_com_no AND aa.f_coms_no = bb.f_coms_no"
              " AND aa.f_com_no = cc.f_com_no AND aa.f_coms_no = cc.f_coms_no AND cc.f_stat = '01'") +
          scope + match + QStringLiteral(" ORDER BY bb.f_car_cd, aa.f_com_no, aa.f_coms_no, bb.f_drv_no");
  return s;
}

MessageDriverRows SearchMessageDrivers(DbConnection &db, const MessageDriverSearch &search) {
  MessageDriverRows out;
  const BoundSql s = MessageDriverSearchStatement(search, db.dialect());
  DbQuery q(db, QStringLiteral("Qry_DRV_LIST "));
  if (!q.exec(s.sql, s.values)) return out;
  while (q.next()) {
    MessageDriverRow r;
    r.drvNo = q.toInt(QUserExt::f_drv_no.name);
    r.userId = q.str(QUser::f_user_ID.name).trimmed();
    r.name = q.str(QUser::f_user_nm.name).trimmed();
    r.carName = q.str(QUserExt::f_car_name.name).trimmed();
    r.hp = q.str(QUser::f_hp.name).trimmed();
    r.pda = q.str(QUserExt::f_pda.name).trimmed();
    r.account = q.toInt64(QUserExt::f_drv_account.name);
    r.nowCd = q.str(QUser::f_now_cd.name).trimmed();
    out.rows << r;
  }
  out.ok = q.ok();
  // A read that broke off leaves no rows, so a partial result cannot pass for the full list.
  if (!out.ok) out.rows.clear();
  return out;
}

// ---- stored messages ---------------------------------------------------------------------------

BankMessages LoadBankMessages(DbConnection &db, const QString &comNo, const QString &comsNo) {
  BankMessages out;
  DbQuery q(db, QStringLiteral("ADOQuery_MSG_bank"));
  // f_idx settles the order of texts stored at the same time, so the list does not change between
  // loads.
  if (!q.exec(QStringLiteral("SELECT f_idx, f_msg FROM q_PDA_MSG_bank") + db.dialect().noLock() +
                  QStringLiteral(" WHERE f_com_no = ? AND f_coms_no = ? ORDER BY f_datetime DESC, f_idx DESC"),
              {comNo, comsNo}))
    return out;
  while (q.next()) out.rows << BankMessage{q.toInt(QStringLiteral("f_idx")), q.str(QStringLiteral("f_msg"))};
  // Rows read before an error are kept here, unlike in SearchMessageDrivers, so ok has to be
  // checked before the list is taken as complete.
  out.ok = q.ok();
  return out;
}

bool AddBankMessage(DbConnection &db, int grpNo, const QString &comNo, const QString &comsNo, const QString &text) {
  // Only the check trims; the text is stored with its spaces and line breaks. Columns not named in
  // the INSERT, such as f_datetime, are left to the table's defaults.
  if (text.trimmed().isEmpty()) return false;
  return ExecSql(
             db, QStringLiteral("ADOQuery_MSG_bank"),
             QStringLiteral("INSERT INTO q_PDA_MSG_bank (f_GRP_NO, f_com_no, f_coms_no, f_msg) VALUES (?, ?, ?, ?)"),
             {grpNo, comNo, comsNo, text}) == 1;
}

bool DeleteBankMessage(DbConnection &db, int idx) {
  // Only a result of exactly 1 counts as success, so an idx that matches no row returns false.
  return ExecSql(db, QStringLiteral("ADOQuery_MSG_bank"), QStringLiteral("DELETE FROM q_PDA_MSG_bank WHERE f_idx = ?"),
                 {idx}) == 1;
}

}  // namespace drav
