-- Demo pricing settings: 번개퀵서비스 (1001/100) takes the standard fee as the applied fee and
-- has automatic surcharges (weekends by vehicle, a night zone of 20 %, an early zone of 1,000 won,
-- snow and rain); 한빛콜센터 (2001/100) only weekend surcharges.
UPDATE q_init_val SET
  f_dflt_amt_use_YN = '01',
  f_use_TimeZone_rate_YN = '01',
  f_TimeZone1 = '22:00', f_time_zone1_e = '06:00', f_rate1 = 20,
  f_TimeZone2 = '06:00', f_time_zone2_e = '07:30', f_rate2 = 1000,
  f_motor_sat = 1000, f_motor_sun = 2000, f_car_sat = 3000, f_car_sun = 5000,
  f_weather_gb = 0, f_rain_cost = 1000, f_snow_cost = 2000
WHERE f_com_no = '1001' AND f_coms_no = '100';

UPDATE q_init_val SET
  f_dflt_amt_use_YN = '01',
  f_motor_sat = 1000, f_motor_sun = 1000, f_car_sat = 2000, f_car_sun = 2000
WHERE f_com_no = '2001' AND f_coms_no = '100';
