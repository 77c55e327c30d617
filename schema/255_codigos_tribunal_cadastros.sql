-- The court's codes kept beside the suite's registers: the sign of a unit of
-- measure shown next to its court code, the court's classification of a bank
-- account, and the numbering of the extra-budget classifications.
ALTER TABLE CADUNIMEDIDA
  ADD SIGLA VARCHAR(5);

ALTER TABLE DESCON
  ADD BALCO_TCE VARCHAR(21);

CREATE GENERATOR GEN_TIPO_EXTRA;
