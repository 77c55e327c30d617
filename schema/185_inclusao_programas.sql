-- The program-inclusion package: the multi-year plan's programs and the laws
-- that include or alter them, the actions and goals of budget-alteration
-- laws, the court registration date of budget units, the unit of a cost
-- centre and the single treasury account of an entity.

-- A program in the plan: 'IN' when a law included it.
CREATE TABLE PPA_PROGRAMA (
  PK_PPA_PROGRAMA INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  FK_TABPROGRAMA INTEGER,
  TIPO_LANC VARCHAR(2),
  CONSTRAINT PK_PPA_PROGRAMA PRIMARY KEY (PK_PPA_PROGRAMA)
);

-- The resources of a program per plan year, by the law that set them.
CREATE TABLE PPA_METAS (
  PK_PPA_METAS INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  FK_PPA_PROGRAMA INTEGER,
  CODLEI INTEGER,
  ANO1 NUMERIC(18,4),
  ANO2 NUMERIC(18,4),
  ANO3 NUMERIC(18,4),
  ANO4 NUMERIC(18,4),
  CONSTRAINT PK_PPA_METAS PRIMARY KEY (PK_PPA_METAS)
);

-- A program altered by a law of the plan, by its code.
CREATE TABLE PPA_PROGALT (
  PK_PPA_PROGALT INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  CODPROG VARCHAR(10),
  CONSTRAINT PK_PPA_PROGALT PRIMARY KEY (PK_PPA_PROGALT)
);

-- The plan's years.
ALTER TABLE PPA_CADASTRO
  ADD ANOINI INTEGER,
  ADD ANOFIM INTEGER;

-- When a budget-alteration law was entered.
ALTER TABLE AUTORCAM
  ADD DT_INSERIR DATE;

-- A budget unit's registration with the court.
ALTER TABLE TABUNIDADE
  ADD DTENVIO_TCE DATE;

-- The unit a cost centre belongs to.
ALTER TABLE CENTROCUSTO
  ADD PODER VARCHAR(2),
  ADD ORGAO VARCHAR(2),
  ADD UNIDADE VARCHAR(2);

-- The law that instituted the entity's single treasury account.

