-- The consignment fees by route (f_gubun "01"), the terminal consignment tariff, and the routine
-- that opens a route of the base-fee table for the bulk registration.

CREATE TABLE IF NOT EXISTS q_std_fee (
  f_com_no varchar(4) NOT NULL,
  f_coms_no varchar(3) NOT NULL,
  f_add_cd_from varchar(10) NOT NULL,
  f_add_cd_to varchar(10) NOT NULL,
  f_add_from_1 varchar(50) DEFAULT '',
  f_add_from_2 varchar(50) DEFAULT '',
  f_add_to_1 varchar(50) DEFAULT '',
  f_add_to_2 varchar(50) DEFAULT '',
  f_amt numeric(18, 0) DEFAULT 0,
  f_etc varchar(50) DEFAULT '',
  f_gubun varchar(2) NOT NULL DEFAULT '01',
  PRIMARY KEY (f_com_no, f_coms_no, f_gubun, f_add_cd_from, f_add_cd_to)
);

CREATE TABLE IF NOT EXISTS q_ex_fee (
  f_state_from varchar(20) NOT NULL,
  f_terminal_from varchar(50) NOT NULL,
  f_terminal_to varchar(50) NOT NULL,
  f_amt integer DEFAULT 0
);
CREATE INDEX IF NOT EXISTS q_ex_fee_from ON q_ex_fee (f_state_from, f_terminal_from);

-- Inserts the route's row of q_std_fee_2 with its keys and names and no amounts. One row, one
-- column: "OK" for a new route, "Error" when the route is there already (the row is not touched).
CREATE OR REPLACE FUNCTION svr_insert_fee_data(p_grp_no integer, p_com_no varchar, p_coms_no varchar,
                                               p_add_cd_from varchar, p_add_cd_to varchar,
                                               p_add_from_1 varchar, p_add_from_2 varchar,
                                               p_add_to_1 varchar, p_add_to_2 varchar)
RETURNS TABLE (f_result varchar)
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO q_std_fee_2 (f_grp_no, f_com_no, f_coms_no, f_add_cd_from, f_add_cd_to,
                           f_add_from_1, f_add_from_2, f_add_to_1, f_add_to_2)
  VALUES (p_grp_no, p_com_no, p_coms_no, p_add_cd_from, p_add_cd_to,
          COALESCE(p_add_from_1, ''), COALESCE(p_add_from_2, ''), COALESCE(p_add_to_1, ''), COALESCE(p_add_to_2, ''))
  ON CONFLICT (f_com_no, f_coms_no, f_add_cd_from, f_add_cd_to) DO NOTHING;
  IF FOUND THEN
    f_result := 'OK';
  ELSE
    f_result := 'Error';
  END IF;
  RETURN NEXT;
END
$$;
