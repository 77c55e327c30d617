-- The personnel annex of the exercises from 2024 joins the expense natures
-- on the database of the row, as the rest of the suite's tables are.
ALTER TABLE TABCATEC
  ADD DB INTEGER DEFAULT -1;
