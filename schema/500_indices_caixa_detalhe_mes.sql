-- The bank accounts' file (CTB) sums each account detail's cash-book entries
-- before the month and within it: by detail and day the month's sum reads
-- only the month's entries.
CREATE INDEX IX_ORDCAI_DETALHE_DTLAN ON ORDCAI (FK_DESCON_DETALHE, DTLAN);
