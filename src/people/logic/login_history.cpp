/*
 * Builds the query and the grid columns for the login log, and decides separately who may see the
 * login status. The scope travels as the text of its box entry, so the wording in
 * LoginHistoryScopeItems and the comparisons in LoginHistoryStatement must stay the same. The
 * statement picks a condition together with its values and then adds the date range. The column
 * callbacks read the rows by the field names that the statement lists.
 */
#include "people/logic/login_history.h"

#include "core/db/tables/driver_tables.h"

namespace drav {

namespace {
using L = QUserLog;
}  // namespace

bool LoginStatusShown(const QStringList &configured, bool systemCompany, const QString &comNo, const QString &duty) {
  if (systemCompany) return true;
  for (const QString &entry : configured) {
    const QString company = entry.section(QLatin1Char(':'), 0, 0).trimmed();
    // An entry without a company is skipped, so it cannot match a user whose own company number is
    // blank.
    if (company.isEmpty() || company != comNo.trimmed()) continue;
    // Takes all that follows the first colon: "1001:00 01" leaves "00 01", which admits duty 01
    // but not 03.
    const QString roles = entry.section(QLatin1Char(':'), 1).trimmed();
    if (roles.isEmpty()) return true;
    // Whole words are compared, so duty "0" does not match "00". Without a match the loop goes on,
    // and a later entry for the same company can still admit the user.
    if (roles.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(duty.trimmed())) return true;
  }
  return false;
}

QStringList LoginHistoryScopeItems() {
  QStringList items{QStringLiteral("현재사용자"), QStringLiteral("현재회원사"), QStringLiteral("현재그룹")};
  for (int g = 0; g <= 17; ++g) items << QString::number(g) + QStringLiteral(" 그룹");
  return items;
}

ListStatement LoginHistoryStatement(const LoginHistoryRequest &r, const Dialect &d) {
  ListStatement s;
  s.label = QStringLiteral("ADOQuery_UserLog");
  // Listed in the same order as the columns of the SELECT below; change both together.
  s.fields = {L::f_no.name,       L::f_in_date.name, L::f_in_time.name, L::f_out_date.name, L::f_out_time.name,
              L::f_out_code.name, L::f_grp_no.name,  L::f_com_no.name,  L::f_coms_no.name,  L::f_com_nm.name,
              L::f_user_no.name,  L::f_user_ID.name, L::f_user_nm.name};
  QString where;
  if (r.scope == QStringLiteral("현재사용자")) {
    where = QStringLiteral("f_com_no = ? AND f_coms_no = ? AND f_user_no = ?");
    s.values = {r.comNo.trimmed(), r.comsNo.trimmed(), r.userNo.trimmed()};
  } else if (r.scope == QStringLiteral("현재회원사")) {
    where = QStringLiteral("f_com_no = ? AND f_coms_no = ?");
    s.values = {r.comNo.trimmed(), r.comsNo.trimmed()};
  } else if (r.scope == QStringLiteral("현재그룹")) {
    where = QStringLiteral("f_grp_no = ?");
    s.values = {r.grpNo};
  } else {
    // "n 그룹": the number written at the start of the entry.
    const QString number = r.scope.section(QLatin1Char(' '), 0, 0);
    bool ok = false;
    // "5 그룹" gives 5. An entry with no leading number gets the condition 1 = 0, which keeps the
    // query valid, returns no rows and needs no value.
    const int grp = number.toInt(&ok);
    where = ok ? QStringLiteral("f_grp_no = ?") : QStringLiteral("1 = 0");
    if (ok) s.values = {grp};
  }
  // The order is ascending, so when more rows match than the limit allows, the earliest logins are
  // kept and the latest are cut off.
  s.sql = QStringLiteral(
              "SELECT %1f_no, f_in_date, f_in_time, f_out_date, f_out_time, f_out_code, f_grp_no, f_com_no,"
              " f_coms_no, f_com_nm, f_user_no, f_user_id, f_user_nm FROM q_user_log%2"
              " WHERE %3 AND f_in_date >= ? AND f_in_date <= ? ORDER BY f_in_date, f_user_no, f_no%4")
              .arg(d.top(kLoginHistoryLimit), d.noLock(), where, d.limit(kLoginHistoryLimit));
  // Appended last because the two date placeholders follow those of the scope condition.
  s.values << r.from.toString(QStringLiteral("yyyy-MM-dd")) << r.to.toString(QStringLiteral("yyyy-MM-dd"));
  return s;
}

// The computed columns carry keys of their own, such as out_code, that are not fields of the
// statement; their text comes from the display callback, which reads the real fields.
QVector<ListColumn> LoginHistoryColumns() {
  const auto text = [](const char *field) { return QString::fromLatin1(field); };
  return {
      {.field = L::f_in_date.name, .caption = QStringLiteral("접속일자"), .width = 80},
      {.field = L::f_in_time.name, .caption = QStringLiteral("접속시간"), .width = 70},
      {.field = L::f_out_date.name, .caption = QStringLiteral("아웃일자"), .width = 80},
      {.field = L::f_out_time.name, .caption = QStringLiteral("아웃시간"), .width = 70},
      {.field = text("out_code"),
       .caption = QStringLiteral("구분"),
       .width = 64,
       .display =
           [](const ListRowView &row) {
             // Any code other than 01 and 00, a blank one included, is shown as a forced logout.
             const QString code = row.text(L::f_out_code.name).trimmed();
             if (code == QLatin1String("01")) return QStringLiteral("로그아웃");
             if (code == QLatin1String("00")) return QStringLiteral("사용중");
             return QStringLiteral("강제아웃");
           }},
      {.field = text("user_nm"),
       .caption = QStringLiteral("사용자"),
       .width = 140,
       .display =
           [](const ListRowView &row) {
             return row.text(L::f_user_ID.name).trimmed() + QStringLiteral(" : ") +
                    row.text(L::f_user_nm.name).trimmed();
           }},
      {.field = text("com_nm"), .caption = QStringLiteral("소속"), .width = 220, .display = [](const ListRowView &row) {
         return row.text(L::f_grp_no.name).trimmed() + QLatin1Char(':') + row.text(L::f_com_no.name).trimmed() +
                QLatin1Char('-') + row.text(L::f_coms_no.name).trimmed() + QStringLiteral(" / ") +
                row.text(L::f_com_nm.name).trimmed();
       }}};
}

}  // namespace drav
