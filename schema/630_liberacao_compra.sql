-- A process is sent to the court once its purchase was released.
ALTER TABLE CADLIC
  ADD LIBERACOMPRA VARCHAR(1);
