-- Login: the user row's session columns, the login history, and password checks.

ALTER TABLE q_user
  ADD COLUMN f_accpt_yn varchar(2) DEFAULT '00',      -- "01" while logged in
  ADD COLUMN f_int_accpt_yn varchar(2) DEFAULT '00',
  ADD COLUMN f_now_cd varchar(2) DEFAULT '02',        -- "00" working, "02" logged out
  ADD COLUMN f_rnd_no integer DEFAULT 0,              -- login number of the workstation that holds the login
  ADD COLUMN f_IP varchar(20) DEFAULT '',
  ADD COLUMN f_real_ip varchar(20) DEFAULT '',
  ADD COLUMN f_line varchar(30) DEFAULT '',
  ADD COLUMN f_cid_YN varchar(2) DEFAULT '00',
  ADD COLUMN f_cpu_info varchar(100) DEFAULT '',
  ADD COLUMN f_system_info varchar(200) DEFAULT '',
  ADD COLUMN f_drv_no integer DEFAULT 0,
  ADD COLUMN f_in_date varchar(10) DEFAULT '';

CREATE TABLE q_user_log (
  f_no serial PRIMARY KEY,
  f_grp_no smallint,
  f_com_no varchar(4),
  f_coms_no varchar(3),
  f_com_nm varchar(80),
  f_user_no varchar(10),
  f_user_id varchar(20),
  f_user_nm varchar(20),
  f_in_date varchar(10),
  f_in_time varchar(10),
  f_out_date varchar(10) DEFAULT '',
  f_out_time varchar(10) DEFAULT '',
  f_out_code varchar(2) DEFAULT '00'   -- "00" in use, "01" logged out, other: forced out
);
CREATE INDEX q_user_log_date ON q_user_log (f_in_date, f_user_no);

-- Appends a login-history row and returns its number.
CREATE FUNCTION svr_Append_UserLogin2(p_grp_no integer, p_com_no varchar, p_coms_no varchar, p_user_no varchar,
                                      p_user_id varchar, p_user_nm varchar, p_date varchar, p_time varchar,
                                      p_com_nm varchar)
RETURNS TABLE (f_no integer)
LANGUAGE sql AS $$
  INSERT INTO q_user_log (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_user_no, f_user_id, f_user_nm,
                          f_in_date, f_in_time, f_out_code)
  VALUES (p_grp_no, p_com_no, p_coms_no, p_com_nm, p_user_no, p_user_id, p_user_nm, p_date, p_time, '00')
  RETURNING q_user_log.f_no
$$;

-- Passwords are stored as salted hashes (bcrypt through pgcrypto). A stored value that is not a
-- hash (rows written before hashing) is compared as it stands.
CREATE EXTENSION IF NOT EXISTS pgcrypto;

CREATE FUNCTION dbo.fnHashUserPw(p_pw varchar)
RETURNS varchar
LANGUAGE sql VOLATILE AS $$
  SELECT crypt(p_pw, gen_salt('bf', 8))::varchar
$$;

CREATE FUNCTION dbo.fnChkUserPw(p_stored varchar, p_pw varchar)
RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN p_stored IS NULL OR p_pw IS NULL OR p_pw = '' THEN 0
           WHEN p_stored LIKE '$2_$%' THEN CASE WHEN crypt(p_pw, p_stored) = p_stored THEN 1 ELSE 0 END
           WHEN p_stored = p_pw THEN 1
           ELSE 0
         END
$$;
