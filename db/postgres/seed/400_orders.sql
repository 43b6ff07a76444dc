-- Demo orders of the four companies over several days: current orders (2026-11-25..27), recent
-- orders (q_process_hx, 2026-11-21..24) and archived ones (mv002.q_process_hx, 2026-11-18..20),
-- cycling through every status, waiting code, payment and vehicle. Order numbers from 500000 on.

CREATE TEMPORARY TABLE seed_orders ON COMMIT DROP AS
SELECT n,
       (ARRAY['1001','2001','3001','3002'])[n % 4 + 1] AS com,
       (ARRAY['1001','2001','3001','3002'])[(n + 1) % 4 + 1] AS other,
       (ARRAY['05','00','01','02','03','04','06','07','09'])[n % 9 + 1] AS status,
       (ARRAY['00','01','02','03','04','05'])[n % 6 + 1] AS wait_cd,
       (ARRAY['00','01','02','03','04','05'])[(n / 3) % 6 + 1] AS payment,
       (ARRAY['00','01','02','03','04','05','06','07','08'])[(n / 2) % 9 + 1] AS car,
       (ARRAY['김민수','이영희','박철수','최지우','정하늘'])[n % 5 + 1] AS cust_name,
       (ARRAY['한국전자','서울상사','대한물산','미래유통','O''Neil 무역'])[(n / 5) % 5 + 1] AS cust_nm
FROM generate_series(0, 269) AS n;

CREATE TEMPORARY TABLE seed_rows ON COMMIT DROP AS
SELECT 500000 + n AS f_no,
       n,
       CASE WHEN n < 120 THEN 'current' WHEN n < 210 THEN 'recent' ELSE 'archive' END AS place,
       CASE WHEN n < 120 THEN '2026-11-' || (25 + n % 3)
            WHEN n < 210 THEN '2026-11-' || (21 + n % 4)
            ELSE '2026-11-' || (18 + n % 3) END AS in_date,
       com, other, status, wait_cd, payment, car, cust_name, cust_nm
FROM seed_orders;

INSERT INTO q_process_h (f_no) SELECT f_no FROM seed_rows;

UPDATE q_process_h h SET
  f_iGRP_NO = 1, f_icom_no = r.com, f_icoms_no = '100',
  f_k_cd = CASE WHEN r.n % 7 = 0 THEN '01' ELSE '00' END,
  f_kGRP_NO = CASE WHEN r.n % 14 = 0 THEN 9 WHEN r.n % 7 = 0 THEN 1 ELSE 0 END,
  f_kcom_no = CASE WHEN r.n % 7 = 0 THEN CASE WHEN r.n % 14 = 0 THEN '4628' ELSE r.other END ELSE '' END,
  f_kcoms_no = CASE WHEN r.n % 7 = 0 THEN '100' ELSE '' END,
  f_xGRP_NO = CASE WHEN r.status IN ('01','02','03','07') THEN 1 ELSE 0 END,
  f_xcom_no = CASE WHEN r.status IN ('01','02','03','07') THEN CASE WHEN r.n % 5 = 0 THEN r.other ELSE r.com END ELSE '' END,
  f_xcoms_no = CASE WHEN r.status IN ('01','02','03','07') THEN '100' ELSE '' END,
  f_in_date = r.in_date,
  f_in_time = lpad((8 + r.n % 10)::text, 2, '0') || ':' || lpad((r.n % 60)::text, 2, '0'),
  f_last_time = lpad((8 + r.n % 10)::text, 2, '0') || ':' || lpad((r.n % 60)::text, 2, '0') || ':00',
  f_status = r.status, f_wait_cd = r.wait_cd, f_payment = r.payment, f_car = r.car,
  f_int_YN = CASE WHEN r.n % 2 = 0 THEN '01' ELSE '00' END,
  f_reserve = CASE WHEN r.n % 10 = 0 THEN '01' ELSE '00' END,
  f_resv_date = CASE WHEN r.n % 10 = 0 THEN r.in_date ELSE '' END,
  f_list_order = CASE r.status WHEN '05' THEN '0' WHEN '00' THEN '1' WHEN '01' THEN '2' WHEN '02' THEN '3'
                               WHEN '03' THEN '4' WHEN '07' THEN '4' WHEN '04' THEN '6' ELSE '5' END,
  -- 진행상태 as the status commands write it: a waiting order's waiting kind (codes 17), else the
  -- state's name (codes 23); a state without a name is not dispatched.
  f_wait_text = COALESCE((SELECT c.f_sub_notice FROM q_common c
                           WHERE c.f_cat_cd = CASE WHEN r.status = '00' THEN '17' ELSE '23' END
                             AND c.f_sub_cd = CASE WHEN r.status = '00' THEN r.wait_cd ELSE r.status END), '미배차'),
  f_ord_PDA = CASE WHEN r.n % 11 = 0 THEN '정기배송' ELSE '전화' END,
  f_today_no = r.n + 1,
  f_cust_no = 10001 + r.n % 5, f_cust_name = r.cust_name, f_cust_nm = r.cust_nm,
  f_cust_part = '영업' || (r.n % 3 + 1) || '팀',
  f_cust_tel = '02-5' || lpad((r.n % 100)::text, 2, '0') || '-' || lpad(r.n::text, 4, '0'),
  f_cust_tel_1 = '25' || lpad((r.n % 100)::text, 2, '0') || lpad(r.n::text, 4, '0'),
  f_cust_tel_2 = '5' || lpad((r.n % 100)::text, 2, '0') || lpad(r.n::text, 4, '0'),
  f_cust_hp = '010-7' || lpad((r.n % 1000)::text, 3, '0') || '-' || lpad(r.n::text, 4, '0'),
  f_cust_hp_1 = '107' || lpad((r.n % 1000)::text, 3, '0') || lpad(r.n::text, 4, '0'),
  f_cust_hp_2 = '07' || lpad((r.n % 1000)::text, 3, '0') || lpad(r.n::text, 4, '0'),
  f_s_pos_drv = (ARRAY['역삼동','서초동','판교동','논현동'])[r.n % 4 + 1],
  f_e_pos_drv = (ARRAY['여의도동','잠실동','을지로','삼성동'])[r.n % 4 + 1],
  f_s_cust_nm = r.cust_nm, f_e_cust_nm = '도착' || r.cust_nm,
  f_drv_no = CASE WHEN r.status IN ('01','02','03','07') THEN 1000 + r.n % 20 ELSE 0 END,
  f_drv_ID = CASE WHEN r.status NOT IN ('01','02','03','07') THEN ''
                  WHEN r.n % 4 = 0 THEN 's' || (1000 + r.n % 20) WHEN r.n % 4 = 1 THEN 'b' || (1000 + r.n % 20)
                  ELSE (1000 + r.n % 20)::text END,
  f_drv_nm = CASE WHEN r.status IN ('01','02','03','07') THEN '기사' || (r.n % 20) ELSE '' END,
  f_per_no = 0, f_per_ID = '',
  f_tot_amt = 10000 + (r.n % 10) * 1000, f_cust_tot_amt = 10000 + (r.n % 10) * 1000,
  f_DRV_add_amt = 9000 + (r.n % 10) * 1000, f_susuryoyul = 20, f_cust_add_amt = 0,
  f_cust_group_cd = CASE WHEN r.com = '1001' THEN 1 ELSE 0 END,
  f_cust_group_level = CASE WHEN r.com = '1001' THEN 1 ELSE 0 END,
  f_cust_groups_cd = 0, f_cust_group_code = CASE WHEN r.com = '1001' THEN 'G001' ELSE '' END,
  f_icom_nm = r.com, f_insung_sync = 0, f_kmc_auto = 0, f_s_lat = 37.5, f_e_lat = 0,
  f_bill_YN = CASE WHEN r.n % 3 = 0 THEN '01' ELSE NULL END,
  f_track_memo = 'TRK' || r.f_no, F_PER_DRV_REASON = 'BC' || r.f_no, f_rtnOrdDate = r.in_date
FROM seed_rows r WHERE h.f_no = r.f_no;

INSERT INTO q_process_hx SELECT h.* FROM q_process_h h JOIN seed_rows r ON r.f_no = h.f_no AND r.place = 'recent';
INSERT INTO mv002.q_process_hx SELECT h.* FROM q_process_h h JOIN seed_rows r ON r.f_no = h.f_no AND r.place = 'archive';
DELETE FROM q_process_h h USING seed_rows r WHERE r.f_no = h.f_no AND r.place <> 'current';

UPDATE q_group SET f_discount_ratio = 10 WHERE f_com_no = '1001' AND f_group_code = 'G001';

INSERT INTO q_kmc_order (f_no, f_kmc_no, f_ord_state, f_picker_name, f_picker_tel, f_picker_id) VALUES
(500001, 'KMC-0001', 'matched', '홍픽커', '010-9000-0001', 'PK01'),
(500002, 'KMC-0002', 'cancel_after_matching', '', '', ''),
(500003, 'KMC-0003', 'unknown_state', '김픽커', '010-9000-0003', 'PK03');
