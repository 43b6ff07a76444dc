-- What changed in the order tables, for the readers that keep the rows they read (the board) and
-- ask only for what changed since.
--
-- The change stamp: a rowversion column, which the server sets on every insert and update whoever
-- writes (the client never writes it: copies of a row leave it out). A deleted row, or one moved to
-- the older table, leaves its number in q_order_deletions, whose own rowversion stamps it. A reader
-- takes its watermark, MIN_ACTIVE_ROWVERSION(), before it reads the rows: every stamp below it
-- belongs to a committed change, which was in what was read. The next read asks for stamps at or
-- above the watermark: a change still uncommitted, or made later, has a stamp there and is never
-- missed however late it commits. The client compares the stamps as bigint (CAST of binary(8)).
IF COL_LENGTH(N'dbo.q_process_h', N'f_change_stamp') IS NULL
  ALTER TABLE dbo.q_process_h ADD f_change_stamp rowversion;
IF COL_LENGTH(N'dbo.q_process_hx', N'f_change_stamp') IS NULL
  ALTER TABLE dbo.q_process_hx ADD f_change_stamp rowversion;
IF NOT EXISTS (SELECT 1 FROM mv002.sys.columns
                WHERE object_id = OBJECT_ID(N'mv002.dbo.q_process_hx') AND name = 'f_change_stamp')
  ALTER TABLE mv002.dbo.q_process_hx ADD f_change_stamp rowversion;
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE object_id = OBJECT_ID(N'dbo.q_process_h')
                                           AND name = 'q_process_h_change_stamp')
  CREATE INDEX q_process_h_change_stamp ON dbo.q_process_h (f_change_stamp);
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE object_id = OBJECT_ID(N'dbo.q_process_hx')
                                           AND name = 'q_process_hx_change_stamp')
  CREATE INDEX q_process_hx_change_stamp ON dbo.q_process_hx (f_change_stamp);
GO

-- The orders deleted from the current ('h') or the older ('hx') table; a day's records are kept.
IF OBJECT_ID(N'dbo.q_order_deletions', N'U') IS NULL
  CREATE TABLE q_order_deletions (
    f_no int NOT NULL,
    f_table varchar(2) NOT NULL,
    f_change_stamp rowversion,
    f_deleted_at datetime NOT NULL CONSTRAINT DF_q_order_deletions_at DEFAULT GETDATE()
  );
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE object_id = OBJECT_ID(N'dbo.q_order_deletions')
                                           AND name = 'q_order_deletions_stamp')
  CREATE INDEX q_order_deletions_stamp ON dbo.q_order_deletions (f_change_stamp);
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE object_id = OBJECT_ID(N'dbo.q_order_deletions')
                                           AND name = 'q_order_deletions_time')
  CREATE INDEX q_order_deletions_time ON dbo.q_order_deletions (f_deleted_at);
GO

CREATE OR ALTER TRIGGER dbo.q_process_h_deletions ON dbo.q_process_h AFTER DELETE
AS
BEGIN
  SET NOCOUNT ON;
  IF NOT EXISTS (SELECT 1 FROM deleted) RETURN;
  INSERT INTO dbo.q_order_deletions (f_no, f_table) SELECT f_no, 'h' FROM deleted;
  DELETE FROM dbo.q_order_deletions WHERE f_deleted_at < DATEADD(day, -1, GETDATE());
END
GO

CREATE OR ALTER TRIGGER dbo.q_process_hx_deletions ON dbo.q_process_hx AFTER DELETE
AS
BEGIN
  SET NOCOUNT ON;
  IF NOT EXISTS (SELECT 1 FROM deleted) RETURN;
  INSERT INTO dbo.q_order_deletions (f_no, f_table) SELECT f_no, 'hx' FROM deleted;
  DELETE FROM dbo.q_order_deletions WHERE f_deleted_at < DATEADD(day, -1, GETDATE());
END
GO
