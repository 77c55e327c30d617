-- What the 2020 monthly contracts file reads beyond the other years': the
-- date of the amendment a publication belongs to (with the contract and the
-- term). Added only where it is missing.
SET TERM ^ ;
EXECUTE BLOCK
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = 'CONTRATOS_PUBLICACOES' AND RDB$FIELD_NAME = 'DTLAN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE CONTRATOS_PUBLICACOES ADD DTLAN DATE';
END^
SET TERM ; ^
