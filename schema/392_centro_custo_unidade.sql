-- The budget unit a cost centre belongs to, for the 2023 vehicles file's
-- unit of a vehicle without its own.
ALTER TABLE CENTROCUSTO
  ADD FK_TABUNIDADE INTEGER;
