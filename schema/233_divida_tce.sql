-- What the court's consolidated-debt file reads of the debt register beyond
-- the statement's columns: the classification, the act or lawsuit that
-- stands for a contract, the law, object and description, the contract and
-- creditor by key, the day the debt goes to the court's closing record and
-- the text of a movement.

ALTER TABLE DIVIDA
  ADD GRUPO INTEGER,
  ADD TIPO INTEGER,
  ADD FK_CONTRATOS INTEGER,
  ADD FK_DESFOR INTEGER,
  ADD DTATO_OUTROS DATE,
  ADD DT_PROC_JUD DATE,
  ADD LEI_EXISTE VARCHAR(1),
  ADD OBJETODIVIDA VARCHAR(1000),
  ADD DESCRICAO VARCHAR(500),
  ADD DT_TCE_REG50 DATE;

ALTER TABLE DIVIDA_PARCELA_MOV
  ADD DESCR VARCHAR(500);

-- The accounts each item of the fiscal statements adds up, by exercise.
CREATE TABLE STN_SQL (
  ANEXO VARCHAR(10),
  ITEM INTEGER,
  BALCO VARCHAR(20),
  EXERCICIO VARCHAR(4),
  TIPO VARCHAR(1)
);
