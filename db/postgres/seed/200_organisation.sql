-- Demo organisation: the association, one work group with its master, a call centre,
-- two member companies (one in a small group, one whose calls go to the call centre), their users.

INSERT INTO q_WORK_GROUP (f_grp_no, f_grp_nm, f_com_no, f_coms_no, f_active_YN) VALUES
(1, '서울퀵그룹', '1001', '100', '01');

INSERT INTO q_sWORK_GROUP (f_grp_no, f_sGROUP_NO, f_sGROUP_NM, f_com_no, f_coms_no, f_active_YN) VALUES
(1, 1, '강남소그룹', '3001', '100', '01');

INSERT INTO q_company (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_coms_nm, f_tel, f_stat, f_sGROUP_NO,
                       f_call_center_YN, f_call_Xfer_YN, f_call_com_no, f_call_coms_no,
                       f_v_account, f_com_amount, f_sms_cnt, f_boss, f_ssno, f_address) VALUES
(0, '0000', '000', '전국퀵연합회', '본부', '02-1588-0000', '01', 0, '00', '00', '', '', 0, 0, 0,
 '김대표', '101-81-00001', '서울특별시 중구 세종대로 110'),
(1, '1001', '100', '번개퀵서비스', '본사', '02-555-1001', '01', 0, '00', '00', '', '', 5000000, 1200000, 500,
 '이번개', '211-81-10001', '서울특별시 강남구 테헤란로 152'),
(1, '2001', '100', '한빛콜센터', '본사', '02-777-2001', '01', 0, '01', '00', '', '', 0, 800000, 300,
 '박한빛', '211-81-20001', '서울특별시 서초구 서초대로 396'),
(1, '3001', '100', '다온퀵', '본사', '02-333-3001', '01', 1, '00', '00', '', '', 0, 450000, 100,
 '최다온', '211-81-30001', '서울특별시 강남구 역삼로 180'),
(1, '3002', '100', '신속퀵', '본사', '031-700-3002', '01', 0, '00', '01', '2001', '100', 0, 90000, 50,
 '정신속', '124-81-30002', '경기도 성남시 분당구 판교역로 235');

INSERT INTO q_init_val (f_grp_no, f_com_no, f_coms_no, f_update_date, f_com_limit, f_drv_limit_owner, f_drv_limit,
                        f_share_limit_amt, f_share_permit_YN, f_area1_cd, f_area2_cd) VALUES
(1, '1001', '100', '2026-11-01 09:00:00', 100000, 5000, 10000, 300000, '01', '09', '02'),
(1, '2001', '100', '2026-11-01 09:00:00', 100000, 5000, 10000, 0, '01', '09', ''),
(1, '3001', '100', '2026-11-01 09:00:00', 50000, 5000, 10000, 0, '01', '09', ''),
(1, '3002', '100', '2026-11-01 09:00:00', 100000, 5000, 10000, 0, '00', '02', '');

-- Card payment: 번개퀵서비스 approves its own cards (its own merchant at the card vendor, the
-- company's charge balance covering the approvals).
UPDATE q_init_val SET f_card_smilepay_id = 'SM001', f_vendor = 'SMARTRO', f_card_app_fee = 3.3,
  f_card_app_com_no = '1001', f_card_app_coms_no = '100'
WHERE f_com_no = '1001' AND f_coms_no = '100';

INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd, f_hp,
                    f_x1, f_x2, f_x3, f_x4, f_x5, f_x6, f_x7, f_x8) VALUES
(1, '1001', '100', '100', 'bgadmin', '이번개', '00', '00', '010-2000-1001', '01', '01', '01', '01', '01', '01', '01', '01'),
(1, '1001', '100', '101', 'bgmanager', '김관리', '01', '00', '010-2000-1002', '01', '01', '01', '01', '01', '01', '01', '01'),
(1, '1001', '100', '102', 'bgorder', '송접수', '02', '00', '010-2000-1003', '01', '00', '00', '00', '00', '00', '00', '00'),
(1, '1001', '100', '103', 'bgdriver', '한기사', '03', '00', '010-2000-1004', '00', '00', '00', '00', '00', '00', '00', '00'),
(1, '2001', '100', '100', 'hbadmin', '박한빛', '00', '00', '010-3000-2001', '01', '01', '01', '01', '01', '01', '01', '01'),
(1, '3001', '100', '100', 'daon', '최다온', '00', '00', '010-4000-3001', '01', '01', '01', '01', '01', '01', '01', '01'),
(0, '0000', '000', '100', 'admin', '김대표', '00', '00', '010-1000-0001', '01', '01', '01', '01', '01', '01', '01', '01');

INSERT INTO q_group (f_com_no, f_coms_no, f_group_cd, f_group_code, f_group_nm, f_group_level, f_mst_no, f_mst_nm,
                     f_lmt_amt_payment, f_lmt_sum_month) VALUES
('1001', '100', 1, 'G001', '한국전자 본사', 1, 10001, '한국전자', 2000000, 350000),
('1001', '100', 1, 'G002', '한국전자 연구소', 2, 10002, '한국전자연구소', 0, 120000);

-- The companies' business data is confirmed (the member-company check after login stays quiet).
UPDATE q_company SET f_VAT_com_name = f_com_nm,
  f_datacheck_date = '2026-01-05 10:00:00';
