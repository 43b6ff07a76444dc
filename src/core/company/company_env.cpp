/*
 * Loads what the program keeps in memory about companies, and answers small questions about them
 * straight from the database. LoadCompanyEnv fills a TCom_Info with identity, role, balance and
 * call routing; LoadCompanyLimits then uses the codes in that record to fill the matching
 * TCom_Init_Val. In App() the two lie in ComInfoList and ComInitVals under the same index, so the
 * order of both lists must stay in step. LoadAllCompanies fills a separate plain list, which
 * GetCompanyName searches without a query. Callers can tell a loaded record from a failed one by
 * its Loaded flag or the returned bool.
 */
#include "core/company/company_env.h"

#include "core/app_context.h"
#include "core/db/column_list.h"
#include "core/db/query.h"
#include "core/db/read_once_more.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/reference_tables.h"
#include "core/db/tables/user_tables.h"

#include <cstdlib>

namespace drav {

namespace {

const QLatin1String kYes("01");

// Yes/no columns hold "01" for yes. Anything else, a null or empty value included, counts as no.
bool yes(const DbQuery &q, const QString &field) { return q.str(field).trimmed() == kYes; }

QString trimmed(const DbQuery &q, const QString &field) { return q.str(field).trimmed(); }

// Does the key occur in the user's hidden list? An empty key never does.
bool keyInList(const QString &key, const QString &keyList) { return !key.isEmpty() && keyList.contains(key); }

}  // namespace

// Without the setting, fixedNumbers keeps what the caller put there, so it can hold defaults. A
// setting that is present replaces the list, even with an empty one.
void LoadFixedCompanyNumbers(const Settings &settings, QStringList &fixedNumbers) {
  const QVariant v = settings.value(kKeyFixedCompanies);
  if (!v.isValid()) return;
  // An INI value with commas arrives as a list; a quoted one as a single text.
  QStringList numbers;
  // Splitting each part again makes both forms end alike: the list "1234", "5678" and the single
  // text "1234, 5678" both give two numbers. Trimming removes the blank after the comma.
  for (const QString &part : v.toStringList()) {
    for (const QString &n : part.split(QLatin1Char(','))) {
      const QString t = n.trimmed();
      if (!t.isEmpty()) numbers << t;
    }
  }
  fixedNumbers = numbers;
}

void GetWorkGroupInfo(DbConnection &db, int grpNo, QString &comNo, QString &comsNo, QString &comNm, QString &comsNm,
                      QString &grpNm) {
  // Everything is cleared first, so an unknown group or a failed query leaves five empty texts and
  // no remains of another group.
  comNo.clear();
  comsNo.clear();
  comNm.clear();
  comsNm.clear();
  grpNm.clear();
  DbQuery q(db, QStringLiteral("GetWorkGroupInfo"));
  const QString nl = q.dialect().noLock();
  using C = QCompany;
  // The inner join goes through the master company, so a group whose master has no q_company row
  // gives nothing, not even its group name.
  const QString sql =
      QStringLiteral(
          "SELECT %1, g.f_grp_nm FROM q_WORK_GROUP g%2 INNER JOIN %3 c%2 ON c.%4 = g.f_com_no AND c.%5 = g.f_coms_no"
          " WHERE g.f_grp_no = ?")
          .arg(ColumnList({C::f_com_no, C::f_coms_no, C::f_com_nm, C::f_coms_nm}, QStringLiteral("c")), nl,
               C::def().table, C::f_com_no.name, C::f_coms_no.name);
  if (!q.exec(sql, {grpNo}) || !q.next()) return;
  // The codes are passed on as stored, while the names below are trimmed.
  comNo = q.str(C::f_com_no.name);
  comsNo = q.str(C::f_coms_no.name);
  comNm = trimmed(q, C::f_com_nm.name);
  comsNm = trimmed(q, C::f_coms_nm.name);
  grpNm = trimmed(q, QWorkGroup::f_grp_nm.name);
}

// Only these two members of `lines` are written. Fields are told apart by their position between
// semicolons, so their order must not change.
void BuildPollRequestLines(TBgndThreadInfo &lines, int grpNo, const QString &comNo, const QString &comsNo,
                           const QString &user, int sessionNo) {
  // The sign of the session number is dropped. Group 7, company 1234, branch 000, user u1 and
  // session -52 give "@7;1234;000;u1;52;-1;".
  lines.DupLoginLine =
      QStringLiteral("@%1;%2;%3;%4;%5;-1;").arg(grpNo).arg(comNo, comsNo, user).arg(std::abs(sessionNo));
  // The company and branch appear twice because %2 and %3 are used twice: the same values give
  // "@1;7;1234;000;u1;1234;000;". The group number is made a text first because this form of arg
  // takes strings only.
  lines.AccountLine = QStringLiteral("@1;%1;%2;%3;%4;%2;%3;").arg(QString::number(grpNo), comNo, comsNo, user);
}

void LoadCompanyEnv(DbConnection &db, const QString &comNo, const QString &comsNo, TCom_Info &info,
                    const QStringList &fixedCompanies) {
  // Both flags drop before the query, so after a failure the record reads as not loaded although
  // its other fields may still hold earlier values.
  info.Loaded = false;
  info.Loaded2 = false;
  DbQuery q(db, QStringLiteral("LoadCompanyEnv"));
  const QString nl = q.dialect().noLock();
  // inGrp: the company's own work group; subGrp: its active small group; Grp: a work group the
  // company is master of (QueenGrpNo); sGrp: an active small group it is master of (PrinceSGrpNo).
  using C = QCompany;
  const QString company = QStringLiteral("c");
  // The company's own work group is joined with an inner join, so a company without one is not
  // loaded. The other three joins are left joins and yield nulls when there is no match. Should a
  // company be master of several groups, several rows come back and the first one is used.
  const QString sql =
      QStringLiteral(
          "SELECT %1, inGrp.f_grp_nm AS inGrp_nm, %2, subGrp.f_sGROUP_NM AS subGrp_nm, %3,"
          " Grp.f_grp_no AS QueenGrpNo, sGrp.f_sGROUP_NO AS PrinceSGrpNo FROM %4 c")
          .arg(ColumnList({C::f_grp_no}, company), ColumnList({C::f_sGROUP_NO}, company),
               ColumnList({C::f_sWG_code,      C::f_com_no,       C::f_coms_no,           C::f_com_nm,
                           C::f_coms_nm,       C::f_tel,          C::f_call_center_YN,    C::f_call_Xfer_YN,
                           C::f_call_com_no,   C::f_call_coms_no, C::f_tmp_callXfer_YN,   C::f_tmp_callXfer_com_cd,
                           C::f_drv_v_acnt_YN, C::f_round_YN,     C::f_jasa_YN,           C::f_v_account,
                           C::f_com_amount,    C::f_sms_cnt,      C::f_allatcard_restamt, C::f_int_accpt_yn,
                           C::f_url,           C::f_acpt_amt,     C::f_login_amt,         C::f_MunseoSubal,
                           C::f_MunseoSubal_cd},
                          company),
               C::def().table) +
      QStringLiteral(
          "%1"
          " INNER JOIN q_WORK_GROUP inGrp%1 ON inGrp.f_grp_no = c.f_grp_no"
          " LEFT JOIN q_sWORK_GROUP subGrp%1 ON subGrp.f_grp_no = c.f_grp_no AND subGrp.f_sGROUP_NO = c.f_sGROUP_NO"
          " AND subGrp.f_active_YN = '01'"
          " LEFT JOIN q_WORK_GROUP Grp%1 ON Grp.f_com_no = c.f_com_no AND Grp.f_coms_no = c.f_coms_no"
          " LEFT JOIN q_sWORK_GROUP sGrp%1 ON sGrp.f_com_no = c.f_com_no AND sGrp.f_coms_no = c.f_coms_no"
          " AND sGrp.f_active_YN = '01'"
          " WHERE c.f_com_no = ? AND c.f_coms_no = ?")
          .arg(nl);
  if (!q.exec(sql, {comNo, comsNo})) return;
  // Reset once the query has run, so an unknown company is not left marked as a call centre, while
  // a failed query leaves the flag alone.
  info.IsCallCenter = false;
  if (!q.next()) return;

  const QString rowCom = trimmed(q, C::f_com_no.name);
  const QString rowComs = trimmed(q, C::f_coms_no.name);
  // The left join gives a null when the company is master of no work group; a number there,
  // whatever its value, makes it a master.
  const bool queen = !q.isNull(QStringLiteral("QueenGrpNo")) && !trimmed(q, QStringLiteral("QueenGrpNo")).isEmpty();
  const bool prince =
      !q.isNull(QStringLiteral("PrinceSGrpNo")) && !trimmed(q, QStringLiteral("PrinceSGrpNo")).isEmpty();
  // Read once here, because the role, the number, the name and the final correction below all
  // depend on it.
  const int sGroupNo = q.toInt(C::f_sGROUP_NO.name);

  // Role and balance: the association first, then work-group master, call centre, member.
  if (rowCom == QLatin1String("0000") && rowComs == QLatin1String("000"))
    info.ComRole = 0;
  else if (queen)
    info.ComRole = 1;
  else if (yes(q, C::f_call_center_YN.name))
    info.ComRole = 3;
  else
    info.ComRole = 4;
  // The column follows the role just chosen, so this line must stay after it. Role 1 takes the
  // virtual account; the association keeps f_com_amount even if it is also a group's master.
  info.Balance = Currency::fromWon(q.toInt64(info.ComRole == 1 ? C::f_v_account.name : C::f_com_amount.name));
  // Roles 0 and 1 need no line of their own, since the flag was set to false before the row was
  // fetched.
  if (info.ComRole == 3) info.IsCallCenter = true;
  if (info.ComRole == 4) info.IsCallCenter = false;

  // Being master outranks being a member, so a master inside its own small group gets 1 and not 2.
  // The end of the function can still set this back to 0.
  if (prince)
    info.SGrpRole = 1;
  else if (sGroupNo >= 1)
    info.SGrpRole = 2;
  else
    info.SGrpRole = 0;

  // Where this company's calls go.
  if (yes(q, C::f_call_Xfer_YN.name)) {
    // Calls go to a company within the same work group, so the group number is the company's own.
    info.CallGrpNo = q.toInt(C::f_grp_no.name);
    info.CallComNo = q.str(C::f_call_com_no.name);
    info.CallComsNo = q.str(C::f_call_coms_no.name);
  } else {
    info.CallComNo = QString();
    info.CallComsNo = QString();
  }
  // The query brings no names for the target company. Clearing them keeps names from an earlier
  // load from standing beside new codes.
  info.CallComNm.clear();
  info.CallComsNm.clear();

  if (yes(q, C::f_tmp_callXfer_YN.name)) {
    // The temporary target is stored as one key and cut by position: "1234567" becomes company
    // "1234" and branch "567".
    const QString tmpKey = q.str(C::f_tmp_callXfer_com_cd.name);
    info.TmpCallComNo = tmpKey.mid(0, 4);
    info.TmpCallComsNo = tmpKey.mid(4, 3);
  } else {
    info.TmpCallComNo = QString();
    info.TmpCallComsNo = QString();
  }
  info.TmpCallComNm.clear();
  info.TmpCallComsNm.clear();

  info.f_grp_no = q.toInt(C::f_grp_no.name);
  info.GrpName = trimmed(q, QStringLiteral("inGrp_nm"));
  info.f_com_no = q.str(C::f_com_no.name);
  info.f_coms_no = q.str(C::f_coms_no.name);
  // The key is built from the codes just stored in the record, so it must come after them.
  info.ComKey = MakeComKey(info.f_com_no, info.f_coms_no);
  info.f_com_nm = trimmed(q, C::f_com_nm.name);
  info.f_coms_nm = trimmed(q, C::f_coms_nm.name);
  info.ComLabel = info.f_com_nm + QLatin1Char('-') + info.f_coms_nm;

  // Values below 1 all become 0, which makes 0 the single mark for "no small group".
  info.f_sGROUP_NO = sGroupNo < 1 ? 0 : sGroupNo;
  // The join accepts active small groups only, so a company in an inactive one keeps its number
  // but gets an empty name.
  info.SGrpName = sGroupNo < 1 ? QString() : trimmed(q, QStringLiteral("subGrp_nm"));

  info.f_sWG_code = trimmed(q, C::f_sWG_code.name);
  info.HasSWGCode = !info.f_sWG_code.isEmpty();

  info.Loaded = true;
  info.Loaded2 = true;

  info.f_tel = trimmed(q, C::f_tel.name);
  info.DrvVAcntYN = yes(q, C::f_drv_v_acnt_YN.name);
  info.RoundYN = yes(q, C::f_round_YN.name);
  info.JasaYN = yes(q, C::f_jasa_YN.name);
  info.IntAccptYN = yes(q, C::f_int_accpt_yn.name);
  info.f_url = q.str(C::f_url.name);

  info.f_sms_cnt = q.toInt(C::f_sms_cnt.name);
  info.f_allatcard_restamt = q.toInt(C::f_allatcard_restamt.name);
  info.f_acpt_amt = q.toInt(C::f_acpt_amt.name);
  info.f_login_amt = q.toInt(C::f_login_amt.name);

  info.MunseoSubal = yes(q, C::f_MunseoSubal.name);
  info.f_MunseoSubal_cd = q.str(C::f_MunseoSubal_cd.name);

  // One match is enough: the number of the company that takes its calls, or its own. The transfer
  // flag plays no part here. The mark is 0 for a match and -1 otherwise, so it must not be tested
  // as a plain true or false.
  const bool fixed = fixedCompanies.contains(trimmed(q, C::f_call_com_no.name)) || fixedCompanies.contains(rowCom);
  info.FixedComMark = fixed ? 0 : -1;

  // A company outside every small group is neither master nor member of one.
  if (sGroupNo < 1) {
    // This overrides the choice made above: a company that is master of small group 5 but has no
    // f_sGROUP_NO itself was given role 1 there and ends with 0.
    info.SGrpRole = 0;
    info.f_sGROUP_NO = 0;
    info.SGrpName.clear();
  }
}

bool LoadCompanyLimits(DbConnection &db, int index) {
  AppContext &app = App();
  // Both lists are checked because they can differ in length; an index valid in one could run past
  // the end of the other.
  if (index < 0 || index >= app.ComInfoList.size() || index >= app.ComInitVals.size()) return false;
  return LoadCompanyLimits(db, app.ComInfoList[index], app.ComInitVals[index]);
}

// The company record must already hold its codes, because the procedure is called with them. When
// there is no row, `v` is left exactly as it was, its Loaded flag included.
bool LoadCompanyLimits(DbConnection &db, const TCom_Info &company, TCom_Init_Val &v) {
  const TCom_Info &com = company;
  DbQuery q(db, QStringLiteral("LoadCompanyLimits"));
  if (!q.exec(q.dialect().procedureCall(QStringLiteral("svr_Get_Env"), 2), {com.f_com_no.str(), com.f_coms_no.str()}) ||
      !q.next())
    return false;

  using I = QInitVal;
  // These helpers read from the current row of q by reference, so they are valid as long as q
  // stays on that row.
  auto num = [&q](const ColumnDef &column) { return q.toInt(column.name); };
  auto flag = [&q](const ColumnDef &column) { return yes(q, column.name); };
  auto text = [&q](const ColumnDef &column) { return trimmed(q, column.name); };

  v.f_com_limit = num(I::f_com_limit);
  v.f_drv_limit_owner = num(I::f_drv_limit_owner);
  v.f_drv_limit = num(I::f_drv_limit);
  v.f_ban_drv_list = text(I::f_ban_drv_list);
  v.f_com_out_limit = num(I::f_com_out_limit);
  v.f_share_limit_amt = num(I::f_share_limit_amt);
  // A second copy of the same amount, taken at load time; it does not follow later changes of
  // f_share_limit_amt.
  v.ShareLimitAmt2 = v.f_share_limit_amt;
  v.SharePermitYN = flag(I::f_share_permit_YN);
  v.f_coupon_peri_limit = num(I::f_coupon_peri_limit);
  v.f_coupon_amt_limit = num(I::f_coupon_amt_limit);
  v.f_boundry_limit = num(I::f_boundry_limit);
  v.f_sms_txt = text(I::f_sms_txt);
  v.F_resv_order_auto = num(I::F_resv_order_auto);

  // The card terminal: the company's own terminal id, else the company that approves its cards, else none.
  const QString vendor = q.str(I::f_vendor.name);
  // The comparison is exact and untrimmed: the one known text gives 3, and any other value, an
  // empty one included, gives 4.
  const int vendorKind = vendor == QLatin1String("SMARTRO") ? 3 : 4;
  const QString smilePayId = text(I::f_card_smilepay_id);
  // The first case that fits wins, so a company with its own terminal id ignores the approving
  // company's codes.
  if (!smilePayId.isEmpty()) {
    v.f_card_smilepay_id = smilePayId;
    v.CardVendorKind = vendorKind;
    v.CardGrpNo = com.f_grp_no;
    v.CardComNo = com.f_com_no.str();
    v.CardComsNo = com.f_coms_no.str();
  } else if (!text(I::f_card_app_com_no).isEmpty() && !text(I::f_card_app_coms_no).isEmpty()) {
    // The star stands where the terminal id would be and says that the terminal belongs to the
    // company named in CardComNo and CardComsNo. Both of its codes must be filled for this case.
    v.f_card_smilepay_id = QStringLiteral("*");
    v.CardVendorKind = vendorKind;
    v.CardComNo = q.str(I::f_card_app_com_no.name);
    v.CardComsNo = q.str(I::f_card_app_coms_no.name);
  } else {
    // The dash and kind 0 together mean no terminal. The codes are cleared so that no earlier
    // company remains.
    v.f_card_smilepay_id = QStringLiteral("-");
    v.CardVendorKind = 0;
    v.CardComNo.clear();
    v.CardComsNo.clear();
  }
  v.Reserved1 = 0;
  v.Reserved2 = 0;

  // The company's areas: the first two characters of each code set, as an SQL list, a star list and
  // run together.
  QString sqlList = QStringLiteral("(");
  QString starList;
  QString codes;
  for (int i = 1; i <= 16; ++i) {
    const QString code = q.str(QStringLiteral("f_area%1_cd").arg(i)).trimmed();
    // Empty columns are skipped and not treated as the end, so gaps between the sixteen codes do
    // no harm.
    if (code.isEmpty()) continue;
    const QString c = code.left(2);
    QString quoted = c;
    // This list is meant to be placed in SQL as text and not bound, so a quote inside a code is
    // doubled to keep it within its literal.
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    sqlList += QLatin1Char('\'') + quoted + QLatin1Char('\'');
    // A comma follows each code except one in the sixteenth column, as nothing can come after it.
    if (i != 16) sqlList += QLatin1String(", ");
    starList += c + QLatin1Char('*');
    codes += c;
  }
  // Removes the comma left over when the last filled column is not the sixteenth.
  if (sqlList.endsWith(QLatin1String(", "))) sqlList.chop(2);
  sqlList += QLatin1Char(')');
  // Two codes with the same first two characters appear twice in all three forms; duplicates are
  // not removed.
  v.AreaSqlList = sqlList;
  v.AreaStarList = starList;
  v.AreaCodes = codes;

  v.DfltAmtUseYN = flag(I::f_dflt_amt_use_YN);
  v.CallCenterFeeUseYN = flag(I::f_callcenter_fee_useYN);
  v.UseTimeZoneRateYN = flag(I::f_use_TimeZone_rate_YN);
  v.f_TimeZone1 = text(I::f_TimeZone1);
  v.f_TimeZone2 = text(I::f_TimeZone2);
  v.f_TimeZone3 = text(I::f_TimeZone3);
  v.f_time_zone1_e = text(I::f_time_zone1_e);
  v.f_time_zone2_e = text(I::f_time_zone2_e);
  v.f_time_zone3_e = text(I::f_time_zone3_e);
  v.f_rate1 = num(I::f_rate1);
  v.f_rate2 = num(I::f_rate2);
  v.f_rate3 = num(I::f_rate3);
  v.f_weather_gb = num(I::f_weather_gb);
  v.f_rain_cost = num(I::f_rain_cost);
  v.f_snow_cost = num(I::f_snow_cost);
  v.f_motor_sat = num(I::f_motor_sat);
  v.f_motor_sun = num(I::f_motor_sun);
  v.f_car_sat = num(I::f_car_sat);
  v.f_car_sun = num(I::f_car_sun);
  v.f_update_date = q.toDateTime(I::f_update_date.name);
  v.f_rapid_rate = num(I::f_rapid_rate);
  v.f_limit_drvlevel = num(I::f_limit_drvlevel);
  v.f_grid_amt_limit = num(I::f_grid_amt_limit);
  // The group selection columns are numbers, where any value but 0 means yes. Reading them with
  // flag would demand the text "01" instead.
  v.DrvGroupAutoSel = num(I::f_drv_group_auto_sel) != 0;
  v.DrvGroupAutoSelDamas = num(I::f_drv_group_auto_sel_Damas) != 0;
  v.DrvGroupAutoSelVan = num(I::f_drv_group_auto_sel_Van) != 0;
  v.DrvGroupAutoSelTruck = num(I::f_drv_group_auto_sel_Truck) != 0;
  v.DrvGroupAutoSelSubway = num(I::f_drv_group_auto_sel_Subway) != 0;
  v.DrvGroupAutoSelEtc = num(I::f_drv_group_auto_sel_Etc) != 0;
  v.f_drv_group_auto_St_Time = num(I::f_drv_group_auto_St_Time);
  v.f_drv_group_auto_End_Time = num(I::f_drv_group_auto_End_Time);
  // Set last, after the fields above are filled from the row.
  v.Loaded = true;
  return true;
}

// The position returned here is used directly as an index into App().ComInfoList, for example by
// SetComInfoBalance, which takes a negative value as "not found".
int IndexOfCompany(const QString &comNo, const QString &comsNo) { return App().companyScope().indexOf(comNo, comsNo); }

bool IsInComList(const QString &comNo, const QString &comsNo) { return App().companyScope().isMember(comNo, comsNo); }

bool SaveUserComList(DbConnection &db, QVector<TCom_Info> &companies, const QString &comNo, const QString &comsNo,
                     const QString &userNo, const QString &dutyCd, const QString &keyList) {
  for (int i = 0; i < companies.size(); ++i) {
    if (i == 1) continue;
    // keyList names the hidden companies, so a key found in it turns Shown off. An entry with an
    // empty key stays shown.
    companies[i].Shown = !keyInList(companies[i].ComKey.str(), keyList);
  }
  // The whole key list is stored as one text in the user's row, picked by company, branch, user
  // number and duty code. The Shown flags above are set before this runs and do not depend on its
  // result.
  const int n = ExecSql(db, QStringLiteral("SaveUserComList"),
                        QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND %4 = ? AND %5 = ? AND %6 = ?")
                            .arg(QUser::def().table, QUser::f_con_com_list.name, QUser::f_com_no.name,
                                 QUser::f_coms_no.name, QUser::f_user_no.name, QUser::f_duty_cd.name),
                        {keyList, comNo, comsNo, userNo, dutyCd});
  // Exactly one updated row counts as success; no match gives false just as an error does.
  return n == 1;
}

void GetCompanyTel(DbConnection &db, const QString &comNo, const QString &comsNo, QString &tel) {
  tel.clear();
  DbQuery q(db, QStringLiteral("GetCompanyTel"));
  using C = QCompany;
  // The table and column names come from the table definitions and are put into the text, while
  // the codes are bound as values.
  if (!q.exec(QStringLiteral("SELECT %1 FROM %2%3 WHERE %4 = ? AND %5 = ?")
                  .arg(C::f_tel.name, C::def().table, q.dialect().noLock(), C::f_com_no.name, C::f_coms_no.name),
              {comNo.trimmed(), comsNo.trimmed()}) ||
      !q.next())
    return;
  tel = trimmed(q, C::f_tel.name);
}

void GetCompanyNameDb(DbConnection &db, const QString &comNo, const QString &comsNo, QString &name) {
  name.clear();
  DbQuery q(db, QStringLiteral("GetCompanyNameDb"));
  // The procedure must return its result in a column called f_company, which is read below.
  if (!q.exec(q.dialect().procedureCall(QStringLiteral("svr_Get_COMname_f"), 2), {comNo.trimmed(), comsNo.trimmed()}) ||
      !q.next())
    return;
  name = trimmed(q, QStringLiteral("f_company"));
}

void LoadAllCompanies(DbConnection &db, QVector<TAllComInfo> &allCompanies) {
  DbQuery q(db, QStringLiteral("LoadAllCompanies"));
  using C = QCompany;
  // Rows are sorted by f_stat, highest first, then by company and branch. The list keeps this
  // order, so GetCompanyName meets the companies in it too.
  if (!q.exec(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4 DESC, %5, %6")
                  .arg(ColumnList({C::f_grp_no, C::f_com_no, C::f_coms_no, C::f_com_nm, C::f_coms_nm, C::f_tel}),
                       C::def().table, q.dialect().noLock(), C::f_stat.name, C::f_com_no.name, C::f_coms_no.name)))
    return;
  // Collected apart from the caller's list, so a query that cannot run leaves the earlier list in
  // place.
  QVector<TAllComInfo> all;
  while (q.next()) {
    TAllComInfo c;
    c.f_grp_no = q.toInt(C::f_grp_no.name);
    c.f_com_no = q.str(C::f_com_no.name);
    c.f_coms_no = q.str(C::f_coms_no.name);
    c.ComKey = MakeComKey(c.f_com_no, c.f_coms_no);
    c.f_com_nm = trimmed(q, C::f_com_nm.name);
    c.f_coms_nm = trimmed(q, C::f_coms_nm.name);
    c.ComLabel = c.f_com_nm + QLatin1Char('-') + c.f_coms_nm;
    c.f_tel = trimmed(q, C::f_tel.name);
    all.append(c);
  }
  allCompanies = all;
}

void GetCompanyName(const QVector<TAllComInfo> &all, const QString &comNo, const QString &comsNo, QString &label) {
  for (const TAllComInfo &c : all) {
    // Codes are compared exactly, without trimming, so the caller must pass them as
    // LoadAllCompanies stored them.
    if (c.f_com_no == comNo && c.f_coms_no == comsNo) {
      label = c.ComLabel;
      return;
    }
  }
  // An unknown company gets a star, so the label never keeps the text of an earlier lookup.
  label = QStringLiteral("*");
}

int GetCompanyDrvLimit(DbConnection &db, const QString &comNo, const QString &comsNo, bool *read) {
  // Stays 0 both for a company without settings and for a failed read; `read` is what tells the
  // two apart.
  int limit = 0;
  const bool got = ReadOnceMore([&](DbFailure &failure) {
    DbQuery q(db, QStringLiteral("GetCompanyDrvLimit"));
    bool row = false;
    if (!ReadFirstRow(q,
                      QStringLiteral("SELECT %1 FROM %2%3 WHERE %4 = ? AND %5 = ?")
                          .arg(QInitVal::f_drv_limit.name, QInitVal::def().table, q.dialect().noLock(),
                               QInitVal::f_com_no.name, QInitVal::f_coms_no.name),
                      {comNo, comsNo}, failure, row))
      return false;
    if (row) limit = q.toInt(QInitVal::f_drv_limit.name);  // no settings row: no limit
    return true;
  });
  if (read) *read = got;
  return limit;
}

bool IsSwgCodeTaken(DbConnection &db, const QString &grpNo, const QString &swgCode, const QString &ownKey) {
  bool ok = false;
  const int grp = grpNo.trimmed().toInt(&ok);
  // A group text that is not a number is answered with "not taken", without a query.
  if (!ok) return false;
  DbQuery q(db, QStringLiteral("IsSwgCodeTaken"));
  using C = QCompany;
  // The company's own row is left out by its joined key: with ownKey "1234567", company 1234
  // branch 567 may keep its code, while another holder in the same group is counted.
  const QString sql = QStringLiteral("SELECT COUNT(*) AS cnt FROM %1%2 WHERE %3 = ? AND %4 = ? AND CONCAT(%5, %6) <> ?")
                          .arg(C::def().table, q.dialect().noLock(), C::f_grp_no.name, C::f_sWG_code.name,
                               C::f_com_no.name, C::f_coms_no.name);
  // A company not stored yet has no key: bound as a null it would compare as unknown and hide
  // every other holder of the code.
  const QString key = ownKey.isNull() ? QStringLiteral("") : ownKey;
  if (!q.exec(sql, {grp, swgCode, key}) || !q.next()) return false;
  return q.toInt(QStringLiteral("cnt")) > 0;
}

// An unknown company or a failed query gives false, the same as a stored no.
bool IsGroupFeePay(DbConnection &db, const QString &comNo, const QString &comsNo) {
  DbQuery q(db, QStringLiteral("IsGroupFeePay"));
  using C = QCompany;
  if (!q.exec(
          QStringLiteral("SELECT %1 FROM %2%3 WHERE %4 = ? AND %5 = ?")
              .arg(C::f_GRP_fee_pay_YN.name, C::def().table, q.dialect().noLock(), C::f_com_no.name, C::f_coms_no.name),
          {comNo, comsNo}) ||
      !q.next())
    return false;
  return yes(q, C::f_GRP_fee_pay_YN.name);
}

bool IsGroupAccControl(DbConnection &db, int grpNo) {
  DbQuery q(db, QStringLiteral("IsGroupAccControl"));
  // The flag belongs to the work group and not to a company, so the group number alone picks the
  // row. A missing group or an error gives false.
  if (!q.exec(QStringLiteral("SELECT %1 FROM %2%3 WHERE %4 = ?")
                  .arg(QWorkGroup::f_acc_control_YN.name, QWorkGroup::def().table, q.dialect().noLock(),
                       QWorkGroup::f_grp_no.name),
              {grpNo}) ||
      !q.next())
    return false;
  return q.str(QWorkGroup::f_acc_control_YN.name).trimmed() == QLatin1String("01");
}

}  // namespace drav
