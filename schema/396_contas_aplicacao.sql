-- The kind of investment of an application account, written in the bank
-- accounts file of the layout years that report it. Added only when the
-- table lacks it, so other readers may declare it too.

SET TERM ^ ;
EXECUTE BLOCK
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = 'DESCON' AND RDB$FIELD_NAME = 'TIPOAPLICMG')) THEN
    EXECUTE STATEMENT 'ALTER TABLE DESCON ADD TIPOAPLICMG VARCHAR(2)';
END^
SET TERM ; ^
