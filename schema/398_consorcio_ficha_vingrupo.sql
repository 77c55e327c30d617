-- The application group of a consortium's budget line, whose second and
-- third characters complete its three-digit funding source. Added only
-- when the table lacks it, so other readers may declare it too.

SET TERM ^ ;
EXECUTE BLOCK
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = 'CONSORCIO_FICHA' AND RDB$FIELD_NAME = 'VINGRUPO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE CONSORCIO_FICHA ADD VINGRUPO VARCHAR(3)';
END^
SET TERM ; ^
