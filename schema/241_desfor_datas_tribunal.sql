-- The court dates of a person that the basic-registration sequences read:
-- inclusion for the court, last change, sending to the court.
ALTER TABLE DESFOR
  ADD DTCAD DATE,
  ADD DT_ALTERAR DATE,
  ADD DTENVIO_TCE DATE;
