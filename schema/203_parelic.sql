-- The opinions issued on a procurement process: the kind of opinion, its
-- date, the signer's document and, for other kinds, what it is about.
CREATE TABLE PARECERLIC (
  PK_PARECERLIC INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  NUMLIC INTEGER,
  PARECER VARCHAR(1),
  PARECERDT DATE,
  PARECERRESPTPDOC VARCHAR(1),
  PARECERRESPDOC VARCHAR(20),
  DETALHE VARCHAR(1000),
  CONSTRAINT PK_PARECERLIC PRIMARY KEY (PK_PARECERLIC)
);
