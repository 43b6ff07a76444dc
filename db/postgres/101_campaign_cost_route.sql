-- Campaign costs go by route: the campaign key of the start and of the arrival.
ALTER TABLE q_camp_cost ADD COLUMN f_camp_to varchar(50);
