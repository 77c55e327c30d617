-- What the chart-of-accounts rules read in the year's database: the entities'
-- journal opening and validity dates, and the state's own expense-nature
-- accounts of sub-items (a fallback of the RS chart).

ALTER TABLE TABEMPRESA
  ADD ABERTURA_DIARIO VARCHAR(1),
  ADD DATA_EXT DATE,
  ADD DATA_INICIO DATE;

CREATE TABLE TABCATEC_SUB (
  CATECSUB VARCHAR(30) NOT NULL,
  VALIDO VARCHAR(1),
  IMPORTADO VARCHAR(1),
  EMPENHO_DEBITO VARCHAR(1000),
  EMPENHO_CREDITO VARCHAR(1000),
  CONTA_VARIACAO VARCHAR(20),
  CONTA_COMPETEN VARCHAR(20),
  CONSTRAINT PK_TABCATEC_SUB PRIMARY KEY (CATECSUB)
);
