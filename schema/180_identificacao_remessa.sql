-- The identification of the planning-instruments submission: whether the
-- entity instituted the single treasury account, and the law that did.

ALTER TABLE TABEMPRESA
  ADD CONTA_UNICA VARCHAR(1),
  ADD LEI_CONTA_UNICA VARCHAR(20),
  ADD DTLEI_CONTA_UNICA DATE;
