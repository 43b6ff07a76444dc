-- Member companies taking passed orders of a start area, and the partner companies of the regions.

INSERT INTO q_addr_map (f_grp_no, f_com_no, f_coms_no, f_addr_cd, f_level) VALUES
(1, '2001', '100', '09010', 2),
(1, '3001', '100', '09010', 5),
(1, '3002', '100', '02010', 1);

INSERT INTO q_transfer_map (f_city_cd, f_city, f_GRP_NO, f_com_no, f_coms_no, f_com_name, f_com_tel, f_use_YN,
                            f_add_code) VALUES
('09', '서울', 1, '3001', '100', '다온퀵', '02-333-3001', '01', '09010'),
('09', '서울', 1, '2001', '100', '한빛콜센터', '02-777-2001', '01', '09020'),
('02', '경기', 1, '3002', '100', '신속퀵', '031-700-3002', '01', '02010');
