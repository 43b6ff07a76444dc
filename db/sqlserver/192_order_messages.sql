-- The count of messages sent from an order's window (the return pickup notice, the delivery note),
-- in a column of its own so that the start's extension f_s_xtel keeps what it holds; also in the
-- older orders and the archive. Applied with sqlcmd after the original schema; every statement may
-- be run again.

IF COL_LENGTH(N'dbo.q_process_h', N'f_msg_send_cnt') IS NULL
  ALTER TABLE dbo.q_process_h ADD f_msg_send_cnt int NULL CONSTRAINT DF_q_process_h_f_msg_send_cnt DEFAULT 0;
IF COL_LENGTH(N'dbo.q_process_hx', N'f_msg_send_cnt') IS NULL
  ALTER TABLE dbo.q_process_hx ADD f_msg_send_cnt int NULL CONSTRAINT DF_q_process_hx_f_msg_send_cnt DEFAULT 0;
IF COL_LENGTH(N'mv002.dbo.q_process_hx', N'f_msg_send_cnt') IS NULL
  ALTER TABLE mv002.dbo.q_process_hx ADD f_msg_send_cnt int NULL CONSTRAINT DF_mv002_q_process_hx_f_msg_send_cnt DEFAULT 0;
GO
