-- The agency fee of the card-approval company, in percent of an approved amount.
ALTER TABLE q_init_val ADD COLUMN f_card_app_fee numeric(6, 2) DEFAULT 0;

-- Card transactions of orders (approvals, receipts, cancellations) as the card vendors' procedures
-- record them, and the log of refused card calls. An order not saved yet keeps its rows under the
-- vendor's transaction key (f_tmp_key) with order number -1 until its save gives them its number.
CREATE TABLE q_credit_history_new (
  f_no serial PRIMARY KEY,
  f_order_no integer NOT NULL DEFAULT -1,
  f_in_date char(10) DEFAULT '',
  f_in_time char(10) DEFAULT '',
  f_vender varchar(50) DEFAULT '',
  f_process_date char(16) DEFAULT '',
  f_appr_no char(15) DEFAULT '',
  f_tmp_key char(30) DEFAULT '',
  f_org_appr_no char(15) DEFAULT '',
  f_tid char(30) DEFAULT '',
  f_seq_no varchar(30) DEFAULT '',
  f_service_gubun char(2) DEFAULT '00',
  f_service_send_str text DEFAULT '',
  f_service_recv_str text DEFAULT '',
  f_balance integer DEFAULT 0,
  f_in_amt integer DEFAULT 0,
  f_out_amt integer DEFAULT 0,
  f_org_in_amt integer DEFAULT 0,
  f_org_out_amt integer DEFAULT 0,
  f_card_fee integer DEFAULT 0,
  f_without_fee integer DEFAULT 0,
  f_app_gubun char(2) DEFAULT '',
  f_drv_no integer DEFAULT 0,
  f_drv_id char(10) DEFAULT '',
  f_user_no char(10) DEFAULT '',
  f_user_name varchar(20) DEFAULT '',
  f_grp_no integer DEFAULT 0,
  f_com_no char(4) DEFAULT '',
  f_coms_no char(3) DEFAULT '',
  f_discount integer DEFAULT 0,
  f_card_com_id char(10) DEFAULT '',
  f_card_com_nm varchar(50) DEFAULT '',
  f_in_grp_no integer DEFAULT 0,
  f_in_com_no char(4) DEFAULT '',
  f_in_coms_no char(3) DEFAULT '',
  f_app_grp_no integer DEFAULT 0,
  f_app_com_no char(4) DEFAULT '',
  f_app_coms_no char(3) DEFAULT '',
  f_etc varchar(50) DEFAULT '',
  f_mkey varchar(30) DEFAULT ''
);
CREATE INDEX q_credit_history_new_order ON q_credit_history_new (f_order_no);
CREATE INDEX q_credit_history_new_key ON q_credit_history_new (f_tmp_key);

CREATE TABLE q_card_err_log (
  f_no serial PRIMARY KEY,
  f_in_date char(10) DEFAULT '',
  f_in_time char(10) DEFAULT '',
  f_vender varchar(50) DEFAULT '',
  f_order_no integer DEFAULT -1,
  f_com_no char(4) DEFAULT '',
  f_coms_no char(3) DEFAULT '',
  f_user_no char(10) DEFAULT '',
  f_result_cd varchar(10) DEFAULT '',
  f_result_msg varchar(200) DEFAULT ''
);

-- Stand-ins of the vendors' recording procedures (a real database has its own). An approval adds
-- an "00" row; a cancellation adds a "02" row for the amount and marks the approval it cancels
-- (f_balance = its amount), so that it is not offered for cancelling again. The card number and
-- its expiry never reach them.
CREATE FUNCTION svr2_card_record(p_vender varchar, p_cancel integer, p_order_no integer, p_tmp_key varchar,
                                 p_appr_no varchar, p_org_appr_no varchar, p_tid varchar, p_seq_no varchar,
                                 p_amount integer, p_card_fee integer, p_user_id varchar, p_user_no varchar,
                                 p_user_name varchar, p_grp_no integer, p_com_no varchar, p_coms_no varchar,
                                 p_app_grp_no integer, p_app_com_no varchar, p_app_coms_no varchar,
                                 p_mkey varchar, p_in_date varchar, p_in_time varchar)
RETURNS TABLE (f_no integer)
LANGUAGE plpgsql AS $$
BEGIN
  IF p_cancel = 1 THEN
    UPDATE q_credit_history_new h SET f_balance = h.f_in_amt
     WHERE h.f_appr_no = p_org_appr_no AND h.f_service_gubun = '00' AND h.f_vender = p_vender;
  END IF;
  RETURN QUERY
  INSERT INTO q_credit_history_new AS h (f_order_no, f_in_date, f_in_time, f_vender, f_process_date, f_appr_no,
                                         f_tmp_key, f_org_appr_no, f_tid, f_seq_no, f_service_gubun, f_in_amt,
                                         f_out_amt, f_org_in_amt, f_org_out_amt, f_card_fee, f_drv_id, f_user_no,
                                         f_user_name, f_grp_no, f_com_no, f_coms_no, f_in_grp_no, f_in_com_no,
                                         f_in_coms_no, f_app_grp_no, f_app_com_no, f_app_coms_no, f_mkey)
  VALUES (p_order_no, p_in_date, p_in_time, p_vender, replace(p_in_date, '-', '') || replace(p_in_time, ':', ''),
          p_appr_no, p_tmp_key,
          CASE WHEN p_cancel = 1 THEN p_org_appr_no ELSE '' END, p_tid, p_seq_no,
          CASE WHEN p_cancel = 1 THEN '02' ELSE '00' END,
          CASE WHEN p_cancel = 1 THEN 0 ELSE p_amount END, CASE WHEN p_cancel = 1 THEN p_amount ELSE 0 END,
          CASE WHEN p_cancel = 1 THEN 0 ELSE p_amount END, CASE WHEN p_cancel = 1 THEN p_amount ELSE 0 END,
          p_card_fee, p_user_id, p_user_no, p_user_name, p_grp_no, p_com_no, p_coms_no, p_grp_no, p_com_no,
          p_coms_no, p_app_grp_no, p_app_com_no, p_app_coms_no, p_mkey)
  RETURNING h.f_no;
END
$$;

CREATE FUNCTION svr2_smartro_card_insert(p_order_no integer, p_tmp_key varchar, p_appr_no varchar, p_tid varchar,
                                         p_seq_no varchar, p_amount integer, p_card_fee integer, p_user_id varchar,
                                         p_user_no varchar, p_user_name varchar, p_grp_no integer, p_com_no varchar,
                                         p_coms_no varchar, p_app_grp_no integer, p_app_com_no varchar,
                                         p_app_coms_no varchar, p_mkey varchar, p_in_date varchar, p_in_time varchar)
RETURNS TABLE (f_no integer) LANGUAGE sql AS $$
  SELECT * FROM svr2_card_record('SMARTRO', 0, p_order_no, p_tmp_key, p_appr_no, '', p_tid, p_seq_no, p_amount,
                                 p_card_fee, p_user_id, p_user_no, p_user_name, p_grp_no, p_com_no, p_coms_no,
                                 p_app_grp_no, p_app_com_no, p_app_coms_no, p_mkey, p_in_date, p_in_time)
$$;

CREATE FUNCTION svr2_onoff_card_insert(p_order_no integer, p_tmp_key varchar, p_appr_no varchar, p_tid varchar,
                                       p_seq_no varchar, p_amount integer, p_card_fee integer, p_user_id varchar,
                                       p_user_no varchar, p_user_name varchar, p_grp_no integer, p_com_no varchar,
                                       p_coms_no varchar, p_app_grp_no integer, p_app_com_no varchar,
                                       p_app_coms_no varchar, p_mkey varchar, p_in_date varchar, p_in_time varchar)
RETURNS TABLE (f_no integer) LANGUAGE sql AS $$
  SELECT * FROM svr2_card_record('ONOFF', 0, p_order_no, p_tmp_key, p_appr_no, '', p_tid, p_seq_no, p_amount,
                                 p_card_fee, p_user_id, p_user_no, p_user_name, p_grp_no, p_com_no, p_coms_no,
                                 p_app_grp_no, p_app_com_no, p_app_coms_no, p_mkey, p_in_date, p_in_time)
$$;

CREATE FUNCTION svr2_smartro_card_insert_cancel(p_order_no integer, p_tmp_key varchar, p_appr_no varchar,
                                                p_org_appr_no varchar, p_tid varchar, p_seq_no varchar,
                                                p_amount integer, p_card_fee integer, p_user_id varchar,
                                                p_user_no varchar, p_user_name varchar, p_grp_no integer,
                                                p_com_no varchar, p_coms_no varchar, p_app_grp_no integer,
                                                p_app_com_no varchar, p_app_coms_no varchar, p_mkey varchar,
                                                p_in_date varchar, p_in_time varchar)
RETURNS TABLE (f_no integer) LANGUAGE sql AS $$
  SELECT * FROM svr2_card_record('SMARTRO', 1, p_order_no, p_tmp_key, p_appr_no, p_org_appr_no, p_tid, p_seq_no,
                                 p_amount, p_card_fee, p_user_id, p_user_no, p_user_name, p_grp_no, p_com_no,
                                 p_coms_no, p_app_grp_no, p_app_com_no, p_app_coms_no, p_mkey, p_in_date, p_in_time)
$$;

CREATE FUNCTION svr2_onoff_card_insert_cancel(p_order_no integer, p_tmp_key varchar, p_appr_no varchar,
                                              p_org_appr_no varchar, p_tid varchar, p_seq_no varchar,
                                              p_amount integer, p_card_fee integer, p_user_id varchar,
                                              p_user_no varchar, p_user_name varchar, p_grp_no integer,
                                              p_com_no varchar, p_coms_no varchar, p_app_grp_no integer,
                                              p_app_com_no varchar, p_app_coms_no varchar, p_mkey varchar,
                                              p_in_date varchar, p_in_time varchar)
RETURNS TABLE (f_no integer) LANGUAGE sql AS $$
  SELECT * FROM svr2_card_record('ONOFF', 1, p_order_no, p_tmp_key, p_appr_no, p_org_appr_no, p_tid, p_seq_no,
                                 p_amount, p_card_fee, p_user_id, p_user_no, p_user_name, p_grp_no, p_com_no,
                                 p_coms_no, p_app_grp_no, p_app_com_no, p_app_coms_no, p_mkey, p_in_date, p_in_time)
$$;
