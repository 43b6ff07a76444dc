/*
 * Finds drivers for the order window and enters the chosen one in the order as its directly
 * assigned driver. LoadFrameDrivers builds one query from the company scope and the search text.
 * Conditions and bound values grow side by side, so each added placeholder needs its value
 * appended at the same point. The small functions turn a count, vehicle kind, level or number of
 * matches into what is displayed or decided. ChooseFrameDriver passes the choice through
 * DirectDispatch and fills the record only when that agrees; it changes the record in memory and
 * leaves saving to others.
 */
#include "orderentry/logic/frame_drivers.h"

#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/tables/user_tables.h"
#include "core/orders/order_state.h"
#include "orderentry/logic/order_record.h"

#include <QLocale>

namespace drav {

namespace {

// A text searched with LIKE as typed: its wildcard characters match only themselves.
QString likeText(const QString &s) {
  QString out = s;
  // The backslash has to go first, or the ones added for "%" and "_" would be doubled in turn.
  // "a_1%" becomes "a\_1\%".
  out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  out.replace(QLatin1Char('%'), QStringLiteral("\\%"));
  out.replace(QLatin1Char('_'), QStringLiteral("\\_"));
  return out;
}

// The digits part of an ID search: from its first digit to its end.
QString digitsPart(const QString &s) {
  // Only 0 to 9 count, as isDigit also accepts digits of other scripts. What follows the first
  // digit is kept whatever it is: "A12B" gives "12B".
  for (int i = 0; i < s.size(); ++i)
    if (s[i].isDigit() && s[i].unicode() < 128) return s.mid(i);
  return {};
}

bool wholeNumber(const QString &s) {
  // Without this an empty text would pass the loop and count as a number.
  if (s.isEmpty()) return false;
  for (const QChar c : s)
    if (!(c.isDigit() && c.unicode() < 128)) return false;
  return true;
}

}  // namespace

// An empty list can mean no match, a failed query or a read that broke off; the caller cannot tell
// them apart from the result.
QVector<FrameDriverRow> LoadFrameDrivers(DbConnection &db, const FrameDriverQuery &query) {
  DbQuery q(db, QStringLiteral("DRV_LIST - S0"));
  const Dialect &d = q.dialect();
  const QString nl = d.noLock();
  // COALESCE keeps drivers whose f_DirectOrder_Allow is null: comparing null with '09' is neither
  // true nor false in SQL, and the row would drop out.
  QString where = QStringLiteral(
      " WHERE aa.f_duty_cd = '03' AND bb.f_duty_cd = '03' AND cc.f_stat = '01' AND cc.f_com_amount > 0"
      " AND aa.f_stat_cd = '00' AND COALESCE(bb.f_DirectOrder_Allow, '') <> '09'");
  QVariantList values;
  // The member keys must be joined the same way, company number directly followed by sub-company
  // number, or none will match.
  const QString key = QStringLiteral("CONCAT(aa.f_com_no, aa.f_coms_no)");
  if (query.callCentre) {
    // An empty list is handled apart from IN. Own companies without members can have no drivers,
    // while for the others there is nothing to exclude, so no company condition is added.
    if (query.memberKeys.isEmpty()) {
      if (query.ownCompanies) return {};
    } else {
      where += QStringLiteral(" AND %1 %2 IN %3")
                   .arg(key, query.ownCompanies ? QString() : QStringLiteral("NOT"),
                        Dialect::inList(static_cast<int>(query.memberKeys.size())));
      for (const QString &k : query.memberKeys) values << k;
    }
  } else if (query.ownCompanies) {
    where += QStringLiteral(" AND aa.f_com_no = ? AND aa.f_coms_no = ?");
    values << query.comNo << query.comsNo;
  } else {
    where += QStringLiteral(" AND (aa.f_com_no <> ? OR aa.f_coms_no <> ?)");
    values << query.comNo << query.comsNo;
  }
  const QString search = query.search;
  // Only an empty search among own companies adds no condition. Among the others an empty search
  // ends in the name branch as LIKE '%', which passes each name that is not null.
  if (!query.ownCompanies || !search.isEmpty()) {
    // Without digits this is a bare "%", which is why the branches below use it only once a digit
    // is known to be there.
    const QString idPattern = likeText(digitsPart(search)) + QLatin1Char('%');
    // A leading slash searches anywhere in the name, "/kim" giving "%kim%"; the other name
    // searches match from its beginning.
    if (search.startsWith(QLatin1Char('/'))) {
      where += QStringLiteral(" AND aa.f_user_nm LIKE ? ESCAPE '\\'");
      values << QLatin1Char('%') + likeText(search.mid(1)) + QLatin1Char('%');
    } else if (!wholeNumber(search)) {
      // A search without digits names no ID: an empty digits part would match every lettered ID.
      if (digitsPart(search).isEmpty()) {
        where += QStringLiteral(" AND aa.f_user_nm LIKE ? ESCAPE '\\'");
        values << likeText(search) + QLatin1Char('%');
      } else {
        where += QStringLiteral(" AND (aa.f_user_nm LIKE ? ESCAPE '\\' OR %1)")
                     .arg(d.letterThenText(QStringLiteral("aa.f_user_ID")));
        // "A12" binds "A12%" for the name and "12%" for the ID. The typed letter takes no part in
        // the ID test.
        values << likeText(search) + QLatin1Char('%') << idPattern;
      }
    } else {
      where += QStringLiteral(" AND (aa.f_user_ID = ? OR %1)").arg(d.letterThenText(QStringLiteral("aa.f_user_ID")));
      // "123" binds "123" for the exact ID and "123%" for the lettered one; names are not
      // searched.
      values << search << idPattern;
    }
  }
  // The lock hint is filled in before the conditions are appended, so arg never runs over their
  // text.
  const QString sql =
      QStringLiteral(
          "SELECT aa.f_user_ID, aa.f_user_nm, bb.f_car_cd, bb.f_car_code, bb.f_car_name, aa.f_hp, bb.f_drv_level,"
          " cc.f_com_nm, cc.f_coms_nm, bb.f_drv_account, aa.f_now_cd, aa.f_drv_no, bb.f_grade_cd, bb.f_pda,"
          " aa.f_stat_cd, bb.f_drv_area, aa.f_com_no, aa.f_coms_no"
          " FROM q_user aa%1 JOIN q_user_ext bb%1 ON bb.f_drv_no = aa.f_drv_no AND bb.f_com_no = aa.f_com_no"
          " AND bb.f_coms_no = aa.f_coms_no"
          " JOIN q_company cc%1 ON cc.f_com_no = aa.f_com_no AND cc.f_coms_no = aa.f_coms_no")
          .arg(nl) +
      where + QStringLiteral(" ORDER BY bb.f_car_cd, aa.f_com_no, aa.f_coms_no, aa.f_drv_no");
  QVector<FrameDriverRow> rows;
  if (!q.exec(sql, values)) return rows;
  while (q.next()) {
    FrameDriverRow r;
    r.userId = q.str(QUser::f_user_ID.name).trimmed();
    r.name = q.str(QUser::f_user_nm.name).trimmed();
    r.carCd = q.str(QUserExt::f_car_cd.name).trimmed();
    r.carKind = CodeName(query.codes, 3, r.carCd);
    r.carName = q.str(QUserExt::f_car_name.name).trimmed();
    r.hp = q.str(QUser::f_hp.name).trimmed();
    // The stored level is 100 higher than the one shown: 180 becomes 80.
    r.level = q.toInt(QUserExt::f_drv_level.name) - 100;
    r.company =
        q.str(QCompany::f_com_nm.name).trimmed() + QStringLiteral("-") + q.str(QCompany::f_coms_nm.name).trimmed();
    r.account = q.toInt(QUserExt::f_drv_account.name);
    // This code and f_stat_cd are kept untrimmed, unlike the other texts, so padding has to be
    // allowed for when comparing them.
    r.nowCd = q.str(QUser::f_now_cd.name);
    r.drvNo = q.toInt(QUser::f_drv_no.name);
    r.gradeCd = q.str(QUserExt::f_grade_cd.name).trimmed();
    r.gradeName = CodeName(query.codes, 9, r.gradeCd);
    r.pda = q.str(QUserExt::f_pda.name).trimmed();
    r.statCd = q.str(QUser::f_stat_cd.name);
    r.area = q.str(QUserExt::f_drv_area.name).trimmed();
    r.comNo = q.str(QUser::f_com_no.name).trimmed();
    r.comsNo = q.str(QUser::f_coms_no.name).trimmed();
    rows.append(r);
  }
  // A read that breaks off midway gives no rows at all, so that a partial list is not taken for
  // the whole.
  if (!q.ok()) rows.clear();
  return rows;
}

// The fixed locale groups thousands with commas whatever the computer's settings: 1234 gives
// "1,234".
QString DriverCountText(int count) { return QLocale(QLocale::English).toString(count); }

QString DriverRowColour(const QString &carKind) {
  // Compares the displayed kind name, as CodeName supplies it for a row, not the code. A kind
  // renamed in the code table would lose its colour.
  if (carKind == QStringLiteral("차량")) return QStringLiteral("#ffffc8");
  if (carKind == QStringLiteral("지하철")) return QStringLiteral("#dfffdf");
  if (carKind == QStringLiteral("지철배송")) return QStringLiteral("#ffdfdf");
  return {};
}

// 99 is still blue, 100 is already red.
QString DriverScoreColour(int level) { return level < 100 ? QStringLiteral("#0000ff") : QStringLiteral("#ff0000"); }

bool ChooseFrameDriver(DbConnection &db, TMsgSender &sms, const FrameDriverChoice &choice, OrderRecord &order,
                       TDriver_Info &driver, QString &message) {
  DirectDispatchRequest r;
  r.checkDriver = true;
  r.drvNo = choice.drvNo;
  r.orderNo = choice.order.OrderNo;
  r.order = choice.order;
  r.ownMinBalance = choice.ownMinBalance;
  r.otherMinBalance = choice.otherMinBalance;
  r.restrictedComs = choice.restrictedComs;
  r.checkOnly = true;
  r.user = choice.user;
  r.companies = choice.companies;
  const DirectDispatchResult out = DirectDispatch(db, sms, r);
  // Driver and message are handed out before the result is tested, so the caller has them on a
  // refusal too; the order is then untouched.
  driver = out.driver;
  message = out.message;
  if (!out.ok) return false;
  order.setValue(QProcessH::f_e_per_no.name, QVariant());
  order.setValue(QProcessH::f_e_per_no_charge.name, 0);
  // The choice goes into f_per_no and f_per_ID, not f_drv_no. When a dispatched order is saved,
  // ApplyDispatchedDriver moves them over if the number is 100 or more and differs from the
  // current driver.
  order.setValue(QProcessH::f_per_no.name, choice.drvNo);
  order.setValue(QProcessH::f_per_ID.name, driver.f_user_ID);
  order.setValue(QProcessH::f_drv_nm.name, driver.f_user_nm);
  order.setValue(QProcessH::f_xgrp_no.name, driver.f_grp_no);
  order.setValue(QProcessH::f_xcom_no.name, driver.f_com_no.str());
  order.setValue(QProcessH::f_xcoms_no.name, driver.f_coms_no.str());
  order.setValue(QProcessH::f_xcom_nm.name, driver.ComName.trimmed() + QStringLiteral("-") + driver.ComsName.trimmed());
  order.setValue(QProcessH::f_e_per_set.name, QVariant());
  return true;
}

DriverIdEntry ClassifyDriverIdEntry(int rows) {
  return rows == 0 ? DriverIdEntry::None : rows == 1 ? DriverIdEntry::One : DriverIdEntry::Many;
}

}  // namespace drav
