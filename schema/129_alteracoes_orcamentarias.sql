-- Budget alterations: the decree's dates, publication, type, justification
-- and law, the alteration's expense account and contract, the accounts'
-- organ and unit, the contracts' signature and the revenues' date.

ALTER TABLE CADDECRETO
  ADD DTLAN DATE,
  ADD DATAPUB DATE,
  ADD VEICPUB VARCHAR(1000),
  ADD TIPO_DECRETO VARCHAR(2),
  ADD HIST VARCHAR(2000),
  ADD LEI INTEGER,
  ADD DTLEI DATE;

ALTER TABLE DESALD
  ADD FK_DESDIS INTEGER,
  ADD FK_CONTRATOS INTEGER;

ALTER TABLE DESDIS
  ADD ORGAO VARCHAR(2),
  ADD UNIDADE VARCHAR(2);

ALTER TABLE RECEIT
  ADD DTREC DATE;
