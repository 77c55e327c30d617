-- The homologation file of the procurement notices: whether a final proposal
-- is of the first bid (as the items' SUBEM), and the persons responsible for
-- each phase of a process's sessions with their court role.
ALTER TABLE CADPRO_FINAL
  ADD SUBEM INTEGER;

CREATE TABLE RESPFASELIC (
  PK_RESPFASELIC INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  FK_CADLIC_SESSAO INTEGER,
  FK_DESFOR INTEGER,
  CODIGO_TCE INTEGER,
  COD_RESPFASE VARCHAR(10),
  CONSTRAINT PK_RESPFASELIC PRIMARY KEY (PK_RESPFASELIC)
);
