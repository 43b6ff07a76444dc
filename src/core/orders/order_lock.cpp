#include "core/orders/order_lock.h"

#include "core/app_context.h"
#include "core/data/dm.h"
#include "core/db/query.h"
#include "core/db/write_action.h"
#include "core/orders/order_window.h"
#include "core/pricing/surcharges.h"
#include "core/ui/prompt.h"

#include <QSqlField>
#include <QSqlQuery>

namespace drav {

namespace {

// Rounds of LockOrderOpen: an opener that loses the race for the order's key starts again and
// replaces the row that won, so the last opener holds the lock.
constexpr int kLockRounds = 3;

QString text(const QSqlRecord &r, const char *field) {
  const int i = r.indexOf(QLatin1String(field));
  return i < 0 || r.isNull(i) ? QString() : r.value(i).toString().trimmed();
}

int number(const QSqlRecord &r, const char *field) {
  const int i = r.indexOf(QLatin1String(field));
  if (i < 0 || r.isNull(i)) return 0;
  bool ok = false;
  const qlonglong n = r.value(i).toLongLong(&ok);
  if (ok) return static_cast<int>(n);
  const double d = r.value(i).toString().trimmed().toDouble(&ok);
  return ok ? static_cast<int>(d) : 0;
}

// A driver number below 100 is no driver.
int driverOrNone(int no) { return no < 100 ? 0 : no; }

void takeCompany(TCallData &rec, const CompanyScope &scope, int index) {
  const TCom_Info *company = scope.entry(index);
  if (!company) return;
  const TCom_Info &c = *company;
  rec.GrpNo = c.f_grp_no;
  rec.ComNo = c.f_com_no.str();
  rec.ComsNo = c.f_coms_no.str();
  rec.ComLabel = c.ComLabel;
}

void takeAreaLists(TCallData &rec, const QVector<TCom_Init_Val> &settings, int index) {
  if (index < 0 || index >= settings.size()) return;
  rec.AreaSqlList = settings[index].AreaSqlList;
  rec.AreaStarList = settings[index].AreaStarList;
}

TCallData fromOrderRow(const QSqlRecord &row, const OrderCallInput &in) {
  const CompanyScope &scope = in.scope;
  const int tableKind = in.tableKind;
  const int source = in.source;
  TCallData rec;
  rec.CallNo = 0;
  rec.OrderNo = number(row, "f_no");
  rec.TableKind = tableKind;

  // Driver numbers: the dispatched driver of an order under way, or the one driver a waiting
  // order is offered to.
  const QString status = text(row, "f_status");
  int dispatched = 0;
  int designated = 0;
  if (status == QLatin1String("01") || status == QLatin1String("02") || status == QLatin1String("03") ||
      status == QLatin1String("07") || status == QLatin1String("06")) {
    dispatched = driverOrNone(number(row, "f_drv_no"));
  } else if (status == QLatin1String("00") && text(row, "f_wait_cd") == QLatin1String("00")) {
    designated = driverOrNone(number(row, "f_per_no"));
  }

  // The company the order opens under.
  const QString icom = text(row, "f_icom_no");
  const QString icoms = text(row, "f_icoms_no");
  const QString kcom = text(row, "f_kcom_no");
  const QString kcoms = text(row, "f_kcoms_no");
  const bool passed = text(row, "f_k_cd") != QLatin1String("00");
  int index = scope.indexOf(icom, icoms);
  if (index >= 0) {
    // Taken in by one of the operator's companies.
    rec.GrpNo = number(row, "f_igrp_no");
    rec.ComNo = icom;
    rec.ComsNo = icoms;
    rec.ComLabel = scope.companies[index].ComLabel;
    rec.PassKind = passed ? 1 : 0;
    rec.ViewKind = passed ? (scope.isMember(kcom, kcoms) ? 3 : 1) : 0;
    rec.Foreign = false;
  } else if (passed && (index = scope.indexOf(kcom, kcoms)) >= 0) {
    // Passed to one of the operator's companies.
    rec.GrpNo = number(row, "f_kgrp_no");
    rec.ComNo = kcom;
    rec.ComsNo = kcoms;
    rec.ComLabel = scope.companies[index].ComLabel;
    rec.PassKind = 2;
    rec.ViewKind = 4;
    rec.Foreign = false;
  } else if ((index = scope.indexOf(text(row, "f_xcom_no"), text(row, "f_xcoms_no"))) >= 0) {
    // Carried out by a driver of one of the operator's companies.
    rec.GrpNo = number(row, "f_xgrp_no");
    rec.ComNo = text(row, "f_xcom_no");
    rec.ComsNo = text(row, "f_xcoms_no");
    rec.ComLabel = scope.companies[index].ComLabel;
    rec.PassKind = passed ? 1 : 0;
    rec.ViewKind = 2;
    rec.Foreign = !(scope.isMember(icom, icoms) || (passed && scope.isMember(kcom, kcoms)));
  } else {
    index = -1;
    takeCompany(rec, scope, 0);
    rec.PassKind = 0;
    rec.ViewKind = 3;
    rec.Foreign = true;
  }
  rec.ComIndex = index;

  if (dispatched >= 100) {
    rec.IsDriverCall = true;
    rec.DrvNo = dispatched;
    rec.DesignatedOnly = false;
  } else if (designated >= 100) {
    rec.IsDriverCall = true;
    rec.DrvNo = designated;
    rec.DesignatedOnly = true;
  }

  rec.CustNo = number(row, "f_cust_no");
  rec.AskFirst = 0;
  rec.Mode = 1;
  takeAreaLists(rec, in.settings, index >= 0 ? index : 0);
  rec.Source = source;
  return rec;
}

// Re-reads the company's surcharge settings into the session when its settings row changed since
// they were loaded, so that the window prices with the surcharges in force.
void refreshCompanySettings(const AppContext &app, DbConnection &db, int comIndex) {
  // Entry 1 of the company list stands for all companies (the board's "--전체--"), no company of its own.
  if (!app.DRAV2_m_DM || comIndex < 0 || comIndex == 1 || comIndex >= app.ComInfoList.size() ||
      comIndex >= app.ComInitVals.size())
    return;
  const TCom_Info &c = app.ComInfoList[comIndex];
  const QDateTime date = app.DRAV2_m_DM->GetCompanyUpdateDate(c.f_com_no.str(), c.f_coms_no.str());
  if (date != app.ComInitVals[comIndex].f_update_date) LoadSurchargeSettings(db, comIndex);
}

}  // namespace

bool GetOrderOpenUser(DbConnection &db, int orderNo, QString &userNo, QString &userId, QString &userName) {
  DbQuery q(db, QStringLiteral("GetOrderOpenUser"));
  const Dialect &d = q.dialect();
  const QString sql = QStringLiteral(
                          "SELECT %1f_user_no, f_user_ID, f_user_nm FROM q_chk_order_open%2"
                          " WHERE f_ord_no = ?%3")
                          .arg(d.top(1), d.noLock(), d.limit(1));
  if (!q.exec(sql, {orderNo}) || !q.next()) return false;
  userNo = q.str(QStringLiteral("f_user_no")).trimmed();
  userId = q.str(QStringLiteral("f_user_ID")).trimmed();
  userName = q.str(QStringLiteral("f_user_nm")).trimmed();
  return true;
}

bool IsOrderLocked(DbConnection &db, int orderNo) {
  DbQuery q(db, QStringLiteral("IsOrderLocked"));
  const Dialect &d = q.dialect();
  const QString sql = QStringLiteral("SELECT %1f_ord_no FROM q_chk_order_open%2 WHERE f_ord_no = ?%3")
                          .arg(d.top(1), d.noLock(), d.limit(1));
  return q.exec(sql, {orderNo}) && q.next();
}

bool LockOrderOpen(DbConnection &db, int orderNo, const QString &comNo, const QString &comsNo, const QString &userNo,
                   const QString &userId, const QString &userNm) {
  const QString label = QStringLiteral("LockOrderOpen");
  for (int round = 0; round < kLockRounds; ++round) {
    // Delete and insert in one transaction: nobody sees the order unlocked in between. When
    // another opener inserts its row after our delete, the order's key refuses our insert; the
    // query helper then closes the connection, which rolls our delete back, and the next round
    // replaces the row that got in first.
    {
      DbQuery begin(db, label);
      if (!begin.exec(db.dialect().beginTransaction())) return false;
    }
    bool deleted;
    {
      DbQuery del(db, label);
      deleted = del.exec(QStringLiteral("DELETE FROM q_chk_order_open WHERE f_ord_no = ?"), {orderNo});
    }
    if (!deleted) {
      RollBackTransaction(db, label);
      return false;
    }
    bool inserted;
    {
      DbQuery ins(db, label);
      inserted = ins.exec(QStringLiteral("INSERT INTO q_chk_order_open"
                                         " (f_ord_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm)"
                                         " VALUES (?, ?, ?, ?, ?, ?)"),
                          {orderNo, comNo, comsNo, userNo, userId, userNm});
    }
    if (!inserted) {
      RollBackTransaction(db, label);
      continue;
    }
    // A COMMIT whose reply is lost is done again: the lock row is replaced, not doubled.
    DbQuery commit(db, label);
    if (commit.exec(db.dialect().commitTransaction())) return true;
  }
  return false;
}

void UnlockOrderOpen(DbConnection &db, int orderNo, const QString &comNo, const QString &comsNo,
                     const QString &userId) {
  ExecSql(db, QStringLiteral("UnlockOrderOpen"),
          QStringLiteral("DELETE FROM q_chk_order_open"
                         " WHERE f_ord_no = ? AND f_com_no = ? AND f_coms_no = ? AND f_user_ID = ?"),
          {orderNo, comNo, comsNo, userId});
}

QString OrderInUseText(const QString &userNo, const QString &userId, const QString &userName) {
  return QStringLiteral("이 오더는 현재 \r\r(No:") + userNo + QStringLiteral(" / ") + QStringLiteral("ID:") + userId +
         QStringLiteral(" / ") + userName + QStringLiteral(")님이 사용중입니다.") + QStringLiteral("\r\r") +
         QStringLiteral("무시하고 오더를 다시 여시겠습니까?");
}

QSqlRecord RecordFromRow(const QVariantMap &row) {
  QSqlRecord rec;
  for (auto it = row.cbegin(); it != row.cend(); ++it) {
    QSqlField field(it.key(), it.value().metaType());
    field.setValue(it.value());
    rec.append(field);
  }
  return rec;
}

TCallData OrderCallRecord(const OrderCallInput &in) {
  TCallData rec;
  if (in.order) return fromOrderRow(*in.order, in);
  if (in.callData.OrderNo == -10) {
    // A new order without a call, for the company the caller works in.
    rec.CallNo = 0;
    rec.OrderNo = 0;
    rec.TableKind = in.tableKind;
    takeCompany(rec, in.scope, in.comIndex);
    takeAreaLists(rec, in.settings, in.comIndex);
    rec.ComIndex = in.comIndex;
    rec.Mode = 1;
    rec.Source = in.source;
    return rec;
  }
  rec = in.callData;
  rec.CallNo = 0;
  rec.OrderNo = 0;
  rec.TableKind = 0;
  rec.Foreign = false;
  rec.ViewKind = 0;
  rec.IsDriverCall = false;
  rec.DrvNo = 0;
  rec.DesignatedOnly = false;
  rec.Mode = 1;
  return rec;
}

bool OpenOrderLocked(DbConnection &db, TCallData &result, const QSqlRecord *order, int comIndex, int tableKind,
                     bool showWindow, const QSqlRecord *copySource, bool copyFlag, int source,
                     const TCallData &callData, QWidget *owner) {
  // The session as values, read once here.
  AppContext &app = App();
  if (order && !app.MultiOpenYN) {
    QString userNo, userId, userName;
    if (GetOrderOpenUser(db, number(*order, "f_no"), userNo, userId, userName) &&
        !AskYesCancel(OrderInUseText(userNo, userId, userName)))
      return false;
  }
  OrderCallInput in;
  in.order = order;
  in.comIndex = comIndex;
  in.tableKind = tableKind;
  in.source = source;
  in.callData = callData;
  in.scope = app.companyScope();
  in.settings = app.ComInitVals;
  TCallData rec = OrderCallRecord(in);

  if (showWindow) {
    refreshCompanySettings(app, db, comIndex);
    OrderWindowRequest request;
    if (copySource) {
      rec.CopyMode = true;
      rec.CopyFlag = copyFlag;
      request.copyRow = *copySource;
    }
    request.call = rec;
    ShowOrderWindow(owner, request);
  }
  result = rec;
  return true;
}

}  // namespace drav
