-- The court's responsible body of a procurement process.

ALTER TABLE CADLIC
  ADD ORGAO_TCE VARCHAR(10);
