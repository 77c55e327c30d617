-- Keys for new rows: QTD values of the generator GEN_<TABELA>, one row each.
-- The name only selects an existing generator of the catalogue, and the
-- statement is built from the catalogue's own spelling of it, so a name that
-- comes from outside can never change the statement.

CREATE EXCEPTION GEN_PK_SEM_GERADOR 'Tabela sem gerador de chaves';

SET TERM ^ ;
CREATE PROCEDURE GEN_PK (TABELA VARCHAR(31), QTD INTEGER)
RETURNS (ID BIGINT)
AS
DECLARE VARIABLE GERADOR VARCHAR(63);
DECLARE VARIABLE ULTIMO BIGINT;
BEGIN
  GERADOR = NULL;
  SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS
   WHERE RDB$GENERATOR_NAME = 'GEN_' || :TABELA
     AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0
    INTO :GERADOR;
  IF (GERADOR IS NULL) THEN
    EXCEPTION GEN_PK_SEM_GERADOR 'Tabela sem gerador de chaves: ' || COALESCE(:TABELA, '');
  IF (QTD IS NULL OR QTD < 1) THEN
    EXCEPTION GEN_PK_SEM_GERADOR 'Quantidade de chaves inválida';
  EXECUTE STATEMENT ('SELECT GEN_ID("' || REPLACE(GERADOR, '"', '""') || '", CAST(? AS BIGINT)) FROM RDB$DATABASE') (QTD)
    INTO :ULTIMO;
  ID = ULTIMO - QTD + 1;
  WHILE (ID <= ULTIMO) DO
  BEGIN
    SUSPEND;
    ID = ID + 1;
  END
END^
SET TERM ; ^
