-- The item's unit and its full description, which the 2024 preparation
-- makes unique per unit (250 characters, " - " and the code).
ALTER TABLE CADEST
  ADD UNID1 VARCHAR(10);
ALTER TABLE CADEST
  ALTER DISC1 TYPE VARCHAR(300);
