-- Notice numbers of q_vacant_h from a locked counter, as the client takes them.
-- Applied with sqlcmd after the original schema; every statement may be run again.

-- A new notice number: one above both the last number handed out and the highest stored (kind
-- 'VAC' of q_number_counter), so that two notices written at the same time never share one.
CREATE OR ALTER PROCEDURE dbo.svr_get_vacant_no
AS
BEGIN
  SET NOCOUNT ON;
  SET XACT_ABORT ON;
  DECLARE @next bigint, @max bigint;
  BEGIN TRANSACTION;
  EXEC dbo.q_number_counter_lock 'VAC', '', '', 0, @next OUTPUT;
  SELECT @max = MAX(v.f_no) FROM dbo.q_vacant_h v WITH (NOLOCK);
  IF ISNULL(@max, 0) > @next SET @next = @max;
  SET @next = @next + 1;
  UPDATE dbo.q_number_counter SET f_last_no = @next
   WHERE f_kind = 'VAC' AND f_com_no = '' AND f_coms_no = '';
  COMMIT TRANSACTION;
  SELECT CAST(@next AS int) AS [no];
END
GO

-- Notice numbers are unique: a notice written again after a reply that never came (its first
-- COMMIT still running on a slow server) is then refused as a taken number instead of stored
-- twice. Notices stored twice under one number before are kept; the index waits until none are
-- left.
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE object_id = OBJECT_ID(N'dbo.q_vacant_h') AND name = N'UX_q_vacant_h_no')
   AND NOT EXISTS (SELECT f_no FROM dbo.q_vacant_h GROUP BY f_no HAVING COUNT(*) > 1)
BEGIN
  CREATE UNIQUE INDEX UX_q_vacant_h_no ON dbo.q_vacant_h (f_no);
END
GO
