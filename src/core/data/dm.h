#pragma once
// The main data module: the shared connections of the core routines, frames and windows, and a
// few small shared queries. Created once at start, before the main window.
#include "core/db/connection.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantMap>

namespace drav {

class TDRAV2_m_DM {
 public:
  TDRAV2_m_DM();
  TDRAV2_m_DM(const TDRAV2_m_DM &) = delete;
  TDRAV2_m_DM &operator=(const TDRAV2_m_DM &) = delete;

  // Connects DRAVDB; when that fails sets DBError and does nothing else. Otherwise configures the
  // other five connections and loads the campaign keys.
  void DataModuleCreate();
  // Applies the connection routine again to all six connections (recovery after a database error).
  bool ConnectAll();

  // Today's current orders taken by an operator over the companies in view; 0 on any error.
  int GetAccepterCount(const QString &accepter, const QStringList &shownKeys);
  // The accepter count over the companies in view (the global key list).
  int GetAccepterCount(const QString &accepter);

  void LoadCampaignKeys();
  // The first campaign key, in list order, that occurs in the text; empty when none does.
  QString FindCampaignKey(const QString &text) const;

  // Date of the company's settings row; a null date on any error.
  QDateTime GetCompanyUpdateDate(const QString &comNo, const QString &comsNo);
  // May the user act on an order shared with the Insung network? False on any error.
  bool IsInsungPermitted(const QString &comNo, const QString &comsNo, const QString &carKind, const QString &userId);

  // The SMS template of a company, branch and order type: the first matching q_SMS_txt_define row,
  // empty when none. The last row read is kept and reused for the same key.
  QVariantMap SmsDefine(const QString &comNo, const QString &comsNo, const QString &orderType);
  // The order fields an SMS text uses; empty when the order is not found or on error.
  QVariantMap SmsOrder(int orderNo);

  bool DBError = false;
  QStringList CampaignKeys;

  DbConnection DRAVDB{QStringLiteral("DRAVDB")};
  DbConnection DRAVDB_Func{QStringLiteral("DRAVDB_Func")};
  DbConnection DRAVDB_Func2{QStringLiteral("DRAVDB_Func2")};
  DbConnection DRAVDB2{QStringLiteral("DRAVDB2")};
  DbConnection DRAVDB_Frame{QStringLiteral("DRAVDB_Frame")};
  DbConnection DRAVDB_Frame2{QStringLiteral("DRAVDB_Frame2")};

 private:
  QString smsDefineKey_;
  QVariantMap smsDefineRow_;
};

}  // namespace drav
