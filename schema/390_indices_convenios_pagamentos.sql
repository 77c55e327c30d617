-- The granted agreements' instalments are found from the agreements: their
-- commitments, then those commitments' liquidations, instead of hashing the
-- month's whole payment stream to keep a few.
CREATE INDEX IX_DESPES_FK_CADCONV ON DESPES (FK_CADCONV);
CREATE INDEX IX_VIEWLIQ_FK_DESPES ON VIEWLIQ (FK_DESPES);
-- ... and their payments from those liquidations.
CREATE INDEX IX_DESSUB_FK_VIEWLIQ ON DESSUB (FK_VIEWLIQ);

-- The bank checks' transfers: the collections of the month's credit orders,
-- then the transfers of those collections, instead of hashing every collection.
CREATE INDEX IX_RECEIT_FK_ORDCRE ON RECEIT (FK_ORDCRE);
CREATE INDEX IX_RECEIT_FK_RECEIT ON RECEIT (FK_RECEIT);
