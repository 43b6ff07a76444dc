-- Partner-share agreements of the member companies: the agreement kind of a company counts only
-- while the agreement is on (f_agree 1; a bit column in SQL Server).
CREATE TABLE q_company_agree (
  f_com_no varchar(4) NOT NULL PRIMARY KEY,
  f_share_gb integer NOT NULL DEFAULT 0,
  f_agree integer NOT NULL DEFAULT 0
);
