-- Recurring orders: one definition per source order, so that registering an order twice is
-- refused as a duplicate key. Applied with sqlcmd after the original schema; may be run again.
-- Definitions registered twice before the key existed keep the one that runs longest.
WITH d AS (
  SELECT ROW_NUMBER() OVER (PARTITION BY f_ord_no ORDER BY f_date_to DESC) AS n FROM dbo.q_copy_order)
DELETE FROM d WHERE n > 1;
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ux_q_copy_order_ord_no'
                AND object_id = OBJECT_ID('dbo.q_copy_order'))
  CREATE UNIQUE INDEX ux_q_copy_order_ord_no ON dbo.q_copy_order (f_ord_no);
GO
