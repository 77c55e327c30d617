-- A revenue account's application group, whose last two digits end the
-- three-digit funding source of the older layouts. Added only when the
-- table lacks it, so other readers may declare it too.

SET TERM ^ ;
EXECUTE BLOCK
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = 'RECDIS' AND RDB$FIELD_NAME = 'VINGRUPO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE RECDIS ADD VINGRUPO VARCHAR(3)';
END^
SET TERM ; ^
