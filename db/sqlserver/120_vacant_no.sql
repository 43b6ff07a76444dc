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
