-- The drivers' current addresses in the archive schema, as the handsets' position service writes
-- them; the direct dispatch panel shows a driver's address beside his name search hit.
CREATE SCHEMA IF NOT EXISTS mv002;
CREATE TABLE IF NOT EXISTS mv002.q_drv_gps (
  f_drv_no integer PRIMARY KEY,
  f_curr_address varchar(200) DEFAULT ''
);
