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
  static inline const ColumnDef f_cat_cd{.name = QStringLiteral("f_cat_cd"), .maxLength = 2};
  static inline const ColumnDef f_sub_cd{.name = QStringLiteral("f_sub_cd"), .maxLength = 2};
  static inline const ColumnDef f_sub_notice{.name = QStringLiteral("f_sub_notice"), .maxLength = 30};
  static inline const ColumnDef f_order{.name = QStringLiteral("f_order"), .type = ColumnType::Int};
  static inline const ColumnDef f_etc{.name = QStringLiteral("f_etc"), .maxLength = 100};
};

// A vehicle sub-code (kind "02" small cars and vans, "06" trucks).
struct QCarCodeInfo {
  static const TableDef &def();
  static inline const ColumnDef f_car_cd{.name = QStringLiteral("f_car_cd"), .maxLength = 2};
  static inline const ColumnDef f_car_sub_cd{.name = QStringLiteral("f_car_sub_cd"), .maxLength = 2};
  static inline const ColumnDef f_car_name{.name = QStringLiteral("f_car_name"), .maxLength = 15};
  static inline const ColumnDef f_car_sub_name{.name = QStringLiteral("f_car_sub_name"), .maxLength = 15};
};

// A district: its area code, the first two characters the region's.
struct QAddCode1 {
  static const TableDef &def();
  static inline const ColumnDef f_add_code{.name = QStringLiteral("f_add_code"), .maxLength = 5};
  static inline const ColumnDef f_add_sido{.name = QStringLiteral("f_add_sido"), .maxLength = 20};
  static inline const ColumnDef f_add_gugun{.name = QStringLiteral("f_add_gugun"), .maxLength = 30};
};

// A neighbourhood of a district; district and neighbourhood codes make the 8-character area code.
struct QAddCode2 {
  static const TableDef &def();
  static inline const ColumnDef f_add_code{.name = QStringLiteral("f_add_code"), .maxLength = 5};
  static inline const ColumnDef f_add_dong_cd{.name = QStringLiteral("f_add_dong_cd"), .maxLength = 3};
  static inline const ColumnDef f_add_dong{.name = QStringLiteral("f_add_dong"), .maxLength = 36};
  static inline const ColumnDef f_add_cd_2{.name = QStringLiteral("f_add_cd_2"), .maxLength = 2};
  static inline const ColumnDef f_lat{.name = QStringLiteral("f_lat"), .type = ColumnType::Double};
  static inline const ColumnDef f_lon{.name = QStringLiteral("f_lon"), .type = ColumnType::Double};
};

// A building of the road-address register, with its parcel-number address and area code.
struct QAddrCdNewB {
  static const TableDef &def();
  static inline const ColumnDef f_road_code{.name = QStringLiteral("f_road_code"), .maxLength = 12};
  static inline const ColumnDef f_bldg_no{.name = QStringLiteral("f_bldg_no"), .maxLength = 12};
  static inline const ColumnDef f_sido{.name = QStringLiteral("f_sido"), .maxLength = 16};
  static inline const ColumnDef f_gugun{.name = QStringLiteral("f_gugun"), .maxLength = 20};
  static inline const ColumnDef f_upmyun{.name = QStringLiteral("f_upmyun"), .maxLength = 16};
  static inline const ColumnDef f_dong{.name = QStringLiteral("f_dong"), .maxLength = 20};
  static inline const ColumnDef f_ri{.name = QStringLiteral("f_ri"), .maxLength = 20};
  static inline const ColumnDef f_addr_no{.name = QStringLiteral("f_addr_no"), .maxLength = 20};
  static inline const ColumnDef f_road_name{.name = QStringLiteral("f_road_name"), .maxLength = 30};
  static inline const ColumnDef f_bldg{.name = QStringLiteral("f_bldg"), .maxLength = 50};
  static inline const ColumnDef f_add_code{.name = QStringLiteral("f_add_code"), .maxLength = 8};
  static inline const ColumnDef f_add_code_2{.name = QStringLiteral("f_add_code_2"), .maxLength = 2};
  static inline const ColumnDef f_addr_code{.name = QStringLiteral("f_addr_code"), .maxLength = 8};
  static inline const ColumnDef f_add3{.name = QStringLiteral("f_add3"), .maxLength = 36};
  static inline const ColumnDef f_lon{.name = QStringLiteral("f_lon"), .type = ColumnType::Double};
  static inline const ColumnDef f_lat{.name = QStringLiteral("f_lat"), .type = ColumnType::Double};
  static inline const ColumnDef f_bldg_mno{.name = QStringLiteral("f_bldg_mno"), .maxLength = 25};
};

// A member company that takes the passed orders of an area code; the highest level receives them.
struct QAddrMap {
  static const TableDef &def();
  static inline const ColumnDef f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_addr_cd{.name = QStringLiteral("f_addr_cd"), .maxLength = 10};
  static inline const ColumnDef f_level{.name = QStringLiteral("f_level"), .type = ColumnType::Int};
  static inline const ColumnDef f_coms_nm{.name = QStringLiteral("f_coms_nm"), .maxLength = 80};
  static inline const ColumnDef f_etc{.name = QStringLiteral("f_etc"), .maxLength = 30};
  static inline const ColumnDef f_addr_nm{.name = QStringLiteral("f_addr_nm"), .maxLength = 36};
  static inline const ColumnDef f_addr_sido{.name = QStringLiteral("f_addr_sido"), .maxLength = 30};
  static inline const ColumnDef f_addr_gugun{.name = QStringLiteral("f_addr_gugun"), .maxLength = 30};
};

// A work group: its master company and its name.
struct QWorkGroup {
  static const TableDef &def();
  static inline const ColumnDef f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_grp_nm{.name = QStringLiteral("f_grp_nm"), .maxLength = 40};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_active_YN{.name = QStringLiteral("f_active_YN"), .maxLength = 2};
  static inline const ColumnDef f_acc_control_YN{.name = QStringLiteral("f_acc_control_YN"), .maxLength = 2};
};

// The standard fee of a route (from and to area code) of a company, by vehicle class and grade.
struct QStdFee2 {
  static const TableDef &def();
  static inline const ColumnDef f_grp_no{.name = QStringLiteral("f_grp_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_add_cd_from{.name = QStringLiteral("f_add_cd_from"), .maxLength = 8};
  static inline const ColumnDef f_add_cd_to{.name = QStringLiteral("f_add_cd_to"), .maxLength = 8};
  static inline const ColumnDef f_add_from_1{.name = QStringLiteral("f_add_from_1"), .maxLength = 30};
  static inline const ColumnDef f_add_from_2{.name = QStringLiteral("f_add_from_2"), .maxLength = 50};
  static inline const ColumnDef f_add_to_1{.name = QStringLiteral("f_add_to_1"), .maxLength = 30};
  static inline const ColumnDef f_add_to_2{.name = QStringLiteral("f_add_to_2"), .maxLength = 50};
  static inline const ColumnDef f_0_bike{.name = QStringLiteral("f_0_bike"), .type = ColumnType::Int};
  static inline const ColumnDef f_0_damas{.name = QStringLiteral("f_0_damas"), .type = ColumnType::Int};
  static inline const ColumnDef f_0_labo{.name = QStringLiteral("f_0_labo"), .type = ColumnType::Int};
  static inline const ColumnDef f_0_truck{.name = QStringLiteral("f_0_truck"), .type = ColumnType::Int};
  static inline const ColumnDef f_0_van{.name = QStringLiteral("f_0_van"), .type = ColumnType::Int};
  static inline const ColumnDef f_0_subway{.name = QStringLiteral("f_0_subway"), .type = ColumnType::Int};
  static inline const ColumnDef f_0_etc{.name = QStringLiteral("f_0_etc"), .type = ColumnType::Int};
  static inline const ColumnDef f_1_bike{.name = QStringLiteral("f_1_bike"), .type = ColumnType::Int};
  static inline const ColumnDef f_1_damas{.name = QStringLiteral("f_1_damas"), .type = ColumnType::Int};
  static inline const ColumnDef f_1_labo{.name = QStringLiteral("f_1_labo"), .type = ColumnType::Int};
  static inline const ColumnDef f_1_truck{.name = QStringLiteral("f_1_truck"), .type = ColumnType::Int};
  static inline const ColumnDef f_1_van{.name = QStringLiteral("f_1_van"), .type = ColumnType::Int};
  static inline const ColumnDef f_1_subway{.name = QStringLiteral("f_1_subway"), .type = ColumnType::Int};
  static inline const ColumnDef f_1_etc{.name = QStringLiteral("f_1_etc"), .type = ColumnType::Int};
  static inline const ColumnDef f_2_bike{.name = QStringLiteral("f_2_bike"), .type = ColumnType::Int};
  static inline const ColumnDef f_2_damas{.name = QStringLiteral("f_2_damas"), .type = ColumnType::Int};
  static inline const ColumnDef f_2_labo{.name = QStringLiteral("f_2_labo"), .type = ColumnType::Int};
  static inline const ColumnDef f_2_truck{.name = QStringLiteral("f_2_truck"), .type = ColumnType::Int};
  static inline const ColumnDef f_2_van{.name = QStringLiteral("f_2_van"), .type = ColumnType::Int};
  static inline const ColumnDef f_2_subway{.name = QStringLiteral("f_2_subway"), .type = ColumnType::Int};
  static inline const ColumnDef f_2_etc{.name = QStringLiteral("f_2_etc"), .type = ColumnType::Int};
  static inline const ColumnDef f_3_bike{.name = QStringLiteral("f_3_bike"), .type = ColumnType::Int};
  static inline const ColumnDef f_3_damas{.name = QStringLiteral("f_3_damas"), .type = ColumnType::Int};
  static inline const ColumnDef f_3_labo{.name = QStringLiteral("f_3_labo"), .type = ColumnType::Int};
  static inline const ColumnDef f_3_truck{.name = QStringLiteral("f_3_truck"), .type = ColumnType::Int};
  static inline const ColumnDef f_3_van{.name = QStringLiteral("f_3_van"), .type = ColumnType::Int};
  static inline const ColumnDef f_3_subway{.name = QStringLiteral("f_3_subway"), .type = ColumnType::Int};
  static inline const ColumnDef f_3_etc{.name = QStringLiteral("f_3_etc"), .type = ColumnType::Int};
  static inline const ColumnDef f_4_bike{.name = QStringLiteral("f_4_bike"), .type = ColumnType::Int};
  static inline const ColumnDef f_4_damas{.name = QStringLiteral("f_4_damas"), .type = ColumnType::Int};
  static inline const ColumnDef f_4_labo{.name = QStringLiteral("f_4_labo"), .type = ColumnType::Int};
  static inline const ColumnDef f_4_truck{.name = QStringLiteral("f_4_truck"), .type = ColumnType::Int};
  static inline const ColumnDef f_4_van{.name = QStringLiteral("f_4_van"), .type = ColumnType::Int};
  static inline const ColumnDef f_4_subway{.name = QStringLiteral("f_4_subway"), .type = ColumnType::Int};
  static inline const ColumnDef f_4_etc{.name = QStringLiteral("f_4_etc"), .type = ColumnType::Int};
  static inline const ColumnDef f_5_bike{.name = QStringLiteral("f_5_bike"), .type = ColumnType::Int};
  static inline const ColumnDef f_5_damas{.name = QStringLiteral("f_5_damas"), .type = ColumnType::Int};
  static inline const ColumnDef f_5_labo{.name = QStringLiteral("f_5_labo"), .type = ColumnType::Int};
  static inline const ColumnDef f_5_truck{.name = QStringLiteral("f_5_truck"), .type = ColumnType::Int};
  static inline const ColumnDef f_5_van{.name = QStringLiteral("f_5_van"), .type = ColumnType::Int};
  static inline const ColumnDef f_5_subway{.name = QStringLiteral("f_5_subway"), .type = ColumnType::Int};
  static inline const ColumnDef f_5_etc{.name = QStringLiteral("f_5_etc"), .type = ColumnType::Int};
  static inline const ColumnDef f_6_bike{.name = QStringLiteral("f_6_bike"), .type = ColumnType::Int};
  static inline const ColumnDef f_6_damas{.name = QStringLiteral("f_6_damas"), .type = ColumnType::Int};
  static inline const ColumnDef f_6_labo{.name = QStringLiteral("f_6_labo"), .type = ColumnType::Int};
  static inline const ColumnDef f_6_truck{.name = QStringLiteral("f_6_truck"), .type = ColumnType::Int};
  static inline const ColumnDef f_6_van{.name = QStringLiteral("f_6_van"), .type = ColumnType::Int};
  static inline const ColumnDef f_6_subway{.name = QStringLiteral("f_6_subway"), .type = ColumnType::Int};
  static inline const ColumnDef f_6_etc{.name = QStringLiteral("f_6_etc"), .type = ColumnType::Int};
};

// A campaign's cost by campaign key.
struct QCampCost {
  static const TableDef &def();
  static inline const ColumnDef f_camp_key{.name = QStringLiteral("f_camp_key"), .maxLength = 50};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_camp_cost{.name = QStringLiteral("f_camp_cost"), .type = ColumnType::Int};
  static inline const ColumnDef f_camp_to{.name = QStringLiteral("f_camp_to"), .maxLength = 50};
};

}  // namespace drav
