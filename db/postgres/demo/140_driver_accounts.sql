-- The demo drivers' accounts: a handset password each (as a driver's is stored), and a pool of
-- virtual accounts the register hands to drivers.
UPDATE q_user SET f_user_PW = dbo.fnHashUserPw('1234')
 WHERE f_duty_cd = '03' AND (f_user_PW IS NULL OR f_user_PW = '');
INSERT INTO q_vBank_No (f_acc_no, f_gubun, f_use_YN) VALUES
('562-910-000101', '01', '00'), ('562-910-000102', '01', '00'), ('562-910-000103', '01', '00');
