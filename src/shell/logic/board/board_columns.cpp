/*
 * Holds the catalogue of columns a user can choose for the board and builds from it both the
 * grid's column layout and the matching SELECT list. The tables are parallel arrays, tied together
 * by the entry index. BuildBoardColumns puts the fixed fields first, then the support fields, then
 * the chosen entries, each through BoardFieldSql, which writes plain fields by name and computed
 * ones as SQL with bound values. Other code reads the leading fields by position, so their order
 * is part of the contract. BoardSelectListFor then adapts the finished list to another order
 * table.
 */
#include "shell/logic/board/board_columns.h"

#include "core/db/tables/order_record_tables.h"
#include "core/db/tables/order_tables.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace drav {

// An entry is a zero-based index, one less than the number printed in the text: entry 3 is "04
// f_wait_text". The captions and alignments use the same positions, so a new entry has to be added
// at the same place in all three tables.
const std::array<const char *, kBoardCatalogueSize> BoardFieldTable = {
    "01 f_today_no",
    "02 f_in_time",
    "03 f_ord_PDA",
    "04 f_wait_text",
    "05 f_cust_nm",
    "06 f_cust_part",
    "07 f_cust_name",
    "08 f_cust_tel",
    "09 f_cust_xtel",
    "10 f_cust_hp",
    "11 f_s_pos",
    "12 f_s_pos_drv",
    "13 f_e_pos_drv",
    "14 f_tot_amt",
    "15 f_drv_ID",
    "16 f_drv_nm",
    "17 f_accepter",
    "18 f_box",
    "19 f_icom_nm",
    "20 f_s_time",
    "21 f_p_time",
    "22 f_e_time",
    "23 f_address",
    "24 f_addr_x",
    "25 f_spec",
    "26 f_etc",
    "27 f_cust_no",
    "28 f_cust_ID",
    "29 f_j_type",
    "30 f_payment",
    "31 f_int_yn",
    "32 f_add_amt",
    "33 f_ex_pay",
    "34 f_reserve",
    "35 f_resv_date",
    "36 f_resv_time",
    "37 f_cancel_cd",
    "38 f_cancel_txt",
    "39 f_cNc_time",
    "40 f_rapid_yn",
    "41 f_night_yn",
    "42 f_ext_amt",
    "43 f_coupone",
    "44 f_no",
    "45 f_cust_mail",
    "46 f_sms",
    "47 f_in_date",
    "48 f_sales_no",
    "49 f_xcom_nm",
    "50 f_per_ID",
    "51 f_cust_group_code",
    "52 f_s_cust_nm",
    "53 f_e_cust_nm",
    "54 f_drv_group",
    "55 f_DRV_add_amt",
    "56 f_drv_no",
    "57 F_PER_DRV_REASON",
    "58 f_sign_p",
    "59 f_cust_add_amt",
    "60 f_intran_gubun",
    "61 f_aply_amt",
    "62 f_credit_amt",
    "63 f_s_nm",
    "64 f_s_part",
    "65 f_cust_tot_amt",
    "66 f_amt_limit_check",
    "67 f_e_address",
    "68 f_e_addr",
    "69 f_e_nm",
    "70 f_e_tel",
    "71 f_bank_in_amt",
    "72 f_order_Memo",
    "73 f_track_no",
    "74 f_rtnOrdDate",
    "75 f_s_tel",
    "76 f_s_addr",
    "77 f_track_memo",
    "78 f_mallName",
    "79 f_s_addr_x",
    "80 f_s_address",
    "81 f_reason",
    "82 f_e_rev_nm",
    "83 f_distans",
    "84 f_susuryoyul",
    "85 f_discount_ratio",
    "86 f_diff_amt",
    "87 f_charge_1",
    "88 f_charge_2",
    "89 f_drv_telnum",
    "90 f_bill_YN",
    "91 KMC_ORDID",
    "92 KMC_ORD_ST",
    "93 KMC_DRV_NAME",
    "94 KMC_DRV_TEL",
    "95 KMC_PICKER_ID",
};

const std::array<const char *, kBoardCatalogueSize> BoardCaptionTable = {
    "01 접수번호",   "02 접수시간",     "03 오더방법",      "04 진행상태",        "05 회사명",        "06 부서명",
    "07 사용자",     "08 전화번호",     "09 내선",          "10 휴대전화",        "11 기준동",        "12 출발지",
    "13 도착지",     "14 요금",         "15 기사번호",      "16 기사명",          "17 접수자",        "18 배송부피",
    "19 접수점",     "20 배차시간",     "21 픽업시간",      "22 완료시간",        "23 주소",          "24 약도설명",
    "25 업체특징",   "26 전달내용",     "27 고객번호",      "28 고객ID",          "29 장부구분",      "30 결제",
    "31 주문방법",   "32 추가요금",     "33 탁송료",        "34 예약구분",        "35 예약일자",      "36 예약시간",
    "37 취소구분",   "38 사업자번호",   "39 취소시간",      "40 급송여부",        "41 야간여부",      "42 D/C",
    "43 쿠폰",       "44 오더번호",     "45 e-Mail",        "46 SMS여부",         "47 접수일자",      "48 영업코드",
    "49 운행점",     "50 직권배차",     "51 그룹코드",      "52 출발지 회사명",   "53 도착지 회사명", "54 기사그룹",
    "55 기사요금",   "56 Drv.No.",      "57 바코드",        "58 픽업싸인",        "59 신용차액",      "60 사내구분",
    "61 적용요금",   "62 카드결제액",   "63 출발지사용자",  "64 출발지부서",      "65 고객적용요금",  "66 신용확인",
    "67 도착지주소", "68 도착지핸드폰", "69 도착지담당자",  "70 도착지전화",      "71 입금액",        "72 오더메모",
    "73 송장번호",   "74 최초접수일",   "75 출발지 핸드폰", "76 출발지 전화번호", "77 운송장번호",    "78 쇼핑몰",
    "79 출발지약도", "80 출발지주소",   "81 요청사유",      "82 도착지 인수자",   "83 거리-km",       "84 수수료율",
    "85 할인율",     "86 차액",         "87 충전입출금-1",  "88 충전입출금-2",    "89 외부기사TEL",   "90 청구",
    "91 KMC-ID",     "92 KMC_오더상태", "93 KMC_기사이름",  "94 KMC_기사전화",    "95 KMC_기사ID",
};

// One letter per catalogue entry: R for right, L for left, C for centred. BuildBoardColumns hands
// the letter on as the column's align.
const std::array<char, kBoardCatalogueSize> BoardAlignTable = {
    'R', 'L', 'L', 'L', 'L', 'L', 'L', 'L', 'L', 'L', 'L', 'L', 'L', 'R', 'L', 'L', 'L', 'L', 'L',
    'L', 'L', 'L', 'L', 'L', 'L', 'L', 'R', 'L', 'L', 'L', 'L', 'R', 'R', 'L', 'L', 'L', 'L', 'L',
    'L', 'L', 'L', 'R', 'R', 'R', 'L', 'L', 'L', 'R', 'L', 'L', 'L', 'L', 'L', 'L', 'R', 'L', 'L',
    'L', 'R', 'L', 'R', 'R', 'L', 'L', 'R', 'C', 'L', 'L', 'L', 'L', 'R', 'L', 'L', 'L', 'L', 'L',
    'L', 'L', 'L', 'L', 'L', 'L', 'R', 'R', 'R', 'R', 'R', 'R', 'R', 'L', 'L', 'L', 'L', 'L', 'L',
};

// The position in this list is both the field's place in the query row and the column's index, for
// example f_status at 10. Code that uses such numbers has to change along with any reordering.
const std::array<const char *, 29> BoardFixedFields = {
    "f_no",      "f_list_order",    "f_in_date",       "f_in_time",      "f_s_time",   "f_p_time",
    "f_igrp_no", "f_icom_no",       "f_icoms_no",      "f_k_cd",         "f_status",   "f_cust_add_amt",
    "f_payment", "f_card_status1",  "f_card_status2",  "f_card_status3", "f_int_yn",   "f_last_time",
    "f_kcom_no", "f_kcoms_no",      "f_xgrp_no",       "f_xcom_no",      "f_xcoms_no", "f_reserve",
    "f_wait_cd", "f_reserve_alarm", "f_card_drv_only", "f_calc_type",    "f_card_app",
};

// These follow the fixed fields in the query, at positions 29 to 34. BuildBoardColumns writes the
// same six into its SELECT text by hand, so both places need to agree.
const std::array<const char *, 6> BoardSupportFields = {
    "f_s_lat", "f_e_lat", "f_boundary", "f_insung_sync", "f_drv_pick", "f_kmc_auto",
};

namespace {

// Cuts after the first space only, so "04 f_wait_text" gives "f_wait_text" and a caption with
// spaces of its own keeps them. A text without any space comes back whole, since indexOf then
// gives -1 and the cut starts at 0.
QString withoutNumber(const char *text) {
  const QString s = QString::fromUtf8(text);
  return s.mid(s.indexOf(QLatin1Char(' ')) + 1).trimmed();
}

// The current-order row as the subqueries of the computed entries name it.
const QString kRow = QStringLiteral("q_process_h.");

// Customer group's discount ratio of the order (0 when the order has no such group).
SqlFragment discountRatio(const Dialect &d) {
  // MAX guarantees one value even if several group rows match, and COALESCE turns no match into 0.
  // The order's fields carry the table name so that they cannot be taken for columns of q_group.
  return {QStringLiteral("COALESCE((SELECT MAX(g.f_discount_ratio) FROM q_group g%1"
                         " WHERE g.f_com_no = %2f_icom_no AND g.f_coms_no = %2f_icoms_no"
                         " AND g.f_group_cd = %2f_cust_group_cd AND g.f_group_level = %2f_cust_group_level"
                         " AND g.f_groups_cd = %2f_cust_groups_cd), 0)")
              .arg(d.noLock(), kRow),
          {}};
}

// ROUND(f_DRV_add_amt x rate / 100, 0)
QString driverFee(const QString &rate) { return QStringLiteral("ROUND(f_DRV_add_amt * %1 / 100.0, 0)").arg(rate); }

SqlFragment partnerField(const ColumnDef &field, const QString &alias, const Dialect &d) {
  // An order may have no partner row or several: MAX reduces them to one value, and a missing one
  // becomes an empty text instead of null.
  return {QStringLiteral("COALESCE((SELECT MAX(k.%1) FROM q_kmc_order k%2 WHERE k.f_no = %3f_no), '') AS %4")
              .arg(field.name, d.noLock(), kRow, alias),
          {}};
}

}  // namespace

QString BoardCatalogueCaption(int entry) {
  // An index outside the catalogue gives an empty caption instead of reading past the table.
  return entry >= 0 && entry < kBoardCatalogueSize ? withoutNumber(BoardCaptionTable[entry]) : QString();
}

QString BoardCatalogueField(int entry) {
  return entry >= 0 && entry < kBoardCatalogueSize ? withoutNumber(BoardFieldTable[entry]) : QString();
}

// The cases use the printed numbers, hence entry + 1. Each computed entry sets its own alias, and
// its values have to stand in the order of its placeholders, because the whole list is bound by
// position.
SqlFragment BoardFieldSql(int entry, const Dialect &d) {
  switch (entry + 1) {
    case 85: return discountRatio(d) + QStringLiteral(" AS f_discount_ratio");
    case 86: {
      // The driver keeps his whole fee on the company's own pseudo-drivers and on staff ("s...").
      SqlFragment rate{
          QStringLiteral("(CASE WHEN f_drv_id IN (?, ?, ?) OR f_drv_id LIKE ? THEN 0 ELSE f_susuryoyul END)"),
          {QStringLiteral("6666"), QStringLiteral("7777"), QStringLiteral("8888"), QStringLiteral("s%")}};
      // Customer total less the group discount, minus what the driver is left with. With a total
      // of 10000 at 10 % discount and a driver amount of 8000 at a rate of 20, that is 9000 -
      // (8000 - 1600) = 2600; with the rate forced to 0 it is 9000 - 8000 = 1000.
      SqlFragment f{QStringLiteral("(f_cust_tot_amt - f_cust_tot_amt * "), {}};
      f += discountRatio(d);
      f += QStringLiteral(" / 100.0 - (f_DRV_add_amt - ROUND(f_DRV_add_amt * ");
      // Appending the fragment carries its four driver values along with its text, so they land at
      // the right place in the bound list.
      f += rate;
      f += QStringLiteral(" / 100.0, 0))) AS f_diff_amt");
      return f;
    }
    // Non-zero only for status "03". With a driver amount of 8000 and a rate of 20, payments "00"
    // and "02" give the fee, 1600; otherwise drivers whose ID starts with s or b give 0 and the
    // rest -(8000 - 1600) = -6400.
    case 87:
      return {QStringLiteral("(CASE WHEN f_status = ? THEN (CASE WHEN f_payment IN (?, ?) THEN %1"
                             " WHEN f_drv_id LIKE ? OR f_drv_id LIKE ? THEN 0 ELSE -(f_DRV_add_amt - %1) END)"
                             " ELSE 0 END) AS f_charge_1")
                  .arg(driverFee(QProcessH::f_susuryoyul.name)),
              {QStringLiteral("03"), QStringLiteral("00"), QStringLiteral("02"), QStringLiteral("s%"),
               QStringLiteral("b%")}};
    // The counterpart of entry 87 for the s and b drivers: with the same numbers an s driver gives
    // -8000 and a b driver -6400. Its conditions complement those above, so at most one of the two
    // columns is non-zero for an order.
    case 88:
      return {QStringLiteral("(CASE WHEN f_status = ? THEN (CASE WHEN f_payment IN (?, ?) THEN 0"
                             " WHEN f_drv_id LIKE ? THEN -f_DRV_add_amt WHEN f_drv_id LIKE ? THEN -(f_DRV_add_amt - %1)"
                             " ELSE 0 END) ELSE 0 END) AS f_charge_2")
                  .arg(driverFee(QProcessH::f_susuryoyul.name)),
              {QStringLiteral("03"), QStringLiteral("00"), QStringLiteral("02"), QStringLiteral("s%"),
               QStringLiteral("b%")}};
    case 89: return {QStringLiteral("COALESCE(f_drv_telnum, '') AS f_drv_telnum"), {}};
    case 90: return {QStringLiteral("COALESCE(f_bill_YN, '') AS f_bill_YN"), {}};
    case 91: return partnerField(QKmcOrder::f_kmc_no, QStringLiteral("KMC_ORDID"), d);
    case 92: {
      // Maps the partner's state codes to the text shown on the board. Both cancel codes share one
      // text, and a code not listed here shows as empty.
      static const char *const states[][2] = {{"matching", "배정중"},
                                              {"matched", "배정완료"},
                                              {"failed", "배정실패"},
                                              {"pickupStart", "픽업출발"},
                                              {"dropStart", "배송출발"},
                                              {"cancel_before_matching", "취소"},
                                              {"cancel_after_matching", "취소"},
                                              {"pickup_completed", "픽업"},
                                              {"completed", "완료"},
                                              {"aborted", "종료"}};
      SqlFragment f{QStringLiteral("COALESCE((SELECT MAX(CASE k.f_ord_state"), {}};
      // Each pair adds two placeholders and two values, code first and text second, in step with
      // WHEN and THEN.
      for (const auto &s : states) {
        f.sql += QStringLiteral(" WHEN ? THEN ?");
        f.values << QString::fromUtf8(s[0]) << QString::fromUtf8(s[1]);
      }
      f.sql += QStringLiteral(" ELSE '' END) FROM q_kmc_order k%1 WHERE k.f_no = %2f_no), '') AS KMC_ORD_ST")
                   .arg(d.noLock(), kRow);
      return f;
    }
    case 93: return partnerField(QKmcOrder::f_picker_name, QStringLiteral("KMC_DRV_NAME"), d);
    case 94: return partnerField(QKmcOrder::f_picker_tel, QStringLiteral("KMC_DRV_TEL"), d);
    case 95: return partnerField(QKmcOrder::f_picker_id, QStringLiteral("KMC_PICKER_ID"), d);
    // Plain fields go out under their own name. An index outside the catalogue would give an empty
    // name, and with it an empty field in the list, so callers check the range first.
    default: return {BoardCatalogueField(entry), {}};
  }
}

// The numbers compared are zero-based, one below those in the captions. BuildBoardColumns uses the
// answer to hide money columns.
bool IsBoardAmountEntry(int entry) {
  // 14 요금, 55 기사요금, 59 신용차액, 62 카드결제액, 71 입금액
  return entry == 13 || entry == 54 || entry == 58 || entry == 61 || entry == 70;
}

// Gives a sample text as wide as a full phone number for the phone columns, and an empty text for
// the others.
QString BoardColumnWidest(int entry) {
  // 08 전화번호, 10 휴대전화, 68 도착지핸드폰, 70 도착지전화, 75 출발지 핸드폰, 76 출발지 전화번호,
  // 89 외부기사TEL, 94 KMC_기사전화
  static constexpr int kPhones[] = {7, 9, 67, 69, 74, 75, 88, 93};
  return std::find(std::begin(kPhones), std::end(kPhones), entry) != std::end(kPhones) ? QStringLiteral("000-0000-0000")
                                                                                       : QString();
}

BoardColumnLayout BuildBoardColumns(const QVector<int> &boardColumns, const QVector<int> &boardColumnWidths,
                                    const BoardColumnSettings &settings, const Dialect &dialect) {
  BoardColumnLayout layout;
  // The first test matters: without it, an empty setting would match an empty company number and
  // hide the amounts.
  layout.hideAmounts = !settings.hideAmountsCompany.isEmpty() && settings.ownComNo == settings.hideAmountsCompany;

  // The index is the column's place at the time it is added, so the order of the calls fixes the
  // layout. An entry of -1 marks a column that is not from the catalogue.
  auto add = [&layout](int tag, const QString &caption, bool shown, int width = 0, char align = 'L', int entry = -1) {
    BoardColumnDef c;
    c.index = static_cast<int>(layout.columns.size());
    c.tag = tag;
    c.entry = entry;
    c.caption = caption;
    c.align = align;
    c.width = width;
    c.shown = shown;
    layout.columns << c;
    return c.index;
  };

  SqlFragment &list = layout.selectList;
  list.sql = QStringLiteral(" ");
  for (int i = 0; i < static_cast<int>(BoardFixedFields.size()); ++i) {
    const QString field = QString::fromLatin1(BoardFixedFields[i]);
    add(100 + i, field, false);
    // f_in_date is selected as ff_in_date, so it cannot be looked up under its plain name here;
    // its position stays 2.
    list.sql +=
        field == QLatin1String("f_in_date") ? QStringLiteral("f_in_date as ff_in_date,") : field + QLatin1Char(',');
  }
  // From here on, column and field positions part: BoardSource and the two columns after it have
  // no field, and f_boundary has a field but no column. Chosen entries therefore start at column
  // 37 but at field 35.
  add(120, QProcessH::f_s_lat.name, false);
  add(121, QProcessH::f_e_lat.name, false);
  add(122, QStringLiteral("BoardSource"), false);
  add(123, QStringLiteral("v"), true, 16, 'C');
  add(124, QString(), true, 49);
  add(125, QProcessH::f_insung_sync.name, false);
  add(126, QProcessH::f_drv_pick.name, false);
  add(126, QProcessH::f_kmc_auto.name, false);
  // Written in the order of BoardSupportFields. COALESCE makes a null f_drv_pick read as 0.
  list.sql +=
      QStringLiteral("f_s_lat,f_e_lat,f_boundary,f_insung_sync,COALESCE(f_drv_pick,0) as f_drv_pick, f_kmc_auto, ");

  for (int i = 0; i < boardColumns.size(); ++i) {
    const int v = boardColumns[i];
    if (v < 0 || v >= kBoardCatalogueSize) continue;  // not a catalogue entry: no column, no field
    // A hidden amount keeps its column and its field, only shown is false, so the positions of the
    // columns after it do not depend on the setting.
    const bool shown = !(layout.hideAmounts && IsBoardAmountEntry(v));
    // The width is looked up by the place in the user's list, so a skipped entry still uses up its
    // width. If the list of widths is shorter, the column gets 96.
    const int index = add(v, BoardCatalogueCaption(v), shown, boardColumnWidths.value(i, 96), BoardAlignTable[v], v);
    list += BoardFieldSql(v, dialect);
    list.sql += QLatin1Char(',');
    // 14 and 49 are the zero-based entries of f_drv_ID and f_per_ID. If neither is chosen, the
    // layout keeps its initial values for both.
    if (v == 14) layout.driverIdColumn = index;
    if (v == 49) layout.perIdColumn = index;
  }
  // Added last and without a field in the query: its number comes from the row's place on the
  // board, not from the database.
  layout.seqColumn = add(kBoardTagSequence, QStringLiteral("#"), false);
  // drop the last comma (that of the support fields when no column is chosen)
  while (list.sql.endsWith(QLatin1Char(' '))) list.sql.chop(1);
  list.sql.chop(1);

  static const QRegularExpression totAmt(QStringLiteral("\\bf_tot_amt\\b"), QRegularExpression::CaseInsensitiveOption);
  // The amount limit needs f_tot_amt even when the user did not choose it, so it is added as one
  // more field without a column. Anything appended by a caller, such as the wait text, comes after
  // it.
  if (settings.gridAmtLimit > 0 && !totAmt.match(list.sql).hasMatch()) list.sql += QStringLiteral(", f_tot_amt ");
  return layout;
}

SqlFragment BoardSelectListFor(const SqlFragment &selectList, const QString &table) {
  // Turns q_process_h.f_no into q_process_hx.f_no for the history table. The dot in the pattern
  // keeps names that already read q_process_hx from matching.
  static const QRegularExpression row(QStringLiteral("\\bq_process_h\\."), QRegularExpression::CaseInsensitiveOption);
  // Changes a copy, so the layout's list can serve for both tables. Only the text differs; the
  // bound values stay the same.
  SqlFragment f = selectList;
  f.sql.replace(row, table + QLatin1Char('.'));
  return f;
}

}  // namespace drav
