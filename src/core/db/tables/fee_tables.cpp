/*
 * Gives three fee tables their column constants and, out of these, the table descriptions that
 * def() returns. Each constant pairs a column name with a type or a length limit; def() gathers a
 * table's constants into its column list and takes the key from their names, so a name is spelled
 * once. The description is built on the first call, and later calls return the same object. A new
 * column needs its declaration, its definition here and an entry in the list.
 */
#include "core/db/tables/fee_tables.h"

namespace drav {

const ColumnDef QStdFee1::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
const ColumnDef QStdFee1::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QStdFee1::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
// Route codes stop at 8 characters and place names at 30, while QStdFee allows 10 and 50: a
// 40-character name fits there but is over the limit here.
const ColumnDef QStdFee1::f_add_cd_from{.name = QStringLiteral("f_add_cd_from"), .maxLength = 8};
const ColumnDef QStdFee1::f_add_cd_to{.name = QStringLiteral("f_add_cd_to"), .maxLength = 8};
const ColumnDef QStdFee1::f_add_from_1{.name = QStringLiteral("f_add_from_1"), .maxLength = 30};
const ColumnDef QStdFee1::f_add_from_2{.name = QStringLiteral("f_add_from_2"), .maxLength = 30};
const ColumnDef QStdFee1::f_add_to_1{.name = QStringLiteral("f_add_to_1"), .maxLength = 30};
const ColumnDef QStdFee1::f_add_to_2{.name = QStringLiteral("f_add_to_2"), .maxLength = 30};
const ColumnDef QStdFee1::f_amt{.name = QStringLiteral("f_amt"), .type = ColumnType::Int64};
const ColumnDef QStdFee1::f_etc{.name = QStringLiteral("f_etc"), .maxLength = 50};
const ColumnDef QStdFee1::f_gubun{.name = QStringLiteral("f_gubun"), .maxLength = 2};
const ColumnDef QStdFee1::f_group_code{.name = QStringLiteral("f_group_code"), .maxLength = 50};
const ColumnDef QStdFee1::f_car_cd{.name = QStringLiteral("f_car_cd"), .maxLength = 2};

const ColumnDef QStdFee::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QStdFee::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QStdFee::f_add_cd_from{.name = QStringLiteral("f_add_cd_from"), .maxLength = 10};
const ColumnDef QStdFee::f_add_cd_to{.name = QStringLiteral("f_add_cd_to"), .maxLength = 10};
const ColumnDef QStdFee::f_add_from_1{.name = QStringLiteral("f_add_from_1"), .maxLength = 50};
const ColumnDef QStdFee::f_add_from_2{.name = QStringLiteral("f_add_from_2"), .maxLength = 50};
const ColumnDef QStdFee::f_add_to_1{.name = QStringLiteral("f_add_to_1"), .maxLength = 50};
const ColumnDef QStdFee::f_add_to_2{.name = QStringLiteral("f_add_to_2"), .maxLength = 50};
const ColumnDef QStdFee::f_amt{.name = QStringLiteral("f_amt"), .type = ColumnType::Int64};
const ColumnDef QStdFee::f_etc{.name = QStringLiteral("f_etc"), .maxLength = 50};
const ColumnDef QStdFee::f_gubun{.name = QStringLiteral("f_gubun"), .maxLength = 2};

const ColumnDef QExFee::f_state_from{.name = QStringLiteral("f_state_from"), .maxLength = 20};
const ColumnDef QExFee::f_terminal_from{.name = QStringLiteral("f_terminal_from"), .maxLength = 50};
const ColumnDef QExFee::f_terminal_to{.name = QStringLiteral("f_terminal_to"), .maxLength = 50};
// Int, where the two tables above declare their amounts as Int64, so an amount carried over from
// them has to fit the narrower type.
const ColumnDef QExFee::f_amt{.name = QStringLiteral("f_amt"), .type = ColumnType::Int};

const TableDef &QStdFee1::def() {
  // f_grp_no is a column but no part of the key: two rows that differ only in it have the same
  // key. Rows of one route with f_group_code "A" and "B" stay distinct.
  static const TableDef table{
      .table = QStringLiteral("q_std_fee_1"),
      .columns = {f_grp_no, f_com_no, f_coms_no, f_add_cd_from, f_add_cd_to, f_add_from_1, f_add_from_2, f_add_to_1,
                  f_add_to_2, f_amt, f_etc, f_gubun, f_group_code, f_car_cd},
      .keys = {f_com_no.name, f_coms_no.name, f_gubun.name, f_add_cd_from.name, f_add_cd_to.name, f_group_code.name,
               f_car_cd.name},
  };
  return table;
}

const TableDef &QStdFee::def() {
  // Without a customer group or vehicle code in the key, a route has one fee per company, branch
  // and f_gubun.
  static const TableDef table{
      .table = QStringLiteral("q_std_fee"),
      .columns = {f_com_no, f_coms_no, f_add_cd_from, f_add_cd_to, f_add_from_1, f_add_from_2, f_add_to_1, f_add_to_2,
                  f_amt, f_etc, f_gubun},
      .keys = {f_com_no.name, f_coms_no.name, f_gubun.name, f_add_cd_from.name, f_add_cd_to.name},
  };
  return table;
}

const TableDef &QExFee::def() {
  // Direction counts in the key: a fare from A to B says nothing of B to A, which needs its own
  // row.
  static const TableDef table{
      .table = QStringLiteral("q_ex_fee"),
      .columns = {f_state_from, f_terminal_from, f_terminal_to, f_amt},
      .keys = {f_state_from.name, f_terminal_from.name, f_terminal_to.name},
  };
  return table;
}

}  // namespace drav
