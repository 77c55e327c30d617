-- What the 2018 and 2019 fleet files read beyond the other years': the
-- number of a requisition's own commitment, which they write as the
-- expense's. Added only where it is missing.
SET TERM ^ ;
EXECUTE BLOCK
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = 'REQUI' AND RDB$FIELD_NAME = 'NEMPG_REQUI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE REQUI ADD NEMPG_REQUI INTEGER';
END^
SET TERM ; ^
