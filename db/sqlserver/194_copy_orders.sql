-- Recurring orders: one definition per source order, so that registering an order twice is
-- refused as a duplicate key. Applied with sqlcmd after the original schema; may be run again.
-- A table that already holds an order registered twice keeps every definition: the key is made
-- only once the duplicates are resolved by hand (the script says which orders they are), so that
-- no definition is lost.
IF EXISTS (SELECT 1 FROM dbo.q_copy_order GROUP BY f_ord_no HAVING COUNT(*) > 1)
BEGIN
  DECLARE @orders nvarchar(max) =
    (SELECT STRING_AGG(CONVERT(nvarchar(20), f_ord_no), N', ')
       FROM (SELECT f_ord_no FROM dbo.q_copy_order GROUP BY f_ord_no HAVING COUNT(*) > 1) d);
  RAISERROR (N'q_copy_order: orders registered more than once (%s); resolve them and run this again.', 10, 1, @orders);
END
ELSE IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ux_q_copy_order_ord_no'
                     AND object_id = OBJECT_ID('dbo.q_copy_order'))
  CREATE UNIQUE INDEX ux_q_copy_order_ord_no ON dbo.q_copy_order (f_ord_no);
GO
