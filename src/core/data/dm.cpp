/*
 * Sets up six shared connections on profiles 0 and 1 and answers small lookups over them. DRAVDB
 * has to open first at start, because the campaign list is read through it. The query methods turn
 * a failure into an empty, zero, false or null result, so callers need no error path. The campaign
 * keys and the last SMS template are kept in memory between calls.
 */
#include "core/data/dm.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/column_list.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/tables/reference_tables.h"
#include "core/messages/sms_notices.h"

namespace drav {

TDRAV2_m_DM::TDRAV2_m_DM() = default;

void TDRAV2_m_DM::DataModuleCreate() {
  DBError = false;
  // SetDBConnection logs in at once for profile 0, so this tests a real login; a failure ends the
  // setup before the campaign query.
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
  // The result is that of this last call alone. For profile 1, true means that a target was found
  // and configured, without a login.
  return SetDBConnection(1, DRAVDB_Frame2);
}

int TDRAV2_m_DM::GetAccepterCount(const QString &accepter, const QStringList &shownKeys) {
  // An IN list without elements is not valid SQL, so an empty view is answered without a query.
  if (shownKeys.isEmpty()) return 0;
  DbQuery q(DRAVDB, QStringLiteral("TDRAV2_m_DM.GetAccepterCount"));
  const Dialect &d = q.dialect();
  QVariantList values;
  for (const QString &k : shownKeys) values << k;
  // Values bind by position: the company keys, then the date, then the accepter. With two keys the
  // date is the third value and the accepter the fourth.
  values << Clock::todayText() << accepter;
  using H = QProcessH;
  const QString sql =
      QStringLiteral("SELECT COUNT(%1) AS cnt FROM %2%3 WHERE CONCAT(%4, %5) IN %6 AND %7 = ? AND %1 = ?")
          .arg(H::f_accepter.name, H::def().table, d.noLock(), H::f_icom_no.name, H::f_icoms_no.name,
               Dialect::inList(static_cast<int>(shownKeys.size())), H::f_in_date.name);
  if (!q.exec(sql, values) || !q.next()) return 0;
  return q.toInt(QStringLiteral("cnt"));
}

int TDRAV2_m_DM::GetAccepterCount(const QString &accepter) { return GetAccepterCount(accepter, App().ShownKeys); }

void TDRAV2_m_DM::LoadCampaignKeys() {
  CampaignKeys.clear();
  DbQuery q(DRAVDB, QStringLiteral("TDRAV2_m_DM.LoadCampaignKeys"));
  if (!q.exec(QStringLiteral("SELECT DISTINCT f_camp_key FROM q_camp_cost%1").arg(q.dialect().noLock()))) return;
  while (q.next()) CampaignKeys << q.str(QCampCost::f_camp_key.name);
}

QString TDRAV2_m_DM::FindCampaignKey(const QString &text) const {
  // An empty key is contained in every text and would hide the keys after it, so it is passed
  // over.
  for (const QString &key : CampaignKeys)
    if (!key.isEmpty() && text.contains(key)) return key;
  return QString();
}

QDateTime TDRAV2_m_DM::GetCompanyUpdateDate(const QString &comNo, const QString &comsNo) {
  DbQuery q(DRAVDB, QStringLiteral("TDRAV2_m_DM.GetCompanyUpdateDate"));
  if (!q.exec(q.dialect().procedureCall(QStringLiteral("svr_get_company_update"), 2), {comNo, comsNo}) || !q.next())
    return QDateTime();
  return q.toDateTime(QInitVal::f_update_date.name);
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
  // The tabs keep the parts apart: company 12 with branch 3 and company 1 with branch 23 would
  // otherwise both begin with 123.
  const QString key = comNo + QLatin1Char('\t') + comsNo + QLatin1Char('\t') + orderType;
  if (key == smsDefineKey_) return smsDefineRow_;
  // The old pair is dropped before the query. After a failed read the key stays empty, which no
  // requested key equals because of its tabs, so the next call asks the database again.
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
  // Stored even when no row came: a missing template is remembered as an empty map and not queried
  // again until another key takes its place.
  smsDefineKey_ = key;
  return smsDefineRow_;
}

QVariantMap TDRAV2_m_DM::SmsOrder(int orderNo) {
  DbQuery q(DRAVDB_Func, QStringLiteral("TDRAV2_m_DM.SmsOrder"));
  const Dialect &d = q.dialect();
  const QString sql = QStringLiteral("SELECT %1%2 FROM %3%4 WHERE %5 = ?%6")
                          .arg(d.top(1), ColumnList(SmsOrderColumns()), QProcessH::def().table, d.noLock(),
                               QProcessH::f_no.name, d.limit(1));
  if (!q.exec(sql, {orderNo}) || !q.next()) return {};
  return q.row();
}

}  // namespace drav
