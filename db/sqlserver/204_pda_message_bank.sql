-- Notice texts an operator stores for reuse, per company: the driver message panel lists them newest
-- first (f_datetime, the row version the database gives each inserted row) and copies one into its
-- text. Applied with sqlcmd after the original schema; may be run again.
IF OBJECT_ID(N'dbo.q_PDA_MSG_bank', N'U') IS NULL
  CREATE TABLE dbo.q_PDA_MSG_bank (
    f_idx int IDENTITY(1, 1) NOT NULL CONSTRAINT PK_q_PDA_MSG_bank PRIMARY KEY,
    f_GRP_NO smallint NULL CONSTRAINT DF_q_PDA_MSG_bank_grp DEFAULT 0,
    f_com_no char(4) NOT NULL,
    f_coms_no char(3) NOT NULL,
    f_msg nvarchar(max) NULL CONSTRAINT DF_q_PDA_MSG_bank_msg DEFAULT '',
    f_datetime rowversion NOT NULL
  );
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ix_q_pda_msg_bank_com' AND object_id = OBJECT_ID('dbo.q_PDA_MSG_bank'))
  CREATE INDEX ix_q_pda_msg_bank_com ON dbo.q_PDA_MSG_bank (f_com_no, f_coms_no);
GO
