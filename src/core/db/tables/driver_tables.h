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
  static const ColumnDef f_no;
  static const ColumnDef f_grp_no;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_drv_no;
  static const ColumnDef f_date;
  static const ColumnDef f_time;
  static const ColumnDef f_memo;
  static const ColumnDef f_user;
  static const ColumnDef f_R_Only;
};

// A driver a company refuses, with the reason.
struct QDenyDrv {
  static const TableDef &def();
  static const ColumnDef f_grp_no;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_drv_no;
  static const ColumnDef f_com_nm;
  static const ColumnDef f_date;
  static const ColumnDef f_txt;
};

// A notice to the drivers' handsets (no driver number: every driver).
struct QVacantH {
  static const TableDef &def();
  static const ColumnDef f_no;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_grp_no;
  static const ColumnDef f_up_date;
  static const ColumnDef f_up_Time;
  static const ColumnDef f_user_no;
  static const ColumnDef f_user_nm;
  static const ColumnDef f_drv_no;
  static const ColumnDef f_title;
  static const ColumnDef f_txt;
  static const ColumnDef f_up_cd;
  static const ColumnDef f_file_YN;
  static const ColumnDef f_file_loc;
  static const ColumnDef f_etc;
};

// A login of a user at a workstation.
struct QUserLog {
  static const TableDef &def();
  static const ColumnDef f_no;
  static const ColumnDef f_grp_no;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_com_nm;
  static const ColumnDef f_user_no;
  static const ColumnDef f_user_ID;
  static const ColumnDef f_user_nm;
  static const ColumnDef f_in_date;
  static const ColumnDef f_in_time;
  static const ColumnDef f_out_date;
  static const ColumnDef f_out_time;
  static const ColumnDef f_out_code;
};

// The SMS template of a company, branch and order type.
struct QSmsTxtDefine {
  static const TableDef &def();
  static const ColumnDef f_grp_no;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_t1;
  static const ColumnDef f_t2;
  static const ColumnDef f_t3;
  static const ColumnDef f_t4;
  static const ColumnDef f_t5;
  static const ColumnDef f_t6;
  static const ColumnDef f_t7;
  static const ColumnDef f_t8;
  static const ColumnDef f_t9;
  static const ColumnDef f_t10;
  static const ColumnDef f_t11;
  static const ColumnDef f_t12;
  static const ColumnDef f_t13;
  static const ColumnDef f_t14;
  static const ColumnDef f_t15;
  static const ColumnDef f_t16;
  static const ColumnDef f_t17;
  static const ColumnDef f_t18;
  static const ColumnDef f_t19;
  static const ColumnDef f_t20;
  static const ColumnDef f_gubun;
  static const ColumnDef f_CallerID;
};

// A call received: its line, extension and caller, and the operator and order that took it.
struct QInTelHT {
  static const TableDef &def();
  static const ColumnDef f_no;
  static const ColumnDef f_in_date;
  static const ColumnDef f_in_time;
  static const ColumnDef f_tel_no;
  static const ColumnDef f_grp_no;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_cust_no;
  static const ColumnDef f_cust_nm;
  static const ColumnDef f_drv_no;
  static const ColumnDef f_drv_nm;
  static const ColumnDef f_drv_ID;
  static const ColumnDef f_cid;
  static const ColumnDef f_in_telno;
  static const ColumnDef f_user_no;
  static const ColumnDef f_user_nm;
  static const ColumnDef f_cid_time;
  static const ColumnDef f_acpt_YN;
  static const ColumnDef f_ch_no;
  static const ColumnDef f_trk_no;
  static const ColumnDef f_ord_no;
};

// A virtual bank account of the pool, bound to an order while the order is paid by transfer.
struct QVBankNo {
  static const TableDef &def();
  static const ColumnDef f_acc_no;
  static const ColumnDef f_gubun;
  static const ColumnDef f_new;
  static const ColumnDef f_OrderNO;
  static const ColumnDef f_grp_no;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_use_YN;
};

}  // namespace drav
