-- The budget as the planning-instruments package sends it: the budget law's
-- appropriations with their functional and economic classification, the
-- numbering under which each expenditure line is sent (kept by the package
-- itself), the municipal amendments' appropriations and the revenue
-- deductions' accounts.

ALTER TABLE DESORC
  ADD PK_DESORC INTEGER,
  ADD PODER VARCHAR(2),
  ADD ORGAO VARCHAR(2),
  ADD UNIDADE VARCHAR(2),
  ADD FUNCAO VARCHAR(2),
  ADD SUBFUNCAO VARCHAR(3),
  ADD PROGRAMA VARCHAR(4),
  ADD PROJATIV VARCHAR(4),
  ADD ACAO VARCHAR(4),
  ADD FK_TABCATEC INTEGER,
  ADD CATEGORIA VARCHAR(1),
  ADD MODALIDADE VARCHAR(2),
  ADD ELEMENTO VARCHAR(2),
  ADD DESDOBRO VARCHAR(2),
  ADD FONTE_STN VARCHAR(10),
  ADD COD_RELACIONAMENTO_TCE INTEGER;

ALTER TABLE TABCATEC
  ADD PK_TABCATEC INTEGER;

ALTER TABLE RECORC_DEDUCOES
  ADD CODRE_REF VARCHAR(20);

-- The court number of each expenditure key (body, unit, function,
-- sub-function, program, action and six-digit nature); rows without a key
-- belong to the suite.
CREATE TABLE RELACIONAMENTO_TCE_I (
  COD INTEGER,
  DESPESA VARCHAR(60)
);
-- Looked up by key for every appropriation when the keys are numbered again.
CREATE INDEX IX_RELACIONAMENTO_TCE_I_DESPESA ON RELACIONAMENTO_TCE_I (DESPESA);
-- Joined by number to every appropriation of the expenditure file's lines.
CREATE INDEX IX_RELACIONAMENTO_TCE_I_COD ON RELACIONAMENTO_TCE_I (COD);

CREATE TABLE TABACAO (
  PK_TABACAO INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  PROJATIV VARCHAR(4),
  ACAO VARCHAR(4),
  NOME VARCHAR(200),
  CONSTRAINT PK_TABACAO PRIMARY KEY (PK_TABACAO)
);

-- The appropriations an amendment is spent on.
CREATE TABLE EP_DOTACAO (
  PK_EP_DOTACAO INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  FK_EP_EMENDA INTEGER,
  CODLO VARCHAR(20),
  FUNCAO VARCHAR(2),
  SUBFUNCAO VARCHAR(3),
  PROGRAMA VARCHAR(4),
  FK_TABACAO INTEGER,
  FK_VINCODIGO INTEGER,
  FK_FONTE_STN INTEGER,
  CONSTRAINT PK_EP_DOTACAO PRIMARY KEY (PK_EP_DOTACAO)
);
