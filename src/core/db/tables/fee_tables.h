#pragma once
// Shared tables, declared once: the fee tables beside the base-fee table (QStdFee2 in
// reference_tables.h): the standard and applied fees by customer group and vehicle code, the
// consignment fees and the terminal consignment tariff.
#include "core/db/table_def.h"

namespace drav {

// A standard or applied fee of a route for a customer group (empty: every customer) and a vehicle
// code (empty: none); f_gubun is always "00" here.
struct QStdFee1 {
  static const TableDef &def();
  static const ColumnDef f_grp_no;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_add_cd_from;
  static const ColumnDef f_add_cd_to;
  static const ColumnDef f_add_from_1;
  static const ColumnDef f_add_from_2;
  static const ColumnDef f_add_to_1;
  static const ColumnDef f_add_to_2;
  static const ColumnDef f_amt;
  static const ColumnDef f_etc;
  static const ColumnDef f_gubun;
  static const ColumnDef f_group_code;
  static const ColumnDef f_car_cd;
};

// A consignment fee of a route; f_gubun is always "01" here.
struct QStdFee {
  static const TableDef &def();
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_add_cd_from;
  static const ColumnDef f_add_cd_to;
  static const ColumnDef f_add_from_1;
  static const ColumnDef f_add_from_2;
  static const ColumnDef f_add_to_1;
  static const ColumnDef f_add_to_2;
  static const ColumnDef f_amt;
  static const ColumnDef f_etc;
  static const ColumnDef f_gubun;
};

// The terminal consignment tariff: from a province's terminal to another terminal.
struct QExFee {
  static const TableDef &def();
  static const ColumnDef f_state_from;
  static const ColumnDef f_terminal_from;
  static const ColumnDef f_terminal_to;
  static const ColumnDef f_amt;
};

}  // namespace drav
