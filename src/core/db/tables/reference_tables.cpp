#include "core/db/tables/reference_tables.h"

namespace drav {

const TableDef &QCommon::def() {
  static const TableDef table{
      .table = QStringLiteral("q_common"),
      .columns = {f_cat_cd, f_sub_cd, f_sub_notice, f_order, f_etc},
      .keys = {f_cat_cd.name, f_sub_cd.name},
  };
  return table;
}

const TableDef &QCarCodeInfo::def() {
  static const TableDef table{
      .table = QStringLiteral("q_car_code_info"),
      .columns = {f_car_cd, f_car_sub_cd, f_car_name, f_car_sub_name},
      .keys = {f_car_cd.name, f_car_sub_cd.name},
  };
  return table;
}

const TableDef &QAddCode1::def() {
  static const TableDef table{
      .table = QStringLiteral("q_add_code1"),
      .columns = {f_add_code, f_add_sido, f_add_gugun},
      .keys = {f_add_code.name},
  };
  return table;
}

const TableDef &QAddCode2::def() {
  static const TableDef table{
      .table = QStringLiteral("q_add_code2"),
      .columns = {f_add_code, f_add_dong_cd, f_add_dong, f_add_cd_2, f_lat, f_lon},
      .keys = {f_add_code.name, f_add_dong_cd.name},
  };
  return table;
}

const TableDef &QAddrCdNewB::def() {
  static const TableDef table{
      .table = QStringLiteral("q_AddrCd_NewB"),
      .columns = {f_road_code, f_bldg_no, f_sido, f_gugun, f_upmyun, f_dong, f_ri, f_addr_no, f_road_name, f_bldg,
                  f_add_code, f_add_code_2, f_addr_code, f_add3, f_lon, f_lat, f_bldg_mno},
      .keys = {f_road_code.name, f_bldg_no.name},
  };
  return table;
}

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

const TableDef &QWorkGroup::def() {
  static const TableDef table{
      .table = QStringLiteral("q_WORK_GROUP"),
      .columns = {f_grp_no, f_grp_nm, f_com_no, f_coms_no, f_active_YN, f_acc_control_YN},
      .keys = {f_grp_no.name},
  };
  return table;
}

const TableDef &QStdFee2::def() {
  static const TableDef table{
      .table = QStringLiteral("q_std_fee_2"),
      .columns = {f_grp_no,   f_com_no,   f_coms_no, f_add_cd_from, f_add_cd_to, f_add_from_1, f_add_from_2,
                  f_add_to_1, f_add_to_2, f_0_bike,  f_0_damas,     f_0_labo,    f_0_truck,    f_0_van,
                  f_0_subway, f_0_etc,    f_1_bike,  f_1_damas,     f_1_labo,    f_1_truck,    f_1_van,
                  f_1_subway, f_1_etc,    f_2_bike,  f_2_damas,     f_2_labo,    f_2_truck,    f_2_van,
                  f_2_subway, f_2_etc,    f_3_bike,  f_3_damas,     f_3_labo,    f_3_truck,    f_3_van,
                  f_3_subway, f_3_etc,    f_4_bike,  f_4_damas,     f_4_labo,    f_4_truck,    f_4_van,
                  f_4_subway, f_4_etc,    f_5_bike,  f_5_damas,     f_5_labo,    f_5_truck,    f_5_van,
                  f_5_subway, f_5_etc,    f_6_bike,  f_6_damas,     f_6_labo,    f_6_truck,    f_6_van,
                  f_6_subway, f_6_etc},
      .keys = {f_com_no.name, f_coms_no.name, f_add_cd_from.name, f_add_cd_to.name},
  };
  return table;
}

const TableDef &QCampCost::def() {
  static const TableDef table{
      .table = QStringLiteral("q_camp_cost"),
      .columns = {f_camp_key, f_com_no, f_coms_no, f_camp_cost, f_camp_to},
      .keys = {f_camp_key.name, f_com_no.name, f_coms_no.name},
  };
  return table;
}

}  // namespace drav
