-- Rows of the demo database only: the clock-in and clock-out events of two drivers of 번개퀵서비스
-- today (the demo is made today), for the register's clock-in/out tab.
INSERT INTO q_user_drv_inout (f_drv_no, make_date, act, act_DateTime) VALUES
(7001, current_date + time '08:02', 1, current_date + time '08:02'),
(7001, current_date + time '12:00', 2, current_date + time '12:00'),
(7001, current_date + time '13:05', 1, current_date + time '13:05'),
(7002, current_date + time '09:30', 1, current_date + time '09:30');
