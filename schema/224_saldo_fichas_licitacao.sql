-- The small-business limit of a process item and the allocation balances
-- of the items' details, which the monthly opening file reads.
ALTER TABLE CADPROLIC
  ADD ITEM_LC147 INTEGER;
ALTER TABLE CADPROLIC_DETALHE_FIC
  ADD VALORADT NUMERIC(18,4);

-- Stand-in of the suite's procedure: the allocation balance of every item
-- detail (all processes and items when they are -1; the texts narrow
-- nothing here), one row per allocation, FICHA null for a detail without one.
SET TERM ^ ;
CREATE PROCEDURE CADPROLIC_DETALHE_FIC_SALDO (PNUMLIC INTEGER, PITEM INTEGER, PTEXTO1 VARCHAR(50),
  PTEXTO2 VARCHAR(50), PTEXTO3 VARCHAR(50))
RETURNS (NUMLIC INTEGER, ITEM INTEGER, DB INTEGER, FICHA INTEGER, VALORADT NUMERIC(18,4)) AS
BEGIN
  FOR SELECT F.NUMLIC, F.ITEM, F.DB, F.FICHA, F.VALORADT FROM CADPROLIC_DETALHE_FIC F
      WHERE (:PNUMLIC = -1 OR F.NUMLIC = :PNUMLIC) AND (:PITEM = -1 OR F.ITEM = :PITEM)
      INTO :NUMLIC, :ITEM, :DB, :FICHA, :VALORADT DO
    SUSPEND;
END^
SET TERM ; ^
