-- What the 2024 summary of procurement openings reads beyond the other
-- procurement files: the works' execution regime under its older name (the
-- works' sequence is among the older keys of 354), the price survey's
-- process and screen release, and the contract's funding flags.
ALTER TABLE CADOBRA
  ADD REG_EXEC VARCHAR(60);

ALTER TABLE CADORC
  ADD NUMLIC INTEGER,
  ADD LIBERADO_TELA VARCHAR(1);

ALTER TABLE CONTRATOS
  ADD PROPRIO VARCHAR(1),
  ADD ESTADUAL VARCHAR(1),
  ADD FEDERAL VARCHAR(1);

ALTER TABLE CADOBRA_ENDERECOS
  ADD CEP VARCHAR(10);
