/*
 * Describes ten lookup tables, covering codes, addresses, groups, fees and costs, for code that
 * works from TableDef objects. Column constants come first, grouped by class, and one def() per
 * class then combines them with a table name and key. Each def() builds its TableDef on the first
 * call and returns that same object from then on. The classes share no constants, so equal names
 * such as f_com_no in several classes are separate definitions that must be changed one by one.
 * The constants are filled during static initialisation, and def() must be called after that.
 */
#include "core/db/tables/reference_tables.h"

namespace drav {

// Both code columns are text with a limit of 2 and together form the key, so a leading zero is
// significant: "01" and "1" would be two different categories.
const ColumnDef QCommon::f_cat_cd{.name = QStringLiteral("f_cat_cd"), .maxLength = 2};
const ColumnDef QCommon::f_sub_cd{.name = QStringLiteral("f_sub_cd"), .maxLength = 2};
const ColumnDef QCommon::f_sub_notice{.name = QStringLiteral("f_sub_notice"), .maxLength = 30};
// A whole number, so it sorts by value: 2 comes before 10. As text, "10" would come before "2".
const ColumnDef QCommon::f_order{.name = QStringLiteral("f_order"), .type = ColumnType::Int};
// The limit of an f_etc column depends on its class: 100 here, 30 in QAddrMap and 50 in QStdFee2.
// Use the constant of the table being written and do not assume a common length.
const ColumnDef QCommon::f_etc{.name = QStringLiteral("f_etc"), .maxLength = 100};

const ColumnDef QCarCodeInfo::f_car_cd{.name = QStringLiteral("f_car_cd"), .maxLength = 2};
const ColumnDef QCarCodeInfo::f_car_sub_cd{.name = QStringLiteral("f_car_sub_cd"), .maxLength = 2};
const ColumnDef QCarCodeInfo::f_car_name{.name = QStringLiteral("f_car_name"), .maxLength = 15};
const ColumnDef QCarCodeInfo::f_car_sub_name{.name = QStringLiteral("f_car_sub_name"), .maxLength = 15};

// Text with a limit of 5, and the same in QAddCode2, so the value can link rows of the two tables.
// QAddrCdNewB has a column of the same name with a limit of 8, which is not interchangeable with
// this one.
const ColumnDef QAddCode1::f_add_code{.name = QStringLiteral("f_add_code"), .maxLength = 5};
const ColumnDef QAddCode1::f_add_sido{.name = QStringLiteral("f_add_sido"), .maxLength = 20};
const ColumnDef QAddCode1::f_add_gugun{.name = QStringLiteral("f_add_gugun"), .maxLength = 30};

const ColumnDef QAddCode2::f_add_code{.name = QStringLiteral("f_add_code"), .maxLength = 5};
// Completes the key that f_add_code begins. The limits 5 and 3 add up to 8, so "12345" and "678"
// joined without a separator give an 8-character string.
const ColumnDef QAddCode2::f_add_dong_cd{.name = QStringLiteral("f_add_dong_cd"), .maxLength = 3};
const ColumnDef QAddCode2::f_add_dong{.name = QStringLiteral("f_add_dong"), .maxLength = 36};
const ColumnDef QAddCode2::f_add_cd_2{.name = QStringLiteral("f_add_cd_2"), .maxLength = 2};
// lat stands before lon here, but QAddrCdNewB lists lon first. Read the values by column name;
// code that takes them by position would swap the two coordinates when used on the other table.
const ColumnDef QAddCode2::f_lat{.name = QStringLiteral("f_lat"), .type = ColumnType::Double};
const ColumnDef QAddCode2::f_lon{.name = QStringLiteral("f_lon"), .type = ColumnType::Double};

// Text, because 12 digits go beyond a 32-bit integer and a leading zero would be lost in a number.
// Together with f_bldg_no it identifies a row.
const ColumnDef QAddrCdNewB::f_road_code{.name = QStringLiteral("f_road_code"), .maxLength = 12};
const ColumnDef QAddrCdNewB::f_bldg_no{.name = QStringLiteral("f_bldg_no"), .maxLength = 12};
// The limits for similar columns differ between tables: 16 here, 20 for QAddCode1::f_add_sido and
// 30 for QAddrMap::f_addr_sido. Text copied from those two into this column may be too long.
const ColumnDef QAddrCdNewB::f_sido{.name = QStringLiteral("f_sido"), .maxLength = 16};
const ColumnDef QAddrCdNewB::f_gugun{.name = QStringLiteral("f_gugun"), .maxLength = 20};
const ColumnDef QAddrCdNewB::f_upmyun{.name = QStringLiteral("f_upmyun"), .maxLength = 16};
const ColumnDef QAddrCdNewB::f_dong{.name = QStringLiteral("f_dong"), .maxLength = 20};
const ColumnDef QAddrCdNewB::f_ri{.name = QStringLiteral("f_ri"), .maxLength = 20};
const ColumnDef QAddrCdNewB::f_addr_no{.name = QStringLiteral("f_addr_no"), .maxLength = 20};
const ColumnDef QAddrCdNewB::f_road_name{.name = QStringLiteral("f_road_name"), .maxLength = 30};
const ColumnDef QAddrCdNewB::f_bldg{.name = QStringLiteral("f_bldg"), .maxLength = 50};
// Limited to 8, against 5 for the columns called f_add_code in QAddCode1 and QAddCode2. Comparing
// a full 8-character value with a 5-character one finds no match, so take care when joining on the
// shared name.
const ColumnDef QAddrCdNewB::f_add_code{.name = QStringLiteral("f_add_code"), .maxLength = 8};
const ColumnDef QAddrCdNewB::f_add_code_2{.name = QStringLiteral("f_add_code_2"), .maxLength = 2};
const ColumnDef QAddrCdNewB::f_addr_code{.name = QStringLiteral("f_addr_code"), .maxLength = 8};
const ColumnDef QAddrCdNewB::f_add3{.name = QStringLiteral("f_add3"), .maxLength = 36};
const ColumnDef QAddrCdNewB::f_lon{.name = QStringLiteral("f_lon"), .type = ColumnType::Double};
const ColumnDef QAddrCdNewB::f_lat{.name = QStringLiteral("f_lat"), .type = ColumnType::Double};
// Text is needed for a 25-digit value, since a signed 64-bit integer ends at 19 digits. Converting
// to a floating-point type would lose the last digits.
const ColumnDef QAddrCdNewB::f_bldg_mno{.name = QStringLiteral("f_bldg_mno"), .maxLength = 25};

// Both the key and the identity column of q_addr_map, as set in QAddrMap::def().
const ColumnDef QAddrMap::f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
const ColumnDef QAddrMap::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
const ColumnDef QAddrMap::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QAddrMap::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
// Limited to 10, two more than the 8 of QAddrCdNewB::f_addr_code and QStdFee2::f_add_cd_from. A
// value using the full length here does not fit those columns.
const ColumnDef QAddrMap::f_addr_cd{.name = QStringLiteral("f_addr_cd"), .maxLength = 10};
const ColumnDef QAddrMap::f_level{.name = QStringLiteral("f_level"), .type = ColumnType::Int};
const ColumnDef QAddrMap::f_coms_nm{.name = QStringLiteral("f_coms_nm"), .maxLength = 80};
const ColumnDef QAddrMap::f_etc{.name = QStringLiteral("f_etc"), .maxLength = 30};
const ColumnDef QAddrMap::f_addr_nm{.name = QStringLiteral("f_addr_nm"), .maxLength = 36};
const ColumnDef QAddrMap::f_addr_sido{.name = QStringLiteral("f_addr_sido"), .maxLength = 30};
const ColumnDef QAddrMap::f_addr_gugun{.name = QStringLiteral("f_addr_gugun"), .maxLength = 30};

// Int in the four classes that define it: QAddrMap, QWorkGroup, QSWorkGroup and QStdFee2. Keep the
// type equal in them so that a group number can be passed between their queries unchanged.
const ColumnDef QWorkGroup::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
const ColumnDef QWorkGroup::f_grp_nm{.name = QStringLiteral("f_grp_nm"), .maxLength = 40};
const ColumnDef QWorkGroup::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QWorkGroup::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QWorkGroup::f_active_YN{.name = QStringLiteral("f_active_YN"), .maxLength = 2};
const ColumnDef QWorkGroup::f_acc_control_YN{.name = QStringLiteral("f_acc_control_YN"), .maxLength = 2};

const ColumnDef QSWorkGroup::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
// Numbered in addition to f_grp_no, not in place of it: the key uses both. The upper-case GROUP_NO
// is part of the column name.
const ColumnDef QSWorkGroup::f_sGROUP_NO{.name = QStringLiteral("f_sGROUP_NO"), .type = ColumnType::Int};
const ColumnDef QSWorkGroup::f_sGROUP_NM{.name = QStringLiteral("f_sGROUP_NM"), .maxLength = 40};
const ColumnDef QSWorkGroup::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QSWorkGroup::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QSWorkGroup::f_active_YN{.name = QStringLiteral("f_active_YN"), .maxLength = 2};

// A column of this table but not part of its key; see def() for the effect.
const ColumnDef QStdFee2::f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QStdFee2::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
// The from and to codes have equal limits, so they can be exchanged. Both are in the key, which
// makes direction matter: a row from "A" to "B" is distinct from one from "B" to "A".
const ColumnDef QStdFee2::f_add_cd_from{.name = QStringLiteral("f_add_cd_from"), .maxLength = 8};
const ColumnDef QStdFee2::f_add_cd_to{.name = QStringLiteral("f_add_cd_to"), .maxLength = 8};
const ColumnDef QStdFee2::f_add_from_1{.name = QStringLiteral("f_add_from_1"), .maxLength = 30};
const ColumnDef QStdFee2::f_add_from_2{.name = QStringLiteral("f_add_from_2"), .maxLength = 50};
const ColumnDef QStdFee2::f_add_to_1{.name = QStringLiteral("f_add_to_1"), .maxLength = 30};
const ColumnDef QStdFee2::f_add_to_2{.name = QStringLiteral("f_add_to_2"), .maxLength = 50};
const ColumnDef QStdFee2::f_etc{.name = QStringLiteral("f_etc"), .maxLength = 50};
// Starts a grid of 49 Int columns: the prefixes f_0 to f_6, each with the same seven endings from
// bike to etc. A column name can be put together from the prefix number and the ending, for
// instance 3 and "van" give "f_3_van". That works only while each prefix keeps the full set of
// endings.
const ColumnDef QStdFee2::f_0_bike{.name = QStringLiteral("f_0_bike"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_0_damas{.name = QStringLiteral("f_0_damas"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_0_labo{.name = QStringLiteral("f_0_labo"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_0_truck{.name = QStringLiteral("f_0_truck"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_0_van{.name = QStringLiteral("f_0_van"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_0_subway{.name = QStringLiteral("f_0_subway"), .type = ColumnType::Int};
// A number, unlike the plain f_etc above, which is text with a limit of 50. The digit in the name
// is what separates the seven numeric columns from the text one.
const ColumnDef QStdFee2::f_0_etc{.name = QStringLiteral("f_0_etc"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_1_bike{.name = QStringLiteral("f_1_bike"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_1_damas{.name = QStringLiteral("f_1_damas"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_1_labo{.name = QStringLiteral("f_1_labo"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_1_truck{.name = QStringLiteral("f_1_truck"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_1_van{.name = QStringLiteral("f_1_van"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_1_subway{.name = QStringLiteral("f_1_subway"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_1_etc{.name = QStringLiteral("f_1_etc"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_2_bike{.name = QStringLiteral("f_2_bike"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_2_damas{.name = QStringLiteral("f_2_damas"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_2_labo{.name = QStringLiteral("f_2_labo"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_2_truck{.name = QStringLiteral("f_2_truck"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_2_van{.name = QStringLiteral("f_2_van"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_2_subway{.name = QStringLiteral("f_2_subway"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_2_etc{.name = QStringLiteral("f_2_etc"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_3_bike{.name = QStringLiteral("f_3_bike"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_3_damas{.name = QStringLiteral("f_3_damas"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_3_labo{.name = QStringLiteral("f_3_labo"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_3_truck{.name = QStringLiteral("f_3_truck"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_3_van{.name = QStringLiteral("f_3_van"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_3_subway{.name = QStringLiteral("f_3_subway"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_3_etc{.name = QStringLiteral("f_3_etc"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_4_bike{.name = QStringLiteral("f_4_bike"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_4_damas{.name = QStringLiteral("f_4_damas"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_4_labo{.name = QStringLiteral("f_4_labo"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_4_truck{.name = QStringLiteral("f_4_truck"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_4_van{.name = QStringLiteral("f_4_van"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_4_subway{.name = QStringLiteral("f_4_subway"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_4_etc{.name = QStringLiteral("f_4_etc"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_5_bike{.name = QStringLiteral("f_5_bike"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_5_damas{.name = QStringLiteral("f_5_damas"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_5_labo{.name = QStringLiteral("f_5_labo"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_5_truck{.name = QStringLiteral("f_5_truck"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_5_van{.name = QStringLiteral("f_5_van"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_5_subway{.name = QStringLiteral("f_5_subway"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_5_etc{.name = QStringLiteral("f_5_etc"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_6_bike{.name = QStringLiteral("f_6_bike"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_6_damas{.name = QStringLiteral("f_6_damas"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_6_labo{.name = QStringLiteral("f_6_labo"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_6_truck{.name = QStringLiteral("f_6_truck"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_6_van{.name = QStringLiteral("f_6_van"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_6_subway{.name = QStringLiteral("f_6_subway"), .type = ColumnType::Int};
const ColumnDef QStdFee2::f_6_etc{.name = QStringLiteral("f_6_etc"), .type = ColumnType::Int};

// With a limit of 50, this is the longest key column in the file, and it is used together with
// f_com_no and f_coms_no.
const ColumnDef QCampCost::f_camp_key{.name = QStringLiteral("f_camp_key"), .maxLength = 50};
const ColumnDef QCampCost::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QCampCost::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QCampCost::f_camp_cost{.name = QStringLiteral("f_camp_cost"), .type = ColumnType::Int};
// Has the same limit as f_camp_key but stays outside the key, so two rows cannot differ by this
// value alone.
const ColumnDef QCampCost::f_camp_to{.name = QStringLiteral("f_camp_to"), .maxLength = 50};

// The key is the pair of category and sub code, so a sub code may repeat under another category:
// ("01", "10") and ("02", "10") are two rows. A lookup by f_sub_cd alone can return several. The
// key takes the names from the constants, so renaming a column in its definition carries over.
const TableDef &QCommon::def() {
  static const TableDef table{
      .table = QStringLiteral("q_common"),
      .columns = {f_cat_cd, f_sub_cd, f_sub_notice, f_order, f_etc},
      .keys = {f_cat_cd.name, f_sub_cd.name},
  };
  return table;
}

// Each f_car_cd can have several f_car_sub_cd rows, and f_car_name is stored again in each of
// them. Changing that name therefore means updating the rows of all its sub codes.
const TableDef &QCarCodeInfo::def() {
  static const TableDef table{
      .table = QStringLiteral("q_car_code_info"),
      .columns = {f_car_cd, f_car_sub_cd, f_car_name, f_car_sub_name},
      .keys = {f_car_cd.name, f_car_sub_cd.name},
  };
  return table;
}

// One row per f_add_code. A new column needs both a constant above and an entry in this list,
// since an unlisted constant compiles but stays out of the table description.
const TableDef &QAddCode1::def() {
  static const TableDef table{
      .table = QStringLiteral("q_add_code1"),
      .columns = {f_add_code, f_add_sido, f_add_gugun},
      .keys = {f_add_code.name},
  };
  return table;
}

// Extends the key of QAddCode1 by f_add_dong_cd, so one f_add_code can own many rows. f_add_cd_2
// is an ordinary column: two rows that differ there alone would have the same key.
const TableDef &QAddCode2::def() {
  static const TableDef table{
      .table = QStringLiteral("q_add_code2"),
      .columns = {f_add_code, f_add_dong_cd, f_add_dong, f_add_cd_2, f_lat, f_lon},
      .keys = {f_add_code.name, f_add_dong_cd.name},
  };
  return table;
}

// The road code by itself does not identify a row; "100" with building "1" and "100" with building
// "2" are separate entries. The mixed case in the table name matters on a database with
// case-sensitive identifiers.
const TableDef &QAddrCdNewB::def() {
  static const TableDef table{
      .table = QStringLiteral("q_AddrCd_NewB"),
      .columns = {f_road_code, f_bldg_no, f_sido, f_gugun, f_upmyun, f_dong, f_ri, f_addr_no, f_road_name, f_bldg,
                  f_add_code, f_add_code_2, f_addr_code, f_add3, f_lon, f_lat, f_bldg_mno},
      .keys = {f_road_code.name, f_bldg_no.name},
  };
  return table;
}

// The one table in this file that sets .identity, naming f_no, which is also its key. An identity
// column normally gets its number from the database on insert, so new rows have no known f_no
// beforehand. The other tables leave this field at its default. As f_no is the whole key, it does
// not stop two rows from holding the same group, company and address codes.
const TableDef &QAddrMap::def() {
  static const TableDef table{
      .table = QStringLiteral("q_addr_map"),
      .columns = {f_no, f_grp_no, f_com_no, f_coms_no, f_addr_cd, f_level, f_coms_nm, f_etc, f_addr_nm, f_addr_sido,
                  f_addr_gugun},
      .keys = {f_no.name},
      .identity = f_no.name,
  };
  return table;
}

// Keyed by f_grp_no alone, so a group has one row and one f_com_no and f_coms_no pair, which are
// plain columns here.
const TableDef &QWorkGroup::def() {
  static const TableDef table{
      .table = QStringLiteral("q_WORK_GROUP"),
      .columns = {f_grp_no, f_grp_nm, f_com_no, f_coms_no, f_active_YN, f_acc_control_YN},
      .keys = {f_grp_no.name},
  };
  return table;
}

// The key adds f_sGROUP_NO to the group number, so the same f_sGROUP_NO can occur in different
// groups: (1, 5) and (2, 5) do not clash. Updating or deleting by f_sGROUP_NO alone could touch
// rows of several groups.
const TableDef &QSWorkGroup::def() {
  static const TableDef table{
      .table = QStringLiteral("q_sWORK_GROUP"),
      .columns = {f_grp_no, f_sGROUP_NO, f_sGROUP_NM, f_com_no, f_coms_no, f_active_YN},
      .keys = {f_grp_no.name, f_sGROUP_NO.name},
  };
  return table;
}

// Holds 59 columns: 10 descriptive ones and the 49 of the grid. The key is company pair plus from
// and to codes, and f_grp_no is left out. Two rows that agree in those four values but differ in
// group therefore count as the same key, so an update by key cannot tell groups apart.
const TableDef &QStdFee2::def() {
  // The names are laid out in rows of seven to save space, but the line breaks do not follow the
  // prefixes: f_0_bike to f_0_truck end one line and f_0_van starts the next. Check by name when
  // adding to the grid.
  static const TableDef table{
      .table = QStringLiteral("q_std_fee_2"),
      .columns = {f_grp_no,   f_com_no,   f_coms_no, f_add_cd_from, f_add_cd_to, f_add_from_1, f_add_from_2,
                  f_add_to_1, f_add_to_2, f_etc,     f_0_bike,      f_0_damas,   f_0_labo,     f_0_truck,
                  f_0_van,    f_0_subway, f_0_etc,   f_1_bike,      f_1_damas,   f_1_labo,     f_1_truck,
                  f_1_van,    f_1_subway, f_1_etc,   f_2_bike,      f_2_damas,   f_2_labo,     f_2_truck,
                  f_2_van,    f_2_subway, f_2_etc,   f_3_bike,      f_3_damas,   f_3_labo,     f_3_truck,
                  f_3_van,    f_3_subway, f_3_etc,   f_4_bike,      f_4_damas,   f_4_labo,     f_4_truck,
                  f_4_van,    f_4_subway, f_4_etc,   f_5_bike,      f_5_damas,   f_5_labo,     f_5_truck,
                  f_5_van,    f_5_subway, f_5_etc,   f_6_bike,      f_6_damas,   f_6_labo,     f_6_truck,
                  f_6_van,    f_6_subway, f_6_etc},
      .keys = {f_com_no.name, f_coms_no.name, f_add_cd_from.name, f_add_cd_to.name},
  };
  return table;
}

// A camp key can appear once per f_com_no and f_coms_no pair, which lets each pair have its own
// f_camp_cost. Filtering by f_camp_key alone may therefore return several costs, so supply the
// three key values when a single one is wanted.
const TableDef &QCampCost::def() {
  static const TableDef table{
      .table = QStringLiteral("q_camp_cost"),
      .columns = {f_camp_key, f_com_no, f_coms_no, f_camp_cost, f_camp_to},
      .keys = {f_camp_key.name, f_com_no.name, f_coms_no.name},
  };
  return table;
}

}  // namespace drav
