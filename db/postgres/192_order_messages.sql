-- The count of messages sent from an order's window (the return pickup notice, the delivery note),
-- in a column of its own so that the start's extension f_s_xtel keeps what it holds.
ALTER TABLE q_process_h ADD COLUMN IF NOT EXISTS f_msg_send_cnt integer DEFAULT 0;
ALTER TABLE q_process_hx ADD COLUMN IF NOT EXISTS f_msg_send_cnt integer DEFAULT 0;
ALTER TABLE mv002.q_process_hx ADD COLUMN IF NOT EXISTS f_msg_send_cnt integer DEFAULT 0;
