-- The date a stopped works resumed, which the works detail file of the
-- older layouts sends with the stoppage.
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = 'CADOBRA' AND RDB$FIELD_NAME = 'DATA_RETOMADA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE CADOBRA ADD DATA_RETOMADA DATE';
END^
SET TERM ; ^
