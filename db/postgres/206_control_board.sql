-- The driver control board: the distance limit of each driver grade (grade code 0 to 6), shown
-- beside a driver's grade, and the points operators registered on the map.
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_g1_km integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_g2_km integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_g3_km integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_g4_km integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_g5_km integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_g6_km integer DEFAULT 0;
ALTER TABLE q_init_val ADD COLUMN IF NOT EXISTS f_drv_g7_km integer DEFAULT 0;

-- Map points by kind (f_point_knd "02": the control board's user points); f_url is the web page a
-- click on the point opens.
CREATE TABLE IF NOT EXISTS q_map_point (
  f_no integer PRIMARY KEY,
  f_point_knd varchar(2) NOT NULL DEFAULT '02',
  f_point_title varchar(50) DEFAULT '',
  f_point_descript varchar(200) DEFAULT '',
  f_hidden_comment varchar(200) DEFAULT '',
  f_lon double precision DEFAULT 0,
  f_lat double precision DEFAULT 0,
  f_url varchar(200) DEFAULT ''
);
