-- The works contracts as the works package reads them: a contract's link to
-- the works it covers, the works' court number and publication link, and the
-- contract's short object.

-- One row per works a contract covers; a contract may cover several works.
CREATE TABLE CONTRATOS_OBRA (
  PK_CONTRATOS_OBRA INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  FK_CONTRATOS INTEGER,
  FK_CADOBRA INTEGER,
  CONSTRAINT PK_CONTRATOS_OBRA PRIMARY KEY (PK_CONTRATOS_OBRA)
);

ALTER TABLE CADOBRA
  ADD NUMEROTCE VARCHAR(20);
ALTER TABLE CADOBRA
  ADD PUB_LINK VARCHAR(300);

ALTER TABLE CONTRATOS
  ADD OBJETI VARCHAR(500);
