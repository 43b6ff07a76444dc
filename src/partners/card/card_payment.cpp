/*
 * Carries a card approval or cancellation to SMARTRO or ONOFF through a library loaded at run
 * time, then stores it in q_credit_history_new by the vendor's database procedure. CardPayment
 * drives this: the vendor step fills a CardResult, the card data is wiped, and just a transaction
 * the vendor accepted goes on to record. Because the vendor has already acted by then, a lost
 * database answer is settled by reading the row back before any second try. Both vendor paths read
 * the shared settings of CardVendorConfig. The remaining functions read a balance or a company's
 * vendor, or send a receipt mail, and PartnerCardPayments forwards to them.
 */
#include "partners/card/card_payment.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/query.h"
#include "core/db/read_once_more.h"
#include "core/db/server_session.h"
#include "core/db/sql_trace.h"
#include "core/db/tables/company_tables.h"
#include "core/db/write_action.h"
#include "core/settings.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"
#include "partners/card/card_abi.h"
#include "partners/card/smartro_message.h"
#include "platform/program_library.h"

#include <QByteArray>

#include <array>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace drav {

namespace {

// Time the SMARTRO library is given beyond its own time-out to hand its answer back.
constexpr int kSmartroGraceMs = 1000;
const QString kOnoffMissingText = QStringLiteral("카드결제 모듈을 찾을 수 없습니다.");

// Overwrites the characters before letting go of the string; clear alone would not touch them.
void wipe(QString &s) {
  s.fill(QChar(u'\0'));
  s.clear();
}

// The card number and expiry leave memory with the call.
void wipeCard(CardRequest &r) {
  wipe(r.cardNo);
  wipe(r.expiryYear);
  wipe(r.expiryMonth);
  wipe(r.verification);
}

// ---------------------------------------------------------------- SMARTRO

// One exchange, shared with the thread that makes it: a library that never returns keeps it (and
// itself loaded) until it does, while the caller has long been told of the failure.
struct SmartroCall {
  // Held here so that the library's code stays loaded for as long as the thread may be running in
  // it.
  std::shared_ptr<ProgramLibrary> lib;
  DravSmartroExchangeFn exchange = nullptr;
  // The call's own copies: the library gets pointers into them and may still be using them after
  // the caller has returned.
  QByteArray address, request;
  int port = 0, timeoutMs = 0;
  // One byte more than the library is given to fill, so there is room for a closing null.
  std::array<char, DRAV_SMARTRO_REPLY_BYTES + 1> reply{};
  // Guards done. The reply is written before the thread takes the lock, and the caller reads it
  // after seeing done under that lock.
  std::mutex lock;
  std::condition_variable doneSignal;
  bool done = false;
};

// The reply, or empty when there was no library, no entry, no reply within the time-out.
QByteArray smartroExchange(const QString &folder, const CardVendorSettings &cfg, QByteArray &request) {
  // Shared ownership is what lets either side finish first: the caller on a time-out, or the
  // thread on a normal answer.
  auto call = std::make_shared<SmartroCall>();
  call->lib = std::make_shared<ProgramLibrary>(folder, cfg.smartroLibrary);
  call->exchange = call->lib->resolve<DravSmartroExchangeFn>("Exchange");
  if (!call->exchange) return {};
  call->address = ToCp949(cfg.smartroAddress);
  call->port = cfg.smartroPort;
  call->timeoutMs = cfg.smartroTimeoutMs;
  call->request = request;
  // Both arrays share one buffer until fill detaches this one, so the call keeps the real bytes
  // while the caller's request is zeroes from here on.
  request.fill('\0');
  // Detached because joining would block the caller on a library that does not return. The
  // lambda's copy of call keeps the library, the buffers and the lock alive.
  std::thread([call] {
    call->exchange(call->address.constData(), call->port, call->timeoutMs, call->request.constData(),
                   call->reply.data());
    // Taken after the exchange, not around it; otherwise the caller's timed wait could not get the
    // lock back at its time-out.
    std::lock_guard<std::mutex> hold(call->lock);
    call->request.fill('\0');
    call->done = true;
    call->doneSignal.notify_all();
  }).detach();
  std::unique_lock<std::mutex> hold(call->lock);
  // With a configured time-out of 5000 ms the caller waits up to 6000 ms. The predicate covers an
  // answer that came before the wait began, and spurious wake-ups.
  const bool answered = call->doneSignal.wait_for(
      hold, std::chrono::milliseconds(cfg.smartroTimeoutMs + kSmartroGraceMs), [&call] { return call->done; });
  // After a time-out the reply must not be read, since the library may still be writing to it.
  if (!answered) return {};
  // Ends the text even if the library filled the whole buffer; the array returned stops at the
  // first null.
  call->reply.back() = '\0';
  return QByteArray(call->reply.data());
}

QString numberText(const QString &digits) { return digits.trimmed(); }
// Leading zeros are accepted, so "000012000" gives 12000. Empty, non-numeric or overflowing text
// gives 0.
int numberOf(const QString &text) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  return ok ? v : 0;
}
// "20240305" becomes "2024-03-05". Fewer than 8 characters give an empty text, and anything past
// the eighth is dropped.
QString dashedDate(const QString &yyyymmdd) {
  const QString d = yyyymmdd.trimmed();
  return d.size() < 8 ? QString() : d.left(4) + QLatin1Char('-') + d.mid(4, 2) + QLatin1Char('-') + d.mid(6, 2);
}
// "143005" becomes "14:30:05"; fewer than 6 characters give an empty text.
QString colonTime(const QString &hhmmss) {
  const QString t = hhmmss.trimmed();
  return t.size() < 6 ? QString() : t.left(2) + QLatin1Char(':') + t.mid(2, 2) + QLatin1Char(':') + t.mid(4, 2);
}

// The exchange and the result; false when the exchange failed. tranKey: the key the request carried.
bool smartroPay(const QString &folder, const CardRequest &r, CardResult &result, QString &tranKey, QString &replyType) {
  const CardVendorSettings cfg = CardVendorConfig();
  // Read once, so the transaction key and the request carry the same moment.
  const QDateTime now = Clock::now();
  tranKey = SmartroTransactionKey(now, r.ownComNo, r.userNo);
  QByteArray request = BuildSmartroRequest(r, now, tranKey);
  // Must be made before the exchange, which zeroes request.
  const QString tracedRequest = SmartroTraceText(request);
  const QByteArray reply = smartroExchange(folder, cfg, request);
  SqlTrace(QStringLiteral("Card Receive"), tracedRequest + QStringLiteral("\n----------\n") + SmartroTraceText(reply));
  // Empty stands for a missing library, a missing entry and a time-out alike. On a time-out the
  // outcome at the vendor is not known here.
  if (reply.isEmpty()) {
    result.message = kCardExchangeFailedText;
    return false;
  }
  // The highest index read below is 25, so CutSmartroReply has to return at least 26 fields even
  // for a short reply.
  const QStringList f = CutSmartroReply(reply);
  replyType = f[1].trimmed();
  result.code = f[2].trimmed();
  result.message = f[3].trimmed();
  result.approvalNo = f[21].trimmed();
  result.dateTime = f[22].trimmed();
  result.tid = f[25].trimmed();
  result.amount = numberOf(f[15]);
  result.vat = numberOf(f[17]);
  result.date = dashedDate(f[23]);
  // The time is cut from the combined stamp: from "20240305143005" the six characters at position
  // 8 give "14:30:05". The date comes from a field of its own.
  result.time = colonTime(result.dateTime.mid(8, 6));
  // A saved order's rows are found by order number and carry no key; an unsaved order needs the
  // key to find its rows again.
  result.tranKey = r.orderNo > 0 ? QString() : tranKey;
  return true;
}

// ---------------------------------------------------------------- ONOFF

struct WideOut {
  std::array<char16_t, DRAV_ONOFF_OUT_UNITS> units{};
  char16_t *data() { return units.data(); }
  // Puts a null in the last unit first, so the conversion stops inside the buffer even when the
  // library filled it completely.
  QString str() {
    units.back() = u'\0';
    return QString::fromUtf16(units.data()).trimmed();
  }
};

// Keep the result in a named variable while its c_str is in use; the pointer ends with the string.
std::u16string wide(const QString &s) { return s.toStdU16String(); }

// The library's call went through (1); result filled. called: the entries were there.
bool onoffPay(const QString &folder, const CardRequest &r, CardResult &result, QString &tranSeq, bool &called) {
  // Lets the caller tell a library that could not be used from a call that was made and failed, as
  // both return false.
  called = false;
  ProgramLibrary lib(folder, CardVendorConfig().onoffLibrary);
  const auto approve = lib.resolve<DravOnoffApprovalFn>("CardApproval");
  const auto cancel = lib.resolve<DravOnoffCancelFn>("ApprovalCancel");
  const auto mail = lib.resolve<DravOnoffSendMailFn>("SendMail");
  // All three entries are required for a payment or a cancellation, although the mail entry is not
  // called in this function.
  if (!approve || !cancel || !mail) return false;
  called = true;
  const QByteArray key = ToCp949(r.merchantId.trimmed());
  std::array<WideOut, 13> out;
  int32_t rc = 0;
  if (r.cancel != 1) {
    // The amount includes 10% tax. For 10000 the division gives 9090.9, cut to 9090, and the tax
    // is the remaining 910; taking the remainder keeps the two parts adding up to the amount.
    const int supply = int(r.amount / 1.1);
    const int vat = r.amount - supply;
    // Named, writable arrays, so that the card number and expiry can be zeroed once the call is
    // over.
    QByteArray card = ToCp949(r.cardNo), expiry = ToCp949(r.expiryYear + r.expiryMonth);
    const std::u16string name = wide(r.buyerName), phone = wide(r.buyerPhone), goods = wide(r.goodsName);
    rc = approve(key.constData(), card.constData(), expiry.constData(), r.amount, supply, 0, vat, "00", name.c_str(),
                 phone.c_str(), goods.c_str(), out[0].data(), out[1].data(), out[2].data(), out[3].data(),
                 out[4].data(), out[5].data(), out[6].data(), out[7].data(), out[8].data(), out[9].data(),
                 out[10].data(), out[11].data(), out[12].data());
    card.fill('\0');
    expiry.fill('\0');
    // Taken before rc is checked, because CardPayment logs and shows them when the call failed.
    result.code = out[0].str();
    result.message = out[1].str();
    if (rc != 1) return false;
    tranSeq = out[8].str();
    result.approvalNo = out[9].str();
    result.dateTime = out[10].str();
    result.amount = numberOf(out[11].str());
    // The tax computed above, not a figure from the reply.
    result.vat = vat;
    result.tranKey = tranSeq;
  } else {
    const QByteArray seq = ToCp949(r.seqNo.trimmed()), appr = ToCp949(r.approvalNo.trimmed()),
                     date = ToCp949(r.cancelDate.trimmed());
    rc = cancel(key.constData(), 1, r.amount, seq.constData(), appr.constData(), date.constData(), out[0].data(),
                out[1].data(), out[2].data(), out[3].data(), out[4].data(), out[5].data());
    result.code = out[0].str();
    result.message = out[1].str();
    if (rc != 1) return false;
    // A cancellation returns date and time apart; joined, they have the same form as an approval's
    // stamp for the cutting below.
    result.dateTime = out[2].str() + out[3].str();
    result.amount = numberOf(out[4].str());
    result.vat = 0;
  }
  result.date = dashedDate(result.dateTime.left(8));
  result.time = colonTime(result.dateTime.mid(8, 6));
  // For ONOFF the merchant key serves as the transaction id, and findCardRow later looks for the
  // row by it.
  result.tid = r.merchantId.trimmed();
  return true;
}

// A failed ONOFF call for the vendor's support: the card only masked; errors ignored.
void logOnoffFailure(DbConnection &db, const CardRequest &r, const CardResult &result, const CardStamp &stamp) {
  ExecSql(
      db, QStringLiteral("CardPayment.q_card_err_log"),
      QStringLiteral("INSERT INTO q_card_err_log (f_com_no, f_coms_no, f_in_date, f_in_time, f_cardnum, f_user_nm, "
                     "f_user_hp, f_cancel, f_err_code, f_err_msg, f_vender) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      {r.ownComNo, r.ownComsNo, stamp.date, stamp.time, MaskCardNumber(r.cardNo), TruncateMbcs(r.buyerName, 20),
       TruncateMbcs(r.buyerPhone, 20), r.cancel, TruncateMbcs(result.code, 10), TruncateMbcs(result.message, 200),
       QStringLiteral("ONOFF")});
}

// ---------------------------------------------------------------- recording

// The 27 values of the vendor's recording procedure, in its order.
QVariantList recordValues(int kind, const CardRequest &r, const CardResult &result, const QString &cardKey,
                          const QString &vendorKey) {
  const bool cancel = r.cancel == 1;
  const bool smartro = kind == 3;
  // 1 marks a payment made before its order was saved.
  const int tmpFlag = r.orderNo <= 0 ? 1 : 0;
  const bool sameCompany = r.orderComNo == r.cardComNo && r.orderComsNo == r.cardComsNo;
  // Set when there is a fee of at least 1 and the card's company differs from the order's by code
  // or branch. A fee of 500 within one company gives 0.
  const int feeFlag = r.agencyFee < 1 || sameCompany ? 0 : 1;
  const QString fee = QString::number(r.agencyFee) + QStringLiteral("원");
  // The arrow shows the direction: from the order's company to the card's for an approval, and
  // back again for a cancellation.
  const QString text =
      cancel
          ? QStringLiteral("[카드승인취소]카드결제금액(") + r.cardComNo + QLatin1Char('-') + r.cardComsNo +
                QStringLiteral("->") + r.orderComNo + QLatin1Char('-') + r.orderComsNo + QStringLiteral(")수수료") + fee
          : QStringLiteral("[카드승인]카드결제금액(") + r.orderComNo + QLatin1Char('-') + r.orderComsNo +
                QStringLiteral("->") + r.cardComNo + QLatin1Char('-') + r.cardComsNo + QStringLiteral(")수수료") + fee;
  // These 13 values are common to both procedures; 11 follow from the branch and 3 at the end, 27
  // in all. The order is the procedures' parameter order.
  QVariantList v{r.orderNo,  r.orderGrpNo, r.orderComNo, r.orderComsNo, r.cardGrpNo, r.cardComNo, r.cardComsNo,
                 r.ownGrpNo, r.ownComNo,   r.ownComsNo,  r.userNo,      r.userId,    r.userName};
  if (!cancel) {
    // An approval passes the merchant first and a cancellation does not, so the approval number
    // sits at index 17 here and at 16 below. record relies on both positions.
    v << (smartro ? r.merchantId.left(10) : r.merchantId.trimmed()) << tmpFlag << feeFlag << result.dateTime
      << result.approvalNo << result.tid << cardKey << vendorKey << 0 << result.amount << 0;
  } else {
    // A SMARTRO cancellation is stored under its card key, an ONOFF one under the sequence of the
    // approval it cancels.
    const QString key = smartro ? cardKey : r.seqNo.trimmed();
    // Two approval numbers go in: the one to store, then the cancelled one. For ONOFF they are the
    // same. The amount moves from the incoming place to the outgoing one.
    v << tmpFlag << feeFlag << result.dateTime << (smartro ? result.approvalNo : r.approvalNo.trimmed())
      << r.approvalNo.trimmed() << result.tid << key << key << 1 << 0 << result.amount;
  }
  // The fee, then what is left after it: 50000 with a fee of 1000 passes 1000 and 49000.
  v << r.agencyFee << result.amount - r.agencyFee << TruncateMbcs(text, 50);
  // An empty text is passed as one, never as NULL (a saved order's card key).
  for (QVariant &value : v)
    if (value.typeId() == QMetaType::QString && value.toString().isNull()) value = QStringLiteral("");
  return v;
}

// What the table holds of a recording whose procedure got no answer.
enum class StoredCardRow { Present, Absent, Unknown };

// The row the vendor's procedure writes for this transaction: its approval number and
// transaction id, the vendor, approval "00" or cancellation "02".
StoredCardRow findCardRow(DbConnection &db, const QString &vendor, bool cancel, const CardResult &result,
                          const QString &approvalNo) {
  // Set by a read that succeeded and reported as Unknown otherwise, so a failed read cannot pass
  // for an absent row.
  bool present = false;
  const bool read = ReadOnceMore([&](DbFailure &failure) {
    DbQuery q(db, QStringLiteral("CardPayment.readBack"));
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM q_credit_history_new") + q.dialect().noLock() +
                        QStringLiteral(" WHERE f_appr_no = ? AND f_tid = ? AND f_vender = ? AND f_service_gubun = ?");
    bool row = false;
    if (!ReadFirstRow(q, sql, {approvalNo, result.tid, vendor, cancel ? QStringLiteral("02") : QStringLiteral("00")},
                      failure, row))
      return false;
    present = row && q.value(0).toInt() > 0;
    return true;
  });
  if (!read) return StoredCardRow::Unknown;
  return present ? StoredCardRow::Present : StoredCardRow::Absent;
}

// The vendor has already carried out the transaction, so the result speaks of the stored row
// alone: Recorded, NotRecorded, or RecordUnknown when the database could not settle it.
CardOutcome record(DbConnection &db, int kind, const CardRequest &r, const CardResult &result, const QString &cardKey,
                   const QString &vendorKey) {
  const bool cancel = r.cancel == 1;
  const QString vendor = CardVendorName(kind);
  // Gives names such as svr2_smartro_card_insert and svr2_onoff_card_insert_cancel.
  const QString proc = QStringLiteral("svr2_%1_card_insert%2")
                           .arg(kind == 3 ? QStringLiteral("smartro") : QStringLiteral("onoff"),
                                cancel ? QStringLiteral("_cancel") : QString());
  // Built once, so that a second run passes exactly the values of the first.
  const QVariantList values = recordValues(kind, r, result, cardKey, vendorKey);
  // The row's approval number as the procedure stores it (an ONOFF cancellation: the cancelled one).
  const QString storedApproval = values.value(cancel ? 16 : 17).toString().trimmed();
  DbFailure failure = DbFailure::None;
  {
    DbQuery q(db, QStringLiteral("Card Insert"));
    bool row = false;
    // The procedure confirms by returning a row. An answer without one is not taken as success and
    // goes on to the checks below.
    if (ReadFirstRow(q, q.dialect().procedureCall(proc, int(values.size())), values, failure, row) && row)
      return CardOutcome::Recorded;
  }
  // Refused by the database: nothing stored, and it would refuse again.
  if (failure == DbFailure::Refused || failure == DbFailure::DuplicateKey) return CardOutcome::NotRecorded;
  // The answer was lost (the connection cut, no answer within the bound): the procedure may have run
  // to its end, or may still be running on a slow server. The row tells once the session that ran it
  // is gone; when it is absent, the recording runs once more, read back as one write action.
  const qint64 session = db.serverSessionId();
  // A row found at this first look settles the matter without waiting for the session to end.
  StoredCardRow row = findCardRow(db, vendor, cancel, result, storedApproval);
  if (row == StoredCardRow::Absent) {
    // While the first session may still be working, an absent row proves nothing, and a second run
    // could store the payment twice.
    if (AwaitSessionEnd(db, session, db.readBoundMs()) != ServerSession::Gone) return CardOutcome::RecordUnknown;
    // Looks again, since the procedure may have finished between the first look and the end of its
    // session.
    row = findCardRow(db, vendor, cancel, result, storedApproval);
  }
  if (row == StoredCardRow::Present) return CardOutcome::Recorded;
  if (row == StoredCardRow::Unknown) return CardOutcome::RecordUnknown;
  const WriteResult again = RunWriteAction(
      db, QStringLiteral("Card Insert"),
      [&](WriteTransaction &t) {
        return t.scalar(t.dialect().procedureCall(proc, int(values.size())), values).isValid();
      },
      [&](DbConnection &c) {
        // Tells the write action whether its own lost answer was applied, by the same row test as
        // above. A failed read stays Unknown and does not count as absent.
        switch (findCardRow(c, vendor, cancel, result, storedApproval)) {
          case StoredCardRow::Present: return ReadBack::Applied;
          case StoredCardRow::Absent: return ReadBack::NotApplied;
          case StoredCardRow::Unknown: break;
        }
        return ReadBack::Unknown;
      },
      1);
  if (again.applied()) return CardOutcome::Recorded;
  // An unreachable server leaves open whether the second run was stored; other failures count as
  // not stored.
  return again.outcome == WriteOutcome::Unreachable ? CardOutcome::RecordUnknown : CardOutcome::NotRecorded;
}

}  // namespace

// The SMARTRO address and the receipt page have no default given here, while the libraries, the
// port and the time-out do. An empty receipt page makes CardReceiptSmsText return an empty text.
CardVendorSettings LoadCardVendorSettings(const Settings &settings) {
  CardVendorSettings s;
  s.smartroLibrary = settings.text(kKeySmartroLibrary, kDefaultSmartroLibrary);
  s.onoffLibrary = settings.text(kKeyOnoffLibrary, kDefaultOnoffLibrary);
  s.smartroAddress = settings.text(kKeySmartroAddress);
  s.smartroPort = settings.number(kKeySmartroPort, 50101);
  s.smartroTimeoutMs = settings.number(kKeySmartroTimeoutMs, 5000);
  s.receiptPage = settings.text(kKeyCardReceiptPage);
  return s;
}

// One object for the whole process, handed out by reference: assigning to it changes what later
// payments read.
CardVendorSettings &CardVendorConfig() {
  static CardVendorSettings settings;
  return settings;
}

// Every kind but 3 gives ONOFF, 0 included. record gets here with 3 or 4, as other kinds end as
// Failed before it.
QString CardVendorName(int vendorKind) { return vendorKind == 3 ? QStringLiteral("SMARTRO") : QStringLiteral("ONOFF"); }

// The request is changed: its card number, expiry and verification are empty on return, so a
// further attempt needs them entered again.
CardOutcome CardPayment(const QString &folder, DbConnection &db, CardRequest &r, CardResult &result, int vendorKind,
                        const CardStamp &stamp, const QString &rowKey) {
  result = CardResult{};
  CardOutcome outcome = CardOutcome::Failed;
  QString cardKey, vendorKey;
  if (vendorKind == 3) {
    QString replyType;
    if (!smartroPay(folder, r, result, vendorKey, replyType)) {
      outcome = CardOutcome::Failed;
    } else if (result.code != kCardDoneCode ||
               (replyType != QLatin1String("6210") && replyType != QLatin1String("6410"))) {
      // The vendor did answer, but with another code or reply type than a completed approval or
      // cancellation; nothing is recorded.
      outcome = CardOutcome::Refused;
    } else {
      // The rows of an unsaved order stay under the key of its first payment.
      if (r.orderNo <= 0 && !rowKey.trimmed().isEmpty()) result.tranKey = rowKey.trimmed();
      // With row key "A1" and this payment's own key "B2", cardKey is "A1" and vendorKey stays
      // "B2". For a saved order cardKey is empty.
      cardKey = result.tranKey;
      outcome = CardOutcome::Recorded;
    }
  } else if (vendorKind == 4) {
    bool called = false;
    if (!onoffPay(folder, r, result, vendorKey, called)) {
      // Logged before the heading is put in front of the message, so the log holds the library's
      // own text, and before the card number is wiped, as the log masks it.
      if (called) logOnoffFailure(db, r, result, stamp);
      result.message = (r.cancel == 1 ? QStringLiteral("카드취소실패\r\n") : QStringLiteral("카드승인실패\r\n")) +
                       (called ? result.message : kOnoffMissingText);
      // Without the library nothing was sent, which counts as Refused; a call that was made and
      // failed is Failed.
      outcome = called ? CardOutcome::Failed : CardOutcome::Refused;
    } else if (result.code != kCardDoneCode) {
      outcome = CardOutcome::Refused;
    } else {
      // Sent before tranKey may be replaced by the row key, because the mail needs this payment's
      // own sequence. A mail that fails does not change the outcome.
      if (r.email.contains(QLatin1Char('@')) && r.cancel != 1)
        SendCardReceiptMail(folder, r.orderComName, result.tranKey, r.email);
      if (r.orderNo <= 0 && !rowKey.trimmed().isEmpty()) result.tranKey = rowKey.trimmed();
      cardKey = result.tranKey;
      outcome = CardOutcome::Recorded;
    }
  }
  // Runs for every outcome and before the recording, which does not need the card data.
  wipeCard(r);
  if (outcome != CardOutcome::Recorded) return outcome;
  return record(db, vendorKind, r, result, cardKey, vendorKey);
}

// False covers both a missing library or entry and a call that did not return 1.
bool SendCardReceiptMail(const QString &folder, const QString &senderName, const QString &tranSeq,
                         const QString &email) {
  ProgramLibrary lib(folder, CardVendorConfig().onoffLibrary);
  const auto send = lib.resolve<DravOnoffSendMailFn>("SendMail");
  if (!send) return false;
  const std::u16string a = wide(senderName), b = wide(tranSeq), c = wide(email);
  return send(a.c_str(), b.c_str(), c.c_str()) == 1;
}

// Returns approvals minus cancellations: 30000 in and 10000 out give 20000. The count and read
// pointers may be null.
int GetCardBalance(DbConnection &db, int orderNo, const QString &tmpKey, int *count, bool *read) {
  if (count) *count = 0;
  if (read) *read = true;
  const QString key = tmpKey.trimmed();
  // With neither an order number nor a key there is nothing to look up, so 0 is returned and read
  // stays true.
  if (orderNo <= 0 && key.isEmpty()) return 0;
  DbQuery q(db, QStringLiteral("GetCardBalance"));
  const QString rows = QStringLiteral(
                           "SELECT COUNT(*) AS cnt, COALESCE(SUM(f_in_amt), 0) - COALESCE(SUM(f_out_amt), 0) AS bal "
                           "FROM q_credit_history_new") +
                       q.dialect().noLock();
  // A saved order is found by its number. The key is used for unsaved ones alone, whose rows have
  // a negative order number; cash receipts are left out of both.
  const bool ok =
      orderNo > 0
          ? q.exec(rows + QStringLiteral(" WHERE f_order_no = ? AND f_service_gubun IN ('00', '02')"), {orderNo})
          : q.exec(rows + QStringLiteral(" WHERE f_tmp_key = ? AND f_order_no < 0 "
                                         "AND f_service_gubun IN ('00', '02')"),
                   {key});
  if (!ok || !q.next()) {
    // Tells a balance that could not be read from a real 0, which the return value cannot do.
    if (read) *read = false;
    return 0;
  }
  if (count) *count = q.toInt(QStringLiteral("cnt"));
  return q.toInt(QStringLiteral("bal"));
}

// A failed query, a company without a row and an empty terminal id all return the default
// CardVendor, so the caller cannot tell them apart.
CardVendor GetCardVendor(DbConnection &db, const QString &comNo, const QString &comsNo) {
  CardVendor v;
  DbQuery q(db, QStringLiteral("GetCardVendor"));
  if (!q.exec(QStringLiteral("SELECT f_grp_no, f_card_app_fee, f_card_smilepay_id, f_vendor FROM q_init_val") +
                  q.dialect().noLock() + QStringLiteral(" WHERE f_com_no = ? AND f_coms_no = ?"),
              {comNo, comsNo}) ||
      !q.next())
    return v;
  const QString id = q.str(QInitVal::f_card_smilepay_id.name).trimmed();
  if (id.isEmpty()) return v;
  v.terminalId = id;
  v.grpNo = q.toInt(QInitVal::f_grp_no.name);
  v.feeRate = q.toDouble(QInitVal::f_card_app_fee.name);
  // Any name other than SMARTRO means ONOFF here, whereas CardVendorKindOf gives 0 for an unknown
  // one.
  v.kind = q.str(QInitVal::f_vendor.name) == QLatin1String("SMARTRO") ? 3 : 4;
  return v;
}

CardVendor PartnerCardPayments::vendorOf(DbConnection &db, const QString &comNo, const QString &comsNo) {
  return GetCardVendor(db, comNo, comsNo);
}

CardOutcome PartnerCardPayments::pay(DbConnection &db, CardRequest &request, CardResult &result, int vendorKind,
                                     const CardStamp &stamp, const QString &rowKey) {
  // The vendor libraries are looked for in the program's own folder.
  return CardPayment(App().ExeDir, db, request, result, vendorKind, stamp, rowKey);
}

int PartnerCardPayments::balance(DbConnection &db, int orderNo, const QString &tmpKey, int *count, bool *read) {
  return GetCardBalance(db, orderNo, tmpKey, count, read);
}

bool PartnerCardPayments::sendReceiptMail(const QString &senderName, const QString &tranSeq, const QString &email) {
  return SendCardReceiptMail(App().ExeDir, senderName, tranSeq, email);
}

}  // namespace drav
