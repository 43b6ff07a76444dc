/*
 * Describes five tables that hold records kept beside an order: constants fix the name, type and
 * length limit of each column, and def() assembles them into one description per table, built on
 * first use and shared by later callers. The tables differ in how a row is identified. Three have
 * a row number of their own, named as both key and identity, so several rows can belong to one
 * order; the other two are keyed by a number with no identity named. A column that is defined but
 * left out of its list still compiles, yet is missing from the description.
 */
#include "core/db/tables/order_record_tables.h"

namespace drav {

// Int64, while the row numbers of QCreditHistoryNew and QDatapass are Int; code that handles this
// number has to keep the wider type.
const ColumnDef QOrderHistory::f_idx{.name = QStringLiteral("f_idx"), .type = ColumnType::Int64};
const ColumnDef QOrderHistory::f_order_no{.name = QStringLiteral("f_order_no"), .type = ColumnType::Int};
const ColumnDef QOrderHistory::f_date{.name = QStringLiteral("f_date"), .maxLength = 10};
const ColumnDef QOrderHistory::f_time{.name = QStringLiteral("f_time"), .maxLength = 10};
const ColumnDef QOrderHistory::f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
const ColumnDef QOrderHistory::f_drv_ID{.name = QStringLiteral("f_drv_ID"), .maxLength = 20};
const ColumnDef QOrderHistory::f_drv_nm{.name = QStringLiteral("f_drv_nm"), .maxLength = 20};
const ColumnDef QOrderHistory::f_drv_hp{.name = QStringLiteral("f_drv_hp"), .maxLength = 30};
const ColumnDef QOrderHistory::f_status{.name = QStringLiteral("f_status"), .maxLength = 2};
const ColumnDef QOrderHistory::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QOrderHistory::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QOrderHistory::f_com_nm{.name = QStringLiteral("f_com_nm"), .maxLength = 80};
const ColumnDef QOrderHistory::f_coms_nm{.name = QStringLiteral("f_coms_nm"), .maxLength = 80};
// A second company and branch pair with the same limits as f_com_no and f_coms_no, 4 and 3
// characters, so a code that fits one pair fits the other.
const ColumnDef QOrderHistory::f_xcom_no{.name = QStringLiteral("f_xcom_no"), .maxLength = 4};
const ColumnDef QOrderHistory::f_xcoms_no{.name = QStringLiteral("f_xcoms_no"), .maxLength = 3};
const ColumnDef QOrderHistory::f_user{.name = QStringLiteral("f_user"), .maxLength = 20};
const ColumnDef QOrderHistory::f_user_cd{.name = QStringLiteral("f_user_cd"), .maxLength = 20};
// No maxLength is given, unlike the other text columns of this table, so this definition sets no
// limit of its own for an edit bound to it.
const ColumnDef QOrderHistory::f_memo{.name = QStringLiteral("f_memo")};
const ColumnDef QOrderHistory::f_etc{.name = QStringLiteral("f_etc"), .maxLength = 100};
const ColumnDef QOrderHistory::f_cancel_cd{.name = QStringLiteral("f_cancel_cd"), .maxLength = 2};
const ColumnDef QOrderHistory::f_cancel_txt{.name = QStringLiteral("f_cancel_txt"), .maxLength = 50};

const ColumnDef QCreditHistoryNew::f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
// Has to stay signed, since -1 stands for an order not saved yet. Several unsaved orders can share
// that value, so a search by this column alone would mix their rows.
const ColumnDef QCreditHistoryNew::f_order_no{.name = QStringLiteral("f_order_no"), .type = ColumnType::Int};
const ColumnDef QCreditHistoryNew::f_in_date{.name = QStringLiteral("f_in_date"), .maxLength = 10};
const ColumnDef QCreditHistoryNew::f_in_time{.name = QStringLiteral("f_in_time"), .maxLength = 10};
const ColumnDef QCreditHistoryNew::f_vender{.name = QStringLiteral("f_vender"), .maxLength = 50};
// Allows 16 characters where f_in_date allows 10: a value that fills this column does not fit that
// one.
const ColumnDef QCreditHistoryNew::f_process_date{.name = QStringLiteral("f_process_date"), .maxLength = 16};
const ColumnDef QCreditHistoryNew::f_appr_no{.name = QStringLiteral("f_appr_no"), .maxLength = 15};
const ColumnDef QCreditHistoryNew::f_tmp_key{.name = QStringLiteral("f_tmp_key"), .maxLength = 30};
// Has the same limit as f_appr_no, 15 characters, so an approval number can be carried from one
// column to the other whole.
const ColumnDef QCreditHistoryNew::f_org_appr_no{.name = QStringLiteral("f_org_appr_no"), .maxLength = 15};
const ColumnDef QCreditHistoryNew::f_tid{.name = QStringLiteral("f_tid"), .maxLength = 30};
const ColumnDef QCreditHistoryNew::f_seq_no{.name = QStringLiteral("f_seq_no"), .maxLength = 30};
const ColumnDef QCreditHistoryNew::f_service_gubun{.name = QStringLiteral("f_service_gubun"), .maxLength = 2};
// The sent and received strings have no maxLength, so a long message meets no limit set by these
// two definitions.
const ColumnDef QCreditHistoryNew::f_service_send_str{.name = QStringLiteral("f_service_send_str")};
const ColumnDef QCreditHistoryNew::f_service_recv_str{.name = QStringLiteral("f_service_recv_str")};
// The amounts from here to f_without_fee, and f_discount below, are Int: they hold whole numbers,
// and a calculated share such as 2.5 has to be rounded before it is stored.
const ColumnDef QCreditHistoryNew::f_balance{.name = QStringLiteral("f_balance"), .type = ColumnType::Int};
const ColumnDef QCreditHistoryNew::f_in_amt{.name = QStringLiteral("f_in_amt"), .type = ColumnType::Int};
const ColumnDef QCreditHistoryNew::f_out_amt{.name = QStringLiteral("f_out_amt"), .type = ColumnType::Int};
const ColumnDef QCreditHistoryNew::f_org_in_amt{.name = QStringLiteral("f_org_in_amt"), .type = ColumnType::Int};
const ColumnDef QCreditHistoryNew::f_org_out_amt{.name = QStringLiteral("f_org_out_amt"), .type = ColumnType::Int};
const ColumnDef QCreditHistoryNew::f_card_fee{.name = QStringLiteral("f_card_fee"), .type = ColumnType::Int};
const ColumnDef QCreditHistoryNew::f_without_fee{.name = QStringLiteral("f_without_fee"), .type = ColumnType::Int};
const ColumnDef QCreditHistoryNew::f_app_gubun{.name = QStringLiteral("f_app_gubun"), .maxLength = 2};
const ColumnDef QCreditHistoryNew::f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
// Half the limit of f_drv_ID in QOrderHistory: a 15-character ID is within the 20 allowed there
// but over the 10 allowed here.
const ColumnDef QCreditHistoryNew::f_drv_ID{.name = QStringLiteral("f_drv_ID"), .maxLength = 10};
// Text, although f_drv_no above is a number. Compare it as text: "7" and "07" are different values
// here.
const ColumnDef QCreditHistoryNew::f_user_no{.name = QStringLiteral("f_user_no"), .maxLength = 10};
const ColumnDef QCreditHistoryNew::f_user_name{.name = QStringLiteral("f_user_name"), .maxLength = 20};
const ColumnDef QCreditHistoryNew::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
const ColumnDef QCreditHistoryNew::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QCreditHistoryNew::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QCreditHistoryNew::f_discount{.name = QStringLiteral("f_discount"), .type = ColumnType::Int};
const ColumnDef QCreditHistoryNew::f_card_com_id{.name = QStringLiteral("f_card_com_id"), .maxLength = 10};
const ColumnDef QCreditHistoryNew::f_card_com_nm{.name = QStringLiteral("f_card_com_nm"), .maxLength = 50};
// The group, company and branch triple occurs three times in this table, plain, with in_ and with
// app_, each as Int, 4 and 3 characters. Keep the three alike when a limit changes, so that codes
// still fit when carried between them.
const ColumnDef QCreditHistoryNew::f_in_grp_no{.name = QStringLiteral("f_in_grp_no"), .type = ColumnType::Int};
const ColumnDef QCreditHistoryNew::f_in_com_no{.name = QStringLiteral("f_in_com_no"), .maxLength = 4};
const ColumnDef QCreditHistoryNew::f_in_coms_no{.name = QStringLiteral("f_in_coms_no"), .maxLength = 3};
const ColumnDef QCreditHistoryNew::f_app_grp_no{.name = QStringLiteral("f_app_grp_no"), .type = ColumnType::Int};
const ColumnDef QCreditHistoryNew::f_app_com_no{.name = QStringLiteral("f_app_com_no"), .maxLength = 4};
const ColumnDef QCreditHistoryNew::f_app_coms_no{.name = QStringLiteral("f_app_coms_no"), .maxLength = 3};
// Takes 50 characters, against 100 for the column of the same name in QOrderHistory.
const ColumnDef QCreditHistoryNew::f_etc{.name = QStringLiteral("f_etc"), .maxLength = 50};
const ColumnDef QCreditHistoryNew::f_mkey{.name = QStringLiteral("f_mkey"), .maxLength = 30};

const ColumnDef QKmcOrder::f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
const ColumnDef QKmcOrder::f_kmc_no{.name = QStringLiteral("f_kmc_no"), .maxLength = 40};
const ColumnDef QKmcOrder::f_ord_state{.name = QStringLiteral("f_ord_state"), .maxLength = 30};
const ColumnDef QKmcOrder::f_picker_name{.name = QStringLiteral("f_picker_name"), .maxLength = 30};
const ColumnDef QKmcOrder::f_picker_tel{.name = QStringLiteral("f_picker_tel"), .maxLength = 30};
const ColumnDef QKmcOrder::f_picker_id{.name = QStringLiteral("f_picker_id"), .maxLength = 30};
// A number kept apart from the text in f_ord_state; setting one does not change the other.
const ColumnDef QKmcOrder::f_process{.name = QStringLiteral("f_process"), .type = ColumnType::Int};
// With 255 characters at most, this and f_photo_img have room for a short text but not for the
// data of a picture.
const ColumnDef QKmcOrder::f_sign_img{.name = QStringLiteral("f_sign_img"), .maxLength = 255};
const ColumnDef QKmcOrder::f_photo_img{.name = QStringLiteral("f_photo_img"), .maxLength = 255};
const ColumnDef QKmcOrder::f_picker_lat{.name = QStringLiteral("f_picker_lat"), .type = ColumnType::Double};
const ColumnDef QKmcOrder::f_picker_lon{.name = QStringLiteral("f_picker_lon"), .type = ColumnType::Double};

const ColumnDef QDatapass::f_idx{.name = QStringLiteral("f_idx"), .type = ColumnType::Int};
// Not the key: f_idx identifies the row, so the same f_no may occur in more than one row.
const ColumnDef QDatapass::f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
// From here on the names have no f_ prefix. The string is what the description carries as the
// column name, so adding the prefix for uniformity would name a different column.
const ColumnDef QDatapass::s_time{.name = QStringLiteral("s_time"), .maxLength = 19};
const ColumnDef QDatapass::drv_num{.name = QStringLiteral("drv_num"), .maxLength = 30};
const ColumnDef QDatapass::drv_name{.name = QStringLiteral("drv_name"), .maxLength = 40};
const ColumnDef QDatapass::drv_tel{.name = QStringLiteral("drv_tel"), .maxLength = 30};
// This flag and cancel below are numbers, while the YN columns of QCopyOrder are text; a test
// written for one kind does not suit the other.
const ColumnDef QDatapass::pass_yn{.name = QStringLiteral("pass_yn"), .type = ColumnType::Int};
const ColumnDef QDatapass::ins_ordno{.name = QStringLiteral("ins_ordno"), .maxLength = 30};
const ColumnDef QDatapass::ins_state{.name = QStringLiteral("ins_state"), .maxLength = 20};
const ColumnDef QDatapass::cancel{.name = QStringLiteral("cancel"), .type = ColumnType::Int};
const ColumnDef QDatapass::drv_lat{.name = QStringLiteral("drv_lat"), .type = ColumnType::Double};
const ColumnDef QDatapass::drv_lon{.name = QStringLiteral("drv_lon"), .type = ColumnType::Double};

const ColumnDef QCopyOrder::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
const ColumnDef QCopyOrder::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QCopyOrder::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QCopyOrder::f_ord_no{.name = QStringLiteral("f_ord_no"), .type = ColumnType::Int};
// Seven separate flags, one for each weekday, so any combination of days can be stored; choosing
// Monday and Friday sets two columns and leaves the order with a single row.
const ColumnDef QCopyOrder::f_sunday_YN{.name = QStringLiteral("f_sunday_YN"), .maxLength = 2};
const ColumnDef QCopyOrder::f_monday_YN{.name = QStringLiteral("f_monday_YN"), .maxLength = 2};
const ColumnDef QCopyOrder::f_tuesday_YN{.name = QStringLiteral("f_tuesday_YN"), .maxLength = 2};
const ColumnDef QCopyOrder::f_wednesday_YN{.name = QStringLiteral("f_wednesday_YN"), .maxLength = 2};
const ColumnDef QCopyOrder::f_thursday_YN{.name = QStringLiteral("f_thursday_YN"), .maxLength = 2};
const ColumnDef QCopyOrder::f_friday_YN{.name = QStringLiteral("f_friday_YN"), .maxLength = 2};
const ColumnDef QCopyOrder::f_saturday_YN{.name = QStringLiteral("f_saturday_YN"), .maxLength = 2};
const ColumnDef QCopyOrder::f_use_YN{.name = QStringLiteral("f_use_YN"), .maxLength = 2};
const ColumnDef QCopyOrder::f_date_to{.name = QStringLiteral("f_date_to"), .maxLength = 10};
const ColumnDef QCopyOrder::f_copy_time{.name = QStringLiteral("f_copy_time"), .maxLength = 10};
// Limited to 255 characters, while f_memo of QOrderHistory has no limit here: text from this
// column fits there, but not always the other way round.
const ColumnDef QCopyOrder::f_memo{.name = QStringLiteral("f_memo"), .maxLength = 255};
const ColumnDef QCopyOrder::f_cust_no{.name = QStringLiteral("f_cust_no"), .type = ColumnType::Int};
// f_cust_nm and f_cust_name are two columns, both 50 characters long. Swapping them passes the
// compiler and the length limits, so check which one is meant.
const ColumnDef QCopyOrder::f_cust_nm{.name = QStringLiteral("f_cust_nm"), .maxLength = 50};
const ColumnDef QCopyOrder::f_cust_part{.name = QStringLiteral("f_cust_part"), .maxLength = 50};
const ColumnDef QCopyOrder::f_cust_name{.name = QStringLiteral("f_cust_name"), .maxLength = 50};
const ColumnDef QCopyOrder::f_cust_tel{.name = QStringLiteral("f_cust_tel"), .maxLength = 30};
const ColumnDef QCopyOrder::f_icom_no{.name = QStringLiteral("f_icom_no"), .maxLength = 4};
const ColumnDef QCopyOrder::f_icoms_no{.name = QStringLiteral("f_icoms_no"), .maxLength = 3};
const ColumnDef QCopyOrder::f_icom_nm{.name = QStringLiteral("f_icom_nm"), .maxLength = 80};
const ColumnDef QCopyOrder::f_s_pos_drv{.name = QStringLiteral("f_s_pos_drv"), .maxLength = 30};
const ColumnDef QCopyOrder::f_e_pos_drv{.name = QStringLiteral("f_e_pos_drv"), .maxLength = 30};
const ColumnDef QCopyOrder::f_mode{.name = QStringLiteral("f_mode"), .maxLength = 2};
const ColumnDef QCopyOrder::f_last_date{.name = QStringLiteral("f_last_date"), .maxLength = 10};
const ColumnDef QCopyOrder::f_per_no{.name = QStringLiteral("f_per_no"), .type = ColumnType::Int};

const TableDef &QOrderHistory::def() {
  // Reads the constants above on the first call, so that call belongs after their initialization.
  // A call from a static initializer in another source file could come too early, and the
  // description is not built a second time.
  static const TableDef table{
      .table = QStringLiteral("q_order_history"),
      .columns = {f_idx,      f_order_no, f_date,    f_time,    f_drv_no, f_drv_ID,    f_drv_nm,
                  f_drv_hp,   f_status,   f_com_no,  f_coms_no, f_com_nm, f_coms_nm,   f_xcom_no,
                  f_xcoms_no, f_user,     f_user_cd, f_memo,    f_etc,    f_cancel_cd, f_cancel_txt},
      .keys = {f_idx.name},
      .identity = f_idx.name,
  };
  // The object lives until the program ends, so a caller may keep the reference instead of calling
  // again.
  return table;
}

const TableDef &QCreditHistoryNew::def() {
  // The key is the row number alone. Neither f_order_no nor f_tmp_key is part of it, so repeated
  // transactions of one order are separate rows.
  static const TableDef table{
      .table = QStringLiteral("q_credit_history_new"),
      .columns = {f_no,
                  f_order_no,
                  f_in_date,
                  f_in_time,
                  f_vender,
                  f_process_date,
                  f_appr_no,
                  f_tmp_key,
                  f_org_appr_no,
                  f_tid,
                  f_seq_no,
                  f_service_gubun,
                  f_service_send_str,
                  f_service_recv_str,
                  f_balance,
                  f_in_amt,
                  f_out_amt,
                  f_org_in_amt,
                  f_org_out_amt,
                  f_card_fee,
                  f_without_fee,
                  f_app_gubun,
                  f_drv_no,
                  f_drv_ID,
                  f_user_no,
                  f_user_name,
                  f_grp_no,
                  f_com_no,
                  f_coms_no,
                  f_discount,
                  f_card_com_id,
                  f_card_com_nm,
                  f_in_grp_no,
                  f_in_com_no,
                  f_in_coms_no,
                  f_app_grp_no,
                  f_app_com_no,
                  f_app_coms_no,
                  f_etc,
                  f_mkey},
      .keys = {f_no.name},
      .identity = f_no.name,
  };
  return table;
}

const TableDef &QKmcOrder::def() {
  // Unlike in the two tables above, f_no is the key without being named as identity, so the
  // description does not mark it as generated. A second row with the same f_no would have the same
  // key.
  static const TableDef table{
      .table = QStringLiteral("q_kmc_order"),
      .columns = {f_no, f_kmc_no, f_ord_state, f_picker_name, f_picker_tel, f_picker_id, f_process, f_sign_img,
                  f_photo_img, f_picker_lat, f_picker_lon},
      .keys = {f_no.name},
  };
  return table;
}

const TableDef &QDatapass::def() {
  // f_idx is key and identity at once, which leaves f_no an ordinary column to search by.
  static const TableDef table{
      .table = QStringLiteral("q_datapass"),
      .columns = {f_idx, f_no, s_time, drv_num, drv_name, drv_tel, pass_yn, ins_ordno, ins_state, cancel, drv_lat,
                  drv_lon},
      .keys = {f_idx.name},
      .identity = f_idx.name,
  };
  return table;
}

const TableDef &QCopyOrder::def() {
  // The source order number alone is the key, without group, company or branch. Order 500 can have
  // one row, so a changed schedule means updating that row; a second one would repeat its key.
  static const TableDef table{
      .table = QStringLiteral("q_copy_order"),
      .columns = {f_grp_no,       f_com_no,      f_coms_no,   f_ord_no,      f_sunday_YN, f_monday_YN, f_tuesday_YN,
                  f_wednesday_YN, f_thursday_YN, f_friday_YN, f_saturday_YN, f_use_YN,    f_date_to,   f_copy_time,
                  f_memo,         f_cust_no,     f_cust_nm,   f_cust_part,   f_cust_name, f_cust_tel,  f_icom_no,
                  f_icoms_no,     f_icom_nm,     f_s_pos_drv, f_e_pos_drv,   f_mode,      f_last_date, f_per_no},
      .keys = {f_ord_no.name},
  };
  return table;
}

}  // namespace drav
