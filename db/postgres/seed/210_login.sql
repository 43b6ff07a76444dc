-- The association's own work-group row (its users log in under group 0), and demo passwords.
INSERT INTO q_WORK_GROUP (f_grp_no, f_grp_nm, f_com_no, f_coms_no, f_active_YN) VALUES
(0, '연합회', '0000', '000', '01');

-- Every demo user's password is "demo1234" (see README).
UPDATE q_user SET f_user_PW = dbo.fnHashUserPw('demo1234'), f_in_date = '2026-01-02';
