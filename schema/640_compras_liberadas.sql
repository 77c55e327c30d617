-- A process released to purchasing: the 2018 procurement files send only
-- such processes.
ALTER TABLE CADLIC
  ADD LIBERACOMPRA VARCHAR(1);
