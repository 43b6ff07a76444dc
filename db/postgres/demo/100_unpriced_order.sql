-- Rows of the demo database only (the tests count the seed's orders).
-- One order of 한국전자 taken without a price (역삼동 to 명동 by motorcycle) on the newest day of the
-- demo orders (today, once 900_dates_from_today.sql has moved them): opening it from the board
-- prices it from the fee table.
INSERT INTO q_process_h (f_no, f_today_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_icom_nm, f_in_date, f_in_time,
                         f_order_date, f_order_time, f_last_time, f_status, f_wait_cd, f_wait_text, f_list_order,
                         f_k_cd, f_payment, f_car, f_car_code, f_box, f_order_type, f_2way_YN, f_reserve,
                         f_ord_PDA, f_cust_no, f_cust_nm, f_cust_name, f_cust_tel, f_cust_fee_type,
                         f_s_cust_nm, f_s_nm, f_s_pos_drv, f_s_pos, f_s_dong_cd, f_s_address,
                         f_e_cust_nm, f_e_nm, f_e_pos_drv, f_e_pos, f_e_dong_cd, f_e_address,
                         f_amount, f_aply_amt, f_add_amt, f_tot_amt, f_cust_tot_amt, f_DRV_add_amt, f_extra_amt,
                         f_accepter, f_custom_callno)
VALUES (500900, 121, 1, '1001', '100', '번개퀵서비스', '2026-11-27', '17:40', '2026-11-27', '17:40', '17:40:00',
        '05', '', '미배차', '0', '00', '00', '00', '00', '00', '00', '00', '00',
        '전화', 10001, '한국전자', '김민수', '02-555-0101', '00',
        '한국전자', '김민수', '역삼동', '역삼동', '09010001', '서울특별시 강남구 테헤란로 152',
        '명동상회', '박명동', '명동', '명동', '09030001', '서울특별시 중구 명동길 14',
        0, 0, 0, 0, 0, 0, 0, '송접수', '0255501010');
