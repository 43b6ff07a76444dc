-- Names of the notice kinds the notice registration and the viewer write and list.
INSERT INTO q_common (f_cat_cd, f_sub_cd, f_sub_notice, f_order) VALUES
('22', '03', '전체PDA', 3), ('22', '04', '사내공지', 4), ('22', '05', '그룹사전체', 5), ('22', '06', '공지', 6);
