-- The persons and suppliers as the persons window and the public-servant
-- import keep them: the insertion date, the names and address the import
-- writes, and the lookup's registration number.
ALTER TABLE DESFOR
  ADD DT_INSERIR DATE,
  ADD NOM_FANT VARCHAR(50),
  ADD NOMFOR_FANT VARCHAR(255),
  ADD ENDER VARCHAR(80),
  ADD NUMERO VARCHAR(20),
  ADD COMPL VARCHAR(20),
  ADD BAIRRO VARCHAR(60),
  ADD PISPASEP VARCHAR(20),
  ADD TELEF VARCHAR(30),
  ADD CELULAR VARCHAR(30),
  ADD MATRICULA VARCHAR(20);

-- The import writes the name cut to 255 characters.
ALTER TABLE DESFOR ALTER NOMEFOR TYPE VARCHAR(255);

-- A person added by this module comes with a temporary negative key; the
-- database gives the real one. Keys already in use are skipped, since older
-- rows were keyed without the generator.
CREATE GENERATOR GEN_DESFOR;
-- The import looks a worker's CPF up among the persons.
CREATE INDEX IX_DESFOR_INSMF ON DESFOR (INSMF);

SET TERM ^ ;
CREATE TRIGGER DESFOR_BI_PK FOR DESFOR ACTIVE BEFORE INSERT POSITION 5 AS
BEGIN
  IF (NEW.PK_DESFOR IS NULL OR NEW.PK_DESFOR < 0) THEN
  BEGIN
    NEW.PK_DESFOR = GEN_ID(GEN_DESFOR, 1);
    WHILE (EXISTS(SELECT 1 FROM DESFOR WHERE PK_DESFOR = NEW.PK_DESFOR)) DO
      NEW.PK_DESFOR = GEN_ID(GEN_DESFOR, 1);
  END
END^
SET TERM ; ^
