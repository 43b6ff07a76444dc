-- The notice registration writes a remark beside each notice.
ALTER TABLE q_vacant_h ADD COLUMN IF NOT EXISTS f_etc varchar(100) DEFAULT '';
