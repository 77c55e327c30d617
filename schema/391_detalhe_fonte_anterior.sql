-- A cash or bank detail's funding source of the layout before 2023, which
-- the January cash position reads. Added only when the table lacks it, so
-- other readers may declare it too.

SET TERM ^ ;
EXECUTE BLOCK
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = 'DESCON_DETALHE' AND RDB$FIELD_NAME = 'FONTE_TCE_ANT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE DESCON_DETALHE ADD FONTE_TCE_ANT VARCHAR(10)';
END^
SET TERM ; ^
