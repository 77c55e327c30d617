-- The planning laws as the planning files read them (the publication, the
-- order and the validity of a law), the budget parameters of the exercise
-- and the court's responsible body of a procurement process.

ALTER TABLE AUTORCAM
  ADD DTPUB DATE,
  ADD CODIGO INTEGER,
  ADD DTVIG DATE;

-- One row: the budget law and the supplementation it authorises.
CREATE TABLE PARAMORC (
  PK_PARAMORC INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  LEI VARCHAR(20),
  DTLEI DATE,
  DTPUBLICACAO DATE,
  DOTACAO VARCHAR(1),
  PERCE NUMERIC(7,4),
  CONSTRAINT PK_PARAMORC PRIMARY KEY (PK_PARAMORC)
);

ALTER TABLE CADLIC
  ADD ORGAO_TCE VARCHAR(10);
