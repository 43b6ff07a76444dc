-- Fee tables: the standard fee by route with one amount column per customer fee grade (0 normal,
-- 1 to 6 grades A to F) and vehicle class, the older standard (applied) fee by route, vehicle code
-- and customer group (f_gubun "00"), the distance bands, and the flags of the fee-table images of
-- an area. The amount columns of q_std_fee_2 are read and written by name: their physical order is
-- not the order of the vehicle classes.

CREATE TABLE q_std_fee_2 (
  f_grp_no smallint NOT NULL DEFAULT 0,
  f_com_no varchar(4) NOT NULL,
  f_coms_no varchar(3) NOT NULL,
  f_add_cd_from varchar(8) NOT NULL,
  f_add_cd_to varchar(8) NOT NULL,
  f_add_from_1 varchar(30) DEFAULT '',
  f_add_from_2 varchar(50) DEFAULT '',
  f_add_to_1 varchar(30) DEFAULT '',
  f_add_to_2 varchar(50) DEFAULT '',
  f_etc varchar(50) DEFAULT '',
  f_0_bike integer, f_0_damas integer, f_0_labo integer, f_0_truck integer, f_0_van integer, f_0_subway integer, f_0_etc integer,
  f_1_bike integer, f_1_damas integer, f_1_labo integer, f_1_truck integer, f_1_van integer, f_1_subway integer, f_1_etc integer,
  f_2_bike integer, f_2_damas integer, f_2_labo integer, f_2_truck integer, f_2_van integer, f_2_subway integer, f_2_etc integer,
  f_3_bike integer, f_3_damas integer, f_3_labo integer, f_3_truck integer, f_3_van integer, f_3_subway integer, f_3_etc integer,
  f_4_bike integer, f_4_damas integer, f_4_labo integer, f_4_truck integer, f_4_van integer, f_4_subway integer, f_4_etc integer,
  f_5_bike integer, f_5_damas integer, f_5_labo integer, f_5_truck integer, f_5_van integer, f_5_subway integer, f_5_etc integer,
  f_6_bike integer, f_6_damas integer, f_6_labo integer, f_6_truck integer, f_6_van integer, f_6_subway integer, f_6_etc integer,
  PRIMARY KEY (f_com_no, f_coms_no, f_add_cd_from, f_add_cd_to)
);

CREATE TABLE q_std_fee_1 (
  f_grp_no smallint NOT NULL DEFAULT 0,
  f_com_no varchar(4) NOT NULL,
  f_coms_no varchar(3) NOT NULL,
  f_add_cd_from varchar(8) NOT NULL,
  f_add_cd_to varchar(8) NOT NULL,
  f_add_from_1 varchar(30) DEFAULT '',
  f_add_from_2 varchar(30) DEFAULT '',
  f_add_to_1 varchar(30) DEFAULT '',
  f_add_to_2 varchar(30) DEFAULT '',
  f_amt numeric(18, 0) DEFAULT 0,
  f_etc varchar(50) DEFAULT '',
  f_gubun varchar(2) NOT NULL DEFAULT '00',
  f_group_code varchar(50) NOT NULL DEFAULT '',
  f_car_cd varchar(2) NOT NULL DEFAULT '',
  PRIMARY KEY (f_com_no, f_coms_no, f_gubun, f_add_cd_from, f_add_cd_to, f_group_code, f_car_cd)
);

CREATE TABLE q_distansAmt (
  f_com_no varchar(4) NOT NULL,
  f_coms_no varchar(3) NOT NULL,
  f_car varchar(2) NOT NULL,
  f_distans real NOT NULL,
  f_amount integer DEFAULT 0,
  PRIMARY KEY (f_com_no, f_coms_no, f_car, f_distans)
);

CREATE TABLE q_feetableimgfileinfo (
  f_addcode varchar(5) PRIMARY KEY,
  f_fee_file_0 varchar(2) DEFAULT '00',
  f_fee_file_1 varchar(2) DEFAULT '00',
  f_fee_file_2 varchar(2) DEFAULT '00'
);
