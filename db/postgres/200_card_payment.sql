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
  f_result_msg varchar(200) DEFAULT '',
  f_cardnum varchar(20) DEFAULT '',
  f_user_nm varchar(20) DEFAULT '',
  f_user_hp varchar(20) DEFAULT '',
  f_cancel integer DEFAULT 0,
  f_err_code varchar(10) DEFAULT '',
  f_err_msg varchar(200) DEFAULT ''
);

-- The card vendors' recording procedures take the parameters the client passes (27, in its order).
-- Stand-ins of the vendors' procedures (a real database has its own). An approval adds an "00" row
-- under the order's number (negative for an unsaved order) and its card key; a cancellation adds a
-- "02" row for the amount under the order's number it is given, with the key and merchant of the
-- approval it cancels, and marks that approval (f_balance = its amount) so that it is not offered
-- for cancelling again. The row's date and time are those of the vendor's approval; f_app_gubun
-- holds the fee flag ("01": the fee goes to another company), f_without_fee the amount less the fee,
-- f_etc the history text. The card number and its expiry never reach them.
CREATE FUNCTION svr2_card_record(p_vender varchar, p_cancel integer, p_order_no integer, p_grp_no integer,
                                 p_com_no varchar, p_coms_no varchar, p_app_grp_no integer, p_app_com_no varchar,
                                 p_app_coms_no varchar, p_op_grp_no integer, p_op_com_no varchar,
                                 p_op_coms_no varchar, p_user_no varchar, p_user_id varchar, p_user_nm varchar,
                                 p_mkey varchar, p_fee_flag integer, p_appr_dt varchar, p_appr_no varchar,
                                 p_org_appr_no varchar, p_tid varchar, p_card_key varchar, p_seq_no varchar,
                                 p_amount integer, p_card_fee integer, p_net integer, p_etc varchar)
RETURNS TABLE (f_no integer)
LANGUAGE plpgsql AS $$
DECLARE
  v_date char(10) := to_char(now(), 'YYYY-MM-DD');
  v_time char(10) := to_char(now(), 'HH24:MI:SS');
  v_key varchar := p_card_key;
  v_mkey varchar := p_mkey;
BEGIN
  IF length(p_appr_dt) >= 14 THEN
    v_date := substr(p_appr_dt, 1, 4) || '-' || substr(p_appr_dt, 5, 2) || '-' || substr(p_appr_dt, 7, 2);
    v_time := substr(p_appr_dt, 9, 2) || ':' || substr(p_appr_dt, 11, 2) || ':' || substr(p_appr_dt, 13, 2);
  END IF;
  IF p_cancel = 1 THEN
    SELECT TRIM(h.f_tmp_key), h.f_mkey INTO v_key, v_mkey FROM q_credit_history_new h
     WHERE h.f_appr_no = p_org_appr_no AND h.f_service_gubun = '00' AND h.f_vender = p_vender
     ORDER BY h.f_no DESC LIMIT 1;
    IF NOT FOUND THEN
      v_key := p_card_key;
      v_mkey := '';
    END IF;
    UPDATE q_credit_history_new h SET f_balance = h.f_in_amt
     WHERE h.f_appr_no = p_org_appr_no AND h.f_service_gubun = '00' AND h.f_vender = p_vender;
  END IF;
  RETURN QUERY
  INSERT INTO q_credit_history_new AS h (f_order_no, f_in_date, f_in_time, f_vender, f_process_date, f_appr_no,
                                         f_tmp_key, f_org_appr_no, f_tid, f_seq_no, f_service_gubun, f_in_amt,
                                         f_out_amt, f_org_in_amt, f_org_out_amt, f_card_fee, f_without_fee,
                                         f_app_gubun, f_drv_id, f_user_no, f_user_name, f_grp_no, f_com_no,
                                         f_coms_no, f_in_grp_no, f_in_com_no, f_in_coms_no, f_app_grp_no,
                                         f_app_com_no, f_app_coms_no, f_mkey, f_etc)
  VALUES (p_order_no, v_date, v_time, p_vender, left(p_appr_dt, 16), p_appr_no, v_key,
          CASE WHEN p_cancel = 1 THEN p_org_appr_no ELSE '' END, p_tid, p_seq_no,
          CASE WHEN p_cancel = 1 THEN '02' ELSE '00' END,
          CASE WHEN p_cancel = 1 THEN 0 ELSE p_amount END, CASE WHEN p_cancel = 1 THEN p_amount ELSE 0 END,
          CASE WHEN p_cancel = 1 THEN 0 ELSE p_amount END, CASE WHEN p_cancel = 1 THEN p_amount ELSE 0 END,
          p_card_fee, p_net, CASE WHEN p_fee_flag = 1 THEN '01' ELSE '00' END, p_user_id, p_user_no, p_user_nm,
          p_grp_no, p_com_no, p_coms_no, p_grp_no, p_com_no, p_coms_no, p_app_grp_no, p_app_com_no, p_app_coms_no,
          v_mkey, p_etc)
  RETURNING h.f_no;
END
$$;

-- Approval: 1-10 the order's, the terminal's and the operator's companies, 11-13 the user, 14 the
-- merchant key, 15 the temporary-key flag, 16 the fee flag, 17 the approval date-time, 18 the
-- approval number, 19 the transaction id, 20 the card key, 21 the vendor's key (SMARTRO: the
-- transaction key; ONOFF: the transaction sequence), 22 0, 23 the amount, 24 0, 25 the card fee,
-- 26 the amount less the fee, 27 the history text.
CREATE FUNCTION svr2_smartro_card_insert(p_order_no integer, p_grp_no integer, p_com_no varchar, p_coms_no varchar,
                                         p_app_grp_no integer, p_app_com_no varchar, p_app_coms_no varchar,
                                         p_op_grp_no integer, p_op_com_no varchar, p_op_coms_no varchar,
                                         p_user_no varchar, p_user_id varchar, p_user_nm varchar, p_mkey varchar,
                                         p_tmp_flag integer, p_fee_flag integer, p_appr_dt varchar,
                                         p_appr_no varchar, p_tid varchar, p_card_key varchar, p_tran_key varchar,
                                         p_cancel integer, p_in_amt integer, p_out_amt integer, p_card_fee integer,
                                         p_net integer, p_etc varchar)
RETURNS TABLE (f_no integer) LANGUAGE sql AS $$
  SELECT * FROM svr2_card_record('SMARTRO', 0, p_order_no, p_grp_no, p_com_no, p_coms_no, p_app_grp_no,
                                 p_app_com_no, p_app_coms_no, p_op_grp_no, p_op_com_no, p_op_coms_no, p_user_no,
                                 p_user_id, p_user_nm, p_mkey, p_fee_flag, p_appr_dt, p_appr_no, '', p_tid,
                                 p_card_key, p_tran_key, p_in_amt, p_card_fee, p_net, p_etc)
$$;

CREATE FUNCTION svr2_onoff_card_insert(p_order_no integer, p_grp_no integer, p_com_no varchar, p_coms_no varchar,
                                       p_app_grp_no integer, p_app_com_no varchar, p_app_coms_no varchar,
                                       p_op_grp_no integer, p_op_com_no varchar, p_op_coms_no varchar,
                                       p_user_no varchar, p_user_id varchar, p_user_nm varchar, p_mkey varchar,
                                       p_tmp_flag integer, p_fee_flag integer, p_appr_dt varchar,
                                       p_appr_no varchar, p_tid varchar, p_card_key varchar, p_tran_seq varchar,
                                       p_cancel integer, p_in_amt integer, p_out_amt integer, p_card_fee integer,
                                       p_net integer, p_etc varchar)
RETURNS TABLE (f_no integer) LANGUAGE sql AS $$
  SELECT * FROM svr2_card_record('ONOFF', 0, p_order_no, p_grp_no, p_com_no, p_coms_no, p_app_grp_no,
                                 p_app_com_no, p_app_coms_no, p_op_grp_no, p_op_com_no, p_op_coms_no, p_user_no,
                                 p_user_id, p_user_nm, p_mkey, p_fee_flag, p_appr_dt, p_appr_no, '', p_tid,
                                 p_card_key, p_tran_seq, p_in_amt, p_card_fee, p_net, p_etc)
$$;

-- Cancellation: 1-13 as the approval, 14 the temporary-key flag, 15 the fee flag, 16 the date-time,
-- 17 the row's approval number, 18 the cancelled approval number, 19 the transaction id, 20 and 21
-- the card key (ONOFF: the sequence number), 22 1, 23 0, 24 the amount, 25 the card fee, 26 the
-- amount less the fee, 27 the history text. f_order_no is the order number given (the order whose
-- card total the cancellation lowers).
CREATE FUNCTION svr2_smartro_card_insert_cancel(p_order_no integer, p_grp_no integer, p_com_no varchar,
                                                p_coms_no varchar, p_app_grp_no integer, p_app_com_no varchar,
                                                p_app_coms_no varchar, p_op_grp_no integer, p_op_com_no varchar,
                                                p_op_coms_no varchar, p_user_no varchar, p_user_id varchar,
                                                p_user_nm varchar, p_tmp_flag integer, p_fee_flag integer,
                                                p_appr_dt varchar, p_appr_no varchar, p_org_appr_no varchar,
                                                p_tid varchar, p_card_key varchar, p_card_key2 varchar,
                                                p_cancel integer, p_in_amt integer, p_out_amt integer,
                                                p_card_fee integer, p_net integer, p_etc varchar)
RETURNS TABLE (f_no integer) LANGUAGE sql AS $$
  SELECT * FROM svr2_card_record('SMARTRO', 1, p_order_no, p_grp_no, p_com_no, p_coms_no, p_app_grp_no,
                                 p_app_com_no, p_app_coms_no, p_op_grp_no, p_op_com_no, p_op_coms_no, p_user_no,
                                 p_user_id, p_user_nm, '', p_fee_flag, p_appr_dt, p_appr_no, p_org_appr_no, p_tid,
                                 p_card_key, '', p_out_amt, p_card_fee, p_net, p_etc)
$$;

CREATE FUNCTION svr2_onoff_card_insert_cancel(p_order_no integer, p_grp_no integer, p_com_no varchar,
                                              p_coms_no varchar, p_app_grp_no integer, p_app_com_no varchar,
                                              p_app_coms_no varchar, p_op_grp_no integer, p_op_com_no varchar,
                                              p_op_coms_no varchar, p_user_no varchar, p_user_id varchar,
                                              p_user_nm varchar, p_tmp_flag integer, p_fee_flag integer,
                                              p_appr_dt varchar, p_appr_no varchar, p_org_appr_no varchar,
                                              p_tid varchar, p_seq_no varchar, p_seq_no2 varchar,
                                              p_cancel integer, p_in_amt integer, p_out_amt integer,
                                              p_card_fee integer, p_net integer, p_etc varchar)
RETURNS TABLE (f_no integer) LANGUAGE sql AS $$
  SELECT * FROM svr2_card_record('ONOFF', 1, p_order_no, p_grp_no, p_com_no, p_coms_no, p_app_grp_no,
                                 p_app_com_no, p_app_coms_no, p_op_grp_no, p_op_com_no, p_op_coms_no, p_user_no,
                                 p_user_id, p_user_nm, '', p_fee_flag, p_appr_dt, p_appr_no, p_org_appr_no, p_tid,
                                 '', p_seq_no, p_out_amt, p_card_fee, p_net, p_etc)
$$;
