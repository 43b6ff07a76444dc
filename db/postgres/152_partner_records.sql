-- The partner records the board's status commands read and write: how far the partner platform
-- has processed an order, the hand-overs to the partner network with their partner order number,
-- state and cancel mark, and the settlement mark of a driver that completion stores on the order.

ALTER TABLE q_kmc_order ADD COLUMN IF NOT EXISTS f_process smallint DEFAULT 0;

ALTER TABLE q_datapass ADD COLUMN IF NOT EXISTS pass_yn smallint DEFAULT 0;
ALTER TABLE q_datapass ADD COLUMN IF NOT EXISTS ins_ordno varchar(30);
ALTER TABLE q_datapass ADD COLUMN IF NOT EXISTS ins_state varchar(20);
ALTER TABLE q_datapass ADD COLUMN IF NOT EXISTS cancel smallint DEFAULT 0;

-- The settlement mark of a driver (his q_user_ext row): one row, or none for a number that is
-- no driver's.
CREATE OR REPLACE FUNCTION svr_seek_drv_settle(p_drv_no integer)
RETURNS TABLE (f_settle_yn varchar)
LANGUAGE sql AS $$
  SELECT COALESCE(e.f_settle_YN, '00')::varchar FROM q_user_ext e WHERE e.f_drv_no = p_drv_no LIMIT 1
$$;
