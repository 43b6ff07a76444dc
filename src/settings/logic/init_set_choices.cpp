/*
 * Reads and writes the company, customer and notice rows that the settings window's tools need.
 * The company lookups build a condition and its bound values side by side and share one reader,
 * which yields a complete list or an empty one with the failure flagged. A notice goes from its
 * branch list through the refusal check to numbered inserts stored in one write action. The SMS
 * choices are written by two independent updates.
 */
#include "settings/logic/init_set_choices.h"

#include "core/clock.h"
#include "core/db/dialect.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/customer_tables.h"
#include "core/db/write_action.h"
#include "core/messages/sms_notices.h"
#include "core/text/cp949.h"
#include "settings/logic/init_set_rows.h"

namespace drav {

namespace {

using C = QCompany;

// The numbers of notices stay below this one (the numbers above belong to the handsets' service).
constexpr int kNoticeNumberCeiling = 499999999;

// The columns carry the alias c, so each statement using them must name the company table c.
QString pickColumns() {
  return QStringLiteral("c.%1, c.%2, c.%3, c.%4, c.%5, c.%6, c.%7")
      .arg(C::f_grp_no.name, C::f_com_no.name, C::f_coms_no.name, C::f_com_nm.name, C::f_coms_nm.name, C::f_tel.name,
           C::f_boss.name);
}

QVector<CompanyPick> readPicks(DbConnection &db, const QString &label, const QString &sql, const QVariantList &values,
                               bool *ok) {
  QVector<CompanyPick> picks;
  DbQuery q(db, label);
  bool good = q.exec(sql, values);
  while (good && q.next())
    picks.push_back({q.toInt(C::f_grp_no.name), q.str(C::f_com_no.name).trimmed(), q.str(C::f_coms_no.name).trimmed(),
                     q.str(C::f_com_nm.name).trimmed(), q.str(C::f_coms_nm.name).trimmed(),
                     q.str(C::f_tel.name).trimmed(), q.str(C::f_boss.name).trimmed()});
  // The loop also ends when fetching fails, so the state is checked again; a partly read list is
  // dropped rather than passed off as complete.
  good = good && q.ok();
  if (!good) picks.clear();
  if (ok) *ok = good;
  return picks;
}

// Accepts only ASCII digits and refuses an empty text; other Unicode digits make the text a name
// search.
bool allDigits(const QString &text) {
  if (text.isEmpty()) return false;
  for (const QChar ch : text)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
  return true;
}

}  // namespace

bool FeeSplitChoosable(const TCom_Info &own) {
  // These are the same levels and role for which LoadFeeSplitCandidates runs a query.
  return own.ComRole == 0 || own.ComRole == 1 || own.ComRole == 3 || own.SGrpRole == 1;
}

QVector<CompanyPick> LoadFeeSplitCandidates(DbConnection &db, const TCom_Info &edited, bool *ok) {
  const Dialect d = db.dialect();
  // The first two placeholders exclude one company, so each case below must bind that company
  // before the values of its own conditions.
  QString where = QStringLiteral(" WHERE c.%1 = '01' AND NOT (c.%2 = ? AND c.%3 = ?)")
                      .arg(C::f_stat.name, C::f_com_no.name, C::f_coms_no.name);
  QVariantList values;
  switch (edited.ComRole) {
    // The association chooses from all groups, and its own company "0000"/"000" is excluded
    // whichever company is edited.
    case 0: values << QStringLiteral("0000") << QStringLiteral("000"); break;
    case 1:
      values << edited.f_com_no.str() << edited.f_coms_no.str();
      where += QStringLiteral(" AND c.%1 = ?").arg(C::f_grp_no.name);
      values << edited.f_grp_no;
      break;
    // Level 3 is offered only companies of its group whose calls are transferred to it.
    case 3:
      values << edited.f_com_no.str() << edited.f_coms_no.str();
      where += QStringLiteral(" AND c.%1 = ? AND c.%2 = '01' AND c.%3 = ? AND c.%4 = ?")
                   .arg(C::f_grp_no.name, C::f_call_Xfer_YN.name, C::f_call_com_no.name, C::f_call_coms_no.name);
      values << edited.f_grp_no << edited.f_com_no.str() << edited.f_coms_no.str();
      break;
    default:
      // Reached by the remaining levels only: a small-group manager gets its small group, any
      // other company an empty list without a query, which counts as success.
      if (edited.SGrpRole != 1) {
        if (ok) *ok = true;
        return {};
      }
      values << edited.f_com_no.str() << edited.f_coms_no.str();
      where += QStringLiteral(" AND c.%1 = ? AND c.%2 = ?").arg(C::f_grp_no.name, C::f_sGROUP_NO.name);
      values << edited.f_grp_no << edited.f_sGROUP_NO;
      break;
  }
  const QString sql = QStringLiteral("SELECT %1 FROM %2 c%3%4 ORDER BY c.%5, c.%6, c.%7")
                          .arg(pickColumns(), C::def().table, d.noLock(), where, C::f_in_date.name, C::f_com_nm.name,
                               C::f_coms_nm.name);
  return readPicks(db, QStringLiteral("LoadFeeSplitCandidates"), sql, values, ok);
}

QVector<BanSlot> ShowBanList(DbConnection &db, const QString &list, bool *ok) {
  const QStringList codes = BanCodes(list);
  if (ok) *ok = true;
  if (codes.isEmpty()) return {};
  DbQuery q(db, QStringLiteral("ShowBanList"));
  QVariantList values;
  for (const QString &code : codes) values << code;
  // Grouping by company code folds the branches into one row, and MIN picks one name where they
  // differ.
  const QString sql =
      QStringLiteral("SELECT %1, MIN(%2) AS %2 FROM %3%4 WHERE %5 = '01' AND %1 IN %6 GROUP BY %1 ORDER BY %1")
          .arg(C::f_com_no.name, C::f_com_nm.name, C::def().table, q.dialect().noLock(), C::f_stat.name,
               Dialect::inList(static_cast<int>(codes.size())));
  QVector<BanSlot> found;
  bool good = q.exec(sql, values);
  while (good && q.next()) found.push_back({q.str(C::f_com_no.name).trimmed(), q.str(C::f_com_nm.name).trimmed()});
  good = good && q.ok();
  if (!good) found.clear();
  if (ok) *ok = good;
  // At most five slots are returned, those with the lowest codes.
  return found.mid(0, 5);
}

// A Hangul syllable takes two bytes in code page 949, so one syllable is too short while two
// syllables or three ASCII letters are enough.
bool BanSearchLongEnough(const QString &text) { return Cp949Length(text.trimmed()) >= 3; }

QVector<CompanyPick> SearchBanCandidates(DbConnection &db, const BanSearch &search, bool *ok) {
  const QString text = search.text.trimmed();
  if (!BanSearchLongEnough(text)) {
    if (ok) *ok = true;
    return {};
  }
  const Dialect d = db.dialect();
  QString where = QStringLiteral(" WHERE c.%1 = '01' AND c.%2 <> '0000'").arg(C::f_stat.name, C::f_com_no.name);
  QVariantList values;
  if (allDigits(text)) {
    where += QStringLiteral(" AND ") + d.like(QStringLiteral("c.") + C::f_com_no.name);
    // The wildcard is added after likeLiteral has treated the text, so it still acts as one.
    values << Dialect::likeLiteral(text) + QLatin1Char('%');
  } else {
    where += QStringLiteral(" AND ") + d.like(QStringLiteral("c.") + C::f_com_nm.name);
    values << QLatin1Char('%') + Dialect::likeLiteral(text) + QLatin1Char('%');
    // The level is the logged-in company's, the group the edited one's. Two Hangul syllables (4
    // bytes) stay within the group, three (6 bytes) search all groups.
    if (search.ownLevel != 0 && Cp949Length(text) <= 5) {
      where += QStringLiteral(" AND c.%1 = ?").arg(C::f_grp_no.name);
      values << search.editedGrpNo;
    }
  }
  for (const QString &key : {search.ownKey, search.editedKey}) {
    // A key of another length excludes nothing. A full key excludes just that branch, so other
    // branches of the same company can still be found.
    if (key.size() != 7) continue;
    where += QStringLiteral(" AND NOT (c.%1 = ? AND c.%2 = ?)").arg(C::f_com_no.name, C::f_coms_no.name);
    values << key.left(4) << key.mid(4, 3);
  }
  where +=
      QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM q_WORK_GROUP w%1 WHERE w.f_com_no = c.%2 AND w.f_coms_no = c.%3)")
          .arg(d.noLock(), C::f_com_no.name, C::f_coms_no.name);
  const QString sql =
      QStringLiteral("SELECT %1 FROM %2 c%3%4 ORDER BY c.%5, c.%6, c.%7")
          .arg(pickColumns(), C::def().table, d.noLock(), where, C::f_grp_no.name, C::f_com_nm.name, C::f_coms_nm.name);
  return readPicks(db, QStringLiteral("SearchBanCandidates"), sql, values, ok);
}

QVector<CompanyPick> BanNoticeBranches(DbConnection &db, const QString &comNo, bool *ok) {
  // There is no condition on the status, so branches that are not active are listed too.
  const QString sql =
      QStringLiteral("SELECT %1 FROM %2 c%3 WHERE c.%4 = ? ORDER BY c.%5")
          .arg(pickColumns(), C::def().table, db.dialect().noLock(), C::f_com_no.name, C::f_coms_no.name);
  return readPicks(db, QStringLiteral("OpenBanNotice"), sql, {comNo.trimmed()}, ok);
}

QString BanNoticeRefusal(const BanNotice &notice) {
  // The title is checked first, so a notice lacking both reports the title.
  if (notice.title.trimmed().isEmpty()) return kNoticeNoTitleText;
  if (notice.text.trimmed().isEmpty()) return kNoticeNoTextText;
  return {};
}

QString BanNoticeText(const BanNotice &notice) {
  return notice.text + QStringLiteral("\r\n**** from [") + notice.fromKey + QStringLiteral("] ") + notice.fromLabel +
         QStringLiteral(" / ") + Clock::now().toString(QStringLiteral("yyyy-MM-dd, hh:mm:ss"));
}

bool PostNotice(DbConnection &db, const BanNotice &notice, const QVector<CompanyPick> &branches) {
  if (!BanNoticeRefusal(notice).isEmpty() || branches.isEmpty()) return false;
  // The numbers are taken once, before the first try: every try writes the same rows, and a try
  // whose COMMIT got no reply is looked up by its first number.
  QVector<BoundSql> inserts;
  // Built once before the loop because it contains the current time: every branch gets the same
  // text.
  const QString text = BanNoticeText(notice);
  for (const CompanyPick &b : branches) {
    const int no = TakeNoticeNumber(db);
    // The ceiling itself is refused too. Nothing has been written yet at this point, so one bad
    // number stops the notice for all branches.
    if (no < 1 || no >= kNoticeNumberCeiling) return false;
    DriverNotice n;
    n.grpNo = b.grpNo;
    n.comNo = b.comNo;
    n.comsNo = b.comsNo + QLatin1Char('-');
    n.userNo = notice.userId;
    n.userName = notice.userName;
    n.title = notice.title;
    n.text = text;
    n.audience = QStringLiteral("06");
    inserts.push_back(DriverNoticeInsert(n, no));
  }
  // Relies on DriverNoticeInsert binding the notice number as its last value. The list cannot be
  // empty, since a call without branches has returned above.
  const int first = inserts.first().values.last().toInt();
  return RunWriteAction(
             db, QStringLiteral("PostNotice"),
             [&inserts](WriteTransaction &tx) {
               // The first failed insert ends the try with false, so the notice is not stored for
               // only some of the branches.
               for (const BoundSql &s : inserts)
                 if (!tx.exec(s.sql, s.values)) return false;
               return true;
             },
             [first](DbConnection &c) { return ReadBackDriverNotice(c, first); })
      .applied();
}

SmsApplied ApplySmsChoices(DbConnection &db, const QString &comNo, const QString &comsNo, bool dispatchSms,
                           bool finishSms) {
  // Each update sets what is not yet so: run twice it changes nothing more.
  const auto apply = [&](const QString &column, const QString &value, const QString &label) {
    // The NULL test is needed because NULL <> ? is not true in SQL, and customers without a choice
    // would be passed over.
    const QString sql = QStringLiteral("UPDATE %2 SET %1 = ? WHERE %3 = ? AND %4 = ? AND (%1 IS NULL OR %1 <> ?)")
                            .arg(column, QCustomer::def().table, QCustomer::f_com_no.name, QCustomer::f_coms_no.name);
    return RunWriteAction(db, label,
                          [&](WriteTransaction &tx) {
                            // The value is bound twice, first for SET and last for the comparison.
                            return tx.exec(sql, {value, comNo, comsNo, value});
                          },
                          {})
        .applied();
  };
  SmsApplied r;
  // The two columns use different codes for yes: "11" here, "01" for the finish choice.
  r.dispatch = apply(QCustomer::f_SMS_B_YN.name, dispatchSms ? QStringLiteral("11") : QStringLiteral("00"),
                     QStringLiteral("BulkSms.dispatch"));
  // Runs even if the dispatch update failed, so either result can be true alone.
  r.finish = apply(QCustomer::F_SMS_YN.name, finishSms ? QStringLiteral("01") : QStringLiteral("00"),
                   QStringLiteral("BulkSms.finish"));
  return r;
}

}  // namespace drav
