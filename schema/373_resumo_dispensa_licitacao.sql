-- What the 2024 summary of waivers and unenforceabilities reads beyond the
-- other procurement files: the works' own sequence, the further addresses it
-- keys by that sequence with their postal code, and a contract's process by
-- the procurement's own number. The summary of openings reads the sequence
-- and the postal code too, so each column is added only where it is missing.
SET TERM ^ ;
EXECUTE BLOCK
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = 'CADOBRA' AND RDB$FIELD_NAME = 'SEQUENCIAL')) THEN
    EXECUTE STATEMENT 'ALTER TABLE CADOBRA ADD SEQUENCIAL INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = 'CADOBRA_ENDERECOS' AND RDB$FIELD_NAME = 'NUMOBRA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE CADOBRA_ENDERECOS ADD NUMOBRA INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = 'CADOBRA_ENDERECOS' AND RDB$FIELD_NAME = 'CEP')) THEN
    EXECUTE STATEMENT 'ALTER TABLE CADOBRA_ENDERECOS ADD CEP VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = 'CONTRATOS' AND RDB$FIELD_NAME = 'NUMLIC')) THEN
    EXECUTE STATEMENT 'ALTER TABLE CONTRATOS ADD NUMLIC INTEGER';
END^
SET TERM ; ^
