-- The notice registration writes a remark beside each notice (kept when the table has it already).
-- Applied with sqlcmd after the original schema; may be run again.
IF COL_LENGTH(N'dbo.q_vacant_h', N'f_etc') IS NULL
  ALTER TABLE dbo.q_vacant_h ADD f_etc varchar(100) NULL CONSTRAINT DF_q_vacant_h_f_etc DEFAULT '' WITH VALUES;
GO
