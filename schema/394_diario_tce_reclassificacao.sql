-- The court journal's own entries carry a sequence, the national treasury's
-- source and a history: the year-end reclassification of the sub-elements
-- writes them. Each column is added only when the table lacks it, so other
-- readers may declare it too.

SET TERM ^ ;
EXECUTE BLOCK
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = 'CONDIA_TCE' AND RDB$FIELD_NAME = 'SEQUENCIA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE CONDIA_TCE ADD SEQUENCIA INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = 'CONDIA_TCE' AND RDB$FIELD_NAME = 'FONTE_STN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE CONDIA_TCE ADD FONTE_STN VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = 'CONDIA_TCE' AND RDB$FIELD_NAME = 'DISCRI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE CONDIA_TCE ADD DISCRI VARCHAR(250)';
END^
SET TERM ; ^
