-- Drawing a virtual account from the pool, as the client calls it: applied with sqlcmd after the
-- original schema; every statement may be run again.

-- A free account of the pool, marked in use in the same locked step (a second caller skips the
-- locked row), so two callers at the same time get two accounts. The order number follows when
-- the order is saved.
CREATE OR ALTER PROCEDURE dbo.svr_Get_Order_VBankNo
AS
BEGIN
  SET NOCOUNT ON;
  WITH c AS (
    SELECT TOP (1) f_acc_no, f_use_YN FROM dbo.q_vBank_No WITH (UPDLOCK, READPAST, ROWLOCK)
     WHERE f_gubun = '02' AND f_new = 1 AND f_use_YN = '00' AND f_OrderNO IS NULL
     ORDER BY f_acc_no)
  UPDATE c SET f_use_YN = '01'
  OUTPUT inserted.f_acc_no;
END
GO
