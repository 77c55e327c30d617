-- Fiscal-responsibility and planning data of the monthly follow-up: the
-- pension fund's actuarial projection of the budget-guidelines law and the
-- expense group of the budget's fichas.

CREATE TABLE LDO_PROJECAO (
  PK_LDO_PROJECAO INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  EMPRESA INTEGER,
  ANO VARCHAR(4),
  EXER VARCHAR(4),
  TIPO VARCHAR(1),
  RPPRE NUMERIC(18,2),
  REPRE NUMERIC(18,2),
  DEPRE NUMERIC(18,2),
  CONSTRAINT PK_LDO_PROJECAO PRIMARY KEY (PK_LDO_PROJECAO)
);

ALTER TABLE DESORC
  ADD GRUPO VARCHAR(1);
