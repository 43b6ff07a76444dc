-- Rows of the demo database only (the tests keep the seed as written).
-- The demo orders' start and arrival points: starts spread around Gangnam station, arrivals around
-- 여의도동, so that the control board's order markers and lines can be seen on the map.
UPDATE q_process_h SET
  f_s_lat = 37.4979 + ((f_no % 7) - 3) * 0.004, f_s_lon = 127.0276 + ((f_no % 5) - 2) * 0.005,
  f_e_lat = 37.5219 + ((f_no % 3) - 1) * 0.004, f_e_lon = 126.9245 + ((f_no % 4) - 2) * 0.004
 WHERE f_s_lat = 37.5 AND f_s_lon IS NULL;
