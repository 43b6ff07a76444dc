-- Changes of orders published on the partner platform, queued for the platform's side: one row per
-- request, with the order, its platform order id and what changed (f_payment: its amounts); the
-- platform's side marks a row taken (f_process).
CREATE TABLE IF NOT EXISTS q_kmc_modify (
  f_idx serial PRIMARY KEY,
  f_no integer NOT NULL,
  f_kmc_no varchar(40) NOT NULL,
  f_payment smallint NOT NULL DEFAULT 0,
  f_process smallint NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_q_kmc_modify_no ON q_kmc_modify (f_no);
