-- The month's revenue detail: what a revenue posting carries besides its
-- amount (the deducted account's key, the transfer it regularises, the
-- parliamentary amendment, the contributor, the agreement and the credit
-- operation's contract), and the registrations these point at.

ALTER TABLE RECEIT
  ADD FK_FICHADEDUZ INTEGER,
  ADD REGULARIZACAO_REPASSE VARCHAR(1),
  ADD ANO_REPASSE VARCHAR(4),
  ADD EMENDA_PARLAMENTAR VARCHAR(1),
  ADD FK_DESFOR INTEGER,
  ADD FK_CADCONV INTEGER,
  ADD FK_CONTRATOS INTEGER;

ALTER TABLE CADCONV
  ADD NUMCONV_PADRAOTCE VARCHAR(30),
  ADD DTASSI DATE;

ALTER TABLE CONTRATOS
  ADD CONTRATONUM VARCHAR(30),
  ADD CONTRATO_XML VARCHAR(30),
  ADD DTASSI DATE;
