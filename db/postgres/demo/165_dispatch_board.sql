-- Rows of the demo database only: three more motorcycle drivers of 번개퀵서비스 at work, the waiting
-- areas their handsets reported, and some of the demo orders run by them, so that the dispatch
-- board shows a wall of cards with orders.
INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd, f_hp,
                    f_in_date, f_drv_no, f_now_cd) VALUES
(1, '1001', '100', '108', '7006', '이오토', '03', '00', '010-3100-7006', '2025-05-01', 7006, '00'),
(1, '1001', '100', '109', '7007', '강배달', '03', '00', '010-3100-7007', '2025-07-14', 7007, '00'),
(1, '1001', '100', '110', '7008', '윤빠름', '03', '00', '010-3100-7008', '2026-02-02', 7008, '00');
INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no, f_duty_cd, f_car_cd, f_car_name,
                        f_drv_area, f_pda, f_gps_YN, f_drv_group, f_active, f_drv_account) VALUES
(6, 1, '1001', '100', '108', 7006, '03', '01', '오토바이', '논현', '010-3200-7006', '01', '00', 3, 80000),
(7, 1, '1001', '100', '109', 7007, '03', '00', '오토바이', '삼성', '010-3200-7007', '01', '01', 5, 80000),
(8, 1, '1001', '100', '110', 7008, '03', '01', '오토바이', '서초', '010-3200-7008', '00', '00', 1, 80000);
UPDATE q_user_ext SET f_curr_pos_txt = CASE f_drv_no WHEN 7001 THEN '역삼' WHEN 7002 THEN '서초' WHEN 7006 THEN '논현'
                                                     WHEN 7007 THEN '삼성' WHEN 7008 THEN '방배' ELSE '' END;
UPDATE q_process_h SET f_drv_no = 7006, f_drv_nm = '이오토' WHERE f_no IN (500002, 500011);
UPDATE q_process_h SET f_drv_no = 7007, f_drv_nm = '강배달' WHERE f_no IN (500003, 500012, 500029, 500038);
UPDATE q_process_h SET f_drv_no = 7008, f_drv_nm = '윤빠름' WHERE f_no IN (500020, 500022);
