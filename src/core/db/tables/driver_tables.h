#pragma once
// Shared tables, declared once. Around the drivers and the operators: drivers' memos, drivers a
// company refuses, the notices to the handsets, the log of logins, the SMS templates, the calls
// received and the pool of virtual bank accounts.
// Each column with its type and length; the lengths are the limits of the edits bound to them.
#include "core/db/table_def.h"

namespace drav {

// A driver's history memo: typed by an operator, or written by the system (read-only).
struct QDrvMemo {
  static const TableDef &def();
  static inline const ColumnDef f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_date{.name = QStringLiteral("f_date"), .maxLength = 10};
  static inline const ColumnDef f_time{.name = QStringLiteral("f_time"), .maxLength = 10};
  static inline const ColumnDef f_memo{.name = QStringLiteral("f_memo")};
  static inline const ColumnDef f_user{.name = QStringLiteral("f_user"), .maxLength = 20};
  static inline const ColumnDef f_R_Only{.name = QStringLiteral("f_R_Only"), .type = ColumnType::Int};
};

// A driver a company refuses, with the reason.
struct QDenyDrv {
  static const TableDef &def();
  static inline const ColumnDef f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_com_nm{.name = QStringLiteral("f_com_nm"), .maxLength = 40};
  static inline const ColumnDef f_date{.name = QStringLiteral("f_date"), .maxLength = 10};
  static inline const ColumnDef f_txt{.name = QStringLiteral("f_txt"), .maxLength = 999};
};

// A notice to the drivers' handsets (no driver number: every driver).
struct QVacantH {
  static const TableDef &def();
  static inline const ColumnDef f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_up_date{.name = QStringLiteral("f_up_date"), .maxLength = 10};
  static inline const ColumnDef f_up_Time{.name = QStringLiteral("f_up_Time"), .maxLength = 8};
  static inline const ColumnDef f_user_no{.name = QStringLiteral("f_user_no"), .maxLength = 10};
  static inline const ColumnDef f_user_nm{.name = QStringLiteral("f_user_nm"), .maxLength = 20};
  static inline const ColumnDef f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_title{.name = QStringLiteral("f_title"), .maxLength = 50};
  static inline const ColumnDef f_txt{.name = QStringLiteral("f_txt"), .maxLength = 999};
  static inline const ColumnDef f_up_cd{.name = QStringLiteral("f_up_cd"), .maxLength = 2};
  static inline const ColumnDef f_file_YN{.name = QStringLiteral("f_file_YN"), .maxLength = 2};
  static inline const ColumnDef f_file_loc{.name = QStringLiteral("f_file_loc"), .maxLength = 200};
  static inline const ColumnDef f_etc{.name = QStringLiteral("f_etc"), .maxLength = 100};
};

// A login of a user at a workstation.
struct QUserLog {
  static const TableDef &def();
  static inline const ColumnDef f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_com_nm{.name = QStringLiteral("f_com_nm"), .maxLength = 80};
  static inline const ColumnDef f_user_no{.name = QStringLiteral("f_user_no"), .maxLength = 10};
  static inline const ColumnDef f_user_ID{.name = QStringLiteral("f_user_ID"), .maxLength = 20};
  static inline const ColumnDef f_user_nm{.name = QStringLiteral("f_user_nm"), .maxLength = 20};
  static inline const ColumnDef f_in_date{.name = QStringLiteral("f_in_date"), .maxLength = 10};
  static inline const ColumnDef f_in_time{.name = QStringLiteral("f_in_time"), .maxLength = 10};
  static inline const ColumnDef f_out_date{.name = QStringLiteral("f_out_date"), .maxLength = 10};
  static inline const ColumnDef f_out_time{.name = QStringLiteral("f_out_time"), .maxLength = 10};
  static inline const ColumnDef f_out_code{.name = QStringLiteral("f_out_code"), .maxLength = 2};
};

// The SMS template of a company, branch and order type.
struct QSmsTxtDefine {
  static const TableDef &def();
  static inline const ColumnDef f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_t1{.name = QStringLiteral("f_t1"), .maxLength = 50};
  static inline const ColumnDef f_t2{.name = QStringLiteral("f_t2"), .maxLength = 50};
  static inline const ColumnDef f_t3{.name = QStringLiteral("f_t3"), .maxLength = 50};
  static inline const ColumnDef f_t4{.name = QStringLiteral("f_t4"), .maxLength = 50};
  static inline const ColumnDef f_t5{.name = QStringLiteral("f_t5"), .maxLength = 50};
  static inline const ColumnDef f_t6{.name = QStringLiteral("f_t6"), .maxLength = 50};
  static inline const ColumnDef f_t7{.name = QStringLiteral("f_t7"), .maxLength = 50};
  static inline const ColumnDef f_t8{.name = QStringLiteral("f_t8"), .maxLength = 50};
  static inline const ColumnDef f_t9{.name = QStringLiteral("f_t9"), .maxLength = 50};
  static inline const ColumnDef f_t10{.name = QStringLiteral("f_t10"), .maxLength = 50};
  static inline const ColumnDef f_t11{.name = QStringLiteral("f_t11"), .maxLength = 50};
  static inline const ColumnDef f_t12{.name = QStringLiteral("f_t12"), .maxLength = 50};
  static inline const ColumnDef f_t13{.name = QStringLiteral("f_t13"), .maxLength = 50};
  static inline const ColumnDef f_t14{.name = QStringLiteral("f_t14"), .maxLength = 50};
  static inline const ColumnDef f_t15{.name = QStringLiteral("f_t15"), .maxLength = 50};
  static inline const ColumnDef f_t16{.name = QStringLiteral("f_t16"), .maxLength = 50};
  static inline const ColumnDef f_t17{.name = QStringLiteral("f_t17"), .maxLength = 50};
  static inline const ColumnDef f_t18{.name = QStringLiteral("f_t18"), .maxLength = 50};
  static inline const ColumnDef f_t19{.name = QStringLiteral("f_t19"), .maxLength = 50};
  static inline const ColumnDef f_t20{.name = QStringLiteral("f_t20"), .maxLength = 50};
  static inline const ColumnDef f_gubun{.name = QStringLiteral("f_gubun"), .maxLength = 2};
  static inline const ColumnDef f_CallerID{.name = QStringLiteral("f_CallerID"), .maxLength = 2};
};

// A call received: its line, extension and caller, and the operator and order that took it.
struct QInTelHT {
  static const TableDef &def();
  static inline const ColumnDef f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_in_date{.name = QStringLiteral("f_in_date"), .maxLength = 10};
  static inline const ColumnDef f_in_time{.name = QStringLiteral("f_in_time"), .maxLength = 8};
  static inline const ColumnDef f_tel_no{.name = QStringLiteral("f_tel_no"), .maxLength = 20};
  static inline const ColumnDef f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_cust_no{.name = QStringLiteral("f_cust_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_cust_nm{.name = QStringLiteral("f_cust_nm"), .maxLength = 50};
  static inline const ColumnDef f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_drv_nm{.name = QStringLiteral("f_drv_nm"), .maxLength = 20};
  static inline const ColumnDef f_drv_ID{.name = QStringLiteral("f_drv_ID"), .maxLength = 20};
  static inline const ColumnDef f_cid{.name = QStringLiteral("f_cid"), .maxLength = 20};
  static inline const ColumnDef f_in_telno{.name = QStringLiteral("f_in_telno"), .maxLength = 15};
  static inline const ColumnDef f_user_no{.name = QStringLiteral("f_user_no"), .maxLength = 10};
  static inline const ColumnDef f_user_nm{.name = QStringLiteral("f_user_nm"), .maxLength = 20};
  static inline const ColumnDef f_cid_time{.name = QStringLiteral("f_cid_time"), .maxLength = 8};
  static inline const ColumnDef f_acpt_YN{.name = QStringLiteral("f_acpt_YN"), .maxLength = 2};
  static inline const ColumnDef f_ch_no{.name = QStringLiteral("f_ch_no"), .maxLength = 10};
  static inline const ColumnDef f_trk_no{.name = QStringLiteral("f_trk_no"), .maxLength = 15};
  static inline const ColumnDef f_ord_no{.name = QStringLiteral("f_ord_no"), .type = ColumnType::Int};
};

// A virtual bank account of the pool, bound to an order while the order is paid by transfer.
struct QVBankNo {
  static const TableDef &def();
  static inline const ColumnDef f_acc_no{.name = QStringLiteral("f_acc_no"), .maxLength = 30};
  static inline const ColumnDef f_gubun{.name = QStringLiteral("f_gubun"), .maxLength = 2};
  static inline const ColumnDef f_new{.name = QStringLiteral("f_new"), .type = ColumnType::Int};
  static inline const ColumnDef f_OrderNO{.name = QStringLiteral("f_OrderNO"), .type = ColumnType::Int};
  static inline const ColumnDef f_grp_no{.name = QStringLiteral("f_grp_no"), .maxLength = 10};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_use_YN{.name = QStringLiteral("f_use_YN"), .maxLength = 2};
};

}  // namespace drav
