#include "core/data/dm.h"

#include "core/clock.h"
#include "core/db/query.h"
#include "core/app_context.h"

namespace drav {

TDRAV2_m_DM::TDRAV2_m_DM() = default;

void TDRAV2_m_DM::DataModuleCreate() {
  DBError = false;
  if (!SetDBConnection(0, DRAVDB)) {
    DBError = true;
    return;
  }
  SetDBConnection(0, DRAVDB_Func);
  SetDBConnection(1, DRAVDB_Func2);
  SetDBConnection(1, DRAVDB2);
  SetDBConnection(0, DRAVDB_Frame);
  SetDBConnection(1, DRAVDB_Frame2);
  LoadCampaignKeys();
}

bool TDRAV2_m_DM::ConnectAll() {
  SetDBConnection(0, DRAVDB);
  SetDBConnection(0, DRAVDB_Func);
  SetDBConnection(1, DRAVDB_Func2);
  SetDBConnection(1, DRAVDB2);
  SetDBConnection(0, DRAVDB_Frame);
  return SetDBConnection(1, DRAVDB_Frame2);
}

int TDRAV2_m_DM::GetAccepterCount(const QString &accepter, const QStringList &shownKeys) {
  if (shownKeys.isEmpty()) return 0;
  DbQuery q(DRAVDB, QStringLiteral("TDRAV2_m_DM.GetAccepterCount"));
  const Dialect &d = q.dialect();
  QVariantList values;
  for (const QString &k : shownKeys) values << k;
  values << Clock::todayText() << accepter;
  const QString sql = QStringLiteral(
                          "SELECT COUNT(f_accepter) AS cnt FROM q_process_h%1"
                          " WHERE CONCAT(f_icom_no, f_icoms_no) IN %2 AND f_in_date = ? AND f_accepter = ?")
                          .arg(d.noLock(), Dialect::inList(static_cast<int>(shownKeys.size())));
  if (!q.exec(sql, values) || !q.next()) return 0;
  return q.toInt(QStringLiteral("cnt"));
}

int TDRAV2_m_DM::GetAccepterCount(const QString &accepter) { return GetAccepterCount(accepter, App().ShownKeys); }

void TDRAV2_m_DM::LoadCampaignKeys() {
  CampaignKeys.clear();
  DbQuery q(DRAVDB, QStringLiteral("TDRAV2_m_DM.LoadCampaignKeys"));
  if (!q.exec(QStringLiteral("SELECT DISTINCT f_camp_key FROM q_camp_cost%1").arg(q.dialect().noLock()))) return;
  while (q.next()) CampaignKeys << q.str(QStringLiteral("f_camp_key"));
}

QString TDRAV2_m_DM::FindCampaignKey(const QString &text) const {
  for (const QString &key : CampaignKeys)
    if (!key.isEmpty() && text.contains(key)) return key;
  return QString();
}

QDateTime TDRAV2_m_DM::GetCompanyUpdateDate(const QString &comNo, const QString &comsNo) {
  DbQuery q(DRAVDB, QStringLiteral("TDRAV2_m_DM.GetCompanyUpdateDate"));
  if (!q.exec(q.dialect().procedureCall(QStringLiteral("svr_get_company_update"), 2), {comNo, comsNo}) || !q.next())
    return QDateTime();
  return q.toDateTime(QStringLiteral("f_update_date"));
}

bool TDRAV2_m_DM::IsInsungPermitted(const QString &comNo, const QString &comsNo, const QString &carKind,
                                    const QString &userId) {
  DbQuery q(DRAVDB, QStringLiteral("TDRAV2_m_DM.IsInsungPermitted"));
  const QString sql =
      QStringLiteral("SELECT %1 AS Value").arg(q.dialect().scalarFunction(QStringLiteral("fnChkInsungPermit"), 4));
  if (!q.exec(sql, {comNo, comsNo, carKind, userId}) || !q.next()) return false;
  return q.toInt(QStringLiteral("Value")) == 1;
}

QVariantMap TDRAV2_m_DM::SmsDefine(const QString &comNo, const QString &comsNo, const QString &orderType) {
  const QString key = comNo + QLatin1Char('\t') + comsNo + QLatin1Char('\t') + orderType;
  if (key == smsDefineKey_) return smsDefineRow_;
  smsDefineKey_.clear();
  smsDefineRow_.clear();
  DbQuery q(DRAVDB_Func, QStringLiteral("TDRAV2_m_DM.SmsDefine"));
  const Dialect &d = q.dialect();
  const QString sql = QStringLiteral(
                          "SELECT %1f_GRP_NO, f_com_no, f_coms_no, f_t1, f_t2, f_t3, f_t4, f_t5, f_t6, f_t7, f_t8,"
                          " f_t9, f_t10, f_t11, f_t12, f_t13, f_t14, f_t15, f_t16, f_t17, f_t18, f_t19, f_t20,"
                          " f_gubun, f_CallerID FROM q_SMS_txt_define%2"
                          " WHERE f_com_no = ? AND f_coms_no = ? AND f_gubun = ?%3")
                          .arg(d.top(1), d.noLock(), d.limit(1));
  if (!q.exec(sql, {comNo, comsNo, orderType})) return {};
  if (q.next()) smsDefineRow_ = q.row();
  smsDefineKey_ = key;
  return smsDefineRow_;
}

QVariantMap TDRAV2_m_DM::SmsOrder(int orderNo) {
  DbQuery q(DRAVDB_Func, QStringLiteral("TDRAV2_m_DM.SmsOrder"));
  const Dialect &d = q.dialect();
  const QString sql =
      QStringLiteral(
          "SELECT %1f_no, f_cust_nm, f_cust_part, f_cust_name, f_cust_tel, f_cust_hp, f_address, f_addr_x, f_spec,"
          " f_etc, f_s_cust_nm, f_s_part, f_s_nm, f_s_tel, f_s_addr, f_s_address, f_s_addr_x, f_s_spec, f_e_cust_nm,"
          " f_e_part, f_e_nm, f_e_tel, f_e_addr, f_e_address, f_e_addr_x, f_e_spec, f_s_pos_drv, f_e_pos_drv,"
          " f_DRV_add_amt, f_icom_nm, f_order_type, f_car, f_box, f_payment, f_icom_no, f_icom_tel"
          " FROM q_process_h%2 WHERE f_no = ?%3")
          .arg(d.top(1), d.noLock(), d.limit(1));
  if (!q.exec(sql, {orderNo}) || !q.next()) return {};
  return q.row();
}

}  // namespace drav
