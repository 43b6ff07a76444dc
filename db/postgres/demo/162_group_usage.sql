-- Usage of the demo's customer groups for the statistics ("통계"): the payment days of the groups
-- of 1001/100, a sub-group description, and completed orders of the groups on credit and in cash
-- around the payment day of this month and the last (the dates move with the demo's days).
UPDATE q_group SET f_acc_date = '15', f_group_txt = f_group_nm WHERE f_com_no = '1001' AND f_coms_no = '100';
INSERT INTO q_process_hx (f_no, f_today_no, f_icom_no, f_icoms_no, f_in_date, f_in_time, f_status, f_wait_text,
                          f_payment, f_tot_amt, f_cust_tot_amt, f_cust_group_code, f_cust_nm)
VALUES (962001, 1, '1001', '100', '2026-11-03', '09:10', '03', '완료', '01', 12000, 12000, 'G001', '한국전자'),
       (962002, 2, '1001', '100', '2026-11-10', '10:20', '03', '완료', '01', 25000, 25000, 'G001', '한국전자'),
       (962003, 3, '1001', '100', '2026-11-12', '11:30', '03', '완료', '00', 8000, 8000, 'G002', '한국전자연구소'),
       (962004, 4, '1001', '100', '2026-11-18', '13:40', '03', '완료', '01', 30000, 30000, 'G002', '한국전자연구소'),
       (962005, 5, '1001', '100', '2026-11-27', '15:50', '03', '완료', '00', 9000, 9000, 'G001', '한국전자'),
       (962006, 6, '1001', '100', '2026-10-20', '16:00', '03', '완료', '01', 18000, 18000, 'G001', '한국전자');
