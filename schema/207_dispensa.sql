-- The exemption and non-competition file: the justification of the hiring
-- and the reason the supplier was chosen.
ALTER TABLE CADLIC
  ADD JUSTIF_CONTRATACAO_GAVRO VARCHAR(1000);
ALTER TABLE CADLIC
  ADD JUSTIFCONTRATACAOTCE VARCHAR(1000);

-- The lowest-addition reduction kind (CADLIC.REDUZ) and the
-- price-registration documents (REGPRECODOC) are of 206_regadesao.sql, the
-- supplier's certificates (DESFORCRC) of 205_hablic.sql.

-- The item detail's own item and the process item it details.
ALTER TABLE CADPROLIC_DETALHE
  ADD ITEM INTEGER;
ALTER TABLE CADPROLIC_DETALHE
  ADD ITEM_CADPROLIC INTEGER;

-- Stand-in of the suite's procedure: the allocation records (fichas) of a
-- process's item details, one row per item and allocation, every item when
-- the item is -1.
SET TERM ^ ;
CREATE PROCEDURE CADPROLIC_DETALHE_FIC_SALDOCF (PNUMLIC INTEGER, PITEM INTEGER)
RETURNS (NUMLIC INTEGER, DB INTEGER, ITEM INTEGER, FICHA INTEGER) AS
BEGIN
  FOR SELECT F.NUMLIC, F.DB, F.ITEM, F.FICHA FROM CADPROLIC_DETALHE_FIC F
      WHERE F.NUMLIC = :PNUMLIC AND (:PITEM = -1 OR F.ITEM = :PITEM)
      INTO :NUMLIC, :DB, :ITEM, :FICHA DO
    SUSPEND;
END^
SET TERM ; ^
