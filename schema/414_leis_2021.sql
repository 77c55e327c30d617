-- What the 2021 monthly package reads beyond the other years: a law's
-- article text longer than the 512 characters its budget-alteration file
-- sends. The column is widened only where it is narrower.
SET TERM ^ ;
EXECUTE BLOCK
AS
BEGIN
  IF (EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS RF
               JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
              WHERE RF.RDB$RELATION_NAME = 'AUTORCAM' AND RF.RDB$FIELD_NAME = 'JUSTIFICATIVA'
                AND F.RDB$CHARACTER_LENGTH < 2000)) THEN
    EXECUTE STATEMENT 'ALTER TABLE AUTORCAM ALTER JUSTIFICATIVA TYPE VARCHAR(2000)';
END^
SET TERM ; ^
