#pragma once
// Shared tables, declared once. What is kept of an order beside its row: its history of changes,
// its card transactions, its record with the partner delivery platform, the outside driver who ran
// it, and its recurring copies.
// Each column with its type and length; the lengths are the limits of the edits bound to them.
#include "core/db/table_def.h"

namespace drav {

// A manual change of an order: who, when, the state it was put into, the driver, what changed.
struct QOrderHistory {
  static const TableDef &def();
  static inline const ColumnDef f_idx{.name = QStringLiteral("f_idx"), .type = ColumnType::Int64};
  static inline const ColumnDef f_order_no{.name = QStringLiteral("f_order_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_date{.name = QStringLiteral("f_date"), .maxLength = 10};
  static inline const ColumnDef f_time{.name = QStringLiteral("f_time"), .maxLength = 10};
  static inline const ColumnDef f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_drv_ID{.name = QStringLiteral("f_drv_ID"), .maxLength = 20};
  static inline const ColumnDef f_drv_nm{.name = QStringLiteral("f_drv_nm"), .maxLength = 20};
  static inline const ColumnDef f_drv_hp{.name = QStringLiteral("f_drv_hp"), .maxLength = 30};
  static inline const ColumnDef f_status{.name = QStringLiteral("f_status"), .maxLength = 2};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_com_nm{.name = QStringLiteral("f_com_nm"), .maxLength = 80};
  static inline const ColumnDef f_coms_nm{.name = QStringLiteral("f_coms_nm"), .maxLength = 80};
  static inline const ColumnDef f_xcom_no{.name = QStringLiteral("f_xcom_no"), .maxLength = 4};
  static inline const ColumnDef f_xcoms_no{.name = QStringLiteral("f_xcoms_no"), .maxLength = 3};
  static inline const ColumnDef f_user{.name = QStringLiteral("f_user"), .maxLength = 20};
  static inline const ColumnDef f_user_cd{.name = QStringLiteral("f_user_cd"), .maxLength = 20};
  static inline const ColumnDef f_memo{.name = QStringLiteral("f_memo")};
  static inline const ColumnDef f_etc{.name = QStringLiteral("f_etc"), .maxLength = 100};
  static inline const ColumnDef f_cancel_cd{.name = QStringLiteral("f_cancel_cd"), .maxLength = 2};
  static inline const ColumnDef f_cancel_txt{.name = QStringLiteral("f_cancel_txt"), .maxLength = 50};
};

// A card transaction of an order (approval, receipt, cancellation) as the card vendor's procedure
// records it; an order not saved yet keeps its rows under the transaction key with order number -1.
struct QCreditHistoryNew {
  static const TableDef &def();
  static inline const ColumnDef f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_order_no{.name = QStringLiteral("f_order_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_in_date{.name = QStringLiteral("f_in_date"), .maxLength = 10};
  static inline const ColumnDef f_in_time{.name = QStringLiteral("f_in_time"), .maxLength = 10};
  static inline const ColumnDef f_vender{.name = QStringLiteral("f_vender"), .maxLength = 50};
  static inline const ColumnDef f_process_date{.name = QStringLiteral("f_process_date"), .maxLength = 16};
  static inline const ColumnDef f_appr_no{.name = QStringLiteral("f_appr_no"), .maxLength = 15};
  static inline const ColumnDef f_tmp_key{.name = QStringLiteral("f_tmp_key"), .maxLength = 30};
  static inline const ColumnDef f_org_appr_no{.name = QStringLiteral("f_org_appr_no"), .maxLength = 15};
  static inline const ColumnDef f_tid{.name = QStringLiteral("f_tid"), .maxLength = 30};
  static inline const ColumnDef f_seq_no{.name = QStringLiteral("f_seq_no"), .maxLength = 30};
  static inline const ColumnDef f_service_gubun{.name = QStringLiteral("f_service_gubun"), .maxLength = 2};
  static inline const ColumnDef f_service_send_str{.name = QStringLiteral("f_service_send_str")};
  static inline const ColumnDef f_service_recv_str{.name = QStringLiteral("f_service_recv_str")};
  static inline const ColumnDef f_balance{.name = QStringLiteral("f_balance"), .type = ColumnType::Int};
  static inline const ColumnDef f_in_amt{.name = QStringLiteral("f_in_amt"), .type = ColumnType::Int};
  static inline const ColumnDef f_out_amt{.name = QStringLiteral("f_out_amt"), .type = ColumnType::Int};
  static inline const ColumnDef f_org_in_amt{.name = QStringLiteral("f_org_in_amt"), .type = ColumnType::Int};
  static inline const ColumnDef f_org_out_amt{.name = QStringLiteral("f_org_out_amt"), .type = ColumnType::Int};
  static inline const ColumnDef f_card_fee{.name = QStringLiteral("f_card_fee"), .type = ColumnType::Int};
  static inline const ColumnDef f_without_fee{.name = QStringLiteral("f_without_fee"), .type = ColumnType::Int};
  static inline const ColumnDef f_app_gubun{.name = QStringLiteral("f_app_gubun"), .maxLength = 2};
  static inline const ColumnDef f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_drv_ID{.name = QStringLiteral("f_drv_ID"), .maxLength = 10};
  static inline const ColumnDef f_user_no{.name = QStringLiteral("f_user_no"), .maxLength = 10};
  static inline const ColumnDef f_user_name{.name = QStringLiteral("f_user_name"), .maxLength = 20};
  static inline const ColumnDef f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_discount{.name = QStringLiteral("f_discount"), .type = ColumnType::Int};
  static inline const ColumnDef f_card_com_id{.name = QStringLiteral("f_card_com_id"), .maxLength = 10};
  static inline const ColumnDef f_card_com_nm{.name = QStringLiteral("f_card_com_nm"), .maxLength = 50};
  static inline const ColumnDef f_in_grp_no{.name = QStringLiteral("f_in_grp_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_in_com_no{.name = QStringLiteral("f_in_com_no"), .maxLength = 4};
  static inline const ColumnDef f_in_coms_no{.name = QStringLiteral("f_in_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_app_grp_no{.name = QStringLiteral("f_app_grp_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_app_com_no{.name = QStringLiteral("f_app_com_no"), .maxLength = 4};
  static inline const ColumnDef f_app_coms_no{.name = QStringLiteral("f_app_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_etc{.name = QStringLiteral("f_etc"), .maxLength = 50};
  static inline const ColumnDef f_mkey{.name = QStringLiteral("f_mkey"), .maxLength = 30};
};

// An order placed with the partner delivery platform.
struct QKmcOrder {
  static const TableDef &def();
  static inline const ColumnDef f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_kmc_no{.name = QStringLiteral("f_kmc_no"), .maxLength = 40};
  static inline const ColumnDef f_ord_state{.name = QStringLiteral("f_ord_state"), .maxLength = 30};
  static inline const ColumnDef f_picker_name{.name = QStringLiteral("f_picker_name"), .maxLength = 30};
  static inline const ColumnDef f_picker_tel{.name = QStringLiteral("f_picker_tel"), .maxLength = 30};
  static inline const ColumnDef f_picker_id{.name = QStringLiteral("f_picker_id"), .maxLength = 30};
  static inline const ColumnDef f_process{.name = QStringLiteral("f_process"), .type = ColumnType::Int};
  static inline const ColumnDef f_sign_img{.name = QStringLiteral("f_sign_img"), .maxLength = 255};
  static inline const ColumnDef f_photo_img{.name = QStringLiteral("f_photo_img"), .maxLength = 255};
  static inline const ColumnDef f_picker_lat{.name = QStringLiteral("f_picker_lat"), .type = ColumnType::Double};
  static inline const ColumnDef f_picker_lon{.name = QStringLiteral("f_picker_lon"), .type = ColumnType::Double};
};

// An order passed to an outside driver: who ran it.
struct QDatapass {
  static const TableDef &def();
  static inline const ColumnDef f_idx{.name = QStringLiteral("f_idx"), .type = ColumnType::Int};
  static inline const ColumnDef f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
  static inline const ColumnDef s_time{.name = QStringLiteral("s_time"), .maxLength = 19};
  static inline const ColumnDef drv_num{.name = QStringLiteral("drv_num"), .maxLength = 30};
  static inline const ColumnDef drv_name{.name = QStringLiteral("drv_name"), .maxLength = 40};
  static inline const ColumnDef drv_tel{.name = QStringLiteral("drv_tel"), .maxLength = 30};
  static inline const ColumnDef pass_yn{.name = QStringLiteral("pass_yn"), .type = ColumnType::Int};
  static inline const ColumnDef ins_ordno{.name = QStringLiteral("ins_ordno"), .maxLength = 30};
  static inline const ColumnDef ins_state{.name = QStringLiteral("ins_state"), .maxLength = 20};
  static inline const ColumnDef cancel{.name = QStringLiteral("cancel"), .type = ColumnType::Int};
  static inline const ColumnDef drv_lat{.name = QStringLiteral("drv_lat"), .type = ColumnType::Double};
  static inline const ColumnDef drv_lon{.name = QStringLiteral("drv_lon"), .type = ColumnType::Double};
};

// A recurring order: an order copied again on chosen weekdays at a set time until an expiry date;
// one definition per source order.
struct QCopyOrder {
  static const TableDef &def();
  static inline const ColumnDef f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_ord_no{.name = QStringLiteral("f_ord_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_sunday_YN{.name = QStringLiteral("f_sunday_YN"), .maxLength = 2};
  static inline const ColumnDef f_monday_YN{.name = QStringLiteral("f_monday_YN"), .maxLength = 2};
  static inline const ColumnDef f_tuesday_YN{.name = QStringLiteral("f_tuesday_YN"), .maxLength = 2};
  static inline const ColumnDef f_wednesday_YN{.name = QStringLiteral("f_wednesday_YN"), .maxLength = 2};
  static inline const ColumnDef f_thursday_YN{.name = QStringLiteral("f_thursday_YN"), .maxLength = 2};
  static inline const ColumnDef f_friday_YN{.name = QStringLiteral("f_friday_YN"), .maxLength = 2};
  static inline const ColumnDef f_saturday_YN{.name = QStringLiteral("f_saturday_YN"), .maxLength = 2};
  static inline const ColumnDef f_use_YN{.name = QStringLiteral("f_use_YN"), .maxLength = 2};
  static inline const ColumnDef f_date_to{.name = QStringLiteral("f_date_to"), .maxLength = 10};
  static inline const ColumnDef f_copy_time{.name = QStringLiteral("f_copy_time"), .maxLength = 10};
  static inline const ColumnDef f_memo{.name = QStringLiteral("f_memo"), .maxLength = 255};
  static inline const ColumnDef f_cust_no{.name = QStringLiteral("f_cust_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_cust_nm{.name = QStringLiteral("f_cust_nm"), .maxLength = 50};
  static inline const ColumnDef f_cust_part{.name = QStringLiteral("f_cust_part"), .maxLength = 50};
  static inline const ColumnDef f_cust_name{.name = QStringLiteral("f_cust_name"), .maxLength = 50};
  static inline const ColumnDef f_cust_tel{.name = QStringLiteral("f_cust_tel"), .maxLength = 30};
  static inline const ColumnDef f_icom_no{.name = QStringLiteral("f_icom_no"), .maxLength = 4};
  static inline const ColumnDef f_icoms_no{.name = QStringLiteral("f_icoms_no"), .maxLength = 3};
  static inline const ColumnDef f_icom_nm{.name = QStringLiteral("f_icom_nm"), .maxLength = 80};
  static inline const ColumnDef f_s_pos_drv{.name = QStringLiteral("f_s_pos_drv"), .maxLength = 30};
  static inline const ColumnDef f_e_pos_drv{.name = QStringLiteral("f_e_pos_drv"), .maxLength = 30};
  static inline const ColumnDef f_mode{.name = QStringLiteral("f_mode"), .maxLength = 2};
  static inline const ColumnDef f_last_date{.name = QStringLiteral("f_last_date"), .maxLength = 10};
  static inline const ColumnDef f_per_no{.name = QStringLiteral("f_per_no"), .type = ColumnType::Int};
};

}  // namespace drav
