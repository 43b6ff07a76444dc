-- Demo fee tables: standard fees between a few Seoul and Gyeonggi neighbourhoods for the
-- association's reference table (0000/000) and the demo companies, one older-table row per route
-- for the customer group G001, and distance bands for motorcycles, cars and freight.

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
   ('09010001', '09030001', '서울특별시', '역삼동', '서울특별시', '명동', 12000),
   ('09030001', '09010001', '서울특별시', '명동', '서울특별시', '역삼동', 12000),
   ('09010001', '09020001', '서울특별시', '역삼동', '서울특별시', '서초동', 8000),
   ('09020001', '09010001', '서울특별시', '서초동', '서울특별시', '역삼동', 8000),
   ('09010001', '09040003', '서울특별시', '역삼동', '서울특별시', '잠실동', 10000),
   ('09040003', '09010001', '서울특별시', '잠실동', '서울특별시', '역삼동', 10000),
   ('09010001', '02010001', '서울특별시', '역삼동', '경기도', '정자동', 20000),
   ('02010001', '09010001', '경기도', '정자동', '서울특별시', '역삼동', 20000),
   ('09010001', '02020001', '서울특별시', '역삼동', '경기도', '인계동', 30000),
   ('02020001', '09010001', '경기도', '인계동', '서울특별시', '역삼동', 30000))
       AS r (cd_from, cd_to, from_1, from_2, to_1, to_2, bike);

INSERT INTO q_std_fee_1 (f_com_no, f_coms_no, f_add_cd_from, f_add_cd_to, f_car_cd, f_group_code, f_amt)
SELECT c.com, '100', r.cd_from, r.cd_to, v.car_cd, 'G001', r.amt + v.extra
  FROM (VALUES ('1001'), ('2001'), ('3001'), ('3002')) AS c (com)
 CROSS JOIN (VALUES ('09010001', '09030001', 11000), ('09030001', '09010001', 11000),
                    ('09010001', '02010001', 19000), ('02010001', '09010001', 19000)) AS r (cd_from, cd_to, amt)
 CROSS JOIN (VALUES ('0', 0), ('2', 10000), ('3', 25000)) AS v (car_cd, extra);

INSERT INTO q_distansAmt (f_com_no, f_coms_no, f_car, f_distans, f_amount)
SELECT c.com, '100', v.car, b.km, b.amount + v.extra
  FROM (VALUES ('1001'), ('2001'), ('3001'), ('3002')) AS c (com)
 CROSS JOIN (VALUES ('00', 0), ('01', 0), ('02', 10000), ('06', 25000)) AS v (car, extra)
 CROSS JOIN (VALUES (3.0, 7000), (5.0, 8000), (10.0, 11000), (20.0, 16000), (30.0, 22000), (50.0, 32000),
                    (100.0, 55000)) AS b (km, amount);

-- The terminal consignment tariff of a few terminals.
INSERT INTO q_ex_fee (f_state_from, f_terminal_from, f_terminal_to, f_amt) VALUES
  ('서울', '동서울터미널', '부산종합터미널', 9000), ('서울', '동서울터미널', '대구동부터미널', 8000),
  ('서울', '동서울터미널', '강릉터미널', 7000), ('서울', '센트럴시티', '광주종합터미널', 8000),
  ('서울', '센트럴시티', '전주고속터미널', 7000), ('경기', '수원터미널', '부산종합터미널', 9000);
