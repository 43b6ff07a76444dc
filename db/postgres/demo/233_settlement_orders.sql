-- Completed credit deliveries of the customer groups 한국전자 본사 (G001) and 한국전자연구소 (G002)
-- in the two weeks before the demo's day, for the customer settlement ("정산", " 고객정산 "):
-- the older ones in q_process_hx, the last days' in q_process_h. The dates move with the demo.
INSERT INTO q_process_hx (f_no, f_igrp_no, f_icom_no, f_icoms_no, f_xgrp_no, f_xcom_no, f_xcoms_no, f_cust_no,
                          f_cust_nm, f_cust_part, f_cust_name, f_cust_group_code, f_status, f_in_date, f_in_time,
                          f_s_time, f_p_time, f_e_time, f_s_pos, f_e_pos, f_s_pos_drv, f_e_pos_drv, f_amount,
                          f_tot_amt, f_cust_tot_amt, f_payment, f_int_yn, f_car, f_car_code, f_icom_nm)
VALUES
  (880001, 1, '1001', '100', 1, '1001', '100', 10001, '한국전자', '총무팀', '김총무', 'G001', '03', '2026-11-16',
   '09:10', '09:12', '09:30', '10:05', '한국전자', '서초법무법인', '역삼동', '서초동', 12000, 12000, 12000, '01', '00',
   '00', '', '번개퀵서비스-본사'),
  (880002, 1, '1001', '100', 1, '1001', '100', 10001, '한국전자', '영업팀', '박영업', 'G001', '03', '2026-11-19',
   '14:20', '14:22', '14:40', '15:20', '한국전자', '강남치과의원', '역삼동', '논현동', 15000, 15000, 15000, '01', '00',
   '02', '00', '번개퀵서비스-본사'),
  (880003, 1, '1001', '100', 1, '1001', '100', 10002, '한국전자연구소', '연구1팀', '이연구', 'G002', '07', '2026-11-20',
   '11:00', '11:03', '11:25', '12:10', '한국전자연구소', '한국전자', '판교동', '역삼동', 25000, 25000, 25000, '01',
   '00', '00', '', '번개퀵서비스-본사');
INSERT INTO q_process_h (f_no, f_igrp_no, f_icom_no, f_icoms_no, f_xgrp_no, f_xcom_no, f_xcoms_no, f_cust_no,
                         f_cust_nm, f_cust_part, f_cust_name, f_cust_group_code, f_status, f_in_date, f_in_time,
                         f_s_time, f_p_time, f_e_time, f_s_pos, f_e_pos, f_s_pos_drv, f_e_pos_drv, f_amount,
                         f_tot_amt, f_cust_tot_amt, f_payment, f_int_yn, f_car, f_car_code, f_icom_nm)
VALUES
  (880004, 1, '1001', '100', 1, '1001', '100', 10001, '한국전자', '총무팀', '김총무', 'G001', '03', '2026-11-25',
   '08:40', '08:41', '09:00', '09:35', '한국전자', '번개퀵 문서수발', '역삼동', '삼성동', 9000, 9000, 9000, '01', '00',
   '00', '', '번개퀵서비스-본사'),
  (880005, 1, '1001', '100', 1, '1001', '100', 10002, '한국전자연구소', '연구2팀', '최연구', 'G002', '03', '2026-11-26',
   '16:00', '16:02', '16:20', '17:05', '한국전자연구소', '서초법무법인', '판교동', '서초동', 30000, 30000, 30000, '01',
   '00', '02', '00', '번개퀵서비스-본사');
-- The state text the order's status names, as the order window writes it.
UPDATE q_process_h h SET f_wait_text = COALESCE((SELECT c.f_sub_notice FROM q_common c
                                                  WHERE c.f_cat_cd = '23' AND c.f_sub_cd = h.f_status), '미배차')
 WHERE h.f_no BETWEEN 880001 AND 880005;
UPDATE q_process_hx h SET f_wait_text = COALESCE((SELECT c.f_sub_notice FROM q_common c
                                                   WHERE c.f_cat_cd = '23' AND c.f_sub_cd = h.f_status), '미배차')
 WHERE h.f_no BETWEEN 880001 AND 880005;
