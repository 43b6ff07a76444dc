#include "core/orders/order_pass.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/company/company_env.h"
#include "core/data/dm1.h"
#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/reference_tables.h"
#include "core/db/write_action.h"
#include "core/orders/order_history.h"
#include "core/orders/order_state.h"
#include "core/ui/prompt.h"
#include "platform/mem_table.h"

namespace drav {

QString OrderPassFeeColumn(const QString &car, const QString &carCode) {
  auto fee = [](int n) { return QStringLiteral("f_orderpass_fee_%1").arg(n); };
  if (car == QLatin1String("00") || car == QLatin1String("01")) return fee(0);
  if (car == QLatin1String("02")) {
    if (carCode == QLatin1String("00") || carCode == QLatin1String("01")) return fee(1);
    if (carCode == QLatin1String("02")) return fee(2);
    if (carCode == QLatin1String("07")) return fee(3);
    if (carCode == QLatin1String("03") || carCode == QLatin1String("04")) return fee(4);
    return fee(5);
  }
  if (car == QLatin1String("06"))
    return carCode.startsWith(QLatin1Char('0')) || carCode.startsWith(QLatin1Char('1')) ? fee(4) : fee(5);
  if (car == QLatin1String("07")) return {};
  if (car == QLatin1String("08")) return fee(7);
  return fee(6);
}

int OrderPassFee(const MemTable &initVal0000, const QString &car, const QString &carCode) {
  const QString column = OrderPassFeeColumn(car, carCode);
  if (column.isEmpty() || initVal0000.isEmpty()) return 0;
  return initVal0000.value(0, column).toInt();
}

int OrderPassFee(const QString &car, const QString &carCode) {
  const TDRAV2_m_DM1 *dm1 = App().DRAV2_m_DM1;
  return dm1 ? OrderPassFee(dm1->ClientDataSet_InitVal_0000, car, carCode) : 0;
}

namespace {

TOrderHistory passHistory(const TOrder_Info &o, int orderNo, const TUser_Info &user) {
  TOrderHistory h;
  h.f_order_no = orderNo;
  h.GrpNo = o.f_iGrp_No;
  h.f_com_no = o.f_iCom_no.str();
  h.f_coms_no = o.f_icoms_no.str();
  h.f_com_nm = o.f_icom_nm;
  h.UserNo = user.f_user_no;
  h.f_user_cd = user.f_user_ID;
  h.f_user = user.f_user_nm;
  h.f_status = o.f_status.str();
  return h;
}

BoundSql bound(const QString &sql, const QVariantList &values) {
  BoundSql s;
  s.sql = sql;
  s.values = values;
  return s;
}

// A hand-over as one write action: the order's UPDATE and the history row that records it, stored
// together or not at all. Every attempt writes the same row (its date and time taken before the
// first), and reading back an unanswered COMMIT looks for that row. The order stays in a state the
// UPDATE's guard still matches, so a later attempt whose UPDATE waited on the order row for an
// earlier attempt's COMMIT still running would hand it over again: it looks for the row first and
// changes nothing when it is there.
WriteResult RunHandover(DbConnection &db, const QString &label, const BoundSql &update, const BoundSql &history,
                        const QVariantList &historyKey) {
  const QString historySql = QStringLiteral(
      "SELECT COUNT(*) AS n FROM q_order_history WHERE f_order_no = ? AND f_date = ? AND f_time = ? AND f_etc = ?"
      " AND f_memo = ?");
  int attempts = 0;
  const WriteBody body = [&](WriteTransaction &tx) {
    int rows = 0;
    if (!tx.exec(update.sql, update.values, &rows)) return false;
    if (attempts++ > 0) {
      const QVariant stored = tx.scalar(historySql, historyKey);
      if (tx.failure() != DbFailure::None || stored.toInt() > 0) return false;
    }
    if (rows < 1) return false;
    return tx.exec(history.sql, history.values);
  };
  const WriteReadBack readBack = [&](DbConnection &rdb) {
    DbQuery q(rdb, label);
    if (!q.exec(historySql, historyKey) || !q.next()) return ReadBack::Unknown;
    return q.toInt(QStringLiteral("n")) > 0 ? ReadBack::Applied : ReadBack::NotApplied;
  };
  return RunWriteAction(db, label, body, readBack);
}

}  // namespace

int PassOrderToCompany(DbConnection &db, const PassOrderRequest &r, const OrderPassSignal &signal,
                       WriteResult *result) {
  WriteResult none;
  WriteResult &out = result ? *result : none;
  out = WriteResult{WriteOutcome::NotApplied, {}};
  TOrder_Info o = r.order;
  if (o.OrderNo == -1) {
    LoadOrderInfo(db, r.orderNo, kCurrentOrders, o);
    // Without the order its fee and history are unknown: nothing is handed over.
    if (o.OrderNo == -1) {
      if (DatabaseUnreachable()) out.outcome = WriteOutcome::Unreachable;
      return 0;
    }
  }
  const int fee = r.by.passFee(o.f_car.str(), o.f_car_code.str());
  if (fee < 0) return 0;
  // The stamp and the history row's date and time are taken once: every attempt writes the same,
  // and reading back looks for that history row, which is stored with the hand-over or not at all.
  const QString date = Clock::todayText();
  const QString time = Clock::time().toString(QStringLiteral("hh:mm:ss"));
  TOrderHistory h = passHistory(o, r.orderNo, r.by.user);
  h.f_memo = QStringLiteral("오더 인수 의뢰(") + r.comNo + QStringLiteral("-") + r.comsNo + QStringLiteral(" / ") +
             r.comName + QStringLiteral(")");
  h.f_etc = QStringLiteral("인수의뢰");
  // Only an order nobody drives yet is handed over; a dispatched order keeps its driver.
  QString sql = QStringLiteral(
      "UPDATE q_process_h SET f_kGRP_NO = ?, f_kcom_no = ?, f_kcoms_no = ?, f_kcom_nm = ?, f_k_cd = '03',"
      " f_status = '05', f_wait_cd = '', f_wait_text = '미배차', f_xcom_no = NULL, f_xcoms_no = NULL,"
      " f_xcom_nm = '', f_drv_no = NULL, f_per_no = NULL, f_trans_YN = '01', f_list_order = '0',"
      " f_last_time = ?, f_k_susuryo_drvwo = ?, f_k_orderFee_TransYN = '00', f_k_susuryo = 0"
      " WHERE f_no = ? AND f_status IN ('00','05')");
  if (r.vansAndTrucksOnly) sql += QStringLiteral(" AND f_car IN ('02','06')");
  const QVariantList values{r.grpNo, r.comNo, r.comsNo, r.comName, time, fee, r.orderNo};
  out = RunHandover(db, QStringLiteral("PassOrderToCompany"), bound(sql, values), OrderHistoryInsert(h, date, time),
                    {r.orderNo, date, time, h.f_etc, h.f_memo});
  if (!out.applied()) return 0;
  // The receiving company is alerted only once the hand-over is stored.
  if (signal) signal(r.comNo + r.comsNo);
  return 1;
}

bool OrderPassByArea(DbConnection &db, const PassActor &by, int orderNo, const QString &areaCode, const QString &car,
                     const QString &carCode, AreaPass &pass, bool ask, WriteResult *result) {
  if (result) *result = WriteResult{WriteOutcome::NotApplied, {}};
  if (!areaCode.isEmpty()) {
    DbQuery q(db, QStringLiteral("OrderPassByArea"));
    if (!q.exec(QStringLiteral("SELECT aa.f_no, aa.f_grp_no, aa.f_com_no, aa.f_coms_no, aa.f_addr_cd, bb.f_com_nm,"
                               " bb.f_coms_nm, bb.f_tel FROM q_addr_map aa%1, q_company bb%1"
                               " WHERE aa.f_addr_cd = ? AND bb.f_com_no = aa.f_com_no AND bb.f_coms_no = aa.f_coms_no"
                               " AND bb.f_stat = '01' ORDER BY aa.f_level DESC, aa.f_no")
                    .arg(q.dialect().noLock()),
                {areaCode})) {
      pass.message = ErrorMessage(9, false);
      if (result) result->outcome = DatabaseUnreachable() ? WriteOutcome::Unreachable : WriteOutcome::Refused;
      return false;
    }
    if (!q.next()) {
      pass.message = QStringLiteral("현재 출발지 기준으로 오더패스가 가능한 회원사가 없습니다.");
      return false;
    }
    pass.grpNo = q.toInt(QAddrMap::f_grp_no.name);
    pass.comNo = q.str(QAddrMap::f_com_no.name).trimmed();
    pass.comsNo = q.str(QAddrMap::f_coms_no.name).trimmed();
    pass.comName = q.str(QCompany::f_com_nm.name).trimmed();
    pass.comsName = q.str(QCompany::f_coms_nm.name).trimmed();
    pass.tel = q.str(QCompany::f_tel.name).trimmed();
  }
  pass.fee = by.passFee(car, carCode);
  pass.message.clear();
  if (orderNo < 1) return true;
  if (ask && !AskYesCancel(pass.comName + QStringLiteral("-") + pass.comsName + QStringLiteral("(") + pass.comNo +
                           QStringLiteral("-") + pass.comsNo + QStringLiteral(")회원사로 오더를 패스 하시겠습니까?"))) {
    pass.message = QStringLiteral("취소");
    return false;
  }
  // The order is read first for its history row, which names its input company and the status the
  // pass puts it in. The row's date and time are taken once, so that every attempt writes the same row.
  TOrder_Info o;
  LoadOrderInfo(db, orderNo, kCurrentOrders, o);
  if (o.OrderNo == -1 && DatabaseUnreachable()) {
    pass.message = ErrorMessage(9, false);
    if (result) *result = WriteResult{WriteOutcome::Unreachable, {}};
    return false;
  }
  const QString date = Clock::todayText();
  const QString time = Clock::time().toString(QStringLiteral("hh:mm:ss"));
  TOrderHistory h = passHistory(o, orderNo, by.user);
  h.f_status = QStringLiteral("05");
  h.f_memo = pass.comNo + QStringLiteral("-") + pass.comsNo + QStringLiteral("(") + pass.comName + QStringLiteral("-") +
             pass.comsName + QStringLiteral(")");
  h.f_etc = QStringLiteral("오더패스");
  const BoundSql update = bound(
      QStringLiteral("UPDATE q_process_h SET f_status = '05', f_wait_cd = '', f_wait_text = '미배차', f_e_time = '',"
                     " f_p_time = '', f_s_time = '', f_trans_YN = '00', f_k_cd = '03', f_kGRP_NO = ?, f_kcom_no = ?,"
                     " f_kcoms_no = ?, f_kcom_nm = ?, f_k_susuryo_drvwo = ?, f_k_orderFee_TransYN = '00',"
                     " f_k_susuryo = 0, f_last_time = ? WHERE f_no = ? AND f_status IN ('00','05')"),
      {pass.grpNo, pass.comNo, pass.comsNo, pass.comName + QStringLiteral("-") + pass.comsName, pass.fee, time,
       orderNo});
  const WriteResult r = RunHandover(db, QStringLiteral("OrderPassByArea"), update, OrderHistoryInsert(h, date, time),
                                    {orderNo, date, time, h.f_etc, h.f_memo});
  if (result) *result = r;
  if (r.outcome == WriteOutcome::NotApplied) {
    pass.message = ErrorMessage(4, false);
    return false;
  }
  if (!r.applied()) {
    pass.message = ErrorMessage(9, false);
    return false;
  }
  return true;
}

bool CopyOrder(DbConnection &db, const QString &orderNo, const QString &grpNo, const QString &comNo,
               const QString &comsNo, const QString &comName, const QString &extra, const QString &custNo,
               const QString &kind, WriteResult *result) {
  WriteResult none;
  WriteResult &out = result ? *result : none;
  out = WriteResult{WriteOutcome::Refused, {}};
  bool numbers = true, ok = false;
  const int order = orderNo.trimmed().toInt(&ok);
  numbers = numbers && ok;
  const int copyKind = grpNo.trimmed().isEmpty() ? 0 : grpNo.trimmed().toInt(&ok);
  numbers = numbers && ok;
  const int cust = custNo.trimmed().isEmpty() ? 0 : custNo.trimmed().toInt(&ok);
  numbers = numbers && ok;
  if (!numbers) return false;
  const QString procedure =
      kind == QLatin1String("03") ? QStringLiteral("svr_copy_order_2") : QStringLiteral("svr_copy_order_1");
  // The copy's date and time are taken once, so that every attempt asks for the same copy.
  const QVariantList values{order,
                            copyKind,
                            comNo,
                            comsNo,
                            comName,
                            extra.isNull() ? QStringLiteral("") : extra,
                            cust,
                            Clock::todayText(),
                            Clock::time().toString(QStringLiteral("hh:mm:ss"))};
  // The procedure numbers the copy from the order counters and answers with the number before the
  // COMMIT. The copies of attempts whose COMMIT went unanswered are looked for under those numbers.
  // Without a number in the answer such a copy cannot be found again: it is then reported
  // unreachable, never made a second time.
  QList<int> inDoubt;
  bool unnumbered = false;
  const auto storedSql = [&] {
    return QStringLiteral("SELECT COUNT(*) AS n FROM q_process_h WHERE f_icom_no = ? AND f_icoms_no = ? AND f_no IN ") +
           Dialect::inList(static_cast<int>(inDoubt.size()));
  };
  const auto storedValues = [&] {
    QVariantList v{comNo, comsNo};
    for (const int no : inDoubt) v << no;
    return v;
  };
  const WriteReadBack readBack = [&](DbConnection &rdb) {
    if (unnumbered) return ReadBack::Unknown;
    if (inDoubt.isEmpty()) return ReadBack::NotApplied;
    DbQuery q(rdb, QStringLiteral("set_order_trans2"));
    if (!q.exec(storedSql(), storedValues()) || !q.next()) return ReadBack::Unknown;
    return q.toInt(QStringLiteral("n")) > 0 ? ReadBack::Applied : ReadBack::NotApplied;
  };
  const WriteBody body = [&](WriteTransaction &tx) {
    const QVariant no = tx.scalar(tx.dialect().procedureCall(procedure, 9), values);
    if (tx.failure() != DbFailure::None) return false;
    bool numbered = false;
    const int copyNo = no.toString().trimmed().toInt(&numbered);
    if (!numbered || copyNo < 1) {
      unnumbered = true;
      return true;
    }
    // Taking the order counter waited for an earlier attempt whose COMMIT was still running: when
    // that copy is stored after all, this one is undone (nothing to change; reading back finds it).
    // The number just taken may be one an attempt rolled back had taken: it is not looked at.
    inDoubt.removeAll(copyNo);
    if (!inDoubt.isEmpty()) {
      const QVariant stored = tx.scalar(storedSql(), storedValues());
      if (tx.failure() != DbFailure::None || stored.toInt() > 0) return false;
    }
    inDoubt << copyNo;
    return true;
  };
  out = RunWriteAction(db, QStringLiteral("set_order_trans2"), body, readBack);
  return out.applied();
}

bool TransferOrder(DbConnection &db, const TUser_Info &user, const QString &orderNo, const QString &grpNo,
                   const QString &comNo, const QString &comsNo, const QString &comName, const QString &status,
                   const QString &car, WriteResult *result) {
  if (result) *result = WriteResult{WriteOutcome::NotApplied, {}};
  bool ok = false;
  const int order = orderNo.trimmed().toInt(&ok);
  if (!ok) return false;
  // The history row belongs to the receiving company; its name is read first, and the row's date
  // and time are taken once, so that every attempt writes the same row.
  const QString date = Clock::todayText();
  const QString time = Clock::time().toString(QStringLiteral("hh:mm:ss"));
  QString sql = QStringLiteral(
      "UPDATE q_process_h SET f_kGRP_NO = ?, f_kcom_no = ?, f_kcoms_no = ?, f_kcom_nm = ?, f_k_cd = '03',"
      " f_trans_YN = '01', f_last_time = ? WHERE f_no = ? AND f_status IN ('00','05')");
  QVariantList values{grpNo.trimmed().toInt(), comNo, comsNo, comName, time, order};
  if (!car.trimmed().isEmpty()) {
    sql += QStringLiteral(" AND f_car = ?");
    values << car.trimmed();
  }
  QString comNm;
  GetCompanyNameDb(db, comNo, comsNo, comNm);
  const BoundSql history =
      HandoverHistoryInsert(user, comNo + comsNo, comNm, date, time, orderNo, status, comNo, comsNo, comName);
  const WriteResult r =
      RunHandover(db, QStringLiteral("set_order_trans2"), bound(sql, values), history,
                  {order, date, time, QStringLiteral("-"), HandoverHistoryMemo(comNo, comsNo, comName)});
  if (result) *result = r;
  return r.applied();
}

}  // namespace drav
