-- Changes of orders published on the partner platform, queued for the platform's side: one row per
-- request, with the order, its platform order id and what changed (f_payment: its amounts); the
-- platform's side marks a row taken (f_process). Applied with sqlcmd after the original schema;
-- may be run again.
IF OBJECT_ID(N'dbo.q_kmc_modify', N'U') IS NULL
  CREATE TABLE dbo.q_kmc_modify (
    f_idx int IDENTITY(1, 1) NOT NULL CONSTRAINT PK_q_kmc_modify PRIMARY KEY,
    f_no int NOT NULL,
    f_kmc_no varchar(40) NOT NULL,
    f_payment smallint NOT NULL CONSTRAINT DF_q_kmc_modify_payment DEFAULT 0,
    f_process smallint NOT NULL CONSTRAINT DF_q_kmc_modify_process DEFAULT 0
  );
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ix_q_kmc_modify_no' AND object_id = OBJECT_ID('dbo.q_kmc_modify'))
  CREATE INDEX ix_q_kmc_modify_no ON dbo.q_kmc_modify (f_no);
GO
