/*
 * Finishes an order save after its row is stored, then covers the partner platform's share of a
 * save. The order number is read from the posted row, so the row must already carry it; the lock,
 * card payment, report and board all use that one number. The partner functions work in two
 * phases, statements first and calls to the platform later, and react to the same two senders.
 */
#include "orderentry/logic/order_after_save.h"

#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/orders/order_lock.h"
#include "core/orders/partner_records.h"
#include "core/services/services.h"
#include "orderentry/logic/order_history_text.h"
#include "orderentry/logic/order_save.h"
#include "platform/open_order.h"

namespace drav {

SavedOrderReport FinishOrderSave(OrderSession &s, const QString &savedStatus, const AfterSaveLinks &links) {
  OrderRecord &r = s.order;
  r.setModified(false);
  s.postedRow = r;
  SavedOrderReport report;
  report.orderNo = r.toInt(QProcessH::f_no.name);
  report.status = savedStatus;
  report.tableKind = s.TableKind;
  report.isNew = s.NewOrder;
  s.CallData.OrderNo = report.orderNo;

  // The callback is optional, and calling an empty std::function would throw.
  if (links.partnerPosted) links.partnerPosted();
  UnlockOrderOpen(links.lockDb, report.orderNo, links.user.ComNo.str(), links.user.ComsNo.str(), links.user.f_user_ID);
  s.LockReleased = true;
  BindVirtualAccount(links.db, r);
  s.OpenVAccountNo = r.str(QProcessH::f_vBankNo.name);
  // A payment taken before the order had a number is stored under its temporary key. Writing the
  // number here lets CardRowsStatement find it by f_order_no afterwards.
  if (s.CardPay.CardProcessed && !s.CardPay.CardKey.trimmed().isEmpty())
    ExecSql(links.db, QStringLiteral("Tframe_S2A1.XiButton_SaveClick"),
            QStringLiteral("UPDATE q_credit_history_new SET f_order_no = ? WHERE f_tmp_key = ? AND f_com_no = ? AND "
                           "f_coms_no = ?"),
            {report.orderNo, s.CardPay.CardKey.trimmed(), r.str(QProcessH::f_icom_no.name).trimmed(),
             r.str(QProcessH::f_icoms_no.name).trimmed()});
  OrderHistoryInput history;
  history.tableKind = s.TableKind;
  history.user = links.user;
  history.codes = links.codes;
  history.ownDocumentDispatch = links.ownCompany.MunseoSubal;
  // Compares against s.openedOrder, so that copy must still hold the order as it was opened when
  // this runs.
  WriteOrderHistory(links.db, links.historyDb, s.openedOrder, r, history);
  if (links.shareDriver) AssignSharePseudoDriver(links.db, s.SharedOrderQueue, *links.shareDriver);
  if (OrderBoardSink *board = Services().orderBoard)
    board->OrderSaved(QString::number(report.orderNo), report.status, report.tableKind, report.isNew);
  return report;
}

// Only builds the statements; running them is left to the caller.
QList<BoundSql> PartnerRecordStatements(SaveSender sender, int shareKind, int orderNo) {
  if (shareKind <= 0) return {};
  if (sender == SaveSender::WAllNone) return {KmcOrderInsert(orderNo)};
  if (sender == SaveSender::WSGrp) return {KmcOrderDelete(orderNo)};
  return {};
}

void PostOrderToPartnerPlatform(TOpenOrder &link, int orderNo, SaveSender sender, int shareKind) {
  if (shareKind <= 0) return;
  if (sender == SaveSender::WAllNone) link.OrderReg(orderNo);
  if (sender == SaveSender::WSGrp) link.OrderRegAutoUp(orderNo);
}

}  // namespace drav
