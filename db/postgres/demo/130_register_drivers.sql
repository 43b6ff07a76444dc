-- More drivers of 번개퀵서비스 for the driver register: a car driver, a truck driver, one on leave
-- and one retired, with the company's settlement groups.
UPDATE q_user SET f_ssno2 = '19800315', f_in_date = '2025-03-02', f_address = '서울특별시 강남구 역삼동 '
 WHERE f_com_no = '1001' AND f_coms_no = '100' AND f_user_no = '103';
UPDATE q_user_ext SET f_dev_gubun = '01', f_pda_date = to_char(now(), 'YYYY-MM-DD'), f_grade_cd = '00',
       f_permit_cd = '00', f_settle_YN = '01', f_gps_YN = '01', f_auto_location = '01',
       f_drv_acc_grp_no = 1, f_drv_acc_grp = '일반', f_drv_acc_grp_month = 100000, f_drv_acc_grp_cash = 20,
       f_drv_acc_grp_credit = 20, f_drv_acc_grp_coupon = 10, f_drv_acc_grp_outdate = 5, f_duty_cd = '03'
 WHERE f_drv_no = 7001;

UPDATE q_init_val SET f_drv_acc_grp_nm1 = '일반', f_drv_acc_grp_month1 = 100000, f_drv_acc_grp_cash1 = 20,
       f_drv_acc_grp_credit1 = 20, f_drv_acc_grp_coupon1 = 10, f_drv_acc_grp_outdate1 = 5,
       f_drv_acc_grp_nm2 = '우대', f_drv_acc_grp_month2 = 50000, f_drv_acc_grp_cash2 = 15,
       f_drv_acc_grp_credit2 = 15, f_drv_acc_grp_coupon2 = 5, f_drv_acc_grp_outdate2 = 10
 WHERE f_com_no = '1001' AND f_coms_no = '100';

INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd, f_hp,
                    f_ssno2, f_in_date, f_out_date, f_drv_no, f_address) VALUES
(1, '1001', '100', '104', '7002', '김차량', '03', '00', '010-3100-7002', '19851120', '2024-06-10', '', 7002,
 '서울특별시 서초구 서초동 '),
(1, '1001', '100', '105', '7003', '박화물', '03', '00', '010-3100-7003', '19770102', '2023-01-15', '', 7003,
 '경기도 성남시 분당구 정자동 '),
(1, '1001', '100', '106', '7004', '최휴직', '03', '01', '010-3100-7004', '19900709', '2022-09-01', '', 7004, ''),
(1, '1001', '100', '107', '7005', '정퇴사', '03', '02', '010-3100-7005', '19721230', '2021-04-20', '2026-10-31', 7005, '');
INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no, f_duty_cd, f_car_cd, f_car_code,
                        f_car_name, f_drv_area, f_pda, f_dev_gubun, f_pda_date, f_grade_cd, f_permit_cd, f_settle_YN,
                        f_drv_account, f_drv_level, f_drv_acc_grp_no, f_drv_acc_grp, f_manFeeEndDate_1) VALUES
(2, 1, '1001', '100', '104', 7002, '03', '02', '00', '다마스', '서초', '010-3200-7002', '01',
 to_char(now() - interval '3 days', 'YYYY-MM-DD'), '01', '01', '00', 45000, 102, 2, '우대', '2026-01-31'),
(3, 1, '1001', '100', '105', 7003, '03', '06', '13', '', '정자', '', '00', '', '02', '00', '01', 0, 100, 0, '', ''),
(4, 1, '1001', '100', '106', 7004, '03', '00', '', '오토바이', '', '', '00', '', '00', '00', '01', 3000, 100, 0, '', ''),
(5, 1, '1001', '100', '107', 7005, '03', '05', '', '', '', '', '00', '', '00', '00', '01', 0, 100, 0, '', '');
