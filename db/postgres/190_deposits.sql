-- Deposits booked against orders paid by bank transfer (read by the order window's deposit list),
-- and the drawing of a virtual account from the pool.
CREATE TABLE q_bank_history (
  f_no serial PRIMARY KEY,
  f_order_no integer NOT NULL DEFAULT -1,
  f_com_no varchar(4) DEFAULT '',
  f_coms_no varchar(3) DEFAULT '',
  f_in_date varchar(10) DEFAULT '',
  f_in_time varchar(8) DEFAULT '',
  f_in_BankNm varchar(30) DEFAULT '',
  f_in_amt integer DEFAULT 0,
  f_in_CustNm varchar(30) DEFAULT '',
  f_acc_no varchar(30) DEFAULT ''
);
CREATE INDEX q_bank_history_order ON q_bank_history (f_order_no);

-- A free account of the pool, marked in use in the same step: the row is locked while it is taken
-- and a second caller skips it, so two callers at the same time get two accounts. The order
-- number follows when the order is saved.
CREATE FUNCTION svr_Get_Order_VBankNo()
RETURNS TABLE (f_acc_no varchar)
LANGUAGE plpgsql AS $$
BEGIN
  RETURN QUERY
  UPDATE q_vBank_No v SET f_use_YN = '01'
   WHERE v.f_acc_no = (SELECT c.f_acc_no FROM q_vBank_No c
                        WHERE c.f_gubun = '02' AND c.f_new = 1 AND c.f_use_YN = '00' AND c.f_OrderNO IS NULL
                        ORDER BY c.f_acc_no LIMIT 1 FOR UPDATE SKIP LOCKED)
  RETURNING v.f_acc_no;
END
$$;
