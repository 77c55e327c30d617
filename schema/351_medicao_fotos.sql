-- The photo of a works measurement kept with the measurement itself (the
-- older way, before the attachment store): its bytes and file extension.
ALTER TABLE CADOBRAMEDICAO
  ADD ARQDIGITAL BLOB SUB_TYPE 0,
  ADD TPARQDIGITAL VARCHAR(10);
