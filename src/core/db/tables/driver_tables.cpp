/*
 * Describes seven database tables as data: first the columns of each struct with their names,
 * types and lengths, then one def() per struct that gathers them into a table description. A
 * column belongs to its table only through the list in def(), so a new one needs a declaration, a
 * definition here and an entry in that list; without the entry the code still compiles. Each table
 * is built on the first call of its def(), which must come after the columns here are initialised.
 * Static objects in other source files should therefore not call def() while they are being
 * constructed.
 */
#include "core/db/tables/driver_tables.h"

namespace drav {

// The string repeats the member name letter for letter, capitals included, as in f_R_Only; the
// description carries this string, not the C++ identifier. Int columns give no length, and the
// others leave the type at the default of ColumnDef.
const ColumnDef QDrvMemo::f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
const ColumnDef QDrvMemo::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
const ColumnDef QDrvMemo::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QDrvMemo::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QDrvMemo::f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
const ColumnDef QDrvMemo::f_date{.name = QStringLiteral("f_date"), .maxLength = 10};
const ColumnDef QDrvMemo::f_time{.name = QStringLiteral("f_time"), .maxLength = 10};
// The one column in this file with neither type nor length, so both come from the ColumnDef
// defaults.
const ColumnDef QDrvMemo::f_memo{.name = QStringLiteral("f_memo")};
const ColumnDef QDrvMemo::f_user{.name = QStringLiteral("f_user"), .maxLength = 20};
const ColumnDef QDrvMemo::f_R_Only{.name = QStringLiteral("f_R_Only"), .type = ColumnType::Int};

const ColumnDef QDenyDrv::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
const ColumnDef QDenyDrv::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QDenyDrv::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QDenyDrv::f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
// Limits belong to one table only. f_com_nm may have 40 characters here but 80 in QUserLog, so a
// 60-character value fits there and not here.
const ColumnDef QDenyDrv::f_com_nm{.name = QStringLiteral("f_com_nm"), .maxLength = 40};
const ColumnDef QDenyDrv::f_date{.name = QStringLiteral("f_date"), .maxLength = 10};
const ColumnDef QDenyDrv::f_txt{.name = QStringLiteral("f_txt"), .maxLength = 999};

const ColumnDef QVacantH::f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
const ColumnDef QVacantH::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
// Four characters here, while the other six tables limit f_coms_no to 3, so a 4-character value
// that fits here is too long for them.
const ColumnDef QVacantH::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 4};
const ColumnDef QVacantH::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
const ColumnDef QVacantH::f_up_date{.name = QStringLiteral("f_up_date"), .maxLength = 10};
const ColumnDef QVacantH::f_up_Time{.name = QStringLiteral("f_up_Time"), .maxLength = 8};
const ColumnDef QVacantH::f_user_no{.name = QStringLiteral("f_user_no"), .maxLength = 10};
const ColumnDef QVacantH::f_user_nm{.name = QStringLiteral("f_user_nm"), .maxLength = 20};
const ColumnDef QVacantH::f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
const ColumnDef QVacantH::f_title{.name = QStringLiteral("f_title"), .maxLength = 50};
const ColumnDef QVacantH::f_txt{.name = QStringLiteral("f_txt"), .maxLength = 999};
const ColumnDef QVacantH::f_up_cd{.name = QStringLiteral("f_up_cd"), .maxLength = 2};
const ColumnDef QVacantH::f_file_YN{.name = QStringLiteral("f_file_YN"), .maxLength = 2};
const ColumnDef QVacantH::f_file_loc{.name = QStringLiteral("f_file_loc"), .maxLength = 200};
const ColumnDef QVacantH::f_etc{.name = QStringLiteral("f_etc"), .maxLength = 100};

const ColumnDef QUserLog::f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
const ColumnDef QUserLog::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
const ColumnDef QUserLog::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QUserLog::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QUserLog::f_com_nm{.name = QStringLiteral("f_com_nm"), .maxLength = 80};
const ColumnDef QUserLog::f_user_no{.name = QStringLiteral("f_user_no"), .maxLength = 10};
const ColumnDef QUserLog::f_user_ID{.name = QStringLiteral("f_user_ID"), .maxLength = 20};
const ColumnDef QUserLog::f_user_nm{.name = QStringLiteral("f_user_nm"), .maxLength = 20};
const ColumnDef QUserLog::f_in_date{.name = QStringLiteral("f_in_date"), .maxLength = 10};
const ColumnDef QUserLog::f_in_time{.name = QStringLiteral("f_in_time"), .maxLength = 10};
const ColumnDef QUserLog::f_out_date{.name = QStringLiteral("f_out_date"), .maxLength = 10};
const ColumnDef QUserLog::f_out_time{.name = QStringLiteral("f_out_time"), .maxLength = 10};
const ColumnDef QUserLog::f_out_code{.name = QStringLiteral("f_out_code"), .maxLength = 2};

const ColumnDef QSmsTxtDefine::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
const ColumnDef QSmsTxtDefine::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QSmsTxtDefine::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
// f_t1 to f_t20 each have their own limit of 50 characters, so a row holds at most 20 x 50 = 1000
// characters of text within those limits. A 60-character text does not fit one column, even if the
// other nineteen are empty.
const ColumnDef QSmsTxtDefine::f_t1{.name = QStringLiteral("f_t1"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t2{.name = QStringLiteral("f_t2"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t3{.name = QStringLiteral("f_t3"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t4{.name = QStringLiteral("f_t4"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t5{.name = QStringLiteral("f_t5"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t6{.name = QStringLiteral("f_t6"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t7{.name = QStringLiteral("f_t7"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t8{.name = QStringLiteral("f_t8"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t9{.name = QStringLiteral("f_t9"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t10{.name = QStringLiteral("f_t10"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t11{.name = QStringLiteral("f_t11"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t12{.name = QStringLiteral("f_t12"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t13{.name = QStringLiteral("f_t13"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t14{.name = QStringLiteral("f_t14"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t15{.name = QStringLiteral("f_t15"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t16{.name = QStringLiteral("f_t16"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t17{.name = QStringLiteral("f_t17"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t18{.name = QStringLiteral("f_t18"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t19{.name = QStringLiteral("f_t19"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_t20{.name = QStringLiteral("f_t20"), .maxLength = 50};
const ColumnDef QSmsTxtDefine::f_gubun{.name = QStringLiteral("f_gubun"), .maxLength = 2};
const ColumnDef QSmsTxtDefine::f_CallerID{.name = QStringLiteral("f_CallerID"), .maxLength = 2};

const ColumnDef QInTelHT::f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
const ColumnDef QInTelHT::f_in_date{.name = QStringLiteral("f_in_date"), .maxLength = 10};
const ColumnDef QInTelHT::f_in_time{.name = QStringLiteral("f_in_time"), .maxLength = 8};
const ColumnDef QInTelHT::f_tel_no{.name = QStringLiteral("f_tel_no"), .maxLength = 20};
const ColumnDef QInTelHT::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
const ColumnDef QInTelHT::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QInTelHT::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QInTelHT::f_cust_no{.name = QStringLiteral("f_cust_no"), .type = ColumnType::Int};
const ColumnDef QInTelHT::f_cust_nm{.name = QStringLiteral("f_cust_nm"), .maxLength = 50};
const ColumnDef QInTelHT::f_drv_no{.name = QStringLiteral("f_drv_no"), .type = ColumnType::Int};
const ColumnDef QInTelHT::f_drv_nm{.name = QStringLiteral("f_drv_nm"), .maxLength = 20};
const ColumnDef QInTelHT::f_drv_ID{.name = QStringLiteral("f_drv_ID"), .maxLength = 20};
const ColumnDef QInTelHT::f_cid{.name = QStringLiteral("f_cid"), .maxLength = 20};
// Shorter than f_tel_no and f_cid, which allow 20: an 18-character value that fits those does not
// fit here.
const ColumnDef QInTelHT::f_in_telno{.name = QStringLiteral("f_in_telno"), .maxLength = 15};
const ColumnDef QInTelHT::f_user_no{.name = QStringLiteral("f_user_no"), .maxLength = 10};
const ColumnDef QInTelHT::f_user_nm{.name = QStringLiteral("f_user_nm"), .maxLength = 20};
const ColumnDef QInTelHT::f_cid_time{.name = QStringLiteral("f_cid_time"), .maxLength = 8};
const ColumnDef QInTelHT::f_acpt_YN{.name = QStringLiteral("f_acpt_YN"), .maxLength = 2};
const ColumnDef QInTelHT::f_ch_no{.name = QStringLiteral("f_ch_no"), .maxLength = 10};
const ColumnDef QInTelHT::f_trk_no{.name = QStringLiteral("f_trk_no"), .maxLength = 15};
const ColumnDef QInTelHT::f_ord_no{.name = QStringLiteral("f_ord_no"), .type = ColumnType::Int};

const ColumnDef QVBankNo::f_acc_no{.name = QStringLiteral("f_acc_no"), .maxLength = 30};
const ColumnDef QVBankNo::f_gubun{.name = QStringLiteral("f_gubun"), .maxLength = 2};
const ColumnDef QVBankNo::f_new{.name = QStringLiteral("f_new"), .type = ColumnType::Int};
const ColumnDef QVBankNo::f_OrderNO{.name = QStringLiteral("f_OrderNO"), .type = ColumnType::Int};
// Limited to 10 characters in this table, whereas the other six declare f_grp_no as Int, so values
// compared or copied between them need converting.
const ColumnDef QVBankNo::f_grp_no{.name = QStringLiteral("f_grp_no"), .maxLength = 10};
const ColumnDef QVBankNo::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QVBankNo::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QVBankNo::f_use_YN{.name = QStringLiteral("f_use_YN"), .maxLength = 2};

const TableDef &QDrvMemo::def() {
  // A function-local static is initialised once, on the first call, and concurrent first calls
  // wait for it, so no lock is needed. Later calls return the same object, which callers must not
  // free. Keys and identity take f_no.name rather than a second literal, so a changed string in
  // the column definition reaches them too.
  static const TableDef table{
      .table = QStringLiteral("q_drv_memo"),
      .columns = {f_no, f_grp_no, f_com_no, f_coms_no, f_drv_no, f_date, f_time, f_memo, f_user, f_R_Only},
      .keys = {f_no.name},
      .identity = f_no.name,
  };
  return table;
}

const TableDef &QDenyDrv::def() {
  // The key has three parts: one row stands for one f_drv_no within one pair of f_com_no and
  // f_coms_no. Two entries for driver 7 under the same pair that differ only in f_date therefore
  // have the same key. f_grp_no is outside the key.
  static const TableDef table{
      .table = QStringLiteral("Q_deny_drv"),
      .columns = {f_grp_no, f_com_no, f_coms_no, f_drv_no, f_com_nm, f_date, f_txt},
      .keys = {f_com_no.name, f_coms_no.name, f_drv_no.name},
  };
  return table;
}

const TableDef &QVacantH::def() {
  // f_no alone is the key, but unlike QDrvMemo, QUserLog and QInTelHT this table names no
  // identity, so that member stays at its default.
  static const TableDef table{
      .table = QStringLiteral("q_vacant_h"),
      .columns = {f_no, f_com_no, f_coms_no, f_grp_no, f_up_date, f_up_Time, f_user_no, f_user_nm, f_drv_no, f_title,
                  f_txt, f_up_cd, f_file_YN, f_file_loc, f_etc},
      .keys = {f_no.name},
  };
  return table;
}

const TableDef &QUserLog::def() {
  // One row carries both the f_in_ and the f_out_ columns, so filling in the second pair later
  // means updating the row with that f_no, not adding another.
  static const TableDef table{
      .table = QStringLiteral("q_user_log"),
      .columns = {f_no, f_grp_no, f_com_no, f_coms_no, f_com_nm, f_user_no, f_user_ID, f_user_nm, f_in_date, f_in_time,
                  f_out_date, f_out_time, f_out_code},
      .keys = {f_no.name},
      .identity = f_no.name,
  };
  return table;
}

const TableDef &QSmsTxtDefine::def() {
  // f_gubun is part of the key, so one pair of f_com_no and f_coms_no can have several sets of
  // texts. A lookup by the pair alone may find more than one row.
  static const TableDef table{
      .table = QStringLiteral("q_SMS_txt_define"),
      .columns = {f_grp_no, f_com_no, f_coms_no, f_t1,  f_t2,  f_t3,    f_t4,      f_t5,  f_t6,
                  f_t7,     f_t8,     f_t9,      f_t10, f_t11, f_t12,   f_t13,     f_t14, f_t15,
                  f_t16,    f_t17,    f_t18,     f_t19, f_t20, f_gubun, f_CallerID},
      .keys = {f_com_no.name, f_coms_no.name, f_gubun.name},
  };
  return table;
}

const TableDef &QInTelHT::def() {
  // Only f_no identifies a row. The same f_tel_no may appear in many rows, even with equal
  // f_in_date and f_in_time, so those columns cannot single one out.
  static const TableDef table{
      .table = QStringLiteral("Q_in_tel_hT"),
      .columns = {f_no,      f_in_date, f_in_time,  f_tel_no,  f_grp_no, f_com_no, f_coms_no,
                  f_cust_no, f_cust_nm, f_drv_no,   f_drv_nm,  f_drv_ID, f_cid,    f_in_telno,
                  f_user_no, f_user_nm, f_cid_time, f_acpt_YN, f_ch_no,  f_trk_no, f_ord_no},
      .keys = {f_no.name},
      .identity = f_no.name,
  };
  return table;
}

const TableDef &QVBankNo::def() {
  // The key is f_acc_no itself, with no running number beside it. f_OrderNO is outside the key, so
  // this description does not stop two rows from carrying the same one.
  static const TableDef table{
      .table = QStringLiteral("q_vBank_No"),
      .columns = {f_acc_no, f_gubun, f_new, f_OrderNO, f_grp_no, f_com_no, f_coms_no, f_use_YN},
      .keys = {f_acc_no.name},
  };
  return table;
}

}  // namespace drav
