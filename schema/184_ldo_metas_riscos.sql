-- Annexes of the budget-guidelines law kept by the planning module: the
-- fiscal goals of the exercise and the two following years, the fiscal
-- risks with the measures planned against them, and the monthly revenue
-- forecast behind the bimonthly collection targets.

-- One row per line of the goals annex (COD); A, B and C are the exercise
-- and the two following years, RR the current and ST the constant values.
CREATE TABLE LDO_META (
  PK_LDO_META INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  COD INTEGER,
  ANO VARCHAR(4),
  VCRRA NUMERIC(18,4),
  VCSTA NUMERIC(18,4),
  VCRRB NUMERIC(18,4),
  VCSTB NUMERIC(18,4),
  VCRRC NUMERIC(18,4),
  VCSTC NUMERIC(18,4),
  CONSTRAINT PK_LDO_META PRIMARY KEY (PK_LDO_META)
);

-- A risk (DESC1, VANO1) and its planned measure (DESC2, VANO2); TOT marks
-- the annex's total lines.
CREATE TABLE LDO_RISCOS (
  PK_LDO_RISCOS INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  COD INTEGER,
  ANO VARCHAR(4),
  DESC1 VARCHAR(200),
  VANO1 NUMERIC(18,4),
  DESC2 VARCHAR(200),
  VANO2 NUMERIC(18,4),
  SQL VARCHAR(1000),
  TOT VARCHAR(1),
  CONSTRAINT PK_LDO_RISCOS PRIMARY KEY (PK_LDO_RISCOS)
);

-- The monthly forecast of a revenue allocation.
CREATE TABLE PREREC (
  PK_PREREC INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  CODRE VARCHAR(20),
  FK_FICHARECORC INTEGER,
  VJANEIRO NUMERIC(18,4),
  VFEVEREIRO NUMERIC(18,4),
  VMARCO NUMERIC(18,4),
  VABRIL NUMERIC(18,4),
  VMAIO NUMERIC(18,4),
  VJUNHO NUMERIC(18,4),
  VJULHO NUMERIC(18,4),
  VAGOSTO NUMERIC(18,4),
  VSETEMBRO NUMERIC(18,4),
  VOUTUBRO NUMERIC(18,4),
  VNOVEMBRO NUMERIC(18,4),
  VDEZEMBRO NUMERIC(18,4),
  CONSTRAINT PK_PREREC PRIMARY KEY (PK_PREREC)
);

-- The revenue allocation's own key, which the forecast points to.
ALTER TABLE RECORC
  ADD PK_RECORC INTEGER;
