#include "core/company/company_env.h"

#include "core/db/read_once_more.h"
#include "core/db/query.h"
#include "core/app_context.h"

#include <cstdlib>

namespace drav {

namespace {

const QLatin1String kYes("01");

bool yes(const DbQuery &q, const QString &field) { return q.str(field).trimmed() == kYes; }

QString trimmed(const DbQuery &q, const QString &field) { return q.str(field).trimmed(); }

// Does the key occur in the user's hidden list? An empty key never does.
bool keyInList(const QString &key, const QString &keyList) { return !key.isEmpty() && keyList.contains(key); }

}  // namespace

void LoadFixedCompanyNumbers(const Settings &settings, QStringList &fixedNumbers) {
  const QVariant v = settings.value(kKeyFixedCompanies);
  if (!v.isValid()) return;
  // An INI value with commas arrives as a list; a quoted one as a single text.
  QStringList numbers;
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
  comNo.clear();
  comsNo.clear();
  comNm.clear();
  comsNm.clear();
  grpNm.clear();
  DbQuery q(db, QStringLiteral("GetWorkGroupInfo"));
  const QString nl = q.dialect().noLock();
  const QString sql = QStringLiteral(
                          "SELECT c.f_com_no, c.f_coms_no, c.f_com_nm, c.f_coms_nm, g.f_grp_nm"
                          " FROM q_WORK_GROUP g%1 INNER JOIN q_company c%1"
                          " ON c.f_com_no = g.f_com_no AND c.f_coms_no = g.f_coms_no"
                          " WHERE g.f_grp_no = ?")
                          .arg(nl);
  if (!q.exec(sql, {grpNo}) || !q.next()) return;
  comNo = q.str(QStringLiteral("f_com_no"));
  comsNo = q.str(QStringLiteral("f_coms_no"));
  comNm = trimmed(q, QStringLiteral("f_com_nm"));
  comsNm = trimmed(q, QStringLiteral("f_coms_nm"));
  grpNm = trimmed(q, QStringLiteral("f_grp_nm"));
}

void BuildPollRequestLines(TBgndThreadInfo &lines, int grpNo, const QString &comNo, const QString &comsNo,
                           const QString &user, int sessionNo) {
  lines.DupLoginLine =
      QStringLiteral("@%1;%2;%3;%4;%5;-1;").arg(grpNo).arg(comNo, comsNo, user).arg(std::abs(sessionNo));
  lines.AccountLine = QStringLiteral("@1;%1;%2;%3;%4;%2;%3;").arg(QString::number(grpNo), comNo, comsNo, user);
}

void LoadCompanyEnv(DbConnection &db, const QString &comNo, const QString &comsNo, TCom_Info &info,
                    const QStringList &fixedCompanies) {
  info.Loaded = false;
  info.Loaded2 = false;
  DbQuery q(db, QStringLiteral("LoadCompanyEnv"));
  const QString nl = q.dialect().noLock();
  // inGrp: the company's own work group; subGrp: its active small group; Grp: a work group the
  // company is master of (QueenGrpNo); sGrp: an active small group it is master of (PrinceSGrpNo).
  const QString sql =
      QStringLiteral(
          "SELECT c.f_grp_no, inGrp.f_grp_nm AS inGrp_nm, c.f_sGROUP_NO, subGrp.f_sGROUP_NM AS subGrp_nm,"
          " c.f_sWG_code, c.f_com_no, c.f_coms_no, c.f_com_nm, c.f_coms_nm, c.f_tel, c.f_call_center_YN,"
          " c.f_call_Xfer_YN, c.f_call_com_no, c.f_call_coms_no, c.f_tmp_callXfer_YN, c.f_tmp_callXfer_com_cd,"
          " c.f_drv_v_acnt_YN, c.f_round_YN, c.f_jasa_YN, c.f_v_account, c.f_com_amount, c.f_sms_cnt,"
          " c.f_allatcard_restamt, c.f_int_accpt_yn, c.f_url, c.f_acpt_amt, c.f_login_amt, c.f_MunseoSubal,"
          " c.f_MunseoSubal_cd, Grp.f_grp_no AS QueenGrpNo, sGrp.f_sGROUP_NO AS PrinceSGrpNo"
          " FROM q_company c%1"
          " INNER JOIN q_WORK_GROUP inGrp%1 ON inGrp.f_grp_no = c.f_grp_no"
          " LEFT JOIN q_sWORK_GROUP subGrp%1 ON subGrp.f_grp_no = c.f_grp_no AND subGrp.f_sGROUP_NO = c.f_sGROUP_NO"
          " AND subGrp.f_active_YN = '01'"
          " LEFT JOIN q_WORK_GROUP Grp%1 ON Grp.f_com_no = c.f_com_no AND Grp.f_coms_no = c.f_coms_no"
          " LEFT JOIN q_sWORK_GROUP sGrp%1 ON sGrp.f_com_no = c.f_com_no AND sGrp.f_coms_no = c.f_coms_no"
          " AND sGrp.f_active_YN = '01'"
          " WHERE c.f_com_no = ? AND c.f_coms_no = ?")
          .arg(nl);
  if (!q.exec(sql, {comNo, comsNo})) return;
  info.IsCallCenter = false;
  if (!q.next()) return;

  const QString rowCom = trimmed(q, QStringLiteral("f_com_no"));
  const QString rowComs = trimmed(q, QStringLiteral("f_coms_no"));
  const bool queen = !q.isNull(QStringLiteral("QueenGrpNo")) && !trimmed(q, QStringLiteral("QueenGrpNo")).isEmpty();
  const bool prince =
      !q.isNull(QStringLiteral("PrinceSGrpNo")) && !trimmed(q, QStringLiteral("PrinceSGrpNo")).isEmpty();
  const int sGroupNo = q.toInt(QStringLiteral("f_sGROUP_NO"));

  // Role and balance: the association first, then work-group master, call centre, member.
  if (rowCom == QLatin1String("0000") && rowComs == QLatin1String("000"))
    info.ComRole = 0;
  else if (queen)
    info.ComRole = 1;
  else if (yes(q, QStringLiteral("f_call_center_YN")))
    info.ComRole = 3;
  else
    info.ComRole = 4;
  info.Balance = Currency::fromWon(
      q.toInt64(info.ComRole == 1 ? QStringLiteral("f_v_account") : QStringLiteral("f_com_amount")));
  if (info.ComRole == 3) info.IsCallCenter = true;
  if (info.ComRole == 4) info.IsCallCenter = false;

  if (prince)
    info.SGrpRole = 1;
  else if (sGroupNo >= 1)
    info.SGrpRole = 2;
  else
    info.SGrpRole = 0;

  // Where this company's calls go.
  if (yes(q, QStringLiteral("f_call_Xfer_YN"))) {
    info.CallGrpNo = q.toInt(QStringLiteral("f_grp_no"));
    info.CallComNo = q.str(QStringLiteral("f_call_com_no"));
    info.CallComsNo = q.str(QStringLiteral("f_call_coms_no"));
  } else {
    info.CallComNo = QString();
    info.CallComsNo = QString();
  }
  info.CallComNm.clear();
  info.CallComsNm.clear();

  if (yes(q, QStringLiteral("f_tmp_callXfer_YN"))) {
    const QString tmpKey = q.str(QStringLiteral("f_tmp_callXfer_com_cd"));
    info.TmpCallComNo = tmpKey.mid(0, 4);
    info.TmpCallComsNo = tmpKey.mid(4, 3);
  } else {
    info.TmpCallComNo = QString();
    info.TmpCallComsNo = QString();
  }
  info.TmpCallComNm.clear();
  info.TmpCallComsNm.clear();

  info.f_grp_no = q.toInt(QStringLiteral("f_grp_no"));
  info.GrpName = trimmed(q, QStringLiteral("inGrp_nm"));
  info.f_com_no = q.str(QStringLiteral("f_com_no"));
  info.f_coms_no = q.str(QStringLiteral("f_coms_no"));
  info.ComKey = MakeComKey(info.f_com_no, info.f_coms_no);
  info.f_com_nm = trimmed(q, QStringLiteral("f_com_nm"));
  info.f_coms_nm = trimmed(q, QStringLiteral("f_coms_nm"));
  info.ComLabel = info.f_com_nm + QLatin1Char('-') + info.f_coms_nm;

  info.f_sGROUP_NO = sGroupNo < 1 ? 0 : sGroupNo;
  info.SGrpName = sGroupNo < 1 ? QString() : trimmed(q, QStringLiteral("subGrp_nm"));

  info.f_sWG_code = trimmed(q, QStringLiteral("f_sWG_code"));
  info.HasSWGCode = !info.f_sWG_code.isEmpty();

  info.Loaded = true;
  info.Loaded2 = true;

  info.f_tel = trimmed(q, QStringLiteral("f_tel"));
  info.DrvVAcntYN = yes(q, QStringLiteral("f_drv_v_acnt_YN"));
  info.RoundYN = yes(q, QStringLiteral("f_round_YN"));
  info.JasaYN = yes(q, QStringLiteral("f_jasa_YN"));
  info.IntAccptYN = yes(q, QStringLiteral("f_int_accpt_yn"));
  info.f_url = q.str(QStringLiteral("f_url"));

  info.f_sms_cnt = q.toInt(QStringLiteral("f_sms_cnt"));
  info.f_allatcard_restamt = q.toInt(QStringLiteral("f_allatcard_restamt"));
  info.f_acpt_amt = q.toInt(QStringLiteral("f_acpt_amt"));
  info.f_login_amt = q.toInt(QStringLiteral("f_login_amt"));

  info.MunseoSubal = yes(q, QStringLiteral("f_MunseoSubal"));
  info.f_MunseoSubal_cd = q.str(QStringLiteral("f_MunseoSubal_cd"));

  const bool fixed =
      fixedCompanies.contains(trimmed(q, QStringLiteral("f_call_com_no"))) || fixedCompanies.contains(rowCom);
  info.FixedComMark = fixed ? 0 : -1;

  // A company outside every small group is neither master nor member of one.
  if (sGroupNo < 1) {
    info.SGrpRole = 0;
    info.f_sGROUP_NO = 0;
    info.SGrpName.clear();
  }
}

bool LoadCompanyLimits(DbConnection &db, int index) {
  AppContext &app = App();
  if (index < 0 || index >= app.ComInfoList.size() || index >= app.ComInitVals.size()) return false;
  return LoadCompanyLimits(db, app.ComInfoList[index], app.ComInitVals[index]);
}

bool LoadCompanyLimits(DbConnection &db, const TCom_Info &company, TCom_Init_Val &v) {
  const TCom_Info &com = company;
  DbQuery q(db, QStringLiteral("LoadCompanyLimits"));
  if (!q.exec(q.dialect().procedureCall(QStringLiteral("svr_Get_Env"), 2), {com.f_com_no.str(), com.f_coms_no.str()}) ||
      !q.next())
    return false;

  auto num = [&q](const char *field) { return q.toInt(QString::fromLatin1(field)); };
  auto flag = [&q](const char *field) { return yes(q, QString::fromLatin1(field)); };
  auto text = [&q](const char *field) { return trimmed(q, QString::fromLatin1(field)); };

  v.f_com_limit = num("f_com_limit");
  v.f_drv_limit_owner = num("f_drv_limit_owner");
  v.f_drv_limit = num("f_drv_limit");
  v.f_ban_drv_list = text("f_ban_drv_list");
  v.f_com_out_limit = num("f_com_out_limit");
  v.f_share_limit_amt = num("f_share_limit_amt");
  v.ShareLimitAmt2 = v.f_share_limit_amt;
  v.SharePermitYN = flag("f_share_permit_YN");
  v.f_coupon_peri_limit = num("f_coupon_peri_limit");
  v.f_coupon_amt_limit = num("f_coupon_amt_limit");
  v.f_boundry_limit = num("f_boundry_limit");
  v.f_sms_txt = text("f_sms_txt");
  v.F_resv_order_auto = num("F_resv_order_auto");

  // The card terminal: the company's own terminal id, else the company that approves its cards, else none.
  const QString vendor = q.str(QStringLiteral("f_vendor"));
  const int vendorKind = vendor == QLatin1String("SMARTRO") ? 3 : 4;
  const QString smilePayId = text("f_card_smilepay_id");
  if (!smilePayId.isEmpty()) {
    v.f_card_smilepay_id = smilePayId;
    v.CardVendorKind = vendorKind;
    v.CardGrpNo = com.f_grp_no;
    v.CardComNo = com.f_com_no.str();
    v.CardComsNo = com.f_coms_no.str();
  } else if (!text("f_card_app_com_no").isEmpty() && !text("f_card_app_coms_no").isEmpty()) {
    v.f_card_smilepay_id = QStringLiteral("*");
    v.CardVendorKind = vendorKind;
    v.CardComNo = q.str(QStringLiteral("f_card_app_com_no"));
    v.CardComsNo = q.str(QStringLiteral("f_card_app_coms_no"));
  } else {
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
    if (code.isEmpty()) continue;
    const QString c = code.left(2);
    QString quoted = c;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    sqlList += QLatin1Char('\'') + quoted + QLatin1Char('\'');
    if (i != 16) sqlList += QLatin1String(", ");
    starList += c + QLatin1Char('*');
    codes += c;
  }
  if (sqlList.endsWith(QLatin1String(", "))) sqlList.chop(2);
  sqlList += QLatin1Char(')');
  v.AreaSqlList = sqlList;
  v.AreaStarList = starList;
  v.AreaCodes = codes;

  v.DfltAmtUseYN = flag("f_dflt_amt_use_YN");
  v.CallCenterFeeUseYN = flag("f_callcenter_fee_useYN");
  v.UseTimeZoneRateYN = flag("f_use_TimeZone_rate_YN");
  v.f_TimeZone1 = text("f_TimeZone1");
  v.f_TimeZone2 = text("f_TimeZone2");
  v.f_TimeZone3 = text("f_TimeZone3");
  v.f_time_zone1_e = text("f_time_zone1_e");
  v.f_time_zone2_e = text("f_time_zone2_e");
  v.f_time_zone3_e = text("f_time_zone3_e");
  v.f_rate1 = num("f_rate1");
  v.f_rate2 = num("f_rate2");
  v.f_rate3 = num("f_rate3");
  v.f_weather_gb = num("f_weather_gb");
  v.f_rain_cost = num("f_rain_cost");
  v.f_snow_cost = num("f_snow_cost");
  v.f_motor_sat = num("f_motor_sat");
  v.f_motor_sun = num("f_motor_sun");
  v.f_car_sat = num("f_car_sat");
  v.f_car_sun = num("f_car_sun");
  v.f_update_date = q.toDateTime(QStringLiteral("f_update_date"));
  v.f_rapid_rate = num("f_rapid_rate");
  v.f_limit_drvlevel = num("f_limit_drvlevel");
  v.f_grid_amt_limit = num("f_grid_amt_limit");
  v.DrvGroupAutoSel = num("f_drv_group_auto_sel") != 0;
  v.DrvGroupAutoSelDamas = num("f_drv_group_auto_sel_Damas") != 0;
  v.DrvGroupAutoSelVan = num("f_drv_group_auto_sel_Van") != 0;
  v.DrvGroupAutoSelTruck = num("f_drv_group_auto_sel_Truck") != 0;
  v.DrvGroupAutoSelSubway = num("f_drv_group_auto_sel_Subway") != 0;
  v.DrvGroupAutoSelEtc = num("f_drv_group_auto_sel_Etc") != 0;
  v.f_drv_group_auto_St_Time = num("f_drv_group_auto_St_Time");
  v.f_drv_group_auto_End_Time = num("f_drv_group_auto_End_Time");
  v.Loaded = true;
  return true;
}

int IndexOfCompany(const QString &comNo, const QString &comsNo) { return App().companyScope().indexOf(comNo, comsNo); }

bool IsInComList(const QString &comNo, const QString &comsNo) { return App().companyScope().isMember(comNo, comsNo); }

bool SaveUserComList(DbConnection &db, QVector<TCom_Info> &companies, const QString &comNo, const QString &comsNo,
                     const QString &userNo, const QString &dutyCd, const QString &keyList) {
  for (int i = 0; i < companies.size(); ++i) {
    if (i == 1) continue;
    companies[i].Shown = !keyInList(companies[i].ComKey.str(), keyList);
  }
  const int n = ExecSql(db, QStringLiteral("SaveUserComList"),
                        QStringLiteral("UPDATE q_user SET f_con_com_list = ?"
                                       " WHERE f_com_no = ? AND f_coms_no = ? AND f_user_no = ? AND f_duty_cd = ?"),
                        {keyList, comNo, comsNo, userNo, dutyCd});
  return n == 1;
}

void GetCompanyTel(DbConnection &db, const QString &comNo, const QString &comsNo, QString &tel) {
  tel.clear();
  DbQuery q(db, QStringLiteral("GetCompanyTel"));
  if (!q.exec(QStringLiteral("SELECT f_tel FROM q_company%1 WHERE f_com_no = ? AND f_coms_no = ?").arg(q.dialect().noLock()),
              {comNo.trimmed(), comsNo.trimmed()}) ||
      !q.next())
    return;
  tel = trimmed(q, QStringLiteral("f_tel"));
}

void GetCompanyNameDb(DbConnection &db, const QString &comNo, const QString &comsNo, QString &name) {
  name.clear();
  DbQuery q(db, QStringLiteral("GetCompanyNameDb"));
  if (!q.exec(q.dialect().procedureCall(QStringLiteral("svr_Get_COMname_f"), 2), {comNo.trimmed(), comsNo.trimmed()}) ||
      !q.next())
    return;
  name = trimmed(q, QStringLiteral("f_company"));
}

void LoadAllCompanies(DbConnection &db, QVector<TAllComInfo> &allCompanies) {
  DbQuery q(db, QStringLiteral("LoadAllCompanies"));
  if (!q.exec(QStringLiteral("SELECT f_grp_no, f_com_no, f_coms_no, f_com_nm, f_coms_nm, f_tel FROM q_company%1"
                             " ORDER BY f_stat DESC, f_com_no, f_coms_no")
                  .arg(q.dialect().noLock())))
    return;
  QVector<TAllComInfo> all;
  while (q.next()) {
    TAllComInfo c;
    c.f_grp_no = q.toInt(QStringLiteral("f_grp_no"));
    c.f_com_no = q.str(QStringLiteral("f_com_no"));
    c.f_coms_no = q.str(QStringLiteral("f_coms_no"));
    c.ComKey = MakeComKey(c.f_com_no, c.f_coms_no);
    c.f_com_nm = trimmed(q, QStringLiteral("f_com_nm"));
    c.f_coms_nm = trimmed(q, QStringLiteral("f_coms_nm"));
    c.ComLabel = c.f_com_nm + QLatin1Char('-') + c.f_coms_nm;
    c.f_tel = trimmed(q, QStringLiteral("f_tel"));
    all.append(c);
  }
  allCompanies = all;
}

void GetCompanyName(const QVector<TAllComInfo> &all, const QString &comNo, const QString &comsNo, QString &label) {
  for (const TAllComInfo &c : all) {
    if (c.f_com_no == comNo && c.f_coms_no == comsNo) {
      label = c.ComLabel;
      return;
    }
  }
  label = QStringLiteral("*");
}

int GetCompanyDrvLimit(DbConnection &db, const QString &comNo, const QString &comsNo, bool *read) {
  int limit = 0;
  const bool got = ReadOnceMore([&](DbFailure &failure) {
    DbQuery q(db, QStringLiteral("GetCompanyDrvLimit"));
    bool row = false;
    if (!ReadFirstRow(q,
                      QStringLiteral("SELECT f_drv_limit FROM q_init_val%1 WHERE f_com_no = ? AND f_coms_no = ?")
                          .arg(q.dialect().noLock()),
                      {comNo, comsNo}, failure, row))
      return false;
    if (row) limit = q.toInt(QStringLiteral("f_drv_limit"));  // no settings row: no limit
    return true;
  });
  if (read) *read = got;
  return limit;
}

bool IsSwgCodeTaken(DbConnection &db, const QString &grpNo, const QString &swgCode, const QString &ownKey) {
  bool ok = false;
  const int grp = grpNo.trimmed().toInt(&ok);
  if (!ok) return false;
  DbQuery q(db, QStringLiteral("IsSwgCodeTaken"));
  const QString sql = QStringLiteral(
                          "SELECT COUNT(*) AS cnt FROM q_company%1"
                          " WHERE f_GRP_NO = ? AND f_sWG_code = ? AND CONCAT(f_com_no, f_coms_no) <> ?")
                          .arg(q.dialect().noLock());
  if (!q.exec(sql, {grp, swgCode, ownKey}) || !q.next()) return false;
  return q.toInt(QStringLiteral("cnt")) > 0;
}

bool IsGroupFeePay(DbConnection &db, const QString &comNo, const QString &comsNo) {
  DbQuery q(db, QStringLiteral("IsGroupFeePay"));
  if (!q.exec(QStringLiteral("SELECT f_GRP_fee_pay_YN FROM q_company%1 WHERE f_com_no = ? AND f_coms_no = ?")
                  .arg(q.dialect().noLock()),
              {comNo, comsNo}) ||
      !q.next())
    return false;
  return yes(q, QStringLiteral("f_GRP_fee_pay_YN"));
}

}  // namespace drav
