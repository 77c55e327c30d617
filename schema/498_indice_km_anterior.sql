-- The vehicles' file (CVC) reads, for each requisition item of the month, the
-- vehicle's previous odometer reading: the item of the same plate with the
-- highest lower reading. By this the look-up reads that plate's items, not
-- every requisition item of the database for each item of the month.

CREATE INDEX IX_ICADREQ_PLACA_KM ON ICADREQ (PLACA, KM);
