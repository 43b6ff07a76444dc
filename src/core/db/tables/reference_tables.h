#pragma once
// Shared tables, declared once. What the orders and the registers look codes, areas and fees up in:
// the code names, vehicle sub-codes, area codes and addresses, work groups, standard fees and
// campaign costs.
// Each column with its type and length; the lengths are the limits of the edits bound to them.
#include "core/db/table_def.h"

namespace drav {

// The name of a two-character code of a category.
struct QCommon {
  static const TableDef &def();
  static const ColumnDef f_cat_cd;
  static const ColumnDef f_sub_cd;
  static const ColumnDef f_sub_notice;
  static const ColumnDef f_order;
  static const ColumnDef f_etc;
};

// A vehicle sub-code (kind "02" small cars and vans, "06" trucks).
struct QCarCodeInfo {
  static const TableDef &def();
  static const ColumnDef f_car_cd;
  static const ColumnDef f_car_sub_cd;
  static const ColumnDef f_car_name;
  static const ColumnDef f_car_sub_name;
};

// A district: its area code, the first two characters the region's.
struct QAddCode1 {
  static const TableDef &def();
  static const ColumnDef f_add_code;
  static const ColumnDef f_add_sido;
  static const ColumnDef f_add_gugun;
};

// A neighbourhood of a district; district and neighbourhood codes make the 8-character area code.
struct QAddCode2 {
  static const TableDef &def();
  static const ColumnDef f_add_code;
  static const ColumnDef f_add_dong_cd;
  static const ColumnDef f_add_dong;
  static const ColumnDef f_add_cd_2;
  static const ColumnDef f_lat;
  static const ColumnDef f_lon;
};

// A building of the road-address register, with its parcel-number address and area code.
struct QAddrCdNewB {
  static const TableDef &def();
  static const ColumnDef f_road_code;
  static const ColumnDef f_bldg_no;
  static const ColumnDef f_sido;
  static const ColumnDef f_gugun;
  static const ColumnDef f_upmyun;
  static const ColumnDef f_dong;
  static const ColumnDef f_ri;
  static const ColumnDef f_addr_no;
  static const ColumnDef f_road_name;
  static const ColumnDef f_bldg;
  static const ColumnDef f_add_code;
  static const ColumnDef f_add_code_2;
  static const ColumnDef f_addr_code;
  static const ColumnDef f_add3;
  static const ColumnDef f_lon;
  static const ColumnDef f_lat;
  static const ColumnDef f_bldg_mno;
};

// A member company that takes the passed orders of an area code; the highest level receives them.
struct QAddrMap {
  static const TableDef &def();
  static const ColumnDef f_no;
  static const ColumnDef f_grp_no;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_addr_cd;
  static const ColumnDef f_level;
  static const ColumnDef f_coms_nm;
  static const ColumnDef f_etc;
  static const ColumnDef f_addr_nm;
  static const ColumnDef f_addr_sido;
  static const ColumnDef f_addr_gugun;
};

// A work group: its master company and its name.
struct QWorkGroup {
  static const TableDef &def();
  static const ColumnDef f_grp_no;
  static const ColumnDef f_grp_nm;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_active_YN;
  static const ColumnDef f_acc_control_YN;
};

// A small group inside a work group: its number, name and leading company.
struct QSWorkGroup {
  static const TableDef &def();
  static const ColumnDef f_grp_no;
  static const ColumnDef f_sGROUP_NO;
  static const ColumnDef f_sGROUP_NM;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_active_YN;
};

// The standard (base) fee of a route (from and to area code) of a company, by vehicle class and
// grade, with a remark. The 49 amounts are addressed by name (StdFee2AmountColumns in
// core/pricing/std_fee.h gives them in grade and class order); their physical order differs.
struct QStdFee2 {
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
  static const ColumnDef f_etc;
  static const ColumnDef f_0_bike;
  static const ColumnDef f_0_damas;
  static const ColumnDef f_0_labo;
  static const ColumnDef f_0_truck;
  static const ColumnDef f_0_van;
  static const ColumnDef f_0_subway;
  static const ColumnDef f_0_etc;
  static const ColumnDef f_1_bike;
  static const ColumnDef f_1_damas;
  static const ColumnDef f_1_labo;
  static const ColumnDef f_1_truck;
  static const ColumnDef f_1_van;
  static const ColumnDef f_1_subway;
  static const ColumnDef f_1_etc;
  static const ColumnDef f_2_bike;
  static const ColumnDef f_2_damas;
  static const ColumnDef f_2_labo;
  static const ColumnDef f_2_truck;
  static const ColumnDef f_2_van;
  static const ColumnDef f_2_subway;
  static const ColumnDef f_2_etc;
  static const ColumnDef f_3_bike;
  static const ColumnDef f_3_damas;
  static const ColumnDef f_3_labo;
  static const ColumnDef f_3_truck;
  static const ColumnDef f_3_van;
  static const ColumnDef f_3_subway;
  static const ColumnDef f_3_etc;
  static const ColumnDef f_4_bike;
  static const ColumnDef f_4_damas;
  static const ColumnDef f_4_labo;
  static const ColumnDef f_4_truck;
  static const ColumnDef f_4_van;
  static const ColumnDef f_4_subway;
  static const ColumnDef f_4_etc;
  static const ColumnDef f_5_bike;
  static const ColumnDef f_5_damas;
  static const ColumnDef f_5_labo;
  static const ColumnDef f_5_truck;
  static const ColumnDef f_5_van;
  static const ColumnDef f_5_subway;
  static const ColumnDef f_5_etc;
  static const ColumnDef f_6_bike;
  static const ColumnDef f_6_damas;
  static const ColumnDef f_6_labo;
  static const ColumnDef f_6_truck;
  static const ColumnDef f_6_van;
  static const ColumnDef f_6_subway;
  static const ColumnDef f_6_etc;
};

// A campaign's cost by campaign key.
struct QCampCost {
  static const TableDef &def();
  static const ColumnDef f_camp_key;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_camp_cost;
  static const ColumnDef f_camp_to;
};

}  // namespace drav
