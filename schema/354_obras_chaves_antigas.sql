-- The works register's older keys, which the works package of the earlier
-- layouts still joins by: a works' sequence number, an inspector's code with
-- its registration and sending dates, an inspector's and a contract's link
-- to a works by those numbers and the contract's code.
ALTER TABLE CADOBRA
  ADD SEQUENCIAL INTEGER;

ALTER TABLE CADFISCAL
  ADD CODIGO INTEGER,
  ADD DTCAD DATE,
  ADD DTENVIO_TCE DATE;

ALTER TABLE CADOBRAFISCAL
  ADD NUMOBRA INTEGER,
  ADD NUMFISCAL INTEGER;

ALTER TABLE CONTRATOS_OBRA
  ADD CONTRATO VARCHAR(10),
  ADD CODOBRA INTEGER;
