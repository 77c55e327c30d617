-- The monthly files join these tables by keys that had no index, so the
-- engine read the table whole for every row of the month it joined, or
-- hashed the year's movement to find a few rows: the contract of a
-- homologated item's supplier in its process, the process of a contract,
-- the lote, the quotation and the price-registration document of an
-- adhesion's item, the liquidations of a terminated contract's commitments,
-- the revenues that paid a debt, a beneficiary's bank accounts, the other
-- account of a cash transfer (found by its number as text, the way the
-- transfer keeps it), the revenues of a bank deposit and their shares
-- passed on, and the commitments of a consortium's contract.

CREATE INDEX IX_CONTRATOS_CODIF_NUMLIC ON CONTRATOS (CODIF, NUMLIC);
CREATE INDEX IX_CADLIC_PROCLIC ON CADLIC (PROCLIC, DB);
CREATE INDEX IX_CADLOTELIC_NUMLIC ON CADLOTELIC (NUMLIC, LOTELIC);
CREATE INDEX IX_CADORC_NUMLIC ON CADORC (NUMLIC, ID_CADORC);
CREATE INDEX IX_REGPRECODOC_NUMLIC ON REGPRECODOC (NUMLIC);
CREATE INDEX IX_DESPES_CONTRATO ON DESPES (CONTRATO, DB, DATAE);
CREATE INDEX IX_RECEIT_PKDIV ON RECEIT (PKDIV);
CREATE INDEX IX_DESFOR_BANCO_CODIF ON DESFOR_BANCO (CODIF, DB);
CREATE INDEX IX_DESCON_CONTA_TEXTO ON DESCON COMPUTED BY (CAST(CONTA AS VARCHAR(20)));
CREATE INDEX IX_RECEIT_FK_ORDCRE ON RECEIT (FK_ORDCRE);
CREATE INDEX IX_RECEIT_FK_RECEIT ON RECEIT (FK_RECEIT);
CREATE INDEX IX_DESPES_FK_CONTRATOS ON DESPES (FK_CONTRATOS);
