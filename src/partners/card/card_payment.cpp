#include "partners/card/card_payment.h"

#include "core/app_context.h"
#include "core/db/query.h"
#include "core/db/read_once_more.h"
#include "core/db/server_session.h"
#include "core/db/tables/company_tables.h"
#include "core/settings.h"
#include "core/text/text_helpers.h"
#include "partners/card/card_abi.h"

#include <QByteArray>

#include <array>
#include <memory>

namespace drav {

namespace {

struct CardLibState {
  QString fileName = kDefaultCardPayLibrary;
  std::unique_ptr<TCardLib> lib;
};

CardLibState &cardLib() {
  static CardLibState state;
  static const bool resetRegistered = [] {
    OnAppReset([] { state.lib.reset(); });
    return true;
  }();
  (void)resetRegistered;
  return state;
}

// A buffer for one out-text of the library.
struct OutText {
  std::array<char, 256> bytes{};
  DravText text{bytes.data(), int(bytes.size())};
  QString str() const { return QString::fromUtf8(bytes.data()).trimmed(); }
};

// What the table holds of a recording whose procedure got no answer.
enum class StoredCardRow { Present, Absent, Unknown };

// The row the vendor's procedure writes for this exchange: its approval number (and for a
// cancellation the approval it cancels), the vendor, approval "00" or cancellation "02", and the key
// it was kept under.
StoredCardRow FindCardRow(DbConnection &db, const QString &vendor, bool cancel, const QString &key,
                          const QString &approvalNo, const QString &cancelledApprovalNo) {
  QVariantList values{approvalNo.trimmed(), vendor, cancel ? QStringLiteral("02") : QStringLiteral("00"), key};
  bool present = false;
  const bool read = ReadOnceMore([&](DbFailure &failure) {
    DbQuery q(db, QStringLiteral("CardPayment.readBack"));
    QString sql = QStringLiteral("SELECT COUNT(*) FROM q_credit_history_new") + q.dialect().noLock() +
                  QStringLiteral(" WHERE f_appr_no = ? AND f_vender = ? AND f_service_gubun = ? AND f_tmp_key = ?");
    QVariantList v = values;
    if (cancel) {
      sql += QStringLiteral(" AND f_org_appr_no = ?");
      v << cancelledApprovalNo.trimmed();
    }
    bool row = false;
    if (!ReadFirstRow(q, sql, v, failure, row)) return false;
    present = row && q.value(0).toInt() > 0;
    return true;
  });
  if (!read) return StoredCardRow::Unknown;
  return present ? StoredCardRow::Present : StoredCardRow::Absent;
}

}  // namespace

TCardLib::TCardLib(const QString &folder, const QString &fileName) : lib_(folder, fileName) {
  pay_ = reinterpret_cast<void *>(lib_.resolve<DravCardPayFn>("CardPay"));
}

bool TCardLib::Pay(int vendorKind, const CardRequest &r, CardResult &result) {
  result = CardResult{};
  if (!pay_) {
    result.code = kCardLibraryMissingCode;
    result.message = kCardLibraryMissingText;
    return false;
  }
  // Every text cut to its length as the vendors count it, kept alive for the call.
  std::vector<QByteArray> keep;
  keep.reserve(24);
  auto text = [&keep](const QString &value, int maxBytes) {
    keep.push_back(TruncateMbcs(value, maxBytes).toUtf8());
    return keep.back().constData();
  };
  DravCardRequest q{};
  q.merchantId = text(r.merchantId, 32);
  q.orderNo = r.orderNo;
  q.orderGrpNo = r.orderGrpNo;
  q.orderComNo = text(r.orderComNo, 4);
  q.orderComsNo = text(r.orderComsNo, 3);
  q.cardGrpNo = r.cardGrpNo;
  q.cardComNo = text(r.cardComNo, 4);
  q.cardComsNo = text(r.cardComsNo, 3);
  q.ownGrpNo = r.ownGrpNo;
  q.ownComNo = text(r.ownComNo, 4);
  q.ownComsNo = text(r.ownComsNo, 3);
  q.userId = text(r.userId, 10);
  q.userNo = text(r.userNo, 10);
  q.userName = text(r.userName, 20);
  q.cancel = r.cancel;
  q.cardNo = text(r.cardNo, 16);
  q.instalment = text(r.instalment, 2);
  q.expiryYear = text(r.expiryYear, 2);
  q.expiryMonth = text(r.expiryMonth, 2);
  q.amount = r.amount;
  q.orderNoText = text(r.orderNoText, 50);
  q.goodsName = text(r.goodsName, 50);
  q.buyerName = text(r.buyerName, 20);
  q.buyerPhone = text(r.buyerPhone, 20);
  q.email = text(r.email, 50);
  q.approvalNo = text(r.approvalNo, 20);
  q.terminalId = text(r.terminalId, 30);
  q.agencyFee = r.agencyFee;
  q.orderComName = text(r.orderComName, 50);
  q.seqNo = text(r.seqNo, 50);
  q.cancelDate = text(r.cancelDate, 8);

  OutText code, message, approvalNo, date, time, tranKey;
  DravCardResult out{code.text, message.text, approvalNo.text, date.text, time.text, tranKey.text, 0, 0};
  const int answered = reinterpret_cast<DravCardPayFn>(pay_)(vendorKind, &q, &out);
  // The card number's copy is wiped as soon as the library is done with it.
  for (QByteArray &b : keep) b.fill('\0');
  result.code = code.str();
  result.message = TruncateMbcs(message.str(), 100);
  result.approvalNo = approvalNo.str();
  result.date = date.str();
  result.time = time.str();
  result.tranKey = tranKey.str();
  result.amount = out.amount;
  result.vat = out.vat;
  if (answered != 1) {
    if (result.message.isEmpty()) result.message = kCardExchangeFailedText;
    return false;
  }
  return true;
}

void LoadCardLibraryName(const Settings &settings) {
  SetCardLibraryName(settings.text(kKeyCardPayLibrary, kDefaultCardPayLibrary));
}

void SetCardLibraryName(const QString &fileName) {
  cardLib().fileName = fileName;
  cardLib().lib.reset();
}

TCardLib &CardPayLib() {
  CardLibState &s = cardLib();
  if (!s.lib) s.lib = std::make_unique<TCardLib>(App().ExeDir, s.fileName);
  return *s.lib;
}

QString CardVendorName(int vendorKind) { return vendorKind == 3 ? QStringLiteral("SMARTRO") : QStringLiteral("ONOFF"); }

CardOutcome CardPayment(TCardLib &lib, DbConnection &db, const CardRequest &r, CardResult &result, int vendorKind,
                        const CardStamp &stamp, const QString &rowKey) {
  const QString vendor = CardVendorName(vendorKind);
  if (!lib.Pay(vendorKind, r, result)) return CardOutcome::Failed;
  if (result.code != kCardDoneCode) {
    // The refusal's code and text for the vendor's support; nothing of the card.
    ExecSql(db, QStringLiteral("CardPayment.q_card_err_log"),
            QStringLiteral("INSERT INTO q_card_err_log (f_in_date, f_in_time, f_vender, f_order_no, f_com_no, "
                           "f_coms_no, f_user_no, f_result_cd, f_result_msg) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {stamp.date, stamp.time, vendor, r.orderNo, r.orderComNo, r.orderComsNo, r.userNo, result.code,
             TruncateMbcs(result.message, 200)});
    return CardOutcome::Refused;
  }
  const bool cancel = r.cancel == 1;
  const QString proc = QStringLiteral("svr2_%1_card_insert%2")
                           .arg(vendorKind == 3 ? QStringLiteral("smartro") : QStringLiteral("onoff"),
                                cancel ? QStringLiteral("_cancel") : QString());
  const QString key = rowKey.trimmed().isEmpty() ? result.tranKey : rowKey.trimmed();
  QVariantList values{r.orderNo, key, result.approvalNo};
  if (cancel) values << r.approvalNo;
  values << (r.terminalId.isEmpty() ? r.merchantId : r.terminalId) << r.seqNo
         << (result.amount > 0 ? result.amount : r.amount) << r.agencyFee << r.userId << r.userNo << r.userName
         << r.orderGrpNo << r.orderComNo << r.orderComsNo << r.cardGrpNo << r.cardComNo << r.cardComsNo << r.merchantId
         << stamp.date << stamp.time;
  DbFailure failure = DbFailure::None;
  {
    DbQuery q(db, QStringLiteral("CardPayment.") + proc);
    bool row = false;
    if (ReadFirstRow(q, q.dialect().procedureCall(proc, int(values.size())), values, failure, row) && row)
      return CardOutcome::Recorded;
  }
  // Refused by the database: nothing stored. Otherwise the answer was lost (the connection cut, no
  // answer within the bound) and the procedure may have run to its end, or may still be running
  // on a slow server: the row tells once the session that ran it is gone, within the read bound.
  if (failure == DbFailure::Refused || failure == DbFailure::DuplicateKey) return CardOutcome::NotRecorded;
  const qint64 session = db.serverSessionId();
  StoredCardRow row = FindCardRow(db, vendor, cancel, key, result.approvalNo, r.approvalNo);
  if (row == StoredCardRow::Absent) {
    // Not there yet: while the session lasts the procedure may still be running.
    const ServerSession state = AwaitSessionEnd(db, session, db.readBoundMs());
    if (state != ServerSession::Gone) return CardOutcome::RecordUnknown;
    row = FindCardRow(db, vendor, cancel, key, result.approvalNo, r.approvalNo);
  }
  switch (row) {
    case StoredCardRow::Present: return CardOutcome::Recorded;
    case StoredCardRow::Absent: return CardOutcome::NotRecorded;
    case StoredCardRow::Unknown: break;
  }
  return CardOutcome::RecordUnknown;
}

int GetCardBalance(DbConnection &db, int orderNo, const QString &tmpKey, int *count, bool *read) {
  if (count) *count = 0;
  if (read) *read = true;
  const QString key = tmpKey.trimmed();
  if (orderNo <= 0 && key.isEmpty()) return 0;
  DbQuery q(db, QStringLiteral("GetCardBalance"));
  const QString rows = QStringLiteral(
                           "SELECT COUNT(*) AS cnt, COALESCE(SUM(f_in_amt), 0) - COALESCE(SUM(f_out_amt), 0) AS bal "
                           "FROM q_credit_history_new") +
                       q.dialect().noLock();
  const bool ok =
      orderNo > 0
          ? q.exec(rows + QStringLiteral(" WHERE f_order_no = ? AND f_service_gubun IN ('00', '02')"), {orderNo})
          : q.exec(rows + QStringLiteral(" WHERE f_tmp_key = ? AND f_order_no < 0 "
                                         "AND f_service_gubun IN ('00', '02')"),
                   {key});
  if (!ok || !q.next()) {
    if (read) *read = false;
    return 0;
  }
  if (count) *count = q.toInt(QStringLiteral("cnt"));
  return q.toInt(QStringLiteral("bal"));
}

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
  v.kind = q.str(QInitVal::f_vendor.name).trimmed() == QLatin1String("SMARTRO") ? 3 : 4;
  return v;
}

}  // namespace drav
