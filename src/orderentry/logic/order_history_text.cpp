/*
 * Records what happened to a saved order: WriteOrderHistory first pushes total and payment to a
 * twin company's order, then builds a memo and appends one history row. The memo comes from
 * OrderChangeText, which compares the loaded and saved records, unless the caller supplies its own
 * text. The twin settings live in process-wide statics that are emptied on application reset, so
 * they have to be set again afterwards, before the next order is written.
 */
#include "orderentry/logic/order_history_text.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/lookups/driver_lookups.h"
#include "core/orders/order_history.h"
#include "core/ui/prompt.h"

#include <QHash>

namespace drav {

const QString kOrderHistoryFailedMessage = QStringLiteral("오더 히스토리 기록 실패");

namespace {

constexpr int kCatOrderTypes = 2;
constexpr int kCatPayments = 5;

// The twin companies are part of the order entry's settings: reset with the application context.
QHash<QString, QString> &twins() {
  static QHash<QString, QString> map;
  // The initialiser runs once, on the first call, so the reset handler is registered a single
  // time. It clears the contents only; the map itself stays, and references to it remain valid.
  static const bool resetRegistered = [] {
    OnAppReset([] { map.clear(); });
    return true;
  }();
  (void)resetRegistered;
  return map;
}

// Same one-time registration as twins(). An empty string stands for no default twin.
QString &docTwin() {
  static QString twin;
  static const bool resetRegistered = [] {
    OnAppReset([] { twin.clear(); });
    return true;
  }();
  (void)resetRegistered;
  return twin;
}

// An amount with thousands separators and no mandatory digit: zero shows as nothing.
QString amount(qint64 won) {
  if (won == 0) return {};
  QString digits = QString::number(won < 0 ? -won : won);
  // Works from the right so that earlier positions stay correct: 1234567 gets a comma at 4, then
  // at 1, giving 1,234,567. The sign is left off until the end, so -123456 becomes -123,456 and no
  // comma follows the minus.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return won < 0 ? QLatin1Char('-') + digits : digits;
}

// The state an order is in: the waiting text for a waiting order (it names the kind of waiting),
// else the name of the status.
QString stateName(const OrderRecord &r, const CodeTable &codes) {
  const QString status = r.str(QProcessH::f_status.name);
  if (status == QLatin1String("00")) return r.str(QProcessH::f_wait_text.name).trimmed();
  return CodeName(codes, kCatStatusNames, status);
}

QString vehicleName(const OrderRecord &r, const CodeTable &codes) {
  return CarTypeName(codes, r.str(QProcessH::f_car.name), r.str(QProcessH::f_car_code.name));
}

bool differs(const OrderRecord &a, const OrderRecord &b, const char *column) {
  const QString c = QLatin1String(column);
  return a.str(c) != b.str(c);
}

// Compares as integers, where differs() compares the stored text exactly.
bool amountDiffers(const OrderRecord &a, const OrderRecord &b, const char *column) {
  const QString c = QLatin1String(column);
  return a.toInt64(c) != b.toInt64(c);
}

// Does nothing without a twin or when total, payment and f_money_trans are all unchanged. A change
// of f_money_trans alone also runs the update, though that amount is not itself written to the
// twin.
void mirrorToTwin(DbConnection &db, const OrderRecord &loaded, const OrderRecord &saved, int tableKind,
                  bool ownDocumentDispatch) {
  const QString twin = TwinTargetOf(saved.str(QProcessH::f_icom_no.name).trimmed(), ownDocumentDispatch);
  if (twin.isEmpty()) return;
  if (!amountDiffers(loaded, saved, "f_tot_amt") && !differs(loaded, saved, "f_payment") &&
      !amountDiffers(loaded, saved, "f_money_trans"))
    return;
  // The table name must come back with a blank on each side, because UPDATE%1SET has none of its
  // own.
  DbQuery q(db, QStringLiteral("WriteOrderHistory twin"));
  // Only the twin's order of the same day: the daily number starts again every day.
  q.exec(QStringLiteral("UPDATE%1SET f_tot_amt = ?, f_payment = ?, f_last_time = ?"
                        " WHERE f_icom_no = ? AND f_today_no = ? AND f_in_date = ?")
             .arg(ProcessTableName(tableKind, false, q.dialect(), QStringLiteral(" q_process_h "))),
         {saved.toInt64(QProcessH::f_tot_amt.name), saved.str(QProcessH::f_payment.name), Clock::timeText(), twin,
          saved.toInt(QProcessH::f_today_no.name), saved.str(QProcessH::f_in_date.name)});
}

}  // namespace

// The twin number is trimmed but the key is stored as given. Since mirrorToTwin looks up the
// trimmed f_icom_no, comNo has to be passed without surrounding blanks.
void SetTwinComNo(const QString &comNo, const QString &twinComNo) {
  if (twinComNo.trimmed().isEmpty())
    twins().remove(comNo);
  else
    twins().insert(comNo, twinComNo.trimmed());
}

QString TwinComNoOf(const QString &comNo) { return twins().value(comNo); }

void SetDocTwinComNo(const QString &twinComNo) { docTwin() = twinComNo.trimmed(); }

QString DocTwinComNo() { return docTwin(); }

// A company's own twin takes precedence; the document twin is only a fallback, and may itself be
// empty.
QString TwinTargetOf(const QString &intakeComNo, bool ownDocumentDispatch) {
  const QString own = TwinComNoOf(intakeComNo);
  if (!own.isEmpty()) return own;
  if (ownDocumentDispatch) return DocTwinComNo();
  return {};
}

// Appends one bracketed piece per change, in fixed order. A total going from 10000 to 12000 gives
// [10,000원->12,000원]; from 0 it gives [원->12,000원], as amount() shows zero as nothing. Some pieces
// start with a blank as separator, and the final trim removes it when such a piece comes first.
QString OrderChangeText(const OrderRecord &loaded, const OrderRecord &saved, const CodeTable &codes) {
  const OrderRecord &o = loaded;
  const OrderRecord &n = saved;
  QString text;
  // A change of either the company or the branch number counts as a transfer; the text names just
  // the new company.
  if (o.str(QProcessH::f_kcom_no.name) + o.str(QProcessH::f_kcoms_no.name) !=
      n.str(QProcessH::f_kcom_no.name) + n.str(QProcessH::f_kcoms_no.name))
    text += QStringLiteral("[오더이관:") + n.str(QProcessH::f_kcom_nm.name).trimmed() + QLatin1Char(']');
  if (amountDiffers(o, n, "f_tot_amt"))
    text += QLatin1Char('[') + amount(o.toInt64(QProcessH::f_tot_amt.name)) + QStringLiteral("원->") +
            amount(n.toInt64(QProcessH::f_tot_amt.name)) + QStringLiteral("원]");
  if (amountDiffers(o, n, "f_money_trans"))
    text += QStringLiteral(" 기사송금액[") + amount(o.toInt64(QProcessH::f_money_trans.name)) + QStringLiteral("원->") +
            amount(n.toInt64(QProcessH::f_money_trans.name)) + QStringLiteral("원]");
  if (differs(o, n, "f_payment"))
    text += QStringLiteral(" [") + CodeName(codes, kCatPayments, o.str(QProcessH::f_payment.name)) +
            QStringLiteral("->") + CodeName(codes, kCatPayments, n.str(QProcessH::f_payment.name)) + QLatin1Char(']');
  // Tied to f_status, so an order that stays at "00" adds nothing here even if its waiting text
  // changed.
  if (differs(o, n, "f_status"))
    text += QStringLiteral(" [") + stateName(o, codes) + QStringLiteral("->") + stateName(n, codes) + QLatin1Char(']');
  if (differs(o, n, "f_order_type"))
    text += QStringLiteral(" [") + CodeName(codes, kCatOrderTypes, o.str(QProcessH::f_order_type.name)) +
            QStringLiteral("->") + CodeName(codes, kCatOrderTypes, n.str(QProcessH::f_order_type.name)) +
            QLatin1Char(']');
  // The vehicle name is made from both columns, so a change in either or both yields a single
  // entry.
  if (differs(o, n, "f_car") || differs(o, n, "f_car_code"))
    text +=
        QStringLiteral(" [") + vehicleName(o, codes) + QStringLiteral("->") + vehicleName(n, codes) + QLatin1Char(']');
  // Block fields and notes: a trailing blank typed into the new value is no change.
  static const char *const kBlockColumns[] = {"f_s_cust_nm", "f_s_nm",      "f_s_addr", "f_s_tel",
                                              "f_e_cust_nm", "f_e_nm",      "f_e_addr", "f_e_tel",
                                              "f_s_pos_drv", "f_e_pos_drv", "f_etc"};
  // The array order is the order in the memo. A field that was empty before appears as [->new
  // text].
  for (const char *column : kBlockColumns) {
    const QString before = o.str(QLatin1String(column));
    const QString after = n.str(QLatin1String(column)).trimmed();
    if (before != after) text += QLatin1Char('[') + before + QStringLiteral("->") + after + QLatin1Char(']');
  }
  // The dispatch number decides whether there is an entry, while the ID and driver name shown are
  // those of the saved order.
  if (o.str(QProcessH::f_per_no.name) != n.str(QProcessH::f_per_no.name).trimmed())
    text += QStringLiteral("[직권배차:") + n.str(QProcessH::f_per_ID.name).trimmed() + QLatin1Char(':') +
            n.str(QProcessH::f_drv_nm.name).trimmed() + QLatin1Char(']');
  return text.trimmed();
}

// The mirror step reports nothing back, so the history row is written whatever became of it. The
// return value speaks for the history row alone.
bool WriteOrderHistory(DbConnection &db, DbConnection &historyDb, const OrderRecord &loaded, const OrderRecord &saved,
                       const OrderHistoryInput &input) {
  mirrorToTwin(db, loaded, saved, input.tableKind, input.ownDocumentDispatch);

  // Blank caller text falls back to the change text. Other text replaces it entirely and is stored
  // untrimmed.
  const QString memo = input.text.trimmed().isEmpty() ? OrderChangeText(loaded, saved, input.codes) : input.text;
  // The row of the order window: the intake company, the user's number, the driver's mobile.
  TOrderHistory h;
  h.f_order_no = saved.toInt(QProcessH::f_no.name);
  h.f_drv_no = saved.toInt(QProcessH::f_drv_no.name);
  // With a driver number of 0 or less the ID and mobile stay empty and the mobile lookup is
  // skipped, while the driver name is still copied from the order.
  const bool hasDriver = h.f_drv_no > 0;
  h.f_drv_id = hasDriver ? saved.str(QProcessH::f_drv_ID.name) : QString();
  // The mobile is read over db, the connection of the twin update, although the row itself goes to
  // historyDb.
  h.f_drv_hp = hasDriver ? GetDriverMobile(db, h.f_drv_no) : QString();
  h.f_drv_nm = saved.str(QProcessH::f_drv_nm.name);
  h.f_status = saved.str(QProcessH::f_status.name);
  h.f_com_no = saved.str(QProcessH::f_icom_no.name);
  h.f_coms_no = saved.str(QProcessH::f_icoms_no.name);
  h.f_com_nm = saved.str(QProcessH::f_icom_nm.name);
  h.f_user = input.user.f_user_nm;
  h.f_user_cd = input.user.f_user_no;
  h.f_memo = memo;
  h.f_etc = QStringLiteral("상황실 수동 조작");
  h.f_cancel_cd = saved.str(QProcessH::f_cancel_cd.name);
  h.f_cancel_txt = saved.str(QProcessH::f_cancel_txt.name);
  const bool ok = AddOrderHistory(historyDb, h);
  if (!ok) ShowInfo(kOrderHistoryFailedMessage);
  return ok;
}

}  // namespace drav
