-- The entity lock of the contracts: a contract signed on or before the
-- entity's lock date (TABEMPRESA.TRAVA) is closed to changes. The contracts
-- window switches this trigger off only while it saves the court fields.

CREATE EXCEPTION E_CONTRATO_BLOQUEADO 'Contrato assinado em período bloqueado da entidade!';

SET TERM ^ ;
CREATE TRIGGER TU_CONTRATOS_BLOQUEIO_ENTIDADE FOR CONTRATOS ACTIVE BEFORE UPDATE POSITION 0 AS
BEGIN
  IF (OLD.DTASSI IS NOT NULL AND EXISTS(SELECT 1 FROM TABEMPRESA E
      WHERE E.EMPRESA = OLD.EMPRESA AND E.DB = COALESCE(OLD.DB, -1)
        AND E.TRAVA IS NOT NULL AND OLD.DTASSI <= E.TRAVA)) THEN
    EXCEPTION E_CONTRATO_BLOQUEADO;
END^
SET TERM ; ^
