-- The runs of the accounting events of the journal: kind of run (ROTINA for
-- a month, FINAL for the closing), the events' version and the month run.
CREATE TABLE PCASP_LOG (
  CODIGO INTEGER,
  TIPO_LANC VARCHAR(10),
  VRS_EVENTO INTEGER,
  REF VARCHAR(2),
  DATA TIMESTAMP
);
