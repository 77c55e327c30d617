-- The basic registration of items: the product register's own key, its long
-- description, its unit of measure and the dates the registration windows
-- keep (inserted, changed, sent to the court).
ALTER TABLE CADEST
  ADD PK_CADEST INTEGER,
  ADD DISCR1 BLOB SUB_TYPE TEXT,
  ADD FK_CADUNIMEDIDA INTEGER,
  ADD DTAINSERE TIMESTAMP,
  ADD DTAALT TIMESTAMP,
  ADD ENVIADO_TCE TIMESTAMP;

-- The units of measure by their own key, with the description the court
-- file carries for the unit "999" (other).
ALTER TABLE CADUNIMEDIDA
  ADD PK_CADUNIMEDIDA INTEGER,
  ADD DESCRICAO VARCHAR(60);
