-- Order numbers and daily numbers from locked counters, and the change date of an order row.
-- Applied with sqlcmd after the original schema and 050_number_counters.sql; every statement may
-- be run again. The archived orders are those of database mv002.

-- Daily numbers handed out so far, one counter per day ("yyyy-mm-dd"), company and branch.
IF OBJECT_ID(N'dbo.q_today_no_counter', N'U') IS NULL
  CREATE TABLE dbo.q_today_no_counter (
    f_date varchar(10) NOT NULL,
    f_com_no varchar(4) NOT NULL,
    f_coms_no varchar(3) NOT NULL,
    f_last_no int NOT NULL,
    CONSTRAINT PK_q_today_no_counter PRIMARY KEY (f_date, f_com_no, f_coms_no)
  );
GO

-- A new order number. Column no is the number before the one handed out: the client adds 1 and
-- takes no + 1 as the new order's f_no. The last number handed out is kept in q_number_counter
-- (kind 'ORD'); a caller waits on that row until the previous caller has committed, so that no two
-- callers receive the same number. Never at or below an order number already stored in the
-- current, older or archived orders.
CREATE OR ALTER PROCEDURE dbo.svr_get_ORDERno
AS
BEGIN
  SET NOCOUNT ON;
  SET XACT_ABORT ON;
  DECLARE @last bigint, @max bigint;
  BEGIN TRANSACTION;
  EXEC dbo.q_number_counter_lock 'ORD', '', '', 0, @last OUTPUT;
  -- Read under the lock: orders stored meanwhile with a number of their own count too.
  SELECT @max = MAX(t.m) FROM (
    SELECT MAX(h.f_no) AS m FROM dbo.q_process_h h WITH (NOLOCK)
    UNION ALL SELECT MAX(x.f_no) FROM dbo.q_process_hx x WITH (NOLOCK)
    UNION ALL SELECT MAX(a.f_no) FROM mv002.dbo.q_process_hx a WITH (NOLOCK)) t;
  IF ISNULL(@max, 0) > @last SET @last = @max;
  SET @last = @last + 1;
  UPDATE dbo.q_number_counter SET f_last_no = @last
   WHERE f_kind = 'ORD' AND f_com_no = '' AND f_coms_no = '';
  COMMIT TRANSACTION;
  SELECT CAST(@last - 1 AS int) AS [no];
END
GO

-- A daily number of a company and branch on a day: @step above the larger of the last daily
-- number handed out for that day and the highest daily number of that day, company and branch in
-- the current, older and archived orders. The day's counter row is created on first use and locked
-- until the number is stored: callers for the same day, company and branch wait on it, so that
-- each receives its own number.
CREATE OR ALTER PROCEDURE dbo.q_today_no_take
  @date varchar(10), @com_no varchar(4), @coms_no varchar(3), @step int, @no int OUTPUT
AS
BEGIN
  SET NOCOUNT ON;
  SET XACT_ABORT ON;
  DECLARE @last int, @max int;
  BEGIN TRANSACTION;
  SELECT @last = c.f_last_no FROM dbo.q_today_no_counter c WITH (UPDLOCK, HOLDLOCK)
   WHERE c.f_date = @date AND c.f_com_no = @com_no AND c.f_coms_no = @coms_no;
  IF @@ROWCOUNT = 0
  BEGIN
    INSERT INTO dbo.q_today_no_counter (f_date, f_com_no, f_coms_no, f_last_no) VALUES (@date, @com_no, @coms_no, 0);
    SET @last = 0;
  END
  -- Read under the lock: orders stored meanwhile with a number of their own count too.
  SELECT @max = MAX(t.m) FROM (
    SELECT MAX(h.f_today_no) AS m FROM dbo.q_process_h h WITH (NOLOCK)
     WHERE h.f_icom_no = @com_no AND h.f_icoms_no = @coms_no AND h.f_in_date = @date
    UNION ALL SELECT MAX(x.f_today_no) FROM dbo.q_process_hx x WITH (NOLOCK)
     WHERE x.f_icom_no = @com_no AND x.f_icoms_no = @coms_no AND x.f_in_date = @date
    UNION ALL SELECT MAX(a.f_today_no) FROM mv002.dbo.q_process_hx a WITH (NOLOCK)
     WHERE a.f_icom_no = @com_no AND a.f_icoms_no = @coms_no AND a.f_in_date = @date) t;
  IF ISNULL(@max, 0) > @last SET @last = @max;
  SET @no = @last + @step;
  UPDATE dbo.q_today_no_counter SET f_last_no = @no
   WHERE f_date = @date AND f_com_no = @com_no AND f_coms_no = @coms_no;
  COMMIT TRANSACTION;
END
GO

-- The daily number a new order of a company and branch takes on a day: one above the day's
-- highest daily number, those handed out included.
CREATE OR ALTER PROCEDURE dbo.svr_get_ORDERno_today2
  @date varchar(10), @com_no varchar(4), @coms_no varchar(3)
AS
BEGIN
  SET NOCOUNT ON;
  DECLARE @no int;
  EXEC dbo.q_today_no_take @date, @com_no, @coms_no, 1, @no OUTPUT;
  SELECT @no AS [no];
END
GO

-- The daily number of an order entered after the fact for a past day: the day's highest daily
-- number, those handed out included, plus 2. From the same counter as the day's new orders, so
-- that workstations entering orders for one day at the same time receive distinct numbers.
CREATE OR ALTER PROCEDURE dbo.svr_get_ORDERno_pastday
  @date varchar(10), @com_no varchar(4), @coms_no varchar(3)
AS
BEGIN
  SET NOCOUNT ON;
  DECLARE @no int;
  EXEC dbo.q_today_no_take @date, @com_no, @coms_no, 2, @no OUTPUT;
  SELECT @no AS [no];
END
GO

-- The date of the last change of an order row ("yyyy-mm-dd"), beside its time f_last_time. The
-- database stamps it on every insert, and on every update that does not change it itself, so that
-- a change on another day at the same clock time still shows as a change. Rows stored before have
-- none (the client reads a missing date as empty).
IF COL_LENGTH(N'dbo.q_process_h', N'f_last_date') IS NULL
  ALTER TABLE dbo.q_process_h ADD f_last_date varchar(10) NULL CONSTRAINT DF_q_process_h_f_last_date DEFAULT '';
IF COL_LENGTH(N'dbo.q_process_hx', N'f_last_date') IS NULL
  ALTER TABLE dbo.q_process_hx ADD f_last_date varchar(10) NULL CONSTRAINT DF_q_process_hx_f_last_date DEFAULT '';
IF NOT EXISTS (SELECT 1 FROM mv002.sys.columns
                WHERE object_id = OBJECT_ID(N'mv002.dbo.q_process_hx') AND name = 'f_last_date')
  ALTER TABLE mv002.dbo.q_process_hx ADD f_last_date varchar(10) NULL CONSTRAINT DF_q_process_hx_f_last_date DEFAULT '';
GO

-- The stamp runs after the row is written and sets the server's date where an insert left the
-- date empty or an update left it as it was. SET NOCOUNT keeps the statement's own row count for the client, which checks
-- that its update met exactly one row. The stamp is a second update of those rows: other AFTER
-- triggers of the table run for it too (with only f_last_date changed), so check them before
-- applying this script.
CREATE OR ALTER TRIGGER dbo.q_process_h_last_date ON dbo.q_process_h AFTER INSERT, UPDATE
AS
BEGIN
  SET NOCOUNT ON;
  IF TRIGGER_NESTLEVEL(@@PROCID) > 1 OR NOT EXISTS (SELECT 1 FROM inserted) RETURN;
  UPDATE o SET f_last_date = CONVERT(varchar(10), GETDATE(), 23)
    FROM dbo.q_process_h o
    JOIN inserted i ON i.f_no = o.f_no
    LEFT JOIN deleted d ON d.f_no = i.f_no
   WHERE (d.f_no IS NULL AND ISNULL(i.f_last_date, '') = '')
      OR (d.f_no IS NOT NULL AND ISNULL(i.f_last_date, '') = ISNULL(d.f_last_date, ''));
END
GO

CREATE OR ALTER TRIGGER dbo.q_process_hx_last_date ON dbo.q_process_hx AFTER INSERT, UPDATE
AS
BEGIN
  SET NOCOUNT ON;
  IF TRIGGER_NESTLEVEL(@@PROCID) > 1 OR NOT EXISTS (SELECT 1 FROM inserted) RETURN;
  UPDATE o SET f_last_date = CONVERT(varchar(10), GETDATE(), 23)
    FROM dbo.q_process_hx o
    JOIN inserted i ON i.f_no = o.f_no
    LEFT JOIN deleted d ON d.f_no = i.f_no
   WHERE (d.f_no IS NULL AND ISNULL(i.f_last_date, '') = '')
      OR (d.f_no IS NOT NULL AND ISNULL(i.f_last_date, '') = ISNULL(d.f_last_date, ''));
END
GO

-- The archive's table lives in database mv002: its trigger is created there.
DECLARE @archive nvarchar(max) = N'
CREATE OR ALTER TRIGGER dbo.q_process_hx_last_date ON dbo.q_process_hx AFTER INSERT, UPDATE
AS
BEGIN
  SET NOCOUNT ON;
  IF TRIGGER_NESTLEVEL(@@PROCID) > 1 OR NOT EXISTS (SELECT 1 FROM inserted) RETURN;
  UPDATE o SET f_last_date = CONVERT(varchar(10), GETDATE(), 23)
    FROM dbo.q_process_hx o
    JOIN inserted i ON i.f_no = o.f_no
    LEFT JOIN deleted d ON d.f_no = i.f_no
   WHERE (d.f_no IS NULL AND ISNULL(i.f_last_date, '''') = '''')
      OR (d.f_no IS NOT NULL AND ISNULL(i.f_last_date, '''') = ISNULL(d.f_last_date, ''''));
END';
EXEC mv002.sys.sp_executesql @archive;
GO

-- The highest daily number of a company, branch and day is read under the day's counter lock for
-- every new order: one probe of these indexes, so that the order savers of a company do not queue
-- behind a read of the whole day.
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'IX_q_process_h_today_no'
               AND object_id = OBJECT_ID(N'dbo.q_process_h'))
  CREATE INDEX IX_q_process_h_today_no ON dbo.q_process_h (f_icom_no, f_icoms_no, f_in_date, f_today_no);
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'IX_q_process_hx_today_no'
               AND object_id = OBJECT_ID(N'dbo.q_process_hx'))
  CREATE INDEX IX_q_process_hx_today_no ON dbo.q_process_hx (f_icom_no, f_icoms_no, f_in_date, f_today_no);
IF NOT EXISTS (SELECT 1 FROM mv002.sys.indexes WHERE name = N'IX_q_process_hx_today_no'
               AND object_id = OBJECT_ID(N'mv002.dbo.q_process_hx'))
  CREATE INDEX IX_q_process_hx_today_no ON mv002.dbo.q_process_hx (f_icom_no, f_icoms_no, f_in_date, f_today_no);
GO
