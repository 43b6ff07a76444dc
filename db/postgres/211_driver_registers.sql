-- The drivers' clock-in and clock-out events, written by the handsets' service: one row per event,
-- act 1 a clock-in, 2 a clock-out; make_date the day (and moment) the row was made, act_DateTime
-- the moment of the event.
CREATE TABLE q_user_drv_inout (
  f_no serial PRIMARY KEY,
  f_drv_no integer NOT NULL,
  make_date timestamp NOT NULL DEFAULT now(),
  act integer NOT NULL,
  act_DateTime timestamp NOT NULL
);
CREATE INDEX q_user_drv_inout_day ON q_user_drv_inout (f_drv_no, make_date);

-- The note of a code table row (the driver groups' picker shows and searches it).
ALTER TABLE q_common ADD COLUMN IF NOT EXISTS f_etc varchar(100) DEFAULT '';
