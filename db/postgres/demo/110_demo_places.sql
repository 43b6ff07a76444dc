-- Rows of the demo database only (the tests keep the seed as written).
-- Every place the demo orders and customers name is a known area: 여의도동 (the arrival of demo
-- orders on the board) with its fees from and to 역삼동, so that an order to it is priced.
INSERT INTO q_add_code1 (f_add_code, f_add_sido, f_add_gugun) VALUES ('09050', '서울특별시', '영등포구');
INSERT INTO q_add_code2 (f_add_code, f_add_dong_cd, f_add_dong, f_add_cd_2, f_lat, f_lon)
VALUES ('09050', '001', '여의도동', '09', 37.5219, 126.9245);

INSERT INTO q_std_fee_2 (f_grp_no, f_com_no, f_coms_no, f_add_cd_from, f_add_cd_to,
                         f_add_from_1, f_add_from_2, f_add_to_1, f_add_to_2,
                         f_0_bike, f_0_damas, f_0_labo, f_0_truck, f_0_van, f_0_subway, f_0_etc,
                         f_1_bike, f_1_damas, f_1_labo, f_1_truck, f_1_van, f_1_subway, f_1_etc)
SELECT c.grp, c.com, c.coms, r.cd_from, r.cd_to, r.from_1, r.from_2, r.to_1, r.to_2,
       r.bike, r.bike + 10000, r.bike + 12000, r.bike + 25000, r.bike + 15000, r.bike, r.bike,
       r.bike - 1000, r.bike + 9000, r.bike + 11000, r.bike + 24000, r.bike + 14000, r.bike - 1000, r.bike - 1000
  FROM (VALUES (0, '0000', '000'), (1, '1001', '100'), (1, '2001', '100'), (1, '3001', '100'), (1, '3002', '100'))
       AS c (grp, com, coms)
 CROSS JOIN (VALUES
   ('09010001', '09050001', '서울특별시', '역삼동', '서울특별시', '여의도동', 15000),
   ('09050001', '09010001', '서울특별시', '여의도동', '서울특별시', '역삼동', 15000))
       AS r (cd_from, cd_to, from_1, from_2, to_1, to_2, bike);

-- The demo customers' pick-up base: the area of their address, which a block taking the customer
-- shows as its 기준동.
UPDATE q_customer SET f_pic_pos = f_s_point WHERE COALESCE(TRIM(f_pic_pos), '') = '' AND COALESCE(f_s_point, '') <> '';
