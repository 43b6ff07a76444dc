/*
 * Loads the companies the logged-in company works for into the application's shared list and
 * derives the key lists from it. Element 0, the own company, has to be filled beforehand, because
 * its role decides which companies are queried. Element 1 stands for all companies and members
 * follow from element 2, an order the key lists rely on. Loading also resizes the per-company
 * start values to match and rebuilds the poll request lines. The host and phone look-ups at the
 * end do not use the list.
 */
#include "partners/company/company_list.h"

#include "core/app_context.h"
#include "core/company/company_env.h"
#include "core/db/column_list.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/reference_tables.h"

#include <QHostAddress>
#include <QHostInfo>
#include <cstdlib>

namespace drav {

namespace {

using C = QCompany;

// The member queries' select list (built when used: the catalogue's columns are defined in another
// translation unit).
QString memberColumns() {
  // memberEntry reads its values by column name from this selection, so a column it needs must be
  // added here as well.
  return ColumnList({C::f_grp_no,
                     C::f_com_no,
                     C::f_coms_no,
                     C::f_com_nm,
                     C::f_coms_nm,
                     C::f_sGROUP_NO,
                     C::f_tmp_callXfer_com_cd,
                     C::f_drv_v_acnt_YN,
                     C::f_tel,
                     C::f_round_YN,
                     C::f_jasa_YN,
                     C::f_com_amount,
                     C::f_sms_cnt,
                     C::f_allatcard_restamt,
                     C::f_int_accpt_yn,
                     C::f_url,
                     C::f_acpt_amt,
                     C::f_login_amt,
                     C::f_MunseoSubal,
                     C::f_MunseoSubal_cd});
}

// Flags are stored as the text "01"; any other text, an empty one included, counts as no.
bool yes(const DbQuery &q, const ColumnDef &column) { return q.str(column.name).trimmed() == QLatin1String("01"); }

// ComKey is left unset and the role of -1 is neither member role (4 or 5). BuildCompanyKeyLists
// skips this entry by its index, not by its role.
TCom_Info allEntry(int grpNo) {
  TCom_Info e;
  e.f_grp_no = grpNo;
  e.f_com_no = QStringLiteral("-");
  e.f_com_nm = QStringLiteral("--전체--");
  e.ComRole = -1;
  e.FixedComMark = -1;
  return e;
}

// One member (role 4) or temporarily transferred member (role 5) from a row of the member queries.
TCom_Info memberEntry(const DbQuery &q, int role, const TCom_Info &own) {
  TCom_Info e;
  e.f_grp_no = q.toInt(C::f_grp_no.name);
  e.f_sGROUP_NO = q.toInt(C::f_sGROUP_NO.name);
  e.f_com_no = q.str(C::f_com_no.name);
  e.f_coms_no = q.str(C::f_coms_no.name);
  e.ComKey = MakeComKey(e.f_com_no, e.f_coms_no);
  e.f_com_nm = q.str(C::f_com_nm.name).trimmed();
  e.f_coms_nm = q.str(C::f_coms_nm.name).trimmed();
  e.ComLabel = e.f_com_nm + QLatin1Char('-') + e.f_coms_nm;
  e.ComRole = role;
  e.IsCallCenter = false;
  const QString tmpKey = q.str(C::f_tmp_callXfer_com_cd.name);
  // For role 4 the own company is the regular call company, and the row's transfer key names the
  // temporary one: "1234001" splits into company "1234" and sub-number "001". For role 5 the own
  // company is itself the temporary one, and the regular call fields keep their defaults.
  if (role == 4) {
    e.CallGrpNo = own.f_grp_no;
    e.CallComNo = own.f_com_no;
    e.CallComsNo = own.f_coms_no;
    e.CallComNm = own.f_com_nm;
    e.CallComsNm = own.f_coms_nm;
    e.TmpCallGrpNo = 0;
    e.TmpCallComNo = tmpKey.mid(0, 4);
    e.TmpCallComsNo = tmpKey.mid(4, 3);
  } else {
    e.TmpCallGrpNo = own.f_grp_no;
    e.TmpCallComNo = own.f_com_no;
    e.TmpCallComsNo = own.f_coms_no;
    e.TmpCallComNm = own.f_com_nm;
    e.TmpCallComsNm = own.f_coms_nm;
  }
  e.DrvVAcntYN = yes(q, C::f_drv_v_acnt_YN);
  e.Loaded = e.Loaded2 = true;
  // A company on the user's list stays in ComInfoList but is marked hidden, and the key lists then
  // leave it out.
  e.Shown = !App().CurUser.f_con_com_list.contains(e.ComKey.str());
  e.JasaYN = yes(q, C::f_jasa_YN);
  e.RoundYN = role == 4 && yes(q, C::f_round_YN);
  e.f_tel = q.str(C::f_tel.name).trimmed();
  e.Balance = Currency::fromWon(q.toInt64(C::f_com_amount.name));
  e.f_sms_cnt = q.toInt(C::f_sms_cnt.name);
  e.f_allatcard_restamt = q.toInt(C::f_allatcard_restamt.name);
  e.IntAccptYN = yes(q, C::f_int_accpt_yn);
  e.f_url = q.str(C::f_url.name);
  e.AccountField6 = 0;
  e.f_acpt_amt = q.toInt(C::f_acpt_amt.name);
  e.f_login_amt = q.toInt(C::f_login_amt.name);
  if (role == 5) {
    e.MunseoSubal = yes(q, C::f_MunseoSubal);
    e.f_MunseoSubal_cd = q.str(C::f_MunseoSubal_cd.name);
    e.FixedComMark = 0;
  } else {
    // One match is enough: when the own company's number is among the fixed ones, every role 4
    // member gets mark 0.
    const bool fixed =
        App().FixedCompanyNumbers.contains(own.f_com_no.str()) || App().FixedCompanyNumbers.contains(e.f_com_no.str());
    e.FixedComMark = fixed ? 0 : -1;
  }
  return e;
}

// resize(2) drops everything behind index 1, so this must run before the first member is appended.
// On a reload it removes the former members and keeps element 0.
void ensureAllEntry(int grpNo) {
  if (App().ComInfoList.isEmpty()) App().ComInfoList.resize(1);
  App().ComInfoList.resize(2);
  App().ComInfoList[1] = allEntry(grpNo);
}

}  // namespace

void LoadComInfoList(DbConnection &db, int grpNo, QString comNo, QString comsNo, int smallGroupNo) {
  App().CompanyListLoaded = true;
  if (App().ComInfoList.isEmpty()) App().ComInfoList.resize(1);
  // Taken as a copy, because appending to the list can move its elements and would leave a
  // reference to element 0 dangling.
  const TCom_Info own = App().ComInfoList[0];
  const int level = own.ComRole;
  const bool association = comNo == QLatin1String("0000");

  // Level 0 sees all groups, 1 a single group and 3 the companies that transfer calls to it. For
  // any other level the company list stays as it is.
  if (level == 0 || level == 1 || level == 3) {
    DbQuery q(db, QStringLiteral("LoadComInfoList"));
    const Dialect &d = q.dialect();
    // The own company is excluded because it is already element 0. Every "?" added below needs its
    // value appended to the list in the same order.
    QString where = QStringLiteral(" WHERE f_stat = '01' AND (f_com_no <> ? OR f_coms_no <> ?)");
    QVariantList values{comNo, comsNo};
    const QString notAssociation = QStringLiteral(" AND NOT (f_com_no = '0000' AND f_coms_no = '000')");
    if (level == 1) {
      where += notAssociation + QStringLiteral(" AND f_grp_no = ?");
      values << grpNo;
    } else if (level == 3) {
      where +=
          notAssociation + QStringLiteral(" AND f_call_Xfer_YN = '01' AND ((f_call_com_no = ? AND f_call_coms_no = ?)");
      values << comNo << comsNo;
      // The small-group test is joined by OR inside the parentheses, so the status and transfer
      // conditions still apply to those companies too.
      if (smallGroupNo >= 1) {
        where += QStringLiteral(" OR (f_sGROUP_NO = ? AND f_grp_no = ?)");
        values << smallGroupNo << grpNo;
      }
      where += QLatin1Char(')');
    }
    const QString memberOrder = association ? QStringLiteral(" ORDER BY f_com_nm, f_in_date, f_com_no, f_coms_no")
                                            : QStringLiteral(" ORDER BY f_in_date, f_com_no, f_coms_no");
    QString order = memberOrder;
    if (level == 0) {
      order = association ? QStringLiteral(" ORDER BY f_grp_no, f_com_nm, f_in_date, f_com_no, f_coms_no")
                          : QStringLiteral(" ORDER BY f_grp_no, f_in_date, f_com_no, f_coms_no");
    }
    if (q.exec(QStringLiteral("SELECT %1 FROM q_company%2").arg(memberColumns(), d.noLock()) + where + order, values)) {
      bool first = true;
      while (q.next()) {
        // The entry for all companies is made only when a row arrives, so a first load without
        // members does not create it here.
        if (first) {
          ensureAllEntry(grpNo);
          first = false;
        }
        App().ComInfoList.append(memberEntry(q, 4, own));
      }
    }

    if (level == 3) {
      // Adds companies transferred here temporarily, matched by the joined company key. The last
      // condition leaves out those whose regular transfer already points to this company, which
      // the first query looks for.
      DbQuery t(db, QStringLiteral("LoadComInfoList.tmp"));
      const QString sql = QStringLiteral("SELECT %1 FROM q_company%2 WHERE (f_com_no <> ? OR f_coms_no <> ?)")
                              .arg(memberColumns(), d.noLock()) +
                          notAssociation +
                          QStringLiteral(
                              " AND f_tmp_callXfer_com_cd = ? AND f_tmp_callXfer_YN = '01'"
                              " AND NOT (f_call_com_no = ? AND f_call_coms_no = ? AND f_call_Xfer_YN = '01')") +
                          memberOrder;
      if (t.exec(sql, {comNo, comsNo, MakeComKey(comNo, comsNo), comNo, comsNo})) {
        while (t.next()) {
          // Needed when the first query gave no rows: without the entry at index 1, the first
          // temporary member would take its place.
          if (App().ComInfoList.size() < 2) ensureAllEntry(grpNo);
          App().ComInfoList.append(memberEntry(t, 5, own));
        }
      }
    }

    // ComInitVals runs parallel to ComInfoList by index, so it is resized once both queries are
    // done, and each element is marked as not loaded.
    App().ComInitVals.resize(App().ComInfoList.size());
    for (TCom_Init_Val &v : App().ComInitVals) v.Loaded = false;
    for (int i = 0; i < App().ComInfoList.size(); ++i) App().ComInfoList[i].ListIndex = i;

    BuildPollRequestLines(App().BgndThreadInfo, grpNo, comNo, comsNo, App().CurUser.f_user_no, App().SessionRndNo);
  }

  // Without members only the own company's element exists. A second one, marked loaded and without
  // sharing, is added so that index 1 can be used; this also applies to levels that skipped the
  // queries.
  if (App().ComInitVals.size() == 1) {
    App().ComInitVals.resize(2);
    App().ComInitVals[1] = TCom_Init_Val{};
    App().ComInitVals[1].Loaded = true;
    App().ComInitVals[1].SharePermitYN = false;
  }
}

// With own company A, a shown member B of role 4 and a shown member C of role 5, shown is A, B, C
// and shownNoTmp is A, B. The own key goes in whatever its Shown flag says.
CompanyKeyLists BuildCompanyKeyLists() {
  CompanyKeyLists lists;
  for (int i = 0; i < App().ComInfoList.size(); ++i) {
    if (i == 1) continue;
    const TCom_Info &c = App().ComInfoList[i];
    const QString key = c.ComKey.str();
    if (i == 0) {
      lists.shown << key;
      lists.shownNoTmp << key;
      continue;
    }
    if (!c.Shown) continue;
    lists.shown << key;
    if (c.ComRole != 5) lists.shownNoTmp << key;
  }
  return lists;
}

QString QuotedKeyList(const QStringList &keys) {
  QStringList quoted;
  for (const QString &k : keys) quoted << QLatin1Char('\'') + k + QLatin1Char('\'');
  return quoted.join(QLatin1Char(','));
}

bool GetHostNameAndIp(QString &hostName, QString &address, QString &error) {
  address.clear();
  hostName = QHostInfo::localHostName();
  if (hostName.isEmpty()) {
    error = QStringLiteral("host name unavailable");
    return false;
  }
  // The look-up blocks until it is answered. If it fails or finds no IPv4 address, the result is
  // still true with an empty address, so callers must check the address itself.
  const QHostInfo info = QHostInfo::fromName(hostName);
  for (const QHostAddress &a : info.addresses()) {
    if (a.protocol() == QAbstractSocket::IPv4Protocol) {
      address = a.toString();
      break;
    }
  }
  return true;
}

QString GetCompanyHp(DbConnection &db, const QString &comNo, const QString &comsNo) {
  DbQuery q(db, QStringLiteral("GetCompanyHp"));
  // A failed query, a missing company and an empty number all give an empty text; the caller
  // cannot tell them apart.
  if (!q.exec(
          QStringLiteral("SELECT f_hp FROM q_company%1 WHERE f_com_no = ? AND f_coms_no = ?").arg(q.dialect().noLock()),
          {comNo, comsNo}) ||
      !q.next())
    return QString();
  return q.str(C::f_hp.name).trimmed();
}

}  // namespace drav
