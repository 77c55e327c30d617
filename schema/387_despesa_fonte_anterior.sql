-- A commitment's funding source in the earlier layout's code, which the
-- payments of unpaid commitments of earlier years read for their CO code.
-- Added only when the table lacks it, so other readers may declare it too.

SET TERM ^ ;
EXECUTE BLOCK
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = 'DESPES' AND RDB$FIELD_NAME = 'FONTE_TCE_ANT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE DESPES ADD FONTE_TCE_ANT VARCHAR(10)';
END^
SET TERM ; ^
