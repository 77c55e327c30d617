-- The personnel annex of the exercises before 2021: the origin code of an
-- expense nature, under which its expense is summed and its exclusion judged.

ALTER TABLE TABCATEC
  ADD CATEC_ORIGEM VARCHAR(20);
