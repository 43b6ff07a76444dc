-- Notice texts an operator stores for reuse, per company: the driver message panel lists them newest
-- first (f_datetime, stamped by the database when the row is inserted) and copies one into its text.
CREATE TABLE IF NOT EXISTS q_PDA_MSG_bank (
  f_idx serial PRIMARY KEY,
  f_GRP_NO smallint DEFAULT 0,
  f_com_no varchar(4) NOT NULL,
  f_coms_no varchar(3) NOT NULL,
  f_msg text DEFAULT '',
  f_datetime timestamp(6) NOT NULL DEFAULT clock_timestamp()
);
CREATE INDEX IF NOT EXISTS ix_q_pda_msg_bank_com ON q_PDA_MSG_bank (f_com_no, f_coms_no);
