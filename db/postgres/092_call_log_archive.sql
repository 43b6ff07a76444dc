-- The archive's received calls (mv002.q_in_tel_hT): the same columns as today's log; a row keeps
-- the number it had there. The received-call log window reads it for a range that reaches back
-- more than 31 days.
CREATE TABLE mv002.q_in_tel_hT (LIKE q_in_tel_hT INCLUDING DEFAULTS, PRIMARY KEY (f_no));
CREATE INDEX q_in_tel_hT_archive_date ON mv002.q_in_tel_hT (f_in_date, f_in_time);
CREATE INDEX q_in_tel_hT_archive_company ON mv002.q_in_tel_hT (f_com_no, f_coms_no, f_in_date);
