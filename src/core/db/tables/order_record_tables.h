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
  static const ColumnDef f_idx;
  static const ColumnDef f_order_no;
  static const ColumnDef f_date;
  static const ColumnDef f_time;
  static const ColumnDef f_drv_no;
  static const ColumnDef f_drv_ID;
  static const ColumnDef f_drv_nm;
  static const ColumnDef f_drv_hp;
  static const ColumnDef f_status;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_com_nm;
  static const ColumnDef f_coms_nm;
  static const ColumnDef f_xcom_no;
  static const ColumnDef f_xcoms_no;
  static const ColumnDef f_user;
  static const ColumnDef f_user_cd;
  static const ColumnDef f_memo;
  static const ColumnDef f_etc;
  static const ColumnDef f_cancel_cd;
  static const ColumnDef f_cancel_txt;
};

// A card transaction of an order (approval, receipt, cancellation) as the card vendor's procedure
// records it; an order not saved yet keeps its rows under the transaction key with order number -1.
struct QCreditHistoryNew {
  static const TableDef &def();
  static const ColumnDef f_no;
  static const ColumnDef f_order_no;
  static const ColumnDef f_in_date;
  static const ColumnDef f_in_time;
  static const ColumnDef f_vender;
  static const ColumnDef f_process_date;
  static const ColumnDef f_appr_no;
  static const ColumnDef f_tmp_key;
  static const ColumnDef f_org_appr_no;
  static const ColumnDef f_tid;
  static const ColumnDef f_seq_no;
  static const ColumnDef f_service_gubun;
  static const ColumnDef f_service_send_str;
  static const ColumnDef f_service_recv_str;
  static const ColumnDef f_balance;
  static const ColumnDef f_in_amt;
  static const ColumnDef f_out_amt;
  static const ColumnDef f_org_in_amt;
  static const ColumnDef f_org_out_amt;
  static const ColumnDef f_card_fee;
  static const ColumnDef f_without_fee;
  static const ColumnDef f_app_gubun;
  static const ColumnDef f_drv_no;
  static const ColumnDef f_drv_ID;
  static const ColumnDef f_user_no;
  static const ColumnDef f_user_name;
  static const ColumnDef f_grp_no;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_discount;
  static const ColumnDef f_card_com_id;
  static const ColumnDef f_card_com_nm;
  static const ColumnDef f_in_grp_no;
  static const ColumnDef f_in_com_no;
  static const ColumnDef f_in_coms_no;
  static const ColumnDef f_app_grp_no;
  static const ColumnDef f_app_com_no;
  static const ColumnDef f_app_coms_no;
  static const ColumnDef f_etc;
  static const ColumnDef f_mkey;
};

// An order placed with the partner delivery platform.
struct QKmcOrder {
  static const TableDef &def();
  static const ColumnDef f_no;
  static const ColumnDef f_kmc_no;
  static const ColumnDef f_ord_state;
  static const ColumnDef f_picker_name;
  static const ColumnDef f_picker_tel;
  static const ColumnDef f_picker_id;
  static const ColumnDef f_process;
  static const ColumnDef f_sign_img;
  static const ColumnDef f_photo_img;
  static const ColumnDef f_picker_lat;
  static const ColumnDef f_picker_lon;
};

// An order passed to an outside driver: who ran it.
struct QDatapass {
  static const TableDef &def();
  static const ColumnDef f_idx;
  static const ColumnDef f_no;
  static const ColumnDef s_time;
  static const ColumnDef drv_num;
  static const ColumnDef drv_name;
  static const ColumnDef drv_tel;
  static const ColumnDef pass_yn;
  static const ColumnDef ins_ordno;
  static const ColumnDef ins_state;
  static const ColumnDef cancel;
  static const ColumnDef drv_lat;
  static const ColumnDef drv_lon;
};

// A recurring order: an order copied again on chosen weekdays at a set time until an expiry date;
// one definition per source order.
struct QCopyOrder {
  static const TableDef &def();
  static const ColumnDef f_grp_no;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_ord_no;
  static const ColumnDef f_sunday_YN;
  static const ColumnDef f_monday_YN;
  static const ColumnDef f_tuesday_YN;
  static const ColumnDef f_wednesday_YN;
  static const ColumnDef f_thursday_YN;
  static const ColumnDef f_friday_YN;
  static const ColumnDef f_saturday_YN;
  static const ColumnDef f_use_YN;
  static const ColumnDef f_date_to;
  static const ColumnDef f_copy_time;
  static const ColumnDef f_memo;
  static const ColumnDef f_cust_no;
  static const ColumnDef f_cust_nm;
  static const ColumnDef f_cust_part;
  static const ColumnDef f_cust_name;
  static const ColumnDef f_cust_tel;
  static const ColumnDef f_icom_no;
  static const ColumnDef f_icoms_no;
  static const ColumnDef f_icom_nm;
  static const ColumnDef f_s_pos_drv;
  static const ColumnDef f_e_pos_drv;
  static const ColumnDef f_mode;
  static const ColumnDef f_last_date;
  static const ColumnDef f_per_no;
};

}  // namespace drav
