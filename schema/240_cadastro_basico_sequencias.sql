-- The basic-registration sequences: each row points to a person (CODIF,
-- FK_DESFOR) or to an item (CADPRO, FK_CADEST) and carries the internal
-- control's note. Rows come with key -1 and database number -1: the
-- database gives the real key and the session's client base.
ALTER TABLE GAVRO_CADBASREMESSA
  ADD CODIF INTEGER,
  ADD FK_DESFOR INTEGER,
  ADD CADPRO VARCHAR(20),
  ADD OBS VARCHAR(100);

CREATE GENERATOR GEN_GAVRO_CADBASREMESSA;

SET TERM ^ ;
CREATE TRIGGER GAVRO_CADBASREMESSA_BI FOR GAVRO_CADBASREMESSA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  -- Keys already used (rows written with their own key) are skipped.
  IF (NEW.PK_GAVRO_CADBASREMESSA IS NULL OR NEW.PK_GAVRO_CADBASREMESSA < 0) THEN
  BEGIN
    NEW.PK_GAVRO_CADBASREMESSA = GEN_ID(GEN_GAVRO_CADBASREMESSA, 1);
    WHILE (EXISTS(SELECT 1 FROM GAVRO_CADBASREMESSA
                   WHERE PK_GAVRO_CADBASREMESSA = NEW.PK_GAVRO_CADBASREMESSA)) DO
      NEW.PK_GAVRO_CADBASREMESSA = GEN_ID(GEN_GAVRO_CADBASREMESSA, 1);
  END
  IF (NEW.DB IS NULL OR NEW.DB = -1) THEN
    NEW.DB = COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', '_DB')), '') AS INTEGER), -1);
END^
SET TERM ; ^

-- One generation at a time: a generation writes this row first, in the
-- transaction of its rows, so a second one from another workstation is
-- refused until the first has ended.
CREATE TABLE GAVRO_CADBASREMESSA_TRAVA (
  ID INTEGER NOT NULL,
  GERACAO TIMESTAMP,
  CONSTRAINT PK_GAVRO_CADBASREMESSA_TRAVA PRIMARY KEY (ID)
);

-- What the generation's "already sent since its last change" test and the
-- listing's join look up.
CREATE INDEX IX_CADBASREMESSA_CADEST_ANO ON GAVRO_CADBASREMESSA (FK_CADEST, ANO);
CREATE INDEX IX_CADBASREMESSA_DESFOR_ANO ON GAVRO_CADBASREMESSA (FK_DESFOR, ANO);
CREATE INDEX IX_CADBASREMESSA_SEQUENCIA ON GAVRO_CADBASREMESSA (SEQUENCIA);

-- The items' court codes kept by the items window, and the further court
-- columns its previous-year copy carries over.
ALTER TABLE CADEST
  ADD CODIGO_SINAPI VARCHAR(15),
  ADD CODIGO_SICRO VARCHAR(15),
  ADD BALCO_TCE VARCHAR(20),
  ADD CODBARRA VARCHAR(50),
  ADD BALCO_TCE_SAIDA VARCHAR(20),
  ADD UNIDTCE VARCHAR(10),
  ADD UNIDTCEFORNEC VARCHAR(10);
