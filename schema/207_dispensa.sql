-- The exemption and non-competition file: the justification of the hiring,
-- the reason the supplier was chosen and the lowest-addition reduction kind
-- of a process, and the price-registration documents of a process.
ALTER TABLE CADLIC
  ADD JUSTIF_CONTRATACAO_GAVRO VARCHAR(1000);
ALTER TABLE CADLIC
  ADD JUSTIFCONTRATACAOTCE VARCHAR(1000);
ALTER TABLE CADLIC
  ADD REDUZ VARCHAR(1);

CREATE TABLE REGPRECODOC (
  PK_REGPRECODOC INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  FK_CADLIC INTEGER,
  CONSTRAINT PK_REGPRECODOC PRIMARY KEY (PK_REGPRECODOC)
);

-- A supplier's certificates by court type (01 social security, 02 severance
-- fund, 03 another).
CREATE TABLE DESFORCRC (
  PK_DESFORCRC INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  FK_DESFOR INTEGER,
  TIPOCERT_TCE VARCHAR(2),
  DOCNUMCRC VARCHAR(30),
  DATAEMICRC DATE,
  DATAFIM DATE,
  CONSTRAINT PK_DESFORCRC PRIMARY KEY (PK_DESFORCRC)
);
