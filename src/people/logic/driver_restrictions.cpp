/*
 * Builds the list of drivers barred by companies and deletes a company's bars on a driver. The
 * list half only composes SQL text, bound values and grid columns, and the field names tie the two
 * together. The release half works on the connection: it tests the company scope in memory first,
 * then writes the same scope into the DELETE. Nothing is kept between calls.
 */
#include "people/logic/driver_restrictions.h"

#include "core/db/query.h"
#include "core/db/tables/driver_tables.h"
#include "core/db/tables/user_tables.h"

#include <QStringList>

namespace drav {

namespace {
using U = QUser;
using X = QDenyDrv;
}  // namespace

ListStatement DenyListStatement(const DenyListRequest &r, const Dialect &d) {
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV_S8.set_dny_drv_list");
  // Kept in the same order as the SELECT list below, aliases included; a field added to one
  // belongs at the same place in the other.
  s.fields = {U::f_user_ID.name,
              U::f_user_nm.name,
              QStringLiteral("drv_com_nm"),
              QStringLiteral("drv_coms_nm"),
              QStringLiteral("xcom_nm"),
              X::f_date.name,
              X::f_txt.name,
              X::f_drv_no.name,
              X::f_com_no.name,
              X::f_coms_no.name};
  QString where;
  const QString text = r.text.trimmed();
  if (!text.isEmpty()) {
    QString column;
    // The selector puts a fixed column name into the SQL, while the typed text travels as a bound
    // value. Blank text skips this block, so the list then has no WHERE at all.
    switch (r.field) {
      case DenyField::DriverId: column = QStringLiteral("u.f_user_ID"); break;
      case DenyField::DriverName: column = QStringLiteral("u.f_user_nm"); break;
      case DenyField::DriverCompany: column = QStringLiteral("dc.f_com_nm"); break;
      case DenyField::RegisteringCompany: column = QStringLiteral("x.f_com_nm"); break;
    }
    where = QStringLiteral(" WHERE ") + d.like(column);
    // Matches anywhere in the column: typed "12" is bound as "%12%".
    s.values << QLatin1Char('%') + Dialect::likeLiteral(text) + QLatin1Char('%');
  }
  // Only 300 and 500 are taken as given; any other number, such as 0 or 1000, becomes 100, so the
  // list is never unbounded.
  const int limit = r.limit == 300 || r.limit == 500 ? r.limit : 100;
  // The inner joins drop a bar whose driver has no user row with duty '03'; the left joins keep a
  // bar whose company row is gone. Equal dates are ordered by driver number.
  s.sql = QStringLiteral(
              "SELECT %1u.f_user_ID, u.f_user_nm, dc.f_com_nm AS drv_com_nm, dc.f_coms_nm AS drv_coms_nm,"
              " CONCAT(RTRIM(rc.f_com_nm), '-', RTRIM(rc.f_coms_nm)) AS xcom_nm, x.f_date, x.f_txt, x.f_drv_no,"
              " x.f_com_no, x.f_coms_no"
              " FROM Q_deny_drv x%2"
              " JOIN q_user_ext e%2 ON e.f_drv_no = x.f_drv_no"
              " JOIN q_user u%2 ON u.f_com_no = e.f_com_no AND u.f_coms_no = e.f_coms_no AND u.f_user_no = e.f_user_no"
              " AND u.f_duty_cd = '03'"
              " LEFT JOIN q_company dc%2 ON dc.f_com_no = e.f_com_no AND dc.f_coms_no = e.f_coms_no"
              " LEFT JOIN q_company rc%2 ON rc.f_com_no = x.f_com_no AND rc.f_coms_no = x.f_coms_no"
              "%3 ORDER BY x.f_date DESC, x.f_drv_no%4")
              .arg(d.top(limit), d.noLock(), where, d.limit(limit));
  return s;
}

// The statement also returns f_com_no and f_coms_no, which get no column here; together with the
// driver number they are the key ReleaseDeny asks for.
QVector<ListColumn> DenyListColumns() {
  return {{.field = U::f_user_ID.name, .caption = QStringLiteral("기사번호"), .width = 80},
          {.field = U::f_user_nm.name, .caption = QStringLiteral("기사명"), .width = 80},
          {.field = QStringLiteral("drv_com_nm"), .caption = QStringLiteral("소속사"), .width = 110},
          {.field = QStringLiteral("drv_coms_nm"), .caption = QStringLiteral("지사"), .width = 70},
          {.field = QStringLiteral("xcom_nm"), .caption = QStringLiteral("등록사"), .width = 150},
          {.field = X::f_date.name, .caption = QStringLiteral("등록일자"), .width = 85},
          {.field = X::f_txt.name, .caption = QStringLiteral("  배차 제한 사유"), .width = 300},
          {.field = X::f_drv_no.name,
           .caption = QStringLiteral("Drv No."),
           .width = 60,
           .align = Qt::AlignRight | Qt::AlignVCenter}};
}

QString DriverIdOf(DbConnection &db, int drvNo) {
  DbQuery q(db, QStringLiteral("frm_DRAV_S8.DriverIdOf"));
  if (!q.exec(QStringLiteral("SELECT f_user_ID FROM q_user%1 WHERE f_drv_no = ? AND f_duty_cd = '03'")
                  .arg(q.dialect().noLock()),
              {drvNo}) ||
      !q.next())
    return {};
  return q.str(U::f_user_ID.name).trimmed();
}

// Both codes are trimmed before the look-up, so padding from a database column does not hide a
// match.
bool MayReleaseDeny(const CompanyScope &companies, const QString &comNo, const QString &comsNo) {
  return companies.indexOf(comNo.trimmed(), comsNo.trimmed()) >= 0;
}

// True means the statement ran, even when it matched no row.
bool ReleaseDeny(DbConnection &db, const CompanyScope &companies, const QString &comNo, const QString &comsNo,
                 int drvNo, QString *error) {
  if (!MayReleaseDeny(companies, comNo, comsNo)) {
    if (error) *error = kDenyReleaseRefused;
    return false;
  }
  // The user's companies again in the statement: a row of another company is never deleted.
  QStringList ors;
  // The bound values follow the placeholders: the three key values first, then one pair per
  // company. A list of four entries gives three pairs and nine values.
  QVariantList values{comNo.trimmed(), comsNo.trimmed(), drvNo};
  for (int i = 0; i < companies.companies.size(); ++i) {
    if (i == 1) continue;  // "--전체--", as the list's look-up skips it
    const TCom_Info &c = companies.companies[i];
    ors << QStringLiteral("(f_com_no = ? AND f_coms_no = ?)");
    values << c.f_com_no.str() << c.f_coms_no.str();
  }
  DbQuery q(db, QStringLiteral("frm_DRAV_S8.ReleaseDeny"));
  // The brackets around the OR list are needed: without them AND would bind first, and every pair
  // after the first would match rows whatever their driver.
  if (q.exec(QStringLiteral("DELETE FROM Q_deny_drv WHERE f_com_no = ? AND f_coms_no = ? AND f_drv_no = ? AND (%1)")
                 .arg(ors.join(QStringLiteral(" OR "))),
             values))
    return true;
  if (error) *error = q.serverReason().isEmpty() ? q.errorText() : q.serverReason();
  return false;
}

}  // namespace drav
