-- The customer groups' usage of a month: one row per sub-group (q_group row) of a company, with the
-- completed orders of q_process_hx carrying its group code, on credit (f_payment '01') and in cash
-- (any other payment), split by the group's payment day f_acc_date d into period 1 (the day after
-- d of the previous month to d of the month) and period 2 (the rest of the month). Day 31, or a day
-- that is not a number, takes the whole month as period 1. Dates are clamped to the month's end.
CREATE OR ALTER PROCEDURE dbo.svr_custom_grp_order_stats @p_prev varchar(7), @p_month varchar(7), @p_com_no varchar(4)
AS
BEGIN
  SET NOCOUNT ON;
  DECLARE @p1 date = CONVERT(date, @p_prev + '-01', 23), @m1 date = CONVERT(date, @p_month + '-01', 23);
  DECLARE @mEnd date = EOMONTH(@m1);
  WITH g AS (
    SELECT gr.f_group_cd, gr.f_group_code, gr.f_group_level, gr.f_group_nm, gr.f_group_txt,
           CASE WHEN LTRIM(RTRIM(ISNULL(gr.f_acc_date, ''))) NOT LIKE '%[^0-9]%' AND LEN(LTRIM(RTRIM(ISNULL(gr.f_acc_date, '')))) BETWEEN 1 AND 2
                THEN CAST(LTRIM(RTRIM(gr.f_acc_date)) AS int) ELSE 31 END AS d
      FROM dbo.q_group gr WITH (NOLOCK)
     WHERE gr.f_com_no = @p_com_no),
  b AS (
    SELECT g.*,
           CONVERT(varchar(10), CASE WHEN g.d >= 31 OR g.d < 1 THEN @m1
                ELSE DATEADD(day, 1, CASE WHEN DATEADD(day, g.d - 1, @p1) < @m1 THEN DATEADD(day, g.d - 1, @p1) ELSE DATEADD(day, -1, @m1) END) END, 23) AS s1,
           CONVERT(varchar(10), CASE WHEN g.d >= 31 OR g.d < 1 THEN @mEnd
                WHEN DATEADD(day, g.d - 1, @m1) < @mEnd THEN DATEADD(day, g.d - 1, @m1) ELSE @mEnd END, 23) AS e1,
           CONVERT(varchar(10), @mEnd, 23) AS e2
      FROM g)
  SELECT b.f_group_cd, b.f_group_code, b.f_group_level, b.f_group_nm, b.f_group_txt, CAST(b.d AS smallint) AS f_acc_date,
         SUM(CASE WHEN o.f_payment = '01' AND o.f_in_date <= b.e1 THEN 1 ELSE 0 END) AS Crdt_Cnt,
         CAST(ISNULL(SUM(CASE WHEN o.f_payment = '01' AND o.f_in_date <= b.e1 THEN o.f_tot_amt END), 0) AS money) AS Crdt_Amt,
         SUM(CASE WHEN ISNULL(o.f_payment, '') <> '01' AND o.f_no IS NOT NULL AND o.f_in_date <= b.e1 THEN 1 ELSE 0 END) AS Cash_Cnt,
         CAST(ISNULL(SUM(CASE WHEN ISNULL(o.f_payment, '') <> '01' AND o.f_in_date <= b.e1 THEN o.f_tot_amt END), 0) AS money) AS Cash_Amt,
         SUM(CASE WHEN o.f_payment = '01' AND o.f_in_date > b.e1 THEN 1 ELSE 0 END) AS Crdt_E_Cnt,
         CAST(ISNULL(SUM(CASE WHEN o.f_payment = '01' AND o.f_in_date > b.e1 THEN o.f_tot_amt END), 0) AS money) AS Crdt_E_Amt,
         SUM(CASE WHEN ISNULL(o.f_payment, '') <> '01' AND o.f_no IS NOT NULL AND o.f_in_date > b.e1 THEN 1 ELSE 0 END) AS Cash_E_Cnt,
         CAST(ISNULL(SUM(CASE WHEN ISNULL(o.f_payment, '') <> '01' AND o.f_in_date > b.e1 THEN o.f_tot_amt END), 0) AS money) AS Cash_E_Amt
    FROM b
    LEFT JOIN dbo.q_process_hx o WITH (NOLOCK)
      ON o.f_icom_no = @p_com_no AND o.f_status = '03' AND o.f_cust_group_code = b.f_group_code
     AND o.f_in_date BETWEEN b.s1 AND b.e2
   GROUP BY b.f_group_cd, b.f_group_code, b.f_group_level, b.f_group_nm, b.f_group_txt, b.d
   ORDER BY b.f_group_cd, b.f_group_level, b.f_group_code;
END
GO
