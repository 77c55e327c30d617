-- What the current-account detail queries of the trial balance read beyond
-- the court movements: the revenue record and card of a movement, its
-- supplier, the bodies of a transfer, the transferring body's unit, the
-- revenue's contract and the card's complement of the national treasury.

ALTER TABLE CONDIA_TCE
  ADD FICHA_REC INTEGER,
  ADD RECEIT INTEGER,
  ADD FK_DESFOR INTEGER,
  ADD ORGAOCONCESSOR VARCHAR(10),
  ADD ORGAORECEBEDOR VARCHAR(10);

ALTER TABLE TABEMPRESA
  ADD CODLO_TCE VARCHAR(10);

ALTER TABLE RECDIS
  ADD COMPFR_STN VARCHAR(4);

ALTER TABLE RECEIT
  ADD CONTRATO VARCHAR(10);
