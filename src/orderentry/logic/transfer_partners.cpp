/*
 * Covers the two ways an order is handed to another company. For a transfer, the order's area code
 * selects a region, the region loads its partners, and the chosen partner plus a commission
 * becomes a set of consign fields. For an order pass, the receiving company's data goes straight
 * into the same kind of fields. Nothing is written to the database here.
 */
#include "orderentry/logic/transfer_partners.h"

#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "platform/mem_table.h"

namespace drav {

const QStringList &TransferRegions() {
  // The position in this list is the region code less one, and TransferRegionIndex relies on that,
  // so entries can't be reordered or left out.
  static const QStringList regions = {
      QStringLiteral("01 강원"), QStringLiteral("02 경기"), QStringLiteral("03 경남"), QStringLiteral("04 경북"),
      QStringLiteral("05 광주"), QStringLiteral("06 대구"), QStringLiteral("07 대전"), QStringLiteral("08 부산"),
      QStringLiteral("09 서울"), QStringLiteral("10 울산"), QStringLiteral("11 인천"), QStringLiteral("12 전남"),
      QStringLiteral("13 전북"), QStringLiteral("14 제주"), QStringLiteral("15 충남"), QStringLiteral("16 충북")};
  return regions;
}

int TransferRegionIndex(const QString &areaCode) {
  bool ok = false;
  const int code = areaCode.trimmed().left(2).toInt(&ok);
  // "0912" gives code 9 and index 8; "17", "00" or a text without a leading number gives -1.
  return ok && code >= 1 && code <= TransferRegions().size() ? code - 1 : -1;
}

std::optional<QVector<TransferPartner>> LoadTransferPartners(DbConnection &db, const QString &regionText) {
  DbQuery q(db, QStringLiteral("frame_S2b1.set_list_tr"));
  // Only the code is bound: "09 서울" queries for "09".
  if (!q.exec(QStringLiteral("SELECT * FROM q_transfer_map%1 WHERE f_city_cd = ? ORDER BY f_com_name")
                  .arg(q.dialect().noLock()),
              {regionText.trimmed().left(2)}))
    return std::nullopt;
  QVector<TransferPartner> rows;
  while (q.next()) {
    TransferPartner p;
    p.no = q.toInt(QStringLiteral("f_no"));
    p.cityCd = q.str(QStringLiteral("f_city_cd"));
    p.city = q.str(QStringLiteral("f_city"));
    p.comNo = q.str(QStringLiteral("f_com_no"));
    p.comsNo = q.str(QStringLiteral("f_coms_no"));
    p.comName = q.str(QStringLiteral("f_com_name"));
    p.comTel = q.str(QStringLiteral("f_com_tel"));
    p.useYN = q.str(QStringLiteral("f_use_YN"));
    p.grpNo = q.toInt(QStringLiteral("f_GRP_NO"));
    p.addCode = q.str(QStringLiteral("f_add_code"));
    rows.append(p);
  }
  // The loop ends on an error as well as after the last row; this check drops a partly read list
  // instead of passing it off as complete.
  if (!q.ok()) return std::nullopt;
  return rows;
}

int TransferCommission(const MemTable &initVal0000, const QString &payment) {
  // Without a settings row the commission is 0.
  if (initVal0000.isEmpty()) return 0;
  const bool credit =
      payment == QLatin1String("01") || payment == QLatin1String("03") || payment == QLatin1String("04");
  return initVal0000.value(0, credit ? QInitVal::f_tr_rate_credit.name : QInitVal::f_tr_rate_cash.name).toInt();
}

std::optional<ConsignFields> TransferConsign(const TransferPartner *partner, int commission) {
  if (!partner) return std::nullopt;
  ConsignFields c;
  c.f_k_cd = QStringLiteral("02");
  c.f_kGRP_NO = partner->grpNo;
  // Numbers and name are cut to 4, 3 and 80 characters; OrderPassConsign uses the same limits.
  c.f_kcom_no = partner->comNo.left(4);
  c.f_kcoms_no = partner->comsNo.left(3);
  c.f_kcom_nm = partner->comName.left(80);
  c.f_k_susuryo = commission;
  c.f_k_susuryo_drvwo = 0;
  c.f_k_orderFee_TransYN = QStringLiteral("01");
  return c;
}

std::optional<ConsignFields> OrderPassConsign(int grpNo, const QString &comNo, const QString &comsNo,
                                              const QString &comName, int passFee) {
  // A company number of blanks alone counts as no receiver.
  if (comNo.trimmed().isEmpty()) return std::nullopt;
  ConsignFields c;
  c.f_k_cd = QStringLiteral("03");
  c.f_kGRP_NO = grpNo;
  c.f_kcom_no = comNo.trimmed().left(4);
  c.f_kcoms_no = comsNo.trimmed().left(3);
  c.f_kcom_nm = comName.left(80);
  // The reverse of a transfer: the fee goes into the driver's field and the commission stays 0,
  // where TransferConsign fills the commission and zeroes the driver's field.
  c.f_k_susuryo = 0;
  c.f_k_susuryo_drvwo = passFee;
  c.f_k_orderFee_TransYN = QStringLiteral("00");
  return c;
}

}  // namespace drav
