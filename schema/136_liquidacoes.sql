-- The liquidations of the month and their annulments as the follow-up files
-- read them: the liquidation rows with their sequence, annulled row and
-- person responsible, the commitment's former unit and sources (unpaid
-- commitments of earlier years), its competence date, and the advances
-- returned, with the credit order and the commitment that annul them.

ALTER TABLE VIEWLIQ
  ADD NUMSUB INTEGER,
  ADD NUMSUBA INTEGER,
  ADD LIQSEQ_ORDCRONOL INTEGER,
  ADD CODPER INTEGER,
  ADD PRODU VARCHAR(1000);

ALTER TABLE DESPES
  
  ADD DT_APURACAO DATE,
  ADD ORDCRE INTEGER;

-- Operation '2': the person responsible for the liquidation.
ALTER TABLE ORDENPER
  ADD CODPER INTEGER,
  ADD AUTORIZADOR_NOME VARCHAR(100);

-- The liquidation a payment entry pays.
ALTER TABLE DESSUB
  ADD NUMSUB INTEGER,
  ADD NUMLIQ INTEGER;

ALTER TABLE ORDCRE
  ADD IDDEV INTEGER;

CREATE TABLE ADIANTAMENTO (
  IDADIANT INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  PKEMP INTEGER,
  NUMSUB INTEGER,
  CONSTRAINT PK_ADIANTAMENTO PRIMARY KEY (IDADIANT)
);

CREATE TABLE ADIANT_DEVOLUCAO (
  IDDEV INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  IDADIANT INTEGER,
  DATA_DEVOL DATE,
  VALOR_DEVOL NUMERIC(18,4),
  CONSTRAINT PK_ADIANT_DEVOLUCAO PRIMARY KEY (IDDEV)
);

