-- The credit operation's contract of a budget alteration by its code
-- (CONTRATOS.CODIGO), as the 2022 decrees' file reads it. Added only when
-- the table lacks it, so other readers may declare it too.

SET TERM ^ ;
EXECUTE BLOCK
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = 'DESALD' AND RDB$FIELD_NAME = 'CONTRATO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE DESALD ADD CONTRATO VARCHAR(10)';
END^
SET TERM ; ^
