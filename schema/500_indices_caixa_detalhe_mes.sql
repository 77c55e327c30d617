-- The bank accounts' file (CTB) sums each account detail's cash-book entries
-- before the month and within it: by detail and day the month's sum reads
-- only the month's entries.
CREATE INDEX IX_ORDCAI_DETALHE_DTLAN ON ORDCAI (FK_DESCON_DETALHE, DTLAN);

-- The cash-book checks choose the month's entries by the month alone, of
-- whatever year: this indexes that expression, so the test reads the
-- month's entries, not the book's.
CREATE INDEX IX_ORDCAI_MES ON ORDCAI COMPUTED BY (EXTRACT(MONTH FROM DTLAN));
