-- The revenue files (REC, ARC) choose the month's postings by a range of
-- days, which this serves: December reads December, not the whole year.
-- Like 490, it indexes the cast the range is written on, not the date
-- itself, so that the queries that find postings by account or order beside
-- a date keep their plans.

CREATE INDEX IX_RECEIT_MES ON RECEIT COMPUTED BY (CAST(DTLAN AS DATE));
