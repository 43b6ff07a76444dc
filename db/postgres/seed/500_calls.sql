-- Demo received calls: the call centre 한빛콜센터 (2001/100) answers for 번개퀵서비스, 다온퀵 and 신속퀵
-- through its own dialled numbers; a few calls of 2026-11-27 (today's log) and of the days before
-- (older log), some from known customers, one from an unknown number.

INSERT INTO q_cid_dnis (f_call_grp_no, f_call_com_no, f_call_coms_no, f_com_no, f_coms_no, f_com_nm,
                        f_dnis_num, f_com_telnum) VALUES
(1, '2001', '100', '1001', '100', '번개퀵서비스', '0215885001', '02-555-1001'),
(1, '2001', '100', '3001', '100', '다온퀵', '0215885002', '02-333-3001'),
(1, '2001', '100', '3002', '100', '신속퀵', '0215885003', '031-700-3002');

INSERT INTO q_in_tel_hT (f_no, f_in_date, f_in_time, f_tel_no, f_GRP_NO, f_com_no, f_coms_no, f_cust_no, f_cust_nm,
                         f_drv_no, f_drv_nm, f_drv_ID, f_in_telno, f_user_no, f_user_nm, f_CID_time, f_acpt_YN,
                         f_ch_no, f_trk_no, f_ord_no) VALUES
(101, '2026-11-27', '09:12:05', '010-3100-0101', 1, '1001', '100', 10001, '한국전자', 0, '', '', '0021', '102', '송접수',
 '09:12:05', '01', '5001', '0021', 500000),
(102, '2026-11-27', '09:40:31', '010-9876-5432', 1, '3001', '100', 10007, '홍길동', 0, '', '', '0022', '', '',
 '09:40:31', '00', '5002', '0022', 0),
(103, '2026-11-27', '10:03:47', '010-1234-0000', 1, '1001', '100', 0, '*', 0, '*', '0', '0021', '', '',
 '10:03:47', '00', '5001', '0021', 0);

INSERT INTO q_in_tel_h (f_no, f_in_date, f_in_time, f_tel_no, f_GRP_NO, f_com_no, f_coms_no, f_cust_no, f_cust_nm,
                        f_drv_no, f_drv_nm, f_drv_ID, f_in_telno, f_user_no, f_user_nm, f_CID_time, f_acpt_YN,
                        f_ch_no, f_trk_no, f_ord_no) VALUES
(91, '2026-11-26', '14:20:11', '02-3453-2875', 1, '1001', '100', 10003, '강남치과의원', 0, '', '', '0021', '102',
 '송접수', '14:20:11', '01', '5001', '0021', 500001),
(92, '2026-11-25', '17:55:02', '02-2222-3001', 1, '3001', '100', 10006, '다온상사', 0, '', '', '0022', '', '',
 '17:55:02', '00', '5002', '0022', 0);
