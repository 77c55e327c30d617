-- What the 2021 fleet file reads beyond the other years': a requisition's
-- launch date, which orders the readings of a vehicle. Added only where it
-- is missing.
SET TERM ^ ;
EXECUTE BLOCK
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = 'REQUI' AND RDB$FIELD_NAME = 'DTLAN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE REQUI ADD DTLAN DATE';
END^
SET TERM ; ^
